#pragma once

#include "App.h"
#include "CustButton.h"
#include "Fakes.h"
#include "ListGrid.h"
#include "NullWindowLinks.h"
#include "Pictures.h"
#include "SeedDatabases.h"
#include "TB01_GIOCAONLINE.h"
#include "contSistemiSalvati.h"
#include "mDB.h"
#include "userDB.h"
#include "wGiocaOnline.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// Removes a web profile's folder once the engine has stopped writing into it: it goes on writing
/// (history, preferences) for a moment after the profile is gone, and may bring the folder back.
inline void removeProfileFolder(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(100);
        if (QDir(folder).removeRecursively()) {
            QTest::qWait(200);
            if (!QDir(folder).exists())
                return;
        }
    } while (clock.elapsed() < 5000);
    ADD_FAILURE() << "the web profile's folder could not be removed: " << folder.toStdString();
}

/// The main window as far as on-line play needs it: its link opens the play window exactly as the
/// main window's does, over a profile folder of the test's own.
class PlayLinks final : public NullWindowLinks
{
public:
    void GiocaOnline(const std::vector<ClsColonna>& columns,
                     const QColor& divider,
                     const QColor& rowBack,
                     const QColor& rowBackAlt) override
    {
        ++openings;
        wGiocaOnline::ShowColumns(profileFolder, columns, divider, rowBack, rowBackAlt);
    }
    QString profileFolder;
    int openings = 0;
};

/// Both databases copied from the seeds and connected, a real saved-systems page over them with
/// the row colour the main window gives it, and the betting-site dictionary the test sets.
class OnlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(seeds::openSeedDatabases(dir));
        Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
        links.profileFolder = dir.filePath(QStringLiteral("GiocaOnline"));
        App::instance()->dicGiocaOnline.clear();
        prepare();
        page = std::make_unique<contSistemiSalvati>();
        page->ColorRowBack = QColor(0xFF, 0xFE, 0xFE);
        QObject::connect(page.get(), &contSistemiSalvati::Open, page.get(), [this] { page->ParentWindow = &links; });
        page->Event_Open();
        page->RefreshData(0);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void TearDown() override
    {
        delete wGiocaOnline::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(playWindows(), 0);
        removeProfileFolder(links.profileFolder);
        App::instance()->dicGiocaOnline.clear();
        page.reset();
        mDB::DB.reset();
        userDB::uDB.reset();
    }
    /// Runs before the page is made: a test stores its systems here.
    virtual void prepare() { }

    /// Stores a system of `count` columns, ordinals from `firstId`, numbers from `base`.
    static qint64 saveSystem(const QString& name, int count, qint64 firstId = 1, qint64 base = 1)
    {
        SS01_SISTEMI header;
        header.SS01_DATA = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        header.SS01_NOME = name;
        header.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7");
        header.SS01_TOT_NUMERI = 7;
        header.SS01_GARANZIA_DEL = 6;
        header.SS01_GARANZIA_CON = 6;
        header.SS01_TOT_COLONNE = count;
        std::vector<ClsColonna> columns;
        for (int k = 0; k < count; ++k) {
            ClsColonna c;
            c.ID = firstId + k;
            c.Num1 = base + k;
            c.Num2 = base + k + 1;
            c.Num3 = base + k + 2;
            c.Num4 = base + k + 3;
            c.Num5 = base + k + 4;
            c.Num6 = base + k + 5;
            columns.push_back(c);
        }
        const qint64 id = userDB::SaveSystem(header, columns);
        EXPECT_GT(id, 0);
        return id;
    }

    /// Puts a site under its key in the application's dictionary.
    static void setSite(const char* key, const QString& address, qint64 id = 5)
    {
        auto site = std::make_shared<TB01_GIOCAONLINE>();
        site->TB01_ID = id;
        site->TB01_CODICE = QString::fromLatin1(key);
        site->TB01_URL = address;
        App::instance()->dicGiocaOnline.insert(site->TB01_CODICE, site);
    }

    /// Presses the page's "Gioca OnLine" as the player does; the window it opened.
    wGiocaOnline* play()
    {
        QTest::mouseClick(page->cmdGiocaOnline, Qt::LeftButton);
        return wGiocaOnline::current();
    }

    /// How many play windows exist, open or closing.
    static int playWindows()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<wGiocaOnline*>(w) ? 1 : 0;
        return count;
    }

    static QStringList texts(const ListGrid* grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < grid->RowCount(); ++row)
            cells << grid->Cell(row, column);
        return cells;
    }

    /// Runs the event loop until `done` holds or the time is up; whether it holds. Unlike
    /// QTest::qWaitFor it never sleeps between turns, which would hold up the web engine's many
    /// hops through the GUI thread.
    static bool waitFor(const std::function<bool()>& done, int milliseconds)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        poll.start(5);
        loop.exec();
        return done();
    }

    /// True when a debug-log line equal to `line` (or starting with it, with `prefix`) was written.
    static bool logged(const QString& line, bool prefix = false)
    {
        for (const QString& l : fakes::log().lines()) {
            if (prefix ? l.startsWith(line) : l == line)
                return true;
        }
        return false;
    }

    QTemporaryDir dir;
    PlayLinks links;
    std::unique_ptr<contSistemiSalvati> page;
};
