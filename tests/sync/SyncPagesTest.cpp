/*
 * Checks the reading of the draw archive's pages: the number and text helpers, the search of a
 * year's list for the draw after the stored one, the parse of a draw's page, and drawValues, which
 * turns a parse into the values a draw's rows store. Fixtures are HTML strings. Refusal cases each
 * change one piece of the good page with replacedOnce, so only one check should fail. A refusal
 * shows as an empty optional plus a problem text naming the failing field, matched by substring.
 */
#include "SyncPages.h"

#include <gtest/gtest.h>

#include <optional>

// Readable failures for the text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace syncpages;

// Replaces only the occurrence-th match, counting from 1; each search starts one past the last
// hit. A missing match records a failure and returns the text unchanged, so a stale fixture fails
// even if the unchanged page gives the expected result. Occurrence 2 of class="jolly" in kDrawPage
// hits the Jolly behind the balls, not the decoy.
QString replacedOnce(QString text, const char* from, const char* to, int occurrence = 1)
{
    const QString needle = QString::fromUtf8(from);
    // -1 so the first search starts at index 0.
    qsizetype at = -1;
    for (int k = 0; k < occurrence; ++k) {
        at = text.indexOf(needle, at + 1);
        EXPECT_GE(at, 0) << "the fixture lacks " << from;
        if (at < 0)
            return text;
    }
    return text.replace(at, needle.size(), QString::fromUtf8(to));
}

// ---- Numbers in the page texts ------------------------------------------------------------------

