#pragma once

#include "NumberGrid.h"

#include <QString>

#include <functional>
#include <vector>

/// What the builder's commands do to the number board, as plain functions over the states of the
/// numbers 1..90 (1 selected, 0 free, -1 disabled; element 0 is no number and stays 0). The page
/// computes the new board here and hands the changes to its grid.
namespace board {

using States = numbergrid::States;
using Numbers = std::vector<qint64>;

/// The board commands that change many numbers at once.
enum class Command
{
    Azzera, ///< every number free, the disabled ones included
    SelTutti, ///< every number that is not disabled selected ("Sel. tutti", "Sel. abilitati")
    DeselAbilitati, ///< every number that is not disabled free
    InvertiSel, ///< selected and free swap; disabled numbers stay
    AbilitaTutti, ///< every disabled number free
    DisabSel, ///< every selected number disabled
    SelGemelli, ///< the twins 11, 22, ..., 88 selected, unless disabled
};

States applyCommand(States states, Command command);

/// What a pick or a rule does to each number of its list, by the index of its action: 0 selects,
/// 1 frees, 2 disables, whatever the number's state; any other index changes nothing. Numbers
/// outside 1..90 are passed over.
States applyAction(States states, const Numbers& numbers, qint64 action);

/// "Numeri casuali": 1000 numbers drawn from 1..90, shuffled a drawn number of times (1..99), and
/// the elements 1 to 30 selected unless disabled. `random(min, max)` draws uniformly in [min, max].
States randomPick(States states, const std::function<qint64(qint64, qint64)>& random);

// ---- Rules of the saved algorithms ------------------------------------------------------------

/// An action of a rule (AL02_COMANDO) with its caption in the rule editor.
struct RuleCommand
{
    qint64 code;
    QString name;
};
/// 0 "Seleziona", 1 "Deseleziona", 2 "Disabilita", 3 "Inverti selezione" (which changes nothing).
const std::vector<RuleCommand>& ruleCommands();

/// The kind of range a rule's source reads.
enum class RangeKind
{
    None, ///< a fixed set: the range is not read
    Ranks, ///< ranks of a ranking, 1..90
    Draws, ///< positions among the stored draws, 1 = the newest
    Numbers, ///< the numbers themselves, 1..90
};

/// A source of a rule (AL02_TIPO) with its caption in the rule editor and the range it reads.
struct RuleSource
{
    qint64 code;
    QString name;
    RangeKind range;
};
/// 0 "Numeri più ritardatari" … 7 "Decadi".
const std::vector<RuleSource>& ruleSources();

/// The database answers of the sources that read it, each for a clamped range first..last.
struct SourceQueries
{
    std::function<Numbers(qint64, qint64)> lateRanks;
    std::function<Numbers(qint64, qint64)> frequentRanks;
    std::function<Numbers(qint64, qint64)> recentDraws;
    std::function<Numbers(qint64, qint64)> recentLatePositions;
    std::function<Numbers(qint64, qint64)> recentFrequentPositions;
};

/// The most draws a rule's range reaches back.
constexpr qint64 kMaxDrawPosition = 100000;

/// The numbers of a rule's source. The range (from, to) is first cut to what its kind allows
/// (1..90 for ranks and numbers, 1..kMaxDrawPosition for draws); a reversed range, or one
/// wholly outside, gives nothing. An unknown source gives nothing.
Numbers ruleNumbers(qint64 source, qint64 from, qint64 to, const SourceQueries& queries);

/// The board after one rule.
States applyRule(States states, qint64 source, qint64 from, qint64 to, qint64 command, const SourceQueries& queries);

} // namespace board
