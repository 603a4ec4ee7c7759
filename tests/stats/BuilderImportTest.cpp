// The import buttons of both prediction windows into a real builder page.

#include "StatsFixture.h"
#include "contCheckBox.h"
#include "wStatsPronNumRit.h"
#include "wStatsPronNumSpia.h"

#include <QLabel>

namespace {

// Fixture helpers that put the builder's board into a known state, run a generation, and read the
// three counter labels that each import must refresh.
class ImportTest : public StatsTest
{
protected:
    // Each number is marked on the builder's board, then AggiornaLabel is called once so the
    // counter labels match the new selection before the test goes on.
    void select(std::initializer_list<qint64> numbers)
    {
        for (qint64 n : numbers)
            builder->oNumeri->SelezionaNumero(n);
        builder->AggiornaLabel();
    }
    /// A whole run with nothing changed during it: the builder then needs no rebuilding.
    void runToTheEnd()
    {
        // Starts a run and waits up to 20 seconds for it to end. The flag must be clear afterwards
        // so a later test can see an import set it again.
        builder->cmdElabora->Push();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !builder->isRunning(); }, 20000));
        ASSERT_FALSE(builder->state().bSistemaDaRiElaborare);
        // Clears the recorded fake dialogs so later checks for "no dialog" only count calls made
        // after the run.
        fakes::dialogs().reset();
    }
    QStringList counters() const
    {
        // The texts are returned in the order selected, free, disabled, to be compared with the
        // static overload below.
        return { builder->lblNumSel->text(), builder->lblNumDesel->text(), builder->lblNumDis->text() };
    }
    static QStringList counters(int selected, int free, int disabled)
    {
        // For example, counters(8, 82, 0) gives "Numeri selezionati: 8", "Numeri liberi: 82" and
        // "Numeri disabilitati: 0".
        return { QStringLiteral("Numeri selezionati: %1").arg(selected), QStringLiteral("Numeri liberi: %1").arg(free),
                 QStringLiteral("Numeri disabilitati: %1").arg(disabled) };
    }
    static int rowOf(const ListGrid& grid, qint64 number)
    {
        // The first column is read through wholeValue. The first row holding the number wins, and
        // -1 tells the caller that the number is absent.
        for (int r = 0; r < grid.RowCount(); ++r) {
            if (statscells::wholeValue(grid.Cell(r, 0)) == number)
                return r;
        }
        return -1;
    }
    // Clicks at a fixed point inside the button, so the import goes through the mouse path.
    void clickImport(CustButton* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10)); }
};

/// Six draws alternating 1-6 and 7-12: twelve numbers.
std::vector<synthetic::Draw> twelveNumbers()
{
    std::vector<synthetic::Draw> draws;
    for (int c = 1; c <= 6; ++c) {
        // Odd c gives 1-6 and even c gives 7-12, so each of the twelve numbers is drawn three
        // times. The dates run three days apart, from 2021-01-05 to 2021-01-20.
        const std::array<int, 6> nums
            = c % 2 == 1 ? std::array<int, 6> { 1, 2, 3, 4, 5, 6 } : std::array<int, 6> { 7, 8, 9, 10, 11, 12 };
        draws.push_back(synthetic::draw(2021, c, QDate(2021, 1, 2).addDays(3 * c), nums));
    }
    return draws;
}

TEST_F(ImportTest, TheSelectedNumberBecomesSelectedWhateverItsStateAndTheBuilderMustRebuild)
{
    write(twelveNumbers());
    select({ 20, 21, 22, 23, 24, 25, 26 });
    // Ending a full run first leaves the rebuild flag clear, so the import alone must set it.
    runToTheEnd();
    // 9 is disabled after the run. The import below still makes it selected: 8 selected, 0
    // disabled, and 90 − 8 = 82 free.
    builder->oNumeri->DisabilitaNumero(9);
    builder->AggiornaLabel();
    const qint64 changes = builder->state().changeCount;

    auto window = open<wStatsPronNumRit>();
    // With no filter, every drawn number has a row, so 9 is listed.
    window->optFiltroNessuno->Push();
    const int row = rowOf(*window->grdRis, 9);
    ASSERT_GE(row, 0);
    window->grdRis->setSelectedRow(row);
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa il numero [9] nel sistema"));
    clickImport(window->cmdImporta);
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 9, 20, 21, 22, 23, 24, 25, 26 }));
    EXPECT_EQ(counters(), counters(8, 82, 0));
    EXPECT_TRUE(builder->state().bSistemaDaRiElaborare);
    EXPECT_EQ(builder->state().changeCount, changes + 1);
    // Again: it stays selected and the builder is marked again; the window is as it was.
    clickImport(window->cmdImporta);
    // A second import of the same number adds no duplicate, yet changeCount still rises by one.
    EXPECT_EQ(selectedOnBoard().size(), 8u);
    EXPECT_EQ(builder->state().changeCount, changes + 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grdRis->SelectedRow(), row);
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(ImportTest, ImportingATwelveRowListAddsToTheSelection)
{
    write(twelveNumbers());
    select({ 80, 81 });
    builder->oNumeri->DisabilitaNumero(5);
    auto window = open<wStatsPronNumRit>();
    window->optFiltroNessuno->Push();
    ASSERT_EQ(window->grdRis->RowCount(), 12);
    // The label is made stale on purpose: only the import's own refresh can restore the counted
    // text.
    builder->lblNumSel->setText(QStringLiteral("stale"));
    clickImport(window->cmdImportaTutto);
    // All twelve rows join 80 and 81, including the disabled 5: 14 selected and 90 − 14 = 76 free.
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 80, 81 }));
    EXPECT_EQ(counters(), counters(14, 76, 0));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grdRis->RowCount(), 12);
}

