// The betting-site buttons, the web view's events, "Compila Schedina" and "Guida".

#include "wGiocaOnline.h"

#include "App.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "OnlinePage.h"
#include "Pictures.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "TB01_GIOCAONLINE.h"
#include "mFunz.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

namespace {

// Ties a button member of the window to its object name, the dictionary key it opens and the
// function giving its logo.
struct SiteButton
{
    CustImageButton* wGiocaOnline::*button;
    const char* name;
    const char* key;
    const QIcon* (*picture)();
};

// Buttons are laid out in this order from left to right.
const SiteButton kSites[] = {
    { &wGiocaOnline::cmdGameSisal, "cmdGameSisal", "SISAL", &Pictures::game_sisal },
    { &wGiocaOnline::cmdGameSnai, "cmdGameSnai", "SNAI", &Pictures::game_snai },
    { &wGiocaOnline::cmdGameLotto, "cmdGameLotto", "LOTTO", &Pictures::game_lotto },
    { &wGiocaOnline::cmdGameBetPoint, "cmdGameBetPoint", "BETPOINT", &Pictures::game_betpoint },
    { &wGiocaOnline::cmdGameGiochi24, "cmdGameGiochi24", "GIOCHI24", &Pictures::game_giochi24 },
    { &wGiocaOnline::cmdGameReplatz, "cmdGameReplatz", "REPLATZ", &Pictures::game_replatz },
    { &wGiocaOnline::cmdGameAdmiral, "cmdGameAdmiral", "ADMIRAL", &Pictures::game_admiral },
    { &wGiocaOnline::cmdGameBetItaly, "cmdGameBetItaly", "BETITALY", &Pictures::game_betitaly },
    { &wGiocaOnline::cmdGameVinciTu, "cmdGameVinciTu", "VINCITU", &Pictures::game_vincitu },
    { &wGiocaOnline::cmdGameFiveBet, "cmdGameFiveBet", "FIVEBET", &Pictures::game_fivebet },
    { &wGiocaOnline::cmdGameBetNow, "cmdGameBetNow", "BETNOW", &Pictures::game_betnow },
};

} // namespace

void wGiocaOnline::buildSiteButtons()
{
    int left = 5;
    for (const SiteButton& site : kSites) {
        auto* button = new CustImageButton(this);
        button->setObjectName(QString::fromLatin1(site.name));
        // Each button sits 105 pixels right of the one before: the eleventh starts at 5 + 10 × 105
        // = 1055 and ends at 1155, inside the 1160-pixel design width.
        m_anchors->place(button, QRect(left, 5, 100, 40), Qt::LeftEdge | Qt::TopEdge);
        // The logos are wider than the buttons: each is scaled down to fit, never cut.
        if (const QIcon* logo = site.picture())
            button->Icon = logo->pixmap(QSize(100, 40), devicePixelRatioF());
        // Stores the button in the window member named by the pointer to member.
        this->*site.button = button;
        left += 105;
    }
    // Connected in a second pass, once every button member is set; the key is captured by value.
    for (const SiteButton& site : kSites) {
        const QString key = QString::fromLatin1(site.key);
        connect(this->*site.button, &CustImageButton::Action, this, [this, key] { ApriSito(key); });
    }
}

void wGiocaOnline::connectWebView()
{
    // Only finished loads are reported; start and other statuses are ignored.
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            oHTML_DocumentComplete(info.url());
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            oHTML_Error(info.errorCode(), info.errorString());
    });
    // Every navigation the page asks about goes through the window's policy with the window's test
    // origin.
    m_page->CancelLoad = [this](const QUrl& url, bool isMainFrame) { return oHTML_CancelLoad(url, isMainFrame); };
    m_page->NewWindow = [this] { oHTML_NewWindow(); };
}

void wGiocaOnline::ApriSito(const QString& key)
{
    // The dictionary of the moment: a synchronisation may have replaced it while the window is open.
    const App* app = App::instance();
    // A key the dictionary lacks, or no App, gives a null site, which siteAddress turns into an
    // empty address.
    const std::shared_ptr<TB01_GIOCAONLINE> site = app ? app->dicGiocaOnline.value(key) : nullptr;
    const QUrl address = onlineplay::siteAddress(site.get(), m_testOrigin);
    if (address.isEmpty()) {
        TIRVANA_LOG(QStringLiteral("wGiocaOnline.ApriSito() - sito non disponibile: ") + key);
        return;
    }
    // Recorded only for an address that is actually loaded.
    sUrlSchedina = address.toString();
    oHTML->load(address);
}

void wGiocaOnline::oHTML_DocumentComplete(const QUrl& url)
{
    // Logged without user information, query and fragment.
    TIRVANA_LOG(QStringLiteral("oHTML.DocumentComplete() - Url: ") + onlineplay::loggedAddress(url));
}

void wGiocaOnline::oHTML_Error(qint64 code, const QString& message)
{
    TIRVANA_LOG(QStringLiteral("oHTML.Error() - ") + QString::number(code) + QStringLiteral(" - ") + message);
}

bool wGiocaOnline::oHTML_CancelLoad(const QUrl& url, bool isMainFrame)
{
    // False lets the navigation go ahead.
    if (onlineplay::navigationAllowed(url, isMainFrame, m_testOrigin))
        return false;
    TIRVANA_LOG(QStringLiteral("oHTML.CancelLoad() - rifiutato: ") + onlineplay::refusedTarget(url));
    return true;
}

void wGiocaOnline::oHTML_NewWindow()
{
    // Only logged: OnlinePage returns no page, so nothing opens.
    TIRVANA_LOG(QStringLiteral("oHTML.NewWindow()"));
}

void wGiocaOnline::cmdCompila_Action()
{
    // Without a selected row the button does nothing; with one, it shows a notice and fills in
    // nothing.
    if (grdColonne->SelectedRow() < 0)
        return;
    mFunz::ShowDialog(QStringLiteral("Gioca OnLine"), QStringLiteral("Gioca OnLine sospeso temporaneamente"),
                      QStringLiteral("Non è possible giocare OnLine dalla versione 3.27.\r\n\r\n"
                                     "Sisal ha disattivato le funzionalità di compilazione automatica. Appena Sisal "
                                     "risolverà il problema proponendoci altre soluzioni questa funzionalità sarà "
                                     "riattivata.\r\n\r\n"
                                     "Purtroppo non possiamo intervenire su servizi esterni al nostro software.\r\n\r\n"
                                     "Ci scusiamo per il disagio."),
                      false);
}

void wGiocaOnline::cmdGuida_Action()
{
    // The guide opens through the seams URL opener, not in the window's web view.
    seams::urlOpener().openUrl(QUrl(QStringLiteral(TIRVANA_WEBSITE_URL "/gioca-online/")));
}
