#pragma once

#include "DbSQLite.h"
#include "UserRecords.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The user database "UserData.s3db": saved systems and their columns, selection algorithms
/// and their rules, the play-slip calibration and the version of the file.
///
/// Writers return true when their statement ran and was committed, and log their label; on a
/// database error they log "code - message" and return false. Record-set readers return the
/// rows, or nullptr on an error (logged) and when nothing matches (not logged). The readers of
/// the highest identifier return -1 on an error or an empty table.
namespace userDB {

/// The user-database connection, created and opened by the main window.
extern std::unique_ptr<DbSQLite> uDB;

// ---- File structure and version -----------------------------------------------------------------

/// True when the file holds a table of exactly that name (blanks around it ignored).
bool ChekIfTableExists(const QString& name);
/// IM00_VERSION of row 1; empty when there is none. Logs nothing.
QString GetDatabaseVersion();
/// Writes the version text (trimmed) into row 1.
bool AggiornaVersioneDatabase(const QString& version);

/// The program's tables that the file lacks (the settings table, which older files lack, is not
/// counted); empty for a complete file. Also empty when the file cannot be read: the caller's
/// own check of the file tells that case.
QStringList MissingTables();
/// Creates the settings table that older files lack, with row 1 at version "1.00"; false (logged)
/// on a failure.
bool CreateSettingsTable();
/// Adds every column of the saved-systems table that the file lacks, as the schema declares it,
/// in one transaction; false (logged, nothing added) on a failure.
bool UpgradeSavedSystems();

// ---- Columns of saved systems ---------------------------------------------------------------------

bool Insert_SS02(const SS02_COLONNE& column);
/// Every column of a system by ascending SS02_NCOL; at most rowLimit when it is not 0.
RecordSetPtr GetRs_SS02(qint64 systemId, qint64 rowLimit);
/// Every column of a system by ascending SS02_NCOL, read straight into `columns` (ID from
/// SS02_NCOL). Tells a failed read (false, logged, `columns` left as it was) from a system without
/// columns (true, `columns` empty).
bool GetColonne_SS02(qint64 systemId, std::vector<ClsColonna>& columns);
/// How many columns the system has stored; -1 on an error (logged).
qint64 CountColonne_SS02(qint64 systemId);
bool Delete_SS02(qint64 systemId);

// ---- Saved-system headers -------------------------------------------------------------------------

/// Every header, newest day first and by identifier within a day; at most rowLimit when not 0.
RecordSetPtr GetRs_SS01(qint64 rowLimit);
bool Insert_SS01(const SS01_SISTEMI& header);
qint64 GetRs_LastSS01();
bool Delete_SS01(qint64 systemId);
/// Renames a saved system.
bool Update_SS01(qint64 systemId, const QString& name);

/// Stores a header and its columns (SS02_NCOL from each column's ID) in one transaction.
/// Returns the new system's identifier, or -1 when anything failed and nothing was kept.
qint64 SaveSystem(const SS01_SISTEMI& header, const std::vector<ClsColonna>& columns);
/// The same on a connection of its own to the user database file, for a worker thread: `count`
/// columns, each asked of `column` by its index. The file's lock waits are the usual ones.
qint64 SaveSystem(const QString& databaseFile, const SS01_SISTEMI& header, std::size_t count,
                  const std::function<ClsColonna(std::size_t)>& column);
/// Deletes a system's columns and then its header in one transaction; false leaves both.
bool DeleteSystem(qint64 systemId);

// ---- Algorithms and rules -------------------------------------------------------------------------

/// Every algorithm by name; at most rowLimit when not 0.
RecordSetPtr GetRs_AL01(qint64 rowLimit);
qint64 GetRs_LastAL01();
bool Insert_AL01(const AL01_ALGORITMI& algorithm);
/// Rewrites date (its day), name and description.
bool Update_AL01(const AL01_ALGORITMI& algorithm);
bool Delete_AL01(const AL01_ALGORITMI& algorithm);

/// The algorithm's rules by ascending position.
RecordSetPtr GetRs_AL02(const AL01_ALGORITMI& algorithm);
qint64 GetRs_LastAL02();
/// The highest rule position of an algorithm; 0 without rules.
double GetRs_LastPosAL02(qint64 algorithmId);
bool Insert_AL02(const AL02_REGOLE& rule);
/// Rewrites position, action, source and range (never the owner).
bool Update_AL02(const AL02_REGOLE& rule);
/// Deletes every rule of the algorithm.
bool Delete_AL02(const AL01_ALGORITMI& algorithm);
/// Deletes one rule.
bool Delete_AL02(const AL02_REGOLE& rule);

/// Inserts an algorithm header; its new identifier, or -1 on failure.
qint64 InsertAlgorithm(const AL01_ALGORITMI& algorithm);
/// Inserts a rule; its new identifier, or -1 on failure.
qint64 InsertRule(const AL02_REGOLE& rule);
/// Deletes an algorithm's rules and then its header in one transaction; false leaves both.
bool DeleteAlgorithm(const AL01_ALGORITMI& algorithm);
/// Exchanges the positions of two rules in one transaction; on success the records carry their
/// new positions, on failure neither row nor record changes.
bool SwapRulePositions(AL02_REGOLE& moved, AL02_REGOLE& neighbour);

// ---- Printer calibration --------------------------------------------------------------------------

/// Row 1 of the calibration; none when it is missing or the query fails.
std::optional<IM01_IMP_STAMPANTE> GetClass_IM01();
/// Writes the seventeen values into the record's row (inserting it when missing) and returns
/// the text for the player: the date, the time and "Impostazioni salvate correttamente.", or the
/// database error "code - message".
QString Update_IM01(const IM01_IMP_STAMPANTE& record);

} // namespace userDB
