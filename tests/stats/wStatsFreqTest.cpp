// The pair- and triple-frequency windows on real archive files: a search from the click to the
// filled grid, the limit, searches that find nothing or fail, closing during a search, the
// imports into a real builder page and the grid's painting.

#include "FrequencyFixture.h"
#include "wStatsFreqAmbi.h"
#include "wStatsFreqTerni.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

namespace {

TEST_F(FrequencyWindowTest, TheWindowsFormAtOpening)
{
    auto ambi = open<wStatsFreqAmbi>();
    EXPECT_EQ(ambi->windowTitle(), QStringLiteral("Frequenze Ambi"));
    EXPECT_EQ(ambi->size(), QSize(750, 560));
    EXPECT_EQ(ambi->minimumSize(), ambi->maximumSize());
    EXPECT_EQ(ambi->lblTitle->text(), QStringLiteral("Frequenze Ambi"));
    EXPECT_EQ(ambi->lblTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(ambi->cmdElabora->Caption(), QStringLiteral("Ricerca Ambi"));
    EXPECT_EQ(ambi->lblMaxRis->text(), QStringLiteral("Ambi più frequenti da mostrare:"));
    EXPECT_EQ(ambi->cboMaxRis->currentText(), QStringLiteral("100"));
    EXPECT_EQ(ambi->cboMaxRis->count(), 4);
    EXPECT_EQ(ambi->grdRis->geometry(), QRect(20, 175, 380, 360));
    EXPECT_EQ(ambi->grdRis->RowCount(), 0);
    EXPECT_EQ(ambi->grdRis->ColumnCount(), 4);
    const QStringList headings { "Posizione", "Estratto 1", "Estratto 2", "N.Uscite" };
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(ambi->grdRis->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[c]);
        EXPECT_EQ(ambi->grdRis->columnAlignment(c) & Qt::AlignHorizontal_Mask,
                  c == 0 || c == 3 ? Qt::AlignRight : Qt::AlignHCenter)
            << c;
    }
    EXPECT_EQ(ambi->grdRis->columnWidth(0), 90);
    EXPECT_EQ(ambi->grdRis->columnWidth(1), 80);
    EXPECT_EQ(ambi->TmrRicerca->interval(), 300);
    EXPECT_FALSE(ambi->TmrRicerca->isActive());
    EXPECT_EQ(importsEnabled({ ambi->cmdImporta, ambi->cmdImporta25, ambi->cmdImporta5, ambi->cmdImportaAll }),
              std::vector<bool>(4, false));
    EXPECT_EQ(ambi->cmdImporta25->Caption(), QStringLiteral("Importa le coppie con più di 25 uscite"));
    EXPECT_EQ(ambi->cmdImporta5->geometry(), QRect(412, 358, 318, 32));
    EXPECT_EQ(ambi->cmdClose->geometry(), QRect(412, 503, 318, 32));
    EXPECT_TRUE(ambi->cmdClose->isEnabled());

    auto terni = open<wStatsFreqTerni>();
    EXPECT_EQ(terni->windowTitle(), QStringLiteral("Frequenze Terni"));
    EXPECT_EQ(terni->grdRis->ColumnCount(), 5);
    EXPECT_EQ(terni->grdRis->columnAlignment(4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(terni->grdRis->columnAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(terni->cmdImportaAll->Caption(), QStringLiteral("Importa tutte le nel sistema"));
    EXPECT_EQ(terni->cmdImportaMag5->Caption(), QStringLiteral("Importa triple > 5 uscite"));
    // The limit's caption on one line, the pop-up on its right.
    for (FrequencyWindow* w : std::initializer_list<FrequencyWindow*> { ambi.get(), terni.get() }) {
        EXPECT_LE(QFontMetrics(w->lblMaxRis->font()).horizontalAdvance(w->lblMaxRis->text()), w->lblMaxRis->width());
        EXPECT_FALSE(w->lblMaxRis->wordWrap());
        EXPECT_GT(w->cboMaxRis->x(), w->lblMaxRis->geometry().right());
        EXPECT_EQ(w->cboMaxRis->y(), w->lblMaxRis->y());
        EXPECT_EQ(w->cboMaxRis->size(), QSize(110, 20));
    }
    EXPECT_EQ(importsEnabled({ terni->cmdImporta, terni->cmdImportaMag5, terni->cmdImportaAll }),
              std::vector<bool>(3, false));
}

// The click starts both the worker thread and the 300 ms timer, and locks Ricerca and Chiudi. The
// timer hands over the result and unlocks them. The test checks both sides of that hand-over.
TEST_F(FrequencyWindowTest, ASearchRunsFromTheClickToTheFilledGrid)
{
    write(knownDraws());
    auto window = open<wStatsFreqAmbi>();
    click(window->cmdElabora);
    // Until the timer shows the result: no rows, neither "Ricerca Ambi" nor "Chiudi".
    EXPECT_FALSE(window->cmdElabora->isEnabled());
    EXPECT_FALSE(window->cmdClose->isEnabled());
    EXPECT_TRUE(window->TmrRicerca->isActive());
    EXPECT_TRUE(window->ThrRicerca.isRunning());
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    // qWaitFor keeps processing events while it polls, so the timer can fire. Ricerca enabled
    // again is the sign that the result has reached the grid; the 20 s bound only keeps a hung
    // worker from stalling the suite.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->cmdElabora->isEnabled(); }, 20000));

    EXPECT_TRUE(window->cmdClose->isEnabled());
    EXPECT_FALSE(window->TmrRicerca->isActive());
    EXPECT_FALSE(window->ThrRicerca.isRunning());
    const std::vector<QStringList> shown = rows(*window->grdRis);
    // 97 rows against a limit of 100 means the known draws hold fewer distinct pairs than the
    // limit, so every pair is listed.
    ASSERT_EQ(shown.size(), 97u);
    // Ranks carry a degree sign and numbers are zero-padded to two digits. Equal counts keep the
    // query's order: at count 2, 01-03, 02-03, 11-33 and 22-33 follow the two pairs at count 3.
    const std::vector<QStringList> top {
        { "1°", "01", "02", "3" }, { "2°", "11", "22", "3" }, { "3°", "01", "03", "2" },
        { "4°", "02", "03", "2" }, { "5°", "11", "33", "2" }, { "6°", "22", "33", "2" },
    };
    EXPECT_EQ(std::vector<QStringList>(shown.begin(), shown.begin() + 6), top);
    // 5-23 shows as 05 and 23, its count as the query gives it.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const QStringList& row) {
                                return row.mid(1) == QStringList { "05", "23", "1" };
                            }),
              1);
    // queryRows runs the same statistics query outside the window. Equality pins every rank,
    // number and count to the query's rows for that kind and limit.
    EXPECT_EQ(shown, queryRows(mDB::FrequencyKind::Ambi, 2, 100));
    EXPECT_EQ(window->grdRis->SelectedRow(), 0);
    EXPECT_EQ(importsEnabled({ window->cmdImporta, window->cmdImporta25, window->cmdImporta5, window->cmdImportaAll }),
              std::vector<bool>(4, true));

    // A second search empties the grid at once; the import buttons stay as they were.
    click(window->cmdElabora);
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_TRUE(window->cmdImportaAll->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->cmdElabora->isEnabled(); }, 20000));
    // The same archive searched again gives identical rows, so a second search neither duplicates
    // nor keeps old rows.
    EXPECT_EQ(rows(*window->grdRis), shown);
}

