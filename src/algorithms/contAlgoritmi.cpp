// The algorithms page: its form, opening, resizing and keyboard order.

#include "contAlgoritmi.h"

#include "AlgorithmRules.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "TextField.h"
#include "contCreaSistema_Controls.h"
#include "mPaint.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>

using namespace buildercontrols;

namespace {

constexpr QSize kDesignSize(1370, 700);
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kRightTop = Qt::RightEdge | Qt::TopEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges kLeftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// The line's upper end, and how far below the page's bottom its lower end reaches.
constexpr int kLineTop = 115;
// ResizeLine ends the line at the page height plus this value, so the line always reaches past the
// bottom edge; a page 700 high gives a lower end of 770.
constexpr int kLineBelowBottom = 70;

/// A list grid of the page: "Open Sans" 14, rows of 22, a vertical scroll bar only when needed.
ListGrid* makeGrid(QWidget* parent, const char* name, int columns)
{
    auto* grid = new ListGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    grid->setRowHeight(22);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the vertical bar appears on demand, so the grid's columns are never scrolled sideways.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setColumnCount(columns);
    return grid;
}

// Unlike the grids and the description, which use "Open Sans" 14, the pop-ups take the
// application's font.
QComboBox* makePopup(QWidget* parent, const char* name)
{
    auto* popup = new QComboBox(parent);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setFont(QApplication::font());
    return popup;
}

} // namespace

contAlgoritmi::contAlgoritmi(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntAlgoritmi"));
    // No background of its own: the main window's green shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // The page starts at its design size, the same size handed to the anchors, so every rectangle
    // passed to place below is given in the 1370 by 700 design coordinates.
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);
    // buildForm must come before the tab order and the opening steps, because every control
    // pointer is null until it runs and each later step reaches those controls.
    buildForm();
    buildTabOrder();

    // The page is made open: both grids' opening, then the page's own without its event.
    grdAlgoritmi_Open();
    // With no algorithm, RefreshDataRegole only sets the rules grid's columns and headings and
    // returns; the algorithm list stays empty here until RefreshData is called.
    grdRegole_Open();
    AbilitaCampiRegole(false);
    // At the design size the line lands at x 715, which is 5 + 700 + 10 from the algorithm grid's
    // left edge and width, and it runs from 115 down to 770.
    ResizeLine();
}

contAlgoritmi::~contAlgoritmi() = default;

