/*
 * Checks the application object's start-up through Event_Open, which gets a program folder, a data
 * folder and a callback that acts as the main window's creation. With the seed files present they
 * must already be in the ini folder when that callback runs. Without them one message is shown and
 * the callback still runs. Other tests check the version data, the Italian default locale, Qt's
 * own Italian texts and where Qt's file dialog keeps its history. All tests share App::instance(),
 * and the last one puts the QSettings user path back.
 */
#include "App.h"
#include "AppVersion.h"
#include "Fakes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Stand-ins for the seed files beside a program in `exeFolder`.
void writeSeedFiles(const QString& exeFolder)
{
    // Seeds are read from a fixed subfolder of the program folder, and mkpath creates every
    // missing level.
    const QString seeds = exeFolder + QStringLiteral("/Tirvana Resources/IniFiles/");
    QDir().mkpath(seeds);
    for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" }) {
        QFile file(seeds + QString::fromLatin1(name));
        // A fatal assertion here only leaves this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the files' existence is checked, so any content will do.
        file.write("seed");
    }
}

} // namespace

TEST(AppStart, SeedFilesAreInPlaceBeforeTheMainWindowIsCreated)
{
    QTemporaryDir root;
    const QString exeFolder = root.filePath(QStringLiteral("program"));
    ASSERT_NO_FATAL_FAILURE(writeSeedFiles(exeFolder));

    App* app = App::instance();
    ASSERT_NE(app, nullptr);
    bool windowCreated = false;
    // The check runs inside the callback, so it proves the files were copied before the window
    // would be created. The file names are appended directly to pathAppIni, so that path must end
    // with a separator.
    app->Event_Open(exeFolder, root.filePath(QStringLiteral("data")), [&] {
        windowCreated = true;
        const QString ini = app->cStart->pathAppIni();
        for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" })
            EXPECT_TRUE(QFileInfo::exists(ini + QString::fromLatin1(name))) << name;
    });
    EXPECT_TRUE(windowCreated);
    // The last log line marks that copying finished.
    EXPECT_EQ(fakes::log().lines().last(), QStringLiteral("##### COPIA FILES END #####"));
}

TEST(AppStart, MissingSeedFolderStillOpensTheMainWindowAfterOneMessage)
{
    QTemporaryDir root;
    bool windowCreated = false;
    // No seed files are written, so the program folder does not exist at all.
    App::instance()->Event_Open(root.filePath(QStringLiteral("program")), root.filePath(QStringLiteral("data")),
                                [&] { windowCreated = true; });
    EXPECT_TRUE(windowCreated);
    // Exactly one dialog call, the message naming the missing source, comes before the window.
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

TEST(AppStart, TheDefaultLocaleIsItalian)
{
    // Made by the application object, whatever LANG says (the tests run under C.UTF-8).
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    // Italian groups with "." and uses "," for decimals: 1234.5 with two decimals gives
    // "1.234,50".
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().toString(QDate(2024, 12, 5), QLocale::LongFormat), QStringLiteral("giovedì 5 dicembre 2024"));
}

TEST(AppStart, QtsOwnTextsAreItalianWhateverTheProcessLocale)
{
    // The tests run under LANG=C.UTF-8; an English default locale changes nothing either.
    const QLocale before;
    // The expected texts remain Italian after switching the default to English, so Qt's button
    // texts do not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Close
                           | QMessageBox::Yes);
    const std::pair<QMessageBox::StandardButton, const char*> buttons[] = { { QMessageBox::Cancel, "Annulla" },
                                                                            { QMessageBox::Save, "Salva" },
                                                                            { QMessageBox::Close, "Chiudi" },
                                                                            { QMessageBox::Yes, "S\u00EC" } };
    // The "&" mnemonic markers are removed before comparing.
    for (const auto& [button, text] : buttons)
        EXPECT_EQ(box.button(button)->text().remove(QLatin1Char('&')), QString::fromUtf8(text)) << text;

    // Qt's own file dialog, as the CSV export shows it.
    QFileDialog dialog(nullptr, QStringLiteral("Esporta"));
    // The non-native dialog builds real child widgets, so its label and buttons can be found by
    // name and type.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QLabel* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().remove(QLatin1Char('&')), QStringLiteral("Nome del file:"));
    const QDialogButtonBox* dialogButtons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(dialogButtons, nullptr);
    EXPECT_EQ(dialogButtons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annulla"));
    // Restores the default locale, so later tests see Italian again.
    QLocale::setDefault(before);
}

TEST(AppStart, TheFileDialogKeepsItsHistoryInTheProgramsFolder)
{
    QTemporaryDir root;
    const QString exeFolder = root.filePath(QStringLiteral("program"));
    ASSERT_NO_FATAL_FAILURE(writeSeedFiles(exeFolder));
    App* app = App::instance();
    app->Event_Open(exeFolder, root.filePath(QStringLiteral("data")), [] {});
    const QString ini = QDir::cleanPath(app->cStart->pathAppIni());
    {
        QFileDialog dialog(nullptr, QStringLiteral("Esporta"), root.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    } // Qt's dialog writes its history as it goes.
    // After Event_Open, user-scope "QtProject" settings resolve to the ini folder, and the dialog
    // created in the block above records root.path() there as the last folder visited.
    EXPECT_EQ(QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath(), ini);
    QSettings written(ini + QStringLiteral("/QtProject.conf"), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("FileDialog/lastVisited")).toUrl(), QUrl::fromLocalFile(root.path()));
    // Resets the user-scope path so later tests do not write into this temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
