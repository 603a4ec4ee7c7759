// The three chart windows on real archive files: the number trend, the delay trend and the draw
// signature; their opening states, their controls, and probe pixels of their charts.

#include "BoxNumber.h"
#include "Canvas.h"
#include "ChartText.h"
#include "DelayTrend.h"
#include "NumberTrend.h"
#include "Numbers90light.h"
#include "StatsFixture.h"
#include "wStatsAndamentoNumeri.h"
#include "wStatsAndamentoRitardi.h"
#include "wStatsFirmaGrafica.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QMouseEvent>

namespace {

const QColor kGold(0xFD, 0xC3, 0x00);

/// The centre of number n's cell on a 300 × 270 light picker (cells of 29 pixels).
QPoint pickerCell(int n)
{
    return QPoint((n - 1) % 10 * 29 + 14, (n - 1) / 10 * 29 + 14);
}

void clickNumber(Numbers90light* picker, int n)
{
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, pickerCell(n));
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

/// Selects the year's item in a year pop-up.
void chooseYear(QComboBox* box, int year)
{
    const int index = box->findText(QString::number(year));
    ASSERT_GE(index, 0) << year;
    box->setCurrentIndex(index);
}

QStringList pickedNumbers(const Numbers90light& picker)
{
    QStringList picked;
    for (int n = 1; n <= 90; ++n) {
        if (picker.Numeri[static_cast<size_t>(n)] == 1)
            picked << QString::number(n);
    }
    return picked;
}

} // namespace

// ---- Number trend -------------------------------------------------------------------------------

class NumberTrendTest : public StatsTest
{
protected:
    void TearDown() override
    {
        window.reset();
        StatsTest::TearDown();
    }
    /// The chart's plot, measured as the chart measures it.
    numbertrend::Layout plot() const
    {
        return numbertrend::layout(
            window->picRis->width(), window->picRis->height(),
            charttext::width(charttext::font(*window->picRis, 12, false), QStringLiteral("Mesi")));
    }
    std::unique_ptr<wStatsAndamentoNumeri> window;
};

TEST_F(NumberTrendTest, OpensWithNoNumberAndTheCurrentYear)
{
    window = open<wStatsAndamentoNumeri>();
    const int year = QDate::currentDate().year();
    EXPECT_EQ(window->cboAnno->currentText(), QString::number(year));
    EXPECT_EQ(window->cboAnno->count(), year - 1996);
    EXPECT_EQ(window->cboAnno->itemText(window->cboAnno->count() - 1), QStringLiteral("1997"));
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());

    window->cmdSelTutti->Push();
    EXPECT_EQ(pickedNumbers(*window->oNum).size(), 90);
    window->cmdAzzera->Push();
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());
    window->cmdAzzera->Push();
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());
}

TEST_F(NumberTrendTest, APickedNumberRunsThroughItsMonthlyCounts)
{
    // 2020: number 7 three times in March and once in May; 2019 holds no 7.
    write({ synthetic::draw(2019, 1, QDate(2019, 3, 2), { 1, 2, 3, 4, 5, 6 }),
            synthetic::draw(2020, 1, QDate(2020, 3, 2), { 7, 11, 12, 13, 14, 15 }),
            synthetic::draw(2020, 2, QDate(2020, 3, 5), { 21, 7, 22, 23, 24, 25 }),
            synthetic::draw(2020, 3, QDate(2020, 3, 9), { 31, 32, 7, 33, 34, 35 }),
            synthetic::draw(2020, 4, QDate(2020, 5, 9), { 41, 42, 43, 7, 44, 45 }) });
    window = open<wStatsAndamentoNumeri>();
    const QColor line(0x12, 0x34, 0xB6);
    window->oNum->ColorBackNumeri[7] = line;
    chooseYear(window->cboAnno, 2020);
    clickNumber(window->oNum, 7);
    ASSERT_EQ(pickedNumbers(*window->oNum), QStringList { QStringLiteral("7") });

    const numbertrend::Layout l = plot();
    QImage chart = window->picRis->grab().toImage();
    // March's point on the grid line labelled 3, May's on the line labelled 1, June on the axis.
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 3), numbertrend::gridY(l, 4)), line);
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 3) + 1, numbertrend::gridY(l, 4) + 1), line);
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 5), numbertrend::gridY(l, 6)), line);
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 6), l.axisY()), line);
    // The line is two pixels thick, below and right of its points: on the axis it covers the row
    // under it too.
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 7) + 3, l.axisY() + 1), line);
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 7) + 3, l.axisY() + 2), QColor(0xFF, 0xFF, 0xFF));
    // A grid line away from the line keeps its colour; so does the border.
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 9), 100), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(chart, 0, 100), kGold);

    // Another year: the same number and colour, no outcome, so the line lies on the axis.
    chooseYear(window->cboAnno, 2019);
    chart = window->picRis->grab().toImage();
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 3), numbertrend::gridY(l, 4)), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 3), l.axisY()), line);

    // A second click frees the number and its line goes.
    clickNumber(window->oNum, 7);
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());
    chart = window->picRis->grab().toImage();
    EXPECT_EQ(at(chart, numbertrend::monthX(l, 3) + 1, l.axisY()), QColor(0x88, 0x88, 0x88));
}

