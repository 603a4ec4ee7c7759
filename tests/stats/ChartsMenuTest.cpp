// The main window's six chart and table items: enabled, each opening a new modal window over the
// main window and reporting the command as handled once it has closed.

#include "MainMenuBar.h"
#include "MainWindowFixture.h"
#include "ModalDialog.h"
#include "StatsWindow.h"

#include <QAction>
#include <QTest>

TEST_F(MainWindowTest, TheChartAndTableItemsOpenTheirWindowsModally)
{
    MainMenuBar* bar = MainMenuBar::instance();
    const std::pair<const char*, const char*> items[] = {
        { "mnuStatsAndamentoNumeri", "wStatsAndamentoNumeri" },
        { "mnuStatsNumeriInUscitaRit", "wStatsAndamentoRitardi" },
        { "mnuStatsFirmaGrafica", "wStatsFirmaGrafica" },
        { "mnuStatsCronomiaFreq", "wStatsCronomiaFreq" },
        { "mnuStatsCronomiaRit", "wStatsCronomiaRit" },
        { "mnuStatsMediaVincite", "wStatsImpMediVinc" },
    };
    for (const auto& [item, windowName] : items) {
        QAction* action = bar->item(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        QString shownName;
        answerDialog<StatsWindow>([&] { action->trigger(); },
                                  [&](StatsWindow& w) {
                                      shownName = w.objectName();
                                      EXPECT_EQ(w.parentWidget(), window) << item;
                                      EXPECT_EQ(w.ParentWindow, window) << item;
                                      QTest::keyClick(&w, Qt::Key_Escape);
                                  });
        EXPECT_EQ(shownName, QString::fromLatin1(windowName)) << item;
    }
    bool handled = false;
    answerDialog<StatsWindow>([&] { handled = window->_mnuStatsMediaVincite_Action(); },
                              [&](StatsWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_TRUE(handled);
    // Each window was destroyed once closed.
    EXPECT_TRUE(window->findChildren<StatsWindow*>().isEmpty());
}
