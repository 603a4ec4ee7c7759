#pragma once

#include "UserRecords.h"

#include <QColor>
#include <QDialog>
#include <QUrl>

#include <memory>
#include <vector>

class Canvas;
class CustButton;
class ListGrid;
class MainWindowLinks;
class QComboBox;
class QLabel;
class QPainter;
class QTimer;
class SyncEngine;

/// The window "Aggiorna estrazioni": it brings the draw archive up to date (its engine writes a
/// time-stamped log and the two position captions) and replays the newest draw, ball by ball, and
/// a saved system's verification against it, with speech. Made anew at each opening and shown
/// modally by `ShowModal`.
///
/// Split by concern: wSync.cpp (the form, the log, the synchronisation, the buttons and closing),
/// wSync_Replays.cpp (the two replays and their canvas).
class wSync final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wSync)
public:
    /// The engine works on the draw database `archiveFile` with the two server bases (the
    /// program's own; tests give loopback ones).
    wSync(const QUrl& dataServer, const QUrl& resultsSite, const QString& archiveFile, QWidget* parent = nullptr);
    /// With the program's servers and the open draw database.
    explicit wSync(QWidget* parent = nullptr);
    ~wSync() override;

    /// Reads the synchronisation position (storing the default one when there is none), shows it
    /// and shows the window modally; returns when it closes.
    void ShowModal();

    MainWindowLinks* ParentWindow = nullptr;
    /// Whether a synchronisation was started in this opening; closing then reloads the archive page.
    bool bAggiornaStorico = false;
    /// The window's background colour, set by the opener before ShowModal.
    void setBackgroundColour(const QColor& colour);

    // ---- Replay state -------------------------------------------------------------------------------
    qint64 iPausaSec = 5;
    /// Which replay the canvas paints: 0 the draw, 1 the verification.
    qint64 iTipoSimulazione = 0;
    qint64 iSimula = 0;
    qint64 LastNum1 = 0, LastNum2 = 0, LastNum3 = 0, LastNum4 = 0, LastNum5 = 0, LastNum6 = 0;
    qint64 LastNumJ = 0, LastNumSS = 0;
    qint64 LastPunti0 = 0, LastPunti1 = 0, LastPunti2 = 0, LastPunti3 = 0, LastPunti4 = 0, LastPunti5 = 0,
           LastPunti6 = 0, LastPunti5p = 0, LastPuntiTotali = 0;
    bool bParlato0 = false, bParlato1 = false, bParlato2 = false, bParlato3 = false, bParlato4 = false,
         bParlato5 = false, bParlato6 = false, bParlato5p = false, bParlatoJ = false, bParlatoSS = false,
         bParlatoTotVincenti = false;
    /// The columns of the saved system being verified.
    std::vector<ClsColonna> Ridotte;

    // ---- Log list colours -------------------------------------------------------------------------------
    QColor ColorSchedBack { 0xEE, 0xEE, 0xEE };
    QColor ColorSchedBackAlt { 0xDD, 0xDD, 0xDD };
    QColor ColorSchedBackSel { 0x80, 0x80, 0x80 };
    QColor ColorRowBack { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBackAlt { 0xFF, 0xFB, 0xEC };
    QColor ColorRowBackSel { 0x0F, 0x7F, 0xFE };
    QColor ColorCellDivider { 0xC0, 0xC0, 0xC0 };

    // ---- Controls, in the order of creation -------------------------------------------------------------
    Canvas* picReal = nullptr;
    CustButton* cmdSync = nullptr;
    CustButton* cmdFerma = nullptr;
    QLabel* lblLastSync = nullptr;
    QLabel* lblNewSync = nullptr;
    QLabel* lblLog = nullptr;
    CustButton* cmdClose = nullptr;
    CustButton* cmdSimulaSistema = nullptr;
    QTimer* tmrSimulaEstraz = nullptr;
    CustButton* cmdSimulaEstrazione = nullptr;
    QTimer* tmrSimulaVerSist = nullptr;
    QComboBox* cboSistemi = nullptr;
    CustButton* cmdPausaEstraz = nullptr;
    CustButton* cmdPausaVerSist = nullptr;
    ListGrid* lstInfo = nullptr;

    /// The synchronisation engine the window drives.
    SyncEngine& engine() const { return *m_engine; }

    /// Appends a time-stamped line to the log and selects it.
    void AddLogInfo(const QString& text);
    /// The synchronisation's switch: true the idle state, false while it runs.
    void AbilitaPulsantiPerSync(bool idle);
    /// The draw replay's switch: every button and the pop-up but the draw replay's pause.
    void AbilitaPulsantiEstrazione(bool enabled);
    /// The verification replay's switch: every button and the pop-up but its own pause.
    void AbilitaPulsantiVerSist(bool enabled);

    /// Starts the draw replay (wSync_Replays.cpp).
    void SimulaEstrazioneReale();
    /// Starts the verification replay of the system chosen in cboSistemi (wSync_Replays.cpp).
    void SimulaVerificaSistema();
    /// Loads the columns of a saved system into Ridotte (wSync_Replays.cpp); false, with Ridotte
    /// as it was, when they cannot be read.
    bool CaricaColonneSistema(qint64 systemId);
    /// Fills cboSistemi with the saved systems, keeping the chosen one when it is still listed
    /// (wSync_Replays.cpp); run at the opening and whenever the list of saved systems changes.
    void RiempiSistemi();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildForm();
    void connectEngine();
    /// Whether the window may close: not while a replay's timer runs.
    bool mayClose() const;
    /// The window's closing: the replays stopped, the engine joined, the archive page reloaded
    /// when a synchronisation was started.
    void Event_Close();

    void cmdSync_Action();
    void cmdFerma_Action();
    void cmdClose_Action();
    /// Shows the log or the canvas in their shared area.
    void showLog();

    // The replays (wSync_Replays.cpp).
    void connectReplays();
    void cboSistemi_Open();
    void cmdSimulaEstrazione_Action();
    void cmdPausaEstraz_Action();
    void tmrSimulaEstraz_Action();
    void cmdSimulaSistema_Action();
    void cmdPausaVerSist_Action();
    void tmrSimulaVerSist_Action();
    void picReal_Paint(QPainter& g);

    std::unique_ptr<SyncEngine> m_engine;
    bool m_syncRunning = false;
    bool m_closed = false;
};