// ---- Delay trend ------------------------------------------------------------------------------

class DelayTrendTest : public StatsTest
{
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        // Delays by number, in the order recorded: 11: 3 5 13; 12: 2 3 9 10; 13: 20 60 100 (one delay
        // equal to the average); 20: 10 20 60 110; 30: 1234. 20 last came out in draw 10 of 2021,
        // and draws 11 to 150 of 2021 are stored after it.
        const std::vector<std::pair<int, int>> delays {
            { 11, 3 },  { 12, 2 },  { 20, 10 },  { 11, 5 },    { 12, 3 },  { 20, 20 }, { 12, 9 },  { 11, 13 },
            { 20, 60 }, { 12, 10 }, { 20, 110 }, { 30, 1234 }, { 13, 20 }, { 13, 60 }, { 13, 100 }
        };
        for (const auto& [number, delay] : delays) {
            ASSERT_TRUE(mDB::DB->SQLExecute(
                QStringLiteral("insert into ST05_NUM_RITARDI (ST05_NUMBER, ST05_RITARDO) values (%1, %2)")
                    .arg(number)
                    .arg(delay)));
        }
        ASSERT_TRUE(
            mDB::DB->SQLExecute(QStringLiteral("insert into ST03_NUMBERS values (20, 5, '2021-01-20', 2021, 10)")));
        ASSERT_TRUE(mDB::DB->SQLExecute(
            QStringLiteral("with recursive c(k) as (select 11 union all select k + 1 from c where k < 150) "
                           "insert into ES01_ESTRAZIONI select 2021, k, '2021-12-30', 1, 2, 3, 4, 5, 6, 7, 8 from c")));
    }
    void TearDown() override
    {
        window.reset();
        StatsTest::TearDown();
    }
    QStringList values() const
    {
        return { window->oMedio->Valore, window->oMassimo->Valore, window->oNumUscite->Valore,
                 window->oPronostico->Valore, window->oAttuale->Valore };
    }
    delaytrend::Layout plot() const
    {
        return delaytrend::layout(
            window->picRis->width(), window->picRis->height(),
            charttext::width(charttext::font(*window->picRis, 12, false), QStringLiteral("Estrazioni")));
    }
    std::unique_ptr<wStatsAndamentoRitardi> window;
};

TEST_F(DelayTrendTest, OneNumberAtATimeAndItsFiveValues)
{
    window = open<wStatsAndamentoRitardi>();
    const QStringList zeros { "0", "0", "0", "0", "0" };
    EXPECT_EQ(values(), zeros);
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(window->oNum->ColorBackNumeri[static_cast<size_t>(n)], kGold) << n;

    // Average, longest, count, break point (the average of the delays from the average up), current.
    clickNumber(window->oNum, 11);
    EXPECT_EQ(values(), QStringList({ "7", "13", "3", "13", "0" }));
    clickNumber(window->oNum, 12);
    EXPECT_EQ(pickedNumbers(*window->oNum), QStringList { QStringLiteral("12") });
    EXPECT_EQ(values(), QStringList({ "6", "10", "4", "9", "0" }));
    // 60 is 13's average and counts towards its break point: (60 + 100) / 2.
    clickNumber(window->oNum, 13);
    EXPECT_EQ(values(), QStringList({ "60", "100", "3", "80", "0" }));
    clickNumber(window->oNum, 20);
    EXPECT_EQ(values(), QStringList({ "50", "110", "4", "85", "140" }));
    clickNumber(window->oNum, 30);
    EXPECT_EQ(window->oMassimo->Valore, QStringLiteral("1234"));
    // The picked number again: nothing picked, every box back to 0.
    clickNumber(window->oNum, 30);
    EXPECT_TRUE(pickedNumbers(*window->oNum).isEmpty());
    EXPECT_EQ(values(), zeros);
}

