// The widget-free half of the prediction windows: bands, star shape, rows, captions, hit search
// and colour choices, as tables.

#include "DelayForecast.h"
#include "RecordSet.h"
#include "SpyNumbers.h"
#include "StatsCells.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using statscells::CellBackground;

// Every expected colour in these tables is a default of StatsColours.
const StatsColours kColours;

QColor rgb(unsigned value)
{
    return QColor::fromRgb(value);
}

// Defaults give no dividers, no stars and no frame. The arguments follow the field order fill,
// left divider, right divider, stars, frame.
CellBackground bg(unsigned fill,
                  bool leftDivider = false,
                  bool rightDivider = false,
                  std::optional<int> stars = std::nullopt,
                  bool frame = false)
{
    return { rgb(fill), leftDivider, rightDivider, stars, frame };
}

// ---- Whole values, bands, stars -----------------------------------------------------------------

TEST(StatsCells, WholeValueIsTheLeadingNumberWithoutItsFraction)
{
    // Leading spaces are skipped, the number stops at the first non-digit, a fraction is cut
    // toward zero ("-3.5" gives −3), and text with no leading number gives 0.
    const std::pair<const char*, qint64> cases[] = { { "53", 53 },   { " 7", 7 }, { "12abc", 12 }, { "2.9", 2 },
                                                     { "-3.5", -3 }, { "", 0 },   { "x", 0 },      { "0", 0 } };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(statscells::wholeValue(QString::fromLatin1(text)), value) << text;
}

TEST(DelayForecast, DistanceBands)
{
    // Bands run five wide from 0 to 20 (0–5 gives 5 stars, down to 16–20 giving 2). 21–30 gives 1
    // star, and anything above 30 gives none.
    const std::pair<qint64, int> cases[] = { { 0, 5 },  { 5, 5 },  { 6, 4 },  { 10, 4 }, { 11, 3 }, { 15, 3 },
                                             { 16, 2 }, { 20, 2 }, { 21, 1 }, { 30, 1 }, { 31, 0 }, { 400, 0 } };
    for (const auto& [distance, stars] : cases)
        EXPECT_EQ(delayforecast::starsForDistance(distance), stars) << distance;
}

TEST(SpyNumbers, ScoreBandsFromTheScoreText)
{
    // The score's whole value maps to stars in tens: below 90 gives 0, 90–99 gives 1, and so on up
    // to 130 and above giving 5. Unreadable text counts as 0. The stars are read from the score
    // column's background at row 0, with no selection and 6 rows.
    const std::pair<const char*, int> cases[]
        = { { "89", 0 },  { "90", 1 },  { "99", 1 },  { "100", 2 }, { "109", 2 }, { "110", 3 }, { "119", 3 },
            { "120", 4 }, { "129", 4 }, { "130", 5 }, { "400", 5 }, { "", 0 },    { "x", 0 },   { "0", 0 } };
    for (const auto& [text, stars] : cases) {
        const CellBackground cell
            = spynumbers::likeableBackground(kColours, 0, spynumbers::kScoreColumn, -1, 6, QString::fromLatin1(text));
        EXPECT_EQ(cell.stars, stars) << text;
    }
}

TEST(StatsCells, StarPolygonAtHeight25)
{
    // The polygon has eleven points: ten vertices with the first repeated to close it. Points are
    // design coordinates scaled by height / 600, with y moved up by 1. For example, 12.75 is 306 ×
    // 25 / 600 and 1.0833 is 50 × 25 / 600 − 1.
    const QPolygonF first = statscells::starPolygon(1, 25);
    ASSERT_EQ(first.size(), 11);
    EXPECT_DOUBLE_EQ(first[0].x(), 12.75);
    EXPECT_NEAR(first[0].y(), 1.0833333, 1e-6);
    EXPECT_EQ(first.front(), first.back());
    // The lower left point, and star 3 two squares to the right.
    EXPECT_NEAR(first[4].x(), 147.8 * 25 / 600, 1e-9);
    EXPECT_NEAR(first[4].y(), 536.9 * 25 / 600 - 1, 1e-9);
    // Star n is shifted right by (n − 1) × height, so star 3 at height 25 sits 50 to the right of
    // star 1.
    const QPolygonF third = statscells::starPolygon(3, 25);
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(third[i].x(), first[i].x() + 50) << i;
        EXPECT_DOUBLE_EQ(third[i].y(), first[i].y()) << i;
    }
    // The star count for a strip is clamped into 0..5.
    EXPECT_EQ(statscells::stripStars(7), 5);
    EXPECT_EQ(statscells::stripStars(-2), 0);
}

