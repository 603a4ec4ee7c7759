#pragma once

#include "App.h"
#include "Fakes.h"
#include "GuiFakes.h"
#include "Pictures.h"
#include "STARTUP.h"
#include "mDB.h"
#include "userDB.h"
#include "wMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A per-user folder with the seed files, as the start-up copy leaves it, and the main window
/// opened over it. Each test runs in its own process, so each gets a new window.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        App* app = App::instance();
        ASSERT_NE(app, nullptr);
        // The program's folder is the build's, so the seed folder is the real one.
        app->cStart = std::make_unique<STARTUP>(QFileInfo(QStringLiteral(TIRVANA_RESOURCES_DIR)).absolutePath(),
                                                root.filePath(QStringLiteral("data")));
        folder = app->cStart->pathAppIni();
        QDir().mkpath(folder);
        for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" }) {
            const QString to = folder + QString::fromLatin1(name);
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/") + QString::fromLatin1(name), to));
            QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        }
        Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
        prepare();
        window = wMain::instance();
    }
    void TearDown() override
    {
        delete window;
        mDB::DB.reset();
        userDB::uDB.reset();
    }
    /// Runs before the window opens: a test changes the files here.
    virtual void prepare() { }

    QTemporaryDir root;
    QString folder;
    wMain* window = nullptr;
};
