#pragma once

#include <QString>

/// The opening of the two databases at start-up: the draw database (replaced by its reference
/// copy when that is newer, its version brought up to the program's) and the user database
/// (settings table created when missing, older files upgraded, version stamped). Failures go to
/// the debug log and the opening goes on.
namespace startup {

/// The number of a version text: its first "." removed, its leading number ("2.47" gives 247,
/// an empty text 0). `trim` removes blanks around it first.
qint64 VersionNumber(const QString& text, bool trim);

/// Opens mDB::DB on folder + "Tirvana.s3db", comparing it with folder + "Tirvana_ini.s3db".
void OpenDrawDatabase(const QString& folder);

/// Opens userDB::uDB on folder + "UserData.s3db" and brings an older file up to date.
void OpenUserDatabase(const QString& folder);

} // namespace startup
