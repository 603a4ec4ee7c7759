/*
 * Builds the HTML pages and the JSON document that a local test server serves in place of the
 * results site and the program's data server, and the seeded draws that fill them. The
 * anonymous-namespace helpers format amounts and counts with Italian separators and assemble page
 * fragments for the public page builders. fixtureDraws pairs the numbers from
 * synthetic::randomDraws with prize figures that equal those synthetic::writeArchive stores. A
 * test can therefore compare a synchronised archive with one written directly. serveSite then
 * registers every year list and draw page on a LocalHttpServer.
 */
#include "SyncSitePages.h"

#include "LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace syncsite {

namespace {

/// The whole part of n with a point before every group of three digits: 1234567 gives 1.234.567.
QString grouped(qint64 n)
{
    QString digits = QString::number(n);
    // Walks left from the right end in steps of three, inserting a point before each group. For a
    // negative number the loop stops one position earlier so no point follows the minus sign:
    // -1234 gives -1.234, while -123 stays as it is.
    for (qsizetype at = digits.size() - 3; at > (n < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}

/// A non-negative amount as the site writes it: "€ 1.234.567,89" or "&euro; 1.234.567,89".
QString amountText(double amount, EuroMark euro)
{
    // Rounding to whole cents first keeps the split exact. 1234.5 becomes 123450 cents, which
    // gives the whole part 1234 and the remainder 50, written "1.234,50"; a remainder of 5 is
    // padded to "05".
    const qint64 cents = std::llround(amount * 100.0);
    return (euro == EuroMark::Sign ? QStringLiteral("€ ") : QStringLiteral("&euro; ")) + grouped(cents / 100)
        + QLatin1Char(',') + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

// Opens an Italian UTF-8 document with the given title; each caller closes the body and html
// elements itself.
QString pageHead(const QString& title)
{
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"it\">\n<head><meta charset=\"utf-8\"><title>%1</title></head>\n"
               "<body>\n")
        .arg(title);
}

// One prize-table row: the label, the amount each winner gets, and the winner count with thousands
// points.
QString prizeRow(const QString& label, const Prize& prize, EuroMark euro)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
        .arg(label, amountText(prize.amount, euro), grouped(prize.winners));
}

QString valueBlock(const QString& className, const QString& caption, const QString& value)
{
    return QStringLiteral("<div class=\"%1\"><span class=\"elem1\">%2</span> <span class=\"elem2\">%3</span></div>\n")
        .arg(className, caption, value);
}

} // namespace

QString drawPageName(QDate date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QString yearPath(int year)
{
    return QStringLiteral("/estrazioni/") + QString::number(year);
}

QString drawPath(QDate date)
{
    return QStringLiteral("/estrazioni/") + drawPageName(date);
}

QString programDataPath()
{
    return QStringLiteral("/get-program-data/");
}

QByteArray yearListPage(int year, const std::vector<DrawLink>& draws)
{
    // The year's last two digits for the contest cells: 2019 gives "19", 2005 gives "05".
    const QString yy = QString::number(year % 100).rightJustified(2, QLatin1Char('0'));
    QString html = pageHead(QStringLiteral("Estrazioni del %1").arg(year))
        + QStringLiteral("<h1>Archivio estrazioni %1</h1>\n<table class=\"archivio\">\n"
                         "<tr><th>Concorso</th><th>Data</th></tr>\n")
              .arg(year);
    // Rows follow the order of draws as passed; serveSite passes them newest first.
    for (const DrawLink& link : draws)
        html += QStringLiteral("<tr><td>%1/%2</td><td><a href=\"%3\">Estrazione del %4</a></td></tr>\n")
                    .arg(QString::number(link.contest), yy, drawPath(link.date),
                         link.date.toString(QStringLiteral("dd/MM/yyyy")));
    return (html + QStringLiteral("</table>\n</body>\n</html>\n")).toUtf8();
}

QByteArray drawPage(const DrawFixture& draw)
{
    const QString day = draw.date.toString(QStringLiteral("dd/MM/yyyy"));
    QString html = pageHead(QStringLiteral("Estrazione del %1").arg(day))
        + QStringLiteral("<h1>Concorso n. %1/%2 del %3</h1>\n<ul class=\"numeri\">\n")
              .arg(QString::number(draw.contest), QString::number(draw.year), day);
    for (int n : draw.numbers)
        html += QStringLiteral("<li class=\"ball\">%1</li>\n").arg(n);
    html += QStringLiteral("<li class=\"jolly\">%1</li>\n<li class=\"superstar\">%2</li>\n</ul>\n")
                .arg(draw.jolly)
                .arg(draw.superstar);
    html
        += valueBlock(QStringLiteral("jackpot-amount"), QStringLiteral("Jackpot"), amountText(draw.jackpot, draw.euro));
    // Both blocks carry the class "jackpot-amount", so only their order tells the jackpot from the
    // total amount won.
    html += valueBlock(QStringLiteral("jackpot-amount"), QStringLiteral("Importo totale vincite"),
                       amountText(draw.totalAmount, draw.euro));
    html += valueBlock(QStringLiteral("total-winners"), QStringLiteral("Vincite totali"), grouped(draw.totalWinners));

    const QString tableHead = QStringLiteral("<tr><th>Categoria</th><th>Quota</th><th>Vincitori</th></tr>\n");
    html += QStringLiteral("<table class=\"quote\">\n") + tableHead;
    // The site's order differs from the enum's column order, so each label fetches its prize by
    // category index, not by position.
    const std::pair<const char*, Category> main[] = { { "6 punti", Punti6 }, { "5 punti + Jolly", Punti5Jolly },
                                                      { "5 punti", Punti5 }, { "4 punti", Punti4 },
                                                      { "3 punti", Punti3 }, { "2 punti", Punti2 } };
    for (const auto& [label, category] : main)
        html += prizeRow(QString::fromUtf8(label), draw.prizes[category], draw.euro);
    html += QStringLiteral(
                "<tr><td>Montepremi totale</td><td class=\"righty\"><strong>%1</strong></td></tr>\n</table>\n")
                .arg(amountText(draw.pool, draw.euro));

    html += QStringLiteral("<table class=\"quote-superstar\">\n") + tableHead;
    // Counts down so the SuperStar rows run from 5 to 0; SuperStar0 + k is the category for k
    // points.
    for (int k = 5; k >= 0; --k)
        html += prizeRow(QStringLiteral("%1 punti + SuperStar").arg(k), draw.prizes[SuperStar0 + k], draw.euro);
    return (html + QStringLiteral("</table>\n</body>\n</html>\n")).toUtf8();
}

QByteArray programDataDocument(const QString& newestVersion, const std::vector<ProgramDataEntry>& sites)
{
    std::vector<ProgramDataEntry> entries;
    // An empty version adds no entry, and the document then holds only the sites.
    if (!newestVersion.isEmpty()) {
        // Apart from code and address, the version entry keeps every default of ProgramDataEntry,
        // including identifier 0 and the fixed registration and change dates.
        ProgramDataEntry version;
        version.TB01_CODICE = QStringLiteral("VERSIONE");
        version.TB01_URL = newestVersion;
        entries.push_back(version);
    }
    entries.insert(entries.end(), sites.begin(), sites.end());

    const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QJsonArray document;
    for (const ProgramDataEntry& e : entries)
        document.append(QJsonObject {
            { QStringLiteral("TB01_ID"), e.TB01_ID },
            { QStringLiteral("TB01_DATAREG"), e.TB01_DATAREG.toString(dateFormat) },
            { QStringLiteral("TB01_DATAMOD"), e.TB01_DATAMOD.toString(dateFormat) },
            { QStringLiteral("TB01_CODICE"), e.TB01_CODICE },
            { QStringLiteral("TB01_URL"), e.TB01_URL },
            { QStringLiteral("TB01_HTMLFOCUS_WIN"), e.TB01_HTMLFOCUS_WIN },
            { QStringLiteral("TB01_HTMLFOCUS_MAC"), e.TB01_HTMLFOCUS_MAC },
            { QStringLiteral("TB01_INITIALTABS_WIN"), e.TB01_INITIALTABS_WIN },
            { QStringLiteral("TB01_INITIALTABS_MAC"), e.TB01_INITIALTABS_MAC },
            { QStringLiteral("TB01_TABAFTERDOUBLENUN_WIN"), e.TB01_TABAFTERDOUBLENUN_WIN },
            { QStringLiteral("TB01_TABAFTERDOUBLENUN_MAC"), e.TB01_TABAFTERDOUBLENUN_MAC },
            { QStringLiteral("TB01_TABFORSS_WIN"), e.TB01_TABFORSS_WIN },
            { QStringLiteral("TB01_TABFORSS_MAC"), e.TB01_TABFORSS_MAC },
            { QStringLiteral("TB01_TABAFTERSS_WIN"), e.TB01_TABAFTERSS_WIN },
            { QStringLiteral("TB01_TABAFTERSS_MAC"), e.TB01_TABAFTERSS_MAC },
        });
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

std::vector<DrawFixture> fixtureDraws(int count, QDate first, quint32 seed, int firstContest)
{
    // The numbers come from randomDraws' own engine; prizeEngine below is a second engine started
    // from the same seed.
    const std::vector<synthetic::Draw> drawn = synthetic::randomDraws(count, seed);
    // The prize rows that synthetic::writeArchive makes with this seed: the same engine, the same
    // calls in the same order.
    std::mt19937 prizeEngine(seed);
    std::vector<DrawFixture> draws;
    draws.reserve(drawn.size());
    QDate day = first;
    int contest = firstContest;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (i > 0) {
            // Steps run 2, 2, 3 days in turn (i = 1, 2, 3 give 2, 2, 3), so every three draws span
            // a week. A step into a new year restarts the contest at 1.
            const QDate next = day.addDays(i % 3 == 0 ? 3 : 2);
            contest = next.year() == day.year() ? contest + 1 : 1;
            day = next;
        }
        DrawFixture d;
        d.year = day.year();
        d.contest = contest;
        d.date = day;
        d.numbers = drawn[i].nums;
        d.jolly = drawn[i].jolly;
        d.superstar = drawn[i].superstar;
        // Fixed figures equal to those writeArchive stores for every draw.
        d.pool = 1000000.0;
        d.jackpot = 5000000.0;
        d.totalWinners = 1234;
        d.totalAmount = 98765.43;
        // Mirrors writeArchive's tier loop call for call. For each of the twelve categories it
        // makes one draw in 0–9, and only above 2 does it draw a winner count and then an amount
        // in cents. writeArchive's two extra tiers consume nothing, so the engines stay aligned
        // across draws.
        for (Prize& prize : d.prizes) {
            if (std::uniform_int_distribution<int>(0, 9)(prizeEngine) <= 2)
                continue;
            prize.winners = std::uniform_int_distribution<int>(1, 5000)(prizeEngine);
            prize.amount = std::uniform_int_distribution<int>(500, 500000)(prizeEngine) / 100.0;
        }
        // Contest 1 gets the sign and contest 2 the entity, so consecutive draws exercise both
        // spellings.
        d.euro = contest % 2 != 0 ? EuroMark::Sign : EuroMark::Entity;
        draws.push_back(d);
    }
    return draws;
}

synthetic::Draw syntheticDraw(const DrawFixture& draw)
{
    // synthetic::draw fills in placeholder Jolly and SuperStar values, which are replaced here by
    // the fixture's.
    synthetic::Draw d = synthetic::draw(draw.year, draw.contest, draw.date, draw.numbers);
    d.jolly = draw.jolly;
    d.superstar = draw.superstar;
    return d;
}

std::vector<synthetic::Draw> syntheticDraws(const std::vector<DrawFixture>& draws)
{
    std::vector<synthetic::Draw> result;
    result.reserve(draws.size());
    for (const DrawFixture& d : draws)
        result.push_back(syntheticDraw(d));
    return result;
}

void serveSite(LocalHttpServer& server, const std::vector<DrawFixture>& draws)
{
    // std::map keeps the years ascending. Links are collected first so that each year's list page
    // is built once, after all its draws are known.
    std::map<int, std::vector<DrawLink>> years;
    for (const DrawFixture& d : draws) {
        years[d.year].push_back({ d.contest, d.date });
        server.setPage(drawPath(d.date), drawPage(d));
    }
    for (auto& [year, links] : years) {
        // Newest date first, whatever order the fixtures come in.
        std::sort(links.begin(), links.end(), [](const DrawLink& a, const DrawLink& b) { return a.date > b.date; });
        server.setPage(yearPath(year), yearListPage(year, links));
    }
}

} // namespace syncsite
