#pragma once

#include <QWebEnginePage>

#include <functional>

/// The on-line play window's web page: every navigation goes through `CancelLoad` and a request
/// for a new window through `NewWindow`, which opens none. Permissions are denied, certificate
/// errors refused, client certificates and file-system access declined.
class OnlinePage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnlinePage)
public:
    OnlinePage(QWebEngineProfile* profile, QObject* parent);

    /// Asked for every navigation of every frame; true cancels it. Unset, every navigation is
    /// cancelled.
    std::function<bool(const QUrl& url, bool isMainFrame)> CancelLoad;
    /// Told when a page asks for a new window.
    std::function<void()> NewWindow;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};
