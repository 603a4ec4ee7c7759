// The twin-frequency window on real archive files: three searches side by side, a new start,
// searches that find nothing or fail, closing during a search, the imports and the painting.

#include "wStatsFreqGemelli.h"
#include "FrequencyFixture.h"

#include <QLabel>
#include <QThread>
#include <QTimer>

namespace {

// Tears down the window before the base fixture's teardown, so it is destroyed before the state
// that fixture releases.
class TwinWindowTest : public FrequencyWindowTest
{
protected:
    void TearDown() override
    {
        window.reset();
        FrequencyWindowTest::TearDown();
    }
    // Index g means the same grid in each of these helpers: 0 for single twins, 1 for pairs and 2
    // for triples.
    std::vector<ListGrid*> grids() const { return { window->grdRis1, window->grdRis2, window->grdRis3 }; }
    std::vector<QTimer*> timers() const { return { window->TmrRicerca1, window->TmrRicerca2, window->TmrRicerca3 }; }
    std::vector<CustButton*> imports() const
    {
        return { window->cmdImporta1, window->cmdImporta2, window->cmdImporta3 };
    }
    std::vector<bool> workersRunning() const
    {
        return { window->ThrRicerca1.isRunning(), window->ThrRicerca2.isRunning(), window->ThrRicerca3.isRunning() };
    }
    /// Clicks "Ricerca Gemelli" and waits until all three searches are shown.
    void searchAll()
    {
        click(window->cmdElabora);
        ASSERT_FALSE(window->cmdElabora->isEnabled());
        // Waiting for the button alone is not enough. It comes back with the third search while
        // the first two timers may still be running, so the wait also needs every timer stopped,
        // for up to 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const std::vector<QTimer*> all = timers();
                return window->cmdElabora->isEnabled()
                    && std::none_of(all.begin(), all.end(), [](QTimer* t) { return t->isActive(); });
            },
            20000));
    }

    std::unique_ptr<wStatsFreqGemelli> window;
};

TEST_F(TwinWindowTest, TheFormAtOpening)
{
    window = open<wStatsFreqGemelli>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Frequenze Gemelli"));
    EXPECT_EQ(window->size(), QSize(960, 560));
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("Frequenze Gemelli"));
    EXPECT_EQ(window->cmdElabora->Caption(), QStringLiteral("Ricerca Gemelli"));
    const std::vector<QStringList> headings {
        { "Posizione", "Gemello", "N.Uscite" },
        { "Posizione", "Gemello 1", "Gemello 2", "N.Uscite" },
        { "Posizione", "Gemello 1", "Gemello 2", "Gemello 3", "N.Uscite" },
    };
    // Grid g has g + 3 columns: position, one to three twins, and the count. The first and last
    // columns are right-aligned, the twin columns centred, and every column is 70 wide.
    for (size_t g = 0; g < 3; ++g) {
        ListGrid& grid = *grids()[g];
        ASSERT_EQ(grid.ColumnCount(), headings[g].size()) << g;
        EXPECT_EQ(grid.RowCount(), 0);
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            EXPECT_EQ(grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[g][c]);
            const bool right = c == 0 || c == grid.ColumnCount() - 1;
            EXPECT_EQ(grid.columnAlignment(c) & Qt::AlignHorizontal_Mask, right ? Qt::AlignRight : Qt::AlignHCenter);
            EXPECT_EQ(grid.columnWidth(c), 70);
        }
        EXPECT_FALSE(imports()[g]->isEnabled());
        EXPECT_EQ(timers()[g]->interval(), 300);
        EXPECT_FALSE(timers()[g]->isActive());
    }
    EXPECT_EQ(window->grdRis3->geometry(), QRect(570, 134, 370, 310));
    EXPECT_EQ(window->cmdImporta2->Caption(), QStringLiteral("Importa coppia di gemelli nel sistema"));
    EXPECT_EQ(window->cmdImporta2->geometry(), QRect(260, 450, 300, 32));
    EXPECT_EQ(window->cmdClose->geometry(), QRect(20, 508, 200, 32));
}

