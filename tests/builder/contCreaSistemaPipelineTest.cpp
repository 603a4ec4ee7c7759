// A whole run of "Elabora sistema" on the page: stages, ends, stop, refusals.

#include "BuilderPage.h"
#include "ListGrid.h"
#include "ResultGrid.h"
#include "Seams.h"
#include "Numbers90.h"
#include "Stages.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <new>

namespace {

/// A random source that runs out of memory: the integral stage's shuffle throws inside its worker.
class OutOfMemoryRandom final : public seams::RandomSource
{
public:
    // Every call throws, so the first shuffle that asks for a bounded value fails inside its
    // worker.
    std::int64_t bounded(std::int64_t, std::int64_t) override { throw std::bad_alloc(); }
};

class BuilderRunTest : public BuilderPageTest
{
protected:
    // Selects each number, then refreshes the page's labels once.
    void select(std::initializer_list<qint64> numbers)
    {
        for (qint64 n : numbers)
            page->oNumeri->SelezionaNumero(n);
        page->AggiornaLabel();
    }
    /// Waits for the run to end and returns the message it showed.
    QString waitForEnd()
    {
        // EXPECT rather than ASSERT, so the caller still gets a message back after a 20-second
        // timeout.
        const bool ended = QTest::qWaitFor([this] { return !page->isRunning(); }, 20000);
        EXPECT_TRUE(ended);
        const auto& calls = fakes::dialogs().calls();
        // The last dialog message, or an empty string when the run showed none.
        return calls.empty() ? QString() : calls.back().message;
    }
};

TEST_F(BuilderRunTest, ARunOfEightNumbersMakesEveryColumnAndEndsWithItsMessage)
{
    select({ 3, 11, 22, 40, 57, 61, 78, 90 });
    // Ticking the even/odd box turns on its sub-boxes' default set, which allows 2, 3 or 4 even
    // numbers.
    page->chkPariDispari->Push(); // 2, 3 or 4 even numbers
    // Fixed numbers above 0 (their boxes unticked): the start of a run then changes nothing.
    page->txtFissa1->setText(QStringLiteral("5"));
    page->txtFissa2->setText(QStringLiteral("6"));
    fakes::log().reset();
    page->cmdElabora->Push();
    // Right after the push the page is locked: Stop is live and Elabora is not.
    EXPECT_TRUE(page->isRunning());
    EXPECT_TRUE(page->cmdFerma->isEnabled());
    EXPECT_FALSE(page->cmdElabora->isEnabled());
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
    EXPECT_EQ(fakes::dialogs().calls().back().title, QStringLiteral("Elaborazione sistema"));
    // A single dialog: the end message.
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u);

    const BuilderState& state = page->state();
    EXPECT_EQ(state.Matrice.size(), 28u);
    EXPECT_EQ(state.Integrali.size(), 28u);
    // Of the 28 columns of 3 11 22 40 57 61 78 90 (four even numbers), those with 2..4 even ones.
    size_t expected = 0;
    for (size_t i = 0; i < state.Integrali.size(); ++i) {
        int even = 0;
        for (std::uint8_t n : state.Integrali[i])
            even += n % 2 == 0;
        expected += even >= 2 && even <= 4;
    }
    EXPECT_EQ(state.Condizionate.size(), expected);
    EXPECT_EQ(page->lblColMatriceNum->text(), QStringLiteral("28"));
    EXPECT_EQ(page->lblColCondizionateNum->text(), QString::number(expected));
    // The elapsed time in the label is under ten seconds, so it begins 00:00:0.
    EXPECT_TRUE(page->lblColSistInt->text().startsWith(QStringLiteral("Sistema integrale: (00:00:0")));
    EXPECT_TRUE(state.bFineElabCondizionate);
    EXPECT_FALSE(state.bSistemaDaRiElaborare);
    EXPECT_FALSE(page->cmdFerma->isEnabled());
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_FALSE(page->prgMat->isEnabled());
    const QStringList lines = fakes::log().lines();
    for (const char* line : { "thrMatrice", "tmrMatrice - end", "thrIntegrali", "tmrIntegrali - end", "thrCondizionate",
                              "tmrCondizionate - end" })
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    // One iRndNumber line: the run shuffled once.
    EXPECT_EQ(lines.filter(QStringLiteral("iRndNumber: ")).size(), 1);

