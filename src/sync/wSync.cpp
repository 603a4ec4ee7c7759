// The synchronisation window: its form, the log, the engine's run, the buttons and closing.

#include "wSync.h"

#include "Canvas.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "ProgramUrls.h"
#include "SyncEngine.h"
#include "mDB.h"
#include "mPaint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// The button has the window as its Qt parent, which owns and deletes it.
CustButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    auto* button = new CustButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    button->setGeometry(rect);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Every label gets the same 14-point Open Sans font and white text.
    label->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
    label->setPalette(colours);
    label->setGeometry(rect);
    return label;
}

QTimer* makeTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // Both replay timers tick every 100 ms. Their running state is what mayClose checks.
    timer->setInterval(100);
    return timer;
}

QString archiveFile()
{
    // With no archive open, the engine gets an empty file name.
    return mDB::DB ? mDB::DB->databaseFile() : QString();
}

} // namespace

wSync::wSync(const QUrl& dataServer, const QUrl& resultsSite, const QString& archiveFile, QWidget* parent)
    : QDialog(parent)
    , m_engine(std::make_unique<SyncEngine>(dataServer, resultsSite, archiveFile))
{
    setObjectName(QStringLiteral("wSync"));
    setWindowTitle(QStringLiteral("Aggiorna estrazioni"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(880, 400);
    setModal(true);
    setBackgroundColour(QColor(0x00, 0x80, 0x00));
    buildForm();
    connectEngine();
    connectReplays();
}

wSync::wSync(QWidget* parent)
    : wSync(QUrl(QStringLiteral(TIRVANA_DATA_SERVER_URL)),
            QUrl(QStringLiteral(TIRVANA_RESULTS_SITE_URL)),
            archiveFile(),
            parent)
{ }

wSync::~wSync()
{
    // Event_Close is guarded by m_closed, so a window already closed does no second cleanup when
    // it is destroyed.
    Event_Close();
}

void wSync::setBackgroundColour(const QColor& colour)
{
    QPalette background = palette();
    background.setColor(QPalette::Window, colour);
    setPalette(background);
    setAutoFillBackground(true);
}

void wSync::buildForm()
{
    // picReal and lstInfo occupy nearly the same area; showLog hides the drawing and shows the log
    // in its place.
    picReal = new Canvas(this);
    picReal->setObjectName(QStringLiteral("picReal"));
    picReal->setGeometry(13, 163, 854, 182);
    picReal->Paint = [this](QPainter& g) { picReal_Paint(g); };
    cmdSync = makeButton(this, "cmdSync", QStringLiteral("Aggiorna estrazioni"), QRect(20, 20, 190, 30));
    cmdFerma = makeButton(this, "cmdFerma", QStringLiteral("Ferma aggiornamento"), QRect(222, 20, 190, 30));
    // The stop button starts disabled and is enabled only through AbilitaPulsantiPerSync while the
    // engine runs.
    cmdFerma->setEnabled(false);
    lblLastSync = makeLabel(this, "lblLastSync", QStringLiteral("Ultima sincronizzazione:"), QRect(20, 62, 392, 22));
    lblNewSync = makeLabel(this, "lblNewSync", QStringLiteral("Sincronizzazione corrente:"), QRect(20, 96, 392, 22));
    lblLog = makeLabel(this, "lblLog", QStringLiteral("Log di sincronizzazione:"), QRect(20, 135, 392, 22));
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("Chiudi"), QRect(677, 357, 190, 30));
    cmdSimulaSistema
        = makeButton(this, "cmdSimulaSistema", QStringLiteral("Simula vincite sistema"), QRect(677, 96, 190, 30));
    tmrSimulaEstraz = makeTimer(this, "tmrSimulaEstraz");
    cmdSimulaEstrazione
        = makeButton(this, "cmdSimulaEstrazione", QStringLiteral("Simula estrazione reale"), QRect(677, 20, 190, 30));
    tmrSimulaVerSist = makeTimer(this, "tmrSimulaVerSist");
    cboSistemi = new QComboBox(this);
    cboSistemi->setObjectName(QStringLiteral("cboSistemi"));
    cboSistemi->setGeometry(475, 62, 394, 30);
    cboSistemi->addItem(QStringLiteral("Elenco sistemi"));
    cmdPausaEstraz
        = makeButton(this, "cmdPausaEstraz", QStringLiteral("Pausa/Riprendi Estrazione"), QRect(475, 20, 190, 30));
    cmdPausaVerSist
        = makeButton(this, "cmdPausaVerSist", QStringLiteral("Pausa/Riprendi Verifica"), QRect(475, 96, 190, 30));

    lstInfo = new ListGrid(this);
    lstInfo->setObjectName(QStringLiteral("lstInfo"));
    lstInfo->setGeometry(20, 163, 840, 174);
    lstInfo->setColumnCount(2);
    lstInfo->setHeadings({ QStringLiteral("Data - Ora"), QStringLiteral("Log") });
    lstInfo->setColumnWidths(QStringLiteral("170,*"));
    lstInfo->setRowHeight(20);
    QFont listFont = QApplication::font();
    listFont.setPixelSize(14);
    lstInfo->setFont(listFont);
    lstInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstInfo->setFillerRows(true);
    lstInfo->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
        // The date-time column uses the schedule colours and the text column the row colours. Each
        // passes a selected colour and an alternate colour to DrawBackCell, and then a divider is
        // drawn on the cell's left edge.
        if (column == 0)
            mPaint::DrawBackCell(g, cell, row, column, selected ? ColorSchedBackSel : ColorSchedBack,
                                 selected ? ColorSchedBackSel : ColorSchedBackAlt);
        else
            mPaint::DrawBackCell(g, cell, row, column, selected ? ColorRowBackSel : ColorRowBack,
                                 selected ? ColorRowBackSel : ColorRowBackAlt);
        g.setPen(ColorCellDivider);
        g.drawLine(cell.topLeft(), cell.bottomLeft());
        return true;
    };
    lstInfo->CellTextPaint = [](QPainter&, const QRect&, int, int, bool selected, QColor& colour, QFont&) {
        // Only the text colour is chosen, light on a selected row and dark otherwise.
        colour = selected ? QColor(0xE9, 0xE9, 0xE9) : QColor(0x33, 0x33, 0x33);
        return false;
    };
    // Only the pop-up and the log take the keyboard focus.
    setTabOrder(cboSistemi, lstInfo);

    connect(cmdSync, &CustButton::Action, this, &wSync::cmdSync_Action);
    connect(cmdFerma, &CustButton::Action, this, &wSync::cmdFerma_Action);
    connect(cmdClose, &CustButton::Action, this, &wSync::cmdClose_Action);
}

