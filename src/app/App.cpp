#include "App.h"

#include "AppVersion.h"
#include "MainMenuBar.h"

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // No display name is set: Qt would append it to every window title ("… — Tirvana"), and
    // applicationDisplayName() falls back to the application name anyway.
    setApplicationName(QStringLiteral("Tirvana"));
    setApplicationVersion(AppVersion::VersioneMaxjMin());
    setOrganizationDomain(QStringLiteral("tirvana.example"));
    // The single menu bar is made now; the main window's layout installs the same instance.
    MainMenuBar::instance();
}

App::~App() = default;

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