    // Nothing changed: a second run keeps the three lists (no new shuffle).
    fakes::log().reset();
    fakes::dialogs().reset();
    // Same selection and conditions: the integral stage still runs but logs no new shuffle.
    page->cmdElabora->Push();
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(fakes::log().lines().filter(QStringLiteral("iRndNumber: ")).isEmpty());
    EXPECT_TRUE(fakes::log().lines().contains(QStringLiteral("thrIntegrali")));
    EXPECT_EQ(page->state().Integrali.size(), 28u);
    // A fixed-number field at 0 unticks its box at the start, which counts as a change.
    page->txtFissa1->setText(QStringLiteral("0"));
    fakes::log().reset();
    page->cmdElabora->Push();
    waitForEnd();
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("iRndNumber: ")).size(), 1);
}

TEST_F(BuilderRunTest, TheStopEndsTheRunAtTheNextTick)
{
    // 40 numbers: 3,838,380 columns, far more than a tick's worth.
    for (qint64 n = 1; n <= 40; ++n)
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    page->cmdElabora->Push();
    // Waiting for the first matrix columns makes sure the stop hits a stage already running.
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->state().Matrice.size() > 0; }, 5000));
    page->cmdFerma->Push();
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione annullata"));
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u);
    // The stop puts the counters and captions back to their empty forms.
    EXPECT_EQ(page->lblColMatriceNum->text(), QStringLiteral("0"));
    EXPECT_EQ(page->lblColSistMat->text(), QStringLiteral("Matrice:"));
    EXPECT_EQ(page->lblColSistRid->text(), QStringLiteral("Colonne ridotto:"));
    // Fewer integral columns than the full count: the run did not finish.
    EXPECT_LT(page->state().Integrali.size(), static_cast<size_t>(pipeline::countColumns(40)));
    EXPECT_TRUE(page->state().bSistemaDaRiElaborare);
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    // Neither stage thread is still running once the end message is back.
    EXPECT_FALSE(page->thrMatrice.isRunning() || page->thrIntegrali.isRunning());
    // A stopped run's columns are neither shown nor saved.
    page->cmdVisualRidotto->Push();
    EXPECT_EQ(page->grdSistema->RowCount(), 0);
}

TEST_F(BuilderRunTest, TooFewOrTooManyNumbersAreRefusedBeforeAnythingLocks)
{
    // Five numbers are refused at once: the page never enters its running state.
    select({ 1, 2, 3, 4, 5 });
    page->cmdElabora->Push();
    EXPECT_FALSE(page->isRunning());
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Seleziona almeno 6 numeri"));
    EXPECT_TRUE(page->cmdElabora->isEnabled());

    // With all 90 selected the run is refused as too many, and the explanation names the count.
    page->cmdSelTutti->Push();
    page->cmdElabora->Push();
    EXPECT_FALSE(page->isRunning());
    ASSERT_EQ(fakes::dialogs().calls().size(), 2u);
    EXPECT_EQ(fakes::dialogs().calls()[1].message, QStringLiteral("Troppi numeri selezionati"));
    EXPECT_TRUE(fakes::dialogs().calls()[1].explanation.contains(QStringLiteral("90 numeri")));
}

TEST_F(BuilderRunTest, AFixedNumberWithoutANumberIsDroppedAtTheStart)
{
    // Six numbers give a single column, C(6,6) = 1.
    select({ 1, 2, 3, 4, 5, 6 });
    // Ticked while its field shows "0": the box stays ticked until the run starts.
    page->chkFissa2->Push();
    ASSERT_TRUE(page->chkFissa2->Value());
    page->cmdElabora->Push();
    EXPECT_FALSE(page->chkFissa2->Value());
    EXPECT_EQ(page->txtFissa2->text(), QStringLiteral("0"));
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
    EXPECT_EQ(page->state().Condizionate.size(), 1u);
    EXPECT_FALSE(page->txtFissa2->isEnabled());
}

