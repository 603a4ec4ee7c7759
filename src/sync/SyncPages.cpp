#include "SyncPages.h"

#include "AppVersion.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace syncpages {

namespace {

const QString kEstrazioni = QStringLiteral("/estrazioni/");

/// The cuts of one page's reading. A cut that does not find its text keeps the first such
/// failure as the problem and gives an empty text, so a failed reading goes on harmlessly.
class PageReader
{
public:
    const QString& problem() const { return m_problem; }

    /// The text of t behind the first occurrence of marker.
    QStringView after(QStringView t, const QString& marker, const char* key)
    {
        const qsizetype at = find(t, marker, key);
        return at < 0 ? QStringView() : t.mid(at + marker.size());
    }

    /// The text of t from the first occurrence of marker on, marker included.
    QStringView from(QStringView t, const QString& marker, const char* key)
    {
        const qsizetype at = find(t, marker, key);
        return at < 0 ? QStringView() : t.mid(at);
    }

    /// The text of t before the first occurrence of marker.
    QStringView before(QStringView t, const QString& marker, const char* key)
    {
        const qsizetype at = find(t, marker, key);
        return at < 0 ? QStringView() : t.left(at);
    }

    /// The text between the first ">" of t and the "<" that follows it.
    QString element(QStringView t, const char* key)
    {
        return before(after(t, QStringLiteral(">"), key), QStringLiteral("<"), key).toString();
    }

    /// The text of t's first "<td>" cell.
    QString cell(QStringView t, const char* key)
    {
        return before(after(t, QStringLiteral("<td>"), key), QStringLiteral("</td>"), key).toString();
    }

    /// The text of t's second "<td>" cell.
    QString nextCell(QStringView t, const char* key) { return cell(after(t, QStringLiteral("<td>"), key), key); }

    /// The text behind a prize row's label: the first cell whose whole text is the label. Cells
    /// holding another row's label ("5 punti + Jolly" for "5 punti") are passed over; a cell that
    /// only begins with the label or holds it inside a longer text ("2 punti (bonus)") ends the
    /// search as if the label were missing.
    QStringView labelCell(QStringView t, const QString& label, const char* key)
    {
        if (!m_problem.isEmpty())
            return {};
        for (qsizetype at = t.indexOf(label); at >= 0; at = t.indexOf(label, at + label.size())) {
            const qsizetype open = t.left(at).lastIndexOf(QLatin1Char('>'));
            const qsizetype close = t.indexOf(QLatin1Char('<'), at);
            const QStringView text = t.mid(open + 1, (close < 0 ? t.size() : close) - open - 1).trimmed();
            if (text == label && open >= 0 && close >= 0 && t.mid(close).startsWith(QLatin1String("</td>")))
                return t.mid(at + label.size());
            if (!isTierLabel(text))
                break;
        }
        m_problem = missing(label, key);
        return {};
    }

private:
    qsizetype find(QStringView t, const QString& marker, const char* key)
    {
        if (!m_problem.isEmpty())
            return -1;
        const qsizetype at = t.indexOf(marker);
        if (at < 0)
            m_problem = missing(marker, key);
        return at;
    }

    /// Whether a cell's text is one of the prize table's row labels.
    static bool isTierLabel(QStringView text)
    {
        static const QRegularExpression label(QStringLiteral("^[0-6] punti( \\+ Jolly)?( \\+ SuperStar)?$"));
        return label.match(text).hasMatch();
    }

    static QString missing(const QString& marker, const char* key)
    {
        return QStringLiteral("Pagina dell'estrazione: manca \"%1\" per %2.").arg(marker, QLatin1String(key));
    }

    QString m_problem;
};

/// A drawn number's text: a whole number from 1 to 90, blanks around it allowed.
std::optional<qint64> ballNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    const qint64 n = trimmed.toLongLong();
    if (n < 1 || n > 90)
        return std::nullopt;
    return n;
}

} // namespace

// ---- Numbers in the page texts ------------------------------------------------------------------

