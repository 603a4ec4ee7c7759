/*
 * Runs the synchronisation window (wSync) from start to end against a local HTTP server that
 * serves a fixture site, with the draw archive and the user database in a temporary folder. SetUp
 * builds an archive holding only the 2023 draws and connects the global mDB::DB and userDB::uDB
 * handles. It then serves every draw and the program-data page, builds the window over the server
 * and links it to SyncLinks, which counts what the main window is asked to refresh. The tests push
 * the window's buttons and wait for its engine to stop. They then check the log grid, the labels,
 * which buttons are enabled and the counters. EmptyArchiveWindowTest runs the same SetUp with no
 * draws written, and the last tests open the window from the archive page and follow the
 * saved-systems pop-up.
 */
#include "wSync.h"
#include "CustButton.h"
#include "Fakes.h"
#include "ListGrid.h"
#include "LocalHttpServer.h"
#include "ModalDialog.h"
#include "NullWindowLinks.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SeedDatabases.h"
#include "SyncEngine.h"
#include "SyncSitePages.h"
#include "SyntheticArchive.h"
#include "TestColumns.h"
#include "contSistemiSalvati.h"
#include "contStorico.h"
#include "mDB.h"
#include "userDB.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The main window as the synchronisation window reaches it: what it was asked to refresh.
class SyncLinks final : public NullWindowLinks
{
public:
    // TheArchivePageOpensTheWindowOverTheMainWindow expects the opened window's palette Window
    // colour to be exactly this colour.
    QColor mainColour() const override { return QColor(0x12, 0x34, 0x56); }
    // Each override only counts its calls. The tests compare exact counts, so one refresh too many
    // or too few fails them.
    void RefreshMontepremio() override { ++banners; }
    void RefreshDicGiocaOnline() override { ++sites; }
    void RefreshStorico() override { ++archiveRefreshes; }
    // Versions are appended in call order; the full synchronisation expects exactly one entry, the
    // "2.48" that SetUp serves as program data.
    void VisualizzaPopupNuovaVersione(const QString& version) override { versions << version; }

    // The fixture builds a fresh SyncLinks for each test, so every counter starts at zero.
    int banners = 0;
    int sites = 0;
    int archiveRefreshes = 0;
    QStringList versions;
};

