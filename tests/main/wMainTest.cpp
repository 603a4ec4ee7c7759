/*
 * Drives the main window that MainWindowTest builds: its opening state, page switching with the
 * help button following the page, edge anchoring on resize, the prize banner, menu items, the
 * about box, notifications, the betting-site table, and the order of shutdown while worker threads
 * run. Two local fixtures seed the user file with a saved system or the archive with this year's
 * draws before the window opens, and their tests check what start-up puts on the pages. Dialogs,
 * URL opening, notifications and the log are fakes whose recorded calls the tests read.
 */
#include "AppVersion.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "MainMenuBar.h"
#include "MainWindowFixture.h"
#include "Numbers90.h"
#include "ProgramUrls.h"
#include "SyntheticArchive.h"
#include "TextField.h"
#include "WorkerJob.h"
#include "contCreaSistema.h"
#include "contSistemiSalvati.h"
#include "contStorico.h"
#include "wInfo.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

TEST_F(MainWindowTest, OpensGreenWithItsTitleDatabasesAndTheArchivePage)
{
    EXPECT_EQ(wMain::instance(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tirvana - Ver. ") + AppVersion::VersioneMaxjMin());
    EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(window->menuBar(), MainMenuBar::instance());
    EXPECT_TRUE(mDB::DB && mDB::DB->isConnected());
    EXPECT_TRUE(userDB::uDB && userDB::uDB->isConnected());
    EXPECT_EQ(window->tbPage->currentIndex(), 0);
    EXPECT_TRUE(window->cmdStorico->Selected());
    // The builder's conditions are reset and its next run recomputes everything.
    EXPECT_TRUE(window->cntCreaSist->state().bSistemaDaRiElaborare);
    EXPECT_EQ(window->cntCreaSist->state().groups.GrpNum1Max, 1);
    EXPECT_EQ(window->cntCreaSist->ParentWindow(), window);
    EXPECT_EQ(App::instance()->dicGiocaOnline.size(), 12);
}

TEST_F(MainWindowTest, PageButtonsSwitchPagesAndTheHelpButtonFollowsThem)
{
    window->resize(1260, 830);
    window->show();
    // Each tab button, the page index it must show and the path the help button must open for that
    // page.
    const struct
    {
        CustTabButton* button;
        int page;
        const char* help;
    } cases[] = { { window->cmdCreaSistema, 1, "/sistemi/" },
                  { window->cmdSistemiSalvati, 2, "/verifica-sistema/" },
                  { window->cmdAlgoritmi, 3, "/algoritmi/" },
                  { window->cmdTestStampa, 4, "/impostazioni-stampante/" },
                  { window->cmdStorico, 0, "/come-iniziare/" } };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        EXPECT_EQ(window->tbPage->currentIndex(), c.page);
        // Exactly one tab is selected after each click: the one just clicked.
        for (CustTabButton* tab : { window->cmdStorico, window->cmdCreaSistema, window->cmdSistemiSalvati,
                                    window->cmdTestStampa, window->cmdAlgoritmi })
            EXPECT_EQ(tab->Selected(), tab == c.button);
        // Help opens the website address followed by the current page's path.
        window->cmdGuida->Push();
        EXPECT_EQ(fakes::urlOpener().urls().last(), QStringLiteral(TIRVANA_WEBSITE_URL) + QString::fromLatin1(c.help));
    }
    // Pushing the builder's button in code shows the builder page.
    window->cmdCreaSistema->Push();
    EXPECT_EQ(window->tbPage->currentIndex(), 1);
    // A page index with no help page gives an empty address.
    EXPECT_TRUE(wMain::helpAddress(7).isEmpty());
}

TEST_F(MainWindowTest, ControlsKeepTheirEdgesWhenTheWindowResizes)
{
    window->show();
    // Resizing the central widget re-anchors the controls. The print tab stays 185 px in from the
    // right edge (x 915 for a width of 1100), the help button stays 6 px in, the algorithms button
    // stays at the left, and the page stack fills everything below y 81.
    window->centralWidget()->resize(1100, 686);
    EXPECT_EQ(window->cmdTestStampa->geometry(), QRect(1100 - 185, 51, 180, 30));
    EXPECT_EQ(window->cmdGuida->geometry().right(), 1100 - 6);
    EXPECT_EQ(window->cmdAlgoritmi->geometry().topLeft(), QPoint(470, 51));
    EXPECT_EQ(window->tbPage->geometry(), QRect(0, 81, 1100, 686 - 81));
}

TEST_F(MainWindowTest, BannerShowsTheNewestDrawAcrossAYearBoundary)
{
    // No prize row exists yet, so the banner total starts at zero.
    EXPECT_EQ(window->dTotMontepremi, 0.0);
    mDB::PrizeTable prizes;
    prizes.montepremio = 5000000;
    prizes.jackpot = 90000000;
    // Contest 150 of 2023 and contest 1 of 2024: the 2024 values must win although 1 is below 150,
    // so the newest draw is chosen by year before contest.
    ASSERT_TRUE(mDB::Insert_ES02(2023, 150, std::nullopt, prizes));
    prizes.montepremio = 12345678.6;
    prizes.jackpot = 100000000;
    ASSERT_TRUE(mDB::Insert_ES02(2024, 1, std::nullopt, prizes));
    window->RefreshMontepremio();
    EXPECT_DOUBLE_EQ(window->dTotMontepremi, 12345678.6);
    EXPECT_DOUBLE_EQ(window->dTotJackpot, 100000000.0);
    // Italian separators under any process locale.
    for (const QLocale& locale : { QLocale(QLocale::Italian, QLocale::Italy),
                                   QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c() }) {
        QLocale::setDefault(locale);
        // Rounds to whole euros with dots between thousands whatever the default locale is:
        // 12345678.6 gives 12.345.679 and 999.4 gives 999.
        EXPECT_EQ(wMain::amountText(12345678.6), QStringLiteral("€ 12.345.679")) << locale.name().toStdString();
        EXPECT_EQ(wMain::amountText(999.4), QStringLiteral("€ 999")) << locale.name().toStdString();
        EXPECT_EQ(wMain::amountText(0), QStringLiteral("€ 0")) << locale.name().toStdString();
    }
    // Restores the C locale so later tests format as before.
    QLocale::setDefault(QLocale::c());
}

TEST_F(MainWindowTest, HelpAndStatisticsItems)
{
    MainMenuBar* bar = MainMenuBar::instance();
    bar->item(QStringLiteral("mnuVideoTutorial"))->trigger();
    bar->item(QStringLiteral("mnuSitoWeb"))->trigger();
    // The two items open their addresses in the order they were triggered.
    EXPECT_EQ(
        fakes::urlOpener().urls(),
        (QStringList { QStringLiteral(TIRVANA_WEBSITE_URL "/come-iniziare/"), QStringLiteral(TIRVANA_WEBSITE_URL) }));
    EXPECT_TRUE(bar->item(QStringLiteral("mnuStatsFreqAmbi"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("mnuInfoSu"))->isEnabled());
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionsAndClosesOnEscape)
{
    QString version;
    QString databases;
    bool frameless = false;
    // The zero-delay timer fires once the box's own event loop runs. It reads the labels, saves a
    // picture of the box to the gallery folder and presses Escape, so the menu action can return.
    QTimer::singleShot(0, window, [&] {
        wInfo* box = wInfo::instance();
        version = box->lblVersion->text();
        databases = box->lblVersDB->text();
        frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
        QDir().mkpath(QStringLiteral(TIRVANA_GALLERY_DIR));
        box->grab().save(QStringLiteral(TIRVANA_GALLERY_DIR "/wInfo.png"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_TRUE(MainMenuBar::instance()->item(QStringLiteral("mnuInfoSu"))->isEnabled());
    window->_mnuInfoSu_Action();
    const QString program = AppVersion::VersioneMaxjMin();
    EXPECT_EQ(version,
              QStringLiteral("Ver. ") + program + QStringLiteral(" del ")
                  + AppVersion::BuildDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Both the archive and the user file carry the program's version, shown as (archive-user).
    EXPECT_EQ(databases, QStringLiteral("(") + program + QLatin1Char('-') + program + QLatin1Char(')'));
    EXPECT_TRUE(frameless);

    // The review badge opens the review page and closes the box.
    QTimer::singleShot(0, window, [] { wInfo::instance()->cmdGameSisal->Push(); });
    window->_mnuInfoSu_Action();
    EXPECT_EQ(fakes::urlOpener().urls(), QStringList { wInfo::reviewAddress() });
    EXPECT_TRUE(wInfo::reviewAddress().endsWith(QStringLiteral("/evaluate/") + QUrl(TIRVANA_WEBSITE_URL).host()));
}

TEST_F(MainWindowTest, ExitClosesBothDatabases)
{
    window->show();
    MainMenuBar::instance()->item(QStringLiteral("FileQuit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(mDB::DB->isConnected());
    EXPECT_FALSE(userDB::uDB->isConnected());
}

TEST_F(MainWindowTest, NewVersionNotification)
{
    // Surrounding spaces are dropped from the version before it goes into the title.
    window->VisualizzaPopupNuovaVersione(QStringLiteral(" 2.48 "));
    ASSERT_EQ(fakes::notifications().shown.size(), 1u);
    const UserNotification& shown = fakes::notifications().shown[0];
    EXPECT_EQ(shown.textLine[0], QStringLiteral("Tirvana - Vers. 2.48"));
    EXPECT_EQ(shown.textLine[1],
              QStringLiteral("Nuova versione disponibile.\r\nVai su " TIRVANA_WEBSITE_URL " e scaricala."));
    EXPECT_EQ(shown.textLine[2], QString());
    EXPECT_EQ(shown.imageFile, folder + QStringLiteral("TVN_128.png"));
    EXPECT_TRUE(fakes::log().lines().contains(QStringLiteral("wMain.ShowMessagePopupShow Popup - Ok!")));
    auto* centre = window->WinCenterNotif.get();
    window->VisualizzaPopupNuovaVersione(QStringLiteral("2.49"));
    // The notification centre is created once and reused by later calls.
    EXPECT_EQ(window->WinCenterNotif.get(), centre);
    EXPECT_EQ(fakes::notifications().shown.size(), 2u);
    // Only a version of the expected form is shown.
    window->VisualizzaPopupNuovaVersione(QStringLiteral("2.5<script>"));
    window->VisualizzaPopupNuovaVersione(QString());
    EXPECT_EQ(fakes::notifications().shown.size(), 2u);
    // With notifications unavailable, the popup logs exactly one failure line.
    fakes::notifications().available = false;
    window->ShowMessagePopup(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("Failed! - ")).size(), 1);
}

TEST_F(MainWindowTest, BettingSiteDictionary)
{
    // An older file without the unique code index: two rows can share a code.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral(
        "drop index UX_TB01_CODICE;"
        "insert into TB01_GIOCAONLINE (TB01_ID, TB01_CODICE, TB01_URL, TB01_HTMLFOCUS_WIN, TB01_TABFORSS_WIN) "
        "values (20, 'SNAI', 'https://nuovo.example/', 2, 0), (21, 'STRANO', 'javascript:alert(1)', 1, -1)")));
    // The later row for a repeated code replaces the earlier one, so SNAI now has id 20. A flag
    // value of 2 reads false and 1 reads true.
    window->RefreshDicGiocaOnline();
    const auto& sites = App::instance()->dicGiocaOnline;
    ASSERT_TRUE(sites.contains(QStringLiteral("SNAI")));
    EXPECT_EQ(sites.value(QStringLiteral("SNAI"))->TB01_ID, 20);
    EXPECT_FALSE(sites.value(QStringLiteral("SNAI"))->TB01_HTMLFOCUS_WIN);
    EXPECT_FALSE(sites.value(QStringLiteral("SNAI"))->TB01_TABFORSS_WIN);
    EXPECT_TRUE(sites.value(QStringLiteral("STRANO"))->TB01_HTMLFOCUS_WIN);
    EXPECT_EQ(playableAddress(*sites.value(QStringLiteral("SNAI"))), QUrl(QStringLiteral("https://nuovo.example/")));
    // The javascript address of STRANO and the VERSIONE entry give no playable address.
    EXPECT_TRUE(playableAddress(*sites.value(QStringLiteral("STRANO"))).isEmpty());
    EXPECT_TRUE(playableAddress(*sites.value(QStringLiteral("VERSIONE"))).isEmpty());

    // A copy is taken before the table is emptied. The seed's 12 entries plus STRANO make 13,
    // because the second SNAI replaced the first instead of adding an entry.
    const auto before = App::instance()->dicGiocaOnline;
    mDB::DB->SQLExecute(QStringLiteral("delete from TB01_GIOCAONLINE"));
    window->RefreshDicGiocaOnline();
    // Refreshing from an empty table empties the dictionary instead of keeping the old entries.
    EXPECT_TRUE(App::instance()->dicGiocaOnline.isEmpty());
    EXPECT_EQ(before.size(), 13);
}

TEST_F(MainWindowTest, ClosingJoinsRunningJobsBeforeTheConnectionsClose)
{
    // A page's job, destroyed with the window; it reads the archive on a connection of its own.
    struct Page : QObject
    {
        // The job is a member of a child of the window, so deleting the window destroys it.
        WorkerJob job;
    };
    auto* page = new Page;
    page->setParent(window);
    const QString archive = mDB::DB->databaseFile();
    std::atomic<int> connectionsAtEnd { -1 };
    std::atomic<qint64> reads { 0 };
    // The worker reads the archive in a loop on its own connection until it is asked to stop. It
    // reports progress on every pass.
    page->job.start([&](WorkerJob& job) {
        DbSQLite own;
        own.setDatabaseFile(archive);
        own.Connect(true);
        while (!job.stopRequested()) {
            if (own.SQLSelect(QStringLiteral("select count(*) from ES01_ESTRAZIONI")))
                ++reads;
            job.setProgress(reads);
        }
        // A worker still running when the connections closed would see them closed here.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Records whether both of the program's connections were still open when the worker
        // finished.
        connectionsAtEnd = mDB::DB->isConnected() && userDB::uDB->isConnected() ? 1 : 0;
    });
    // Waits until the worker has really read, so it is running when the window goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads > 0; }, 5000));
    delete window;
    window = nullptr;
    // A value of 1 means deleting the window stopped and joined the worker before closing the
    // connections. The value stays -1 if the worker never reached its end.
    EXPECT_EQ(connectionsAtEnd, 1);
    EXPECT_FALSE(mDB::DB->isConnected());
    EXPECT_FALSE(userDB::uDB->isConnected());
}

TEST_F(MainWindowTest, ClosingDuringARunStopsItsStagesFirst)
{
    contCreaSistema* page = window->cntCreaSist;
    // Forty selected numbers make a run long enough to still be going when the window is deleted.
    for (qint64 n = 1; n <= 40; ++n)
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    page->cmdElabora->Push();
    // Waits until the run has produced over 1000 columns, so its stages are in mid-work.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->state().Matrice.size() > 1000; }, 5000));
    delete window;
    window = nullptr;
    // The stages were stopped and joined before the connections closed; nothing was told.
    EXPECT_FALSE(mDB::DB->isConnected());
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

namespace {

/// A saved system in the user database before the window opens.
class MainWindowWithSystemTest : public MainWindowTest
{
protected:
    // Saves a seven-number system with one column through its own connection and resets it before
    // the window opens.
    void prepare() override
    {
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(folder + QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(userDB::uDB->Connect());
        SS01_SISTEMI h;
        h.SS01_DATA = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        h.SS01_NOME = QStringLiteral("Sette numeri");
        h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7");
        h.SS01_TOT_NUMERI = 7;
        h.SS01_IDX_GARANZIA = 0;
        h.SS01_GARANZIA_DEL = 6;
        h.SS01_GARANZIA_CON = 6;
        h.SS01_TOT_COLONNE = 1;
        ClsColonna c;
        c.ID = 1;
        c.Num1 = 1, c.Num2 = 2, c.Num3 = 3, c.Num4 = 4, c.Num5 = 5, c.Num6 = 6;
        ASSERT_GT(userDB::SaveSystem(h, { c }), 0);
        userDB::uDB.reset();
    }
};

/// The seed archive with a few draws of this year, the last one with the Jolly 88.
class MainWindowWithDrawsTest : public MainWindowTest
{
protected:
    // Writes four draws in January of the current year, on the 2nd, 4th, 6th and 8th, with numbers
    // k, k+10 up to k+50. The current year matters because the saved-systems page looks among this
    // year's contests.
    void prepare() override
    {
        DbSQLite db;
        db.setDatabaseFile(folder + QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(db.Connect());
        const int year = QDate::currentDate().year();
        std::vector<synthetic::Draw> draws;
        for (int k = 1; k <= 4; ++k)
            draws.push_back(
                synthetic::draw(year, k, QDate(year, 1, 2 * k), { k, k + 10, k + 20, k + 30, k + 40, k + 50 }));
        draws.back().jolly = 88;
        ASSERT_TRUE(synthetic::writeArchive(db, draws));
        db.Close();
    }
};

} // namespace

TEST_F(MainWindowTest, AnEmptyArchiveShowsTheArchivePagesHeadingsOnly)
{
    const contStorico* page = window->cntStorico;
    EXPECT_EQ(page->ParentWindow, window);
    // With no draws the grid has no rows and no selection, which reads as -1.
    EXPECT_EQ(page->grdEstrazioni->RowCount(), 0);
    EXPECT_EQ(page->grdEstrazioni->SelectedRow(), -1);
    EXPECT_EQ(page->grdEstrazioni->model()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("S.Star"));
    for (const ListGrid* grid : { page->grdRitardatari, page->grdSomma, page->grdGruppi15 })
        EXPECT_EQ(grid->RowCount(), 0) << grid->objectName().toStdString();
}

TEST_F(MainWindowWithDrawsTest, StartUpFillsTheArchivePageAndTakesTheNewestDraw)
{
    const contStorico* page = window->cntStorico;
    ASSERT_EQ(page->grdEstrazioni->RowCount(), 4);
    EXPECT_EQ(page->grdEstrazioni->SelectedRow(), 0);
    // Row 0 is selected and shows the Jolly 88 of contest 4, so the newest draw is listed first.
    EXPECT_EQ(page->grdEstrazioni->Cell(0, 7), QStringLiteral("88"));
    EXPECT_EQ(page->grdRitardatari->RowCount(), 24);
    EXPECT_EQ(page->grdGruppi45Tot->RowCount(), 1);
    // The saved-systems page holds the newest draw, found among this year's contests.
    EXPECT_EQ(window->cntSistSalvati->cboAnno->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(window->cntSistSalvati->cboConcorso->currentText(), QStringLiteral("4"));
    EXPECT_EQ(window->cntSistSalvati->txtNumJ->text(), QStringLiteral("88"));
}

TEST_F(MainWindowWithSystemTest, StartUpListsTheSavedSystemsAndTheLoadShowsTheBuilder)
{
    contSistemiSalvati* page = window->cntSistSalvati;
    EXPECT_EQ(page->ParentWindow, window);
    ASSERT_EQ(page->grdSistemi->RowCount(), 1);
    EXPECT_EQ(page->grdSistemi->SelectedRow(), 0);
    EXPECT_EQ(page->Ridotte().size(), 1u);

    // Loading the selected system switches to the builder page, moves the tab selection with it,
    // and marks each of its seven numbers as chosen.
    window->cmdSistemiSalvati->Push();
    ASSERT_EQ(window->tbPage->currentIndex(), 2);
    page->cmdCaricaSistema->Push();
    EXPECT_EQ(window->tbPage->currentIndex(), 1);
    EXPECT_TRUE(window->cmdCreaSistema->Selected());
    EXPECT_FALSE(window->cmdSistemiSalvati->Selected());
    EXPECT_EQ(window->cntCreaSist->state().Ridotte.size(), 1u);
    EXPECT_EQ(window->cntCreaSist->grdSistema->RowCount(), 1);
    for (qint64 n = 1; n <= 7; ++n)
        EXPECT_EQ(window->cntCreaSist->oNumeri->Numeri[static_cast<size_t>(n)], 1) << n;
}