TEST(SyncPagesText, NumericValueAndTruncation)
{
    // As the cases expect, numericValue reads only a leading decimal number after spaces. A comma
    // or exponent ends it (1,5 and 1e3 give 1), and text starting with a letter gives 0.
    // wholeValue drops the fraction toward zero, so -3.7 gives -3.
    const struct
    {
        const char* text;
        double value;
        qint64 whole;
    } cases[] = {
        { "1936.27", 1936.27, 1936 },
        { "3.7", 3.7, 3 },
        { "-3.7", -3.7, -3 },
        { "07", 7, 7 },
        { " 7 ", 7, 7 },
        { "12abc", 12, 12 },
        { ".5", 0.5, 0 },
        { "1,5", 1, 1 },
        { "Nil", 0, 0 },
        { "", 0, 0 },
        { "abc12", 0, 0 },
        { "1e3", 1, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(numericValue(QString::fromUtf8(c.text)), c.value);
        EXPECT_EQ(wholeValue(QString::fromUtf8(c.text)), c.whole);
    }
    // Nil counts as 0 like an empty text; spaces around a count are trimmed.
    EXPECT_EQ(totalWinnersOf(QStringLiteral("Nil")), 0);
    EXPECT_EQ(totalWinnersOf(QString()), 0);
    EXPECT_EQ(totalWinnersOf(QStringLiteral(" 1234 ")), 1234);
}

// Both the € sign and &euro; go, every dot is dropped as a thousands separator and the comma
// becomes the decimal point, so 1.234 gives 1234.
TEST(SyncPagesText, CleanedText)
{
    const struct
    {
        const char* cut;
        const char* cleaned;
    } cases[] = {
        { "€ 1.234.567,89", "1234567.89" },
        { "&euro; 1.234.567,89", "1234567.89" },
        { "1.234", "1234" },
        { "0", "0" },
        { "  5,00 €  ", "5.00" },
        { "€&euro;1,5", "1.5" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanedText(QString::fromUtf8(c.cut)), QString::fromUtf8(c.cleaned)) << c.cut;
}

// ---- A year's list of draws -----------------------------------------------------------------------

// Newest first, each draw's number cell before the link to its page.
const char* const kYear2025 = R"(<table class="archivio">
<tr><td>17/25</td><td><a href="/estrazioni/08-02-2025">8 febbraio 2025</a></td></tr>
<tr><td>8/25</td><td><a href="/estrazioni/16-01-2025">16 gennaio 2025</a></td></tr>
<tr><td>7/25</td><td><a href="/estrazioni/14-01-2025" class="x">14 gennaio 2025</a>
  <a href="/estrazioni/99-99-2025">altro</a></td></tr>
<tr><td>6/25</td><td><a href="/estrazioni/11-01-2025">11 gennaio 2025</a></td></tr>
<tr><td>1/25</td><td><a href="/estrazioni/02-01-2025">2 gennaio 2025</a></td></tr>
</table>)";

// The year is cut to two zero-padded digits (2005 gives 05), and the brackets make the marker
// match a whole cell.
TEST(SyncPagesYear, MarkerAndPaths)
{
    EXPECT_EQ(drawMarker(5, 2024), QStringLiteral(">5/24<"));
    EXPECT_EQ(drawMarker(105, 2024), QStringLiteral(">105/24<"));
    EXPECT_EQ(drawMarker(1, 2011), QStringLiteral(">1/11<"));
    EXPECT_EQ(drawMarker(3, 2005), QStringLiteral(">3/05<"));
    EXPECT_EQ(yearPagePath(2024), QStringLiteral("/estrazioni/2024"));
    EXPECT_EQ(drawPagePath(QStringLiteral("05-01-2019")), QStringLiteral("/estrazioni/05-01-2019"));
}

// Stored 0 asks for draw 1, and the link taken is the first after the next draw's marker.
// StoredDrawIsLast: the stored draw is listed but the next is not. NoDrawListed: nothing of the
// asked year is listed. NotAYearList: the stored draw is missing from a list of that year, or the
// link is absent, unterminated, not a real dd-mm-yyyy day or of another year.
TEST(SyncPagesYear, SearchForTheDrawAfterTheStoredOne)
{
    using O = YearPageOutcome;
    // The 7/25 row links to 99-99-2025 after its first link, so taking any link but the first
    // would give NotAYearList.
    const QString page = QString::fromUtf8(kYear2025);
    const struct
    {
        const char* name;
        QString page;
        qint64 year;
        qint64 stored;
        O outcome;
        // Only the date part after /estrazioni/, empty when no draw is taken.
        const char* path;
    } cases[] = {
        // >7/25< must not be taken from >17/25<, which stands first.
        { "7 after 6, not 17", page, 2025, 6, O::NextDraw, "14-01-2025" },
        { "8 after 7", page, 2025, 7, O::NextDraw, "16-01-2025" },
        { "first draw of the year", page, 2025, 0, O::NextDraw, "02-01-2025" },
        { "stored draw last on the page", page, 2025, 17, O::StoredDrawIsLast, "" },
        // A page that lists no draw of its year is told apart, with or without a stored draw.
        { "only another year's draws", page, 2026, 0, O::NoDrawListed, "" },
        { "empty list and no stored draw", QStringLiteral("<table></table>"), 2026, 0, O::NoDrawListed, "" },
        { "maintenance page, no stored draw", QStringLiteral("<html>Sito in manutenzione</html>"), 2025, 0,
          O::NoDrawListed, "" },
        { "maintenance page, a stored draw", QStringLiteral("<html>Sito in manutenzione</html>"), 2025, 6,
          O::NoDrawListed, "" },
        { "a single draw listed, none stored", QStringLiteral("<td>1/26</td><td><a href=\"/estrazioni/02-01-2026\">"),
          2026, 0, O::NextDraw, "02-01-2026" },
        { "stored draw not listed", page, 2025, 9, O::NotAYearList, "" },
        { "error page", QStringLiteral("<html>Errore 404</html>"), 2025, 6, O::NoDrawListed, "" },
        { "first marker of two",
          replacedOnce(page, "<tr><td>1/25</td>",
                       "<tr><td>7/25</td><td><a href=\"/estrazioni/15-01-2025\">15</a></td></tr>"
                       "<tr><td>1/25</td>"),
          2025, 6, O::NextDraw, "14-01-2025" },
        { "marker without a link", QStringLiteral("<td>6/25</td><td>7/25</td>"), 2025, 6, O::NotAYearList, "" },
        { "link without closing quote", QStringLiteral(">6/25< >7/25< href=\"/estrazioni/14-01-2025"), 2025, 6,
          O::NotAYearList, "" },
        { "path not a date", replacedOnce(page, "14-01-2025", "oggi"), 2025, 6, O::NotAYearList, "" },
        { "path no real day", replacedOnce(page, "14-01-2025", "30-02-2025"), 2025, 6, O::NotAYearList, "" },
        { "path of another year", replacedOnce(page, "14-01-2025", "14-01-2024"), 2025, 6, O::NotAYearList, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YearPageResult r = searchYearPage(c.page, c.year, c.stored);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.drawPath, QString::fromUtf8(c.path));
        // Both failing outcomes must explain themselves; the two usable ones carry no problem.
        EXPECT_EQ(r.problem.isEmpty(), c.outcome != O::NotAYearList && c.outcome != O::NoDrawListed)
            << r.problem.toStdString();
    }
}

// ---- A draw's page --------------------------------------------------------------------------------

// A decoy Jolly before the balls; "5 punti + Jolly" before "5 punti"; rows the reading skips
// (six and SuperStar, five with Jolly and SuperStar); both spellings of the euro sign.
const char* const kDrawPage = R"(<html><body>
<ul class="numeri"><li class="jolly">88</li>
<li class="ball">5</li><li class="ball"> 6 </li><li class="ball">07</li>
<li class="ball">40</li><li class="ball">41</li><li class="ball">90</li>
<li class="jolly">12</li><li class="superstar">33</li></ul>
<div class="jackpot-amount"><span class="elem1">Jackpot</span><span class="elem2">€ 10.000.000,00</span></div>
<div class="total-winners"><span class="elem1">Vincite</span><span class="elem2">1.234.567</span></div>
<div class="jackpot-amount"><span class="elem1">Totale vinto</span><span class="elem2">&euro; 2.345.678,90</span></div>
<table><tr><td>Montepremi totale</td><td class="righty"><strong>€ 7.654.321,09</strong></td></tr></table>
<table class="quote">
<tr><td>6 punti</td><td>€ 0,00</td><td>0</td></tr>
<tr><td>5 punti + Jolly</td><td>€ 456.789,01</td><td>1</td></tr>
<tr><td>5 punti</td><td>&euro; 34.567,89</td><td>7</td></tr>
<tr><td>4 punti</td><td>€ 345,67</td><td>812</td></tr>
<tr><td>3 punti</td><td>€ 29,34</td><td>27.453</td></tr>
<tr><td>2 punti</td><td>€ 5,00</td><td>412.345</td></tr>
</table>
<table class="quote-superstar">
<tr><td>6 punti + SuperStar</td><td>€ 9,99</td><td>99</td></tr>
<tr><td>5 punti + Jolly + SuperStar</td><td>€ 8,88</td><td>88</td></tr>
<tr><td>5 punti + SuperStar</td><td>€ 0,00</td><td>0</td></tr>
<tr><td>4 punti + SuperStar</td><td>€ 34.529,00</td><td>2</td></tr>
<tr><td>3 punti + SuperStar</td><td>€ 2.934,00</td><td>64</td></tr>
<tr><td>2 punti + SuperStar</td><td>€ 100,00</td><td>1.045</td></tr>
<tr><td>1 punti + SuperStar</td><td>€ 10,00</td><td>7.890</td></tr>
<tr><td>0 punti + SuperStar</td><td>€ 5,00</td><td>15.432</td></tr>
</table></body></html>)";

