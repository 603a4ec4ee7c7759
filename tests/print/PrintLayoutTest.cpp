/*
 * Checks the pure layout functions of printlayout against fixed numbers. It covers where each
 * number's mark falls on a play slip, how slip settings convert to and from the printer record,
 * how a print splits into slips, how report rows fill columns and pages, and which draw items the
 * A4 report header yields. Every test builds its inputs directly, with no printer or painter, and
 * compares rectangles, points or draw items described as text. Header tests measure text through
 * fixedMeasure so widths can be worked out by hand, and start from savedRow, changing only the
 * keys a case needs.
 */
#include "PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Readable failures for the text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace printlayout;

// Absolute slack for the geometry checks; the expected values carry five decimals, so 1e-4 absorbs
// the rounding in them.
constexpr double kTolerance = 1e-4;

// Compares left, top, width and height one by one, so a failure names the edge that differs rather
// than a whole rectangle.
void expectRect(const QRectF& actual, double left, double top, double width, double height)
{
    EXPECT_NEAR(actual.left(), left, kTolerance);
    EXPECT_NEAR(actual.top(), top, kTolerance);
    EXPECT_NEAR(actual.width(), width, kTolerance);
    EXPECT_NEAR(actual.height(), height, kTolerance);
}

// ---- Play slip --------------------------------------------------------------------------------------

TEST(SlipLayout, NumberToCell)
{
    struct Case
    {
        qint64 number;
        qint64 column;
        qint64 row;
    };
    // The cases fit column = (n − 1) mod 15 + 1 and row = (n − 1) / 15 + 1: 76 gives 75 mod 15 + 1
    // = 1 and 75 / 15 + 1 = 6. Numbers outside 1..90, including 0 and negatives, map to column 0,
    // row 0.
    const Case cases[] = {
        { 1, 1, 1 }, { 15, 15, 1 }, { 16, 1, 2 }, { 76, 1, 6 }, { 90, 15, 6 }, { 0, 0, 0 }, { 91, 0, 0 }, { -14, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(GetPosXX(c.number), c.column);
        EXPECT_EQ(GetPosYY(c.number), c.row);
    }
}

TEST(SlipLayout, DefaultsOnAPage99By220)
{
    // Default settings scaled onto a 99 by 220 slip; sx and sy are the factors every length below
    // is multiplied by.
    const SlipGeometry g = slipGeometry(SlipSettings {}, 99, 220);
    EXPECT_NEAR(g.sx, 1.0111, kTolerance);
    EXPECT_NEAR(g.sy, 1.0011, kTolerance);

    struct Mark
    {
        qint64 number;
        int block;
        double left;
        double top;
    };
    // Worked from number 1: 16 is one row lower by 3.5 × sy = 3.50385, and 15 is 14 column pitches
    // of 4.95 × sx = 70.06923 to the right. Each block lies 24.5 × sy = 24.52695 below the
    // previous one, so 90 in block 5, row 6, is at 32.93619 + 4 × 24.52695 + 5 × 3.50385 =
    // 148.56324. The mark size 2.93219 by 1.70187 is 2.9 × sx by 1.7 × sy.
    const Mark marks[] = {
        { 1, 1, 13.1443, 32.93619 },
        { 16, 1, 13.1443, 36.44004 },
        { 15, 2, 83.21353, 57.46314 },
        { 90, 5, 83.21353, 148.56324 },
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.number);
        expectRect(numberMarkRect(g, m.number, m.block), m.left, m.top, 2.93219, 1.70187);
    }

    const QPointF title = testTitleOrigin(g);
    EXPECT_NEAR(title.x(), 16.78426, kTolerance);
    EXPECT_NEAR(title.y(), 27.33003, kTolerance);
    const QPointF label = testLabelOrigin(g, 1);
    EXPECT_NEAR(label.x(), 3.63996, kTolerance);
    EXPECT_NEAR(label.y(), 36.38993, kTolerance);
    expectRect(testBlockOutline(g, 1), 11.72876, 31.33443, 75.8325, 22.52475);
    // Every block's label drops 5 mm across below its own top.
    EXPECT_NEAR(testLabelOrigin(g, 4).y() - blockTop(g, 4), 5 * 1.0111, kTolerance);
}

TEST(SlipLayout, OutOfRangeNumberLandsOnePitchBeforeTheGrid)
{
    const SlipGeometry g = slipGeometry(SlipSettings {}, 99, 220);
    const QRectF first = numberMarkRect(g, 1, 3);
    // 91 maps to cell 0,0 (see NumberToCell), so its mark sits one column pitch left of and one
    // row pitch above number 1 in the same block.
    const QRectF outside = numberMarkRect(g, 91, 3);
    EXPECT_NEAR(first.left() - outside.left(), 4.95 * g.sx, kTolerance);
    EXPECT_NEAR(first.top() - outside.top(), 3.5 * g.sy, kTolerance);
}

