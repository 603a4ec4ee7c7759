/*
 * Builds the main window and runs its start-up and closing. The constructor installs the menu bar,
 * builds the form (banner, gold line, page stack, five pages, five tab buttons), connects the menu
 * items, then runs Event_Open. Event_Open opens the draw and user databases, refreshes the pages
 * that read them, and resets the builder. A tab button shows its page through selectPage; the
 * stack indexes come from the order in which buildForm adds the pages. Event_Close runs from both
 * closeEvent and the destructor, but m_closed lets its work happen once: stop every worker, then
 * close both connections.
 */
#include "wMain.h"

#include "App.h"
#include "AppVersion.h"
#include "Canvas.h"
#include "CustButton.h"
#include "DatabaseStartup.h"
#include "DebugLog.h"
#include "FormAnchors.h"
#include "MainMenuBar.h"
#include "Pictures.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "TextField.h"
#include "WinUserNotificationCenter.h"
#include "WorkerJob.h"
#include "contAlgoritmi.h"
#include "contCreaSistema.h"
#include "contImpStampante.h"
#include "contSistemiSalvati.h"
#include "contStorico.h"
#include "mDB.h"
#include "mFunz.h"
#include "userDB.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Holds the single window; the QPointer turns null if the window is destroyed.
QPointer<wMain> s_instance;

// The design space for FormAnchors: every rectangle given to m_anchors is in these 1260×800
// coordinates.
constexpr QSize kDesignSize(1260, 800);
const QColor kGold(0xFD, 0xC3, 0x00);

// Fills a page's grid colours. The saved-systems page differs only slightly: near-white row
// background and selected text, darker cell text, and darker selection and position colours.
void setGridColours(PageColours& page, bool savedSystems)
{
    page.ColorRowBack = savedSystems ? QColor(0xFF, 0xFE, 0xFE) : QColor(0xFF, 0xFF, 0xFF);
    page.ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    page.ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    page.ColorCellDivider = QColor(0xC0, 0xC0, 0xC0);
    page.ColorCellText = savedSystems ? QColor(0x19, 0x19, 0x19) : QColor(0x22, 0x22, 0x22);
    page.ColorCellTextSel = savedSystems ? QColor(0xFF, 0xFE, 0xFE) : QColor(0xFF, 0xFF, 0xFF);
    page.ColorRisBack = QColor(0xFE, 0xFE, 0xFE);
    page.ColorRisBackAlt = QColor(0xED, 0xED, 0xED);
    page.ColorRisBackSel = savedSystems ? QColor(0xAA, 0xAA, 0xAA) : QColor(0xCC, 0xCC, 0xCC);
    page.ColorSchedBack = QColor(0xEE, 0xEE, 0xEE);
    page.ColorSchedBackAlt = QColor(0xDD, 0xDD, 0xDD);
    page.ColorSchedBackSel = QColor(0x80, 0x80, 0x80);
    page.ColorTextPos = QColor(0x80, 0x80, 0x80);
    page.ColorTextPosSel = savedSystems ? QColor(0x44, 0x44, 0x44) : QColor(0xCC, 0xCC, 0xCC);
}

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
    setWindowTitle(QStringLiteral("Tirvana"));
    if (const QIcon* logo = Pictures::imgLogo128())
        setWindowIcon(*logo);
    // Order matters. buildForm reads the menu bar's height, so Layout comes first. AddMenuHandlers
    // uses the same menu bar. Event_Open needs the pages that buildForm creates.
    Layout();
    buildForm();
    AddMenuHandlers();
    Event_Open();
}

wMain::~wMain()
{
    // When closeEvent has already run, m_closed turns this call into a no-op.
    Event_Close();
}

void wMain::Layout()
{
    setMenuBar(MainMenuBar::instance());
}