TEST_F(DelayTrendTest, ReferenceLinesInTheirBoxColoursAndTheDelayLine)
{
    window = open<wStatsAndamentoRitardi>();
    const delaytrend::Layout l = plot();
    const int probeX = l.axisEnd() - 10;
    const QColor green(0x74, 0xB2, 0x43), blue(0x0F, 0x7F, 0xFE), red(0xFC, 0x66, 0x65), purple(0xCC, 0x66, 0xFE);

    // At the opening every box holds 0: the four lines lie on the axis, the longest delay's on top.
    QImage chart = window->picRis->grab().toImage();
    EXPECT_EQ(at(chart, probeX, l.axisY()), purple);
    EXPECT_EQ(at(chart, probeX, l.axisY() + 1), purple);

    clickNumber(window->oNum, 20);
    chart = window->picRis->grab().toImage();
    struct Reference
    {
        double value;
        QColor colour;
    };
    for (const Reference& r :
         { Reference { 140, green }, Reference { 50, blue }, Reference { 85, red }, Reference { 110, purple } }) {
        const int y = delaytrend::valueY(l, r.value);
        EXPECT_EQ(at(chart, probeX, y), r.colour) << r.value;
        EXPECT_EQ(at(chart, probeX, y + 1), r.colour) << r.value;
    }
    // The delay line: gold from the origin through the delays, the k-th of n at k / (n + 1) of the
    // plot's width, none past the last point.
    const int plotHeight = window->picRis->height() - 60;
    ASSERT_EQ(l.plotHeight, plotHeight);
    const auto handY = [&](int delay) { return static_cast<int>(30 + plotHeight - delay * (plotHeight / 151.0)); };
    struct Point
    {
        int number;
        int k;
        int parts;
        int delay;
    };
    const auto linePasses = [&](const QImage& image, const Point& p) {
        const int x = static_cast<int>(30 + p.k * (l.plotWidth / static_cast<double>(p.parts)));
        EXPECT_EQ(at(image, x, handY(p.delay)), kGold) << p.number << " point " << p.k;
    };
    for (const Point& p : { Point { 20, 0, 5, 0 }, Point { 20, 1, 5, 10 }, Point { 20, 2, 5, 20 },
                            Point { 20, 3, 5, 60 }, Point { 20, 4, 5, 110 } })
        linePasses(chart, p);
    EXPECT_EQ(at(chart, probeX, handY(30)), QColor(0xFF, 0xFF, 0xFF));

    // 13: its break point 80 counts the delay equal to its average 60.
    clickNumber(window->oNum, 13);
    chart = window->picRis->grab().toImage();
    EXPECT_EQ(at(chart, probeX, handY(80)), red);
    for (const Point& p :
         { Point { 13, 0, 4, 0 }, Point { 13, 1, 4, 20 }, Point { 13, 2, 4, 60 }, Point { 13, 3, 4, 100 } })
        linePasses(chart, p);
}

// ---- Draw signature -----------------------------------------------------------------------------