QString drawPage()
{
    return QString::fromUtf8(kDrawPage);
}

TEST(SyncPagesDraw, ParseGivesEveryValue)
{
    // The date comes from the path read day-month-year, and the draw number and year from the
    // caller. Amounts and counts stay as cleaned text, and the Jolly is 12 behind the balls, not
    // the decoy 88.
    const DrawPageParse parsed = parseDrawPage(drawPage(), QStringLiteral("05-01-2019"), 3, 2019);
    ASSERT_TRUE(parsed.page.has_value()) << parsed.problem.toStdString();
    EXPECT_TRUE(parsed.problem.isEmpty());
    const DrawPage& d = *parsed.page;
    EXPECT_EQ(d.date, QDate(2019, 1, 5));
    EXPECT_EQ(d.year, 2019);
    EXPECT_EQ(d.drawNumber, 3);
    EXPECT_EQ(d.numbers, (std::array<qint64, 6> { 5, 6, 7, 40, 41, 90 }));
    EXPECT_EQ(d.jolly, 12);
    EXPECT_EQ(d.superStar, 33);
    EXPECT_EQ(d.totalWinners, QStringLiteral("1234567"));
    EXPECT_EQ(d.totalAmount, QStringLiteral("2345678.90"));
    EXPECT_EQ(d.youtube, QString());
    EXPECT_EQ(d.prizePool, QStringLiteral("7654321.09"));
    EXPECT_EQ(d.jackpot, QStringLiteral("10000000.00"));
    // Tiers follow kPageTierKeys: 2 to 6 points, 5 plus Jolly, then 0 to 5 points with SuperStar;
    // the 6+SuperStar and 5+Jolly+SuperStar rows are not read. The 5-point tier is 7 at 34567.89,
    // from the row labelled exactly 5 punti, though 5 punti + Jolly stands first.
    const std::array<TierTexts, kPageTiers> tiers = { {
        { "412345", "5.00" },
        { "27453", "29.34" },
        { "812", "345.67" },
        { "7", "34567.89" },
        { "0", "0.00" },
        { "1", "456789.01" },
        { "15432", "5.00" },
        { "7890", "10.00" },
        { "1045", "100.00" },
        { "64", "2934.00" },
        { "2", "34529.00" },
        { "0", "0.00" },
    } };
    for (int k = 0; k < kPageTiers; ++k) {
        SCOPED_TRACE(kPageTierKeys[k]);
        EXPECT_EQ(d.tiers[k].winners, tiers[k].winners);
        EXPECT_EQ(d.tiers[k].prize, tiers[k].prize);
    }
}