void wMain::buildForm()
{
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setMinimumSize(1100, 686);
    form->setAutoFillBackground(true);
    setCentralWidget(form);
    // The window opens with the full design height below the menu bar: for example, a 22-pixel
    // menu bar gives 1260×822.
    const QSize openingSize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height());
    FormAnchors::openOnScreen(this, openingSize, minimumSizeHint());
    m_anchors = new FormAnchors(form, kDesignSize);
    const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

    auto* line = new QWidget(form);
    line->setObjectName(QStringLiteral("Line1"));
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, kGold);
    line->setPalette(linePalette);
    // At 5000 pixels wide the line is wider than any window, so a left and top anchor is enough.
    m_anchors->place(line, QRect(0, 80, 5000, 1), Qt::LeftEdge | Qt::TopEdge);

    cnvTop = new Canvas(form);
    cnvTop->setObjectName(QStringLiteral("cnvTop"));
    // Drawing is handed to cnvTop_Paint, which shows the logo, the pool and jackpot amounts and
    // the version text.
    cnvTop->Paint = [this](QPainter& g) { cnvTop_Paint(g); };
    m_anchors->place(cnvTop, QRect(0, 0, 1260, 44), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);

    cmdGuida = new CustButton(cnvTop);
    cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
    cmdGuida->setCaption(QStringLiteral("Guida"));
    cmdGuida->useHelpColours();
    // cmdGuida is a child of the banner canvas, so it needs its own anchors in the canvas's
    // 1260×44 space. The right anchor keeps it against the right edge as the window widens.
    auto* bannerAnchors = new FormAnchors(cnvTop, QSize(1260, 44));
    bannerAnchors->place(cmdGuida, QRect(1075, 7, 180, 30), Qt::TopEdge | Qt::RightEdge);
    connect(cmdGuida, &CustButton::Action, this, &wMain::cmdGuida_Action);

    tbPage = new QStackedWidget(form);
    tbPage->setObjectName(QStringLiteral("tbPage"));
    // Anchored on all four edges, so the page panel stretches with the window.
    m_anchors->place(tbPage, QRect(0, 81, 1260, 719), all);

    cntStorico = new contStorico(tbPage);
    setGridColours(*cntStorico, false);
    cntCreaSist = new contCreaSistema(tbPage);
    // The builder receives a filled copy through its setter, while the history and saved-systems
    // pages are filled in place.
    PageColours builderColours;
    setGridColours(builderColours, false);
    cntCreaSist->setGridColours(builderColours);
    // The page opens once its controls exist, and attaches itself through Open.
    connect(cntCreaSist, &contCreaSistema::Open, this, &wMain::cntCreaSist_Open);
    // Called only after the connect above, so the Open it sends reaches cntCreaSist_Open.
    cntCreaSist->Event_Open();
    cntSistSalvati = new contSistemiSalvati(tbPage);
    setGridColours(*cntSistSalvati, true);
    cntSistSalvati->iNumeriVincenti = 0;
    connect(cntSistSalvati, &contSistemiSalvati::Open, this, &wMain::cntSistSalvati_Open);
    cntSistSalvati->Event_Open();
    cntAlgoritmi = new contAlgoritmi(tbPage);
    cntAlgoritmi->BorderColor = QColor(0xFF, 0xFF, 0xFF);
    cntAlgoritmi->ColorRowBack = QColor(0xFF, 0xFF, 0xFF);
    cntAlgoritmi->ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    cntAlgoritmi->ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    cntAlgoritmi->ColorCellText = QColor(0x22, 0x22, 0x22);
    cntAlgoritmi->ColorCellTextSel = QColor(0xFF, 0xFF, 0xFF);
    cntImpStampa = new contImpStampante(tbPage);
    cntImpStampa->BorderColor = QColor(0xFF, 0xFF, 0xFF);
    cntImpStampa->iCurrfocus = -1;
    cntImpStampa->Event_Open();
    // The order sets the stack indexes: history 0, builder 1, saved systems 2, algorithms 3, print
    // settings 4. selectPage and helpAddress rely on these numbers.
    for (QWidget* page :
         { static_cast<QWidget*>(cntStorico), static_cast<QWidget*>(cntCreaSist), static_cast<QWidget*>(cntSistSalvati),
           static_cast<QWidget*>(cntAlgoritmi), static_cast<QWidget*>(cntImpStampa) })
        tbPage->addWidget(page);
    tbPage->setCurrentIndex(0);
    // The pages' opening hands each of them the main window.
    cntStorico->ParentWindow = this;
    cntAlgoritmi->ParentWindow = this;

    // One entry per tab button: the member to fill, object name, caption, design rectangle,
    // anchors and click handler. The print-settings tab is anchored to the top and right edges, so
    // it stays at the right.
    const struct
    {
        CustTabButton** button;
        const char* name;
        const char* caption;
        QRect rect;
        Qt::Edges anchors;
        void (wMain::*handler)();
    } tabs[] = {
        { &cmdStorico, "cmdStorico", "Storico estrazioni", QRect(5, 51, 150, 30), Qt::LeftEdge | Qt::TopEdge,
          &wMain::cmdStorico_Action },
        { &cmdCreaSistema, "cmdCreaSistema", "Crea sistema", QRect(160, 51, 150, 30), Qt::LeftEdge | Qt::TopEdge,
          &wMain::cmdCreaSistema_Action },
        { &cmdSistemiSalvati, "cmdSistemiSalvati", "Sistemi salvati", QRect(315, 51, 150, 30),
          Qt::LeftEdge | Qt::TopEdge, &wMain::cmdSistemiSalvati_Action },
        { &cmdTestStampa, "cmdTestStampa", "Impostazioni di stampa", QRect(1075, 51, 180, 30),
          Qt::TopEdge | Qt::RightEdge, &wMain::cmdTestStampa_Action },
        { &cmdAlgoritmi, "cmdAlgoritmi", "Algoritmi", QRect(470, 51, 150, 30), Qt::LeftEdge | Qt::TopEdge,
          &wMain::cmdAlgoritmi_Action },
    };
    for (const auto& tab : tabs) {
        auto* button = new CustTabButton(form);
        button->setObjectName(QString::fromLatin1(tab.name));
        // The captions are converted as UTF-8.
        button->Caption = QString::fromUtf8(tab.caption);
        m_anchors->place(button, tab.rect, tab.anchors);
        connect(button, &CustTabButton::Action, this, tab.handler);
        *tab.button = button;
    }
    // Matches the page shown first, index 0.
    cmdStorico->setSelected(true);
}

