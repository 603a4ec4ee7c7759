/*
 * Turns a frequency query's records into ranked rows, and rows into cell texts, import lists and
 * colours. fromRecords reads each record's key through keyNumbers, keeps only keys holding the
 * expected count of numbers and ranks the kept rows. cellText, background and text serve the grid
 * one cell at a time. importNumbers flattens the qualifying rows' numbers for the builder. Each
 * function works from its arguments alone.
 */
#include "FrequencyRows.h"

#include "DebugLog.h"
#include "RecordSet.h"
#include "StatsCells.h"

#include <QChar>

#include <algorithm>
#include <functional>

namespace frequencyrows {

std::optional<std::vector<int>> keyNumbers(const QString& key, int size)
{
    const QStringList parts = key.trimmed().split(QLatin1Char('-'));
    // For example, "05-23" with size 2 splits into two parts and passes, while "5--23" gives three
    // parts and fails.
    if (size < 1 || parts.size() != size)
        return std::nullopt;
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(size));
    for (const QString& part : parts) {
        // The three-character cap lets a padded "005" through as 5 but refuses a longer run before
        // conversion.
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (const QChar c : part) {
            // Only the digits 0 to 9 pass, so a sign, a space or any other character inside a part
            // rejects the whole key.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const int n = part.toInt();
        if (n < 1 || n > 90)
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<Row> fromRecords(const RecordSet& records, int size, int limit)
{
    const QString keyField = QStringLiteral("Assieme");
    const QString countField = QStringLiteral("TotVolte");
    std::vector<Row> rows;
    const int total = records.RecordCount();
    // Reserves only what can be kept: the limit when it is below the record count, otherwise every
    // record.
    rows.reserve(static_cast<size_t>(limit > 0 ? std::min(limit, total) : total));
    for (int r = 0; r < total; ++r) {
        // This check comes before the record is read, so the loop stops as soon as limit rows are
        // kept; skipped records do not count toward the limit.
        if (limit > 0 && static_cast<int>(rows.size()) >= limit)
            break;
        const QString key = records.text(r, keyField).trimmed();
        std::optional<std::vector<int>> numbers = keyNumbers(key, size);
        if (!numbers) {
            TIRVANA_LOG(QStringLiteral("frequencyrows.fromRecords - key skipped: ") + key);
            continue;
        }
        rows.push_back(
            Row { static_cast<int>(rows.size()) + 1, std::move(*numbers), records.text(r, countField).trimmed() });
    }
    return rows;
}

QString cellText(const Row& row, int column)
{
    const int size = static_cast<int>(row.numbers.size());
    if (column == 0)
        return QString::number(row.rank) + QChar(0x00B0);
    if (column >= 1 && column <= size)
        return QStringLiteral("%1").arg(row.numbers[static_cast<size_t>(column - 1)], 2, 10, QLatin1Char('0'));
    if (column == size + 1)
        return row.count;
    return {};
}

QStringList limitChoices()
{
    return { QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("5000") };
}

int limitOf(const QString& choice)
{
    return limitChoices().contains(choice) ? choice.toInt() : 100;
}

std::optional<std::vector<qint64>> importNumbers(const std::vector<Row>& rows, ImportRule rule, int selectedRow)
{
    std::vector<qint64> numbers;
    const auto send
        = [&numbers](const Row& row) { numbers.insert(numbers.end(), row.numbers.begin(), row.numbers.end()); };
    if (rule == ImportRule::Selected) {
        // This test comes before the emptiness test below, so with no rows Selected also yields
        // nothing.
        if (selectedRow < 0 || selectedRow >= static_cast<int>(rows.size()))
            return std::nullopt;
        send(rows[static_cast<size_t>(selectedRow)]);
        return numbers;
    }
    if (rows.empty())
        return std::nullopt;
    // All keeps this accept-everything test. The thresholds are strict, so a count of exactly 25
    // or 5 is left out by the matching rules. For example, counts "30" and "25" under MoreThan25
    // send only the first row's numbers.
    std::function<bool(qint64)> qualifies = [](qint64) { return true; };
    if (rule == ImportRule::MoreThan25)
        qualifies = [](qint64 count) { return count > 25; };
    else if (rule == ImportRule::LessThan5)
        qualifies = [](qint64 count) { return count < 5; };
    else if (rule == ImportRule::MoreThan5)
        qualifies = [](qint64 count) { return count > 5; };
    for (const Row& row : rows) {
        if (qualifies(statscells::wholeValue(row.count)))
            send(row);
    }
    return numbers;
}

QColor background(const StatsColours& colours, int row, int column, int columnCount, int selectedRow)
{
    const bool selected = row == selectedRow;
    // Column 0 is tested first, so in a one-column grid that column takes the position colours.
    if (column == 0)
        return StatsColours::pick(colours.ColorSchedBack, colours.ColorSchedBackAlt, colours.ColorSchedBackSel, row,
                                  selected);
    if (column == columnCount - 1)
        return StatsColours::pick(colours.ColorRisBack, colours.ColorRisBackAlt, colours.ColorRisBackSel, row,
                                  selected);
    return StatsColours::pick(colours.ColorRowBack, colours.ColorRowBackAlt, colours.ColorRowBackSel, row, selected);
}

TextLook text(const StatsColours& colours, int row, int column, int columnCount, int selectedRow, bool active)
{
    // Unlike the fill, the text switches to its selected colours only while the window is active.
    const bool selected = active && row == selectedRow;
    if (column == 0)
        return { selected ? colours.ColorTextPosSel : colours.ColorTextPos, false };
    if (column == columnCount - 1)
        return { colours.ColorTextVolte, true };
    return { selected ? colours.ColorTextNumSel : colours.ColorTextNum, false };
}

} // namespace frequencyrows
