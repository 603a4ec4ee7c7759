#pragma once

#include <QMainWindow>

/// The main window: one instance for the run, created on first use.
class wMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wMain)
public:
    /// The single instance, created on the first call.
    static wMain* instance();
    ~wMain() override;

    /// Installs the program's menu bar on the window.
    void Layout();
    /// Connects the window's handlers to the Statistics and Help items of the menu bar.
    void AddMenuHandlers();

public slots:
    bool _mnuSitoWeb_Action();
    bool _mnuVideoTutorial_Action();
    bool _mnuGuidaAiSistemi_Action();
    bool _mnuGuidaAgliAlgoritmi_Action();
    bool _mnuGuidaVerificaSistema_Action();
    bool _mnuGuidaGiocaOnLine_Action();
    bool _mnuGuidaSettingStampante_Action();
    bool _mnuGuidaStatistiche_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    wMain();
    void Event_Close();
    static bool openGuide(const QString& path);
};
