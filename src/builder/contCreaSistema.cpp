/*
 * Sets up the system-builder page and the few helpers that live beside its state. The constructor
 * sizes the page to its design, fills its grid colours, builds each form area, opens the result
 * grid, and wires the controls only at the end. Event_Open runs later and adjusts the pick pop-ups
 * and sum fields, places the lines, resets the conditions and emits Open. The destructor joins all
 * five workers before the page's members go away. The remaining methods replace the colours,
 * rewrite the board counters, look up labels by index and place controls inside frames.
 */
#include "contCreaSistema.h"

#include "BuilderLayout.h"
#include "Canvas.h"
#include "CustButton.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The page's design size: it is both the starting size and the reference size FormAnchors is
// given.
constexpr QSize kDesignSize(1260, 719);

} // namespace

contCreaSistema::contCreaSistema(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCreaSist"));
    // No background of its own: the main window's green shows through.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    resize(kDesignSize);
    // Later moves in Event_Open go through these anchors instead of setting geometry directly.
    m_anchors = new FormAnchors(this, kDesignSize);

    // These fill the PageColours base, which setGridColours later replaces as a whole.
    ColorCellDivider = QColor(0xC0, 0xC0, 0xC0);
    ColorRowBack = QColor(0xFF, 0xFF, 0xFF);
    ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    ColorCellText = QColor(0x22, 0x22, 0x22);
    ColorCellTextSel = QColor(0xFF, 0xFF, 0xFF);
    ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    ColorSchedBack = QColor(0xEE, 0xEE, 0xEE);
    ColorSchedBackAlt = QColor(0xDD, 0xDD, 0xDD);
    ColorSchedBackSel = QColor(0x80, 0x80, 0x80);
    ColorTextPos = QColor(0x80, 0x80, 0x80);
    ColorTextPosSel = QColor(0xCC, 0xCC, 0xCC);
    ColorRisBack = QColor(0xFE, 0xFE, 0xFE);
    ColorRisBackAlt = QColor(0xED, 0xED, 0xED);
    ColorRisBackSel = QColor(0xCC, 0xCC, 0xCC);

    buildNumberArea();
    buildStagePanel();
    buildConditions();
    buildRangeConditions();
    buildUserGroups();
    buildTabOrder();
    grdSistema_Open();
    // Every setting is in place: only now do the controls reach the page's handlers.
    connectConditions();
    connectBoard();
    connectGroups();
    connectPipeline();
    connect(cmdAzzeraCondizioni, &CustButton::Action, this, &contCreaSistema::cmdAzzeraCondizioni_Action);
}

contCreaSistema::~contCreaSistema()
{
    // The workers write into the page's state, which is destroyed before them: join them first.
    for (WorkerJob* job : { &thrMatrice, &thrIntegrali, &thrCondizionate, &thrRidotte, &thrSalva })
        job->stopAndJoin();
}

void contCreaSistema::Event_Open()
{
    // Each pick pop-up moves up 3 px, becomes 28 px tall and gets a 14-pixel font, so a combo at y
    // 100 ends up at y 97.
    for (QComboBox* popup : { cboRitardatari, cboFrequenti, cboEstrazioni }) {
        m_anchors->move(popup, QRect(popup->x(), popup->y() - 3, popup->width(), 28));
        QFont font = popup->font();
        font.setPixelSize(14);
        popup->setFont(font);
    }
    // txtSommaMax is placed after txtSommaMin because it copies the y that txtSommaMin has just
    // been given, which is 24.
    m_anchors->move(txtSommaMin, QRect(txtSommaMin->x(), 24, txtSommaMin->width(), txtSommaMin->height()));
    m_anchors->move(txtSommaMax,
                    QRect(txtSommaMax->x(), txtSommaMin->y(), txtSommaMax->width(), txtSommaMax->height()));
    ResizeLine();
    AzzeraCondizioni();
    emit Open();
}

void contCreaSistema::setGridColours(const PageColours& colours)
{
    // Assigning through the PageColours base replaces every colour at once and leaves the widget
    // part untouched.
    static_cast<PageColours&>(*this) = colours;
}

void contCreaSistema::AggiornaLabel()
{
    // GetNumeriStats is called first so the three totals read below come from it.
    oNumeri->GetNumeriStats();
    lblNumSel->setText(QStringLiteral("Numeri selezionati: ") + QString::number(oNumeri->TotNumSelezionati));
    lblNumDesel->setText(QStringLiteral("Numeri liberi: ") + QString::number(oNumeri->TotNumNonSelezionati));
    lblNumDis->setText(QStringLiteral("Numeri disabilitati: ") + QString::number(oNumeri->TotNumDisabilitati));
}

QLabel* contCreaSistema::lbl(qint64 index) const
{
    // Only 0 and 4 to 8 have labels. Indexes 1, 2, 3 and any other value give nullptr, which
    // callers must check.
    switch (index) {
    case 0:
        return lbl0;
    case 4:
        return lbl4;
    case 5:
        return lbl5;
    case 6:
        return lbl6;
    case 7:
        return lbl7;
    case 8:
        return lbl8;
    default:
        return nullptr;
    }
}

// For example, in a frame at (10, 20), a page rect of (50, 60, 30×20) gives the control the
// geometry (40, 40, 30×20).
void contCreaSistema::placeInFrame(QWidget* control, const QWidget* frame, QRect pageRect) const
{
    // Positions are given in page coordinates; a control inside a frame moves with it.
    control->setGeometry(pageRect.translated(-frame->pos()));
}
