/*
 * Checks that mDB's SQL literal builders and display formatters give fixed text under any default
 * locale. SQL numbers use a dot and no grouping, display numbers always use Italian grouping,
 * strings are quoted with inner apostrophes doubled, and dates are quoted ISO text or NULL. The
 * field readers turn ISO text into day/month/year and trim strings. The number cases run as a
 * suite with one instance per default locale: SetUp installs the locale and TearDown puts C back.
 */
#include "mDB.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

/// A locale parameter prints as its language's name (found by argument lookup: QLocale is global).
static void PrintTo(QLocale::Language language, std::ostream* os)
{
    *os << QLocale::languageToString(language).toStdString();
}

namespace {

/// Runs each case under an Italian, an English and the C default locale (as under LANG=C.UTF-8).
class LocaleTest : public ::testing::TestWithParam<QLocale::Language>
{
protected:
    // Setting the process-wide default is what the formatters would pick up if they followed the
    // locale, so matching output across all three instances shows that they don't.
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    // Restoring C keeps the parameter's locale from leaking into the tests that run after the
    // suite.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(LocaleTest, SqlValuesIgnoreTheLocale)
{
    EXPECT_EQ(mDB::SqlInteger(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(mDB::SqlInteger(-5), QStringLiteral("-5"));
    EXPECT_EQ(mDB::SqlInteger(0), QStringLiteral("0"));

    // Each row is value, decimal count and expected text. A negative count behaves like zero (2.6
    // with -1 gives "3"), and -0.001 at two decimals prints "0.00" with no minus sign.
    const std::tuple<double, qint64, const char*> decimals[] = { { 1234.5, 2, "1234.50" },
                                                                 { 0.5, 2, "0.50" },
                                                                 { -3.456, 2, "-3.46" },
                                                                 { 2.6, 0, "3" },
                                                                 { 7, 4, "7.0000" },
                                                                 { 2.6, -1, "3" },
                                                                 { 1234567.891, 2, "1234567.89" },
                                                                 { 0, 2, "0.00" },
                                                                 { -0.001, 2, "0.00" },
                                                                 { 1000000 / 1936.27, 2, "516.46" } };
    for (const auto& [x, n, expected] : decimals)
        EXPECT_EQ(mDB::SqlDecimal(x, n), QString::fromLatin1(expected)) << x << " " << n;
    // Asking for 40 decimals yields only 37 digits after the point, so the decimal count is capped
    // there.
    const QString many = mDB::SqlDecimal(1.0, 40);
    // Digits after the point are the length minus the dot's index minus one for the dot itself;
    // for "7.0000" that is 6 - 1 - 1 = 4.
    EXPECT_EQ(many.size() - many.indexOf(QLatin1Char('.')) - 1, 37);
}

TEST_P(LocaleTest, FormatNumberIsItalianWhateverTheLocale)
{
    // An amount, a count and an average (the draw-archive page's three decimals), as shown.
    const std::tuple<double, qint64, const char*> cases[] = { { 1234567.891, 2, "1.234.567,89" },
                                                              { 12034880.36, 2, "12.034.880,36" },
                                                              { 1234, 0, "1.234" },
                                                              { 15890700, 0, "15.890.700" },
                                                              { 3.02, 3, "3,020" },
                                                              { 999.5, 1, "999,5" },
                                                              { 0, 2, "0,00" },
                                                              { -5.5, 1, "-5,5" },
                                                              { -1234.5, 2, "-1.234,50" },
                                                              { 2.6, -1, "3" } };
    // Dots group thousands and a comma separates decimals, as in 1234567.891 at two decimals
    // giving "1.234.567,89". The sign stays in front of the grouped digits.
    for (const auto& [x, n, expected] : cases)
        EXPECT_EQ(mDB::FormatNumber(x, n), QString::fromUtf8(expected)) << x << " " << n;
}

// The name generator turns each language into the instance's suffix, so a failure reads, for
// example, as the Italian instance of the test.
INSTANTIATE_TEST_SUITE_P(Locales,
                         LocaleTest,
                         ::testing::Values(QLocale::Italian, QLocale::English, QLocale::C),
                         [](const auto& info) { return QLocale::languageToString(info.param).toStdString(); });

} // namespace

TEST(mDBFormatters, StringsAndDates)
{
    // An apostrophe is doubled inside single quotes. A null QString gives the empty literal ''
    // rather than NULL.
    EXPECT_EQ(mDB::SqlString(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(mDB::SqlString(QString()), QStringLiteral("''"));
    const QDateTime evening(QDate(2024, 3, 5), QTime(20, 0, 0));
    // The date form drops the 20:00 time, while the date-time form keeps it to the second. An
    // empty optional gives the unquoted keyword NULL for either form.
    EXPECT_EQ(mDB::SqlDateFormat(evening), QStringLiteral("'2024-03-05'"));
    EXPECT_EQ(mDB::SqlDateTimeFormat(evening), QStringLiteral("'2024-03-05 20:00:00'"));
    EXPECT_EQ(mDB::SqlDateFormat(std::nullopt), QStringLiteral("NULL"));
    EXPECT_EQ(mDB::SqlDateTimeFormat(std::nullopt), QStringLiteral("NULL"));
}

TEST(mDBFormatters, FieldReaders)
{
    // A date-time string is read by its date part alone, and a null variant gives an empty string.
    // StringValueUTF8 trims spaces, CR and LF at both ends but keeps inner spaces.
    EXPECT_EQ(mDB::ItalianLongDate(QVariant(QStringLiteral("1999-01-01"))), QStringLiteral("01/01/1999"));
    EXPECT_EQ(mDB::ItalianShortDate(QVariant(QStringLiteral("1999-01-01"))), QStringLiteral("01/01/99"));
    EXPECT_EQ(mDB::ItalianLongDate(QVariant(QStringLiteral("2024-03-05 20:00:00"))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(mDB::ItalianLongDate(QVariant()), QString());
    EXPECT_EQ(mDB::StringValueUTF8(QVariant(QStringLiteral("  ab c \r\n"))), QStringLiteral("ab c"));
    EXPECT_EQ(mDB::StringValueUTF8(QVariant()), QString());
}
