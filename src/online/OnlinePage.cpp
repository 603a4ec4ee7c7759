/*
 * Makes the on-line play window's web page refuse whatever a site asks of the browser beyond
 * showing pages: feature permissions, bad certificates, client certificates, file-system access,
 * protocol handlers and storage quota are each denied in a handler connected in the constructor.
 * Whether a navigation goes ahead and what a new-window request does are left to the CancelLoad
 * and NewWindow callbacks, which the owning window sets after construction; until then every
 * navigation is refused.
 */
#include "OnlinePage.h"

#include "DebugLog.h"
#include "OnlinePlay.h"

#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

OnlinePage::OnlinePage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    // Every feature is denied whatever it is; the log shows only the origin's scheme and host.
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        TIRVANA_LOG(QStringLiteral("oHTML.Permission() - negato: ") + onlineplay::refusedTarget(origin));
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& error) {
        TIRVANA_LOG(QStringLiteral("oHTML.CertificateError() - ") + onlineplay::refusedTarget(error.url())
                    + QStringLiteral(" - ") + error.description());
        // rejectCertificate is not const, so it is called on a copy of the error handed in by
        // const reference.
        QWebEngineCertificateError refused = error;
        refused.rejectCertificate();
    });
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this, [](QWebEngineQuotaRequest request) { request.reject(); });
}

bool OnlinePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // The engine loads when this returns true, so CancelLoad's answer is negated; with no
    // CancelLoad set the answer is false and nothing loads.
    return CancelLoad ? !CancelLoad(url, isMainFrame) : false;
}

QWebEnginePage* OnlinePage::createWindow(WebWindowType)
{
    if (NewWindow)
        NewWindow();
    // Returning no page means no window opens and the requested link is not loaded anywhere.
    return nullptr;
}
