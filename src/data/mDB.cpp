/*
 * Holds the draw-database connection and a thread-local override that detail::connection()
 * consults first. It also holds the formatters that turn values into SQL literals and Italian
 * display text. ThreadConnection sets the override for its lifetime and then restores the previous
 * one, so these nest on a thread. SQL formatters use a point as decimal mark and ISO dates.
 * Display formatters use Italian grouping and dd/MM dates.
 */
#include "mDB.h"

#include "mDB_Internal.h"

#include <QLocale>

#include <cmath>

#include <algorithm>

namespace mDB {

std::unique_ptr<DbSQLite> DB;

namespace detail {

namespace {
thread_local DbSQLite* t_connection = nullptr;
} // namespace

DbSQLite& connection()
{
    // A ThreadConnection on this thread wins. Otherwise DB is used, or an unopened connection when
    // DB holds none.
    if (t_connection)
        return *t_connection;
    return dbframe::connectionOrClosed(DB);
}

} // namespace detail

ThreadConnection::ThreadConnection(DbSQLite& connection)
    : m_previous(detail::t_connection)
{
    // m_previous keeps the outer override so the destructor can restore it.
    detail::t_connection = &connection;
}

ThreadConnection::~ThreadConnection()
{
    detail::t_connection = m_previous;
}

// ---- SQL value formatters ---------------------------------------------------------------------

QString SqlInteger(qint64 n)
{
    return QString::number(n);
}

QString SqlDecimal(double x, qint64 n)
{
    // SQL text has no literal for these: the NUL makes the connection refuse the whole statement.
    if (!std::isfinite(x))
        return QString(QChar(u'\0'));
    // Decimals are clamped: n = -2 gives 0, n = 50 gives 37.
    const int decimals = static_cast<int>(std::clamp<qint64>(n, 0, 37));
    QString text = QString::number(x, 'f', decimals);
    // A value that rounds to zero is written without a sign.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString SqlString(const QString& s)
{
    QString quoted = s;
    // O'Neil becomes 'O''Neil'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString SqlDateFormat(const std::optional<QDateTime>& d)
{
    if (!d || !d->isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + d->toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString SqlDateTimeFormat(const std::optional<QDateTime>& d)
{
    if (!d || !d->isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + d->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
}

// ---- Display formatters ------------------------------------------------------------------------

QString FormatNumber(double x, qint64 n)
{
    // The interface is Italian: the process's locale (LANG=C, say) must not mix in its separators.
    QLocale locale(QLocale::Italian, QLocale::Italy);
    // Default options keep grouping, so 1234567.891 with 2 decimals gives "1.234.567,89".
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(x, 'f', static_cast<int>(std::clamp<qint64>(n, 0, 37)));
}

namespace {

QString italianDate(const QVariant& field, int yearDigits)
{
    const std::optional<QDateTime> date = RecordSet::toDate(field);
    if (!date)
        return {};
    const QDate d = date->date();
    // Fields are zero-padded then cut from the right: day 5 gives "05", year 2024 at 2 digits
    // gives "24", year 987 at 4 gives "0987".
    return (QStringLiteral("00") + QString::number(d.day())).right(2) + QLatin1Char('/')
        + (QStringLiteral("00") + QString::number(d.month())).right(2) + QLatin1Char('/')
        + (QStringLiteral("00") + QString::number(d.year())).right(yearDigits);
}

} // namespace

QString ItalianLongDate(const QVariant& field)
{
    return italianDate(field, 4);
}

QString ItalianShortDate(const QVariant& field)
{
    return italianDate(field, 2);
}

QString StringValueUTF8(const QVariant& field)
{
    return RecordSet::toText(field).trimmed();
}

} // namespace mDB
