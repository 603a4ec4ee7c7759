#pragma once

#include "MainWindowLinks.h"
#include "Notifications.h"

#include <QMainWindow>

#include <memory>

class Canvas;
class CustButton;
class CustTabButton;
class FormAnchors;
class QStackedWidget;
class WinUserNotificationCenter;

/// The main window: the prize banner, the five page buttons over the page panel, the menus, the
/// start-up work over both databases and their closing. One instance for the run.
class wMain final : public QMainWindow, public MainWindowLinks
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wMain)
public:
    /// The single instance, created (and its start-up work run) on the first call.
    static wMain* instance();
    ~wMain() override;

    QColor cColorBackground { 0x4E, 0x9F, 0x43 };
    double dTotMontepremi = 0;
    double dTotJackpot = 0;
    std::unique_ptr<WinUserNotificationCenter> WinCenterNotif;
    std::shared_ptr<UserNotification> WinCurrentNotification;

    Canvas* cnvTop = nullptr;
    CustButton* cmdGuida = nullptr;
    QStackedWidget* tbPage = nullptr;
    contCreaSistema* cntCreaSist = nullptr;
    contStorico* cntStorico = nullptr;
    contImpStampante* cntImpStampa = nullptr;
    contAlgoritmi* cntAlgoritmi = nullptr;
    contSistemiSalvati* cntSistSalvati = nullptr;
    CustTabButton* cmdStorico = nullptr;
    CustTabButton* cmdCreaSistema = nullptr;
    CustTabButton* cmdSistemiSalvati = nullptr;
    CustTabButton* cmdTestStampa = nullptr;
    CustTabButton* cmdAlgoritmi = nullptr;

    /// Installs the program's menu bar on the window.
    void Layout();
    /// Connects the window's handlers to the Statistics and Help items of the menu bar.
    void AddMenuHandlers();

    // MainWindowLinks
    QWidget* windowWidget() override { return this; }
    QColor mainColour() const override { return cColorBackground; }
    contStorico* storico() const override { return cntStorico; }
    contCreaSistema* creaSistema() const override { return cntCreaSist; }
    contSistemiSalvati* sistemiSalvati() const override { return cntSistSalvati; }
    contAlgoritmi* algoritmi() const override { return cntAlgoritmi; }
    contImpStampante* impStampante() const override { return cntImpStampa; }
    CustTabButton* creaSistemaButton() const override { return cmdCreaSistema; }
    /// Reads the pool and jackpot of the newest draw and repaints the banner.
    void RefreshMontepremio() override;
    /// Rebuilds the betting-site dictionary of the application from the draw database.
    void RefreshDicGiocaOnline() override;
    void RefreshSistemiSalvati(qint64 id) override;
    void RefreshStorico() override;
    /// Shows the desktop notice of a newer program version (text "2.48" and the like).
    void VisualizzaPopupNuovaVersione(const QString& version) override;
    /// Opens the on-line play window over the per-user folder's web data.
    void GiocaOnline(const std::vector<ClsColonna>& columns,
                     const QColor& divider,
                     const QColor& rowBack,
                     const QColor& rowBackAlt) override;
    /// Shows a desktop notification of a title and two lines.
    void ShowMessagePopup(const QString& title, const QString& line1, const QString& line2);

    /// The address of a guide page of the program's web site for a page of the panel; empty
    /// for no known page.
    static QString helpAddress(int page);
    /// "€ " and an amount rounded to a whole number, digits grouped by "." ("€ 12.345.679").
    static QString amountText(double amount);

public slots:
    bool _mnuInfoSu_Action();
    bool _mnuSitoWeb_Action();
    bool _mnuVideoTutorial_Action();
    bool _mnuGuidaAiSistemi_Action();
    bool _mnuGuidaAgliAlgoritmi_Action();
    bool _mnuGuidaVerificaSistema_Action();
    bool _mnuGuidaGiocaOnLine_Action();
    bool _mnuGuidaSettingStampante_Action();
    bool _mnuGuidaStatistiche_Action();
    /// Shows the delay-forecast window modally; returns once it has closed.
    bool _mnuStatsPronNumRit_Action();
    /// Shows the spy and likeable numbers window modally; returns once it has closed.
    bool _mnuStatsPronNumSpia_Action();
    /// Shows the pair-frequency window modally; returns once it has closed.
    bool _mnuStatsFreqAmbi_Action();
    /// Shows the triple-frequency window modally; returns once it has closed.
    bool _mnuStatsFreqTerni_Action();
    /// Shows the twin-frequency window modally; returns once it has closed.
    bool _mnuStatsFreqGemelli_Action();
    /// Show the chart and table windows modally; each returns once its window has closed.
    bool _mnuStatsAndamentoNumeri_Action();
    bool _mnuStatsNumeriInUscitaRit_Action();
    bool _mnuStatsFirmaGrafica_Action();
    bool _mnuStatsCronomiaFreq_Action();
    bool _mnuStatsCronomiaRit_Action();
    bool _mnuStatsMediaVincite_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cmdGuida_Action();
    void cntCreaSist_Open();
    /// The saved-systems page's Open: the page is attached to the window.
    void cntSistSalvati_Open();
    void cmdStorico_Action();
    void cmdCreaSistema_Action();
    void cmdSistemiSalvati_Action();
    void cmdTestStampa_Action();
    void cmdAlgoritmi_Action();

private:
    wMain();
    void buildForm();
    void Event_Open();
    void Event_Close();
    void cnvTop_Paint(QPainter& g);
    void selectPage(CustTabButton* button, int page);
    static bool openGuide(const QString& path);

    FormAnchors* m_anchors = nullptr;
    bool m_closed = false;
};
