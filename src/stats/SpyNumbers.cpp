/*
 * Turns the spy-and-likeable window's data into cell texts and paint decisions for its two grids,
 * with no widgets involved. drawRow and likeableRow build row texts that must line up with the
 * headings and widths returned beside them. firstHit, searched and framed read a HitState to
 * decide which draws-list cells get the hit frame, and that flag is then passed into
 * drawBackground. The background and text functions return statscells values that the grid
 * painters turn into pixels, and likeableBackground reads the score text through starsForScore.
 */
#include "SpyNumbers.h"

#include "RecordSet.h"
#include "mDB.h"

namespace spynumbers {

namespace {

// The date column's text colour on an unselected row and on the selected row of an active window;
// likeableText reuses both for "Tipo" and "Numero".
const QColor kDarkText(0x33, 0x33, 0x33);
const QColor kLightText(0xE9, 0xE9, 0xE9);

} // namespace

QStringList drawHeadings()
{
    return { QStringLiteral("Estrazione"), QStringLiteral("N.1"),   QStringLiteral("N.2"),
             QStringLiteral("N.3"),        QStringLiteral("N.4"),   QStringLiteral("N.5"),
             QStringLiteral("N.6"),        QStringLiteral("Jolly"), QStringLiteral("S.Star") };
}

QString drawWidthText()
{
    // Nine comma-separated widths, one for each heading of drawHeadings and in the same order.
    return QStringLiteral("85,40,40,40,40,40,40,40,50");
}

QStringList likeableHeadings()
{
    return {
        QStringLiteral("Tipo"),   QStringLiteral("Numero"), QStringLiteral("Simp.1"), QStringLiteral("Simp.2"),
        QStringLiteral("Simp.3"), QStringLiteral("Simp.4"), QStringLiteral("Simp.5"), QStringLiteral("Valutazione")
    };
}

QString likeableWidthText()
{
    // Eight entries, one for each heading of likeableHeadings.
    return QStringLiteral("40,70,64,64,64,64,64,*");
}

QStringList drawRow(const RecordSet& rows, int row)
{
    // Column 0 is the date; the eight numeric columns then follow in the order of drawHeadings, so
    // this list must stay aligned with the headings.
    QStringList cells { mDB::ItalianLongDate(rows.value(row, QStringLiteral("ES01_DATA"))) };
    for (const char* column :
         { "ES01_NUM1", "ES01_NUM2", "ES01_NUM3", "ES01_NUM4", "ES01_NUM5", "ES01_NUM6", "ES01_NUMJ", "ES01_NUMSS" })
        cells << QString::number(rows.int64(row, QString::fromLatin1(column)));
    return cells;
}

QStringList likeableRow(int k, qint64 drawn, const std::array<qint64, 7>& likeable)
{
    QStringList cells { QStringLiteral("N.") + QString::number(k), QString::number(drawn) };
    // Starts at 1 because element 0 of `likeable` is never shown: elements 1 to 5 fill Simp.1 to
    // Simp.5 and element 6 lands under "Valutazione", giving 2 + 6 = 8 cells.
    for (size_t i = 1; i < likeable.size(); ++i)
        cells << QString::number(likeable[i]);
    return cells;
}

int starsForScore(qint64 score)
{
    // Each test runs only after the ones above have failed, so a score of 105 passes < 90 and <
    // 100 and returns 2 at < 110.
    if (score < 90)
        return 0;
    if (score < 100)
        return 1;
    if (score < 110)
        return 2;
    if (score < 120)
        return 3;
    if (score < 130)
        return 4;
    return 5;
}

QString importCaption(int selectedRow, const std::array<QString, 5>& likeableTexts)
{
    // A negative row means no selection. Otherwise each text is read with wholeValue, so "12",
    // "7", "abc", "45", "3" give "Importa [12-7-0-45-3] nel sistema".
    if (selectedRow < 0)
        return QStringLiteral("Importa simpatici nel sistema");
    QStringList numbers;
    for (const QString& text : likeableTexts)
        numbers << QString::number(statscells::wholeValue(text));
    return QStringLiteral("Importa [") + numbers.join(QLatin1Char('-')) + QStringLiteral("] nel sistema");
}

int firstHit(qint64 drawn, const std::vector<qint64>& likeable)
{
    // Ranges are rejected before the scan, so the 0s that fill empty likeable places never count
    // as hits.
    if (drawn < 1 || drawn > 90)
        return -1;
    // Linear scan that returns the first index: with likeable {5, 17, 17}, a drawn 17 gives 1.
    for (size_t i = 0; i < likeable.size(); ++i) {
        if (likeable[i] == drawn)
            return static_cast<int>(i);
    }
    return -1;
}

bool searched(const HitState& state, int row, int column)
{
    // Only the row directly above the selected one is searched: selecting row 4 searches row 3
    // only. A likeable grid with fewer or more than six rows frames nothing, and the date, Jolly
    // and S.Star columns are never searched.
    return state.loaded && state.likeableRows == kLikeableRows && column >= kFirstDrawnColumn
        && column <= kLastDrawnColumn && row >= 0 && state.selectedRow == row + 1;
}

bool framed(const HitState& state, int row, int column, qint64 drawn)
{
    // The && stops early, so firstHit scans only cells that pass every other condition.
    return searched(state, row, column) && firstHit(drawn, state.likeable) >= 0;
}

statscells::CellBackground drawBackground(const StatsColours& colours, int row, int column, int selectedRow, bool frame)
{
    // This selection test ignores window activity, so the selected row keeps its selection fill
    // while the window is inactive, unlike the text colours.
    const bool selected = row == selectedRow;
    statscells::CellBackground cell;
    if (column == 0)
        cell.fill = StatsColours::pick(colours.ColorSchedBack, colours.ColorSchedBackAlt, colours.ColorSchedBackSel,
                                       row, selected);
    else
        cell.fill
            = StatsColours::pick(colours.ColorRowBack, colours.ColorRowBackAlt, colours.ColorRowBackSel, row, selected);
    // Even when the caller passes true, only the N.1 to N.6 columns can carry the frame.
    cell.frame = frame && column >= kFirstDrawnColumn && column <= kLastDrawnColumn;
    // Dividers separate the date from the numbers, the six numbers from Jolly, and Jolly from
    // S.Star. Column 8 gets both sides so the last column is closed on the right.
    cell.leftDivider = column == 1 || column == 7 || column == 8;
    cell.rightDivider = column == 8;
    return cell;
}

statscells::CellText drawText(const StatsColours& colours, int row, int column, int selectedRow, bool active)
{
    // Selection text colours apply only while the window is active, so an inactive window shows
    // normal text on a row that still has the selection fill.
    const bool selected = row == selectedRow && active;
    switch (column) {
    case 0:
        return selected ? kLightText : kDarkText;
    case 7:
        return selected ? QColor(0xFD, 0xC3, 0x00) : QColor(0xE6, 0x33, 0x38);
    case 8:
        return selected ? kDarkText : QColor(0x0F, 0x7F, 0xFE);
    default:
        return selected ? colours.ColorTextNumSel : colours.ColorTextNum;
    }
}

statscells::CellBackground
likeableBackground(const StatsColours& colours, int row, int column, int selectedRow, int rowCount, const QString& text)
{
    const bool selected = row == selectedRow;
    statscells::CellBackground cell;
    if (column == 0)
        cell.fill = StatsColours::pick(colours.ColorSchedBack, colours.ColorSchedBackAlt, colours.ColorSchedBackSel,
                                       row, selected);
    else if (column == 1)
        cell.fill
            = StatsColours::pick(colours.ColorRisBack, colours.ColorRisBackAlt, colours.ColorRisBackSel, row, selected);
    else
        cell.fill
            = StatsColours::pick(colours.ColorRowBack, colours.ColorRowBackAlt, colours.ColorRowBackSel, row, selected);
    // Only listed rows get stars, so filler rows at rowCount or beyond keep `stars` empty and draw
    // no strip. The text is read as a whole number: "115" gives 3 stars.
    if (column == kScoreColumn && row >= 0 && row < rowCount)
        cell.stars = starsForScore(statscells::wholeValue(text));
    // Column 1 is "Numero" and kFirstLikeableColumn is "Simp.1"; the right divider closes
    // "Simp.5", leaving "Valutazione" with no divider.
    cell.leftDivider = column == 1 || column == kFirstLikeableColumn;
    cell.rightDivider = column == kLastLikeableColumn;
    return cell;
}

statscells::CellText likeableText(const StatsColours& colours, int row, int column, int selectedRow, bool active)
{
    const bool selected = row == selectedRow && active;
    if (column == 0)
        return selected ? kLightText : kDarkText;
    if (column == 1)
        return kDarkText;
    if (column >= kFirstLikeableColumn && column <= kLastLikeableColumn)
        return selected ? colours.ColorTextNumSel : colours.ColorTextNum;
    // Giving no colour for "Valutazione" hides its digits, so the score shows only as the star
    // strip that likeableBackground requests.
    return std::nullopt;
}

} // namespace spynumbers