/// Both databases in a temporary folder; the draw archive holds the 2023 draws that a local site
/// lists with the first draws of 2024.
class SyncWindowTest : public ::testing::Test
{
protected:
    // The order matters: the archive file must exist and hold its draws before mDB::DB connects to
    // it, and the server's pages must be registered before the window is built over the server's
    // URL.
    void SetUp() override
    {
        // An ASSERT in SetUp leaves only SetUp; gtest then skips the test body, so nothing below
        // runs on a missing folder.
        ASSERT_TRUE(dir.isValid());
        archive = dir.filePath(QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(schema::createDrawDatabase(archive));
        const QString user = seeds::copySeed(dir, "UserData.s3db");
        ASSERT_FALSE(user.isEmpty());
        // The first test expects the last-sync label to name draws[155] for 2023 and, after a
        // sync, draws.back() for 2024. So only the draws from 156 on are newer than the archive,
        // and a sync has something to fetch.
        draws = syncsite::fixtureDraws(160, QDate(2023, 1, 3), 5);
        std::vector<syncsite::DrawFixture> stored;
        for (const syncsite::DrawFixture& d : draws) {
            if (d.year == 2023)
                stored.push_back(d);
        }
        // EmptyArchiveWindowTest clears withArchive before calling this SetUp, which leaves the
        // freshly created draw database without any draw.
        if (withArchive) {
            // This connection lives only inside this block; the window reaches the archive through
            // mDB::DB, opened just below.
            DbSQLite db;
            db.setDatabaseFile(archive);
            ASSERT_TRUE(db.Connect());
            ASSERT_TRUE(synthetic::writeArchive(db, syncsite::syntheticDraws(stored), 5));
        }
        // The window and its engine reach the databases through these global handles; TearDown
        // resets them.
        mDB::DB = std::make_unique<DbSQLite>();
        mDB::DB->setDatabaseFile(archive);
        ASSERT_TRUE(mDB::DB->Connect());
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(user);
        ASSERT_TRUE(userDB::uDB->Connect());
        // Every fixture draw is served, 2023 and 2024 alike. The program-data page answers 200
        // with version "2.48", which the first test expects to reach VisualizzaPopupNuovaVersione.
        syncsite::serveSite(server, draws);
        server.setPage(syncsite::programDataPath(), syncsite::programDataDocument(QStringLiteral("2.48"), {}), 200,
                       QByteArrayLiteral("application/json"));
        // Both URLs point at the same local server.
        window = std::make_unique<wSync>(QUrl(server.baseUrl()), QUrl(server.baseUrl()), archive);
        // A test that builds a window of its own (TheNetworksOwnErrorTextsAreLoggedInItalian) must
        // set ParentWindow on it again.
        window->ParentWindow = &links;
    }
    void TearDown() override
    {
        // The window is destroyed first, while the database handles it was built over still exist.
        window.reset();
        mDB::DB.reset();
        userDB::uDB.reset();
    }

    /// Which of the window's commands are enabled, in a fixed order.
    std::vector<bool> buttons() const
    {
        // The order is cmdSync, cmdFerma, cmdClose, cmdSimulaEstrazione, cmdPausaEstraz,
        // cmdSimulaSistema, cmdPausaVerSist. The expected vectors in the tests are compared
        // position by position.
        std::vector<bool> state;
        for (const QWidget* w :
             { static_cast<QWidget*>(window->cmdSync), static_cast<QWidget*>(window->cmdFerma),
               static_cast<QWidget*>(window->cmdClose), static_cast<QWidget*>(window->cmdSimulaEstrazione),
               static_cast<QWidget*>(window->cmdPausaEstraz), static_cast<QWidget*>(window->cmdSimulaSistema),
               static_cast<QWidget*>(window->cmdPausaVerSist) })
            state.push_back(w->isEnabled());
        return state;
    }
    bool waitFinished()
    {
        // Polls with the event loop running for up to 30000 ms and returns false on timeout, so
        // callers wrap it in ASSERT_TRUE.
        return QTest::qWaitFor([this] { return !window->engine().isRunning(); }, 30000);
    }
    // Column 1 of the log grid holds the message; column 0 holds the time stamp checked in the
    // first test.
    QString logText(int row) const { return window->lstInfo->Cell(row, 1); }

    // Read only by SetUp, so a derived fixture must change it before calling
    // SyncWindowTest::SetUp.
    bool withArchive = true;
    QTemporaryDir dir;
    QString archive;
    LocalHttpServer server;
    std::vector<syncsite::DrawFixture> draws;
    SyncLinks links;
    // Held by pointer so that a test can replace the window with one built over another URL.
    std::unique_ptr<wSync> window;
};

TEST_F(SyncWindowTest, ASynchronisationLogsEveryStepAndTheButtonsFollowIt)
{
    window->show();
    // Calling Open directly loads the last-sync label without starting a synchronisation.
    window->engine().Open();
    EXPECT_EQ(window->lblLastSync->text(),
              QStringLiteral("Ultima sincronizzazione: %1 - 2023").arg(draws[155].contest));
    // No saved system to verify: the verification's buttons start disabled.
    EXPECT_EQ(buttons(), (std::vector<bool> { true, false, true, true, true, false, false }));
    // At rest every command is enabled except cmdFerma, including the verification pair, which the
    // fresh open left disabled.
    const std::vector<bool> idle { true, false, true, true, true, true, true };

    // The button state is read right after Push, before any event runs, so this is the state set
    // synchronously by the start.
    window->cmdSync->Push();
    EXPECT_TRUE(window->bAggiornaStorico);
    // From the start until the engine is idle no replay and no second synchronisation can start.
    EXPECT_EQ(buttons(), (std::vector<bool> { false, false, true, false, false, false, false }));
    // Once the engine is at work, cmdFerma becomes enabled and cmdClose disabled (checked on the
    // next line).
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->cmdFerma->isEnabled(); }, 10000));
    EXPECT_EQ(buttons(), (std::vector<bool> { false, true, false, false, false, false, false }));
    ASSERT_TRUE(waitFinished());
    // Lets the queued end-of-run updates reach the buttons and the grid before they are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons(), idle);

    const int rows = window->lstInfo->RowCount();
    ASSERT_GE(rows, 6);
    EXPECT_EQ(logText(0), QStringLiteral("Inizio Aggiornamento..."));
    EXPECT_EQ(logText(rows - 1), QStringLiteral("Fine aggiornamento."));
    // The newest row, the last one, is the selected one.
    EXPECT_EQ(window->lstInfo->SelectedRow(), rows - 1);
    // Matches a stamp such as 05/01/2024 - 09:30:00: day, month and four-digit year, then the
    // time.
    const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(stamp.match(window->lstInfo->Cell(0, 0)).hasMatch()) << window->lstInfo->Cell(0, 0).toStdString();
    EXPECT_EQ(window->lblLastSync->text(),
              QStringLiteral("Ultima sincronizzazione: %1 - 2024").arg(draws.back().contest));
    // The site list and the banner are each refreshed exactly once per completed run.
    EXPECT_EQ(links.sites, 1);
    EXPECT_EQ(links.banners, 1);
    EXPECT_EQ(links.versions, QStringList { QStringLiteral("2.48") });

    // The newest entry is selected: grey and blue with light text; the others alternate.
    const QImage image = window->lstInfo->viewport()->grab().toImage();
    // Pixel column 5 and column width-4 sit near the two edges of the viewport, both on the
    // vertical centre of the row.
    const int selectedY = window->lstInfo->visualRect(window->lstInfo->model()->index(rows - 1, 0)).center().y();
    EXPECT_EQ(image.pixelColor(5, selectedY), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(image.width() - 4, selectedY), QColor(0x0F, 0x7F, 0xFE));
    const int olderY = window->lstInfo->visualRect(window->lstInfo->model()->index(rows - 2, 0)).center().y();
    // The colour depends on the row's parity. With 8 rows, row 6 is even and must be white; with 9
    // rows, row 7 is odd and must be 0xFFFBEC.
    EXPECT_EQ(image.pixelColor(image.width() - 4, olderY),
              (rows - 2) % 2 ? QColor(0xFF, 0xFB, 0xEC) : QColor(0xFF, 0xFF, 0xFF));

    // Closing after a started run asks the main window once to refresh the archive;
    // ClosingWithoutAStartRefreshesNothing covers the case without a start.
    window->close();
    EXPECT_EQ(links.archiveRefreshes, 1);
}