TEST_F(TwinWindowTest, TheThreeSearchesFillTheirGridsAndANewStartEmptiesThemAtOnce)
{
    write(knownDraws());
    window = open<wStatsFreqGemelli>();
    click(window->cmdElabora);
    EXPECT_FALSE(window->cmdElabora->isEnabled());
    EXPECT_FALSE(window->cmdClose->isEnabled());
    // One click starts all three worker threads at once, and each gets its own active 300 ms
    // timer.
    EXPECT_EQ(workersRunning(), std::vector<bool>(3, true));
    for (QTimer* timer : timers())
        EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->cmdElabora->isEnabled(); }, 20000));
    // The third search brings the buttons back; the other two end as well.
    EXPECT_TRUE(window->cmdClose->isEnabled());
    // The third timer has stopped once the buttons are back, but timers 1 and 2 may not have,
    // hence the separate wait below.
    EXPECT_FALSE(window->TmrRicerca3->isActive());
    EXPECT_EQ(rows(*window->grdRis3).size(), 20u);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->TmrRicerca1->isActive() && !window->TmrRicerca2->isActive(); },
                                20000));
    EXPECT_EQ(workersRunning(), std::vector<bool>(3, false));

    // Positions are written as ordinals starting at "1°". Counts fall down the grid, and 11, with
    // four exits, leads the single twins.
    EXPECT_EQ(rows(*window->grdRis1),
              (std::vector<QStringList> { { "1°", "11", "4" },
                                          { "2°", "22", "3" },
                                          { "3°", "33", "2" },
                                          { "4°", "44", "1" },
                                          { "5°", "55", "1" },
                                          { "6°", "66", "1" } }));
    const std::vector<QStringList> pairs = rows(*window->grdRis2);
    ASSERT_EQ(pairs.size(), 15u);
    EXPECT_EQ(pairs[0], (QStringList { "1°", "11", "22", "3" }));
    EXPECT_EQ(pairs[2], (QStringList { "3°", "22", "33", "2" }));
    EXPECT_EQ(pairs[14][0], QStringLiteral("15°"));
    // The pairs grid must match, row for row, what the fixture's own query returns for pairs.
    EXPECT_EQ(pairs, queryRows(mDB::FrequencyKind::Gemelli2, 2, 1000));
    EXPECT_EQ(rows(*window->grdRis3)[0], (QStringList { "1°", "11", "22", "33", "2" }));
    EXPECT_EQ(rows(*window->grdRis3), queryRows(mDB::FrequencyKind::Gemelli3, 3, 1000));
    for (size_t g = 0; g < 3; ++g) {
        // When the searches finish, each grid has its first row selected and each import button is
        // enabled.
        EXPECT_EQ(grids()[g]->SelectedRow(), 0) << g;
        EXPECT_TRUE(imports()[g]->isEnabled()) << g;
    }

    // A new start empties all three grids at once, before any worker has reported.
    click(window->cmdElabora);
    for (ListGrid* grid : grids())
        EXPECT_EQ(grid->RowCount(), 0);
    // The import buttons stay enabled, and find nothing to send.
    const qint64 changes = builder->state().changeCount;
    // The buttons are still enabled, but with empty grids a click sends nothing, so changeCount
    // must not move.
    for (CustButton* button : imports()) {
        EXPECT_TRUE(button->isEnabled());
        click(button);
    }
    EXPECT_EQ(builder->state().changeCount, changes);
    // A second full search on the same archive gives the same pairs again.
    searchAll();
    EXPECT_EQ(rows(*window->grdRis2), pairs);
    EXPECT_EQ(window->grdRis1->RowCount(), 6);
}

