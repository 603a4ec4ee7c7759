// The on-line play window: its form, its single instance, the opening and the closing.

#include "wGiocaOnline.h"

#include "ControlsCommon.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "OnlinePage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The layout size the control rectangles below are given in; FormAnchors keeps each control's
// distance to its anchored edges as the window resizes.
constexpr QSize kDesignSize(1160, 740);
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// Makes a CustButton child with its object name and caption; placing it is left to the caller.
CustButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new CustButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    return button;
}

} // namespace

// A QPointer, so it becomes null by itself once the window is destroyed.
QPointer<wGiocaOnline> wGiocaOnline::s_current;

wGiocaOnline::wGiocaOnline(const QString& profileFolder, const QUrl& testOrigin, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_testOrigin(onlineplay::loopbackOrigin(testOrigin))
{
    // Logged only when a non-empty origin was given and rejected.
    if (!testOrigin.isEmpty() && m_testOrigin.isEmpty())
        TIRVANA_LOG(QStringLiteral("wGiocaOnline - origine di prova ignorata"));
    setObjectName(QStringLiteral("wGiocaOnline"));
    // Closing the window deletes it, so every opening after a close builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gioca OnLine"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Size and position are set before the anchors record the design size.
    FormAnchors::openOnScreen(this, kDesignSize, minimumSize());
    m_anchors = new FormAnchors(this, kDesignSize);
    // The profile and page must exist before buildForm, which hands the page to the view and
    // connects its callbacks.
    buildWebView(profileFolder);
    buildForm();
    // A second window made while one is open is not registered and instance keeps returning the
    // first.
    if (!s_current)
        s_current = this;
    // The program's end takes the window with it, its web page before the engine goes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
}

wGiocaOnline::~wGiocaOnline()
{
    // The page goes before its profile, and both before the window's other children.
    delete oHTML;
    oHTML = nullptr;
    delete m_page;
    m_page = nullptr;
    delete m_profile;
    m_profile = nullptr;
}

wGiocaOnline* wGiocaOnline::instance(const QString& profileFolder)
{
    // An open window is returned as it is, without being shown or raised here.
    if (s_current)
        return s_current;
    auto* window = new wGiocaOnline(profileFolder);
    window->show();
    return window;
}

wGiocaOnline* wGiocaOnline::current()
{
    return s_current;
}

wGiocaOnline* wGiocaOnline::ShowColumns(const QString& profileFolder,
                                        const std::vector<ClsColonna>& columns,
                                        const QColor& divider,
                                        const QColor& rowBack,
                                        const QColor& rowBackAlt)
{
    // Only the divider and the two row backgrounds come from the caller; every other colour keeps
    // the SlipColours value the window was made with.
    wGiocaOnline* window = instance(profileFolder);
    window->Ridotte = columns;
    window->ColorCellDivider = divider;
    window->ColorRowBack = rowBack;
    window->ColorRowBackAlt = rowBackAlt;
    // The columns are copied into Ridotte before the list is filled, as CaricaColonneSistema reads
    // only that member.
    window->CaricaColonneSistema();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void wGiocaOnline::buildWebView(const QString& profileFolder)
{
    if (profileFolder.isEmpty()) {
        // A profile made without a storage name keeps nothing on disk.
        m_profile = new QWebEngineProfile(this);
    } else {
        // The engine writes the new profile's first settings under its default folder (the user's
        // data folder, QtWebEngine/GiocaOnline) before the storage path below takes over: while the
        // profile is made, that default lies inside the profile folder.
        const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(profileFolder));
        m_profile = new QWebEngineProfile(QStringLiteral("GiocaOnline"), this);
        // The variable is put back as it was, or removed if it was unset, so the rest of the
        // process never sees the profile folder there.
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        m_profile->setPersistentStoragePath(profileFolder);
        // The cache goes in a "cache" folder inside the profile folder.
        m_profile->setCachePath(QDir(profileFolder).filePath(QStringLiteral("cache")));
    }
    QWebEngineSettings* settings = m_profile->settings();
    // Pages loaded from local content can reach neither file URLs nor remote addresses.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, [](QWebEngineDownloadRequest* download) {
        TIRVANA_LOG(QStringLiteral("oHTML.Download() - annullato"));
        // Every download is cancelled; nothing is saved.
        download->cancel();
    });
    // The page is owned by the window but deleted explicitly in the destructor, before the
    // profile.
    m_page = new OnlinePage(m_profile, this);
}

