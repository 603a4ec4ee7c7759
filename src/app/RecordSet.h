#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

/// The rows of one select, materialised in memory: the row count is known up front and the
/// set holds no connection, so it may be handed to another thread. Columns are found by name
/// regardless of letter case. Values convert as SQLite converts them: NULL reads as an empty
/// text, the integer 0, the real 0 and no date.
class RecordSet
{
public:
    RecordSet() = default;
    RecordSet(QStringList columns, std::vector<QVariant> values);

    int RecordCount() const { return m_columns.isEmpty() ? 0 : static_cast<int>(m_values.size()) / FieldCount(); }
    int FieldCount() const { return static_cast<int>(m_columns.size()); }
    /// Name of the column at a position counted from 0.
    QString ColumnName(int column) const { return m_columns.value(column); }
    const QStringList& columnNames() const { return m_columns; }
    /// Position of a column, letter case ignored; -1 when there is none.
    int columnIndex(const QString& name) const;
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    /// The stored value (qint64, double, QString, QByteArray or a null QVariant).
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& name) const { return value(row, columnIndex(name)); }
    bool isNull(int row, const QString& name) const { return value(row, name).isNull(); }

    QString text(int row, const QString& name) const;
    qint64 int64(int row, const QString& name) const;
    double real(int row, const QString& name) const;
    bool boolean(int row, const QString& name) const { return int64(row, name) != 0; }
    /// A date read from "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" text, local time; none for NULL
    /// or a text of another form.
    std::optional<QDateTime> date(int row, const QString& name) const;

    /// Changes a value in memory; DbSQLite::UpdateRecord writes the row back. False, changing
    /// nothing, when the set has no such row or no column of that name.
    bool setValue(int row, const QString& name, const QVariant& value);

    /// Set by DbSQLite::SelectForEdit: the table the rows came from and each row's rowid.
    bool isEditable() const { return !m_table.isEmpty(); }
    const QString& sourceTable() const { return m_table; }
    qint64 rowId(int row) const { return m_rowIds.at(static_cast<size_t>(row)); }
    /// Columns changed by setValue on a row since it was read or written back.
    QStringList changedColumns(int row) const;
    void clearChanges(int row);

    /// SQLite's conversions of one stored value, shared with the prepared-statement reader.
    static QString toText(const QVariant& value);
    static qint64 toInt64(const QVariant& value);
    static double toReal(const QVariant& value);
    static std::optional<QDateTime> toDate(const QVariant& value);

private:
    friend class DbSQLite;
    void setSource(const QString& table, std::vector<qint64> rowIds);

    QStringList m_columns;
    QHash<QString, int> m_index;
    std::vector<QVariant> m_values; // row-major
    QString m_table;
    std::vector<qint64> m_rowIds;
    std::vector<std::vector<bool>> m_changed;
};

using RecordSetPtr = std::shared_ptr<RecordSet>;