// ---- The delay forecast's choices and rows ------------------------------------------------------

TEST(DelayForecast, TheLastBoxOnChoosesOrderAndFilter)
{
    using O = mDB::PronosticoOrdine;
    using F = mDB::PronosticoFiltro;
    // When several boxes are ticked, the last one ticked decides: boxes 1 and 4 give RIT_MEDIO.
    // Only NUMERO sorts ascending. No box ticked gives Nessuno with an empty clause.
    const std::pair<delayforecast::OrderBoxes, delayforecast::OrderChoice> orders[] = {
        { { true, false, false, false, false }, { O::Numero, "order by NUMERO asc" } },
        { { false, true, false, false, false }, { O::NumUscite, "order by NUM_USCITE desc" } },
        { { false, false, true, false, false }, { O::RitMassimo, "order by RIT_MASSIMO desc" } },
        { { false, false, false, true, false }, { O::RitMedio, "order by RIT_MEDIO desc" } },
        { { false, false, false, false, true }, { O::RitAttuale, "order by RIT_ATTUALE desc" } },
        { { true, false, false, true, false }, { O::RitMedio, "order by RIT_MEDIO desc" } },
        { { false, false, false, false, false }, { O::Nessuno, "" } },
    };
    for (const auto& [boxes, expected] : orders)
        EXPECT_EQ(delayforecast::orderFor(boxes), expected) << expected.text.toStdString();

    // The third field is the break-point flag, and it follows box 2 alone. With boxes 2 and 4 both
    // ticked, box 4 supplies the clause but the flag stays true. No box ticked gives Tutti.
    const std::pair<delayforecast::FilterBoxes, delayforecast::FilterChoice> filters[] = {
        { { true, false, false, false }, { F::Tutti, "", false } },
        { { false, true, false, false }, { F::AttualeDaRottura, "where RIT_ATTUALE >= ROTTURA", true } },
        { { false, false, true, false }, { F::AttualeDaMedio, "where RIT_ATTUALE >= RIT_MEDIO", false } },
        { { false, false, false, true }, { F::AttualeDaMassimo, "where RIT_ATTUALE >= RIT_MASSIMO", false } },
        // The break-point test follows its own box, whichever clause the query gets.
        { { false, true, false, true }, { F::AttualeDaMassimo, "where RIT_ATTUALE >= RIT_MASSIMO", true } },
        { { false, false, false, false }, { F::Tutti, "", false } },
    };
    for (const auto& [boxes, expected] : filters)
        EXPECT_EQ(delayforecast::filterFor(boxes), expected) << expected.text.toStdString();
}

TEST(DelayForecast, TheBreakPointFilterKeepsADelayAtOrAboveItsBreakPoint)
{
    // With the filter on, a delay is kept when it is at or above the break point (14 against 14
    // stays, 13 goes). With the filter off, every delay is listed.
    EXPECT_TRUE(delayforecast::listed(true, 14, 14));
    EXPECT_FALSE(delayforecast::listed(true, 13, 14));
    EXPECT_TRUE(delayforecast::listed(false, 13, 14));
    EXPECT_TRUE(delayforecast::listed(true, 0, 0));
}

