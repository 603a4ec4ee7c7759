#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// What the program's schema says about its user database, read from the same SQL text that
/// builds the seed file, so that the start-up checks and upgrades of older files never keep a
/// second copy of it.
namespace schema {

/// One column as the schema declares it.
struct ColumnDeclaration
{
    QString name;
    /// Type, NOT NULL and default, as an ALTER TABLE ... ADD COLUMN takes them
    /// ("integer default 0", "nvarchar(300)").
    QString declaration;
};

/// The tables of the user database, in the schema's order.
QStringList userTables();

/// The columns of one table of the user database, in the schema's order; empty for a table the
/// schema does not have.
std::vector<ColumnDeclaration> userTableColumns(const QString& table);

} // namespace schema
