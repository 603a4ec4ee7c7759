/*
 * Supplies what the archive grids display: the draw grid's headings, column widths and source
 * column names, a row cache read from a record set, and the per-cell rules for framing, bold,
 * dividers and colours. DrawRows reads every record once in its constructor, keeping the date as
 * text and the other columns as whole numbers. It answers text() from that cache and tag() from
 * the kept record set. The colour functions pick the page's even, odd or selected colour by grid
 * kind and column.
 */
#include "ArchiveGrids.h"

#include "mDB.h"

#include <algorithm>

namespace archivegrids {

namespace {

// The draw grid's own text colours.
const QColor kDarkText(0x33, 0x33, 0x33);
const QColor kLightText(0xE9, 0xE9, 0xE9);
const QColor kJolly(0xE6, 0x33, 0x38);
const QColor kJollySelected(0xFD, 0xC3, 0x00);
const QColor kSuperStar(0x0F, 0x7F, 0xFE);

// Selection wins over striping; otherwise even rows (0, 2, ...) take the first colour and odd rows
// the second.
QColor pick(int row, bool selected, const QColor& even, const QColor& odd, const QColor& chosen)
{
    if (selected)
        return chosen;
    return row % 2 == 0 ? even : odd;
}

QColor sched(const PageColours& c, int row, bool selected)
{
    return pick(row, selected, c.ColorSchedBack, c.ColorSchedBackAlt, c.ColorSchedBackSel);
}

QColor rowSet(const PageColours& c, int row, bool selected)
{
    return pick(row, selected, c.ColorRowBack, c.ColorRowBackAlt, c.ColorRowBackSel);
}

QColor ris(const PageColours& c, int row, bool selected)
{
    return pick(row, selected, c.ColorRisBack, c.ColorRisBackAlt, c.ColorRisBackSel);
}

} // namespace

const QStringList& drawHeadings()
{
    static const QStringList headings {
        QStringLiteral("Data"),   QStringLiteral("N.1"),   QStringLiteral("N.2"),   QStringLiteral("N.3"),
        QStringLiteral("N.4"),    QStringLiteral("N.5"),   QStringLiteral("N.6"),   QStringLiteral("Jolly"),
        QStringLiteral("S.Star"), QStringLiteral("1-15"),  QStringLiteral("16-30"), QStringLiteral("31-45"),
        QStringLiteral("46-60"),  QStringLiteral("61-75"), QStringLiteral("76-90"), QStringLiteral("1-30"),
        QStringLiteral("31-60"),  QStringLiteral("61-90"), QStringLiteral("1-45"),  QStringLiteral("46-90"),
        QStringLiteral("Par."),   QStringLiteral("Dis."),  QString(QChar(0x2905)),  QString(QChar(0x2211)),
        QString(QChar(0x2193)),   QString(QChar(0x2191)),  QString(QChar(0x2194)),
    };
    return headings;
}

QString drawWidths()
{
    // The date 8 pixels, "S.Star" 5, "Par." and "Dis." 5 and the four columns of differences 8
    // narrower than the form gives them, so that the ranges' columns have room for their headings:
    // the system fonts here draw "16-30" wider.
    QStringList widths { QStringLiteral("72") };
    for (int k = 0; k < 6; ++k)
        widths << QStringLiteral("30");
    widths << QStringLiteral("35") << QStringLiteral("40");
    for (int k = 0; k < 11; ++k)
        widths << QStringLiteral("*");
    widths << QStringLiteral("30") << QStringLiteral("30") << QStringLiteral("32") << QStringLiteral("35")
           << QStringLiteral("32") << QStringLiteral("32") << QStringLiteral("32");
    // The list holds 1 + 6 + 2 + 11 + 7 = 27 entries, one per heading of drawHeadings(), joined by
    // commas.
    return widths.join(QLatin1Char(','));
}

QString sharedWidths(int columns)
{
    QStringList widths;
    for (int k = 0; k < columns; ++k)
        widths << QStringLiteral("*");
    return widths.join(QLatin1Char(','));
}

const std::array<const char*, kDrawColumns - 1>& drawSourceColumns()
{
    // There are 26 database columns, one per heading after Data and in the same order.
    static const std::array<const char*, kDrawColumns - 1> columns {
        "ES01_NUM1",     "ES01_NUM2",     "ES01_NUM3",    "ES01_NUM4",        "ES01_NUM5",  "ES01_NUM6",
        "ES01_NUMJ",     "ES01_NUMSS",    "ES04_01_15",   "ES04_16_30",       "ES04_31_45", "ES04_46_60",
        "ES04_61_75",    "ES04_76_90",    "ES04_01_30",   "ES04_31_60",       "ES04_61_90", "ES04_01_45",
        "ES04_46_90",    "ES04_PARI",     "ES04_DISPARI", "ES04_CONSECUTIVI", "ES04_SOMMA", "ES04_DIST_MIN",
        "ES04_DIST_MAX", "ES04_DIST_MED",
    };
    return columns;
}

DrawNumbers DrawRow::numbers() const
{
    DrawNumbers numbers {};
    // Copies the leading values, which drawSourceColumns() lists as the six numbers, then the
    // jolly, then the superstar.
    std::copy_n(values.begin(), numbers.size(), numbers.begin());
    return numbers;
}

DrawRows::DrawRows(RecordSetPtr records)
    : m_records(std::move(records))
{
    // A null record set leaves the cache with no rows.
    if (!m_records)
        return;
    const RecordSet& rs = *m_records;
    // Column indices are looked up once by name, not once per row.
    const int dateColumn = rs.columnIndex(QStringLiteral("ES01_DATA"));
    std::array<int, kDrawColumns - 1> columns {};
    for (size_t k = 0; k < columns.size(); ++k)
        columns[k] = rs.columnIndex(QString::fromLatin1(drawSourceColumns()[k]));
    const int count = rs.RecordCount();
    m_rows.resize(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        DrawRow& row = m_rows[static_cast<size_t>(r)];
        // The date is formatted to text here, once, so text() for column 0 is a plain lookup.
        row.date = mDB::ItalianLongDate(rs.value(r, dateColumn));
        for (size_t k = 0; k < columns.size(); ++k)
            row.values[k] = RecordSet::toInt64(rs.value(r, columns[k]));
    }
}

QString DrawRows::text(int row, int column) const
{
    // An out-of-range row or column gives an empty text instead of failing.
    if (row < 0 || row >= rowCount() || column < 0 || column >= kDrawColumns)
        return {};
    const DrawRow& draw = m_rows[static_cast<size_t>(row)];
    return column == 0 ? draw.date : QString::number(draw.value(column));
}

QVariant DrawRows::tag(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // The tag is the whole record as a name-to-value map, built anew at each call from the kept
    // record set.
    return recordDictionary(*m_records, row);
}

QVariantMap recordDictionary(const RecordSet& records, int row)
{
    QVariantMap dictionary;
    for (int column = 0; column < records.FieldCount(); ++column)
        dictionary.insert(records.ColumnName(column), records.value(row, column));
    return dictionary;
}

bool isFramed(int column, qint64 value, const Selection& selected)
{
    if (!selected)
        return false;
    const DrawNumbers& s = *selected;
    // Columns 1 to 6 match any of the six selected numbers in any order; the jolly and superstar
    // columns match only their own selected value.
    if (column >= 1 && column <= 6)
        return std::find(s.begin(), s.begin() + 6, value) != s.begin() + 6;
    if (column == 7)
        return value == s[6];
    if (column == 8)
        return value == s[7];
    return false;
}

bool isBold(qint64 number, const Selection& selected)
{
    // A number is bold when it is among the six selected numbers, reusing column 1's rule.
    return isFramed(1, number, selected);
}

bool hasDivider(int column)
{
    // Each listed column starts a group of headings: N.1, Jolly, S.Star, the three range groups,
    // Par., and the last three symbol columns.
    static constexpr std::array kColumns { 1, 7, 8, 9, 15, 18, 20, 22, 23, 24 };
    return std::find(kColumns.begin(), kColumns.end(), column) != kColumns.end();
}

QColor background(const PageColours& colours, GridKind kind, int row, int column, bool selected, int countColumn)
{
    switch (kind) {
    case GridKind::Draws:
        // Draws put the date on the sched colours, columns 1 to 8 on the row colours and the rest
        // on the ris colours; for example, column 12 of an unselected odd row takes
        // ColorRisBackAlt.
        if (column == 0)
            return sched(colours, row, selected);
        return column <= 8 ? rowSet(colours, row, selected) : ris(colours, row, selected);
    case GridKind::Ranks:
        if (column == 0)
            return sched(colours, row, selected);
        return column == 1 ? rowSet(colours, row, selected) : ris(colours, row, selected);
    case GridKind::Distribution:
        // In a distribution grid only countColumn takes the ris colours; every other column takes
        // the row colours.
        return column == countColumn ? ris(colours, row, selected) : rowSet(colours, row, selected);
    case GridKind::Uniform:
        break;
    }
    // Uniform grids use ColorRisBackAlt for every cell, whatever the row or selection.
    return colours.ColorRisBackAlt;
}

QColor textColour(const PageColours& colours, GridKind kind, int column, bool selected, int countColumn)
{
    switch (kind) {
    case GridKind::Draws:
        // Draw-grid text ignores the page colours: the numbers, jolly and superstar each use their
        // own pair of fixed colours, switched on selection.
        if (column <= 6)
            return selected ? kLightText : kDarkText;
        if (column == 7)
            return selected ? kJollySelected : kJolly;
        if (column == 8)
            return selected ? kDarkText : kSuperStar;
        return kDarkText;
    case GridKind::Ranks:
        if (column == 0)
            return selected ? colours.ColorTextPosSel : colours.ColorTextPos;
        if (column == 1)
            return selected ? colours.ColorCellTextSel : colours.ColorCellText;
        return colours.ColorCellText;
    case GridKind::Distribution:
        // The count column keeps the plain text colour even when its row is selected.
        if (column == countColumn)
            return colours.ColorCellText;
        return selected ? colours.ColorCellTextSel : colours.ColorCellText;
    case GridKind::Uniform:
        break;
    }
    return colours.ColorCellText;
}

QString rankText(qint64 rank)
{
    // For example, rank 3 gives "3°".
    return QString::number(rank) + QChar(0x00B0);
}

} // namespace archivegrids
