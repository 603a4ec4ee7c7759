/*
 * Gives the result grid's layout and texts. It decides which family each of the 24 columns belongs
 * to and where the dividers fall, and supplies the headings and widths. Each cell's text is worked
 * out from a row's six numbers when it is asked for. rowTexts calls cellText for every column in
 * order. The statistics read the numbers as stored, so the gap columns give true gaps only when
 * the numbers ascend.
 */
#include "ResultRow.h"

#include <algorithm>

namespace resultgrid {

namespace {

constexpr int kSumColumn = 7;
constexpr int kEvenColumn = 8;
constexpr int kOddColumn = 9;
constexpr int kTwinColumn = 10;
constexpr int kSmallestGapColumn = 11;
constexpr int kLargestGapColumn = 12;

// Counts the numbers for which predicate holds, each passed as its uint8 value.
int countOf(const ColumnNumbers& numbers, auto predicate)
{
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [&](std::uint8_t n) { return predicate(n); }));
}

int smallestGap(const ColumnNumbers& numbers)
{
    // Starts at 99, above any gap between numbers 1 to 90; for example 3, 10, 11, 40, 41, 90 gives
    // min(7, 1, 29, 1, 49) = 1.
    int gap = 99;
    for (size_t i = 1; i < numbers.size(); ++i)
        gap = std::min(gap, int { numbers[i] } - int { numbers[i - 1] });
    return gap;
}

int largestGap(const ColumnNumbers& numbers)
{
    // The same row gives max(7, 1, 29, 1, 49) = 49.
    int gap = 0;
    for (size_t i = 1; i < numbers.size(); ++i)
        gap = std::max(gap, int { numbers[i] } - int { numbers[i - 1] });
    return gap;
}

} // namespace

Family familyOf(int column)
{
    // Anything at or below 0 is the ordinal's family, and anything past 6 counts as statistics,
    // even past column 23.
    if (column <= 0)
        return Family::Position;
    return column <= kLastNumberColumn ? Family::Numbers : Family::Statistics;
}

bool hasDivider(int column)
{
    static constexpr std::array kDividers { 1, 7, 8, 10, 11, 13, 19, 22 };
    return std::find(kDividers.begin(), kDividers.end(), column) != kDividers.end();
}

QStringList headings()
{
    QStringList texts { QStringLiteral("Col."), QStringLiteral("N.1"),  QStringLiteral("N.2"), QStringLiteral("N.3"),
                        QStringLiteral("N.4"),  QStringLiteral("N.5"),  QStringLiteral("N.6"), QStringLiteral("∑"),
                        QStringLiteral("Par."), QStringLiteral("Dis."), QStringLiteral("Ⅱ"),   QStringLiteral("↓"),
                        QStringLiteral("↑") };
    // Range headings follow kRanges order, so {1, 15} gives "1-15" and headings 13 to 23 line up
    // with cellText's range columns.
    for (const NumberRange& range : kRanges)
        texts << QString::number(range.low) + QLatin1Char('-') + QString::number(range.high);
    return texts;
}

QString widthText()
{
    // Twenty-four widths, ordinal first, each followed by a comma.
    return QStringLiteral("50,36,36,36,36,36,36,37,36,36,30,29,29,43,45,45,47,45,47,43,45,45,43,47,");
}

QString cellText(const ColumnNumbers& numbers, qint64 id, int column)
{
    if (column == 0)
        return QString::number(id) + QChar(0x00B0);
    if (column >= kFirstNumberColumn && column <= kLastNumberColumn)
        return QString::number(numbers[static_cast<size_t>(column - kFirstNumberColumn)]);
    int value = 0;
    switch (column) {
    case kSumColumn:
        // For example 3, 10, 11, 40, 41, 90 sums to 195.
        for (std::uint8_t n : numbers)
            value += n;
        break;
    case kEvenColumn:
        value = countOf(numbers, [](int n) { return n % 2 == 0; });
        break;
    case kOddColumn:
        value = countOf(numbers, [](int n) { return n % 2 != 0; });
        break;
    case kTwinColumn:
        // A number 0 counts here as a twin, and above as even.
        value = countOf(numbers, [](int n) { return n % 11 == 0; });
        break;
    case kSmallestGapColumn:
        value = smallestGap(numbers);
        break;
    case kLargestGapColumn:
        value = largestGap(numbers);
        break;
    default:
        // Columns 13 to 23 index kRanges from 0; any other column not handled above gives an empty
        // text.
        if (column < kFirstRangeColumn || column >= kColumnCount)
            return {};
        {
            const NumberRange range = kRanges[static_cast<size_t>(column - kFirstRangeColumn)];
            // For example range 1-30 over 3, 10, 11, 40, 41, 90 counts 3.
            value = countOf(numbers, [range](int n) { return n >= range.low && n <= range.high; });
        }
        break;
    }
    return QString::number(value);
}

QStringList rowTexts(const ColumnNumbers& numbers, qint64 id)
{
    QStringList texts;
    texts.reserve(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column)
        texts << cellText(numbers, id, column);
    return texts;
}

} // namespace resultgrid