class DrawSignatureTest : public StatsTest
{
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        synthetic::Draw first = synthetic::draw(2020, 1, QDate(2020, 1, 4), { 1, 20, 30, 40, 50, 90 });
        first.jolly = 5;
        first.superstar = 20; // over one of the six numbers
        synthetic::Draw second = synthetic::draw(2020, 2, QDate(2020, 1, 7), { 2, 3, 4, 60, 61, 62 });
        second.superstar = 88; // no Jolly
        write({ synthetic::draw(2019, 1, QDate(2019, 1, 5), { 10, 11, 12, 13, 14, 15 }), first, second });
    }
    void TearDown() override
    {
        window.reset();
        StatsTest::TearDown();
    }
    void send(QEvent&& event) { QApplication::sendEvent(window->picRis, &event); }
    void enter(const QPoint& p) { send(QEnterEvent(p, p, window->picRis->mapToGlobal(p))); }
    void move(const QPoint& p)
    {
        send(QMouseEvent(QEvent::MouseMove, p, window->picRis->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier));
    }
    void leave() { send(QEvent(QEvent::Leave)); }
    QImage chart() const { return window->picRis->grab().toImage(); }
    std::unique_ptr<wStatsFirmaGrafica> window;
};

TEST_F(DrawSignatureTest, MarksOfTheYearsDraws)
{
    window = open<wStatsFirmaGrafica>();
    EXPECT_EQ(window->cboAnno->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(window->bOver);
    chooseYear(window->cboAnno, 2020);
    const QImage image = chart();
    const QColor black(0, 0, 0), red(0xFF, 0, 0), blue(0x00, 0x80, 0xFF), white(0xFF, 0xFF, 0xFF);
    // First draw at x = 3: numbers, the Jolly 5, the SuperStar 20 over the number 20.
    EXPECT_EQ(at(image, 4, 1), black); // number 1 (row 0 under the frame)
    EXPECT_EQ(at(image, 5, 268), black); // number 90
    EXPECT_EQ(at(image, 4, 13), red);
    EXPECT_EQ(at(image, 4, 58), blue);
    // Second draw at x = 6: its SuperStar 88 and no Jolly mark.
    EXPECT_EQ(at(image, 7, 262), blue);
    EXPECT_EQ(at(image, 7, 4), black);
    // The first column and the columns after the last draw stay empty; grid lines every 3.
    EXPECT_EQ(at(image, 1, 58), white);
    EXPECT_EQ(at(image, 10, 58), white);
    EXPECT_EQ(at(image, 9, 58), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(at(image, 479, 100), QColor(0x33, 0x33, 0x33));

    // 2019's one draw: number 10 in the first column; the 2020 marks are gone.
    chooseYear(window->cboAnno, 2019);
    const QImage other = chart();
    EXPECT_EQ(at(other, 4, 28), black);
    EXPECT_EQ(at(other, 4, 58), white);
}

TEST_F(DrawSignatureTest, TheBandFollowsThePointerUnderTheMarks)
{
    window = open<wStatsFirmaGrafica>();
    chooseYear(window->cboAnno, 2020);
    const QColor yellow(0xFF, 0xFF, 0x00), white(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(at(chart(), 400, 100), white);
    const int reads = window->yearReads();

    enter(QPoint(400, 100));
    move(QPoint(400, 100));
    EXPECT_TRUE(window->bOver);
    EXPECT_EQ(window->xMouse, 400);
    EXPECT_EQ(window->yMouse, 100);
    QImage image = chart();
    for (int x : { 399, 400, 401 })
        EXPECT_EQ(at(image, x, 100), yellow) << x;
    EXPECT_EQ(at(image, 399, 99), yellow); // over the grid lines
    EXPECT_EQ(at(image, 403, 100), white);

    // Over the first draw's column the marks stay on top of the band.
    move(QPoint(5, 50));
    image = chart();
    EXPECT_EQ(at(image, 4, 4), yellow);
    EXPECT_EQ(at(image, 4, 58), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(at(image, 400, 100), white);
    move(QPoint(1, 50));
    EXPECT_EQ(at(chart(), 1, 100), yellow);
    move(QPoint(479, 50));
    image = chart();
    EXPECT_EQ(at(image, 477, 100), yellow);
    EXPECT_EQ(at(image, 476, 100), white);

    leave();
    EXPECT_FALSE(window->bOver);
    EXPECT_EQ(at(chart(), 478, 100), white);
    // Paints while the pointer moves read no draws: only a change of year does.
    EXPECT_EQ(window->yearReads(), reads);
    chooseYear(window->cboAnno, 2019);
    chart();
    EXPECT_EQ(window->yearReads(), reads + 1);
}