// The limit is read when the timer shows the result, not at the click.
TEST_F(FrequencyWindowTest, TheLimitIsTheOneChosenWhenTheResultIsShown)
{
    write(knownDraws());
    auto window = open<wStatsFreqTerni>();
    search(*window);
    // Here the limit cuts the list: the 100th row is ranked 100° and there are more triples than
    // that.
    ASSERT_EQ(window->grdRis->RowCount(), 100);
    EXPECT_EQ(window->grdRis->Cell(99, 0), QStringLiteral("100°"));
    EXPECT_EQ(rows(*window->grdRis)[0], (QStringList { "1°", "01", "02", "03", "2" }));
    EXPECT_EQ(rows(*window->grdRis)[1], (QStringList { "2°", "11", "22", "33", "2" }));

    // Changed right after the click: that search shows it.
    click(window->cmdElabora);
    // The combo box is changed while the worker still runs, and the result still honours it. 138
    // rows is every triple, since 138 is below 500.
    window->cboMaxRis->setCurrentText(QStringLiteral("500"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->cmdElabora->isEnabled(); }, 20000));
    EXPECT_EQ(window->grdRis->RowCount(), 138);
    EXPECT_EQ(rows(*window->grdRis), queryRows(mDB::FrequencyKind::Terni, 3, 500));
    // Changed afterwards: nothing changes until the next search.
    window->cboMaxRis->setCurrentText(QStringLiteral("100"));
    EXPECT_FALSE(window->TmrRicerca->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->grdRis->RowCount(), 138);
}