void contAlgoritmi::buildForm()
{
    lbl5 = makeLabel(this, "lbl5", QStringLiteral("Algoritmi salvati"), 14, true);
    m_anchors->place(lbl5, QRect(5, 0, 400, 24), kLeftTop);
    grdAlgoritmi = makeGrid(this, "grdAlgoritmi", 4);
    m_anchors->place(grdAlgoritmi, QRect(5, 25, 700, 450), kAll);

    lbl6 = makeLabel(this, "lbl6", QStringLiteral("Regole dell'algoritmo"), 14, true);
    m_anchors->place(lbl6, QRect(728, 0, 320, 24), kRightTop);
    grdRegole = makeGrid(this, "grdRegole", 6);
    m_anchors->place(grdRegole, QRect(728, 25, 637, 580), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    lbl7 = makeLabel(this, "lbl7", QStringLiteral("Comando"));
    m_anchors->place(lbl7, QRect(728, 604, 180, 28), kRightBottom);
    cboComando = makePopup(this, "cboComando");
    m_anchors->place(cboComando, QRect(728, 633, 180, 20), kRightBottom);
    lbl8 = makeLabel(this, "lbl8", QStringLiteral("Tipologia"));
    m_anchors->place(lbl8, QRect(920, 604, 180, 28), kRightBottom);
    // The kind pop-up 32 pixels wider than the form gives it, and the first range field and its
    // caption as much narrower: the system font here draws the kinds wider.
    cboTipologia = makePopup(this, "cboTipologia");
    m_anchors->place(cboTipologia, QRect(920, 633, 212, 20), kRightBottom);

    // The starting texts 1 and 30 match the range that newRule gives a new rule.
    txtDal = makeField(this, "txtDal", QStringLiteral("1"), 2);
    // The narrower field keeps the 12-pixel gaps: the kind pop-up ends at 920 + 212 = 1132, so
    // this field starts at 1144 with width 88 = 120 - 32, and "Al" starts at 1144 + 88 + 12 =
    // 1244.
    m_anchors->place(txtDal, QRect(1144, 629, 88, 28), kRightBottom);
    txtAl = makeField(this, "txtAl", QStringLiteral("30"), 2);
    m_anchors->place(txtAl, QRect(1244, 629, 120, 28), kRightBottom);
    lblDal = makeLabel(this, "lblDal", QStringLiteral("Dal"), 14, false, Qt::AlignCenter);
    m_anchors->place(lblDal, QRect(1144, 604, 88, 28), kRightBottom);
    lblAl = makeLabel(this, "lblAl", QStringLiteral("Al"), 14, false, Qt::AlignCenter);
    m_anchors->place(lblAl, QRect(1244, 604, 120, 28), kRightBottom);

    cmdSalvaRegola = makeButton(this, "cmdSalvaRegola", QStringLiteral("Salva regola"));
    m_anchors->place(cmdSalvaRegola, QRect(1112, 665, 120, 30), kRightBottom);
    cmdEliminaRegola = makeButton(this, "cmdEliminaRegola", QStringLiteral("Elimina regola"));
    m_anchors->place(cmdEliminaRegola, QRect(728, 665, 150, 30), kRightBottom);
    cmdSu = makeButton(this, "cmdSu", QStringLiteral("Sposta prima"));
    m_anchors->place(cmdSu, QRect(890, 665, 100, 30), kRightBottom);
    cmdGiu = makeButton(this, "cmdGiu", QStringLiteral("Sposta dopo"));
    m_anchors->place(cmdGiu, QRect(1000, 665, 100, 30), kRightBottom);

    ln1 = new LineControl(this);
    ln1->setObjectName(QStringLiteral("ln1"));
    // These are design points only; ResizeLine, called at the end of the constructor and on each
    // resize, replaces them with a top of 115 and an x that follows the algorithm grid.
    ln1->setPoints(QLine(715, 25, 715, 687));

    // The name has no length limit and reads from the left, black on white.
    txtNome = new TextField(QString(), 32767, this);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    txtNome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette nameColours = txtNome->palette();
    nameColours.setColor(QPalette::Text, QColor(0x00, 0x00, 0x00));
    nameColours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    txtNome->setPalette(nameColours);
    // The name stays disabled until an algorithm is selected; grdAlgoritmi_Change enables it
    // through AbilitaCampiAlgoritmo.
    txtNome->setEnabled(false);
    m_anchors->place(txtNome, QRect(5, 502, 700, 28), kLeftRightBottom);
    lbl11 = makeLabel(this, "lbl11", QStringLiteral("Nome"));
    m_anchors->place(lbl11, QRect(5, 477, 700, 28), kLeftRightBottom);
    lbl12 = makeLabel(this, "lbl12", QStringLiteral("Descrizione"));
    m_anchors->place(lbl12, QRect(5, 532, 700, 28), kLeftRightBottom);

    // Plain text only: a stored or pasted description is never rendered as markup.
    txtDescrizione = new QPlainTextEdit(this);
    txtDescrizione->setObjectName(QStringLiteral("txtDescrizione"));
    txtDescrizione->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    txtDescrizione->setFrameShape(QFrame::NoFrame);
    // Long description lines are not wrapped; the horizontal bar appears instead.
    txtDescrizione->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDescrizione->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtDescrizione->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves to the next control instead of inserting a tab character, so the chain built in
    // buildTabOrder continues past the description.
    txtDescrizione->setTabChangesFocus(true);
    QPalette descriptionColours = txtDescrizione->palette();
    descriptionColours.setColor(QPalette::Text, QColor(0x19, 0x19, 0x19));
    descriptionColours.setColor(QPalette::Base, QColor(0xFF, 0xFE, 0xFE));
    // The selection is hidden while the area has no focus.
    descriptionColours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xFF, 0xFE, 0xFE));
    descriptionColours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x19, 0x19, 0x19));
    txtDescrizione->setPalette(descriptionColours);
    m_anchors->place(txtDescrizione, QRect(5, 557, 700, 100), kLeftRightBottom);

    cmdSalvaAgoritmo = makeButton(this, "cmdSalvaAgoritmo", QStringLiteral("Salva algoritmo"));
    // These design rectangles hold only until the first resize, when placeAlgorithmCommands sets
    // all three from the grid's edges: for 5 to 705 that gives 5..155, 393..543 and 555..705, the
    // same places as here.
    m_anchors->place(cmdSalvaAgoritmo, QRect(393, 665, 150, 30), kRightBottom);
    cmdEliminaAlgoritmo = makeButton(this, "cmdEliminaAlgoritmo", QStringLiteral("Elimina algoritmo"));
    m_anchors->place(cmdEliminaAlgoritmo, QRect(5, 665, 150, 30), kLeftBottom);
    cmdNuovoAlgoritmo = makeButton(this, "cmdNuovoAlgoritmo", QStringLiteral("Nuovo algoritmo"));
    m_anchors->place(cmdNuovoAlgoritmo, QRect(555, 665, 150, 30), kRightBottom);
    cmdNuovaRegola = makeButton(this, "cmdNuovaRegola", QStringLiteral("Nuova regola"));
    m_anchors->place(cmdNuovaRegola, QRect(1244, 665, 120, 30), kRightBottom);

    for (ListGrid* grid : { grdAlgoritmi, grdRegole }) {
        // Both lambdas read the page's colour fields at paint time, so a colour changed after
        // construction shows in the grids at their next paint.
        grid->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
            return paintCellBackground(g, cell, row, column, selected);
        };
        grid->CellTextPaint = [this](QPainter&, const QRect&, int, int, bool selected, QColor& colour, QFont&) {
            return paintCellText(selected, colour);
        };
    }
    // The pop-ups are filled before the connections below, so filling them reaches no handler;
    // cboTipologia_Open calls cboTipologia_Change itself to set the range fields' visibility.
    cboComando_Open();
    cboTipologia_Open();

    // Every setting is in place: only now do the controls reach the page's handlers.
    connect(grdAlgoritmi, &ListGrid::SelectionChanged, this, &contAlgoritmi::grdAlgoritmi_Change);
    connect(grdRegole, &ListGrid::SelectionChanged, this, &contAlgoritmi::grdRegole_Change);
    connect(cboTipologia, &QComboBox::currentIndexChanged, this, &contAlgoritmi::cboTipologia_Change);
    connect(cmdSalvaRegola, &CustButton::Action, this, &contAlgoritmi::SalvaRegola);
    connect(cmdEliminaRegola, &CustButton::Action, this, &contAlgoritmi::EliminaRegola);
    connect(cmdSu, &CustButton::Action, this, &contAlgoritmi::SpostaRegolaSu);
    connect(cmdGiu, &CustButton::Action, this, &contAlgoritmi::SpostaRegolaGiu);
    connect(cmdSalvaAgoritmo, &CustButton::Action, this, &contAlgoritmi::SalvaAlgoritmo);
    connect(cmdEliminaAlgoritmo, &CustButton::Action, this, &contAlgoritmi::EliminaAlgoritmo);
    connect(cmdNuovoAlgoritmo, &CustButton::Action, this, &contAlgoritmi::NuovoAlgoritmo);
    connect(cmdNuovaRegola, &CustButton::Action, this, &contAlgoritmi::NuovaRegola);
}

