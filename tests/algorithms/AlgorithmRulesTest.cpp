// The algorithms page's widget-free decisions.

#include "AlgorithmRules.h"
#include "RecordSet.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace algorithmrules;

// ---- Rule codes ------------------------------------------------------------------------------------

struct CodeCase
{
    // Case label used by the name generator and by PrintTo, so each instance and any failure reads
    // as a word such as "minus_one" rather than a number.
    const char* name;
    // Stored rule code; -1 and 8 lie outside the known codes and check what happens past both
    // ends.
    qint64 code;
    // Expected command caption, empty where no command has this code: only 0 to 3 have one.
    const char* command;
    const char* source;
    // Expected takesRange result: only 3 (Gemelli) and 7 (Decadi) give false, so the out-of-range
    // codes -1 and 8 still count as taking a range.
    bool range;
};

// Each row is one code from -1 to 8; command captions cover 0 to 3, source captions cover 0 to 7,
// and codes outside those spans give empty text.
const CodeCase kCodes[] = {
    { "minus_one", -1, "", "", true },
    { "zero", 0, "Seleziona", "Numeri più ritardatari", true },
    { "one", 1, "Deseleziona", "Numeri più frequenti", true },
    { "two", 2, "Disabilita", "Ultime estrazioni", true },
    { "three", 3, "Inverti selezione", "Gemelli", false },
    { "four", 4, "", "Numeri esatti", true },
    { "five", 5, "", "Da pos. ritar. ultime estrazioni", true },
    { "six", 6, "", "Da pos. freq. ultime estrazioni", true },
    { "seven", 7, "", "Decadi", false },
    { "eight", 8, "", "", true },
};

// Found by argument-dependent lookup in this namespace, so googletest prints the case name instead
// of the struct's raw bytes.
void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class RuleCodeTest : public ::testing::TestWithParam<CodeCase>
{
};