TEST_F(SyncWindowTest, AStopEndsTheRunAfterTheStepItIsIn)
{
    window->show();
    // The program data arrive late: the stop comes while they are awaited and ends their request.
    server.setDelay(syncsite::programDataPath(), 500);
    window->cmdSync->Push();
    // The stop is pushed straight after the start, so it always arrives while the delayed program
    // data are still awaited.
    window->cmdFerma->Push();
    EXPECT_FALSE(window->cmdFerma->isEnabled());
    EXPECT_FALSE(window->cmdSync->isEnabled()) << "no second start until the step has ended";
    ASSERT_TRUE(waitFinished());
    QCoreApplication::processEvents();
    // The last log row is the step that was running, with no closing message after it.
    EXPECT_EQ(logText(window->lstInfo->RowCount() - 1), QStringLiteral("Aggiorno dati programma - INI..."));
    // The site list is never refreshed, because the run ended before that step.
    EXPECT_EQ(links.sites, 0);
    // After a stop the buttons are back to the same rest state as after a completed run.
    EXPECT_EQ(buttons(), (std::vector<bool> { true, false, true, true, true, true, true }));
    window->close();
    // A stopped run still counts as a start, so the close asks for one archive refresh.
    EXPECT_EQ(links.archiveRefreshes, 1);
}

TEST_F(SyncWindowTest, ClosingWithoutAStartRefreshesNothing)
{
    window->show();
    window->close();
    EXPECT_EQ(links.archiveRefreshes, 0);
}