void wSync::connectEngine()
{
    connect(m_engine.get(), &SyncEngine::LogLine, this, &wSync::AddLogInfo);
    connect(m_engine.get(), &SyncEngine::Captions, this, [this](const QString& last, const QString& current) {
        lblLastSync->setText(last);
        lblNewSync->setText(current);
    });
    // RunningChanged(true) shows the log and enables only the stop button. RunningChanged(false)
    // enables closing again, while sync and replays stay off until Finished clears m_syncRunning.
    connect(m_engine.get(), &SyncEngine::RunningChanged, this, [this](bool running) {
        if (running)
            showLog();
        AbilitaPulsantiPerSync(!running);
    });
    connect(m_engine.get(), &SyncEngine::Finished, this, [this] {
        m_syncRunning = false;
        AbilitaPulsantiPerSync(true);
    });
    connect(m_engine.get(), &SyncEngine::PrizesChanged, this, [this] {
        // Each parent refresh is skipped when the window has no ParentWindow.
        if (ParentWindow)
            ParentWindow->RefreshMontepremio();
    });
    connect(m_engine.get(), &SyncEngine::SitesChanged, this, [this] {
        if (ParentWindow)
            ParentWindow->RefreshDicGiocaOnline();
    });
    connect(m_engine.get(), &SyncEngine::NewVersion, this, [this](const QString& version) {
        if (ParentWindow)
            ParentWindow->VisualizzaPopupNuovaVersione(version);
    });
}

