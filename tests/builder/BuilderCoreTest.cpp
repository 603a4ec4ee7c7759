/*
 * Tests the builder page's pure helpers: the layout chosen for a page height, the parsing and
 * guarding of typed field values, the board model's number states and rules, and the text of run
 * counters. Every helper takes values and returns values, so the tests build no widgets. The
 * board's numbers share one encoding throughout: index n holds number n's state, with 1 for
 * selected, -1 for disabled and 0 for free, and index 0 is unused. Source queries are passed in as
 * callables, so a recorder can stand in for the database.
 */
#include "BoardModel.h"
#include "BuilderLayout.h"
#include "BuilderState.h"
#include "FieldValues.h"
#include "RunText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

#include <random>

namespace {

// Describes one page height and the layout switches and control tops that forHeight is expected to
// give at that height.
struct HeightCase
{
    int height;
    bool compact;
    bool resetShown;
    bool countersShown;
    int condGenTop;
    int condGruppiTop;
};

// Makes gtest print only the height when a parameter is shown in a failure, instead of the
// struct's raw bytes.
void PrintTo(const HeightCase& c, std::ostream* os)
{
    *os << "H=" << c.height;
}

class LayoutByHeight : public ::testing::TestWithParam<HeightCase>
{
};

// The table puts one height on each side of each threshold: 701 and 700 switch to compact pick
// rows and hide the reset button, 641 and 640 hide the counters, and 616 and 615 move the
// condition tops from 320/555 to 310/540. Each switch happens at the lower height itself.
TEST_P(LayoutByHeight, EachThresholdTakesTheSmallerLayoutAtItsOwnHeight)
{
    const HeightCase& c = GetParam();
    const builderlayout::PageLayout layout = builderlayout::forHeight(c.height);
    EXPECT_EQ(layout.compactPickRows, c.compact);
    EXPECT_EQ(layout.resetButtonShown, c.resetShown);
    EXPECT_EQ(layout.countersShown, c.countersShown);
    EXPECT_EQ(layout.condGenTop, c.condGenTop);
    EXPECT_EQ(layout.condGruppiTop, c.condGruppiTop);
}

// The name generator turns each case into a test name such as H719.
INSTANTIATE_TEST_SUITE_P(Thresholds,
                         LayoutByHeight,
                         ::testing::Values(HeightCase { 719, false, true, true, 320, 555 },
                                           HeightCase { 701, false, true, true, 320, 555 },
                                           HeightCase { 700, true, false, true, 320, 555 },
                                           HeightCase { 641, true, false, true, 320, 555 },
                                           HeightCase { 640, true, false, false, 320, 555 },
                                           HeightCase { 616, true, false, false, 320, 555 },
                                           HeightCase { 615, true, false, false, 310, 540 },
                                           HeightCase { 605, true, false, false, 310, 540 }),
                         [](const auto& info) { return "H" + std::to_string(info.param.height); });

// Row k is the same pick row in both arrangements. Only the captions shorten and the rectangles
// move. The popups have zero height, and the last row has an empty field rectangle because it has
// no number field.
TEST(BuilderLayout, PickRowsInBothArrangements)
{
    const builderlayout::PageLayout full = builderlayout::forHeight(719);
    const builderlayout::PageLayout compact = builderlayout::forHeight(700);
    struct Row
    {
        const char* fullCaption;
        QRect fullLabel, fullButton, fullPopup, fullField;
        const char* compactCaption;
        QRect compactLabel, compactButton, compactPopup, compactField;
    };
    const Row rows[] = {
        { "Numeri più ritardatari",
          { 5, 486, 320, 22 },
          { 5, 508, 126, 30 },
          { 143, 510, 114, 0 },
          { 265, 509, 60, 0 },
          "Num. Ritardatari",
          { 5, 490, 120, 22 },
          { 131, 485, 70, 27 },
          { 205, 486, 112, 0 },
          { 322, 486, 60, 0 } },
        { "Numeri più frequenti",
          { 5, 538, 320, 22 },
          { 5, 560, 126, 30 },
          { 143, 562, 114, 0 },
          { 265, 561, 60, 0 },
          "Num. Frequenti",
          { 5, 520, 120, 22 },
          { 131, 515, 70, 27 },
          { 205, 516, 112, 0 },
          { 322, 516, 60, 0 } },
        { "Numeri delle ultime N estrazioni",
          { 5, 590, 320, 22 },
          { 5, 612, 126, 30 },
          { 143, 614, 114, 0 },
          { 265, 613, 60, 0 },
          "Ultime Estrazioni",
          { 5, 550, 120, 22 },
          { 131, 545, 70, 27 },
          { 205, 546, 112, 0 },
          { 322, 546, 60, 0 } },
        { "Applica algoritmo",
          { 5, 642, 320, 22 },
          { 5, 664, 126, 30 },
          { 143, 666, 182, 0 },
          {},
          "Applica Algoritmo",
          { 5, 580, 120, 22 },
          { 131, 575, 70, 27 },
          { 205, 576, 170, 0 },
          {} },
    };
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        const Row& r = rows[k];
        EXPECT_EQ(full.pickRows[k].caption, QString::fromUtf8(r.fullCaption));
        EXPECT_EQ(full.pickRows[k].label, r.fullLabel);
        EXPECT_EQ(full.pickRows[k].button, r.fullButton);
        EXPECT_EQ(full.pickRows[k].popup, r.fullPopup);
        EXPECT_EQ(full.pickRows[k].field, r.fullField);
        EXPECT_EQ(compact.pickRows[k].caption, QString::fromUtf8(r.compactCaption));
        EXPECT_EQ(compact.pickRows[k].label, r.compactLabel);
        EXPECT_EQ(compact.pickRows[k].button, r.compactButton);
        EXPECT_EQ(compact.pickRows[k].popup, r.compactPopup);
        EXPECT_EQ(compact.pickRows[k].field, r.compactField);
    }
    // The lowest control at the smallest height ends at 602.
    const QRect lowest = builderlayout::forHeight(605).pickRows[3].button;
    // QRect::bottom() is one pixel less than top() + height(), so the sum is used. At 605 the
    // compact button at y 575 with height 27 ends at 602.
    EXPECT_EQ(lowest.top() + lowest.height(), 602);
}

