/*
 * Stores a changed printer calibration in the user file before the main window opens. The test
 * then checks that the printer tab shows the page's own form values until its first visit, when it
 * loads the stored calibration, sets the frames' colours and focuses the zoom field. Unsaved edits
 * are replaced by the stored values when the tab is visited again.
 */
#include "CustButton.h"
#include "MainWindowFixture.h"
#include "RectFrame.h"
#include "TextField.h"
#include "contImpStampante.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>

namespace {

/// A calibration of the player's own in the user database before the window opens.
class MainWindowPrintTabTest : public MainWindowTest
{
protected:
    void prepare() override
    {
        // Writes the calibration through its own connection and resets it, so the window later
        // opens the file with nothing else holding it.
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(folder + QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(userDB::uDB->Connect());
        ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
            "update IM01_IMP_STAMPANTE set IM01_ZOOMX = 1.05, IM01_SCHED_ALTEZZA = 219.5 where IM01_ID = 1;")));
        userDB::uDB.reset();
    }
    // Clicks at a point inside the tab button, which the layout makes 180 by 30.
    void clickTab(CustTabButton* tab) { QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15)); }
};

} // namespace

TEST_F(MainWindowPrintTabTest, ThePrinterTabLoadsTheCalibrationColoursThePageAndFocusesTheZoom)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    contImpStampante* page = window->cntImpStampa;
    // Opened with the page's own colours, the fields as the form has them.
    EXPECT_EQ(page->rct(0)->FillColor(), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("0"));
    EXPECT_EQ(page->iCurrfocus, -1);

    clickTab(window->cmdTestStampa);
    EXPECT_EQ(window->tbPage->currentIndex(), 4);
    // The stored 1.05 shows with four decimals and the height as 219.5, so the values come from
    // the database, not from the form.
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("1.0500"));
    EXPECT_EQ(page->txtSchedAlt->text(), QStringLiteral("219.5"));
    EXPECT_EQ(page->txtMarcDistY->text(), QStringLiteral("3.50"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->rct(i)->FillColor(), window->cColorBackground) << i;
        EXPECT_EQ(page->rct(i)->TopLeftColor(), window->cmdCreaSistema->ColorBackUnselected) << i;
        EXPECT_EQ(page->rct(i)->BottomRightColor(), window->cmdCreaSistema->ColorBackUnselected) << i;
    }
    EXPECT_EQ(QApplication::focusWidget(), page->txtZoomX);
    EXPECT_EQ(page->iCurrfocus, 0);

    // What was typed and not saved gives way to the stored values at the next visit.
    page->txtZoomX->setText(QStringLiteral("3"));
    page->txtSchedAlt->setText(QStringLiteral("4"));
    // Leaving for another tab and coming back is what reloads the page.
    clickTab(window->cmdCreaSistema);
    clickTab(window->cmdTestStampa);
    EXPECT_EQ(page->txtZoomX->text(), QStringLiteral("1.0500"));
    EXPECT_EQ(page->txtSchedAlt->text(), QStringLiteral("219.5"));
    EXPECT_EQ(QApplication::focusWidget(), page->txtZoomX);
}