// The name generator turns each case's name into the instance suffix, for example
// Codes/RuleCodeTest.TextAndRangeOfACode/zero.
INSTANTIATE_TEST_SUITE_P(Codes, RuleCodeTest, ::testing::ValuesIn(kCodes), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_P(RuleCodeTest, TextAndRangeOfACode)
{
    const CodeCase& c = GetParam();
    // fromUtf8 because the expected captions hold accented letters such as "più".
    EXPECT_EQ(commandText(c.code), QString::fromUtf8(c.command));
    EXPECT_EQ(sourceText(c.code), QString::fromUtf8(c.source));
    EXPECT_EQ(takesRange(c.code), c.range);
}

// The pop-up lists hold only the valid codes, in code order, so an item's position in each list
// equals its code.
TEST(RuleCodes, ThePopUpsListEveryCodeInOrder)
{
    EXPECT_EQ(commandTexts(), (QStringList { "Seleziona", "Deseleziona", "Disabilita", "Inverti selezione" }));
    EXPECT_EQ(sourceTexts(),
              (QStringList { "Numeri più ritardatari", "Numeri più frequenti", "Ultime estrazioni", "Gemelli",
                             "Numeri esatti", "Da pos. ritar. ultime estrazioni", "Da pos. freq. ultime estrazioni",
                             "Decadi" }));
}

// ---- A new algorithm -------------------------------------------------------------------------------

TEST(NewAlgorithm, TheSuggestedNameFollowsTheHighestIdentifier)
{
    // suggestedName numbers the next algorithm as the highest identifier plus one: -1 gives n.0
    // and 12344 gives n.12345.
    const std::pair<qint64, const char*> cases[] = {
        { -1, "Algoritmo n.0" },  { 0, "Algoritmo n.1" },         { 7, "Algoritmo n.8" },
        { 12, "Algoritmo n.13" }, { 12344, "Algoritmo n.12345" },
    };
    for (const auto& [last, expected] : cases)
        EXPECT_EQ(suggestedName(last), QString::fromLatin1(expected)) << last;
}

// Only the date part follows the locale's long format; the Italian prefix stays the same in the
// English locale.
TEST(NewAlgorithm, TheDescriptionGivesTheDayInTheLongFormat)
{
    EXPECT_EQ(defaultDescription(QDate(2024, 12, 5), QLocale(QLocale::Italian, QLocale::Italy)),
              QStringLiteral("Algoritmo salvato in data giovedì 5 dicembre 2024"));
    EXPECT_EQ(defaultDescription(QDate(2024, 12, 5), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Algoritmo salvato in data Thursday, December 5, 2024"));
}

// ---- Rules -----------------------------------------------------------------------------------------

TEST(NewRule, TakesTheNextWholePositionAndTheDefaults)
{
    // The position is the next whole number above the last one: 2.7 gives 3, and a whole 5 gives
    // 6.
    const std::pair<double, double> positions[] = { { 0, 1 }, { 2, 3 }, { 5, 6 }, { 2.7, 3 }, { 41, 42 } };
    for (const auto& [last, expected] : positions) {
        // 9 is the owning algorithm's identifier and must come back as AL02_ID_AL01.
        const AL02_REGOLE rule = newRule(9, last);
        EXPECT_EQ(rule.AL02_POS, expected) << last;
        EXPECT_EQ(rule.AL02_ID_AL01, 9);
        // Defaults: command 0 (Seleziona), source 0 (Numeri più ritardatari), range 1 to 30.
        EXPECT_EQ(rule.AL02_COMANDO, 0);
        EXPECT_EQ(rule.AL02_TIPO, 0);
        EXPECT_EQ(rule.AL02_DAL, 1);
        EXPECT_EQ(rule.AL02_AL, 30);
    }
}

TEST(EditedRule, TakesTheEditorsValuesAndKeepsWhereTheRuleIs)
{
    // The identifier, owner and position set here must survive every edit below; only command,
    // source and range come from the editor.
    AL02_REGOLE stored;
    stored.AL02_ID = 4;
    stored.AL02_ID_AL01 = 2;
    stored.AL02_POS = 5;
    stored.AL02_COMANDO = 1;
    stored.AL02_TIPO = 6;
    stored.AL02_DAL = 10;
    stored.AL02_AL = 20;
    // Each editor holds command index, source index, "from" text and "to" text; an index of -1
    // keeps the stored command 1 and source 6.
    const struct
    {
        EditorValues editor;
        // Range texts are read leniently: the leading integer is taken ("7." and "5x" give 7 and
        // 5, " 12" gives 12), and text with no leading digits, such as "" or "abc", gives 0.
        qint64 command, source, from, to;
    } cases[] = {
        { { 2, 3, "1", "30" }, 2, 3, 1, 30 },  { { 0, 4, "", "7." }, 0, 4, 0, 7 },
        { { 0, 4, "-3", "5x" }, 0, 4, -3, 5 }, { { 0, 4, " 12", "abc" }, 0, 4, 12, 0 },
        { { -1, -1, "2", "9" }, 1, 6, 2, 9 },
    };
    for (const auto& c : cases) {
        const AL02_REGOLE rule = editedRule(stored, c.editor);
        // Labels any failure with the two range texts of the case being checked.
        SCOPED_TRACE(c.editor.from.toStdString() + " " + c.editor.to.toStdString());
        EXPECT_EQ(rule.AL02_COMANDO, c.command);
        EXPECT_EQ(rule.AL02_TIPO, c.source);
        EXPECT_EQ(rule.AL02_DAL, c.from);
        EXPECT_EQ(rule.AL02_AL, c.to);
        EXPECT_EQ(rule.AL02_ID, 4);
        EXPECT_EQ(rule.AL02_ID_AL01, 2);
        EXPECT_EQ(rule.AL02_POS, 5.0);
    }
}

TEST(MoveButtons, FollowThePlaceOfTheSelectedRow)
{
    // The expected result is {up, down}. Up needs a row above and down a row below, so 0 of 4
    // gives {false, true}, 3 of 4 gives {true, false}, and a selection outside the rows (-1 or 4
    // of 4) turns both off.
    const struct
    {
        int selected, rows;
        MoveButtons expected;
    } cases[] = {
        { -1, 0, { false, false } }, { -1, 3, { false, false } }, { 0, 1, { false, false } },
        { 0, 4, { false, true } },   { 3, 4, { true, false } },   { 1, 4, { true, true } },
        { 2, 4, { true, true } },    { 4, 4, { false, false } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveButtons(c.selected, c.rows), c.expected) << c.selected << " of " << c.rows;
}

// neighbourRow returns selected plus direction only when both rows lie inside 0 to rows - 1. For
// example, 1 of 3 by -1 gives 0, while 2 of 3 by +1 would give 3 and so yields nullopt.
TEST(Moves, ANeighbourOnlyInsideTheRows)
{
    const struct
    {
        int selected, rows, direction;
        std::optional<int> expected;
    } cases[] = {
        { -1, 3, -1, std::nullopt },
        { -1, 3, 1, std::nullopt },
        { 0, 0, 1, std::nullopt },
        { 0, 3, -1, std::nullopt },
        { 2, 3, 1, std::nullopt },
        { 0, 1, 1, std::nullopt },
        { 1, 3, -1, 0 },
        { 1, 3, 1, 2 },
        { 0, 4, 1, 1 },
        { 3, 4, -1, 2 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(neighbourRow(c.selected, c.rows, c.direction), c.expected)
            << c.selected << " of " << c.rows << " by " << c.direction;
}

// ---- Row tags and cells ----------------------------------------------------------------------------

TEST(RowTags, HoldTheStoredValuesAndReadBackAsRecords)
{
    // Values are listed row by row across the four columns: row 0 is a dated algorithm, and row 1
    // has a null date and an empty description.
    const RecordSet algorithms({ "AL01_ID", "AL01_DATA", "AL01_NOME", "AL01_DESCR" },
                               { qint64(7), QStringLiteral("2024-03-05"), QStringLiteral("  Prova "),
                                 QStringLiteral("<b>x</b>"), qint64(8), QVariant(), QStringLiteral("Senza data"),
                                 QString() });
    const QVariantMap dated = rowTag(algorithms, 0);
    // Every column becomes a key, and QVariantMap returns the keys sorted.
    EXPECT_EQ(dated.keys(), (QStringList { "AL01_DATA", "AL01_DESCR", "AL01_ID", "AL01_NOME" }));
    EXPECT_EQ(dated.value("AL01_ID"), QVariant(qint64(7)));
    // The ISO date is shown as dd/MM/yyyy, while the name's spaces and the description's markup
    // pass through unchanged.
    EXPECT_EQ(algorithmCells(dated), (QStringList { "7", "05/03/2024", "  Prova ", "<b>x</b>" }));
    const AL01_ALGORITMI record = algorithmFromTag(dated);
    EXPECT_EQ(record.AL01_ID, 7);
    // A date-only value reads back as midnight of that day.
    EXPECT_EQ(record.AL01_DATA, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(record.AL01_NOME, QStringLiteral("  Prova "));
    const QVariantMap undated = rowTag(algorithms, 1);
    // A null date gives an empty cell and no AL01_DATA at all.
    EXPECT_EQ(algorithmCells(undated)[1], QString());
    EXPECT_FALSE(algorithmFromTag(undated).AL01_DATA.has_value());

    const RecordSet rules({ "AL02_ID", "AL02_ID_AL01", "AL02_POS", "AL02_COMANDO", "AL02_TIPO", "AL02_DAL", "AL02_AL" },
                          { qint64(3), qint64(7), 2.5, qint64(2), qint64(4), qint64(5), qint64(12) });
    const AL02_REGOLE rule = ruleFromTag(rowTag(rules, 0));
    EXPECT_EQ(rule.AL02_ID, 3);
    EXPECT_EQ(rule.AL02_ID_AL01, 7);
    EXPECT_EQ(rule.AL02_POS, 2.5);
    EXPECT_EQ(rule.AL02_COMANDO, 2);
    EXPECT_EQ(rule.AL02_TIPO, 4);
    EXPECT_EQ(rule.AL02_DAL, 5);
    EXPECT_EQ(rule.AL02_AL, 12);
}

TEST(RuleCells, ShowTheCaptionsAndTheRangeOnlyWhereItCounts)
{
    // Every tag shares the range -3 to 99, so the range cells show whether the range is included
    // and whether negative values are kept as stored.
    const auto tag = [](qint64 command, qint64 source, QVariant position) {
        return QVariantMap { { "AL02_ID", qint64(11) },   { "AL02_ID_AL01", qint64(1) }, { "AL02_POS", position },
                             { "AL02_COMANDO", command }, { "AL02_TIPO", source },       { "AL02_DAL", qint64(-3) },
                             { "AL02_AL", qint64(99) } };
    };
    // The range cells are added only when the source takes a range, so Gemelli and Decadi rows
    // have four cells. Positions print without a trailing ".0" or exponent (1500000.0 gives
    // "1500000"), and unknown codes give empty captions.
    const struct
    {
        QVariantMap tag;
        QStringList cells;
    } cases[] = {
        { tag(0, 0, qint64(1)), { "11", "1", "Seleziona", "Numeri più ritardatari", "-3", "99" } },
        { tag(2, 3, qint64(2)), { "11", "2", "Disabilita", "Gemelli" } },
        { tag(1, 7, 3.5), { "11", "3.5", "Deseleziona", "Decadi" } },
        { tag(3, 4, 1500000.0), { "11", "1500000", "Inverti selezione", "Numeri esatti", "-3", "99" } },
        { tag(9, 8, qint64(4)), { "11", "4", "", "", "-3", "99" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruleCells(c.tag), c.cells);
}

// ---- Layout ----------------------------------------------------------------------------------------

TEST(AlgorithmCommands, KeepTheirDesignPlacesWhileTheyFitAndShareTheWidthOtherwise)
{
    // The arguments are left edge, right edge, top and height. At the design right edge of 705,
    // the first button stays at the left and the other two pack against the right with a 12-pixel
    // gap: 543 + 12 = 555, and 555 + 150 = 705.
    const auto design = algorithmCommandPlaces(5, 705, 665, 30);
    EXPECT_EQ(design[0], QRect(5, 665, 150, 30));
    EXPECT_EQ(design[1], QRect(393, 665, 150, 30));
    EXPECT_EQ(design[2], QRect(555, 665, 150, 30));
    EXPECT_EQ(algorithmCommandPlaces(5, 595, 570, 30)[1], QRect(283, 570, 150, 30));
    // A right edge of 479 is the narrowest where the 150-pixel design widths still fit: 5 + 150 +
    // 12 + 150 + 12 + 150 = 479, so the middle button starts at 167.
    EXPECT_EQ(algorithmCommandPlaces(5, 479, 0, 30)[1], QRect(167, 0, 150, 30));

    // Below 479 the three buttons take equal widths between the left and right edges, each gap at
    // least 12 pixels.
    for (int right : { 478, 435, 200 }) {
        SCOPED_TRACE(right);
        const auto places = algorithmCommandPlaces(5, right, 570, 30);
        EXPECT_EQ(places[0].left(), 5);
        EXPECT_EQ(places[2].left() + places[2].width(), right);
        for (int k = 1; k < 3; ++k)
            EXPECT_GE(places[k].left() - (places[k - 1].left() + places[k - 1].width()), 12);
        EXPECT_EQ(places[0].width(), places[1].width());
        EXPECT_EQ(places[1].width(), places[2].width());
    }
}

} // namespace