TEST_F(TwinWindowTest, OnlyTheThirdSearchGivesTheButtonsBack)
{
    write(knownDraws());
    window = open<wStatsFreqGemelli>();
    click(window->cmdElabora);
    // Every worker done before any tick runs; then the ticks are let through one timer at a time.
    const auto finished = [this] {
        return window->ThrRicerca1.isFinished() && window->ThrRicerca2.isFinished() && window->ThrRicerca3.isFinished();
    };
    for (int wait = 0; wait < 20000 && !finished(); ++wait)
        QThread::msleep(1);
    ASSERT_TRUE(finished());
    window->TmrRicerca2->stop();
    window->TmrRicerca3->stop();
    const auto buttons = [this] {
        return std::vector<bool> { window->cmdElabora->isEnabled(), window->cmdClose->isEnabled(),
                                   window->cmdImporta1->isEnabled(), window->cmdImporta2->isEnabled(),
                                   window->cmdImporta3->isEnabled() };
    };
    const std::vector<bool> none(5, false);
    // Once timer 1 has ticked, grid 1 is filled, but all five buttons must still be off.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->TmrRicerca1->isActive(); }, 20000));
    EXPECT_EQ(window->grdRis1->RowCount(), 6);
    EXPECT_EQ(buttons(), none);
    window->TmrRicerca2->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->TmrRicerca2->isActive(); }, 20000));
    EXPECT_EQ(window->grdRis2->RowCount(), 15);
    EXPECT_EQ(buttons(), none);
    window->TmrRicerca3->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->TmrRicerca3->isActive(); }, 20000));
    EXPECT_EQ(window->grdRis3->RowCount(), 20);
    // Only the tick of timer 3 turns on the search, close and all three import buttons.
    EXPECT_EQ(buttons(), std::vector<bool>(5, true));
}

TEST_F(TwinWindowTest, EachImportButtonSendsItsOwnGridsSelectedRow)
{
    write(knownDraws());
    window = open<wStatsFreqGemelli>();
    searchAll();
    // Number 22 is disabled and 5 is selected before the import; AggiornaLabel refreshes the
    // counters read below.
    builder->oNumeri->DisabilitaNumero(22);
    builder->oNumeri->SelezionaNumero(5);
    builder->AggiornaLabel();
    qint64 changes = builder->state().changeCount;

    // The top pair is 11 and 22, so this import has to re-enable 22.
    ASSERT_EQ(window->grdRis2->Cell(0, 1) + window->grdRis2->Cell(0, 2), QStringLiteral("1122"));
    click(window->cmdImporta2);
    // 5 stays selected and the pair is added. 22 leaves the disabled state, so 3 numbers are
    // selected, 90 − 3 = 87 are free and none are disabled.
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 5, 11, 22 }));
    EXPECT_EQ(counters(), (QStringList { "Numeri selezionati: 3", "Numeri liberi: 87", "Numeri disabilitati: 0" }));
    EXPECT_TRUE(builder->state().bSistemaDaRiElaborare);
    // Each import that sends numbers raises changeCount by exactly one.
    EXPECT_EQ(builder->state().changeCount, ++changes);

    // grdRis1 without a selection: its button does nothing, although the others' grids have one.
    window->grdRis1->setSelectedRow(-1);
    ASSERT_TRUE(window->cmdImporta1->isEnabled());
    click(window->cmdImporta1);
    EXPECT_EQ(builder->state().changeCount, changes);

    // The last of the twenty triples is row 19.
    window->grdRis3->setSelectedRow(19);
    const QStringList last = rows(*window->grdRis3)[19];
    click(window->cmdImporta3);
    // The set merges the triple with the numbers already selected, dropping any repeats. Its
    // ascending order matches how selectedOnBoard lists numbers from 1 to 90.
    std::set<qint64> expected { 5, 11, 22 };
    for (int c = 1; c <= 3; ++c)
        expected.insert(last[c].toInt());
    EXPECT_EQ(selectedOnBoard(), std::vector<qint64>(expected.begin(), expected.end()));
    EXPECT_EQ(builder->state().changeCount, ++changes);
    EXPECT_TRUE(window->isVisible());
    // No dialog is raised by any of the imports, and the window stays open.
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(TwinWindowTest, SearchesThatFindNothingOrFailEnd)
{
    // The archive is empty here, so all three searches find nothing. Every import stays off, but
    // Close still comes back.
    window = open<wStatsFreqGemelli>();
    searchAll();
    for (size_t g = 0; g < 3; ++g) {
        EXPECT_EQ(grids()[g]->RowCount(), 0);
        EXPECT_FALSE(imports()[g]->isEnabled());
    }
    EXPECT_TRUE(window->cmdClose->isEnabled());

    // The third query fails: the buttons come back, and the imports follow its empty grid.
    write(knownDraws());
    // Dropping the triples table makes only the third query fail. Exactly one log line for it is
    // expected, and all three imports follow the empty third grid.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("drop table TB08_STATS_GEMELLI_3")));
    searchAll();
    EXPECT_EQ(window->grdRis1->RowCount(), 6);
    EXPECT_EQ(window->grdRis2->RowCount(), 15);
    EXPECT_EQ(window->grdRis3->RowCount(), 0);
    for (CustButton* button : imports())
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(window->cmdClose->isEnabled());
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("mDB.GetRs_StatsFreqGemelli3 - ")).size(), 1);
}