void wSync::ShowModal()
{
    // The engine is opened before the window is centred on the primary screen. exec then blocks
    // until the window closes.
    m_engine->Open();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void wSync::showLog()
{
    lstInfo->setVisible(true);
    lblLog->setVisible(true);
    picReal->setVisible(false);
    picReal->setEnabled(false);
}

void wSync::AddLogInfo(const QString& text)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Each line is stamped with the local time of its arrival; the newest row is then selected.
    lstInfo->addRow({ now.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss")), text });
    lstInfo->setSelectedRow(lstInfo->RowCount() - 1);
}

void wSync::AbilitaPulsantiPerSync(bool idle)
{
    // While a synchronisation runs no replay starts and no second synchronisation either, also
    // after a stop until the engine has finished its step.
    const bool free = idle && !m_syncRunning;
    for (QWidget* control : { static_cast<QWidget*>(cmdSimulaEstrazione), static_cast<QWidget*>(cmdPausaEstraz),
                              static_cast<QWidget*>(cmdSimulaSistema), static_cast<QWidget*>(cmdPausaVerSist),
                              static_cast<QWidget*>(cboSistemi) })
        control->setEnabled(free);
    cmdClose->setEnabled(idle);
    cmdSync->setEnabled(free);
    cmdFerma->setEnabled(!idle);
}

void wSync::AbilitaPulsantiEstrazione(bool enabled)
{
    // Every control except cmdPausaEstraz changes, so the drawing replay's pause button stays
    // usable while the others are disabled.
    for (QWidget* control :
         { static_cast<QWidget*>(cmdSimulaEstrazione), static_cast<QWidget*>(cmdSimulaSistema),
           static_cast<QWidget*>(cmdPausaVerSist), static_cast<QWidget*>(cboSistemi), static_cast<QWidget*>(cmdSync),
           static_cast<QWidget*>(cmdFerma), static_cast<QWidget*>(cmdClose) })
        control->setEnabled(enabled);
}

void wSync::AbilitaPulsantiVerSist(bool enabled)
{
    // Every control except cmdPausaVerSist changes, so the check replay's pause button stays
    // usable while the others are disabled.
    for (QWidget* control :
         { static_cast<QWidget*>(cmdSimulaEstrazione), static_cast<QWidget*>(cmdPausaEstraz),
           static_cast<QWidget*>(cmdSimulaSistema), static_cast<QWidget*>(cboSistemi), static_cast<QWidget*>(cmdSync),
           static_cast<QWidget*>(cmdFerma), static_cast<QWidget*>(cmdClose) })
        control->setEnabled(enabled);
}

void wSync::cmdSync_Action()
{
    // When the engine refuses to start, nothing in the window changes.
    if (!m_engine->Start())
        return;
    showLog();
    // Setting this makes closing the window refresh the parent's history.
    bAggiornaStorico = true;
    m_syncRunning = true;
    AbilitaPulsantiPerSync(true);
}

void wSync::cmdFerma_Action()
{
    // Only asks the engine to stop; the buttons change later through the engine's RunningChanged
    // and Finished signals.
    m_engine->Stop();
}

void wSync::cmdClose_Action()
{
    close();
}

bool wSync::mayClose() const
{
    // The window stays open while either replay timer runs. The close button and Escape, through
    // reject, both check this.
    return !tmrSimulaEstraz->isActive() && !tmrSimulaVerSist->isActive();
}

void wSync::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    Event_Close();
    QDialog::closeEvent(event);
}

void wSync::reject()
{
    if (!mayClose())
        return;
    Event_Close();
    QDialog::reject();
}

void wSync::Event_Close()
{
    if (m_closed)
        return;
    // Set before anything else, so a second call returns at once. The destructor relies on this
    // after a close.
    m_closed = true;
    tmrSimulaEstraz->stop();
    tmrSimulaVerSist->stop();
    // A step still running is aborted and its thread joined before the archive page reads again.
    m_engine.reset();
    // The history is refreshed only after a synchronisation was started in this window and the
    // engine is gone.
    if (bAggiornaStorico && ParentWindow)
        ParentWindow->RefreshStorico();
}
