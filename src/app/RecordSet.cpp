/*
 * Holds the rows of one query as a flat row-major array of values with a case-insensitive column
 * index. Typed getters all go through value(row, column) and then one static converter, so an
 * unknown row or column reads as a null value and converts to empty text, 0 or no date. setSource,
 * called by DbSQLite, attaches a table and row ids and makes the set editable. After that,
 * setValue also flags which columns of each row changed.
 */
#include "RecordSet.h"

#include <cmath>
#include <limits>

RecordSet::RecordSet(QStringList columns, std::vector<QVariant> values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns.at(i).toLower();
        // For names equal apart from letter case the first column wins: columns Id and ID both map
        // id to 0.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int RecordSet::columnIndex(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

QVariant RecordSet::value(int row, int column) const
{
    if (row < 0 || row >= RecordCount() || column < 0 || column >= FieldCount())
        return {};
    // Row-major position: with 3 columns, row 2 column 1 is element 7.
    return m_values[static_cast<size_t>(row) * static_cast<size_t>(FieldCount()) + static_cast<size_t>(column)];
}

QString RecordSet::text(int row, const QString& name) const
{
    return toText(value(row, name));
}

qint64 RecordSet::int64(int row, const QString& name) const
{
    return toInt64(value(row, name));
}

double RecordSet::real(int row, const QString& name) const
{
    return toReal(value(row, name));
}

std::optional<QDateTime> RecordSet::date(int row, const QString& name) const
{
    return toDate(value(row, name));
}

bool RecordSet::setValue(int row, const QString& name, const QVariant& newValue)
{
    const int column = columnIndex(name);
    // An unknown name gives column -1 and fails here with nothing changed.
    if (row < 0 || row >= RecordCount() || column < 0)
        return false;
    m_values[static_cast<size_t>(row) * static_cast<size_t>(FieldCount()) + static_cast<size_t>(column)] = newValue;
    // m_changed exists only after setSource, which sizes it to one entry per row id; that count is
    // expected to equal RecordCount.
    if (isEditable())
        m_changed[static_cast<size_t>(row)][static_cast<size_t>(column)] = true;
    return true;
}

QStringList RecordSet::changedColumns(int row) const
{
    QStringList names;
    if (!isEditable() || row < 0 || row >= RecordCount())
        return names;
    for (int c = 0; c < FieldCount(); ++c) {
        if (m_changed[static_cast<size_t>(row)][static_cast<size_t>(c)])
            names << m_columns.at(c);
    }
    return names;
}

void RecordSet::clearChanges(int row)
{
    if (isEditable() && row >= 0 && row < RecordCount())
        m_changed[static_cast<size_t>(row)].assign(static_cast<size_t>(FieldCount()), false);
}

void RecordSet::setSource(const QString& table, std::vector<qint64> rowIds)
{
    m_table = table;
    m_rowIds = std::move(rowIds);
    // Every row starts unchanged, and a later call discards earlier flags.
    m_changed.assign(m_rowIds.size(), std::vector<bool>(static_cast<size_t>(FieldCount()), false));
}

namespace {

/// The longest leading part of a text that reads as a number, as SQLite's CAST takes it.
QString numericPrefix(const QString& text, bool allowReal)
{
    // It reads a sign, digits, an optional fraction, then an exponent only when a digit follows
    // it: -3.5e2x gives -3.5e2, 7e gives 7, .5 stays .5, and abc or a lone + give empty text.
    const QString s = text.trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < s.size() && s[i].isDigit()) {
        ++i;
        ++digits;
    }
    if (allowReal) {
        if (i < s.size() && s[i] == QLatin1Char('.')) {
            ++i;
            while (i < s.size() && s[i].isDigit()) {
                ++i;
                ++digits;
            }
        }
        if (digits > 0 && i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
            int j = i + 1;
            if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
                ++j;
            if (j < s.size() && s[j].isDigit()) {
                while (j < s.size() && s[j].isDigit())
                    ++j;
                i = j;
            }
        }
    }
    return digits > 0 ? s.left(i) : QString();
}

} // namespace

QString RecordSet::toText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        QString text = QString::number(value.toDouble(), 'g', 15);
        // Whole-valued doubles gain .0 so they still read as reals: 3.0 prints as 3 and becomes
        // 3.0, while 1e+20 has an e and inf or nan contain n, so they stay as printed.
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
            text += QStringLiteral(".0");
        return text;
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.isNull() ? QString() : value.toString();
    }
}

qint64 RecordSet::toInt64(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double d = value.toDouble();
        // NaN reads as 0 and values at or past the ends of the qint64 range clamp to those ends,
        // so the cast below sees only values inside the range and truncates toward zero, e.g. -2.9
        // gives -2.
        if (std::isnan(d))
            return 0;
        if (d >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (d <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = toText(value);
        const QString prefix = numericPrefix(text, true);
        if (prefix.isEmpty())
            return 0;
        bool ok = false;
        // Whole-number prefixes parse exactly and the rest go through the double path: 2.7abc
        // gives 2, 1e3 gives 1000, and a digit string too long for qint64 clamps to its maximum.
        const qint64 whole = prefix.toLongLong(&ok);
        return ok ? whole : toInt64(QVariant(prefix.toDouble()));
    }
    default:
        // Null reads as 0; any other type uses QVariant's own conversion.
        return value.isNull() ? 0 : value.toLongLong();
    }
}

double RecordSet::toReal(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return static_cast<double>(value.toLongLong());
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString prefix = numericPrefix(toText(value), true);
        // Text with no numeric prefix, such as abc, reads as 0.0.
        return prefix.isEmpty() ? 0.0 : prefix.toDouble();
    }
    default:
        return value.isNull() ? 0.0 : value.toDouble();
    }
}

std::optional<QDateTime> RecordSet::toDate(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    // Numbers become plain digits here and match neither date form, so they give no date.
    const QString text = toText(value).trimmed();
    QDateTime result;
    // Only the first 19 characters are read, so anything after the seconds is ignored; a shorter
    // or mismatching text falls back to the date-only form.
    if (text.size() >= 19)
        result = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!result.isValid() && text.size() >= 10) {
        const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            result = QDateTime(day, QTime(0, 0), Qt::LocalTime);
    }
    if (!result.isValid())
        return std::nullopt;
    return result;
}