// Renaming the third ball still reports num_6: the five balls left fill num_1 to num_5. Balls must
// be whole numbers from 1 to 90, amounts not negative, and the Jolly apart from the balls. A
// repeated ball is named by value (41 changed to 40 reports 40).
TEST(SyncPagesDraw, CheckRefusesAMutilatedPage)
{
    const struct
    {
        const char* name;
        const char* from;
        const char* to;
        int occurrence;
        const char* problemHolds;
    } cases[] = {
        { "a ball missing", "class=\"ball\"", "class=\"palla\"", 3, "num_6" },
        { "Jolly behind the balls missing", "class=\"jolly\"", "class=\"j\"", 2, "num_j" },
        { "SuperStar missing", "class=\"superstar\"", "class=\"s\"", 1, "num_ss" },
        { "total winners block missing", "total-winners", "totali", 1, "numerototalevincite" },
        { "second jackpot block missing", "jackpot-amount", "jackpot", 2, "importototalevincite" },
        { "pool label missing", "Montepremi totale", "Montepremi", 1, "montepremi" },
        { "pool cell missing", "righty", "right", 1, "montepremi" },
        // The labels left behind belong to the SuperStar rows.
        { "six-point row missing", "6 punti", "sei punti", 1, "vincitori_6" },
        { "five-point row missing", "<td>5 punti</td>", "<td>cinque</td>", 1, "vincitori_5" },
        { "five-and-Jolly row missing", "5 punti + Jolly", "Cinque e Jolly", 1, "vincitori_5p" },
        // A label only inside a longer cell, before the row's own cell: the page is not the known one.
        { "five-and-Jolly row renamed", "5 punti + Jolly", "5 punti e Jolly", 1, "\"5 punti\" per vincitori_5" },
        { "an extra row before the table", "<table class=\"quote\">",
          "<p><td>2 punti (bonus)</td><td>€ 1,00</td><td>999</td></p><table class=\"quote\">", 1,
          "\"2 punti\" per vincitori_2" },
        { "a label inside a cell's text", "<table class=\"quote\">",
          "<p><td>Premio 4 punti</td></p><table class=\"quote\">", 1, "\"4 punti\" per vincitori_4" },
        { "Jolly among the six", ">12<", ">41<", 1, "Jolly 41" },
        { "negative jackpot", "€ 10.000.000,00", "€ -10.000.000,00", 1, "jackpot" },
        { "negative prize pool", "€ 7.654.321,09", "-7.654.321,09", 1, "montepremi" },
        { "negative tier prize", "€ 345,67", "€ -345,67", 1, "quota_4" },
        { "zero-and-SuperStar row missing", "0 punti + SuperStar", "nessun punto", 1, "vincitori_0ss" },
        { "last cells missing", "<td>€ 5,00</td><td>15.432</td></tr>", "</tr>", 1, "vincitori_0ss" },
        { "ball above 90", ">90<", ">91<", 1, "num_6" },
        { "ball zero", ">5<", ">0<", 1, "num_1" },
        { "ball not whole", ">07<", ">7.5<", 1, "num_3" },
        { "ball not a number", ">40<", ">x<", 1, "num_4" },
        { "Jolly out of range", ">12<", ">95<", 1, "num_j" },
        { "SuperStar empty", ">33<", "><", 1, "num_ss" },
        { "a number drawn twice", ">41<", ">40<", 1, "40" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString page = replacedOnce(drawPage(), c.from, c.to, c.occurrence);
        const DrawPageParse parsed = parseDrawPage(page, QStringLiteral("05-01-2019"), 3, 2019);
        EXPECT_FALSE(parsed.page.has_value());
        EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.problemHolds))) << parsed.problem.toStdString();
        EXPECT_FALSE(parsed.problem.isEmpty());
    }
}