TEST_F(SyncWindowTest, TheNetworksOwnErrorTextsAreLoggedInItalian)
{
    // A port on which nobody listens any more: the connection is refused at once.
    QTcpServer gone;
    // The system picks a free local port; closing the server right away leaves a port with no
    // listener.
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(gone.serverPort()));
    gone.close();
    // The fixture's window is destroyed here, and the new one needs its ParentWindow set again.
    window = std::make_unique<wSync>(nowhere, nowhere, archive);
    window->ParentWindow = &links;
    window->show();
    window->cmdSync->Push();
    ASSERT_TRUE(waitFinished());
    QCoreApplication::processEvents();
    // The log names the step in parentheses, then Qt's network error text in Italian.
    EXPECT_EQ(logText(window->lstInfo->RowCount() - 1),
              QStringLiteral("Aggiornamento interrotto (dati programma): Connessione rifiutata"));
    window->close();
}

class EmptyArchiveWindowTest : public SyncWindowTest
{
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp, which reads it to decide whether to write the 2023
        // draws.
        withArchive = false;
        SyncWindowTest::SetUp();
    }
};

TEST_F(EmptyArchiveWindowTest, AFirstSynchronisationRefreshesTheBannerAndTheSites)
{
    // Six draws from 2011, the year an empty archive starts from (see
    // OpeningStoresTheDefaultPosition), served again on the same server.
    const std::vector<syncsite::DrawFixture> first = syncsite::fixtureDraws(6, QDate(2011, 1, 4), 5);
    syncsite::serveSite(server, first);
    window->show();
    window->cmdSync->Push();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->cmdFerma->isEnabled(); }, 10000));
    ASSERT_TRUE(waitFinished());
    QCoreApplication::processEvents();
    EXPECT_EQ(logText(window->lstInfo->RowCount() - 1), QStringLiteral("Fine aggiornamento."));
    // One row per served draw: all six reached the empty archive.
    const RecordSetPtr rs = mDB::DB->SQLSelect(QStringLiteral("select count(*) as N from ES01_ESTRAZIONI"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->int64(0, QStringLiteral("N")), 6);
    EXPECT_EQ(links.banners, 1);
    EXPECT_EQ(links.sites, 1);
    window->close();
}

TEST_F(EmptyArchiveWindowTest, OpeningStoresTheDefaultPosition)
{
    // On an empty archive, Open writes the starting position itself.
    window->engine().Open();
    // With no draw stored, the last sync is contest 0 of 2011 and the current one is contest 1.
    EXPECT_EQ(window->lblLastSync->text(), QStringLiteral("Ultima sincronizzazione: 0 - 2011"));
    EXPECT_EQ(window->lblNewSync->text(), QStringLiteral("Sincronizzazione corrente: 1 - 2011"));
    const RecordSetPtr rs = mDB::DB->SQLSelect(QStringLiteral("select * from UP01_SYNC"));
    ASSERT_TRUE(rs);
    // Exactly one position row is stored.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->int64(0, QStringLiteral("UP01_LAST_ANNO")), 2011);
}