TEST(SlipLayout, SettingsFromAndToTheRecord)
{
    // Each field gets a distinct value from 1 to 17, so any two members swapped in the conversion
    // would show up in the comparison.
    IM01_IMP_STAMPANTE r;
    r.IM01_ID = 1;
    r.IM01_ZOOMX = 1;
    r.IM01_ZOOMY = 2;
    r.IM01_OFFSET_LEFT = 3;
    r.IM01_OFFSET_TOP = 4;
    r.IM01_SCHED_LARGHEZZA = 5;
    r.IM01_SCHED_ALTEZZA = 6;
    r.IM01_COL_INI_X = 7;
    r.IM01_COL_INI_Y = 8;
    r.IM01_COL_DIST_Y = 9;
    r.IM01_COL_LARGHEZZA = 10;
    r.IM01_COL_ALTEZZA = 11;
    r.IM01_MARC_INI_X = 12;
    r.IM01_MARC_INI_Y = 13;
    r.IM01_MARC_DIST_X = 14;
    r.IM01_MARC_DIST_Y = 15;
    r.IM01_MARC_LARGHEZZA = 16;
    r.IM01_MARC_ALTEZZA = 17;
    // The aggregate order of SlipSettings here follows the record fields from ZOOMX to
    // MARC_ALTEZZA; the record's ID is not among the 17 values.
    const SlipSettings expected { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };
    EXPECT_EQ(slipSettingsFrom(r), expected);
    // The record built back carries ID 1 and converts again to the same settings, so the mapping
    // round-trips in both directions.
    const IM01_IMP_STAMPANTE back = slipRecord(expected);
    EXPECT_EQ(back.IM01_ID, 1);
    EXPECT_EQ(slipSettingsFrom(back), expected);
}

TEST(SlipLayout, UsableSlipSize)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double width;
        double height;
        bool usable;
    };
    // A size is usable only when both width and height are finite and above zero. A tiny 0.01 by
    // 0.01 still passes, while zero, negative, infinite or NaN in either dimension fails on its
    // own.
    const Case cases[] = {
        { 99, 220, true }, { 0.01, 0.01, true }, { 0, 220, false },  { 99, 0, false },    { -99, 220, false },
        { 99, -1, false }, { inf, 220, false },  { 99, inf, false }, { nan, 220, false }, { 99, nan, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        SlipSettings s;
        s.SchedinaLarghezza = c.width;
        s.SchedinaAltezza = c.height;
        EXPECT_EQ(hasUsableSlipSize(s), c.usable);
    }
}

