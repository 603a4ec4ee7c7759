#include "wMain.h"

#include "App.h"
#include "AppVersion.h"
#include "MainMenuBar.h"
#include "Pictures.h"
#include "ProgramUrls.h"
#include "Seams.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>

namespace {
QPointer<wMain> s_instance;

const QColor kBackground(0x4E, 0x9F, 0x43);
} // namespace

wMain* wMain::instance()
{
    if (!s_instance)
        s_instance = new wMain();
    return s_instance;
}

wMain::wMain()
{
    setObjectName(QStringLiteral("wMain"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(AppVersion::TitoloApp() + QStringLiteral(" - Ver. ") + AppVersion::VersioneMaxjMin());
    if (const QIcon* logo = Pictures::imgLogo128())
        setWindowIcon(*logo);
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);
    resize(1280, 800);
    Layout();
    AddMenuHandlers();
}

wMain::~wMain() = default;

void wMain::Layout()
{
    setMenuBar(MainMenuBar::instance());
}

void wMain::AddMenuHandlers()
{
    MainMenuBar* bar = MainMenuBar::instance();
    const std::pair<const char*, bool (wMain::*)()> guides[] = {
        { "mnuVideoTutorial", &wMain::_mnuVideoTutorial_Action },
        { "mnuGuidaAiSistemi", &wMain::_mnuGuidaAiSistemi_Action },
        { "mnuGuidaAgliAlgoritmi", &wMain::_mnuGuidaAgliAlgoritmi_Action },
        { "mnuGuidaVerificaSistema", &wMain::_mnuGuidaVerificaSistema_Action },
        { "mnuGuidaGiocaOnLine", &wMain::_mnuGuidaGiocaOnLine_Action },
        { "mnuGuidaSettingStampante", &wMain::_mnuGuidaSettingStampante_Action },
        { "mnuGuidaStatistiche", &wMain::_mnuGuidaStatistiche_Action },
        { "mnuSitoWeb", &wMain::_mnuSitoWeb_Action },
    };
    for (const auto& [name, handler] : guides) {
        if (QAction* action = bar->item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    }
    // The statistics windows and the About box are not part of the program yet: their items
    // stay in the bar, disabled, so that none of them silently does nothing.
    const char* const pending[] = {
        "mnuStatsFreqAmbi",    "mnuStatsFreqTerni",       "mnuStatsFreqGemelli",       "mnuStatsCronomiaFreq",
        "mnuStatsCronomiaRit", "mnuStatsAndamentoNumeri", "mnuStatsNumeriInUscitaRit", "mnuStatsPronNumRit",
        "mnuStatsPronNumSpia", "mnuStatsFirmaGrafica",    "mnuStatsMediaVincite",      "mnuInfoSu",
    };
    for (const char* name : pending) {
        if (QAction* action = bar->item(QString::fromLatin1(name)))
            action->setEnabled(false);
    }
}

bool wMain::openGuide(const QString& path)
{
    seams::urlOpener().openUrl(QUrl(QStringLiteral(TIRVANA_WEBSITE_URL) + path));
    return true;
}

bool wMain::_mnuSitoWeb_Action()
{
    return openGuide(QString());
}

bool wMain::_mnuVideoTutorial_Action()
{
    return openGuide(QStringLiteral("/come-iniziare/"));
}

bool wMain::_mnuGuidaAiSistemi_Action()
{
    return openGuide(QStringLiteral("/sistemi/"));
}

bool wMain::_mnuGuidaAgliAlgoritmi_Action()
{
    return openGuide(QStringLiteral("/algoritmi/"));
}

bool wMain::_mnuGuidaVerificaSistema_Action()
{
    return openGuide(QStringLiteral("/verifica-sistema/"));
}

bool wMain::_mnuGuidaGiocaOnLine_Action()
{
    return openGuide(QStringLiteral("/gioca-online/"));
}

bool wMain::_mnuGuidaSettingStampante_Action()
{
    return openGuide(QStringLiteral("/impostazioni-stampante/"));
}

bool wMain::_mnuGuidaStatistiche_Action()
{
    return openGuide(QStringLiteral("/statistiche/"));
}

void wMain::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
}

void wMain::Event_Close()
{
    QCoreApplication::quit();
}