TEST_F(BuilderRunTest, AStageThatRunsOutOfMemoryEndsTheRunWithAMessageAndFreesEveryList)
{
    select({ 3, 11, 22, 40, 57, 61, 78, 90 });
    OutOfMemoryRandom outOfMemory;
    // The seam points at a local object, so it is set back right after the wait. That comes before
    // any ASSERT could end the test with the seam still pointing at a destroyed object.
    seams::setRandom(&outOfMemory);
    page->cmdElabora->Push();
    const QString message = waitForEnd();
    seams::setRandom(&fakes::random());
    // The failure shows one message whose explanation mentions memory, and the log names the
    // exception type.
    EXPECT_EQ(message, QStringLiteral("Elaborazione non riuscita"));
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, QStringLiteral("Elaborazione sistema"));
    EXPECT_TRUE(fakes::dialogs().calls()[0].explanation.contains(QStringLiteral("memoria")));
    EXPECT_TRUE(fakes::log().lines().contains(QStringLiteral("WorkerJob - std::bad_alloc")));
    // The matrix was whole when the integral stage failed: it is freed with the rest.
    const BuilderState& state = page->state();
    // All four lists are emptied and the reduced list is not marked complete, so nothing partial
    // can be shown or saved.
    EXPECT_EQ(state.Matrice.size(), 0u);
    EXPECT_EQ(state.Integrali.size(), 0u);
    EXPECT_EQ(state.Condizionate.size(), 0u);
    EXPECT_EQ(state.Ridotte.size(), 0u);
    EXPECT_FALSE(state.bRidotteComplete);
    EXPECT_TRUE(state.bSistemaDaRiElaborare);
    EXPECT_FALSE(page->thrIntegrali.isRunning());
    // No stage timer is left running.
    for (const QTimer* timer : { page->tmrMatrice, page->tmrIntegrali, page->tmrCondizionate, page->tmrRidotte })
        EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(page->lblColMatriceNum->text(), QStringLiteral("0"));
    EXPECT_EQ(page->lblColSistMat->text(), QStringLiteral("Matrice:"));
    EXPECT_EQ(page->lblColSistInt->text(), QStringLiteral("Colonne integrale:"));
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_TRUE(page->oNumeri->isEnabled());
    EXPECT_FALSE(page->cmdFerma->isEnabled());
    // Nothing whole to save.
    page->cmdSalvaSistema->Push();
    EXPECT_EQ(fakes::dialogs().calls().back().message, QStringLiteral("Nessun sistema da salvare"));

    // The page is usable: the next run builds everything anew and ends normally.
    fakes::dialogs().reset();
    // With the normal random source back, the page rebuilds 28 and 28 columns and completes the
    // reduced list.
    page->cmdElabora->Push();
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
    EXPECT_EQ(page->state().Matrice.size(), 28u);
    EXPECT_EQ(page->state().Integrali.size(), 28u);
    EXPECT_TRUE(page->state().bRidotteComplete);
}

TEST_F(BuilderRunTest, DeletingThePageDuringARunJoinsItsWorkersFirst)
{
    for (qint64 n = 1; n <= 40; ++n)
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    page->cmdElabora->Push();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->state().Matrice.size() > 0; }, 5000));
    // The matrix thread is still working when the page is destroyed.
    ASSERT_TRUE(page->thrMatrice.isRunning());
    // The worker is still appending to the page's state while the page goes.
    page.reset();
    EXPECT_EQ(fakes::dialogs().calls().size(), 0u);
}

TEST_F(BuilderRunTest, BelowTheShownSystemTheGridGoesOnInItsFamiliesColoursWithItsDividers)
{
    // Wide enough for every grid column to fit in the grab.
    page->resize(1900, 719); // the grid wide enough for every column
    // Six numbers give one row, leaving the rest of the viewport to filler rows.
    select({ 4, 8, 15, 16, 23, 42 });
    page->cmdElabora->Push();
    EXPECT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
    page->cmdVisualRidotto->Push();
    ASSERT_EQ(page->grdSistema->RowCount(), 1);
    // Lets the grid lay out and paint before its viewport is grabbed.
    QCoreApplication::processEvents();
    const ListGrid& grid = *page->grdSistema;
    const QImage image = grid.viewport()->grab().toImage();
    const PageColours& c = page->gridColours();
    struct Family
    {
        int first, last;
        QColor even, odd;
    };
    // Columns fall into three colour families, 0, 1..6 and 7..23, each with its own even and odd
    // background.
    const Family families[] = {
        { 0, 0, c.ColorSchedBack, c.ColorSchedBackAlt },
        { 1, 6, c.ColorRowBack, c.ColorRowBackAlt },
        { 7, 23, c.ColorRisBack, c.ColorRisBackAlt },
    };
    const int height = grid.RowHeight();
    // Filler rows begin one row height below row 0.
    const int firstFiller = grid.rowViewportPosition(0) + height;
    int checked = 0;
    for (int filler = 0; filler < 3; ++filler) {
        const int top = firstFiller + filler * height;
        ASSERT_LT(top + height, image.height());
        for (const Family& family : families) {
            for (int column = family.first; column <= family.last; ++column) {
                const int left = grid.columnViewportPosition(column);
                // Columns cut off at the right edge are skipped rather than read outside the
                // image.
                if (left + grid.columnWidth(column) > image.width())
                    continue;
                ++checked;
                // Row 1 is the first filler row: odd, as the rows alternate.
                const QColor expected = filler % 2 == 0 ? family.odd : family.even;
                // Three pixels in from the right edge and one below the top: background, away from
                // any divider.
                EXPECT_EQ(image.pixelColor(left + grid.columnWidth(column) - 3, top + 1), expected)
                    << "filler " << filler << " column " << column;
                // The left-edge pixel 12 rows down is the divider colour exactly where hasDivider
                // says the column has one.
                EXPECT_EQ(image.pixelColor(left, top + 12) == c.ColorCellDivider, resultgrid::hasDivider(column))
                    << "filler " << filler << " column " << column;
            }
        }
    }
    // At least 20 columns in each of the 3 filler rows, so the loop did not skip nearly
    // everything.
    EXPECT_GE(checked, 3 * 20) << "most columns in view";
}