// A generated archive is large enough that both limits bite: more than 1000 pairs at 5000, and
// exactly 5000 triples with the last ranked 5000°.
TEST_F(FrequencyWindowTest, OnALargeArchiveTheRowsAreTheQuerysUpToTheLimit)
{
    write(synthetic::randomDraws(3000, 4711));
    auto ambi = open<wStatsFreqAmbi>();
    search(*ambi);
    EXPECT_EQ(rows(*ambi->grdRis), queryRows(mDB::FrequencyKind::Ambi, 2, 100));
    ambi->cboMaxRis->setCurrentText(QStringLiteral("5000"));
    search(*ambi);
    const std::vector<QStringList> pairs = queryRows(mDB::FrequencyKind::Ambi, 2, 5000);
    EXPECT_GT(pairs.size(), 1000u);
    EXPECT_EQ(rows(*ambi->grdRis), pairs);

    auto terni = open<wStatsFreqTerni>();
    terni->cboMaxRis->setCurrentText(QStringLiteral("5000"));
    search(*terni);
    ASSERT_EQ(terni->grdRis->RowCount(), 5000);
    EXPECT_EQ(terni->grdRis->Cell(4999, 0), QStringLiteral("5000°"));
    EXPECT_EQ(rows(*terni->grdRis), queryRows(mDB::FrequencyKind::Terni, 3, 5000));
}

// The fixture archive starts with no draws. The search then ends normally with an empty grid,
// Chiudi back on and the imports still off.
TEST_F(FrequencyWindowTest, AnArchiveWithoutDrawsAndAFileWithoutTheLookupTableEndTheSearch)
{
    // No draws: no rows.
    auto window = open<wStatsFreqAmbi>();
    search(*window);
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_TRUE(window->cmdClose->isEnabled());
    EXPECT_FALSE(window->cmdImporta->isEnabled());

    // Rows first, then a failure: the import buttons are disabled again and only the query logs.
    write(knownDraws());
    search(*window);
    ASSERT_EQ(window->grdRis->RowCount(), 97);
    // Dropping the lookup table makes the next query fail. The log is reset so that only that
    // search's lines are counted.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("drop table TB02_STATS_DOPPIE")));
    fakes::log().reset();
    search(*window);
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_TRUE(window->cmdClose->isEnabled());
    EXPECT_EQ(importsEnabled({ window->cmdImporta, window->cmdImporta25, window->cmdImporta5, window->cmdImportaAll }),
              std::vector<bool>(4, false));
    // filter keeps the lines that contain the query's prefix. Exactly one means the failure is
    // logged once, with the driver's "no such table" text, and no dialog is raised.
    const QStringList failures = fakes::log().lines().filter(QStringLiteral("mDB.GetRs_StatsFreqAmbi - "));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("no such table"))) << failures[0].toStdString();
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

