/*
 * Tests helpers in mFunz: FormatText, ToDate, LongEuropeanDate, RandomNumber, and the dialog
 * helpers that go through the faked dialog service. The number-format cases run as a parameterised
 * suite whose fixture sets the default locale to Italian and puts it back to C. Each case
 * therefore shows that the output keeps a point for decimals and has no grouping, whatever the
 * locale.
 */
#include "mFunz.h"
#include "Fakes.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>

namespace {

struct FormatCase
{
    double x;
    std::int64_t n;
    const char* expected;
};

// gtest finds this PrintTo by argument-dependent lookup and uses it to print a failing parameter.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.x << " with " << c.n << " decimals gives \"" << c.expected << '"';
}

class FormatTextTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    // Italian writes a comma for decimals and a dot for groups, so a formatter that followed the
    // default locale would fail these cases.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(FormatTextTest, WritesThePointAndTheLastDecimalWhateverTheLocale)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(mFunz::FormatText(c.x, c.n), QString::fromLatin1(c.expected)) << c.x << " with " << c.n;
}

// 12.6 with 0 decimals and with -3 decimals both round to 13, so a negative count acts like zero.
// A value below 1 loses its leading zero, as 0.5 gives .50. 3.14159 rounds at the fourth decimal
// to 3.1416.
INSTANTIATE_TEST_SUITE_P(Cases,
                         FormatTextTest,
                         ::testing::Values(FormatCase { 12.5, 1, "12.5" },
                                           FormatCase { 1234.5, 1, "1234.5" },
                                           FormatCase { 12.6, 0, "13" },
                                           FormatCase { 12.6, -3, "13" },
                                           FormatCase { 3.14159, 4, "3.1416" },
                                           FormatCase { 2.0, 2, "2.00" },
                                           FormatCase { 0.5, 2, ".50" },
                                           FormatCase { -0.25, 2, "-.25" },
                                           FormatCase { 1234567.891, 2, "1234567.89" }),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             // Turns each character that is not a letter or digit into an
                             // underscore, so the name is a valid test name; case 7 gives
                             // case7___25. The cast to unsigned char keeps isalnum defined for
                             // negative chars.
                             std::string name = "case" + std::to_string(info.index) + "_" + info.param.expected;
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace

TEST(mFunz, ToDateReadsTheYearMonthDayText)
{
    // The surrounding spaces and newline are ignored, and the result is local midnight.
    const QDateTime date = mFunz::ToDate(QStringLiteral("  2024-03-05 \n"));
    EXPECT_EQ(date.date(), QDate(2024, 3, 5));
    EXPECT_EQ(date.time(), QTime(0, 0, 0));
    EXPECT_EQ(date.timeSpec(), Qt::LocalTime);
    // Text that does not parse gives 1 January 1900.
    EXPECT_EQ(mFunz::ToDate(QStringLiteral("not a date")).date(), QDate(1900, 1, 1));
}

TEST(mFunz, LongEuropeanDatePadsDayMonthAndYear)
{
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(2024, 3, 5), QStringLiteral("/")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(2024, 3, 5), QStringLiteral("-")), QStringLiteral("05-03-2024"));
    EXPECT_EQ(mFunz::LongEuropeanDate(QDateTime(QDate(2025, 1, 1), QTime(13, 0)), QStringLiteral("/")),
              QStringLiteral("01/01/2025"));
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(987, 11, 30), QStringLiteral("/")), QStringLiteral("30/11/0987"));
}

TEST(mFunz, RandomNumberStaysInItsRangeAndReachesBothEnds)
{
    std::set<std::int64_t> seen;
    // Over 5000 draws, the chance that any of the 90 values is never drawn is negligible, so all
    // 90 are expected.
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t v = mFunz::RandomNumber(1, 90);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 90);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 90u);
    EXPECT_EQ(mFunz::RandomNumber(5, 5), 5);
    // A valid range writes nothing to the log.
    EXPECT_TRUE(fakes::log().lines().isEmpty());
}

TEST(mFunz, RandomNumberWithAnEmptyRangeReturnsMinAndLogs)
{
    // With min above max it returns min and logs one line that mentions an empty range.
    EXPECT_EQ(mFunz::RandomNumber(10, 3), 10);
    ASSERT_EQ(fakes::log().lines().size(), 1);
    EXPECT_TRUE(fakes::log().lines().first().contains(QStringLiteral("empty range")));
}

TEST(mFunz, DialogHelpersGoThroughTheDialogService)
{
    mFunz::ShowDialog(QStringLiteral("Sistema Eliminato"), QStringLiteral("Eliminazione terminata"),
                      QStringLiteral("Il sistema è stato eliminato."), false);
    // Queues the answer that the next askYesNo returns.
    fakes::dialogs().queueYesNo(false);
    EXPECT_FALSE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QStringLiteral("Eliminazione sistema"),
                                          QStringLiteral("Sicuro di voler cancellare?")));
    fakes::dialogs().queueYesNo(true);
    EXPECT_TRUE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Algoritmo"), QStringLiteral("Eliminazione Algoritmo"),
                                         QStringLiteral("Sicuro di voler cancellare?")));
    const auto& calls = fakes::dialogs().calls();
    // Three calls recorded in the order made: the message, then the two questions.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, QStringLiteral("showMessage"));
    EXPECT_EQ(calls[0].explanation, QStringLiteral("Il sistema è stato eliminato."));
    EXPECT_EQ(calls[1].kind, QStringLiteral("askYesNo"));
    EXPECT_EQ(calls[1].title, QStringLiteral("Elimina Sistema"));
}
