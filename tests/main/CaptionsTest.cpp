// Every caption of the main window's pages and of the windows opened from its menus and pages is
// shown whole, in the fonts this machine draws them with, over a small archive of draws.

#include "CaptionCheck.h"
#include "CustButton.h"
#include "MainMenuBar.h"
#include "MainWindowFixture.h"
#include "ModalDialog.h"
#include "SyntheticArchive.h"
#include "TextField.h"
#include "contAlgoritmi.h"
#include "contCreaSistema.h"
#include "contStorico.h"
#include "wInfo.h"
#include "wNomeAlgoritmo.h"
#include "wNomeSistema.h"
#include "wSync.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

/// The clipped captions, one a line, for the failure's message.
std::string listed(const QStringList& clipped)
{
    return clipped.join(QLatin1Char('\n')).toStdString();
}

/// Two years of random draws, so that every grid of the archive page and of the statistics
/// windows has rows enough to need its scroll bar.
class CaptionsTest : public MainWindowTest
{
protected:
    void prepare() override
    {
        DbSQLite db;
        db.setDatabaseFile(folder + QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(synthetic::writeArchive(db, synthetic::randomDraws(300, 11)));
        db.Close();
    }

    /// The window at the size its form was drawn for, on screen.
    void showAtDesignSize()
    {
        // Shown first: the first show fits the window to the screen, and the size comes after.
        window->show();
        QApplication::processEvents();
        window->resize(1260, 800 + window->menuBar()->sizeHint().height());
        QApplication::processEvents();
    }

    /// The clipped captions of a modal window opened by `open`, read once it shows.
    static QStringList clippedInDialog(const std::function<void()>& open)
    {
        QStringList clipped;
        answerDialog<QDialog>(open, [&](QDialog& dialog) {
            QApplication::processEvents();
            clipped = captioncheck::clippedCaptions(&dialog);
            dialog.done(QDialog::Rejected);
        });
        return clipped;
    }
};

} // namespace

TEST_F(CaptionsTest, EveryPageShowsItsCaptionsWhole)
{
    // The pages' own font is installed, not stood in for by another.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Open Sans"))).family(), QStringLiteral("Open Sans"));
    showAtDesignSize();
    ASSERT_GT(window->cntStorico->grdEstrazioni->RowCount(), 0);
    // The design size, and the size the window opens at on a 1366x768 desktop with a title bar.
    for (const QSize size : { QSize(1260, 800 + window->menuBar()->sizeHint().height()), QSize(1260, 743) }) {
        window->resize(size);
        QApplication::processEvents();
        for (CustTabButton* tab : { window->cmdStorico, window->cmdCreaSistema, window->cmdSistemiSalvati,
                                    window->cmdTestStampa, window->cmdAlgoritmi }) {
            QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
            QApplication::processEvents();
            EXPECT_EQ(listed(captioncheck::clippedCaptions(window)), "")
                << tab->Caption.toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
}

TEST_F(CaptionsTest, TheBuildersCompactPickRowsShowTheirCaptionsWhole)
{
    // At the window's smallest size the builder's pick rows take their compact form.
    window->show();
    window->resize(1100, 686 + window->menuBar()->sizeHint().height());
    window->cmdCreaSistema->Push();
    QApplication::processEvents();
    contCreaSistema* page = window->cntCreaSist;
    ASSERT_LE(page->height(), 700);
    ASSERT_EQ(page->lblRitardatari->text(), QStringLiteral("Num. Ritardatari"));
    QStringList clipped;
    const QWidget* const controls[]
        = { page->lblRitardatari, page->cmdRitardatari, page->cboRitardatari, page->lblFrequenti, page->cmdFrequenti,
            page->cboFrequenti,   page->lblEstrazioni,  page->cmdEstrazioni,  page->cboEstrazioni, page->lblAlgoritmi,
            page->cmdEseguiAlgoritmo };
    for (const QWidget* control : controls)
        clipped << captioncheck::clippedCaptions(control);
    EXPECT_EQ(listed(clipped), "");
    // The fields sit after their pop-ups.
    for (const auto& [popup, field] : { std::pair { page->cboRitardatari, page->txtRitardatari },
                                        std::pair { page->cboFrequenti, page->txtFrequenti },
                                        std::pair { page->cboEstrazioni, page->txtEstrazioni } })
        EXPECT_LT(popup->geometry().right(), field->geometry().left()) << popup->objectName().toStdString();
}

TEST_F(CaptionsTest, EveryStatisticsWindowShowsItsCaptionsWhole)
{
    showAtDesignSize();
    for (const char* item :
         { "mnuStatsPronNumRit", "mnuStatsPronNumSpia", "mnuStatsFreqAmbi", "mnuStatsFreqTerni", "mnuStatsFreqGemelli",
           "mnuStatsAndamentoNumeri", "mnuStatsNumeriInUscitaRit", "mnuStatsFirmaGrafica", "mnuStatsCronomiaFreq",
           "mnuStatsCronomiaRit", "mnuStatsMediaVincite" }) {
        QAction* action = MainMenuBar::instance()->item(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_EQ(listed(clippedInDialog([action] { action->trigger(); })), "") << item;
    }
}

TEST_F(CaptionsTest, TheAboutBoxAndTheDialogsOfThePagesShowTheirCaptionsWhole)
{
    showAtDesignSize();
    EXPECT_EQ(listed(clippedInDialog([] { wInfo::instance()->exec(); })), "") << "wInfo";

    window->cmdCreaSistema->Push();
    QApplication::processEvents();
    EXPECT_EQ(listed(clippedInDialog([this] { window->cntCreaSist->cmdGrpNum1->Push(); })), "") << "wGruppiNumeri";

    wNomeSistema systemName;
    systemName.show();
    QApplication::processEvents();
    EXPECT_EQ(listed(captioncheck::clippedCaptions(&systemName)), "") << "wNomeSistema";
    wNomeAlgoritmo algorithmName;
    algorithmName.show();
    QApplication::processEvents();
    EXPECT_EQ(listed(captioncheck::clippedCaptions(&algorithmName)), "") << "wNomeAlgoritmo";

    // The synchronisation window as its button opens it, without its engine's start.
    wSync sync(window);
    sync.ParentWindow = window;
    sync.show();
    QApplication::processEvents();
    EXPECT_EQ(listed(captioncheck::clippedCaptions(&sync)), "") << "wSync";
}