TEST(SlipLayout, SlipsOfAPrint)
{
    struct Case
    {
        const char* name;
        qint64 columns;
        qint64 start;
        bool all;
        std::vector<SlipPage> pages;
    };
    // Each expected SlipPage reads as {first column index from 0, column count}, and a slip holds
    // at most five columns. The start counts from 1, so start 3 begins at index 2, and a start
    // below 1 counts as 1. With all false only the first slip is kept. A start past the end still
    // yields one empty slip at start − 1. Traced: 11 columns from 1, all, give indexes 0..4, 5..9
    // and 10.
    const Case cases[] = {
        { "5, all", 5, 1, true, { { 0, 5 } } },
        { "5, one slip", 5, 1, false, { { 0, 5 } } },
        { "7, all", 7, 1, true, { { 0, 5 }, { 5, 2 } } },
        { "7, one slip", 7, 1, false, { { 0, 5 } } },
        { "10, all", 10, 1, true, { { 0, 5 }, { 5, 5 } } },
        { "10, one slip", 10, 1, false, { { 0, 5 } } },
        { "11, all", 11, 1, true, { { 0, 5 }, { 5, 5 }, { 10, 1 } } },
        { "from the third of 10, one slip", 10, 3, false, { { 2, 5 } } },
        { "from the third of 7, all", 7, 3, true, { { 2, 5 } } },
        { "start past the end", 7, 8, true, { { 7, 0 } } },
        { "start far past the end, one slip", 7, 20, false, { { 19, 0 } } },
        { "no columns", 0, 1, true, { { 0, 0 } } },
        { "no columns, one slip", 0, 1, false, { { 0, 0 } } },
        { "start below 1", 3, 0, true, { { 0, 3 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slipPages(c.columns, c.start, c.all), c.pages);
    }
}

// ---- A4 report: body --------------------------------------------------------------------------------

TEST(ReportBody, RowsOnA560By800Area)
{
    // With a first row at y 200, rows at y 200 + 20k exist while below the height of 800, so k
    // runs 0..29 for 30 rows. Columns at x 10 + 112c exist while below the width less 96, which is
    // 464, so c runs 0..4 for 5 columns.
    const BodyPlan plan = bodyPlan(560, 800, 200);
    EXPECT_EQ(plan.rowsPerColumn, 30);
    EXPECT_EQ(plan.columnsPerPage, 5);
    EXPECT_EQ(plan.rowsPerPage, 150);

    struct Case
    {
        qint64 index;
        RowPlace place;
    };
    // Each RowPlace is {page, x, y}. Page = index / 150 + 1, column = remainder / 30, row =
    // remainder mod 30. Traced: 149 gives page 1, column 4 at x 458 and row 29 at y 780; 150
    // starts page 2 at the first place.
    const Case cases[] = {
        { 0, { 1, 10, 200 } },   { 1, { 1, 10, 220 } },    { 29, { 1, 10, 780 } },  { 30, { 1, 122, 200 } },
        { 59, { 1, 122, 780 } }, { 149, { 1, 458, 780 } }, { 150, { 2, 10, 200 } }, { 300, { 3, 10, 200 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(rowPlace(plan, c.index), c.place);
    }
    // The page count rounds up and never drops below 1, even for zero rows.
    EXPECT_EQ(pageCount(plan, 0), 1);
    EXPECT_EQ(pageCount(plan, 1), 1);
    EXPECT_EQ(pageCount(plan, 150), 1);
    EXPECT_EQ(pageCount(plan, 151), 2);
    EXPECT_EQ(pageCount(plan, 300), 2);
}

TEST(ReportBody, AreaEdges)
{
    struct Case
    {
        const char* name;
        double width;
        double height;
        int rowsPerColumn;
        int columnsPerPage;
        qint64 rowsPerPage;
    };
    // Traced edges: at height 780 the last row is at y 760, giving 29, while 781 admits y 780. At
    // width 218 the limit is 122, so a column at x 122 is excluded; 219 admits it. A height under
    // 200 still gets one row. At width 106 no column fits the limit, so each page carries a single
    // row.
    const Case cases[] = {
        { "a row's bottom edge may not reach the height", 560, 780, 29, 5, 145 },
        { "one unit more takes one more row", 560, 781, 30, 5, 150 },
        { "at least one row", 560, 150, 1, 5, 5 },
        { "a column's left edge may not reach the width - 96", 218, 800, 30, 1, 30 },
        { "one unit more takes one more column", 219, 800, 30, 2, 60 },
        { "too narrow for a row: a page per row", 106, 800, 30, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyPlan plan = bodyPlan(c.width, c.height, 200);
        EXPECT_EQ(plan.rowsPerColumn, c.rowsPerColumn);
        EXPECT_EQ(plan.columnsPerPage, c.columnsPerPage);
        EXPECT_EQ(plan.rowsPerPage, c.rowsPerPage);
    }
    // In the plan with one row per page, row index 1 already goes to page 2 at the first place.
    const BodyPlan narrow = bodyPlan(106, 800, 200);
    EXPECT_EQ(rowPlace(narrow, 1), (RowPlace { 2, 10, 200 }));
}

TEST(ReportBody, BoxesOfARow)
{
    const RowPlace first { 1, 10, 200 };
    // The outline spans six boxes 16 wide from x 10, on the 16-high band just above y 200
    // (184..200).
    expectRect(rowOutline(first), 10, 184, 96, 16);
    const std::array<QLineF, 5> separators = rowSeparators(first);
    for (size_t i = 0; i < separators.size(); ++i) {
        SCOPED_TRACE(i);
        // Separators stand between the six boxes at x 26, 42, …, 90, each running from y 199 up to
        // 184.
        const double x = 26 + 16 * static_cast<double>(i);
        EXPECT_EQ(separators[i], QLineF(x, 199, x, 184));
    }
    // A text 6 wide and 8 high in the third box: centred across, and on the band 184..200.
    const QPointF origin = numberTextOrigin(first, 2, 6, 8);
    // The third box spans 42..58 with its centre at 50; half the text width of 6 back gives 47.
    EXPECT_DOUBLE_EQ(origin.x(), 47);
    EXPECT_DOUBLE_EQ(origin.y(), 194);
}

// ---- A4 report: header ------------------------------------------------------------------------------

/// Half the text size per character across; the text size down, whatever the wrap.
TextMeasure fixedMeasure()
{
    // Gives a width measure and then a height measure. At size 12 each character is 6 wide, so the
    // positions in the expected lists can be computed by hand.
    return { [](const QString& text, double size) { return 0.5 * size * static_cast<double>(text.size()); },
             [](const QString&, double size, double) { return size; } };
}

/// A saved system's row with every condition off.
QVariantMap savedRow()
{
    // Holds every key the header reads: the condition flags and values are 0, the three groups
    // have maximum 1 and empty number lists, and the name has surrounding spaces that the expected
    // "Nome sistema: Prova" drops.
    QVariantMap row;
    const auto set = [&](const char* name, const QVariant& value) { row.insert(QString::fromLatin1(name), value); };
    set("SS01_ID", qint64 { 4 });
    set("SS01_DATA", QStringLiteral("2019-03-07"));
    set("SS01_NOME", QStringLiteral(" Prova "));
    set("SS01_TOT_NUMERI", qint64 { 6 });
    set("SS01_NUMERI", QStringLiteral("3,14,15,88,89,90"));
    set("SS01_IDX_GARANZIA", qint64 { 2 });
    set("SS01_GARANZIA_DEL", qint64 { 3 });
    set("SS01_GARANZIA_CON", qint64 { 4 });
    set("SS01_TOT_COLONNE", qint64 { 12 });
    // Condition flags and values set to 0, so no condition entry appears unless a case turns one
    // on.
    const char* const zeroed[]
        = { "SS01_SOMMA_MIN_MAX", "SS01_SOMMA_MIN_VAL",    "SS01_SOMMA_MAX_VAL",    "SS01_PARI_DISP",
            "SS01_PARI_DISP_06",  "SS01_PARI_DISP_15",     "SS01_PARI_DISP_24",     "SS01_PARI_DISP_33",
            "SS01_PARI_DISP_42",  "SS01_PARI_DISP_51",     "SS01_PARI_DISP_60",     "SS01_DISTANZA_MIN",
            "SS01_DISTANZA_MAX",  "SS01_DISTANZA_MIN_VAL", "SS01_DISTANZA_MAX_VAL", "SS01_GEMELLI",
            "SS01_GEMELLI_MIN",   "SS01_GEMELLI_MAX",      "SS01_FISSA1",           "SS01_FISSA1_NUM",
            "SS01_FISSA2",        "SS01_FISSA2_NUM" };
    for (const char* name : zeroed)
        set(name, qint64 { 0 });
    // The range keys are built as SS01_GRP_<range>, each with a plain, a _MIN and a _MAX variant.
    for (const char* range :
         { "01_15", "16_30", "31_45", "46_60", "61_75", "76_90", "01_30", "31_60", "61_90", "01_45", "46_90" }) {
        for (const char* suffix : { "", "_MIN", "_MAX" })
            row.insert(QStringLiteral("SS01_GRP_") + QString::fromLatin1(range) + QString::fromLatin1(suffix),
                       qint64 { 0 });
    }
    for (int group = 1; group <= 3; ++group) {
        const QString name = QStringLiteral("SS01_GRUPPO%1").arg(group);
        row.insert(name, qint64 { 0 });
        row.insert(name + QStringLiteral("_MIN"), qint64 { 0 });
        row.insert(name + QStringLiteral("_MAX"), qint64 { 1 });
        row.insert(name + QStringLiteral("_NUMS"), QString());
    }
    return row;
}

HeaderPage pageOfWidth(double width)
{
    // The given width is used for both the first and the third member; height 800, a 100 by 30
    // logo and page number 1.
    return { width, 800, width, QSizeF(100, 30), 1 };
}

QString describe(const DrawItem& item)
{
    // Indexed by the ink's integer value, so these names must follow the order of the enum's
    // values.
    const char* const inks[] = { "band", "white", "black" };
    const QString ink = QString::fromLatin1(inks[static_cast<int>(item.ink)]);
    // Gives the kind, the ink, then x,y and width x height, as in "fill band 0,0 560x34".
    const auto rect = [&](const char* kind) {
        return QStringLiteral("%1 %2 %3,%4 %5x%6")
            .arg(QString::fromLatin1(kind), ink)
            .arg(item.rect.x())
            .arg(item.rect.y())
            .arg(item.rect.width())
            .arg(item.rect.height());
    };
    switch (item.kind) {
    case DrawItem::Kind::Outline:
        return rect("outline");
    case DrawItem::Kind::Fill:
        return rect("fill");
    case DrawItem::Kind::Logo:
        return rect("logo");
    case DrawItem::Kind::Line:
        return QStringLiteral("line %1 %2,%3 %4,%5")
            .arg(ink)
            .arg(item.line.x1())
            .arg(item.line.y1())
            .arg(item.line.x2())
            .arg(item.line.y2());
    case DrawItem::Kind::Text:
        return QStringLiteral("text %1 %2,%3 %4 %5")
            .arg(ink)
            .arg(item.origin.x())
            .arg(item.origin.y())
            .arg(item.textSize)
            .arg(item.text);
    }
    // Reached only for a kind outside the listed ones; yields an empty text.
    return {};
}

QStringList describe(const HeaderLayout& layout)
{
    QStringList lines;
    for (const DrawItem& item : layout.items)
        lines.append(describe(item));
    return lines;
}

TEST(ReportHeader, WholeHeaderWithoutConditions)
{
    const HeaderLayout layout = headerLayout(savedRow(), pageOfWidth(560), fixedMeasure());
    // Derived values: the logo at 456 is 560 − 100 − 4, and the band of 34 is the logo height of
    // 30 plus 4. The digits are centred in their squares: "3" is 6 wide, the square 102..122
    // centres at 112, giving 109; "14" is 12 wide and centres in 122..142 at 126.
    const QStringList expected = {
        "outline band 0,0 560x800",
        "fill band 0,0 560x34",
        "logo black 456,2 100x30",
        "text white 10,17 12 Data: 07/03/2019",
        "text white 10,36 12 Pagina: 1",
        "text black 10,60 12 Nome sistema: Prova",
        "text black 442,60 12 Totale colonne: 12",
        "text black 10,80 12 Totale Numeri: 6",
        "text black 334,80 12 Garanzia del: 3 con 4 numeri esatti.",
        "text black 10,105 12 Numeri scelti: ",
        // The caption ends at 94 (fourteen characters of 6): the squares start 8 further right.
        "outline black 102,90 20x20",
        "text black 109,103 12 3",
        "outline black 122,90 20x20",
        "text black 126,103 12 14",
        "outline black 142,90 20x20",
        "text black 146,103 12 15",
        "outline black 162,90 20x20",
        "text black 166,103 12 88",
        "outline black 182,90 20x20",
        "text black 186,103 12 89",
        "outline black 202,90 20x20",
        "text black 206,103 12 90",
        "line black 10,115 550,115",
    };
    EXPECT_EQ(describe(layout), expected);
    // The body starts 20 below the separator line at 115.
    EXPECT_EQ(layout.bodyTop, 135);
    EXPECT_TRUE(layout.missingKey.isEmpty());
}

TEST(ReportHeader, DateAndPageNumber)
{
    struct Case
    {
        const char* name;
        QVariant date;
        qint64 page;
        const char* dateText;
        const char* pageText;
    };
    // Dates are read as an ISO date or date-time and printed as day/month/year. A null or
    // unreadable date leaves only the caption. The page number is printed whatever its size.
    const Case cases[] = {
        { "a date", QStringLiteral("2019-03-07"), 1, "Data: 07/03/2019", "Pagina: 1" },
        { "a date and time", QStringLiteral("2024-12-31 18:30:00"), 2, "Data: 31/12/2024", "Pagina: 2" },
        { "no date", QVariant(), 12345, "Data: ", "Pagina: 12345" },
        { "an unreadable date", QStringLiteral("ieri"), 3, "Data: ", "Pagina: 3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap row = savedRow();
        row.insert(QStringLiteral("SS01_DATA"), c.date);
        HeaderPage page = pageOfWidth(560);
        page.page = c.page;
        const HeaderLayout layout = headerLayout(row, page, fixedMeasure());
        ASSERT_GE(layout.items.size(), 5);
        // Items 3 and 4 are the white date and page texts, after the page outline, the band fill
        // and the logo.
        EXPECT_EQ(layout.items[3].text, QString::fromLatin1(c.dateText));
        EXPECT_EQ(layout.items[4].text, QString::fromLatin1(c.pageText));
        EXPECT_EQ(layout.bodyTop, 135);
    }
}

TEST(ReportHeader, TheBandKeepsTheLogosHeightWithoutThePicture)
{
    HeaderPage page = pageOfWidth(560);
    // With an empty logo size the logo box becomes 180 by 34: x 376 is 560 − 180 − 4, and the band
    // grows to 34 + 4 = 38.
    page.logoSize = QSizeF();
    const HeaderLayout layout = headerLayout(savedRow(), page, fixedMeasure());
    ASSERT_GE(layout.items.size(), 5);
    EXPECT_EQ(describe(layout.items[1]), QStringLiteral("fill band 0,0 560x38"));
    EXPECT_EQ(describe(layout.items[2]), QStringLiteral("logo black 376,2 180x34"));
    // The white date and page number stay on the band.
    EXPECT_EQ(describe(layout.items[3]), QStringLiteral("text white 10,17 12 Data: 07/03/2019"));
    EXPECT_EQ(describe(layout.items[4]), QStringLiteral("text white 10,36 12 Pagina: 1"));
    EXPECT_EQ(layout.bodyTop, 135);
}

/// The texts and lines below the separator under the chosen numbers, as "x,y text" and "line y".
QStringList conditionsArea(const HeaderLayout& layout)
{
    // Skips every item up to and including the first line, the separator under the chosen numbers;
    // only what follows it is listed.
    QStringList lines;
    bool below = false;
    for (const DrawItem& item : layout.items) {
        if (item.kind == DrawItem::Kind::Line && !below) {
            below = true;
            continue;
        }
        if (!below)
            continue;
        if (item.kind == DrawItem::Kind::Line)
            lines.append(QStringLiteral("line %1").arg(item.line.y1()));
        else
            lines.append(QStringLiteral("%1,%2 %3").arg(item.origin.x()).arg(item.origin.y()).arg(item.text));
    }
    return lines;
}

// One header case: its values overwrite savedRow's, and area and bodyTop are the expected result.
struct ConditionCase
{
    const char* name;
    double width;
    std::vector<std::pair<const char*, QVariant>> values;
    QStringList area;
    int bodyTop;
};

// Lets gtest show the case name instead of raw bytes when a parameterised case fails.
void PrintTo(const ConditionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportHeaderConditions : public testing::TestWithParam<ConditionCase>
{
};

TEST_P(ReportHeaderConditions, EntriesLinesAndResult)
{
    const ConditionCase& c = GetParam();
    QVariantMap row = savedRow();
    for (const auto& [name, value] : c.values) {
        // Asserted first so a misspelled key fails the case instead of adding a key the header
        // never reads.
        ASSERT_TRUE(row.contains(QString::fromLatin1(name))) << name;
        row.insert(QString::fromLatin1(name), value);
    }
    const HeaderLayout layout = headerLayout(row, pageOfWidth(c.width), fixedMeasure());
    EXPECT_EQ(conditionsArea(layout), c.area);
    EXPECT_EQ(layout.bodyTop, c.bodyTop);
}

const std::vector<std::pair<const char*, QVariant>> kSum = {
    { "SS01_SOMMA_MIN_MAX", qint64 { 1 } },
    { "SS01_SOMMA_MIN_VAL", qint64 { 100 } },
    { "SS01_SOMMA_MAX_VAL", qint64 { 200 } },
};
// The twins maximum is a string with spaces; the expected "Gemelli: 1 - 2" shows it still prints
// as 2.
const std::vector<std::pair<const char*, QVariant>> kSumAndTwins = {
    { "SS01_SOMMA_MIN_MAX", qint64 { 1 } },   { "SS01_SOMMA_MIN_VAL", qint64 { 100 } },
    { "SS01_SOMMA_MAX_VAL", qint64 { 200 } }, { "SS01_GEMELLI", qint64 { 1 } },
    { "SS01_GEMELLI_MIN", qint64 { 1 } },     { "SS01_GEMELLI_MAX", QStringLiteral(" 2 ") },
};

// Takes the first list by value and appends copies of the second, leaving both inputs unchanged.
std::vector<std::pair<const char*, QVariant>> plus(std::vector<std::pair<const char*, QVariant>> values,
                                                   const std::vector<std::pair<const char*, QVariant>>& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Three conditions on: sum, twins and the first fixed number 45.
const std::vector<std::pair<const char*, QVariant>> kThree
    = plus(kSumAndTwins, { { "SS01_FISSA1", qint64 { 1 } }, { "SS01_FISSA1_NUM", qint64 { 45 } } });

const std::vector<std::pair<const char*, QVariant>> kGroup1 = {
    { "SS01_GRUPPO1", qint64 { 1 } },
    { "SS01_GRUPPO1_NUMS", QStringLiteral("3-17-45") },
    { "SS01_GRUPPO1_MIN", qint64 { 1 } },
    { "SS01_GRUPPO1_MAX", qint64 { 2 } },
};

/// Every condition and its values on, the even/odd splits 15, 24 and 33 allowed.
std::vector<std::pair<const char*, QVariant>> allEighteen()
{
    // Eighteen entries in all: sum, even/odd, both distances, the eleven ranges, twins and both
    // fixed numbers.
    std::vector<std::pair<const char*, QVariant>> values = plus(kThree,
                                                                {
                                                                    { "SS01_PARI_DISP", qint64 { 1 } },
                                                                    { "SS01_PARI_DISP_15", qint64 { 1 } },
                                                                    { "SS01_PARI_DISP_24", qint64 { 1 } },
                                                                    { "SS01_PARI_DISP_33", qint64 { 1 } },
                                                                    { "SS01_DISTANZA_MIN", qint64 { 1 } },
                                                                    { "SS01_DISTANZA_MIN_VAL", qint64 { 2 } },
                                                                    { "SS01_DISTANZA_MAX", qint64 { 1 } },
                                                                    { "SS01_DISTANZA_MAX_VAL", qint64 { 30 } },
                                                                    { "SS01_FISSA2", qint64 { 1 } },
                                                                    { "SS01_FISSA2_NUM", qint64 { 7 } },
                                                                });
    static const char* const ranges[]
        = { "SS01_GRP_01_15", "SS01_GRP_16_30", "SS01_GRP_31_45", "SS01_GRP_46_60", "SS01_GRP_61_75", "SS01_GRP_76_90",
            "SS01_GRP_01_30", "SS01_GRP_31_60", "SS01_GRP_61_90", "SS01_GRP_01_45", "SS01_GRP_46_90" };
    static const char* const maxima[]
        = { "SS01_GRP_01_15_MAX", "SS01_GRP_16_30_MAX", "SS01_GRP_31_45_MAX", "SS01_GRP_46_60_MAX",
            "SS01_GRP_61_75_MAX", "SS01_GRP_76_90_MAX", "SS01_GRP_01_30_MAX", "SS01_GRP_31_60_MAX",
            "SS01_GRP_61_90_MAX", "SS01_GRP_01_45_MAX", "SS01_GRP_46_90_MAX" };
    // Range k gets maximum k + 1, so the printed "0 - 1" to "0 - 11" show the order of the eleven
    // ranges; their minimum stays 0 from savedRow.
    for (size_t k = 0; k < 11; ++k) {
        values.emplace_back(ranges[k], qint64 { 1 });
        values.emplace_back(maxima[k], static_cast<qint64>(k + 1));
    }
    return values;
}

// Across these cases, entries sit in columns at x 10, 190 and 370 on rows 15 apart from y 130. A
// line closes the area 5 below the last row, and the body starts 20 below that line; with no entry
// there is no line and the body starts at 135. Only a flag of exactly 1 turns a condition on. A
// group entry always starts a new row and takes it alone. On 729 a fourth entry moves to x 10 on
// the next row, and the printed order is fixed by the layout, not by the order of the values.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ReportHeaderConditions,
    testing::Values(
        ConditionCase { "NoCondition", 560, {}, {}, 135 },
        ConditionCase { "FlagsOtherThanOne",
                        560,
                        { { "SS01_SOMMA_MIN_MAX", qint64 { 2 } },
                          { "SS01_PARI_DISP", qint64 { -1 } },
                          { "SS01_GEMELLI", QString() },
                          { "SS01_FISSA1", QVariant() },
                          { "SS01_GRUPPO2", qint64 { 2 } } },
                        {},
                        135 },
        ConditionCase { "TwoOnAPage550Wide",
                        550,
                        kSumAndTwins,
                        { "10,130 Somma: 100 - 200", "190,130 Gemelli: 1 - 2", "line 135" },
                        155 },
        ConditionCase { "ThreeWrapOnAPage550Wide",
                        550,
                        kThree,
                        { "10,130 Somma: 100 - 200", "190,130 Gemelli: 1 - 2", "370,130 Fissa 1: 45", "line 135" },
                        155 },
        ConditionCase { "ThreeStayOpenOnAPage730Wide",
                        730,
                        kThree,
                        { "10,130 Somma: 100 - 200", "190,130 Gemelli: 1 - 2", "370,130 Fissa 1: 45", "line 135" },
                        155 },
        ConditionCase { "FourOnAPage729Wide",
                        729,
                        plus(kThree, { { "SS01_FISSA2", qint64 { 1 } }, { "SS01_FISSA2_NUM", qint64 { 7 } } }),
                        { "10,130 Somma: 100 - 200", "190,130 Gemelli: 1 - 2", "370,130 Fissa 1: 45",
                          "10,145 Fissa 2: 7", "line 150" },
                        170 },
        ConditionCase {
            "EighteenOnAPage600Wide",
            600,
            allEighteen(),
            { "10,130 Somma: 100 - 200", "190,130 Pari/Disp.: 15,24,33", "370,130 Distanza Minima: 2",
              "10,145 Distanza Massima: 30", "190,145 Gruppo (01-15): 0 - 1", "370,145 Gruppo (16-30): 0 - 2",
              "10,160 Gruppo (31-45): 0 - 3", "190,160 Gruppo (46-60): 0 - 4", "370,160 Gruppo (61-75): 0 - 5",
              "10,175 Gruppo (76-90): 0 - 6", "190,175 Gruppo (01-30): 0 - 7", "370,175 Gruppo (31-60): 0 - 8",
              "10,190 Gruppo (61-90): 0 - 9", "190,190 Gruppo (01-45): 0 - 10", "370,190 Gruppo (46-90): 0 - 11",
              "10,205 Gemelli: 1 - 2", "190,205 Fissa 1: 45", "370,205 Fissa 2: 7", "line 210" },
            230 },
        ConditionCase { "EvenOddWithoutSplits",
                        560,
                        { { "SS01_PARI_DISP", qint64 { 1 } } },
                        { "10,130 Pari/Disp.:", "line 135" },
                        155 },
        ConditionCase { "GroupAfterAnOpenRow",
                        600,
                        plus(kSum, kGroup1),
                        { "10,130 Somma: 100 - 200", "10,145 Gruppo 1 [3-17-45]: 1 - 2", "line 150" },
                        170 },
        ConditionCase { "GroupAfterAFullRow",
                        600,
                        plus(kThree, kGroup1),
                        { "10,130 Somma: 100 - 200", "190,130 Gemelli: 1 - 2", "370,130 Fissa 1: 45",
                          "10,145 Gruppo 1 [3-17-45]: 1 - 2", "line 150" },
                        170 },
        ConditionCase { "GroupsAlone",
                        600,
                        plus(kGroup1,
                             { { "SS01_GRUPPO3", qint64 { 1 } },
                               { "SS01_GRUPPO3_NUMS", QString() },
                               { "SS01_GRUPPO3_MAX", qint64 { 6 } } }),
                        { "10,130 Gruppo 1 [3-17-45]: 1 - 2", "10,145 Gruppo 3 []: 0 - 6", "line 150" },
                        170 }),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST(ReportHeader, NumberSquaresWrap)
{
    struct Case
    {
        const char* name;
        const char* numbers;
        QStringList lastSquares;
        double separator;
    };
    // On a width of 212 a row holds five squares, 102 to 202: a sixth would end at 222, past the edge.
    const Case cases[] = {
        { "five fill one row, the last reaching the edge", "1,2,3,4,5", { "outline black 182,90 20x20" }, 115 },
        { "a sixth opens a row 24 lower",
          "1,2,3,4,5,6",
          { "outline black 182,90 20x20", "outline black 102,114 20x20" },
          139 },
        { "eleven take three rows",
          "1,2,3,4,5,6,7,8,9,10,11",
          { "outline black 182,114 20x20", "outline black 102,138 20x20" },
          163 },
        { "no numbers", "", {}, 115 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap row = savedRow();
        row.insert(QStringLiteral("SS01_NUMERI"), QString::fromLatin1(c.numbers));
        HeaderPage page = pageOfWidth(560);
        page.printableWidth = 212;
        const HeaderLayout layout = headerLayout(row, page, fixedMeasure());
        QStringList squares;
        double separator = -1;
        for (const DrawItem& item : layout.items) {
            // Only the squares are 20 wide, since the page outline is 560; the last line seen is
            // the separator.
            if (item.kind == DrawItem::Kind::Outline && item.rect.width() == 20)
                squares.append(describe(item));
            if (item.kind == DrawItem::Kind::Line)
                separator = item.line.y1();
        }
        // Compares only the last squares of each layout, and none when the case expects none.
        EXPECT_EQ(squares.mid(std::max<qsizetype>(squares.size() - c.lastSquares.size(), 0)), c.lastSquares);
        EXPECT_EQ(separator, c.separator);
        EXPECT_EQ(layout.bodyTop, c.separator + 20);
    }
}

TEST(ReportHeader, TheChosenNumbersStartAClearGapAfterTheirCaption)
{
    // Per-character widths of the caption's font: narrow enough for the squares' usual place, or
    // wider, as a printer's font may be.
    const struct
    {
        double perCharacter;
        double firstSquare;
    } cases[] = { { 4.0, 90 }, { 5.0, 90 }, { 6.0, 102 }, { 7.5, 123 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perCharacter);
        TextMeasure measure = fixedMeasure();
        measure.width = [&c](const QString& text, double) { return c.perCharacter * static_cast<double>(text.size()); };
        const HeaderLayout layout = headerLayout(savedRow(), pageOfWidth(560), measure);
        double captionEnd = -1;
        std::vector<double> squares;
        for (const DrawItem& item : layout.items) {
            if (item.kind == DrawItem::Kind::Text && item.text == QStringLiteral("Numeri scelti: "))
                captionEnd = item.origin.x() + measure.width(QStringLiteral("Numeri scelti:"), item.textSize);
            if (item.kind == DrawItem::Kind::Outline && item.rect.width() == 20)
                squares.push_back(item.rect.left());
        }
        ASSERT_EQ(squares.size(), 6u);
        EXPECT_EQ(squares.front(), c.firstSquare);
        EXPECT_GE(squares.front() - captionEnd, 8.0);
        for (size_t k = 1; k < squares.size(); ++k)
            EXPECT_EQ(squares[k], squares[k - 1] + 20) << k;
    }
}

TEST(ReportHeader, MissingKeyKeepsWhatCameBefore)
{
    QVariantMap row = savedRow();
    row.remove(QStringLiteral("SS01_TOT_COLONNE"));
    const HeaderLayout layout = headerLayout(row, pageOfWidth(560), fixedMeasure());
    EXPECT_EQ(layout.missingKey, QStringLiteral("SS01_TOT_COLONNE"));
    // The layout stops at the first missing key and keeps what it has drawn: page outline, band
    // fill, logo, date, page number and the system name.
    ASSERT_EQ(layout.items.size(), 6);
    EXPECT_EQ(layout.items.last().text, QStringLiteral("Nome sistema: Prova"));

    // The values of an inactive condition are never read.
    row = savedRow();
    // The twins flag is 0 in savedRow, so removing its minimum leaves no missing key.
    row.remove(QStringLiteral("SS01_GEMELLI_MIN"));
    EXPECT_TRUE(headerLayout(row, pageOfWidth(560), fixedMeasure()).missingKey.isEmpty());
}

} // namespace