// ---- Start-up and closing ------------------------------------------------------------------------

void wMain::Event_Open()
{
    QPalette background = centralWidget()->palette();
    background.setColor(QPalette::Window, cColorBackground);
    centralWidget()->setPalette(background);

    // Files another program keeps locked are waited for only this long in all, so the window
    // never freezes at start-up; after it each statement waits as usual.
    const QDeadlineTimer lockWait(startup::kLockedFileWaitMs);
    // With no application or no start-up data, the problems go into the local noFolder, no
    // database is opened, and the pages that read the databases are not refreshed.
    App* app = App::instance();
    StartupProblems noFolder;
    StartupProblems& problems = app && app->cStart ? app->cStart->problems : noFolder;
    if (app && app->cStart) {
        const QString folder = app->cStart->pathAppIni();
        // The draw database is opened before the banner and the history page read it, and the user
        // database before the saved-systems and algorithms pages read it.
        startup::OpenDrawDatabase(folder, problems, lockWait);
        RefreshMontepremio();
        cntStorico->RefreshData();
        startup::OpenUserDatabase(folder, app->cStart->pathContIni(), problems, lockWait);
        cntSistSalvati->RefreshData(0);
        // Also replaces the builder's algorithm pop-up with the saved algorithms.
        cntAlgoritmi->RefreshData();
    } else {
        TIRVANA_LOG(QStringLiteral("wMain.Open - cartella dei dati non disponibile"));
    }
    setWindowTitle(AppVersion::TitoloApp() + QStringLiteral(" - Ver. ") + AppVersion::VersioneMaxjMin());
    // Runs even when no database was opened.
    RefreshDicGiocaOnline();
    // The reset sets the builder's group limits to 0 and 1 and its dirty flag, so the first run
    // computes every stage; now that the page is attached it also returns the sliders.
    cntCreaSist->cmdAzzeraCondizioni->Push();
    // Connections that were never opened are skipped.
    for (const auto* connection : { &mDB::DB, &userDB::uDB }) {
        if (*connection)
            (*connection)->clearBusyDeadline();
    }
    if (!problems.isEmpty()) {
        // Told once the window is on screen, so the player sees what goes on without those files.
        QTimer::singleShot(0, this, [explanation = problems.text()] {
            mFunz::ShowDialog(AppVersion::TitoloApp(), QStringLiteral("Alcuni file dei dati non si possono usare."),
                              explanation + QStringLiteral("\n\nTirvana continua con quello che può usare."), false);
        });
        // Emptied so the same problems are not reported a second time.
        problems.clear();
    }
}

