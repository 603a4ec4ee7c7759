#pragma once

#include "mDB.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

/// What the synchronisation reads from the results site's pages, without a network or a
/// database: the numeric reading of the page texts, the search of a year's list of draws, the
/// parse and check of a draw's page, and the values of a draw as its rows store them.
namespace syncpages {

// ---- Numbers in the page texts ------------------------------------------------------------------

/// The decimal number a text begins with: blanks before it skipped, an optional sign, digits with
/// "." as the decimal mark, no exponent; 0 when the text begins with no number ("12abc" is 12,
/// "3.7" is 3.7, "Nil", "" and "abc" are 0).
double numericValue(const QString& text);

/// The whole part of numericValue, toward zero ("3.7" is 3, "-3.7" is -3); a value beyond the
/// 64-bit range is held at its end.
qint64 wholeValue(const QString& text);

/// A prize or winners text as the page's cells hold it made readable: every "€" and every
/// "&euro;" removed, the thousands points removed, the decimal comma turned into a point, blanks
/// around it removed ("€ 1.234.567,89" is "1234567.89", "1.234" is "1234").
QString cleanedText(const QString& cut);

// ---- Paths on the results site --------------------------------------------------------------------

/// "/estrazioni/" and the year's four digits: the list of the year's draws.
QString yearPagePath(qint64 year);
/// "/estrazioni/" and the draw's path ("05-01-2019"): the page of one draw.
QString drawPagePath(const QString& drawPath);

/// The day of a draw's path: two-digit day, two-digit month and four-digit year joined by "-",
/// naming a real date; none for any other text.
std::optional<QDate> drawPathDate(const QString& drawPath);

// ---- A year's list of draws -----------------------------------------------------------------------

/// The text that marks a draw on its year's list: ">", the draw number, "/", the year's last two
/// digits, "<" (draw 5 of 2024 is ">5/24<"; draw 17 is never taken for draw 7).
QString drawMarker(qint64 drawNumber, qint64 year);

/// What a year's list says about the draw that follows the stored one.
enum class YearPageOutcome
{
    /// The list holds the next draw; its path is in `drawPath`.
    NextDraw,
    /// The list holds no draw after the stored one: the year is over.
    StoredDrawIsLast,
    /// The page is not a list of the year's draws; `problem` says why.
    NotAYearList,
    /// The page lists no draw of its year at all (a maintenance page, a changed layout, a year not
    /// yet begun); `problem` says so. For the stored year it is no list; for the year after, no
    /// draw of it is out yet.
    NoDrawListed,
};

struct YearPageResult
{
    YearPageOutcome outcome = YearPageOutcome::NotAYearList;
    /// The next draw's path ("05-01-2024"), only for NextDraw.
    QString drawPath;
    /// For the log, only for NotAYearList.
    QString problem;
};

/// Searches the list of a year's draws for the draw after `storedDraw`, the newest draw of this
/// year already stored (0 when none is). A list must hold the marker of at least one draw of the
/// year, and the stored draw's marker when there is a stored draw; behind the first marker of the
/// next draw, the first link to "/estrazioni/" gives the next draw's path, which must name a real
/// day of the year.
YearPageResult searchYearPage(const QString& page, qint64 year, qint64 storedDraw);

// ---- A draw's page --------------------------------------------------------------------------------

/// The prize rows the page gives, in the order of the prize table: "2", "3", "4", "5", "6",
/// "5p" (five and the Jolly), then "0ss" … "5ss" (with the SuperStar). Their columns are the first
/// twelve of mDB::kPrizeTiers; the last two tiers are not on the page.
inline constexpr int kPageTiers = 12;
inline constexpr std::array<const char*, kPageTiers> kPageTierKeys
    = { "2", "3", "4", "5", "6", "5p", "0ss", "1ss", "2ss", "3ss", "4ss", "5ss" };

/// Winners and prize per winner of one prize row, as cleaned texts.
struct TierTexts
{
    QString winners;
    QString prize;
};

/// One draw's page read into types. The date, year and draw number come from the draw's path and
/// the synchronisation's position, never from the page; amounts and counts stay cleaned texts
/// until drawValues reads them.
struct DrawPage
{
    QDate date;
    qint64 year = 0;
    qint64 drawNumber = 0;
    /// In the page's order, never sorted.
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
    QString totalWinners;
    /// The total amount won: the second jackpot block's figure.
    QString totalAmount;
    /// The video link: nothing is read for it, so it is always empty.
    QString youtube;
    QString prizePool;
    QString jackpot;
    /// In kPageTierKeys order.
    std::array<TierTexts, kPageTiers> tiers;
};

/// A parsed page, or the first thing that keeps it from being written.
struct DrawPageParse
{
    std::optional<DrawPage> page;
    /// For the log: the draw's path or the step of the reading that failed.
    QString problem;
};

/// Reads the page of a draw and checks it before anything is written: the path must name a real
/// day of `year`; every text the reading looks for must be there, and a prize row's label counts
/// only as the whole text of a cell, the first cell beginning with it that is not another row's
/// label ("5 punti + Jolly"); the six numbers, the Jolly and the SuperStar must be whole numbers
/// from 1 to 90, blanks around them allowed, the six must differ and the Jolly must not be one of
/// them; the jackpot, the prize pool and every row's prize must not be negative.
DrawPageParse parseDrawPage(const QString& html, const QString& drawPath, qint64 drawNumber, qint64 year);

// ---- The values a draw's rows store ---------------------------------------------------------------

/// Lire per euro.
inline constexpr double kLirePerEuro = 1936.27;

/// True for a draw dated before the end of the lira (10 December 2000), whose amounts are in lire.
bool isLireDate(const QDateTime& drawDate);

/// The total winners: the trimmed text's whole value, so "Nil" and an empty text give 0.
qint64 totalWinnersOf(const QString& text);

/// Whether amounts of a draw dated before the end of the lira are turned into euro.
enum class LireRule
{
    /// A new draw: each amount is divided by kLirePerEuro.
    Apply,
    /// The rewrite of a stored draw: amounts as read.
    Ignore,
};

/// A draw as its draw, prize and information rows store it.
struct DrawValues
{
    qint64 year = 0;
    qint64 drawNumber = 0;
    /// The draw's day at 00:00 local time.
    QDateTime date;
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
    qint64 totalWinners = 0;
    double totalAmount = 0.0;
    QString youtube;
    /// The last two tiers (six and SuperStar; five, Jolly and SuperStar) are always 0.
    mDB::PrizeTable prizes;
};

/// The values of a checked page: counts truncated, amounts read as numbers and, under
/// LireRule::Apply for a lire date, divided by kLirePerEuro (pool, jackpot, every tier's prize and
/// the total amount; counts never).
DrawValues drawValues(const DrawPage& page, LireRule rule);

} // namespace syncpages