void wGiocaOnline::buildForm()
{
    grdColonne = new ListGrid(this);
    grdColonne->setObjectName(QStringLiteral("grdColonne"));
    QFont system = QApplication::font();
    system.setPixelSize(14);
    system.setBold(false);
    grdColonne->setFont(system);
    grdColonne->setRowHeight(25);
    // Seven columns, the ordinal and six numbers, as cellText produces them.
    grdColonne->setColumnCount(7);
    grdColonne->setFillerRows(true);
    grdColonne->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdColonne->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Anchored top, right and bottom: the list stays against the right edge and stretches only
    // vertically.
    m_anchors->place(grdColonne, QRect(875, 90, 280, 606), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Widths, headings, alignment and paint hooks are set here, before any rows are loaded.
    grdColonne_Open();

    oHTML = new QWebEngineView(this);
    oHTML->setObjectName(QStringLiteral("oHTML"));
    oHTML->setPage(m_page);
    // Anchored on all four edges, the web view takes up every change of the window's size.
    m_anchors->place(oHTML, QRect(0, 50, 865, 685), kAll);

    cmdCompila = makeButton(this, "cmdCompila", QStringLiteral("Compila Schedina"));
    m_anchors->place(cmdCompila, QRect(875, 705, 280, 30), Qt::RightEdge | Qt::BottomEdge);

    buildSiteButtons();

    cmdGuida = makeButton(this, "cmdGuida", QStringLiteral("Guida"));
    cmdGuida->useHelpColours();
    m_anchors->place(cmdGuida, QRect(875, 50, 280, 32), Qt::TopEdge | Qt::RightEdge);

    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    pushChiudi->setObjectName(QStringLiteral("pushChiudi"));
    pushChiudi->setFont(QFont(QStringLiteral("Open Sans")));
    pushChiudi->setAutoDefault(false);
    // Placed outside the visible area: it is reached only through Escape and the tab order.
    m_anchors->place(pushChiudi, QRect(-150, -100, 80, 22), kLeftTop);
    // Escape presses the cancel button wherever the focus is in the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);

    setTabOrder(grdColonne, oHTML);
    // The tab order runs from the list to the web view and then to the close button.
    setTabOrder(oHTML, pushChiudi);

    connect(grdColonne, &ListGrid::SelectionChanged, this, &wGiocaOnline::grdColonne_Change);
    connect(cmdCompila, &CustButton::Action, this, &wGiocaOnline::cmdCompila_Action);
    connect(cmdGuida, &CustButton::Action, this, &wGiocaOnline::cmdGuida_Action);
    connect(pushChiudi, &QPushButton::clicked, this, &wGiocaOnline::pushChiudi_Action);
    // Escape clicks the close button, which closes the window through pushChiudi_Action.
    connect(escape, &QShortcut::activated, pushChiudi, &QPushButton::click);
    connectWebView();
}

void wGiocaOnline::pushChiudi_Action()
{
    // Closing goes through closeEvent, and WA_DeleteOnClose then deletes the window.
    close();
}

void wGiocaOnline::closeEvent(QCloseEvent* event)
{
    // The base handler runs first; the instance is cleared only when the close was accepted.
    QWidget::closeEvent(event);
    // A window on its way out is no longer the open one: the next opening makes a new window.
    if (event->isAccepted() && s_current == this)
        s_current = nullptr;
}