void wMain::cntCreaSist_Open()
{
    cntCreaSist->setParentWindow(this);
}

void wMain::cntSistSalvati_Open()
{
    cntSistSalvati->ParentWindow = this;
}

void wMain::RefreshSistemiSalvati(qint64 id)
{
    cntSistSalvati->RefreshData(id);
}

void wMain::RefreshStorico()
{
    cntStorico->RefreshData();
}

// The window's close ends the whole application, after the workers and connections have been shut
// down.
void wMain::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
    QCoreApplication::quit();
}

void wMain::Event_Close()
{
    // Guards against a second run from the destructor after closeEvent.
    if (m_closed)
        return;
    m_closed = true;
    // Every page's and window's worker is stopped and joined before the connections close: the
    // pages themselves are destroyed only after this, with the window's children.
    WorkerJob::stopAndJoinAll();
    if (mDB::DB)
        mDB::DB->Close();
    if (userDB::uDB)
        userDB::uDB->Close();
}

// ---- Page buttons and help ---------------------------------------------------------------------------

void wMain::selectPage(CustTabButton* button, int page)
{
    // Every other tab is deselected; the pressed button is not touched here.
    for (CustTabButton* other : { cmdStorico, cmdCreaSistema, cmdSistemiSalvati, cmdTestStampa, cmdAlgoritmi }) {
        if (other != button)
            other->setSelected(false);
    }
    tbPage->setCurrentIndex(page);
}

void wMain::cmdStorico_Action()
{
    selectPage(cmdStorico, 0);
}

void wMain::cmdCreaSistema_Action()
{
    selectPage(cmdCreaSistema, 1);
}

void wMain::cmdSistemiSalvati_Action()
{
    // The saved-systems page is handed the window again at every visit, not only when it opens.
    cntSistSalvati->ParentWindow = this;
    selectPage(cmdSistemiSalvati, 2);
}

void wMain::cmdAlgoritmi_Action()
{
    selectPage(cmdAlgoritmi, 3);
}

void wMain::cmdTestStampa_Action()
{
    cntImpStampa->BackColor = cColorBackground;
    cntImpStampa->BorderColor = cmdCreaSistema->ColorBackUnselected;
    cntImpStampa->RefreshColor();
    // Every visit shows the stored calibration, whatever was typed and not saved before.
    cntImpStampa->LoadSettings();
    cntImpStampa->txtZoomX->setFocus();
    selectPage(cmdTestStampa, 4);
}

QString wMain::helpAddress(int page)
{
    // Indexed by the page number from the stack: for example, page 2 gives the site address plus
    // "/verifica-sistema/". An index outside 0–4 gives an empty text, and cmdGuida_Action then
    // opens nothing.
    static const char* const paths[]
        = { "/come-iniziare/", "/sistemi/", "/verifica-sistema/", "/algoritmi/", "/impostazioni-stampante/" };
    if (page < 0 || page >= static_cast<int>(std::size(paths)))
        return {};
    return QStringLiteral(TIRVANA_WEBSITE_URL) + QString::fromLatin1(paths[page]);
}

void wMain::cmdGuida_Action()
{
    const QString address = helpAddress(tbPage->currentIndex());
    if (!address.isEmpty())
        seams::urlOpener().openUrl(QUrl(address));
}
