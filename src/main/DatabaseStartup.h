#pragma once

#include <QDeadlineTimer>
#include <QString>

class StartupProblems;

/// The opening of the two databases at start-up: the draw database (replaced by its reference
/// copy when that is newer, its version brought up to the program's) and the user database
/// (settings table created when missing, older files upgraded, version stamped).
///
/// Nothing stored is ever lost on the way: an archive whose version cannot be read is left as it
/// is, an archive is copied aside before it is replaced, and a user database that lacks the
/// program's tables is left alone. Every failure is logged with its real error and added to the
/// problems the main window tells the player; the opening then goes on as far as it can.
namespace startup {

/// How long the start-up waits, in all, for files that another program keeps locked.
inline constexpr int kLockedFileWaitMs = 2000;

/// The number of a version text: its first "." removed, its leading number ("2.47" gives 247,
/// an empty text 0). `trim` removes blanks around it first.
qint64 VersionNumber(const QString& text, bool trim);

/// Opens mDB::DB on folder + "Tirvana.s3db", comparing it with folder + "Tirvana_ini.s3db". The
/// archive replaced by the reference copy is kept beside it as "Tirvana.s3db.bak" (one, the
/// newest). The connection waits for locks only until `deadline`.
void OpenDrawDatabase(const QString& folder, StartupProblems& problems, const QDeadlineTimer& deadline);

/// Opens userDB::uDB on folder + "UserData.s3db" and brings an older file up to date. A missing
/// or empty file is first replaced by seedFolder + "UserData.s3db".
void OpenUserDatabase(const QString& folder,
                      const QString& seedFolder,
                      StartupProblems& problems,
                      const QDeadlineTimer& deadline);

} // namespace startup
