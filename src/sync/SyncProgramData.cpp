/*
 * Reads the program-data JSON document into TB01_GIOCAONLINE records and decides whether its
 * version entry announces a newer build. parseProgramData walks the array in order and gives each
 * object to an EntryReader, whose accessors all pass through one checked lookup. That lookup
 * records the first missing or mistyped key, and after it every read returns an empty value, so a
 * single check after all fifteen reads is enough. A faulty element ends the walk, and the entries
 * read before it stay in the result. versionNumber and announcedVersion then work on the TB01_URL
 * text of the entry with identifier 0.
 */
#include "SyncProgramData.h"

#include "SyncPages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace syncpages {

namespace {

/// One element read into a record, or the first key that keeps it from being read.
class EntryReader
{
public:
    // Keeps only a reference to the object, so the reader must not outlive it; in parseProgramData
    // both live for one pass of the loop.
    explicit EntryReader(const QJsonObject& entry)
        : m_entry(entry)
    { }

    const QString& problem() const { return m_problem; }

    // After a fault, value returns an undefined value that reads as 0 here. A number held as a
    // 64-bit integer is taken exactly. Any other number is truncated toward zero, so 3.9 gives 3
    // and -3.9 gives -3.
    qint64 whole(const char* key)
    {
        const QJsonValue v = value(key, "un numero intero", [](const QJsonValue& x) { return x.isDouble(); });
        const QVariant exact = v.toVariant();
        if (exact.typeId() == QMetaType::LongLong)
            return exact.toLongLong();
        const double whole = std::trunc(v.toDouble());
        // The limits ±9.2e18 lie just inside the qint64 range (about ±9.22e18), so the cast below
        // never overflows; any value past them is held at the range's end.
        if (whole <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        if (whole >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        return static_cast<qint64>(whole);
    }

    // Only a value whose whole part is 1 counts: 2 and 0 are false, and so is 0.9, which truncates
    // to 0.
    bool flag(const char* key) { return whole(key) == 1; }

    QString text(const char* key)
    {
        return value(key, "un testo", [](const QJsonValue& x) { return x.isString(); }).toString();
    }

    // A missing key or a number is a fault; JSON null and a text of the wrong form are both read
    // as no date, not as a fault.
    std::optional<QDateTime> date(const char* key)
    {
        return programDataDate(value(key, "una data", [](const QJsonValue& x) { return x.isString() || x.isNull(); }));
    }

private:
    // Once a problem is recorded, no later key is looked at, so the message always names the first
    // faulty key in reading order.
    template <class Accepts> QJsonValue value(const char* key, const char* kind, Accepts accepts)
    {
        if (!m_problem.isEmpty())
            return {};
        const QString name = QLatin1String(key);
        if (!m_entry.contains(name)) {
            m_problem = QStringLiteral("manca %1").arg(name);
            return {};
        }
        const QJsonValue v = m_entry.value(name);
        if (!accepts(v)) {
            m_problem = QStringLiteral("%1 non è %2").arg(name, QLatin1String(kind));
            return {};
        }
        return v;
    }

    const QJsonObject& m_entry;
    QString m_problem;
};

QString fault(qsizetype index, const QString& what)
{
    // The index is zero-based; the message counts from 1, so the array's first element is reported
    // as element 1.
    return QStringLiteral("Dati programma: elemento %1: %2.").arg(index + 1).arg(what);
}

} // namespace

std::optional<QDateTime> programDataDate(const QJsonValue& value)
{
    // Hours and minutes appear together and seconds only after them; an absent group reads as 0,
    // so a date without a time is midnight. An hour of 25 or a 31st day in a 30-day month passes
    // the pattern but fails the validity check.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch match = form.match(value.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, Qt::LocalTime);
}

ProgramData parseProgramData(const QString& document)
{
    ProgramData data;
    QJsonParseError error;
    // The text is trimmed before parsing, so surrounding blanks and newlines are no fault.
    const QJsonDocument json = QJsonDocument::fromJson(document.trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        data.problem = QStringLiteral("Dati programma: il documento non è JSON (%1).").arg(error.errorString());
        return data;
    }
    if (!json.isArray()) {
        data.problem = QStringLiteral("Dati programma: il documento non è un elenco.");
        return data;
    }
    const QJsonArray elements = json.array();
    for (qsizetype k = 0; k < elements.size(); ++k) {
        if (!elements.at(k).isObject()) {
            data.problem = fault(k, QStringLiteral("non è un oggetto"));
            return data;
        }
        const QJsonObject object = elements.at(k).toObject();
        EntryReader read(object);
        TB01_GIOCAONLINE e;
        e.TB01_ID = read.whole("TB01_ID");
        e.TB01_DATAREG = read.date("TB01_DATAREG");
        e.TB01_DATAMOD = read.date("TB01_DATAMOD");
        e.TB01_CODICE = read.text("TB01_CODICE");
        e.TB01_URL = read.text("TB01_URL");
        e.TB01_HTMLFOCUS_WIN = read.flag("TB01_HTMLFOCUS_WIN");
        e.TB01_HTMLFOCUS_MAC = read.flag("TB01_HTMLFOCUS_MAC");
        e.TB01_INITIALTABS_WIN = read.whole("TB01_INITIALTABS_WIN");
        e.TB01_INITIALTABS_MAC = read.whole("TB01_INITIALTABS_MAC");
        e.TB01_TABAFTERDOUBLENUN_WIN = read.flag("TB01_TABAFTERDOUBLENUN_WIN");
        e.TB01_TABAFTERDOUBLENUN_MAC = read.flag("TB01_TABAFTERDOUBLENUN_MAC");
        e.TB01_TABFORSS_WIN = read.flag("TB01_TABFORSS_WIN");
        e.TB01_TABFORSS_MAC = read.flag("TB01_TABFORSS_MAC");
        e.TB01_TABAFTERSS_WIN = read.whole("TB01_TABAFTERSS_WIN");
        e.TB01_TABAFTERSS_MAC = read.whole("TB01_TABAFTERSS_MAC");
        // One check is enough because the reader stops at its first fault and keeps that message.
        if (!read.problem().isEmpty()) {
            data.problem = fault(k, read.problem());
            return data;
        }
        data.entries.push_back(e);
    }
    return data;
}

qint64 versionNumber(const QString& versionText)
{
    // Removing the points before reading joins the digits: "2.48" becomes 248 and "2.5" becomes
    // 25, so 2.5 counts as lower than 2.48.
    return wholeValue(versionText.trimmed().remove(QLatin1Char('.')));
}

std::optional<QString> announcedVersion(const TB01_GIOCAONLINE& entry, qint64 runningBuild)
{
    // An entry other than the version entry never announces anything, and a version equal to the
    // running build gives none.
    if (entry.TB01_ID != 0 || versionNumber(entry.TB01_URL) <= runningBuild)
        return std::nullopt;
    return entry.TB01_URL.trimmed();
}

} // namespace syncpages
