// The main window's three frequency items: enabled, each opening a new modal window over the
// main window's builder, a search in it, and Esc during a search.

#include "CustButton.h"
#include "ListGrid.h"
#include "MainMenuBar.h"
#include "MainWindowFixture.h"
#include "ModalDialog.h"
#include "SyntheticArchive.h"
#include "wStatsFreqAmbi.h"
#include "wStatsFreqGemelli.h"
#include "wStatsFreqTerni.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

namespace {

/// The main window over an archive of fifty draws (the shipped one is empty).
class FrequencyMenuTest : public MainWindowTest
{
protected:
    void prepare() override
    {
        DbSQLite db;
        db.setDatabaseFile(folder + QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(synthetic::writeArchive(db, synthetic::randomDraws(50, 22)));
    }
};

/// Clicks the window's "Ricerca …" and waits until the result is shown.
bool searchIn(CustButton* search)
{
    QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    return !search->isEnabled() && QTest::qWaitFor([search] { return search->isEnabled(); }, 20000);
}

TEST_F(FrequencyMenuTest, TheFrequencyItemsOpenTheirWindowsModally)
{
    MainMenuBar* bar = MainMenuBar::instance();
    for (const char* name : { "mnuStatsFreqAmbi", "mnuStatsFreqTerni", "mnuStatsFreqGemelli" })
        EXPECT_TRUE(bar->item(QString::fromLatin1(name))->isEnabled()) << name;

    // Each opening is a new window: the limit chosen and the rows found in the first are gone.
    for (int opening = 0; opening < 2; ++opening) {
        bool fresh = false;
        answerDialog<wStatsFreqAmbi>([&] { bar->item(QStringLiteral("mnuStatsFreqAmbi"))->trigger(); },
                                     [&](wStatsFreqAmbi& w) {
                                         EXPECT_EQ(w.ParentWindow, window);
                                         EXPECT_EQ(w.parentWidget(), window);
                                         EXPECT_TRUE(w.isModal());
                                         fresh = w.grdRis->RowCount() == 0 && w.cboMaxRis->currentIndex() == 0
                                             && !w.cmdImporta->isEnabled();
                                         w.cboMaxRis->setCurrentIndex(3);
                                         EXPECT_TRUE(searchIn(w.cmdElabora));
                                         EXPECT_GT(w.grdRis->RowCount(), 0);
                                         QTest::keyClick(&w, Qt::Key_Escape);
                                     });
        EXPECT_TRUE(fresh) << opening;
    }
    bool handled = false;
    answerDialog<wStatsFreqTerni>([&] { handled = window->_mnuStatsFreqTerni_Action(); },
                                  [&](wStatsFreqTerni& w) {
                                      EXPECT_EQ(w.ParentWindow->creaSistema(), window->cntCreaSist);
                                      // Esc while the search runs.
                                      QTest::mouseClick(w.cmdElabora, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
                                      EXPECT_FALSE(w.cmdClose->isEnabled());
                                      QTest::keyClick(&w, Qt::Key_Escape);
                                  });
    EXPECT_TRUE(handled);
    handled = false;
    answerDialog<wStatsFreqGemelli>([&] { handled = window->_mnuStatsFreqGemelli_Action(); },
                                    [&](wStatsFreqGemelli& w) {
                                        EXPECT_TRUE(searchIn(w.cmdElabora));
                                        EXPECT_GT(w.grdRis3->RowCount(), 0);
                                        QTest::keyClick(&w, Qt::Key_Escape);
                                    });
    EXPECT_TRUE(handled);
    EXPECT_TRUE(window->findChildren<StatsWindow*>().isEmpty());
}

} // namespace
