/*
 * Checks that the systems page's two print commands send the selected system to printing, using
 * print-dialog fakes that replay queued answers and write PDFs into the test directory. prepare()
 * stores a slip layout and a saved system of seven columns before each test, and TearDown() clears
 * the print globals that a push sets. The first test pushes both commands and checks each output
 * file and the parent of every dialog. The second checks that the report opens no dialog when no
 * row is selected.
 */
#include "SystemsPage.h"

#include "GuiFakes.h"
#include "ListGrid.h"
#include "PrintLayout.h"
#include "mStampa.h"

#include <QFileInfo>

namespace {

/// The page's two print commands hand the selected system to printing.
class PrintCommandsTest : public SystemsPageTest
{
protected:
    void prepare() override
    {
        // Seeds the slip layout record that slip printing reads; setup stops unless the update
        // reply ends with the success word.
        ASSERT_TRUE(userDB::Update_IM01(printlayout::slipRecord({})).endsWith(QStringLiteral("correttamente.")));
        std::vector<ClsColonna> stored;
        // Column k holds k, k+10, …, k+50, so seven distinct columns with every value within
        // 1..57.
        for (qint64 k = 1; k <= 7; ++k)
            stored.push_back(column(k, { k, k + 10, k + 20, k + 30, k + 40, k + 50 }));
        save(header(QStringLiteral("Da stampare"), QDate(2026, 1, 5)), stored);
    }
    void TearDown() override
    {
        // Pushing the slip command points VirtualRidotte at the page's Ridotte, so both statics
        // are reset to null before the base fixture tears the page down.
        mStampa::VirtualRidotte = nullptr;
        mStampa::wVirtualPrint = nullptr;
        SystemsPageTest::TearDown();
    }

    QWidget mainWindow;
};

TEST_F(PrintCommandsTest, SlipsAndReportPrintTheSelectedSystemWithinTheMainWindow)
{
    // Dialog parents are checked against this widget below, so the page must know it as its main
    // window before refreshing.
    links.window = &mainWindow;
    page->RefreshData(0);
    ASSERT_TRUE(page->cmdStampaSistema->isEnabled());
    ASSERT_TRUE(page->cmdStampaProspetto->isEnabled());

    const QString slips = dir.filePath(QStringLiteral("slips.pdf"));
    fakes::printDialogs().queueAnswer(true);
    fakes::printDialogs().queuePrintToPdf(slips, QPageSize(QSizeF(99, 220), QPageSize::Millimeter));
    page->cmdStampaSistema->Push();
    EXPECT_EQ(mStampa::VirtualRidotte, &page->Ridotte());
    EXPECT_TRUE(QFileInfo(slips).size() > 0);

    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    fakes::printDialogs().queueAnswer(true);
    fakes::printDialogs().queuePrintToPdf(report, QPageSize(QPageSize::A4));
    page->cmdStampaProspetto->Push();
    EXPECT_TRUE(QFileInfo(report).size() > 0);

    // Each push queued one answer and one PDF print, so four dialogs are expected, and every one
    // must be parented to mainWindow.
    ASSERT_EQ(fakes::printDialogs().parents().size(), 4u);
    for (const QPointer<QWidget>& parent : fakes::printDialogs().parents())
        EXPECT_EQ(parent, &mainWindow);
}

TEST_F(PrintCommandsTest, WithNoSystemSelectedTheReportAsksNothing)
{
    page->RefreshData(0);
    // A row of -1 clears the grid selection while the command stays wired.
    page->grdSistemi->setSelectedRow(-1);
    page->cmdStampaProspetto->Push();
    // No dialog opened, so nothing queued was taken.
    EXPECT_EQ(fakes::printDialogs().calls(), 0);
}

} // namespace