/// Calls `visit` with every combination of `size` numbers of `numbers`, ascending.
void forEachCombination(const std::vector<qint64>& numbers, size_t size,
                        const std::function<void(const std::vector<qint64>&)>& visit)
{
    // chosen is built and unwound in place; visit receives a reference to it, valid only during
    // the call.
    std::vector<qint64> chosen;
    std::function<void(size_t)> extend = [&](size_t from) {
        if (chosen.size() == size) {
            visit(chosen);
            return;
        }
        // The bound leaves room for the numbers still needed: choosing 6 of 11 with none chosen
        // yet, i goes up to 5. An ascending input gives ascending combinations in lexicographic
        // order.
        for (size_t i = from; i + (size - chosen.size()) <= numbers.size(); ++i) {
            chosen.push_back(numbers[i]);
            extend(i + 1);
            chosen.pop_back();
        }
    };
    extend(0);
}

TEST_F(BuilderRunTest, AReducedSystemKeepsItsGuaranteeForEverySixOfTheChosenNumbers)
{
    struct Case
    {
        std::vector<qint64> numbers;
        int index; // of cboRiduzione
        size_t guarantee;
    };
    // Sizes where the fixed seeds start at the last chosen number, one on either side.
    const Case cases[] = {
        { { 2, 7, 13, 19, 26, 31, 44, 58, 63, 77, 85 }, 2, 4 },
        { { 1, 5, 9, 12, 18, 23, 27, 34, 39, 46, 51, 66, 72, 90 }, 3, 3 },
        { { 3, 6, 8, 10, 14, 20, 25, 29, 33, 37, 42, 49, 55, 61, 70, 79, 88 }, 4, 2 },
    };
    // Pairs shown: index 2 with guarantee 4 on 11 numbers, index 3 with 3 on 14, index 4 with 2 on
    // 17. The numbers are listed ascending because binary_search below needs them so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers.size());
        page->cmdAzzera->Push();
        for (qint64 n : c.numbers)
            page->oNumeri->SelezionaNumero(n);
        page->AggiornaLabel();
        page->cboRiduzione->setCurrentIndex(c.index);
        fakes::dialogs().reset();
        page->cmdElabora->Push();
        ASSERT_EQ(waitForEnd(), QStringLiteral("Elaborazione terminata"));
        const ColumnList& reduced = page->state().Ridotte;
        ASSERT_GT(reduced.size(), 0u);
        // The reduction keeps some columns, and strictly fewer than the integral system.
        ASSERT_LT(reduced.size(), page->state().Integrali.size());

        // Each column: six different chosen numbers, ascending.
        for (size_t i = 0; i < reduced.size(); ++i) {
            const ColumnNumbers& column = reduced[i];
            for (size_t k = 0; k < 6; ++k) {
                // Each value must be one of the chosen numbers and greater than the one before it.
                EXPECT_TRUE(std::binary_search(c.numbers.begin(), c.numbers.end(), qint64 { column[k] }))
                    << "column " << i << " holds " << int { column[k] };
                if (k > 0) {
                    EXPECT_LT(column[k - 1], column[k]) << "column " << i;
                }
            }
        }
        // Whichever six chosen numbers are drawn, some column holds at least the guarantee's count.
        size_t uncovered = 0;
        // All C(11,6) = 462, C(14,6) = 3003 and C(17,6) = 12376 draws are tried. Each drawn vector
        // comes ascending from forEachCombination, as binary_search needs.
        forEachCombination(c.numbers, 6, [&](const std::vector<qint64>& drawn) {
            for (size_t i = 0; i < reduced.size(); ++i) {
                const ColumnNumbers& column = reduced[i];
                const auto hits = static_cast<size_t>(std::count_if(column.begin(), column.end(), [&drawn](auto n) {
                    return std::binary_search(drawn.begin(), drawn.end(), qint64 { n });
                }));
                // The first column with enough hits settles the draw; a draw with none counts as
                // uncovered.
                if (hits >= c.guarantee)
                    return;
            }
            ++uncovered;
        });
        EXPECT_EQ(uncovered, 0u);
    }
}

} // namespace
