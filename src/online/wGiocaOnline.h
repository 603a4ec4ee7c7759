#pragma once

#include "OnlinePlay.h"
#include "UserRecords.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <vector>

class CustButton;
class CustImageButton;
class FormAnchors;
class ListGrid;
class OnlinePage;
class QPainter;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

/// The on-line play window: a saved system's columns in slips of five beside a betting site in
/// an embedded web view. One window at most, made on first use, destroyed when closed.
///
/// Split by concern: wGiocaOnline.cpp (form, the single instance, opening, closing),
/// wGiocaOnline_Columns.cpp (the column list), wGiocaOnline_Sites.cpp (the site buttons, the web
/// view's events, "Compila Schedina" and "Guida").
class wGiocaOnline final : public QWidget, public onlineplay::SlipColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wGiocaOnline)
public:
    /// A new window, not yet shown. Its web view keeps cookies and cache in `profileFolder` (an
    /// empty text keeps them in memory only). `testOrigin`, given only by tests, is a loopback
    /// origin ("http://127.0.0.1:port") that the navigation policy and the site buttons then also
    /// accept; anything else is ignored. The first window made while none is open becomes the one
    /// `instance` returns.
    explicit wGiocaOnline(const QString& profileFolder, const QUrl& testOrigin = {}, QWidget* parent = nullptr);
    ~wGiocaOnline() override;

    /// The open window; when none is open, a new one over `profileFolder`, shown at once.
    static wGiocaOnline* instance(const QString& profileFolder);
    /// The open window, or nullptr.
    static wGiocaOnline* current();
    /// The saved-systems page's opening: takes the window through `instance`, hands it the
    /// columns and the page's divider and row colours, fills the list and brings it to the front.
    static wGiocaOnline* ShowColumns(const QString& profileFolder,
                                     const std::vector<ClsColonna>& columns,
                                     const QColor& divider,
                                     const QColor& rowBack,
                                     const QColor& rowBackAlt);

    /// The columns to show; read only by CaricaColonneSistema.
    std::vector<ClsColonna> Ridotte;
    /// The address the last site button opened; empty until one did.
    QString sUrlSchedina;

    /// Replaces the list's rows with a copy of `Ridotte` and selects the first row, if any.
    void CaricaColonneSistema();

    /// The web view's profile and page (the tests read their settings).
    QWebEngineProfile* profile() const { return m_profile; }
    OnlinePage* page() const { return m_page; }

    // ---- Controls, in the order of creation --------------------------------------------------------
    ListGrid* grdColonne = nullptr;
    QWebEngineView* oHTML = nullptr;
    CustButton* cmdCompila = nullptr;
    CustImageButton* cmdGameSisal = nullptr;
    CustImageButton* cmdGameSnai = nullptr;
    CustImageButton* cmdGameLotto = nullptr;
    CustImageButton* cmdGameBetPoint = nullptr;
    CustImageButton* cmdGameGiochi24 = nullptr;
    CustImageButton* cmdGameReplatz = nullptr;
    CustImageButton* cmdGameAdmiral = nullptr;
    CustImageButton* cmdGameBetItaly = nullptr;
    CustImageButton* cmdGameVinciTu = nullptr;
    CustImageButton* cmdGameFiveBet = nullptr;
    CustImageButton* cmdGameBetNow = nullptr;
    CustButton* cmdGuida = nullptr;
    QPushButton* pushChiudi = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void buildSiteButtons();
    void buildWebView(const QString& profileFolder);
    /// The web view's events reach the window's handlers.
    void connectWebView();

    void grdColonne_Open();
    bool grdColonne_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column);
    bool grdColonne_CellTextPaint(int row, int column, QColor& colour, QFont& font);
    void grdColonne_Change();

    void oHTML_DocumentComplete(const QUrl& url);
    void oHTML_Error(qint64 code, const QString& message);
    /// True when the navigation is cancelled: the policy refuses its address.
    bool oHTML_CancelLoad(const QUrl& url, bool isMainFrame);
    void oHTML_NewWindow();

    /// A site button: loads the address the dictionary holds for `key`, when it is one the
    /// window may open.
    void ApriSito(const QString& key);
    void cmdCompila_Action();
    void cmdGuida_Action();
    void pushChiudi_Action();

    FormAnchors* m_anchors = nullptr;
    QWebEngineProfile* m_profile = nullptr;
    OnlinePage* m_page = nullptr;
    QUrl m_testOrigin;

    static QPointer<wGiocaOnline> s_current;
};