TEST(BuilderLayout, LinesFollowTheHeightOnly)
{
    // At 719 the vertical lines run from 34 to 708.
    const builderlayout::Lines design = builderlayout::linesForHeight(719);
    EXPECT_EQ(design.ln1, QLine(390, 34, 390, 708));
    EXPECT_EQ(design.ln2, QLine(923, 34, 923, 708));
    EXPECT_EQ(design.ln3, QLine(400, 693, 913, 693));
    // At 600 the page is 119 pixels shorter than at 719, and both the end of ln1 (708 to 589) and
    // the horizontal ln3 (693 to 574) move up by exactly that amount.
    const builderlayout::Lines shorter = builderlayout::linesForHeight(600);
    EXPECT_EQ(shorter.ln1.y2(), 589);
    EXPECT_EQ(shorter.ln3.y1(), 574);
}

// readNumber reads the longest numeric prefix: "12abc" gives 12, while "-", "", and "abc" give 0.
// A leading space, a leading "+", a bare ".5" and a trailing "4." are all accepted.
TEST(FieldValues, ANumberIsReadFromTheStartOfTheText)
{
    const std::pair<const char*, double> cases[] = {
        { "30", 30 }, { "12abc", 12 }, { "-5", -5 },  { "2.5", 2.5 }, { "-", 0 },  { "", 0 },
        { "abc", 0 }, { " 7", 7 },     { ".5", 0.5 }, { "+3", 3 },    { "4.", 4 },
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(fieldvalues::readNumber(QString::fromLatin1(text)), value) << text;
    // readWhole drops the fraction toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(fieldvalues::readWhole(QStringLiteral("-2.9")), -2);
    EXPECT_EQ(fieldvalues::readWhole(QStringLiteral("6.7")), 6);
    // Beyond the 64-bit range the whole part is held at the range's end.
    EXPECT_EQ(fieldvalues::readWhole(QStringLiteral("123456789012345678901234")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(fieldvalues::readWhole(QStringLiteral("-123456789012345678901234")), std::numeric_limits<qint64>::min());
}

// An out-of-range value is replaced: above the limit 6 by the given text, below zero by "0". An
// empty result means the text stays as typed, and this also holds for texts that are not plain
// numbers, such as "-" and "2.5x".
TEST(FieldValues, GuardsKeepTheBoundsAndLeaveTextsInside)
{
    const auto guard
        = [](const char* text) { return fieldvalues::guardedText(QString::fromLatin1(text), 6, QStringLiteral("6")); };
    EXPECT_EQ(guard("7"), QStringLiteral("6"));
    EXPECT_EQ(guard("-1"), QStringLiteral("0"));
    EXPECT_FALSE(guard("6"));
    EXPECT_FALSE(guard("0"));
    EXPECT_FALSE(guard("-"));
    EXPECT_FALSE(guard("2.5x"));
    EXPECT_EQ(fieldvalues::guardedText(QStringLiteral("1000"), 999, QStringLiteral("999")), QStringLiteral("999"));
}

// The example counts up from 1 in steps of the distance: for 4 it gives 1, 5, 9, 13, 17, 21, which
// makes six numbers.
TEST(FieldValues, DistanceCaptionsAndExample)
{
    EXPECT_EQ(fieldvalues::distanceExample(4), QStringLiteral("Esempio ( 1 - 5 - 9 - 13 - 17 - 21 )"));
    EXPECT_EQ(fieldvalues::distanceExample(7), QStringLiteral("Esempio ( 1 - 8 - 15 - 22 - 29 - 36 )"));
    EXPECT_EQ(fieldvalues::distanceExample(16), QStringLiteral("Esempio ( 1 - 17 - 33 - 49 - 65 - 81 )"));
    EXPECT_EQ(fieldvalues::minimumDistanceCaption(4),
              QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: 4"));
    EXPECT_EQ(fieldvalues::maximumDistanceCaption(30),
              QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: 30"));
}

// After reset the group's limits are 0 and 1 again, not both zero, and its list and flag are
// cleared.
TEST(BuilderState, StartsEmptyWithGroupLimitsZeroAndOne)
{
    BuilderState state;
    EXPECT_FALSE(state.bSistemaDaRiElaborare);
    EXPECT_TRUE(state.Matrice.empty() && state.Integrali.empty() && state.Condizionate.empty() && state.Ridotte.empty()
                && state.NumeriMescolati.empty());
    state.groups.GrpNums2 = { 4, 5 };
    state.groups.GrpNum2Min = 2;
    state.groups.GrpNum2Max = 3;
    state.groups.bGrpNum2 = true;
    state.groups.reset();
    EXPECT_TRUE(state.groups.GrpNums2.empty());
    EXPECT_FALSE(state.groups.bGrpNum2);
    EXPECT_EQ(state.groups.GrpNum2Min, 0);
    EXPECT_EQ(state.groups.GrpNum2Max, 1);
}

} // namespace

namespace {

// Starts from a value-initialised array, so every number not listed is free (0). Index n is number
// n.
board::States boardOf(std::initializer_list<std::pair<qint64, qint64>> states)
{
    board::States s {};
    for (const auto& [n, state] : states)
        s[static_cast<size_t>(n)] = state;
    return s;
}

// Each command is checked on a few numbers. InvertiSel turns 1 from selected to free and 50 from
// free to selected, and leaves the disabled 4 alone. SelGemelli selects the free twins 22 and 88
// but leaves the disabled 33 at -1. DisabSel turns the selected 1 and 11 into -1.
TEST(BoardModel, CommandsChangeOnlyTheStatesTheirRuleNames)
{
    // 1 and 11 selected, 4 and 33 disabled, the rest free.
    const board::States start = boardOf({ { 1, 1 }, { 11, 1 }, { 4, -1 }, { 33, -1 } });
    const struct
    {
        board::Command command;
        std::vector<std::pair<qint64, qint64>> expected;
    } cases[] = {
        { board::Command::Azzera, { { 1, 0 }, { 4, 0 }, { 50, 0 } } },
        { board::Command::SelTutti, { { 1, 1 }, { 4, -1 }, { 50, 1 } } },
        { board::Command::DeselAbilitati, { { 1, 0 }, { 4, -1 }, { 50, 0 } } },
        { board::Command::InvertiSel, { { 1, 0 }, { 4, -1 }, { 50, 1 } } },
        { board::Command::AbilitaTutti, { { 1, 1 }, { 4, 0 }, { 50, 0 } } },
        { board::Command::DisabSel, { { 1, -1 }, { 11, -1 }, { 4, -1 }, { 50, 0 } } },
        { board::Command::SelGemelli, { { 22, 1 }, { 88, 1 }, { 33, -1 }, { 9, 0 }, { 1, 1 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        const board::States after = board::applyCommand(start, c.command);
        for (const auto& [n, state] : c.expected)
            EXPECT_EQ(after[static_cast<size_t>(n)], state) << n;
        // Index 0 is no number and must stay 0 after every command.
        EXPECT_EQ(after[0], 0);
    }
    // Inverting twice gives back the whole start array, disabled numbers included.
    EXPECT_EQ(board::applyCommand(board::applyCommand(start, board::Command::InvertiSel), board::Command::InvertiSel),
              start);
}

// The action code selects the state: 0 selects (it even turns the disabled 5 into 1), 1 frees, 2
// disables, and 3 or -1 leave the board unchanged. The entries 0, 91 and -3 are not numbers and
// are skipped.
TEST(BoardModel, ActionsSetFixedStatesAndPassOverWhatIsNoNumber)
{
    const board::States start = boardOf({ { 5, -1 }, { 6, 1 } });
    const board::States selected = board::applyAction(start, { 5, 7, 0, 91, -3 }, 0);
    EXPECT_EQ(selected[5], 1);
    EXPECT_EQ(selected[7], 1);
    EXPECT_EQ(selected[0], 0);
    EXPECT_EQ(board::applyAction(start, { 5, 6 }, 1)[5], 0);
    EXPECT_EQ(board::applyAction(start, { 6 }, 2)[6], -1);
    EXPECT_EQ(board::applyAction(start, { 6, 7 }, 3), start);
    EXPECT_EQ(board::applyAction(start, { 6, 7 }, -1), start);
}

// The seeded engine makes the run repeatable. random(low, high) draws inclusively on both ends.
// With 40 to 90 disabled and 3 selected, only free numbers may become selected, between one and
// thirty of them, and every non-free number must keep its state.
TEST(BoardModel, RandomPickAddsAtMostThirtyAndSparesDisabledNumbers)
{
    std::mt19937_64 engine(7);
    const auto random
        = [&engine](qint64 low, qint64 high) { return std::uniform_int_distribution<qint64>(low, high)(engine); };
    board::States start = boardOf({ { 3, 1 } });
    for (qint64 n = 40; n <= 90; ++n)
        start[static_cast<size_t>(n)] = -1;
    const board::States after = board::randomPick(start, random);
    int added = 0;
    for (qint64 n = 1; n <= 90; ++n) {
        if (start[static_cast<size_t>(n)] != 0) {
            EXPECT_EQ(after[static_cast<size_t>(n)], start[static_cast<size_t>(n)]) << n;
        }
        added += start[static_cast<size_t>(n)] == 0 && after[static_cast<size_t>(n)] == 1;
    }
    EXPECT_GT(added, 0);
    EXPECT_LE(added, 30);
}

TEST(BoardModel, RuleSourcesCutTheirRangesBeforeAskingTheDatabase)
{
    std::vector<std::pair<qint64, qint64>> asked;
    // The recorder logs each range it is asked for and answers with the range's first number, so
    // the result shows which range reached the query.
    const auto recorder = [&asked](qint64 first, qint64 last) {
        asked.emplace_back(first, last);
        return board::Numbers { first };
    };
    const board::SourceQueries queries { recorder, recorder, recorder, recorder, recorder };
    // Sources 0, 1, 2, 5 and 6 query, after clipping their range: 0..95 is asked as 1..90, and
    // source 2 clips to 1..kMaxDrawPosition instead. A range that is empty after clipping (91..99)
    // or reversed (7..3) asks nothing. Sources 3, 7 and 4 are answered without a query: 3 gives
    // the twins whatever the range, 7 the multiples of ten, and 4 the range itself cut to 90, so
    // 88..95 gives 88, 89, 90. Sources 8 and -1 give nothing.
    const struct
    {
        qint64 source, from, to;
        board::Numbers numbers;
        std::vector<std::pair<qint64, qint64>> asked;
    } cases[] = {
        { 0, 3, 7, { 3 }, { { 3, 7 } } },
        { 1, 0, 95, { 1 }, { { 1, 90 } } },
        { 0, 91, 99, {}, {} },
        { 0, 7, 3, {}, {} },
        { 2, -5, 200000, { 1 }, { { 1, board::kMaxDrawPosition } } },
        { 5, 2, 4, { 2 }, { { 2, 4 } } },
        { 6, 1, 1, { 1 }, { { 1, 1 } } },
        { 3, 50, 1, { 11, 22, 33, 44, 55, 66, 77, 88 }, {} },
        { 7, 0, 0, { 10, 20, 30, 40, 50, 60, 70, 80, 90 }, {} },
        { 4, 88, 95, { 88, 89, 90 }, {} },
        { 4, 40, 30, {}, {} },
        { 4, 12, 12, { 12 }, {} },
        { 8, 1, 90, {}, {} },
        { -1, 1, 90, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source << " " << c.from << ".." << c.to);
        asked.clear();
        EXPECT_EQ(board::ruleNumbers(c.source, c.from, c.to, queries), c.numbers);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(BoardModel, LaterRulesOverrideEarlierOnesAndInvertChangesNothing)
{
    // A default SourceQueries is enough because the sources used here, 3 and 4, ask no query.
    const board::SourceQueries none;
    board::States states {};
    states = board::applyRule(states, 3, 0, 0, 0, none); // select the twins
    states = board::applyRule(states, 4, 30, 40, 2, none); // disable 30..40
    // The twin 33 was selected first and then disabled by the 30..40 rule, so the later rule wins.
    // The twin 22 lies outside 30..40 and stays selected.
    EXPECT_EQ(states[22], 1);
    EXPECT_EQ(states[33], -1);
    EXPECT_EQ(states[30], -1);
    EXPECT_EQ(states[41], 0);
    // Action 3 leaves the states unchanged even over the whole range 1..90.
    EXPECT_EQ(board::applyRule(states, 4, 1, 90, 3, none), states);
    EXPECT_EQ(board::ruleSources().size(), 8u);
    EXPECT_EQ(board::ruleCommands()[3].name, QStringLiteral("Inverti selezione"));
}

} // namespace

namespace {

TEST(RunText, ElapsedTimesKeepTwoDigitsEach)
{
    // The seconds split into hours, minutes and seconds of two digits each. 3661 gives 01:01:01.
    // Hours wrap at 100, so 360000 seconds shows as 00:00:00.
    const std::pair<qint64, const char*> cases[] = {
        { 0, "00:00:00" },
        { 59, "00:00:59" },
        { 3600, "01:00:00" },
        { 3661, "01:01:01" },
        { 99 * 3600 + 59 * 60 + 59, "99:59:59" },
        { 100 * 3600, "00:00:00" },
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(runtext::HHMMSS(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(RunText, CountsGroupTheirThousandsInItalianWhateverTheLocale)
{
    // The grouping must not follow the default locale. Each locale is set in turn, and every count
    // must still use "." as its thousands separator.
    for (const QLocale& locale : { QLocale(QLocale::Italian), QLocale(QLocale::English), QLocale::c() }) {
        QLocale::setDefault(locale);
        EXPECT_EQ(runtext::columnCount(1234567), QStringLiteral("1.234.567")) << locale.name().toStdString();
        EXPECT_EQ(runtext::columnCount(15890700), QStringLiteral("15.890.700")) << locale.name().toStdString();
        EXPECT_EQ(runtext::columnCount(38760), QStringLiteral("38.760")) << locale.name().toStdString();
        EXPECT_EQ(runtext::columnCount(999), QStringLiteral("999")) << locale.name().toStdString();
        EXPECT_EQ(runtext::columnCount(0), QStringLiteral("0")) << locale.name().toStdString();
    }
    // The default locale is process-wide, so it is set back to C to keep later tests unaffected.
    QLocale::setDefault(QLocale::c());
}

} // namespace