// The path must be exactly dd-mm-yyyy, a real day and in the given year: unpadded, year-first,
// trailing segments, 29-02-2019 and a 2018 date are refused, while 29-02-2020 is accepted. The
// problem quotes the path, an empty one as "".
TEST(SyncPagesDraw, CheckRefusesAPathThatIsNoDayOfTheYear)
{
    const struct
    {
        const char* path;
        qint64 year;
    } cases[] = {
        { "05-01-2018", 2019 }, { "29-02-2019", 2019 }, { "5-1-2019", 2019 },
        { "2019-01-05", 2019 }, { "", 2019 },           { "05-01-2019/x", 2019 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DrawPageParse parsed = parseDrawPage(drawPage(), QString::fromUtf8(c.path), 3, c.year);
        EXPECT_FALSE(parsed.page.has_value());
        EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.path).isEmpty() ? QStringLiteral("\"\"")
                                                                                : QString::fromUtf8(c.path)));
    }
    EXPECT_TRUE(parseDrawPage(drawPage(), QStringLiteral("29-02-2020"), 3, 2020).page.has_value());
}

// ---- The values a draw's rows store ---------------------------------------------------------------

TEST(SyncPagesValues, ConversionsAndTheLireRule)
{
    // A prize pool of 1.936,27 comes out as exactly 1 when the lire rule divides it.
    const QString page = replacedOnce(drawPage(), "€ 7.654.321,09", "€ 1.936,27");
    const double amountRead = 2345678.90;
    const struct
    {
        const char* path;
        LireRule rule;
        // 1936.27 only for a draw dated before 10 December 2000 under LireRule::Apply, else 1;
        // winner counts are not divided.
        double divisor;
    } cases[] = {
        { "02-12-2000", LireRule::Apply, 1936.27 },
        { "10-12-2000", LireRule::Apply, 1.0 },
        { "02-12-2000", LireRule::Ignore, 1.0 },
        { "11-12-2000", LireRule::Apply, 1.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DrawPageParse parsed = parseDrawPage(page, QString::fromUtf8(c.path), 96, 2000);
        ASSERT_TRUE(parsed.page.has_value()) << parsed.problem.toStdString();
        // The draw is dated at local midnight of its path's day, and the divisor applies to pool,
        // jackpot, total amount and each quota.
        const DrawValues v = drawValues(*parsed.page, c.rule);
        EXPECT_EQ(v.year, 2000);
        EXPECT_EQ(v.drawNumber, 96);
        EXPECT_EQ(v.date, QDateTime(*drawPathDate(QString::fromUtf8(c.path)), QTime(0, 0), Qt::LocalTime));
        EXPECT_EQ(v.numbers, (std::array<qint64, 6> { 5, 6, 7, 40, 41, 90 }));
        EXPECT_EQ(v.jolly, 12);
        EXPECT_EQ(v.superStar, 33);
        EXPECT_DOUBLE_EQ(v.prizes.montepremio, 1936.27 / c.divisor);
        EXPECT_DOUBLE_EQ(v.prizes.jackpot, 10000000.0 / c.divisor);
        EXPECT_DOUBLE_EQ(v.totalAmount, amountRead / c.divisor);
        EXPECT_EQ(v.totalWinners, 1234567);
        EXPECT_EQ(v.youtube, QString());
        // Prize table order: 2, 3, 4, 5, 6, 5P, 0SS … 5SS, 6SS, 5PSS.
        EXPECT_EQ(v.prizes.tiers[0].numWin, 412345);
        EXPECT_DOUBLE_EQ(v.prizes.tiers[0].quota, 5.0 / c.divisor);
        EXPECT_EQ(v.prizes.tiers[3].numWin, 7);
        EXPECT_DOUBLE_EQ(v.prizes.tiers[3].quota, 34567.89 / c.divisor);
        EXPECT_EQ(v.prizes.tiers[4].numWin, 0);
        EXPECT_EQ(v.prizes.tiers[5].numWin, 1);
        EXPECT_DOUBLE_EQ(v.prizes.tiers[5].quota, 456789.01 / c.divisor);
        EXPECT_EQ(v.prizes.tiers[6].numWin, 15432);
        EXPECT_EQ(v.prizes.tiers[11].numWin, 0);
        EXPECT_DOUBLE_EQ(v.prizes.tiers[10].quota, 34529.0 / c.divisor);
        // These two slots have no tier in the page parse, so both stay 0.
        for (int k : { 12, 13 }) {
            EXPECT_EQ(v.prizes.tiers[k].numWin, 0);
            EXPECT_EQ(v.prizes.tiers[k].quota, 0.0);
        }
    }
    // The boundary is local midnight opening 10 December 2000; one second before still counts.
    EXPECT_TRUE(isLireDate(QDateTime(QDate(2000, 12, 9), QTime(23, 59, 59), Qt::LocalTime)));
    EXPECT_FALSE(isLireDate(QDateTime(QDate(2000, 12, 10), QTime(0, 0), Qt::LocalTime)));
}

// Nil survives the parse as text and is stored as 0 winners.
TEST(SyncPagesValues, NilTotalWinners)
{
    const DrawPageParse parsed
        = parseDrawPage(replacedOnce(drawPage(), "1.234.567", "Nil"), QStringLiteral("05-01-2019"), 3, 2019);
    ASSERT_TRUE(parsed.page.has_value()) << parsed.problem.toStdString();
    EXPECT_EQ(drawValues(*parsed.page, LireRule::Apply).totalWinners, 0);
}

} // namespace