// Esc works while Chiudi is disabled. Right after the key the worker has stopped, so closing waits
// for the thread rather than leaving it running.
TEST_F(FrequencyWindowTest, EscDuringASearchJoinsTheWorkerAndCloses)
{
    write(synthetic::randomDraws(3000, 4711));
    {
        auto window = open<wStatsFreqTerni>();
        click(window->cmdElabora);
        ASSERT_TRUE(window->ThrRicerca.isRunning());
        ASSERT_FALSE(window->cmdClose->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_FALSE(window->TmrRicerca->isActive());
        EXPECT_FALSE(window->ThrRicerca.isRunning());
        EXPECT_EQ(window->grdRis->RowCount(), 0);
    }
    // A new opening starts from the form and searches again.
    auto window = open<wStatsFreqTerni>();
    EXPECT_EQ(window->grdRis->RowCount(), 0);
    EXPECT_FALSE(window->cmdImporta->isEnabled());
    search(*window);
    EXPECT_EQ(window->grdRis->RowCount(), 100);
    // The close box too, with a search running.
    click(window->cmdElabora);
    // close() with a search running also waits for the worker to stop before returning.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->ThrRicerca.isRunning());
}

// ---- Imports -----------------------------------------------------------------------------------

TEST_F(FrequencyWindowTest, ThePairImportsReachTheBuilder)
{
    write(knownDraws());
    auto window = open<wStatsFreqAmbi>();
    search(*window);
    // 3 is disabled and 50 selected, so the import must both re-enable a number and keep an
    // earlier choice. AggiornaLabel refreshes the counters, and changeCount is the baseline for
    // counting imports.
    builder->oNumeri->DisabilitaNumero(3);
    builder->oNumeri->SelezionaNumero(50);
    builder->AggiornaLabel();
    qint64 changes = builder->state().changeCount;

    // The selected pair 1-3: the disabled 3 becomes selected.
    window->grdRis->setSelectedRow(2);
    click(window->cmdImporta);
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 3, 50 }));
    // The three counters always add up to 90 numbers: 3 selected, 87 free and the formerly
    // disabled 3 no longer counted as disabled.
    EXPECT_EQ(counters(), (QStringList { "Numeri selezionati: 3", "Numeri liberi: 87", "Numeri disabilitati: 0" }));
    EXPECT_TRUE(builder->state().bSistemaDaRiElaborare);
    // Each import that reaches the builder raises changeCount by exactly one and marks the system
    // to be processed again.
    EXPECT_EQ(builder->state().changeCount, ++changes);

    // No pair above 25: nothing sent, the counters are refreshed once all the same.
    builder->lblNumSel->setText(QStringLiteral("stale"));
    click(window->cmdImporta25);
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 3, 50 }));
    EXPECT_EQ(builder->lblNumSel->text(), QStringLiteral("Numeri selezionati: 3"));
    EXPECT_EQ(builder->state().changeCount, ++changes);

    // Every pair is below 5, and every pair is listed.
    const std::vector<qint64> known = knownNumbers();
    // A std::set sorts the numbers and drops duplicates, which matches the ascending order
    // selectedOnBoard returns; 50 stays from before.
    std::set<qint64> expected(known.begin(), known.end());
    expected.insert(50);
    click(window->cmdImporta5);
    EXPECT_EQ(selectedOnBoard(), std::vector<qint64>(expected.begin(), expected.end()));
    EXPECT_EQ(builder->state().changeCount, ++changes);
    // Azzera clears the board and may itself count as a change, so the baseline is taken again
    // after it.
    builder->cmdAzzera->Push();
    changes = builder->state().changeCount;
    click(window->cmdImportaAll);
    EXPECT_EQ(selectedOnBoard(), known);
    EXPECT_EQ(builder->state().changeCount, ++changes);

    // Without a selected row the single import does nothing; the window stays as it was.
    builder->cmdAzzera->Push();
    changes = builder->state().changeCount;
    // -1 means no row is selected.
    window->grdRis->setSelectedRow(-1);
    click(window->cmdImporta);
    EXPECT_TRUE(selectedOnBoard().empty());
    EXPECT_EQ(builder->state().changeCount, changes);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grdRis->RowCount(), 97);

    // During a new search the grid is empty: the enabled buttons send nothing.
    click(window->cmdElabora);
    ASSERT_TRUE(window->cmdImportaAll->isEnabled());
    click(window->cmdImportaAll);
    click(window->cmdImporta5);
    EXPECT_TRUE(selectedOnBoard().empty());
    EXPECT_EQ(builder->state().changeCount, changes);
    // The search is waited out so that teardown never meets a running worker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->cmdElabora->isEnabled(); }, 20000));
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(FrequencyWindowTest, TheTripleImportsReachTheBuilder)
{
    write(knownDraws());
    auto window = open<wStatsFreqTerni>();
    window->cboMaxRis->setCurrentText(QStringLiteral("500"));
    search(*window);
    ASSERT_EQ(window->grdRis->RowCount(), 138);
    qint64 changes = builder->state().changeCount;

    // Row 0, the triple 01-02-03, is imported.
    click(window->cmdImporta);
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 2, 3 }));
    EXPECT_EQ(builder->state().changeCount, ++changes);
    // ImportaMag5 finds no triple above 5 yet still counts one change. The board keeps 1, 2 and 3
    // from the previous import.
    click(window->cmdImportaMag5);
    EXPECT_EQ(selectedOnBoard(), (std::vector<qint64> { 1, 2, 3 }));
    EXPECT_EQ(builder->state().changeCount, ++changes);
    click(window->cmdImportaAll);
    EXPECT_EQ(selectedOnBoard(), knownNumbers());
    EXPECT_EQ(builder->state().changeCount, ++changes);
}

