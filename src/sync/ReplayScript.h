#pragma once

#include "UserRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

/// What the synchronisation window's two replays show and say at each tick of their timers: the
/// newest draw revealed ball by ball, and a saved system's verification counts revealed one after
/// the other. The window paints and speaks what these functions decide.
namespace replayscript {

/// The replay the canvas shows (the window's iTipoSimulazione).
inline constexpr qint64 kDrawReplay = 0;
inline constexpr qint64 kVerificationReplay = 1;

/// A draw as the replays read it from the archive.
struct Draw
{
    /// The six numbers in the archive's column order.
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
};

/// One value a replay reveals: it rolls until the tick passes `afterTick`, then shows `value`,
/// and `announcement` (its spoken prefix followed by the value) is said once.
struct Reveal
{
    qint64 afterTick = 0;
    qint64 value = 0;
    QString announcement;
};

/// Whether a value shows at a tick (from tick afterTick + 1 on).
inline bool revealed(const Reveal& reveal, qint64 tick)
{
    return tick > reveal.afterTick;
}

/// The eight balls of the draw replay, left to right: the six numbers, the Jolly and the
/// SuperStar. Ball k (from 0) is revealed after tick 50 × (k + 1), whatever the pace; the
/// announcements are "Primo estratto: " … "Sesto estratto: ", "Numero Jolly: " and
/// "Super Star: " followed by the number.
std::vector<Reveal> drawReveals(const Draw& draw);
/// The tick on which the draw replay ends: 90 × pace (450 with the pace of 5).
qint64 drawReplayEnd(qint64 pace);

/// The verification of a saved system against a draw.
struct Counts
{
    /// How many pieces of the chosen numbers' text are the decimal text of a drawn number.
    qint64 total = 0;
    /// Columns by hits, 0 to 6; five hits with the Jolly among the column's numbers count in
    /// fivePlusOne, not in byHits[5].
    std::array<qint64, 7> byHits {};
    qint64 fivePlusOne = 0;
};

/// Counts a system against a draw. `chosenNumbers` is the saved text of the chosen numbers joined
/// by ","; its pieces are compared as text, untrimmed, with the six drawn numbers written as plain
/// digits (" 7" and "07" do not match 7). The hits of a column are how many of the six drawn
/// numbers it holds. The SuperStar plays no part.
Counts verificationCounts(const QString& chosenNumbers, const std::vector<ClsColonna>& columns, const Draw& draw);

/// The seven values of the verification replay in the order they are revealed: the total after
/// tick 10 × pace ("Numeri vincenti: "), then the columns of categories 2, 3, 4, 5, 5+1 and 6
/// after 20 × pace … 70 × pace ("Punteggio 2, vincite: " …).
std::vector<Reveal> verificationReveals(const Counts& counts, qint64 pace);
/// The tick on which the verification replay ends: 80 × pace (400 with the pace of 5).
qint64 verificationReplayEnd(qint64 pace);

/// What one tick of a replay brings.
struct Tick
{
    /// The announcements due now, in the order of the reveals: every revealed value not yet said.
    QStringList say;
    /// One flag per reveal: said by the end of this tick.
    std::vector<bool> said;
    /// The tick reached or passed the end: the timer stops.
    bool ended = false;
};

/// One tick of a replay, given the flags of the values already said (one per reveal).
Tick tick(const std::vector<Reveal>& reveals, qint64 tick, const std::vector<bool>& said, qint64 endTick);

/// Whether a replay's pause button sets its stopped timer going again: only for the replay the
/// canvas shows (the one started last), once a replay has read a draw (a drawn number is never 0)
/// and before its end.
bool mayResume(qint64 kind, qint64 shownKind, const Draw& loaded, qint64 tick, qint64 endTick);

/// The caption of a saved system in the systems pop-up, from its save date as dd/MM/yyyy, its
/// name, how many numbers were chosen, its guarantee and how many columns it has:
/// "05/03/2019 - 8N - G4 - C14 - [N.8] - [G.4] - [C.14]". Date and name are trimmed.
QString systemCaption(const QString& date, const QString& name, qint64 numbers, qint64 guarantee, qint64 columns);

} // namespace replayscript
