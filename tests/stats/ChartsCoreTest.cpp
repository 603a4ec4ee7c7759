// The chart and table windows' widget-free half: year lists, the number-trend and delay-trend
// plots, the draw signature's cells, the colour tables' ranks, colours and text anchors, and the
// average prizes' texts.

#include "AveragePrizes.h"
#include "ColourTable.h"
#include "DelayTrend.h"
#include "DrawSignature.h"
#include "NumberTrend.h"
#include "StatsCells.h"
#include "StatsCharts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

/// A record set of the given columns and row-major values.
RecordSet rowsOf(const QStringList& columns, const std::vector<QVariant>& values)
{
    // Three columns with fifteen values, as in MonthCountsAndTheLine, make five rows.
    return RecordSet(columns, values);
}

} // namespace

TEST(ChartYears, FromThisYearDownTo1997)
{
    // The list runs newest first from the date's year down to 1997. So 2020 gives 2020 − 1997 + 1
    // = 24 items.
    const QStringList in2020 = statscharts::yearItems(QDate(2020, 6, 1));
    ASSERT_EQ(in2020.size(), 24);
    EXPECT_EQ(in2020.first(), QStringLiteral("2020"));
    EXPECT_EQ(in2020.last(), QStringLiteral("1997"));
    EXPECT_EQ(statscharts::yearItems(QDate(1997, 1, 1)), QStringList { QStringLiteral("1997") });
    // A clock before 1997 still gives a year to select.
    EXPECT_EQ(statscharts::yearItems(QDate(1990, 5, 5)), QStringList { QStringLiteral("1997") });
    EXPECT_EQ(statscells::wholeValue(QStringLiteral("2019")), 2019);
    // Empty or non-numeric text reads as 0.
    EXPECT_EQ(statscells::wholeValue(QString()), 0);
    EXPECT_EQ(statscells::wholeValue(QStringLiteral("anno")), 0);
}

TEST(ChartValues, BoxTextsAndTheChartNumber)
{
    EXPECT_DOUBLE_EQ(statscharts::valueOf(QStringLiteral("1234")), 1234.0);
    EXPECT_DOUBLE_EQ(statscharts::valueOf(QStringLiteral("12.5")), 12.5);
    // Text that is not a number reads as 0.0.
    EXPECT_DOUBLE_EQ(statscharts::valueOf(QStringLiteral("nessuno")), 0.0);
    numbergrid::States states {};
    // With no entry at 1 the chart number is 0. Entries at -1, like 40, never count.
    EXPECT_EQ(statscharts::chartNumber(states), 0);
    states[7] = 1;
    states[40] = -1;
    EXPECT_EQ(statscharts::chartNumber(states), 7);
    states[63] = 1;
    // With both 7 and 63 at 1 the result is 63, so the earlier 7 does not win.
    EXPECT_EQ(statscharts::chartNumber(states), 63);
}

TEST(NumberTrend, PlotOf610By230)
{
    using namespace numbertrend;
    const Layout l = layout(610, 230, 25.3);
    // The plot height is 230 − 60 = 170. axisY is 30 + 170 = 200 and axisEnd is 30 + 534 = 564.
    EXPECT_EQ(l.plotWidth, 534); // int(610 − 25.3 − 50)
    EXPECT_EQ(l.plotHeight, 170);
    EXPECT_EQ(l.axisY(), 200);
    EXPECT_EQ(l.axisEnd(), 564);
    const int grid[] = { 54, 78, 102, 127, 151, 175 };
    for (int k = 1; k <= 6; ++k) {
        // The grid lines are 170/7 ≈ 24.29 apart from y = 30. For example, k = 4 gives 30 + 97.14,
        // truncated to 127.
        EXPECT_EQ(gridY(l, k), grid[k - 1]) << k;
        EXPECT_EQ(gridLabel(k), QString::number(7 - k));
        // A count lies on the grid line that carries its label.
        EXPECT_EQ(countY(l, 7 - k), grid[k - 1]) << k;
    }
    struct Count
    {
        qint64 count;
        int y;
    };
    // A count of c sits at 200 − c × 170/7, truncated. 8 gives 5.71 → 5, and 9 gives −18.57 → −18,
    // so counts above 7 leave the plot.
    for (const Count& c : { Count { 0, 200 }, Count { 7, 30 }, Count { 8, 5 }, Count { 9, -18 } })
        EXPECT_EQ(countY(l, c.count), c.y) << c.count;
    EXPECT_EQ(monthX(l, 1), 71); // int(30 + 534 / 13)
    // 30 + 12 × 534/13 = 522.9, truncated to 522.
    EXPECT_EQ(monthX(l, 12), 522);
    EXPECT_EQ(title(2019), QStringLiteral("Anno: 2019"));
    EXPECT_EQ(title(0), QStringLiteral("Anno: 0"));
}

