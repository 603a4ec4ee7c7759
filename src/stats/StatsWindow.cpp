/*
 * Implements the frame shared by the statistics dialogs and the statsform factories that give
 * their controls a common look. The constructor sets the fixed size and green palette and wires
 * "Chiudi" and "Guida". ShowModal runs the subclass's Event_Open, then centres the window and runs
 * exec. Esc and the close box go through reject to cmdClose's Push, which ends in cmdClose_Action
 * and done(Rejected), so a subclass changes closing only in cmdClose_Action. changeEvent repaints
 * every child ListGrid when activation changes, because the selected rows' text colours depend on
 * it.
 */
#include "StatsWindow.h"

#include "CustButton.h"
#include "ListGrid.h"
#include "ProgramUrls.h"
#include "RectFrame.h"
#include "Seams.h"
#include "contCheckBox.h"
#include "wGruppiNumeri.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

namespace {

const QColor kBackground(0x4E, 0x9F, 0x43);

} // namespace

StatsWindow::StatsWindow(const StatsFrameSpec& spec, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_helpPath(spec.helpPath)
{
    setObjectName(spec.objectName);
    setWindowTitle(spec.title);
    setModal(true);
    setFixedSize(spec.size);
    // Without auto-fill the palette's Window colour would not be painted behind the children, and
    // the 4E9F43 background would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);

    cmdClose
        = statsform::button(this, "cmdClose", QStringLiteral("Chiudi"), spec.closeRect, statsform::ButtonLook::Gold);
    cmdGuida
        = statsform::button(this, "cmdGuida", QStringLiteral("Guida"), spec.guideRect, statsform::ButtonLook::Blue);
    connect(cmdClose, &CustButton::Action, this, &StatsWindow::cmdClose_Action);
    connect(cmdGuida, &CustButton::Action, this, &StatsWindow::cmdGuida_Action);
}

StatsWindow::~StatsWindow() = default;

void StatsWindow::ShowModal()
{
    // Event_Open runs before move and exec, so the grids are already filled when the window first
    // appears.
    Event_Open();
    // With no primary screen the window keeps its current position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(wGruppiNumeri::centredWithin(screen->availableGeometry(), size()));
    exec();
}

QString StatsWindow::helpAddress() const
{
    // The site address macro followed by m_helpPath, for example the site address plus
    // "/andamento-numeri/".
    return QStringLiteral(TIRVANA_WEBSITE_URL) + m_helpPath;
}

void StatsWindow::reject()
{
    // Pushes the button instead of closing at once, so every close path passes through
    // cmdClose_Action, which a subclass may override to refuse or to tidy up first.
    cmdClose->Push();
}

void StatsWindow::cmdClose_Action()
{
    // done(Rejected) makes exec() in ShowModal return.
    done(QDialog::Rejected);
}

void StatsWindow::cmdGuida_Action()
{
    seams::urlOpener().openUrl(QUrl(helpAddress()));
}

void StatsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The grids' selected rows change their text colours with the window's activity.
    if (event->type() == QEvent::ActivationChange) {
        // findChildren searches recursively by default, so grids nested inside frames are
        // repainted too; updating the viewport repaints the cells.
        for (ListGrid* grid : findChildren<ListGrid*>())
            grid->viewport()->update();
    }
}

namespace statsform {

CustButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& rect, ButtonLook look)
{
    auto* button = new CustButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    button->Radius = 6;
    button->TextFont = QStringLiteral("Open Sans");
    button->TextSize = 14;
    button->TextBold = false;
    button->TextUnderline = false;
    // Gold is the button's default look; only Blue changes it, through useHelpColours.
    if (look == ButtonLook::Blue)
        button->useHelpColours();
    button->setGeometry(rect);
    return button;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& rect, int pixelSize, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(text);
    // Starts from the application font so the family stays the system one, then forces the pixel
    // size and turns off bold and italic.
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(false);
    font.setItalic(false);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFE, 0xFE));
    label->setPalette(colours);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    label->setGeometry(rect);
    return label;
}

contOptionalBox* option(QWidget* parent, const char* name, const QString& caption, const QRect& rect, bool on)
{
    auto* box = new contOptionalBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCaption(caption);
    box->CheckSide = contOptionalBox::BoxLeft;
    box->OffsetBorder = 1;
    box->OffsetCheck = 2;
    box->BorderWidth = 2;
    box->ColorCheck = QColor(0xFD, 0xC3, 0x00);
    box->ColorBackCheck = QColor(0xFF, 0xFF, 0xFF);
    box->ColorBorder = QColor(0x66, 0x66, 0x66);
    box->ColorText = QColor(0xFE, 0xFE, 0xFE);
    box->TextFont = QStringLiteral("System");
    box->TextSize = 14;
    box->TextBold = false;
    box->setValue(on);
    box->setGeometry(rect);
    return box;
}

RectFrame* frame(QWidget* parent, const char* name, const QRect& rect)
{
    auto* frame = new RectFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The fill matches the window background, so only the one-pixel gold border stands out.
    frame->setFillColor(kBackground);
    frame->setTopLeftColor(QColor(0xFD, 0xC3, 0x00));
    frame->setBottomRightColor(QColor(0xFD, 0xC3, 0x00));
    frame->setBorderWidth(1);
    frame->setGeometry(rect);
    return frame;
}

} // namespace statsform