void contAlgoritmi::buildTabOrder()
{
    // Only these eight controls are chained, in this order; no button is part of the chain.
    controls::chainTabOrder(
        { grdAlgoritmi, grdRegole, cboComando, cboTipologia, txtDal, txtAl, txtNome, txtDescrizione });
}

// Label indexes 9 and 10 have no member and fall to nullptr like any other unlisted index.
QLabel* contAlgoritmi::lbl(qint64 index) const
{
    switch (index) {
    case 5:
        return lbl5;
    case 6:
        return lbl6;
    case 7:
        return lbl7;
    case 8:
        return lbl8;
    case 11:
        return lbl11;
    case 12:
        return lbl12;
    default:
        return nullptr;
    }
}

// Unlike the constructor, this leaves both grids and the algorithm fields as they are; it only
// turns the rule editor off and places the line before raising Open.
void contAlgoritmi::Event_Open()
{
    AbilitaCampiRegole(false);
    ResizeLine();
    emit Open();
}

// With no algorithm selected there is nothing to edit or to append a rule to; grdAlgoritmi_Change
// enables these again once a row is selected.
void contAlgoritmi::grdAlgoritmi_Open()
{
    AbilitaCampiAlgoritmo(false);
    cmdNuovaRegola->setEnabled(false);
}

// With no algorithm, only the columns and headings are set: no row, no change to the move buttons
// and no AfterRefreshDataRegole.
void contAlgoritmi::grdRegole_Open()
{
    RefreshDataRegole(std::nullopt, std::nullopt);
}

void contAlgoritmi::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first; ResizeLine comes after placeAlgorithmCommands, and both read
    // the grid's geometry after the anchors have moved it.
    QWidget::resizeEvent(event);
    // The anchored controls have followed the new size already (the anchors watch the page).
    placeAlgorithmCommands();
    ResizeLine();
}

void contAlgoritmi::placeAlgorithmCommands()
{
    const QRect grid = grdAlgoritmi->geometry();
    // The right edge is exclusive, x plus width: a grid at 5 that is 700 wide gives 5 and 705.
    const auto places = algorithmrules::algorithmCommandPlaces(grid.x(), grid.x() + grid.width(),
                                                               cmdEliminaAlgoritmo->y(), cmdEliminaAlgoritmo->height());
    cmdEliminaAlgoritmo->setGeometry(places[0]);
    cmdSalvaAgoritmo->setGeometry(places[1]);
    cmdNuovoAlgoritmo->setGeometry(places[2]);
}

void contAlgoritmi::ResizeLine()
{
    const int x = grdAlgoritmi->x() + grdAlgoritmi->width() + 10;
    ln1->setPoints(QLine(x, kLineTop, x, height() + kLineBelowBottom));
    // The button's back colour is read on each call, so a colour set on the button reaches the
    // line at the next resize or opening.
    ln1->setLineColor(cmdEliminaRegola->ColorBack);
}

// A selected row gets ColorRowBackSel for both colours, so it shows no alternation; the other rows
// are given ColorRowBack and ColorRowBackAlt.
bool contAlgoritmi::paintCellBackground(QPainter& g, const QRect& cell, int row, int column, bool selected) const
{
    if (selected)
        mPaint::DrawBackCell(g, cell, row, column, ColorRowBackSel, ColorRowBackSel);
    else
        mPaint::DrawBackCell(g, cell, row, column, ColorRowBack, ColorRowBackAlt);
    return true;
}

// Only the text colour is chosen; the cell's font is left as it is.
bool contAlgoritmi::paintCellText(bool selected, QColor& colour) const
{
    colour = selected ? ColorCellTextSel : ColorCellText;
    return false;
}