TEST_F(TwinWindowTest, EscDuringTheSearchesJoinsTheWorkersAndCloses)
{
    // 3000 draws keep the workers busy long enough for Esc to arrive while all three are still
    // running.
    write(synthetic::randomDraws(3000, 99));
    window = open<wStatsFreqGemelli>();
    click(window->cmdElabora);
    ASSERT_EQ(workersRunning(), std::vector<bool>(3, true));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // By the time the Esc key click returns, all three workers have stopped and no timer is left
    // active.
    EXPECT_EQ(workersRunning(), std::vector<bool>(3, false));
    for (QTimer* timer : timers())
        EXPECT_FALSE(timer->isActive());

    // Reopening makes a new window that starts with an empty grid and can search again.
    window = open<wStatsFreqGemelli>();
    EXPECT_EQ(window->grdRis1->RowCount(), 0);
    searchAll();
    EXPECT_EQ(window->grdRis1->RowCount(), 8);
}

TEST_F(TwinWindowTest, FillerRowsAndTheSelectedRowOfAnInactiveWindow)
{
    write(knownDraws());
    window = open<wStatsFreqGemelli>();
    searchAll();
    ListGrid& grid = *window->grdRis1;
    ASSERT_EQ(grid.RowCount(), 6);
    // Samples are taken two pixels into a cell of the viewport as painted, with the grid scrolled
    // to its top.
    const QImage image = grab(grid);
    const auto at = [&](const QImage& shot, int row, int column) {
        return QColor(shot.pixel(cellOrigin(grid, row, column) + QPoint(2, 2)));
    };
    // In the selected first row, the position cell is 808080, the twin cell 0F7FFE and the count
    // cell CCCCCC.
    EXPECT_EQ(at(image, 0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(at(image, 0, 1), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_EQ(at(image, 0, 2), QColor(0xCC, 0xCC, 0xCC));
    // Rows 6 and 7 are filler rows, striped like the others.
    EXPECT_EQ(at(image, 6, 0), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(at(image, 7, 0), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(image, 6, 1), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(at(image, 7, 1), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(at(image, 6, 2), QColor(0xFE, 0xFE, 0xFE));
    EXPECT_EQ(at(image, 7, 2), QColor(0xED, 0xED, 0xED));
    const QRect twin(cellOrigin(grid, 0, 1), QSize(grid.columnWidth(1), grid.RowHeight()));
    const QRect count(cellOrigin(grid, 0, 2), QSize(grid.columnWidth(2), grid.RowHeight()));
    // While the window is active, the selected twin cell holds white text and the count cell holds
    // 107F01 text.
    EXPECT_GT(pixelsNear(image, twin, QColor(0xFF, 0xFF, 0xFF), 16), 0);
    EXPECT_GT(pixelsNear(image, count, QColor(0x10, 0x7F, 0x01), 24), 0);

    // Activating another window makes the grid's window inactive. The selection keeps its 0F7FFE
    // fill, but the twin text turns 222222 with no white left, and the count text is unchanged.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QImage inactive = grab(grid);
    EXPECT_EQ(at(inactive, 0, 1), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_GT(pixelsNear(inactive, twin, QColor(0x22, 0x22, 0x22), 16), 0);
    EXPECT_EQ(pixelsNear(inactive, twin, QColor(0xFF, 0xFF, 0xFF), 16), 0);
    EXPECT_GT(pixelsNear(inactive, count, QColor(0x10, 0x7F, 0x01), 24), 0);
}

} // namespace
