/*
 * Pure functions over the 91-element board of number states (1 selected, 0 free, -1 disabled),
 * each taking the board by value and returning the changed copy, so the caller decides when the
 * grid sees the change. Commands rewrite every number according to its current state; actions
 * force a list of numbers into one state; the random pick draws through a generator the caller
 * supplies. Rules first turn a source and a range into numbers, through fixed sets or the caller's
 * query functions, then apply an action to them.
 */
#include "BoardModel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace board {

namespace {

constexpr qint64 kSelected = 1;
constexpr qint64 kFree = 0;
constexpr qint64 kDisabled = -1;

// The multiples of 11 from 11 to 88; callers pass only 1..90, so 0 and 99 never arise.
bool isTwin(qint64 n)
{
    return n % 11 == 0 && n <= 88;
}

/// The part of [from, to] within [low, high]; none when empty or reversed.
std::optional<std::pair<qint64, qint64>> clamp(qint64 from, qint64 to, qint64 low, qint64 high)
{
    // Example: 5..120 within 1..90 gives 5..90; 95..120 gives first 95 above last 90, so none;
    // 10..3 is reversed, so none.
    if (to < from)
        return std::nullopt;
    const qint64 first = std::max(from, low);
    const qint64 last = std::min(to, high);
    if (first > last)
        return std::nullopt;
    return std::pair { first, last };
}

} // namespace

States applyCommand(States states, Command command)
{
    // The loop starts at 1, so element 0, which is no number, is never changed.
    for (qint64 n = 1; n <= 90; ++n) {
        qint64& state = states[static_cast<size_t>(n)];
        switch (command) {
        case Command::Azzera:
            state = kFree;
            break;
        case Command::SelTutti:
            if (state != kDisabled)
                state = kSelected;
            break;
        case Command::DeselAbilitati:
            if (state != kDisabled)
                state = kFree;
            break;
        // Only 1 and 0 swap; -1 and any other value are left as they are.
        case Command::InvertiSel:
            if (state == kSelected)
                state = kFree;
            else if (state == kFree)
                state = kSelected;
            break;
        case Command::AbilitaTutti:
            if (state == kDisabled)
                state = kFree;
            break;
        case Command::DisabSel:
            if (state == kSelected)
                state = kDisabled;
            break;
        case Command::SelGemelli:
            if (isTwin(n) && state != kDisabled)
                state = kSelected;
            break;
        }
    }
    return states;
}

States applyAction(States states, const Numbers& numbers, qint64 action)
{
    // Maps the action index to its state: 0 to selected, 1 to free, 2 to disabled. The bounds
    // check comes first, so the table is only indexed inside it.
    static constexpr qint64 kStateOf[] = { kSelected, kFree, kDisabled };
    if (action < 0 || action > 2)
        return states;
    // Duplicates in the list do no harm: each only sets the same state again.
    for (const qint64 n : numbers) {
        if (n >= 1 && n <= 90)
            states[static_cast<size_t>(n)] = kStateOf[action];
    }
    return states;
}

States randomPick(States states, const std::function<qint64(qint64, qint64)>& random)
{
    // The 1000 draws may repeat. Each of the 1 to 99 passes is a full swap shuffle of the whole
    // array. Only elements 1..30 are read afterwards, so at most 30 numbers are selected: fewer
    // when those elements repeat a number or hit disabled ones.
    std::array<qint64, 1000> drawn {};
    for (qint64& n : drawn)
        n = random(1, 90);
    const qint64 shuffles = random(1, 99);
    for (qint64 s = 0; s < shuffles; ++s) {
        for (size_t i = drawn.size() - 1; i > 0; --i)
            std::swap(drawn[i], drawn[static_cast<size_t>(random(0, static_cast<qint64>(i)))]);
    }
    for (size_t k = 1; k <= 30; ++k) {
        const qint64 n = drawn[k];
        // The range check keeps a generator that strays outside 1..90 from indexing past the
        // board.
        if (n >= 1 && n <= 90 && states[static_cast<size_t>(n)] != kDisabled)
            states[static_cast<size_t>(n)] = kSelected;
    }
    return states;
}

