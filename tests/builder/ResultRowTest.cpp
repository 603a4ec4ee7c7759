/*
 * Checks the texts of one result row, column by column. Each parameterised case gives six numbers
 * and an id, and its 24 expected texts must come both from rowTexts all at once and from cellText
 * one column at a time. Further tests require empty text outside the columns and fix the headings,
 * the family of each column and which columns carry a divider.
 */
#include "ResultRow.h"

#include <gtest/gtest.h>

namespace {

struct RowCase
{
    ColumnNumbers numbers;
    qint64 id;
    const char* expected; ///< the 24 texts, separated by blanks
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.expected;
}

class ResultRowTexts : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(ResultRowTexts, EveryCellOfTheRow)
{
    const RowCase& c = GetParam();
    // Splitting on single blanks means no expected text may hold a blank; the size check catches a
    // case string with a text missing or extra.
    const QStringList expected = QString::fromUtf8(c.expected).split(QLatin1Char(' '));
    ASSERT_EQ(expected.size(), resultgrid::kColumnCount);
    EXPECT_EQ(resultgrid::rowTexts(c.numbers, c.id), expected);
    for (int column = 0; column < resultgrid::kColumnCount; ++column)
        EXPECT_EQ(resultgrid::cellText(c.numbers, c.id, column), expected[column]) << column;
}

// Worked example from the third case: 15, 16, 30, 31, 45, 46 give 1, 2, 2, 1, 0, 0 in the
// fifteen-wide ranges and 3, 3, 0 in the thirty-wide ones. In the last case the stored gaps -10,
// 5, -44, 1, 1 give -44 under ↓ and 5 under ↑.
INSTANTIATE_TEST_SUITE_P(
    Columns,
    ResultRowTexts,
    ::testing::Values(
        RowCase { { 1, 2, 3, 4, 5, 6 }, 1, "1° 1 2 3 4 5 6 21 3 3 0 1 1 6 0 0 0 0 0 6 0 0 6 0" },
        RowCase { { 11, 22, 33, 44, 55, 66 }, 7, "7° 11 22 33 44 55 66 231 3 3 6 11 11 1 1 2 1 1 0 2 3 1 4 2" },
        // Both bounds of every range count.
        RowCase { { 15, 16, 30, 31, 45, 46 }, 2, "2° 15 16 30 31 45 46 183 3 3 0 1 14 1 2 2 1 0 0 3 3 0 5 1" },
        RowCase { { 85, 86, 87, 88, 89, 90 }, 3, "3° 85 86 87 88 89 90 525 3 3 1 1 1 0 0 0 0 0 6 0 0 6 0 6" },
        // No thousands separator in the ordinal.
        RowCase { { 2, 20, 38, 56, 74, 90 }, 1000, "1000° 2 20 38 56 74 90 280 6 0 0 16 18 1 1 1 1 1 1 2 2 2 3 3" },
        RowCase { { 1, 2, 3, 4, 5, 90 }, 300000, "300000° 1 2 3 4 5 90 105 3 3 0 1 85 5 0 0 0 0 1 5 0 1 5 1" },
        // Gaps between the numbers as stored, not sorted: the smallest may go below zero.
        RowCase { { 50, 40, 45, 1, 2, 3 }, 4, "4° 50 40 45 1 2 3 141 3 3 0 -44 5 3 0 2 1 0 0 3 3 0 5 1" }),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST(ResultRow, OutsideTheColumnsThereIsNoText)
{
    const ColumnNumbers numbers { 1, 2, 3, 4, 5, 6 };
    EXPECT_TRUE(resultgrid::cellText(numbers, 1, -1).isEmpty());
    EXPECT_TRUE(resultgrid::cellText(numbers, 1, resultgrid::kColumnCount).isEmpty());
}

TEST(ResultRow, HeadingsFamiliesAndDividers)
{
    const QStringList headings = resultgrid::headings();
    ASSERT_EQ(headings.size(), resultgrid::kColumnCount);
    EXPECT_EQ(headings.mid(0, 13),
              QString::fromUtf8("Col. N.1 N.2 N.3 N.4 N.5 N.6 ∑ Par. Dis. Ⅱ ↓ ↑").split(QLatin1Char(' ')));
    EXPECT_EQ(headings.mid(13),
              QStringLiteral("1-15 16-30 31-45 46-60 61-75 76-90 1-30 31-60 61-90 1-45 46-90").split(QLatin1Char(' ')));
    EXPECT_EQ(headings[7], QString(QChar(0x2211)));
    EXPECT_EQ(headings[10], QString(QChar(0x2161)));

    QString families;
    QList<int> dividers;
    for (int column = 0; column < resultgrid::kColumnCount; ++column) {
        // familyOf's value indexes "pns", so it must be 0, 1 or 2.
        families += QLatin1Char("pns"[static_cast<int>(resultgrid::familyOf(column))]);
        if (resultgrid::hasDivider(column))
            dividers << column;
    }
    EXPECT_EQ(families, QStringLiteral("pnnnnnnsssssssssssssssss"));
    // Each divider falls on the first column of a heading group: the numbers at 1, ∑ at 7, Par. at
    // 8, Ⅱ at 10, ↓ at 11, 1-15 at 13, 1-30 at 19 and 1-45 at 22.
    EXPECT_EQ(dividers, (QList<int> { 1, 7, 8, 10, 11, 13, 19, 22 }));
}

} // namespace