// With the builder's generation running, the import is refused. One dialog, titled with the
// window's title, is shown and the builder's 8 selected numbers stay as they were.
TEST_F(FrequencyWindowTest, ARunningGenerationRefusesTheImportWithAMessage)
{
    write(knownDraws());
    auto window = open<wStatsFreqAmbi>();
    search(*window);
    for (qint64 n = 30; n <= 37; ++n)
        builder->oNumeri->SelezionaNumero(n);
    builder->AggiornaLabel();
    builder->cmdElabora->Push();
    ASSERT_TRUE(builder->isRunning());
    click(window->cmdImporta);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, QStringLiteral("Frequenze Ambi"));
    EXPECT_EQ(selectedOnBoard().size(), 8u);
    // The generation is waited out so that teardown finds the builder idle.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !builder->isRunning(); }, 20000));
}

// ---- Painting ----------------------------------------------------------------------------------

TEST_F(FrequencyWindowTest, TheSelectedRowOfAnInactiveWindowAndTheBoldCount)
{
    write(knownDraws());
    auto window = open<wStatsFreqAmbi>();
    search(*window);
    ListGrid& grid = *window->grdRis;
    // cell covers a full cell, sized by the column's width and the grid's common row height.
    const auto cell = [&](int row, int column) {
        return QRect(cellOrigin(grid, row, column), QSize(grid.columnWidth(column), grid.RowHeight()));
    };
    const QImage active = grab(grid);
    // at samples 2 px inside the cell's corner, which is clear of the text, so it reads the
    // background alone.
    const auto at = [&](const QImage& image, int row, int column) {
        return QColor(image.pixel(cellOrigin(grid, row, column) + QPoint(2, 2)));
    };
    // Row 0 is the selected row. The rank column, the number columns and the count column each
    // keep their own background there. Rows 1 and 2 then alternate, with the count column one step
    // apart from the rest.
    EXPECT_EQ(at(active, 0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(at(active, 0, 1), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_EQ(at(active, 0, 3), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(at(active, 1, 0), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(active, 1, 2), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(at(active, 2, 2), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(at(active, 2, 3), QColor(0xFE, 0xFE, 0xFE));
    // In the active window the selected number cell shows light text and no dark text.
    EXPECT_GT(pixelsNear(active, cell(0, 1), QColor(0xFF, 0xFF, 0xFF), 16), 0);
    EXPECT_EQ(pixelsNear(active, cell(0, 1), QColor(0x22, 0x22, 0x22), 16), 0);
    // The count: green, bold, on the selected row too.
    EXPECT_GT(pixelsNear(active, cell(0, 3), QColor(0x10, 0x7F, 0x01), 24), 0);
    const QColor green(0x10, 0x7F, 0x01);
    // ink counts the text pixels drawn in the count cell. inkOf renders the same text bold and
    // plain for comparison; being closer to the bold amount shows the count is drawn bold.
    const int drawn = ink(active, cell(0, 3), QColor(0xCC, 0xCC, 0xCC));
    const int bold = inkOf(grid, grid.Cell(0, 3), cell(0, 3).size(), true, QColor(0xCC, 0xCC, 0xCC), green);
    const int normal = inkOf(grid, grid.Cell(0, 3), cell(0, 3).size(), false, QColor(0xCC, 0xCC, 0xCC), green);
    ASSERT_GT(bold, normal);
    EXPECT_LT(std::abs(drawn - bold), std::abs(drawn - normal)) << drawn << " " << bold << " " << normal;

    // A second top-level window takes focus, so the grid's window is inactive when it is grabbed
    // again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window->isActiveWindow());
    const QImage inactive = grab(grid);
    // Inactive, the selected row keeps its backgrounds, but its number text turns dark and the
    // count stays in its colour.
    EXPECT_EQ(at(inactive, 0, 1), QColor(0x0F, 0x7F, 0xFE));
    EXPECT_EQ(at(inactive, 0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_GT(pixelsNear(inactive, cell(0, 1), QColor(0x22, 0x22, 0x22), 16), 0);
    EXPECT_EQ(pixelsNear(inactive, cell(0, 1), QColor(0xFF, 0xFF, 0xFF), 16), 0);
    EXPECT_GT(pixelsNear(inactive, cell(0, 3), QColor(0x10, 0x7F, 0x01), 24), 0);
}

// The header clicks must not reorder the rows.
TEST_F(FrequencyWindowTest, HeadingsNeverSort)
{
    write(knownDraws());
    auto window = open<wStatsFreqAmbi>();
    search(*window);
    const std::vector<QStringList> before = rows(*window->grdRis);
    QHeaderView* header = window->grdRis->horizontalHeader();
    for (int c = 0; c < 4; ++c)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(c) + 10, header->height() / 2));
    EXPECT_EQ(rows(*window->grdRis), before);
}

} // namespace