TEST(DelayForecast, RowTextsOfARecord)
{
    // The six columns are read by name. The ROTTURA column's 0 is not what the fifth text shows.
    const QStringList columns { "NUMERO", "NUM_USCITE", "RIT_MASSIMO", "RIT_MEDIO", "ROTTURA", "RIT_ATTUALE" };
    // 12 below and 12 above the break point rate alike; a number without delays has empty fields.
    const RecordSet rows(columns, { qint64(53),     qint64(210), qint64(61), qint64(11), qint64(0), qint64(4), //
                                    qint64(7),      qint64(190), qint64(58), qint64(12), qint64(0), qint64(28), //
                                    qint64(9),      qint64(1),   QVariant(), QVariant(), qint64(0), qint64(2), //
                                    QString(" 8 "), qint64(3),   qint64(4),  qint64(3),  qint64(0), qint64(3) });
    // The fifth text is the break point passed in. The last text is the stars for the distance
    // between the current delay and that break point: |4 − 16| = 12 gives 3, and so does |28 − 16|
    // = 12. In the third row, |2 − 0| gives 5, and its null fields become empty texts. In the
    // fourth, " 8 " is shown as "8" and |3 − 4| gives 5.
    EXPECT_EQ(delayforecast::rowTexts(rows, 0, 16), (QStringList { "53", "210", "61", "11", "16", "4", "3" }));
    EXPECT_EQ(delayforecast::rowTexts(rows, 1, 16), (QStringList { "7", "190", "58", "12", "16", "28", "3" }));
    EXPECT_EQ(delayforecast::rowTexts(rows, 2, 0), (QStringList { "9", "1", "", "", "0", "2", "5" }));
    EXPECT_EQ(delayforecast::rowTexts(rows, 3, 4), (QStringList { "8", "3", "4", "3", "4", "3", "5" }));
}

// ---- The spy window's rows -----------------------------------------------------------------------

TEST(SpyNumbers, DrawAndLikeableRows)
{
    // The ISO date is shown day first, "2019-01-05" as "05/01/2019", and a null date gives an
    // empty cell. Each number is shown as its integer text.
    const QStringList columns { "ES01_DATA", "ES01_NUM1", "ES01_NUM2", "ES01_NUM3", "ES01_NUM4",
                                "ES01_NUM5", "ES01_NUM6", "ES01_NUMJ", "ES01_NUMSS" };
    const RecordSet draws(columns,
                          { QString("2019-01-05"), qint64(3), qint64(17), qint64(25), qint64(44), qint64(61),
                            qint64(90), qint64(8), qint64(12), //
                            QVariant(), qint64(7), qint64(1), qint64(2), qint64(4), qint64(5), qint64(6), qint64(0),
                            qint64(0) });
    EXPECT_EQ(spynumbers::drawRow(draws, 0),
              (QStringList { "05/01/2019", "3", "17", "25", "44", "61", "90", "8", "12" }));
    EXPECT_EQ(spynumbers::drawRow(draws, 1), (QStringList { "", "7", "1", "2", "4", "5", "6", "0", "0" }));

    // The first entry of the list does not appear in the row; the next six follow the number. A
    // shorter list is padded with "0", so an empty one gives six zeros.
    EXPECT_EQ(spynumbers::likeableRow(2, 17, { 0, 45, 3, 81, 27, 60, 131 }),
              (QStringList { "N.2", "17", "45", "3", "81", "27", "60", "131" }));
    EXPECT_EQ(spynumbers::likeableRow(6, 7, {}), (QStringList { "N.6", "7", "0", "0", "0", "0", "0", "0" }));
}

