// The menu handlers of the main window.

#include "wMain.h"

#include "MainMenuBar.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "wInfo.h"
#include "wStatsAndamentoNumeri.h"
#include "wStatsAndamentoRitardi.h"
#include "wStatsCronomia.h"
#include "wStatsFirmaGrafica.h"
#include "wStatsFreqAmbi.h"
#include "wStatsFreqGemelli.h"
#include "wStatsFreqTerni.h"
#include "wStatsImpMediVinc.h"
#include "wStatsPronNumRit.h"
#include "wStatsPronNumSpia.h"

#include <QAction>

// Connects menu items by object name, each to its slot. A name the menu bar does not return is
// skipped without any connection. The slots' bool results are not used by the signal connection.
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
        { "mnuStatsPronNumRit", &wMain::_mnuStatsPronNumRit_Action },
        { "mnuStatsPronNumSpia", &wMain::_mnuStatsPronNumSpia_Action },
        { "mnuStatsFreqAmbi", &wMain::_mnuStatsFreqAmbi_Action },
        { "mnuStatsFreqTerni", &wMain::_mnuStatsFreqTerni_Action },
        { "mnuStatsFreqGemelli", &wMain::_mnuStatsFreqGemelli_Action },
        { "mnuStatsAndamentoNumeri", &wMain::_mnuStatsAndamentoNumeri_Action },
        { "mnuStatsNumeriInUscitaRit", &wMain::_mnuStatsNumeriInUscitaRit_Action },
        { "mnuStatsFirmaGrafica", &wMain::_mnuStatsFirmaGrafica_Action },
        { "mnuStatsCronomiaFreq", &wMain::_mnuStatsCronomiaFreq_Action },
        { "mnuStatsCronomiaRit", &wMain::_mnuStatsCronomiaRit_Action },
        { "mnuStatsMediaVincite", &wMain::_mnuStatsMediaVincite_Action },
    };
    for (const auto& [name, handler] : handlers) {
        if (QAction* action = bar->item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    }
}

// Joins the web site address and the path. The result is always true, whatever the opener does
// with the address.
bool wMain::openGuide(const QString& path)
{
    seams::urlOpener().openUrl(QUrl(QStringLiteral(TIRVANA_WEBSITE_URL) + path));
    return true;
}

bool wMain::_mnuInfoSu_Action()
{
    // exec() blocks until the box closes, and the box deletes itself on close, so the next call
    // builds a new one.
    wInfo::instance()->exec();
    return true;
}

bool wMain::_mnuStatsPronNumRit_Action()
{
    // The window lives on the stack and is destroyed when this handler returns. ParentWindow is
    // set before ShowModal so the window can reach the main window while it is open.
    wStatsPronNumRit window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsPronNumSpia_Action()
{
    wStatsPronNumSpia window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsFreqAmbi_Action()
{
    wStatsFreqAmbi window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsFreqTerni_Action()
{
    wStatsFreqTerni window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsFreqGemelli_Action()
{
    wStatsFreqGemelli window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsAndamentoNumeri_Action()
{
    wStatsAndamentoNumeri window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsNumeriInUscitaRit_Action()
{
    wStatsAndamentoRitardi window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsFirmaGrafica_Action()
{
    wStatsFirmaGrafica window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsCronomiaFreq_Action()
{
    wStatsCronomiaFreq window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsCronomiaRit_Action()
{
    wStatsCronomiaRit window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuStatsMediaVincite_Action()
{
    wStatsImpMediVinc window(this);
    window.ParentWindow = this;
    window.ShowModal();
    return true;
}

bool wMain::_mnuSitoWeb_Action()
{
    // An empty path opens the web site's own address.
    return openGuide(QString());
}

bool wMain::_mnuVideoTutorial_Action()
{
    // The same guide path that cmdGuida opens for page 0.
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
    // This guide has no page in the panel, so helpAddress never gives it; only this menu item
    // opens it.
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