TEST(NumberTrend, TextAnchorsFromMeasuredSizes)
{
    using namespace numbertrend;
    const Layout l = layout(610, 230, 25.3);
    // 529.75 is 610 less the measured 70.25 less 10.
    EXPECT_EQ(titleAt(610, 70.25), QPointF(529.75, 20));
    // 9.25 is 30 less half of 41.5.
    EXPECT_EQ(usciteAt(41.5), QPointF(9.25, 25));
    // The word sits 5 pixels right of axisEnd 564 and 5 below axisY 200.
    EXPECT_EQ(mesiAt(l), QPointF(569, 205));
    // x is monthX 71 less half of 7.5. y is 200 + 16.25 + 5.
    EXPECT_EQ(monthLabelAt(l, 1, 7.5, 16.25), QPointF(67.25, 221.25));
    EXPECT_EQ(gridLabelAt(l, 1, 7.5), QPointF(15.5, 57));
}

TEST(NumberTrend, MonthCountsAndTheLine)
{
    using namespace numbertrend;
    // Month texts are parsed as numbers: "00" fills index 0, "13" falls outside the thirteen slots
    // and is dropped, and months not listed stay 0.
    const RecordSet rows
        = rowsOf({ QStringLiteral("ANNO"), QStringLiteral("MESE"), QStringLiteral("TOTALI") },
                 { 2019, QStringLiteral("01"), 2, 2019, QStringLiteral("03"), 7, 2019, QStringLiteral("12"), 1, 2019,
                   QStringLiteral("00"), 5, 2019, QStringLiteral("13"), 4 });
    const MonthCounts counts = monthCounts(&rows);
    EXPECT_EQ(counts, (MonthCounts { 5, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
    EXPECT_EQ(monthCounts(nullptr), MonthCounts {});

    const Layout l = layout(610, 230, 25.3);
    const auto points = linePoints(l, counts);
    // The line starts at the origin even though index 0 holds 5.
    EXPECT_EQ(points[0], QPoint(30, 200));
    // A count of 2 gives 200 − 48.57, truncated to 151.
    EXPECT_EQ(points[1], QPoint(monthX(l, 1), 151));
    EXPECT_EQ(points[2], QPoint(monthX(l, 2), 200));
    EXPECT_EQ(points[3], QPoint(monthX(l, 3), 30));
    EXPECT_EQ(points[12], QPoint(522, 175));
}

TEST(DelayTrend, PlotOf940By204)
{
    using namespace delaytrend;
    const Layout l = layout(940, 204, 60.0);
    // The plot is 940 − 60 − 50 = 830 wide and 204 − 60 = 144 high. The axis is at 30 + 144.
    EXPECT_EQ(l.plotWidth, 830);
    EXPECT_EQ(l.plotHeight, 144);
    EXPECT_EQ(l.axisY(), 174);
    std::vector<int> ys;
    QStringList labels;
    for (const GridLine& line : gridLines(l)) {
        ys.push_back(line.y);
        labels << line.label;
    }
    // Seven lines labelled 140 down to 20 in steps of 20, each placed by valueY. 140 gives 174 −
    // 133.5 = 40.5 → 40.
    EXPECT_EQ(ys, (std::vector<int> { 40, 59, 78, 97, 116, 135, 154 }));
    EXPECT_EQ(labels, QStringList({ "140", "120", "100", "80", "60", "40", "20" }));
    struct Value
    {
        double v;
        int y;
    };
    // One unit is 144/151 pixels, truncated. 75 gives 174 − 71.52 → 102, and 151 reaches the top
    // at 30. 183 gives −0.5, which truncates to 0.
    for (const Value& v : { Value { 0, 174 }, Value { 75, 102 }, Value { 150, 30 }, Value { 151, 30 },
                            Value { 152, 29 }, Value { 183, 0 } })
        EXPECT_EQ(valueY(l, v.v), v.y) << v.v;
    // As for the number trend: 30 less half of 40.5. The axis word sits at axisEnd 860 + 5 and
    // axisY + 5.
    EXPECT_EQ(ritardoAt(40.5), QPointF(9.75, 25));
    EXPECT_EQ(estrazioniAt(l), QPointF(865, 179));
    // y is the line's y + 3.
    EXPECT_EQ(gridLabelAt(GridLine { 40, QStringLiteral("140") }, 20.5), QPointF(6.5, 43));
}

TEST(DelayTrend, PointsFollowTheCountAndTheDelaysRead)
{
    using namespace delaytrend;
    const Layout l = layout(940, 204, 60.0);
    struct Case
    {
        const char* name;
        qint64 count;
        std::vector<qint64> delays;
        std::vector<QPoint> expected;
    };
    // The x step is 830/(count + 1) from 30. A count of 1 gives 445, and a count of 3 gives 237.5
    // → 237, 445 and 652.5 → 652. A delay of 0 lies on the axis at 174.
    const Case cases[] = {
        { "none", 0, {}, { { 30, 174 } } },
        { "one outcome", 1, { 75 }, { { 30, 174 }, { 445, 102 } } },
        { "three outcomes",
          3,
          { 10, 0, 20 },
          { { 30, 174 }, { 237, valueY(l, 10) }, { 445, 174 }, { 652, valueY(l, 20) } } },
        // A failed delay read draws no point beyond the delays loaded; the step stays the count's.
        { "fewer delays", 3, { 10 }, { { 30, 174 }, { 237, valueY(l, 10) } } },
        { "more delays", 1, { 75, 20 }, { { 30, 174 }, { 445, 102 } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(linePoints(l, c.count, c.delays), c.expected) << c.name;

    const RecordSet rows
        = rowsOf({ QStringLiteral("ST05_ID"), QStringLiteral("ST05_NUMBER"), QStringLiteral("ST05_RITARDO") },
                 { 4, 7, 3, 9, 7, 5, 12, 7, 13 });
    // Only ST05_RITARDO is taken, in row order. ID and number are ignored.
    EXPECT_EQ(delays(&rows), (std::vector<qint64> { 3, 5, 13 }));
    EXPECT_TRUE(delays(nullptr).empty());
}

TEST(DrawSignature, CellsColumnsAndBand)
{
    using namespace drawsignature;
    // columnX(n) is 3n, so 160 falls at 480.
    EXPECT_EQ(columnX(1), 3);
    EXPECT_EQ(columnX(159), 477);
    EXPECT_EQ(columnX(160), 480); // off the 480-pixel canvas
    EXPECT_EQ(rowY(1), 0);
    // rowY(n) is 3(n − 1), so 90 gives 267.
    EXPECT_EQ(rowY(90), 267);
    struct Band
    {
        qint64 x;
        int left;
    };
    // x is rounded down to a multiple of 3: 2 gives 0 and 479 gives 477.
    for (const Band& b :
         { Band { 0, 0 }, Band { 2, 0 }, Band { 3, 3 }, Band { 4, 3 }, Band { 477, 477 }, Band { 479, 477 } })
        EXPECT_EQ(bandLeft(b.x), b.left) << b.x;
}

TEST(DrawSignature, MarksInPaintingOrder)
{
    using namespace drawsignature;
    const RecordSet rows
        = rowsOf({ QStringLiteral("ES01_NUM1"), QStringLiteral("ES01_NUM2"), QStringLiteral("ES01_NUM3"),
                   QStringLiteral("ES01_NUM4"), QStringLiteral("ES01_NUM5"), QStringLiteral("ES01_NUM6"),
                   QStringLiteral("ES01_NUMJ"), QStringLiteral("ES01_NUMSS") },
                 { 1, 20, 30, 40, 50, 90, 5, 20, //
                   2, 3, 4, 5, 6, 7, 0, QVariant() });
    const std::vector<DrawNumbers> draws = readDraws(&rows);
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0].superStar, 20);
    // A null SuperStar reads as 0.
    EXPECT_EQ(draws[1].superStar, 0);
    const std::vector<Mark> all = marks(draws);
    // The first draw gives six numbers, a Jolly and a SuperStar (8 marks). The second gives six
    // numbers only, since its 0 Jolly and null SuperStar make no mark.
    ASSERT_EQ(all.size(), 14U); // the second draw has neither a Jolly nor a SuperStar mark
    EXPECT_EQ(all[0], (Mark { QPoint(3, 0), MarkKind::Number }));
    EXPECT_EQ(all[5], (Mark { QPoint(3, 267), MarkKind::Number }));
    // Jolly 5 sits at rowY(5) = 12 and SuperStar 20 at rowY(20) = 57, in column 3 of the first
    // draw.
    EXPECT_EQ(all[6], (Mark { QPoint(3, 12), MarkKind::Jolly }));
    // The SuperStar on one of the numbers comes last, so its colour is the one seen.
    EXPECT_EQ(all[7], (Mark { QPoint(3, 57), MarkKind::SuperStar }));
    EXPECT_EQ(all[1].at, all[7].at);
    // The second draw moves to columnX(2) = 6, and its number 2 sits at rowY(2) = 3.
    EXPECT_EQ(all[8], (Mark { QPoint(6, 3), MarkKind::Number }));
    EXPECT_TRUE(readDraws(nullptr).empty());
}

TEST(ColourTable, ColourScale)
{
    struct Rank
    {
        qint64 rank;
        QRgb colour;
    };
    const Rank ranks[] = { { 1, 0x03FC00 },  { 2, 0x06F900 },  { 10, 0x1EE100 }, { 42, 0x7E8100 }, { 43, 0x817E00 },
                           { 45, 0x877800 }, { 84, 0xFC0300 }, { 85, 0xFF0000 }, { 90, 0xFF0000 } };
    // Red is 3 × rank and green is 255 − 3 × rank. For example, 42 gives 126 and 129. Rank 85
    // reaches pure red, and 90 stays there.
    for (const Rank& r : ranks)
        EXPECT_EQ(colourtable::rankColour(r.rank).rgb() & 0xFFFFFF, r.colour) << r.rank;
}

TEST(ColourTable, CellsAndTextAnchors)
{
    using namespace colourtable;
    EXPECT_EQ(cellOrigin(1), QPoint(0, 0));
    EXPECT_EQ(cellOrigin(10), QPoint(360, 0));
    // Ten 40-pixel cells per row: 23 is column (22 % 10) = 2 and row 22 / 10 = 2, so (80, 80).
    EXPECT_EQ(cellOrigin(23), QPoint(80, 80));
    EXPECT_EQ(cellOrigin(81), QPoint(0, 320));
    EXPECT_EQ(cellOrigin(90), QPoint(360, 320));
    // The small text of 23 ends at 116 whatever its width, its baseline at 116.
    for (double width : { 6.5, 19.0, 33.75 }) {
        const QPointF at = smallTextAt(cellOrigin(23), width);
        EXPECT_DOUBLE_EQ(at.x() + width, 116.0);
        EXPECT_DOUBLE_EQ(at.y(), 116.0);
    }
    // 88.75 is 80 + 20 less half of 22.5.
    EXPECT_EQ(numberAt(cellOrigin(23), 22.5, 27.0), QPointF(88.75, 103.5));
    EXPECT_EQ(smallTextSize(Kind::Frequenze), 10);
    EXPECT_EQ(smallTextSize(Kind::Ritardi), 8);
}

TEST(ColourTable, RanksFollowTheRowsOrder)
{
    using namespace colourtable;
    // Ties keep the rows' order: 14 before 3.
    const RecordSet counts
        = rowsOf({ QStringLiteral("ST03_NUMBER"), QStringLiteral("ST03_COUNT") }, { 7, 30, 14, 25, 3, 25, 90, 1 });
    const Ranking byCount = rank(&counts, Kind::Frequenze);
    // Positions are 1-based in row order. dicNumeri keeps the count as text.
    EXPECT_EQ(byCount.dicPos, (QHash<QString, qint64> { { "7", 1 }, { "14", 2 }, { "3", 3 }, { "90", 4 } }));
    EXPECT_EQ(byCount.dicNumeri.value(QStringLiteral("14")), QStringLiteral("25"));
    EXPECT_EQ(cell(byCount, 7).fill, rankColour(1));
    EXPECT_EQ(cell(byCount, 7).smallText, QStringLiteral("30"));
    // A number the ranking lacks: white, no small text.
    EXPECT_EQ(cell(byCount, 8).fill, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(cell(byCount, 8).smallText.isEmpty());

    const RecordSet dates
        = rowsOf({ QStringLiteral("ST03_NUMBER"), QStringLiteral("ST03_LAST") },
                 { 42, QStringLiteral("2019-03-05"), 9, QVariant(), 1, QStringLiteral("2024-12-31") });
    const Ranking byDate = rank(&dates, Kind::Ritardi);
    EXPECT_EQ(byDate.dicPos.value(QStringLiteral("42")), 1);
    // Dates become dd/MM/yy.
    EXPECT_EQ(byDate.dicNumeri.value(QStringLiteral("42")), QStringLiteral("05/03/19"));
    EXPECT_EQ(byDate.dicNumeri.value(QStringLiteral("9")), QString());
    // A null date still gets its key, with an empty string.
    EXPECT_TRUE(byDate.dicNumeri.contains(QStringLiteral("9")));
    // The position follows row order, not the date: the third row gives 3.
    EXPECT_EQ(byDate.dicPos.value(QStringLiteral("1")), 3);

    const Ranking none = rank(nullptr, Kind::Frequenze);
    EXPECT_TRUE(none.dicPos.isEmpty());
    EXPECT_TRUE(none.dicNumeri.isEmpty());
}

TEST(AveragePrizes, MoneyTextsInTheLabelsOrder)
{
    // An English process locale: the page still shows Italian separators.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Two decimals, '.' for thousands, ',' for decimals, then the euro sign. 1234567.891 rounds to
    // ,89.
    EXPECT_EQ(averageprizes::moneyText(1234.5), QStringLiteral("1.234,50 €"));
    EXPECT_EQ(averageprizes::moneyText(0), QStringLiteral("0,00 €"));
    EXPECT_EQ(averageprizes::moneyText(1234567.891), QStringLiteral("1.234.567,89 €"));
    const RecordSet rows
        = rowsOf({ QStringLiteral("MEDIA_QUOTA_2"), QStringLiteral("MEDIA_QUOTA_3"), QStringLiteral("MEDIA_QUOTA_4"),
                   QStringLiteral("MEDIA_QUOTA_5"), QStringLiteral("MEDIA_QUOTA_6"), QStringLiteral("MEDIA_QUOTA_5P") },
                 { 5.2, 25.75, 300.0, 32000.5, 2000000.0, 0.0 });
    const auto texts = averageprizes::labelTexts(&rows);
    ASSERT_TRUE(texts.has_value());
    // lblInfoMed2, 3, 4, 5, 5p, 6.
    EXPECT_EQ(*texts,
              (std::array<QString, 6> { "5,20 €", "25,75 €", "300,00 €", "32.000,50 €", "0,00 €", "2.000.000,00 €" }));
    EXPECT_FALSE(averageprizes::labelTexts(nullptr).has_value());
    const RecordSet empty = rowsOf({ QStringLiteral("MEDIA_QUOTA_2") }, {});
    // A set with no rows gives no texts, as null does.
    EXPECT_FALSE(averageprizes::labelTexts(&empty).has_value());
    // Restores the default locale so later tests format with it unchanged.
    QLocale::setDefault(QLocale::c());
}