TEST(StatsCaptions, ImportButtonsFollowTheSelection)
{
    // With no selection (−1), the delay caption shows 0 in place of the number text.
    EXPECT_EQ(delayforecast::importCaption(0, QStringLiteral("53")),
              QStringLiteral("Importa il numero [53] nel sistema"));
    EXPECT_EQ(delayforecast::importCaption(4, QStringLiteral("7")),
              QStringLiteral("Importa il numero [7] nel sistema"));
    EXPECT_EQ(delayforecast::importCaption(-1, QStringLiteral("53")),
              QStringLiteral("Importa il numero [0] nel sistema"));
    // The spy caption joins the whole values of the five texts with "-", so "" and "x" give 0 and
    // "4.5" gives 4. With no selection it falls back to a fixed text with no numbers.
    EXPECT_EQ(spynumbers::importCaption(0, { "12", "5", "77", "40", "3" }),
              QStringLiteral("Importa [12-5-77-40-3] nel sistema"));
    EXPECT_EQ(spynumbers::importCaption(2, { "12", "0", "0", "0", "0" }),
              QStringLiteral("Importa [12-0-0-0-0] nel sistema"));
    EXPECT_EQ(spynumbers::importCaption(1, { "", "x", "4.5", "0", "0" }),
              QStringLiteral("Importa [0-0-4-0-0] nel sistema"));
    EXPECT_EQ(spynumbers::importCaption(-1, { "12", "5", "77", "40", "3" }),
              QStringLiteral("Importa simpatici nel sistema"));
}

// ---- The hit search -------------------------------------------------------------------------------

struct HitCase
{
    // `row` and `column` name a cell of the draws list, and `drawn` is the number in it.
    const char* name;
    spynumbers::HitState state;
    int row;
    int column;
    qint64 drawn;
    bool framed;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HitSearch : public ::testing::TestWithParam<HitCase>
{
};

/// Six rows of likeable numbers: 7 is a likeable number of the first and the fourth drawn number.
std::vector<qint64> likeable()
{
    // Six rows of five likeable numbers. The third row ends in three 0s, which stand for empty
    // cells. The value 7 opens both the first and the fourth row.
    return { 7, 8,  9,  10, 11, 20, 21, 22, 23, 24, 30, 31, 0,  0,  0,
             7, 40, 41, 42, 43, 50, 51, 52, 53, 54, 60, 61, 62, 63, 64 };
}

spynumbers::HitState loaded(int selectedRow, int rows = 6)
{
    // Fields in order: loaded, selected row, likeable row count, the flat list.
    return { true, selectedRow, rows, likeable() };
}

TEST_P(HitSearch, FramesOnlyNumbersOfTheFollowingDraw)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(spynumbers::framed(c.state, c.row, c.column, c.drawn), c.framed);
}

