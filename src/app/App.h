#pragma once

#include "STARTUP.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>

#include <functional>
#include <memory>

struct TB01_GIOCAONLINE;

/// The program's application object: version data, the start-up object and the fixed texts.
class App final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)
public:
    App(int& argc, char** argv);
    ~App() override;

    /// The running application object, or nullptr when the process has another kind.
    static App* instance();

    /// The start-up: prepares the per-user folder and the seed files, and only then calls
    /// showMainWindow, which creates and shows the main window.
    void Event_Open(const QString& executableFolder,
                    const QString& userDataFolder,
                    const std::function<void()>& showMainWindow);
    /// Does nothing: the program quits through the main window's close.
    void Event_Close() { }

    /// The version text of the major and minor numbers ("2.47"), composed at every read.
    QString VersioneMaxjMin();
    /// 10 December 2000 at 00:00:00 local time, a new value at every read.
    QDateTime DataFineLire() const;
    /// "Yes" for every language.
    static QString kYes(const QString& language = {});

    std::unique_ptr<STARTUP> cStart;
    /// The betting sites by code; empty from the start-up on, replaced as a whole by the main window.
    QHash<QString, std::shared_ptr<TB01_GIOCAONLINE>> dicGiocaOnline;
    QString TitoloApp = QStringLiteral("Tirvana");
    QString mVersioneMajMin;

private:
    /// Installs Qt's own Italian texts.
    void loadQtTranslations();
};
