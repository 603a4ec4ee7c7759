// The menu handlers of the main window.

#include "wMain.h"

#include "MainMenuBar.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "wInfo.h"

#include <QAction>

void wMain::AddMenuHandlers()
{
    MainMenuBar* bar = MainMenuBar::instance();
    const std::pair<const char*, bool (wMain::*)()> handlers[] = {
        { "mnuInfoSu", &wMain::_mnuInfoSu_Action },
        { "mnuSitoWeb", &wMain::_mnuSitoWeb_Action },
        { "mnuVideoTutorial", &wMain::_mnuVideoTutorial_Action },
        { "mnuGuidaAiSistemi", &wMain::_mnuGuidaAiSistemi_Action },
        { "mnuGuidaAgliAlgoritmi", &wMain::_mnuGuidaAgliAlgoritmi_Action },
        { "mnuGuidaSettingStampante", &wMain::_mnuGuidaSettingStampante_Action },
        { "mnuGuidaVerificaSistema", &wMain::_mnuGuidaVerificaSistema_Action },
        { "mnuGuidaGiocaOnLine", &wMain::_mnuGuidaGiocaOnLine_Action },
        { "mnuGuidaStatistiche", &wMain::_mnuGuidaStatistiche_Action },
    };
    for (const auto& [name, handler] : handlers) {
        if (QAction* action = bar->item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    }
    // The statistics windows are not part of the program yet: their items stay in the bar,
    // disabled, so that none of them silently does nothing.
    const char* const pending[] = {
        "mnuStatsFreqAmbi",    "mnuStatsFreqTerni",       "mnuStatsFreqGemelli",       "mnuStatsCronomiaFreq",
        "mnuStatsCronomiaRit", "mnuStatsAndamentoNumeri", "mnuStatsNumeriInUscitaRit", "mnuStatsPronNumRit",
        "mnuStatsPronNumSpia", "mnuStatsFirmaGrafica",    "mnuStatsMediaVincite",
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

bool wMain::_mnuInfoSu_Action()
{
    wInfo::instance()->exec();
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
