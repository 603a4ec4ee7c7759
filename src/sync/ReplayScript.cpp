/*
 * Builds the scripts of the two replays: the timed reveals of a draw ball by ball and of a
 * system's verification counts, the tick each replay ends on, and the per-tick choice of what to
 * announce. A caller builds a replay's reveals once, then at each timer tick calls `tick` with the
 * said flags it returned last time, so each announcement is spoken once. `mayResume` and
 * `systemCaption` are small helpers for the same window.
 */
#include "ReplayScript.h"

#include <algorithm>

namespace replayscript {

namespace {

// Compares against all six fields of the column, so a number the column holds twice still counts
// as one match per call.
bool holds(const ClsColonna& column, qint64 number)
{
    return column.Num1 == number || column.Num2 == number || column.Num3 == number || column.Num4 == number
        || column.Num5 == number || column.Num6 == number;
}

} // namespace

std::vector<Reveal> drawReveals(const Draw& draw)
{
    static const char* const prefixes[]
        = { "Primo estratto: ",  "Secondo estratto: ", "Terzo estratto: ", "Quarto estratto: ",
            "Quinto estratto: ", "Sesto estratto: ",   "Numero Jolly: ",   "Super Star: " };
    const qint64 values[] = { draw.numbers[0], draw.numbers[1], draw.numbers[2], draw.numbers[3],
                              draw.numbers[4], draw.numbers[5], draw.jolly,      draw.superStar };
    std::vector<Reveal> reveals;
    // Ball 0 shows after tick 50 and ball 7 after tick 400; with a pace of 5 the replay ends at
    // 450, leaving the last ball shown for ticks 401 to 450.
    for (int ball = 0; ball < 8; ++ball)
        reveals.push_back(
            { 50 * (ball + 1), values[ball], QString::fromLatin1(prefixes[ball]) + QString::number(values[ball]) });
    return reveals;
}

qint64 drawReplayEnd(qint64 pace)
{
    return pace * 10 * 9;
}

Counts verificationCounts(const QString& chosenNumbers, const std::vector<ClsColonna>& columns, const Draw& draw)
{
    Counts counts;
    QStringList drawn;
    // Written with QString::number, so no leading zeros or spaces, which is what the pieces below
    // must equal.
    for (qint64 n : draw.numbers)
        drawn << QString::number(n);
    // A piece repeated in the text counts each time it appears; an empty piece from ",," never
    // matches, since a number's text is never empty.
    for (const QString& piece : chosenNumbers.split(QLatin1Char(',')))
        if (drawn.contains(piece))
            ++counts.total;
    for (const ClsColonna& column : columns) {
        const auto hits
            = std::count_if(draw.numbers.begin(), draw.numbers.end(), [&](qint64 n) { return holds(column, n); });
        // Hits range from 0 to 6, always a valid index into byHits; six hits land in byHits[6]
        // whatever the Jolly, and only exactly five with the Jolly go to fivePlusOne.
        if (hits == 5 && holds(column, draw.jolly))
            ++counts.fivePlusOne;
        else
            ++counts.byHits[static_cast<size_t>(hits)];
    }
    return counts;
}

std::vector<Reveal> verificationReveals(const Counts& counts, qint64 pace)
{
    const auto count = [&](qint64 multiplier, const char* prefix, qint64 value) {
        return Reveal { pace * multiplier, value, QString::fromLatin1(prefix) + QString::number(value) };
    };
    // With a pace of 5 the total shows after tick 50 and category 6 after tick 350, before the end
    // at 400.
    return { count(10, "Numeri vincenti: ", counts.total),
             count(20, "Punteggio 2, vincite: ", counts.byHits[2]),
             count(30, "Punteggio 3, vincite: ", counts.byHits[3]),
             count(40, "Punteggio 4, vincite: ", counts.byHits[4]),
             count(50, "Punteggio 5, vincite: ", counts.byHits[5]),
             count(60, "Punteggio 5+1, vincite: ", counts.fivePlusOne),
             count(70, "Punteggio 6, vincite: ", counts.byHits[6]) };
}

qint64 verificationReplayEnd(qint64 pace)
{
    return pace * 80;
}

Tick tick(const std::vector<Reveal>& reveals, qint64 tick, const std::vector<bool>& said, qint64 endTick)
{
    Tick outcome;
    outcome.said = said;
    // Flags from the caller are padded with false, or cut, to one per reveal, so a first call may
    // pass an empty vector.
    outcome.said.resize(reveals.size(), false);
    for (size_t k = 0; k < reveals.size(); ++k) {
        // Every value revealed by now and not yet said is announced in this one tick, in reveal
        // order, so skipped ticks lose no announcement.
        if (revealed(reveals[k], tick) && !outcome.said[k]) {
            outcome.say << reveals[k].announcement;
            outcome.said[k] = true;
        }
    }
    outcome.ended = tick >= endTick;
    return outcome;
}

bool mayResume(qint64 kind, qint64 shownKind, const Draw& loaded, qint64 tick, qint64 endTick)
{
    // An all-zero draw means nothing was read yet.
    const bool started = std::any_of(loaded.numbers.begin(), loaded.numbers.end(), [](qint64 n) { return n != 0; });
    return kind == shownKind && started && tick < endTick;
}

QString systemCaption(const QString& date, const QString& name, qint64 numbers, qint64 guarantee, qint64 columns)
{
    return date.trimmed() + QStringLiteral(" - ") + name.trimmed() + QStringLiteral(" - [N.") + QString::number(numbers)
        + QStringLiteral("]") + QStringLiteral(" - [G.") + QString::number(guarantee) + QStringLiteral("]")
        + QStringLiteral(" - [C.") + QString::number(columns) + QStringLiteral("]");
}

} // namespace replayscript
