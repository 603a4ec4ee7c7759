#pragma once

#include "SyntheticArchive.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class LocalHttpServer;

/// The pages of the results site and the document of the program's data server, as the
/// synchronisation reads them, and seeded draws to fill them with.
namespace syncsite {

/// How a page writes the euro before an amount: "€" or the entity "&euro;".
enum class EuroMark
{
    Sign,
    Entity
};

/// The prize categories of a draw, in the archive's column order (ES02_NUMWIN_2 … _5SS).
enum Category
{
    Punti2,
    Punti3,
    Punti4,
    Punti5,
    Punti6,
    Punti5Jolly,
    SuperStar0,
    SuperStar1,
    SuperStar2,
    SuperStar3,
    SuperStar4,
    SuperStar5,
    CategoryCount
};

/// Winners of one category and the prize each of them gets, in euro.
struct Prize
{
    qint64 winners = 0;
    double amount = 0.0;
};

/// One draw as the results site shows it.
struct DrawFixture
{
    int year = 0;
    int contest = 0; // within the year, from 1
    QDate date;
    std::array<int, 6> numbers {}; // in drawn order, as the page lists them
    int jolly = 0;
    int superstar = 0;
    double pool = 0.0; // "Montepremi totale"
    double jackpot = 0.0;
    qint64 totalWinners = 0;
    double totalAmount = 0.0;
    std::array<Prize, CategoryCount> prizes {};
    EuroMark euro = EuroMark::Sign;
};

/// One entry of a year's list: the draw's number within the year and its date.
struct DrawLink
{
    int contest = 0;
    QDate date;
};

/// The name of a draw's page: two-digit day, month and four-digit year joined by "-" (05-01-2019).
QString drawPageName(QDate date);
/// "/estrazioni/" and the four-digit year.
QString yearPath(int year);
/// "/estrazioni/" and the draw's page name.
QString drawPath(QDate date);
/// "/get-program-data/".
QString programDataPath();

/// A year's list page: for each draw, in the given order, a row whose first cell is the number
/// as ">N/YY<" (no leading zero, the year's last two digits) and whose next cell links to
/// href="/estrazioni/dd-mm-yyyy".
QByteArray yearListPage(int year, const std::vector<DrawLink>& draws);

/// A draw's page: the six numbers as class="ball" elements in the fixture's order, then the
/// class="jolly" and class="superstar" elements; two "jackpot-amount" blocks (the jackpot, then
/// the total amount won) and a "total-winners" block, each value in its "elem2" element; the
/// prize table in the site's order ("6 punti", "5 punti + Jolly", "5 punti", "4 punti" … "2 punti",
/// each row a label cell, a prize cell and a winners cell), the "Montepremi totale" row with its
/// amount behind "righty", then "5 punti + SuperStar" … "0 punti + SuperStar". Amounts are written
/// as the site writes them (€ 1.234.567,89, or &euro; for EuroMark::Entity), counts with thousands
/// points (1.234).
QByteArray drawPage(const DrawFixture& draw);

/// One entry of the program-data document; each field is written under the key of its name.
struct ProgramDataEntry
{
    qint64 TB01_ID = 0;
    QDateTime TB01_DATAREG { QDate(2024, 1, 15), QTime(9, 30) };
    QDateTime TB01_DATAMOD { QDate(2024, 6, 1), QTime(18, 0) };
    QString TB01_CODICE;
    QString TB01_URL;
    qint64 TB01_HTMLFOCUS_WIN = 1;
    qint64 TB01_HTMLFOCUS_MAC = 0;
    qint64 TB01_INITIALTABS_WIN = 3;
    qint64 TB01_INITIALTABS_MAC = 4;
    qint64 TB01_TABAFTERDOUBLENUN_WIN = 0;
    qint64 TB01_TABAFTERDOUBLENUN_MAC = 1;
    qint64 TB01_TABFORSS_WIN = 1;
    qint64 TB01_TABFORSS_MAC = 1;
    qint64 TB01_TABAFTERSS_WIN = 2;
    qint64 TB01_TABAFTERSS_MAC = 1;
};

/// The program-data document: a JSON array of objects with the fifteen keys, the two dates as
/// "yyyy-MM-dd HH:mm:ss" texts. A non-empty newestVersion comes first as the version entry
/// (identifier 0, code "VERSIONE", the version text as its address), then the sites in order.
QByteArray programDataDocument(const QString& newestVersion, const std::vector<ProgramDataEntry>& sites);

/// Seeded draws: the numbers, Jolly and SuperStar of synthetic::randomDraws(count, seed) in
/// its order; dates from first on, two or three days apart (three a week); numbered from
/// firstContest, and from 1 again at the first draw of each new year; prize figures equal to
/// those that synthetic::writeArchive writes for the same draws with prize seed `seed` (pool
/// 1,000,000, jackpot 5,000,000, 1,234 winners for 98,765.43 in all); euro written as the sign
/// for odd contests and as the entity for even ones.
std::vector<DrawFixture> fixtureDraws(int count, QDate first, quint32 seed, int firstContest = 1);

/// The draw's key, date and numbers for synthetic::writeArchive.
synthetic::Draw syntheticDraw(const DrawFixture& draw);
std::vector<synthetic::Draw> syntheticDraws(const std::vector<DrawFixture>& draws);

/// Registers the list of each year that has draws (newest draw first) and each draw's page.
void serveSite(LocalHttpServer& server, const std::vector<DrawFixture>& draws);

} // namespace syncsite
