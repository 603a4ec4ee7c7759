#include "App.h"

#include "AppVersion.h"
#include "DebugLog.h"
#include "MainMenuBar.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // No display name is set: Qt would append it to every window title ("… — Tirvana"), and
    // applicationDisplayName() falls back to the application name anyway.
    setApplicationName(QStringLiteral("Tirvana"));
    setApplicationVersion(AppVersion::VersioneMaxjMin());
    setOrganizationDomain(QStringLiteral("tirvana.example"));
    // Italian whatever the process's locale (LANG=C, say): the numbers and dates Qt's own widgets
    // show and the long formats the program asks for.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    loadQtTranslations();
    // The single menu bar is made now; the main window's layout installs the same instance.
    MainMenuBar::instance();
}

App::~App() = default;

void App::loadQtTranslations()
{
    // The interface is Italian whatever the process's locale: the texts Qt itself shows (standard
    // buttons, the file and print dialogs, the network's error texts) come from Qt's Italian
    // catalogue. Without it they stay in English and the debug log says so.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translator);
        return;
    }
    delete translator;
    TIRVANA_LOG(QStringLiteral("Traduzioni di Qt non trovate in ")
                + QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::Event_Open(const QString& executableFolder,
                     const QString& userDataFolder,
                     const std::function<void()>& showMainWindow)
{
    dicGiocaOnline.clear();
    cStart = std::make_unique<STARTUP>(executableFolder, userDataFolder);
    cStart->CreaCartelleProgramma();
    // Qt's file dialog keeps its history in the settings of "QtProject": in the program's folder,
    // not in the user's configuration folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cStart->pathAppIni());
    // Only now: the main window opens the databases that the copy has just brought in.
    if (showMainWindow)
        showMainWindow();
}

QString App::VersioneMaxjMin()
{
    mVersioneMajMin = AppVersion::VersioneMaxjMin();
    return mVersioneMajMin;
}

QDateTime App::DataFineLire() const
{
    return AppVersion::DataFineLire();
}

QString App::kYes(const QString& language)
{
    return AppVersion::kYes(language);
}
