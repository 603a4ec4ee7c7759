// The main window's two prediction items: enabled, each opening a new modal window over the
// main window's builder.

#include "MainMenuBar.h"
#include "MainWindowFixture.h"
#include "ModalDialog.h"
#include "contCheckBox.h"
#include "wStatsPronNumRit.h"
#include "wStatsPronNumSpia.h"

#include <QAction>
#include <QTest>

// Both prediction items must be enabled. The spotter window opens twice from its menu item, and
// each opening must show the defaults. The spia window is opened once through the main window's
// action handler, which must report the item as handled.
TEST_F(MainWindowTest, ThePredictionItemsOpenTheirWindowsModally)
{
    MainMenuBar* bar = MainMenuBar::instance();
    EXPECT_TRUE(bar->item(QStringLiteral("mnuStatsPronNumRit"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("mnuStatsPronNumSpia"))->isEnabled());

    // Each opening is a new window: a choice made in the first is gone in the second.
    for (int opening = 0; opening < 2; ++opening) {
        // Set inside the window's answer and checked after the window has closed, so a failed
        // check names the opening it came from.
        bool defaults = false;
        answerDialog<wStatsPronNumRit>([&] { bar->item(QStringLiteral("mnuStatsPronNumRit"))->trigger(); },
                                       [&](wStatsPronNumRit& w) {
                                           EXPECT_EQ(w.ParentWindow, window);
                                           EXPECT_EQ(w.parentWidget(), window);
                                           defaults = w.optOrdinaNumUscite->Value() && w.optFiltroRottura->Value()
                                               && !w.optOrdinaNumero->Value();
                                           // Switching the sort to by-number would show up as a
                                           // changed default on the second pass if the same window
                                           // were shown again.
                                           w.optOrdinaNumero->Push();
                                           QTest::keyClick(&w, Qt::Key_Escape);
                                       });
        EXPECT_TRUE(defaults) << opening;
    }
    bool handled = false;
    answerDialog<wStatsPronNumSpia>([&] { handled = window->_mnuStatsPronNumSpia_Action(); },
                                    [&](wStatsPronNumSpia& w) {
                                        EXPECT_EQ(w.ParentWindow->creaSistema(), window->cntCreaSist);
                                        QTest::keyClick(&w, Qt::Key_Escape);
                                    });
    EXPECT_TRUE(handled);
    // After both windows are closed by Esc, none of them is left as a child of the main window.
    EXPECT_TRUE(window->findChildren<StatsWindow*>().isEmpty());
}