double numericValue(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

qint64 wholeValue(const QString& text)
{
    const double whole = std::trunc(numericValue(text));
    if (whole <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    if (whole >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(whole);
}

QString cleanedText(const QString& cut)
{
    QString text = cut;
    // Thousands points go before the decimal comma becomes a point.
    text.remove(QStringLiteral("€"));
    text.remove(QStringLiteral("&euro;"));
    text.remove(QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.trimmed();
}

// ---- Paths on the results site --------------------------------------------------------------------

QString yearPagePath(qint64 year)
{
    return kEstrazioni + QString::number(year);
}

QString drawPagePath(const QString& drawPath)
{
    return kEstrazioni + drawPath;
}

std::optional<QDate> drawPathDate(const QString& drawPath)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(drawPath);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// ---- A year's list of draws -----------------------------------------------------------------------

QString drawMarker(qint64 drawNumber, qint64 year)
{
    return QLatin1Char('>') + QString::number(drawNumber) + QLatin1Char('/') + QString::number(year).right(2)
        + QLatin1Char('<');
}

YearPageResult searchYearPage(const QString& page, qint64 year, qint64 storedDraw)
{
    const auto notAList = [](const QString& problem) {
        return YearPageResult { YearPageOutcome::NotAYearList, {}, problem };
    };
    // A page without a single draw of the year (a maintenance page, a changed layout) is told apart:
    // reading it as an empty year would move on to the next year and skip this one for good.
    const QRegularExpression anyMarker(
        QStringLiteral(">\\d+/%1<").arg(QRegularExpression::escape(QString::number(year).right(2))));
    if (!page.contains(anyMarker))
        return { YearPageOutcome::NoDrawListed, {},
                 QStringLiteral("La pagina delle estrazioni del %1 non elenca alcuna estrazione.").arg(year) };
    if (storedDraw >= 1 && !page.contains(drawMarker(storedDraw, year)))
        return notAList(
            QStringLiteral("La pagina delle estrazioni del %1 non elenca l'estrazione %2.").arg(year).arg(storedDraw));

    const QString marker = drawMarker(storedDraw + 1, year);
    const qsizetype markerAt = page.indexOf(marker);
    if (markerAt < 0)
        return { YearPageOutcome::StoredDrawIsLast, {}, {} };

    const QString linkPrefix = QStringLiteral("href=\"") + kEstrazioni;
    const qsizetype linkAt = page.indexOf(linkPrefix, markerAt);
    const qsizetype pathAt = linkAt + linkPrefix.size();
    const qsizetype quoteAt = linkAt < 0 ? -1 : page.indexOf(QLatin1Char('"'), pathAt);
    if (quoteAt < 0)
        return notAList(QStringLiteral("La pagina delle estrazioni del %1 non dà il collegamento dell'estrazione %2.")
                            .arg(year)
                            .arg(storedDraw + 1));

    const QString path = page.mid(pathAt, quoteAt - pathAt);
    const std::optional<QDate> day = drawPathDate(path);
    if (!day || day->year() != year)
        return notAList(QStringLiteral("L'estrazione %1 del %2 porta a \"%3\", che non è un giorno del %2.")
                            .arg(storedDraw + 1)
                            .arg(year)
                            .arg(path));
    return { YearPageOutcome::NextDraw, path, {} };
}

// ---- A draw's page --------------------------------------------------------------------------------

DrawPageParse parseDrawPage(const QString& html, const QString& drawPath, qint64 drawNumber, qint64 year)
{
    const std::optional<QDate> day = drawPathDate(drawPath);
    if (!day || day->year() != year)
        return { std::nullopt, QStringLiteral("Il percorso \"%1\" non è un giorno del %2.").arg(drawPath).arg(year) };

    DrawPage draw;
    draw.date = *day;
    draw.year = year;
    draw.drawNumber = drawNumber;

    PageReader read;
    const QStringView page(html);

    // Each number's marker is sought behind the previous one.
    static const std::array<const char*, 8> numberKeys
        = { "num_1", "num_2", "num_3", "num_4", "num_5", "num_6", "num_j", "num_ss" };
    std::array<QString, 8> numberTexts;
    QStringView cursor = page;
    for (size_t k = 0; k < numberKeys.size(); ++k) {
        const QString marker = k < 6 ? QStringLiteral("class=\"ball\"")
            : k == 6                 ? QStringLiteral("class=\"jolly\"")
                                     : QStringLiteral("class=\"superstar\"");
        cursor = read.after(cursor, marker, numberKeys[k]);
        numberTexts[k] = read.element(cursor, numberKeys[k]);
    }

    const QString elem2 = QStringLiteral("elem2");
    const QString jackpotBlock = QStringLiteral("jackpot-amount");
    QStringView winners = read.from(page, QStringLiteral("total-winners"), "numerototalevincite");
    winners = read.from(winners, elem2, "numerototalevincite");
    draw.totalWinners = cleanedText(read.element(winners, "numerototalevincite"));

    // The total amount is the figure of the jackpot block that follows the first one's figure.
    QStringView amount = read.from(page, jackpotBlock, "importototalevincite");
    amount = read.from(amount, elem2, "importototalevincite");
    amount = read.from(amount, jackpotBlock, "importototalevincite");
    amount = read.from(amount, elem2, "importototalevincite");
    draw.totalAmount = cleanedText(read.element(amount, "importototalevincite"));

    QStringView pool = read.from(page, QStringLiteral("Montepremi totale"), "montepremi");
    pool = read.from(pool, QStringLiteral("righty"), "montepremi");
    pool = read.after(read.after(pool, QStringLiteral(">"), "montepremi"), QStringLiteral(">"), "montepremi");
    draw.prizePool = cleanedText(read.before(pool, QStringLiteral("<"), "montepremi").toString());

    const QStringView jackpot = read.from(read.from(page, jackpotBlock, "jackpot"), elem2, "jackpot");
    draw.jackpot = cleanedText(read.element(jackpot, "jackpot"));

    // Behind a row's label the first cell is the prize per winner, the second the winners.
    const auto readTier = [&](int tier, QStringView row) {
        const QByteArray winnersKey = QByteArray("vincitori_") + kPageTierKeys[tier];
        const QByteArray prizeKey = QByteArray("quota_") + kPageTierKeys[tier];
        draw.tiers[tier].winners = cleanedText(read.nextCell(row, winnersKey.constData()));
        draw.tiers[tier].prize = cleanedText(read.cell(row, prizeKey.constData()));
    };
    for (int k = 2; k <= 6; ++k) {
        const QString label = QString::number(k) + QStringLiteral(" punti");
        const QByteArray key = QByteArray("vincitori_") + QByteArray::number(k);
        readTier(k - 2, read.labelCell(page, label, key.constData()));
    }
    readTier(5, read.labelCell(page, QStringLiteral("5 punti + Jolly"), "vincitori_5p"));
    for (int k = 0; k <= 5; ++k) {
        const QString label = QString::number(k) + QStringLiteral(" punti + SuperStar");
        const QByteArray key = QByteArray("vincitori_") + QByteArray::number(k) + "ss";
        readTier(6 + k, read.labelCell(page, label, key.constData()));
    }

    if (!read.problem().isEmpty())
        return { std::nullopt, read.problem() };

    std::array<qint64, 8> values {};
    for (size_t k = 0; k < numberKeys.size(); ++k) {
        const std::optional<qint64> n = ballNumber(numberTexts[k]);
        if (!n)
            return { std::nullopt,
                     QStringLiteral("Pagina dell'estrazione: %1 è \"%2\", non un numero da 1 a 90.")
                         .arg(QLatin1String(numberKeys[k]), numberTexts[k]) };
        values[k] = *n;
    }
    for (size_t i = 0; i < 6; ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (values[i] == values[j])
                return { std::nullopt,
                         QStringLiteral("Pagina dell'estrazione: il numero %1 è estratto due volte.").arg(values[i]) };
        }
    }
    for (size_t i = 0; i < 6; ++i) {
        if (values[6] == values[i])
            return {
                std::nullopt,
                QStringLiteral("Pagina dell'estrazione: il Jolly %1 è tra i sei numeri estratti.").arg(values[6])
            };
    }
    const std::pair<const char*, const QString*> amounts[] = {
        { "jackpot", &draw.jackpot },
        { "montepremi", &draw.prizePool },
    };
    for (const auto& [key, text] : amounts) {
        if (numericValue(*text) < 0)
            return { std::nullopt,
                     QStringLiteral("Pagina dell'estrazione: %1 è negativo (%2).").arg(QLatin1String(key), *text) };
    }
    for (int k = 0; k < kPageTiers; ++k) {
        if (numericValue(draw.tiers[k].prize) < 0)
            return { std::nullopt,
                     QStringLiteral("Pagina dell'estrazione: quota_%1 è negativo (%2).")
                         .arg(QLatin1String(kPageTierKeys[k]), draw.tiers[k].prize) };
    }
    std::copy_n(values.begin(), 6, draw.numbers.begin());
    draw.jolly = values[6];
    draw.superStar = values[7];
    return { draw, {} };
}

// ---- The values a draw's rows store ---------------------------------------------------------------

bool isLireDate(const QDateTime& drawDate)
{
    return drawDate < AppVersion::DataFineLire();
}

qint64 totalWinnersOf(const QString& text)
{
    return wholeValue(text.trimmed());
}

DrawValues drawValues(const DrawPage& page, LireRule rule)
{
    DrawValues v;
    v.year = page.year;
    v.drawNumber = page.drawNumber;
    v.date = QDateTime(page.date, QTime(0, 0), Qt::LocalTime);
    v.numbers = page.numbers;
    v.jolly = page.jolly;
    v.superStar = page.superStar;
    v.totalWinners = totalWinnersOf(page.totalWinners);
    v.youtube = page.youtube;

    const double divisor = rule == LireRule::Apply && isLireDate(v.date) ? kLirePerEuro : 1.0;
    const auto amount = [divisor](const QString& text) { return numericValue(text) / divisor; };
    v.totalAmount = amount(page.totalAmount);
    v.prizes.montepremio = amount(page.prizePool);
    v.prizes.jackpot = amount(page.jackpot);
    for (int k = 0; k < kPageTiers; ++k) {
        v.prizes.tiers[k].numWin = wholeValue(page.tiers[k].winners);
        v.prizes.tiers[k].quota = amount(page.tiers[k].prize);
    }
    return v;
}

} // namespace syncpages
