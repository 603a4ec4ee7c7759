/*
 * Turns the forecast window's option boxes into query order and filter clauses. It turns each
 * record-set row into grid texts with a star rating, taken from the distance between the current
 * delay and the break point. background and textColour choose per-cell colours by column index, so
 * headings, rowTexts and these two must keep the same column order.
 */
#include "DelayForecast.h"

#include "RecordSet.h"
#include "mDB.h"

#include <cstdlib>

namespace delayforecast {

QStringList headings()
{
    return { QStringLiteral("Numero"),        QStringLiteral("Numero Uscite"),    QStringLiteral("Ritardo Massimo"),
             QStringLiteral("Ritardo Medio"), QStringLiteral("Punto di Rottura"), QStringLiteral("Ritardo Attuale"),
             QStringLiteral("Valutazione") };
}

QString widthText()
{
    // There are seven entries, one for each heading that headings() returns.
    return QStringLiteral("75,120,120,120,125,120,*");
}

OrderChoice orderFor(const OrderBoxes& boxes)
{
    using mDB::PronosticoOrdine;
    // The array is indexed by box position, so its order must match the order of OrderBoxes.
    const OrderChoice choices[] = {
        { PronosticoOrdine::Numero, QStringLiteral("order by NUMERO asc") },
        { PronosticoOrdine::NumUscite, QStringLiteral("order by NUM_USCITE desc") },
        { PronosticoOrdine::RitMassimo, QStringLiteral("order by RIT_MASSIMO desc") },
        { PronosticoOrdine::RitMedio, QStringLiteral("order by RIT_MEDIO desc") },
        { PronosticoOrdine::RitAttuale, QStringLiteral("order by RIT_ATTUALE desc") },
    };
    OrderChoice chosen;
    // With boxes 1 and 4 both on, choices[4] is chosen last and wins, giving order by RIT_ATTUALE
    // desc.
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i])
            chosen = choices[i];
    }
    return chosen;
}

FilterChoice filterFor(const FilterBoxes& boxes)
{
    using mDB::PronosticoFiltro;
    // The array is indexed like FilterBoxes; the first entry's empty text means there is no where
    // clause.
    const FilterChoice choices[] = {
        { PronosticoFiltro::Tutti, QString() },
        { PronosticoFiltro::AttualeDaRottura, QStringLiteral("where RIT_ATTUALE >= ROTTURA") },
        { PronosticoFiltro::AttualeDaMedio, QStringLiteral("where RIT_ATTUALE >= RIT_MEDIO") },
        { PronosticoFiltro::AttualeDaMassimo, QStringLiteral("where RIT_ATTUALE >= RIT_MASSIMO") },
    };
    FilterChoice chosen;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i])
            chosen = choices[i];
    }
    // The rows are tested against their break point whenever its box is on.
    chosen.breakPoint = boxes[1];
    return chosen;
}

int starsForDistance(qint64 distance)
{
    // A negative distance would fall into the five-star band; rowTexts passes only non-negative
    // values from llabs.
    if (distance <= 5)
        return 5;
    if (distance <= 10)
        return 4;
    if (distance <= 15)
        return 3;
    if (distance <= 20)
        return 2;
    if (distance <= 30)
        return 1;
    return 0;
}

bool listed(bool breakPointFilter, qint64 currentDelay, qint64 breakPoint)
{
    // With the filter off the delays are not compared; for example, delay 12 against break point
    // 15 is listed only when breakPointFilter is false.
    return !breakPointFilter || currentDelay >= breakPoint;
}

QStringList rowTexts(const RecordSet& rows, int row, qint64 breakPoint)
{
    const auto field
        = [&](const char* name) { return mDB::StringValueUTF8(rows.value(row, QString::fromLatin1(name))); };
    const qint64 current = rows.int64(row, QStringLiteral("RIT_ATTUALE"));
    // The distance is the same on both sides: delays 18 and 6 against break point 12 both give 6,
    // which is four stars.
    const qint64 distance = std::llabs(current - breakPoint);
    return { field("NUMERO"),
             field("NUM_USCITE"),
             field("RIT_MASSIMO"),
             field("RIT_MEDIO"),
             QString::number(breakPoint),
             field("RIT_ATTUALE"),
             QString::number(starsForDistance(distance)) };
}

QString importCaption(int selectedRow, const QString& numberText)
{
    // A negative selectedRow means no selection, so the number text is ignored and the caption
    // shows [0].
    const qint64 n = selectedRow < 0 ? 0 : statscells::wholeValue(numberText);
    return QStringLiteral("Importa il numero [") + QString::number(n) + QStringLiteral("] nel sistema");
}

statscells::CellBackground
background(const StatsColours& colours, int row, int column, int selectedRow, int rowCount, const QString& text)
{
    const bool selected = row == selectedRow;
    statscells::CellBackground cell;
    // The number and rating columns share the row palette, and the five value columns between them
    // use the result palette.
    if (column == kNumberColumn || column == kRatingColumn)
        cell.fill
            = StatsColours::pick(colours.ColorRowBack, colours.ColorRowBackAlt, colours.ColorRowBackSel, row, selected);
    else
        cell.fill
            = StatsColours::pick(colours.ColorRisBack, colours.ColorRisBackAlt, colours.ColorRisBackSel, row, selected);
    // Rows outside 0..rowCount−1 get no rating strip, whatever their text.
    if (column == kRatingColumn && row >= 0 && row < rowCount)
        cell.stars = statscells::stripStars(statscells::wholeValue(text));
    // The dividers separate the number from the values, and the values from the rating.
    cell.leftDivider = column == 1 || column == kRatingColumn;
    return cell;
}

statscells::CellText textColour(const StatsColours& colours, int row, int column, int selectedRow, bool active)
{
    switch (column) {
    case kNumberColumn:
        // The selection colour needs an active window; when the window is inactive, the selected
        // row's number uses the normal colour.
        return row == selectedRow && active ? colours.ColorTextNumSel : colours.ColorTextNum;
    case 1:
        return QColor(0x33, 0x33, 0x33);
    case 2:
        return QColor(0xCC, 0x66, 0xFE);
    case 3:
        return QColor(0x0F, 0x7F, 0xFE);
    case 4:
        return QColor(0xFC, 0x66, 0x65);
    case 5:
        return QColor(0x74, 0xB2, 0x43);
    default:
        // Column 6, and any index outside 0..5, gets no colour.
        return std::nullopt;
    }
}

} // namespace delayforecast