const std::vector<RuleCommand>& ruleCommands()
{
    // Built once, on the first call, and returned by reference; the codes equal the positions in
    // the vector.
    static const std::vector<RuleCommand> commands = {
        { 0, QStringLiteral("Seleziona") },
        { 1, QStringLiteral("Deseleziona") },
        { 2, QStringLiteral("Disabilita") },
        { 3, QStringLiteral("Inverti selezione") },
    };
    return commands;
}

const std::vector<RuleSource>& ruleSources()
{
    // Each source's code equals its position, which ruleNumbers relies on when it indexes this
    // table by the source code.
    static const std::vector<RuleSource> sources = {
        { 0, QStringLiteral("Numeri più ritardatari"), RangeKind::Ranks },
        { 1, QStringLiteral("Numeri più frequenti"), RangeKind::Ranks },
        { 2, QStringLiteral("Ultime estrazioni"), RangeKind::Draws },
        { 3, QStringLiteral("Gemelli"), RangeKind::None },
        { 4, QStringLiteral("Numeri esatti"), RangeKind::Numbers },
        { 5, QStringLiteral("Da pos. ritar. ultime estrazioni"), RangeKind::Draws },
        { 6, QStringLiteral("Da pos. freq. ultime estrazioni"), RangeKind::Draws },
        { 7, QStringLiteral("Decadi"), RangeKind::None },
    };
    return sources;
}

Numbers ruleNumbers(qint64 source, qint64 from, qint64 to, const SourceQueries& queries)
{
    const auto& sources = ruleSources();
    if (source < 0 || source >= static_cast<qint64>(sources.size()))
        return {};
    const RangeKind kind = sources[static_cast<size_t>(source)].range;
    // Of the sources with no range, code 3 gives the twins; any other, which here is 7, gives the
    // tens 10..90.
    if (kind == RangeKind::None)
        return source == 3 ? Numbers { 11, 22, 33, 44, 55, 66, 77, 88 }
                           : Numbers { 10, 20, 30, 40, 50, 60, 70, 80, 90 };
    // Draw positions are cut to 1..kMaxDrawPosition, ranks and numbers to 1..90. Example: source 2
    // with 0..5 asks for draws 1..5.
    const auto range = clamp(from, to, 1, kind == RangeKind::Draws ? kMaxDrawPosition : 90);
    if (!range)
        return {};
    const auto [first, last] = *range;
    // A query the caller left unset gives an empty list instead of calling an empty std::function,
    // which would throw.
    const auto ask = [first, last](const std::function<Numbers(qint64, qint64)>& query) {
        return query ? query(first, last) : Numbers {};
    };
    switch (source) {
    case 0:
        return ask(queries.lateRanks);
    case 1:
        return ask(queries.frequentRanks);
    case 2:
        return ask(queries.recentDraws);
    // The numbers themselves: the range 3..6 gives 3, 4, 5, 6.
    case 4: {
        Numbers numbers;
        for (qint64 n = first; n <= last; ++n)
            numbers.push_back(n);
        return numbers;
    }
    case 5:
        return ask(queries.recentLatePositions);
    case 6:
        return ask(queries.recentFrequentPositions);
    default:
        return {};
    }
}

States applyRule(States states, qint64 source, qint64 from, qint64 to, qint64 command, const SourceQueries& queries)
{
    // "Inverti selezione" changes nothing, as the rule editor defines it; neither does an unknown action.
    if (command < 0 || command > 2)
        return states;
    // ruleNumbers, and with it any query, runs only for actions 0..2.
    return applyAction(std::move(states), ruleNumbers(source, from, to, queries), command);
}

} // namespace board