// Only the draw row directly above the selected one is searched (row 3 when row 4 is selected),
// and only in number columns 1..6. The jolly (7) and superstar (8) columns never frame. Nothing
// frames unless the list is loaded with exactly six rows. A drawn 0 never frames, and neither does
// anything when the newest draw or no row is selected.
INSTANTIATE_TEST_SUITE_P(Cases,
                         HitSearch,
                         ::testing::Values(HitCase { "OneMatch", loaded(4), 3, 2, 31, true },
                                           HitCase { "LastCell", loaded(4), 3, 6, 64, true },
                                           HitCase { "None", loaded(4), 3, 2, 33, false },
                                           HitCase { "LikeableForSeveral", loaded(4), 3, 1, 7, true },
                                           HitCase { "EmptyCellsMatchNothing", loaded(4), 3, 1, 0, false },
                                           HitCase { "Jolly", loaded(4), 3, 7, 7, false },
                                           HitCase { "SuperStar", loaded(4), 3, 8, 7, false },
                                           HitCase { "TheSelectedRow", loaded(4), 4, 1, 7, false },
                                           HitCase { "TwoRowsAbove", loaded(4), 2, 1, 7, false },
                                           HitCase { "NotLoaded", { false, 4, 6, likeable() }, 3, 1, 7, false },
                                           HitCase { "FiveLikeableRows", loaded(4, 5), 3, 1, 7, false },
                                           HitCase { "SevenLikeableRows", loaded(4, 7), 3, 1, 7, false },
                                           HitCase { "NewestDrawSelected", loaded(0), -1, 1, 7, false },
                                           HitCase { "NoSelection", loaded(-1), -2, 1, 7, false }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitSearch, TheFirstMatchEndsTheSearch)
{
    // The result is the flat index of the first match: 7 is found at 0 although it also sits at
    // 15, and 40 at 16. Zero gives −1 even though the list holds zeros at 12–14.
    EXPECT_EQ(spynumbers::firstHit(7, likeable()), 0);
    EXPECT_EQ(spynumbers::firstHit(40, likeable()), 16);
    EXPECT_EQ(spynumbers::firstHit(33, likeable()), -1);
    EXPECT_EQ(spynumbers::firstHit(0, likeable()), -1);
}

// ---- Colour choices --------------------------------------------------------------------------------

struct BackgroundCase
{
    // `text` is the cell's shown text; only the star columns read it for a value.
    int row;
    int column;
    int selectedRow;
    const char* text;
    CellBackground expected;
};

TEST(DelayForecast, BackgroundsByRowColumnAndSelection)
{
    // The stripes follow the row: FFFFFF on even rows and FFFBEC on odd ones in the number column.
    // Columns 1–5 use FEFEFE/EDEDED, with CCCCCC for the selected row, and column 0 turns 0F7FFE
    // when selected. Left dividers mark columns 1 and 6. Column 6 draws stars from the text's
    // whole value ("x" gives 0). Rows 4 and up are past the 4 real rows: they keep stripes and
    // dividers but draw no stars.
    const BackgroundCase cases[] = {
        { 0, 0, 3, "53", bg(0xFFFFFF) },
        { 1, 0, 3, "53", bg(0xFFFBEC) },
        { 3, 0, 3, "53", bg(0x0F7FFE) },
        { 0, 1, 3, "210", bg(0xFEFEFE, true) },
        { 1, 3, 3, "11", bg(0xEDEDED) },
        { 3, 5, 3, "4", bg(0xCCCCCC) },
        { 2, 6, 3, "3", bg(0xFFFFFF, true, false, 3) },
        { 3, 6, 3, "5", bg(0x0F7FFE, true, false, 5) },
        { 1, 6, 3, "x", bg(0xFFFBEC, true, false, 0) },
        // Filler rows: stripes and dividers, no stars.
        { 4, 6, 3, "", bg(0xFFFFFF, true) },
        { 5, 1, 3, "", bg(0xEDEDED, true) },
    };
    for (const BackgroundCase& c : cases)
        EXPECT_EQ(delayforecast::background(kColours, c.row, c.column, c.selectedRow, 4, QString::fromLatin1(c.text)),
                  c.expected)
            << c.row << "," << c.column;
}

TEST(DelayForecast, TextColoursByColumnSelectionAndActivity)
{
    // Row 0 is the selected row in these cases. Column 0 turns white there only while active.
    // Columns 1–5 keep one colour each whatever the row or activity. Column 6 gets no text colour.
    const struct
    {
        int row;
        int column;
        bool active;
        statscells::CellText expected;
    } cases[] = {
        { 0, 0, true, rgb(0xFFFFFF) }, { 0, 0, false, rgb(0x222222) }, { 1, 0, true, rgb(0x222222) },
        { 0, 1, true, rgb(0x333333) }, { 0, 2, true, rgb(0xCC66FE) },  { 1, 3, false, rgb(0x0F7FFE) },
        { 0, 4, true, rgb(0xFC6665) }, { 0, 5, true, rgb(0x74B243) },  { 0, 6, true, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(delayforecast::textColour(kColours, c.row, c.column, 0, c.active), c.expected)
            << c.row << "," << c.column << "," << c.active;
}

TEST(SpyNumbers, LikeableGridColours)
{
    // With 6 real rows, rows 6 and 7 are filler: stripes and the divider remain, but there are no
    // stars. Column 1 has a left divider and turns CCCCCC when selected. Columns 2–5 stripe and
    // turn 0F7FFE. Column 6 has a right divider. The score column 7 draws stars from its text, so
    // 131 gives 5.
    const BackgroundCase cases[] = {
        { 0, 0, 2, "N.1", bg(0xEEEEEE) },
        { 1, 0, 2, "N.2", bg(0xDDDDDD) },
        { 2, 0, 2, "N.3", bg(0x808080) },
        { 0, 1, 2, "17", bg(0xFEFEFE, true) },
        { 2, 1, 2, "17", bg(0xCCCCCC, true) },
        { 1, 2, 2, "45", bg(0xFFFBEC, true) },
        { 2, 4, 2, "45", bg(0x0F7FFE) },
        { 0, 6, 2, "60", bg(0xFFFFFF, false, true) },
        { 2, 7, 2, "131", bg(0x0F7FFE, false, false, 5) },
        { 6, 7, 2, "", bg(0xFFFFFF) },
        { 7, 2, 2, "", bg(0xFFFBEC, true) },
    };
    for (const BackgroundCase& c : cases)
        EXPECT_EQ(
            spynumbers::likeableBackground(kColours, c.row, c.column, c.selectedRow, 6, QString::fromLatin1(c.text)),
            c.expected)
            << c.row << "," << c.column;

    // These cases read the selected row 2. Column 0 is E9E9E9 while active and 333333 while
    // inactive. Column 1 stays 333333 even when selected and active. Column 7 gets no text colour.
    // The last check shows that unselected rank text is 333333.
    const std::tuple<int, bool, statscells::CellText> texts[] = {
        { 0, true, rgb(0xE9E9E9) }, { 0, false, rgb(0x333333) }, { 1, true, rgb(0x333333) },
        { 2, true, rgb(0xFFFFFF) }, { 6, false, rgb(0x222222) }, { 7, true, std::nullopt },
    };
    for (const auto& [column, active, expected] : texts)
        EXPECT_EQ(spynumbers::likeableText(kColours, 2, column, 2, active), expected) << column << "," << active;
    EXPECT_EQ(spynumbers::likeableText(kColours, 1, 0, 2, true), rgb(0x333333));
}

TEST(SpyNumbers, DrawsListColours)
{
    // Column 0 stripes EEEEEE/DDDDDD and turns 808080 when selected. The frame flag is kept only
    // in number columns 1..6: it is dropped in column 7 and in column 0. Column 1 has a left
    // divider, column 7 a left divider and column 8 both dividers.
    const struct
    {
        int row;
        int column;
        bool frame;
        CellBackground expected;
    } cases[] = {
        { 0, 0, false, bg(0xEEEEEE) },
        { 1, 0, false, bg(0xDDDDDD) },
        { 2, 0, false, bg(0x808080) },
        { 0, 1, true, bg(0xFFFFFF, true, false, std::nullopt, true) },
        { 1, 6, true, bg(0xFFFBEC, false, false, std::nullopt, true) },
        { 1, 7, true, bg(0xFFFBEC, true) },
        { 2, 8, false, bg(0x0F7FFE, true, true) },
        { 3, 0, true, bg(0xDDDDDD) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(spynumbers::drawBackground(kColours, c.row, c.column, 2, c.frame), c.expected)
            << c.row << "," << c.column;

    // In the selected row 2, the jolly column 7 is FDC300 while active and E63338 while inactive.
    // The superstar column 8 is 333333 while active and 0F7FFE while inactive.
    const std::tuple<int, bool, statscells::CellText> selected[] = {
        { 0, true, rgb(0xE9E9E9) },  { 0, false, rgb(0x333333) }, { 3, true, rgb(0xFFFFFF) },
        { 3, false, rgb(0x222222) }, { 7, true, rgb(0xFDC300) },  { 7, false, rgb(0xE63338) },
        { 8, true, rgb(0x333333) },  { 8, false, rgb(0x0F7FFE) },
    };
    for (const auto& [column, active, expected] : selected)
        EXPECT_EQ(spynumbers::drawText(kColours, 2, column, 2, active), expected) << column << "," << active;
}

} // namespace
