#include "App.h"
#include "DebugLog.h"
#include "WidgetSeams.h"
#include "wMain.h"

#include <QDir>
#include <QFile>

int main(int argc, char* argv[])
{
    // Qt's own messages (the web engine, the printing dialogs, the speech engine) go to the debug
    // log, not to the player's terminal; from the application object's making on.
    DebugLog::routeQtMessages();
    // Nothing is written outside the program's folder: no shader cache under ~/.cache.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    // The on-line play window points XDG_DATA_HOME into its own folder while it makes its web
    // profile: the variable exists from here on (with its standard value), so that change never
    // grows the environment while other threads read it.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", QFile::encodeName(QDir::homePath() + QStringLiteral("/.local/share")));
    App app(argc, argv);
    seams::installQtServices();
    const QString executableFolder = QCoreApplication::applicationDirPath();
    app.Event_Open(executableFolder, STARTUP::UserDataFolder(), [] { wMain::instance()->show(); });
    return app.exec();
}
