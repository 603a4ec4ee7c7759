#include "App.h"
#include "WidgetSeams.h"
#include "wMain.h"

int main(int argc, char* argv[])
{
    App app(argc, argv);
    seams::installQtServices();
    const QString executableFolder = QCoreApplication::applicationDirPath();
    app.Event_Open(executableFolder, STARTUP::UserDataFolder(), [] { wMain::instance()->show(); });
    return app.exec();
}