TEST_F(SyncWindowTest, TheArchivePageOpensTheWindowOverTheMainWindow)
{
    contStorico page;
    page.ParentWindow = &links;
    bool shown = false;
    // The first callback opens the window from the page. The second receives the opened wSync,
    // checks it and closes it with cmdClose.
    answerDialog<wSync>([&page] { page.cmdAggiornaEstrazioni->Push(); },
                        [&shown](wSync& opened) {
                            shown = true;
                            EXPECT_EQ(opened.windowTitle(), QStringLiteral("Aggiorna estrazioni"));
                            EXPECT_EQ(opened.size(), QSize(880, 400));
                            EXPECT_EQ(opened.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
                            // Opened from the archive page, the window starts with
                            // bAggiornaStorico false, and closing it without a start refreshes
                            // nothing (next assertion).
                            EXPECT_FALSE(opened.bAggiornaStorico);
                            opened.cmdClose->Push();
                        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(links.archiveRefreshes, 0);
}

/// The main window with a saved-systems page, whose refreshes the builder's save and the page's
/// own commands ask for.
class SystemsLinks final : public NullWindowLinks
{
public:
    // The window reaches the saved-systems page through this pointer; it stays null until the test
    // sets it.
    contSistemiSalvati* sistemiSalvati() const override { return page; }
    contSistemiSalvati* page = nullptr;
};

// Stores a seven-number system with one column through userDB::SaveSystem and returns its id, so a
// test can delete it later.
qint64 saveSystem(const QString& name, QDate day)
{
    SS01_SISTEMI h;
    h.SS01_DATA = QDateTime(day, QTime(0, 0));
    h.SS01_NOME = name;
    h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7");
    h.SS01_TOT_NUMERI = 7;
    h.SS01_GARANZIA_DEL = 6;
    h.SS01_TOT_COLONNE = 1;
    const ClsColonna c = testcolumns::column(1, { 1, 2, 3, 4, 5, 6 });
    const qint64 id = userDB::SaveSystem(h, { c });
    EXPECT_GT(id, 0);
    return id;
}

QStringList systemItems(const QComboBox* box)
{
    QStringList names;
    for (int k = 0; k < box->count(); ++k)
        names << box->itemText(k).section(QStringLiteral(" - "), 1, 1);
    return names;
}

TEST_F(SyncWindowTest, ThePopUpFollowsTheSavedSystemsWhileTheWindowIsOpen)
{
    // The dates set the order of the pop-up: the newest system comes first, so Medio precedes
    // Vecchio.
    const qint64 older = saveSystem(QStringLiteral("Vecchio"), QDate(2024, 5, 1));
    const qint64 middle = saveSystem(QStringLiteral("Medio"), QDate(2024, 5, 2));
    contSistemiSalvati systems;
    // The page is opened and filled before the window exists, so the window's pop-up starts from
    // the page's list.
    systems.Event_Open();
    systems.RefreshData(0);
    SystemsLinks systemsLinks;
    systemsLinks.page = &systems;
    contStorico page;
    page.ParentWindow = &systemsLinks;
    bool driven = false;
    answerDialog<wSync>([&page] { page.cmdAggiornaEstrazioni->Push(); },
                        [&](wSync& opened) {
                            driven = true;
                            QComboBox* box = opened.cboSistemi;
                            EXPECT_EQ(systemItems(box), (QStringList { "Medio", "Vecchio" }));
                            // Index 1 is Vecchio.
                            box->setCurrentIndex(1);

                            // Saved while the window is open (the save refreshes the page's list).
                            const qint64 fresh = saveSystem(QStringLiteral("Nuovo"), QDate(2024, 5, 3));
                            systems.RefreshData(0);
                            EXPECT_EQ(systemItems(box), (QStringList { "Nuovo", "Medio", "Vecchio" }));
                            // Nuovo is inserted at the top and pushes Vecchio to index 2; the
                            // choice follows the system, not its index.
                            EXPECT_EQ(box->currentIndex(), 2) << "the chosen system stays chosen";
                            EXPECT_TRUE(opened.cmdSimulaSistema->isEnabled());

                            // Every system deleted: an empty pop-up and no verification to start.
                            for (qint64 id : { older, middle, fresh })
                                EXPECT_TRUE(userDB::DeleteSystem(id));
                            systems.RefreshData(0);
                            // With no system left, the pop-up holds no item at all.
                            EXPECT_EQ(box->count(), 0);
                            EXPECT_FALSE(opened.cmdSimulaSistema->isEnabled());
                            EXPECT_FALSE(opened.cmdPausaVerSist->isEnabled());

                            saveSystem(QStringLiteral("Ultimo"), QDate(2024, 5, 4));
                            systems.RefreshData(0);
                            EXPECT_EQ(systemItems(box), QStringList { "Ultimo" });
                            EXPECT_EQ(box->currentIndex(), 0);
                            EXPECT_TRUE(opened.cmdSimulaSistema->isEnabled());
                            // The pop-up's y is 66 after these refreshes.
                            EXPECT_EQ(box->y(), 66) << "the pop-up moves once, at the opening";
                            opened.cmdClose->Push();
                        });
    EXPECT_TRUE(driven);
    // Once the window is gone the page's refreshes reach nothing.
    systems.RefreshData(0);
}

} // namespace
