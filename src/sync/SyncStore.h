#pragma once

#include "SyncPages.h"
#include "mDB.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class DbSQLite;

/// The archive writes of a synchronisation, on a connection of the caller's thread. A new draw
/// goes in whole or not at all: its draw, prize, information and statistics rows, the totals,
/// the number counters, the delay rows and the new position in one transaction.
namespace syncstore {

/// A draw as its rows store it, amounts already in euro.
using DrawRecord = syncpages::DrawValues;

/// A synchronisation position: the last draw the archive holds.
struct Position
{
    qint64 anno = 0;
    qint64 concorso = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

/// The stored position; (2011, 0), stored, when there is none or it is (0, 0).
Position readPosition(DbSQLite& db);
/// The date of the stored draw at a position; none without its row or its date.
std::optional<QDate> storedDrawDate(DbSQLite& db, const Position& position);

/// What identifies a stored draw: its day, its numbers in the stored order, Jolly and SuperStar.
struct StoredDraw
{
    QDate date;
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
};

/// The draw stored at a position; none without its row.
std::optional<StoredDraw> storedDraw(DbSQLite& db, const Position& position);

/// Makes a draw already stored the position, in a transaction of its own. False with the cause in
/// `problem`; the position is unchanged then.
bool advancePosition(DbSQLite& db, const Position& position, QString& problem);

/// Rewrites the prizes and the information of a stored draw, both or neither. False with the
/// cause in `problem` on a failure.
bool updateLastDraw(DbSQLite& db, const DrawRecord& draw, QString& problem);

/// Stores a new draw with every row derived from it and makes it the position. Refused when the
/// draw is already stored. False with the cause in `problem`; nothing of the draw is kept then.
bool storeNewDraw(DbSQLite& db, const DrawRecord& draw, QString& problem);

} // namespace syncstore