/// Four draws: 1-6, 7-12, then 1 and 13-17, then 7 and 18-22. 18-22 are drawn only in the newest
/// draw, which nothing follows yet, so they have no likeable numbers; 7-12 follow 1-6 once and
/// 7 and 18-22 follow 1 and 13-17 once; 1 and 13-17 follow 7-12 once.
std::vector<synthetic::Draw> spyDraws()
{
    const QDate d(2020, 1, 2);
    // The draws are two days apart. Row 0 of the draws grid is the newest draw, and row 3 is the
    // oldest.
    return { synthetic::draw(2020, 1, d, { 1, 2, 3, 4, 5, 6 }),
             synthetic::draw(2020, 2, d.addDays(2), { 7, 8, 9, 10, 11, 12 }),
             synthetic::draw(2020, 3, d.addDays(4), { 1, 13, 14, 15, 16, 17 }),
             synthetic::draw(2020, 4, d.addDays(6), { 7, 18, 19, 20, 21, 22 }) };
}

TEST_F(ImportTest, LikeableImportsSkipTheZerosAndStillRefreshTheCounters)
{
    write(spyDraws());
    auto window = open<wStatsPronNumSpia>();
    ListGrid& draws = *window->grdEstr;
    ASSERT_EQ(draws.RowCount(), 4);
    draws.setSelectedRow(0); // the newest draw: 7, 18-22
    ListGrid& likeable = *window->grdSimp;
    // 18 occurs only in the newest draw, so all five of its likeable columns are 0.
    ASSERT_EQ(rows(likeable)[1], (QStringList { "N.2", "18", "0", "0", "0", "0", "0", "0" }));
    likeable.setSelectedRow(1);
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa [0-0-0-0-0] nel sistema"));
    builder->lblNumSel->setText(QStringLiteral("stale"));
    const qint64 changes = builder->state().changeCount;
    clickImport(window->cmdImporta);
    // Zeros are skipped, so nothing is selected, but the import still counts as one change and
    // refreshes the label.
    EXPECT_TRUE(selectedOnBoard().empty());
    EXPECT_EQ(counters(), counters(0, 90, 0));
    EXPECT_EQ(builder->state().changeCount, changes + 1);

    // The drawn number itself is never imported; a disabled likeable number becomes selected.
    builder->oNumeri->DisabilitaNumero(13);
    likeable.setSelectedRow(0);
    EXPECT_EQ(rows(likeable)[0], (QStringList { "N.1", "7", "1", "13", "14", "15", "16", "5" }));
    clickImport(window->cmdImporta);
    // 13 was disabled just before and ends up selected.
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 13, 14, 15, 16 }));

    // Every row of the draw 1-6: 1 is followed by 7-12 and by 7 and 18-22, the others by 7-12 only.
    draws.setSelectedRow(3);
    clickImport(window->cmdImportaTutto);
    // The imported rows add 7-11 to the earlier 1 and 13-16: 10 selected and 80 free.
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 7, 8, 9, 10, 11, 13, 14, 15, 16 }));
    EXPECT_EQ(counters(), counters(10, 80, 0));

    // Without a selected likeable row neither button imports.
    likeable.setSelectedRow(-1);
    // 1 is deselected so that any import of it would show. It stays out below.
    builder->oNumeri->DeselezionaNumero(1);
    window->cmdImporta->Push();
    window->cmdImportaTutto->Push();
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 7, 8, 9, 10, 11, 13, 14, 15, 16 }));
}

TEST_F(ImportTest, ARunningGenerationRefusesTheImport)
{
    write(twelveNumbers());
    auto window = open<wStatsPronNumRit>();
    select({ 30, 31, 32, 33, 34, 35, 36, 37 });
    builder->cmdElabora->Push();
    // The run is checked as still going right after the push, so the click below lands during it.
    ASSERT_TRUE(builder->isRunning());
    const qint64 changes = builder->state().changeCount;
    clickImport(window->cmdImportaTutto);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, QStringLiteral("Pronostico numeri in base ai ritardi"));
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("I numeri non sono stati importati nel sistema."));
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 30, 31, 32, 33, 34, 35, 36, 37 }));
    // A refused import leaves changeCount unchanged.
    EXPECT_EQ(builder->state().changeCount, changes);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !builder->isRunning(); }, 20000));
    // After the run the same click imports.
    clickImport(window->cmdImportaTutto);
    // 30-37 lie outside the listed 1-12, so every grid row adds one selection.
    EXPECT_EQ(selectedOnBoard().size(), 8u + static_cast<size_t>(window->grdRis->RowCount()));
}

TEST_F(ImportTest, WithoutABuilderPageNothingHappens)
{
    write(twelveNumbers());
    auto window = open<wStatsPronNumRit>();
    // Detaching the page makes the import only log once, with no dialog and no selection.
    links.page = nullptr;
    clickImport(window->cmdImportaTutto);
    EXPECT_TRUE(selectedOnBoard().empty());
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(logged(QStringLiteral("statsimport.toBuilder - builder page not attached")), 1);
}

} // namespace
