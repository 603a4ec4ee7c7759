#include "App.h"
#include "AppVersion.h"
#include "Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppStart, SeedFilesAreInPlaceBeforeTheMainWindowIsCreated)
{
    QTemporaryDir root;
    const QString exeFolder = root.filePath(QStringLiteral("program"));
    const QString seeds = exeFolder + QStringLiteral("/Tirvana Resources/IniFiles/");
    QDir().mkpath(seeds);
    for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" }) {
        QFile file(seeds + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("seed");
    }

    App* app = App::instance();
    ASSERT_NE(app, nullptr);
    bool windowCreated = false;
    app->Event_Open(exeFolder, root.filePath(QStringLiteral("data")), [&] {
        windowCreated = true;
        const QString ini = app->cStart->pathAppIni();
        for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" })
            EXPECT_TRUE(QFileInfo::exists(ini + QString::fromLatin1(name))) << name;
    });
    EXPECT_TRUE(windowCreated);
    EXPECT_EQ(fakes::log().lines().last(), QStringLiteral("##### COPIA FILES END #####"));
}

TEST(AppStart, MissingSeedFolderStillOpensTheMainWindowAfterOneMessage)
{
    QTemporaryDir root;
    bool windowCreated = false;
    App::instance()->Event_Open(root.filePath(QStringLiteral("program")), root.filePath(QStringLiteral("data")),
                                [&] { windowCreated = true; });
    EXPECT_TRUE(windowCreated);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("3. itmOrig.Exists = False"));
}

TEST(AppStart, ApplicationObjectCarriesTheVersionData)
{
    App* app = App::instance();
    EXPECT_EQ(app->TitoloApp, QStringLiteral("Tirvana"));
    EXPECT_EQ(app->VersioneMaxjMin(), AppVersion::VersioneMaxjMin());
    EXPECT_EQ(app->mVersioneMajMin, AppVersion::VersioneMaxjMin());
    EXPECT_EQ(QCoreApplication::applicationVersion(), AppVersion::VersioneMaxjMin());
    EXPECT_EQ(App::kYes(QStringLiteral("de")), QStringLiteral("Yes"));
}
