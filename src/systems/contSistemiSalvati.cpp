// The saved-systems page: its form, opening, resizing and keyboard order.

#include "contSistemiSalvati.h"

#include "Canvas.h"
#include "ControlsCommon.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "TextField.h"
#include "contCreaSistema_Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

using namespace buildercontrols;

namespace {

// The size that every design rectangle below is given in. The constructor sizes the page to it and
// hands it to FormAnchors, which then receives each control's rectangle and anchored edges.
constexpr QSize kDesignSize(1260, 719);
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
// Anchored on all four edges. Only the systems list uses it, so the list alone stretches both ways
// with the page.
constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// A list grid of the page: bordered, scroll bars only when needed, in one direction.
ListGrid* makeGrid(QWidget* parent, const char* name, const QFont& font, int rowHeight, bool vertical)
{
    // grdSistemi, grdColonne and grdRis pass vertical = true. lstNumeri, a single strip of chosen
    // numbers, passes false and so scrolls sideways.
    auto* grid = new ListGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFont(font);
    grid->setRowHeight(rowHeight);
    // The two policies are opposite: true gives a vertical bar when needed and never a horizontal
    // one, and false gives the reverse.
    grid->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    return grid;
}

// The application font with its size set in pixels. The columns and results grids use it, while
// the list and the numbers strip use Open Sans.
QFont systemFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

/// A drawn-number field: three characters, dark (or the given colour) on near white, centred.
TextField* makeNumberField(QWidget* parent, const char* name, const QColor& text)
{
    TextField* field = makeField(parent, name, QString(), 3, true);
    field->setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, text);
    // A near white background, the same colour the Jolly and S.Star captions are painted in.
    colours.setColor(QPalette::Base, QColor(0xFF, 0xFE, 0xFE));
    field->setPalette(colours);
    return field;
}

// nearWhite paints the caption in the number fields' near white background colour. Only the Jolly
// and S.Star captions pass true.
QLabel* makeFieldLabel(QWidget* parent, const char* name, const QString& text, bool nearWhite = false)
{
    QLabel* label = makeLabel(parent, name, text, 14, false, Qt::AlignCenter);
    if (nearWhite) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFE, 0xFE));
        label->setPalette(colours);
    }
    return label;
}

} // namespace

contSistemiSalvati::contSistemiSalvati(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntSistSalvati"));
    // No background of its own: the main window's green shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // The page takes its design size before FormAnchors is built, so the page and the size handed
    // to FormAnchors agree when the controls are placed.
    resize(kDesignSize);
    m_anchors = new FormAnchors(this, kDesignSize);

    // PageColours members read by the paint callbacks set up in buildForm, for example the list's
    // text colours. They are set before any grid exists.
    ColorRowBack = QColor(0xFE, 0xFE, 0xFE);
    ColorRowBackAlt = QColor(0xFF, 0xFB, 0xEC);
    ColorCellDivider = QColor(0xC0, 0xC0, 0xC0);
    ColorCellText = QColor(0x22, 0x22, 0x22);
    ColorCellTextSel = QColor(0xFE, 0xFE, 0xFE);
    ColorRowBackSel = QColor(0x0F, 0x7F, 0xFE);
    ColorSchedBack = QColor(0xEE, 0xEE, 0xEE);
    ColorSchedBackAlt = QColor(0xDD, 0xDD, 0xDD);
    ColorSchedBackSel = QColor(0x80, 0x80, 0x80);
    ColorTextPos = QColor(0x80, 0x80, 0x80);
    ColorTextPosSel = QColor(0xCC, 0xCC, 0xCC);
    ColorRisBackSel = QColor(0xAA, 0xAA, 0xAA);
    ColorRisBack = QColor(0xFE, 0xFE, 0xFE);
    ColorRisBackAlt = QColor(0xED, 0xED, 0xED);

    // The tab order needs every control, so it is built only after the form.
    buildForm();
    buildTabOrder();
}

contSistemiSalvati::~contSistemiSalvati() = default;

void contSistemiSalvati::buildForm()
{
    // Shared by the systems list and the chosen-numbers strip.
    const QFont openSans = controls::makeFont(QStringLiteral("Open Sans"), 14, false, false);

    lbl0 = makeLabel(this, "lbl0", QStringLiteral("Sistemi salvati"), 14, true);
    m_anchors->place(lbl0, QRect(5, 0, 250, 24), kLeftTop);

    grdSistemi = makeGrid(this, "grdSistemi", openSans, 22, true);
    grdSistemi->setColumnCount(7);
    m_anchors->place(grdSistemi, QRect(5, 25, 910, 300), kAll);
    // Every cell of the list is filled by paintListBackground, which receives the row and whether
    // it is selected.
    grdSistemi->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int, bool selected) {
        paintListBackground(g, cell, row, selected);
        return true;
    };
    // Only the text colour is changed: near white on a selected row and dark grey on the others.
    // Font and drawing are left to the grid.
    grdSistemi->CellTextPaint = [this](QPainter&, const QRect&, int, int, bool selected, QColor& colour, QFont&) {
        colour = selected ? ColorCellTextSel : ColorCellText;
        return false;
    };

    grdColonne = makeGrid(this, "grdColonne", systemFont(14), 25, true);
    grdColonne->setColumnCount(8);
    // Anchored top, right and bottom, so the columns grid stays against the right edge and only
    // grows in height.
    m_anchors->place(grdColonne, QRect(925, 25, 330, 609), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Runs after the column count is set, on a grid of eight columns.
    grdColonne_Open();

    cmdStampaSistema = makeButton(this, "cmdStampaSistema", QStringLiteral("Stampa schedine"));
    m_anchors->place(cmdStampaSistema, QRect(1093, 684, 162, 30), kRightBottom);
    cmdStampaProspetto = makeButton(this, "cmdStampaProspetto", QStringLiteral("Stampa prospetto"));
    m_anchors->place(cmdStampaProspetto, QRect(925, 684, 162, 30), kRightBottom);
    cmdVerificaSistema = makeButton(this, "cmdVerificaSistema", QStringLiteral("Verifica sistema"));
    m_anchors->place(cmdVerificaSistema, QRect(317, 684, 200, 30), kLeftBottom);

    lbl6 = makeFieldLabel(this, "lbl6", QStringLiteral("Anno"));
    m_anchors->place(lbl6, QRect(5, 462, 70, 22), kLeftBottom);
    lbl7 = makeFieldLabel(this, "lbl7", QStringLiteral("Concorso"));
    m_anchors->place(lbl7, QRect(81, 462, 70, 22), kLeftBottom);

    // One row per drawn-number field: its pointer, name, design rectangle, text colour and caption
    // label. The rows lay the six numbers out in two columns at x 5 and 85, 50 pixels apart, then
    // Jolly and S.Star on the bottom row.
    const QColor dark(0x19, 0x19, 0x19);
    const struct
    {
        TextField** field;
        const char* name;
        QRect rect;
        QColor text;
        QLabel** label;
        const char* labelName;
        const char* caption;
        bool nearWhite;
    } fields[] = {
        { &txtNum1, "txtNum1", QRect(5, 534, 70, 30), dark, &lbl8, "lbl8", "N.1", false },
        { &txtNum2, "txtNum2", QRect(85, 534, 70, 30), dark, &lbl9, "lbl9", "N.2", false },
        { &txtNum3, "txtNum3", QRect(5, 584, 70, 30), dark, &lbl10, "lbl10", "N.3", false },
        { &txtNum4, "txtNum4", QRect(85, 584, 70, 30), dark, &lbl11, "lbl11", "N.4", false },
        { &txtNum5, "txtNum5", QRect(5, 634, 70, 30), dark, &lbl12, "lbl12", "N.5", false },
        { &txtNum6, "txtNum6", QRect(85, 634, 70, 30), dark, &lbl13, "lbl13", "N.6", false },
        { &txtNumJ, "txtNumJ", QRect(5, 684, 70, 30), QColor(0xFC, 0x66, 0x65), &lbl14, "lbl14", "Jolly", true },
        { &txtNumSS, "txtNumSS", QRect(85, 684, 70, 30), QColor(0x0F, 0x7F, 0xFE), &lbl15, "lbl15", "S.Star", true },
    };
    // Each field and its caption are created through the member pointers held in the table, so the
    // header's members are set here.
    for (const auto& f : fields) {
        *f.field = makeNumberField(this, f.name, f.text);
        m_anchors->place(*f.field, f.rect, kLeftBottom);
        *f.label = makeFieldLabel(this, f.labelName, QString::fromLatin1(f.caption), f.nearWhite);
        // The caption sits 22 pixels above its field at the same x. For txtNum1 at (5, 534) that
        // gives lbl8 at (5, 512, 70, 22).
        m_anchors->place(*f.label, QRect(f.rect.x(), f.rect.y() - 22, 70, 22), kLeftBottom);
    }

    lbl16 = makeLabel(this, "lbl16", QStringLiteral("Numeri giocati:"));
    m_anchors->place(lbl16, QRect(5, 337, 110, 22), kLeftBottom);
    cmdCaricaSistema = makeButton(this, "cmdCaricaSistema", QStringLiteral("Crea sistema da qui..."));
    m_anchors->place(cmdCaricaSistema, QRect(5, 382, 200, 30), kLeftBottom);

    // Twenty columns with no header and only sideways scrolling, one row high.
    lstNumeri = makeGrid(this, "lstNumeri", openSans, 21, false);
    lstNumeri->horizontalHeader()->hide();
    lstNumeri->setColumnCount(20);
    m_anchors->place(lstNumeri, QRect(125, 330, 790, 40), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    // Every cell is white, selected or not.
    lstNumeri->CellBackgroundPaint = [](QPainter& g, const QRect& cell, int, int, bool) {
        g.fillRect(cell, QColor(0xFF, 0xFF, 0xFF));
        return true;
    };
    // The selection state and the colour and font are ignored. Whatever paintNumbersText returns
    // for the cell is passed back to the grid.
    lstNumeri->CellTextPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool, QColor&, QFont&) {
        return paintNumbersText(g, cell, row, column);
    };

    grdRis = makeGrid(this, "grdRis", systemFont(14), 25, true);
    grdRis->setColumnCount(2);
    m_anchors->place(grdRis, QRect(165, 484, 140, 230), kLeftBottom);
    // Runs after the results grid has its two columns.
    grdRis_Open();

    cmdEliminaSistema = makeButton(this, "cmdEliminaSistema", QStringLiteral("Elimina sistema"));
    m_anchors->place(cmdEliminaSistema, QRect(217, 382, 200, 30), kLeftBottom);
    cmdEsportaCSV = makeButton(this, "cmdEsportaCSV", QStringLiteral("Esporta in CSV"));
    m_anchors->place(cmdEsportaCSV, QRect(925, 644, 162, 30), kRightBottom);
    cmdGiocaOnline = makeButton(this, "cmdGiocaOnline", QStringLiteral("Gioca OnLine"));
    m_anchors->place(cmdGiocaOnline, QRect(1093, 644, 162, 30), kRightBottom);

    lbl18 = makeLabel(this, "lbl18", QStringLiteral("Verifica sistema"), 14, true);
    m_anchors->place(lbl18, QRect(5, 435, 250, 24), kLeftBottom);

    // The gold line under the list. These points hold until the first resize, when placeLine
    // recomputes them from lbl18's position.
    LnSisSalv = new LineControl(this);
    LnSisSalv->setObjectName(QStringLiteral("LnSisSalv"));
    LnSisSalv->setLineColor(QColor(0xFD, 0xC3, 0x00));
    LnSisSalv->setPoints(QLine(5, 430, 910, 430));

    cboConcorso = new QComboBox(this);
    cboConcorso->setObjectName(QStringLiteral("cboConcorso"));
    m_anchors->place(cboConcorso, QRect(87, 490, 66, 20), kLeftBottom);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    m_anchors->place(cboAnno, QRect(5, 490, 68, 20), kLeftBottom);

    // The verification panel. Painting is handed to cnvVerifica_Paint each time the canvas paints.
    cnvVerifica = new Canvas(this);
    cnvVerifica->setObjectName(QStringLiteral("cnvVerifica"));
    m_anchors->place(cnvVerifica, QRect(317, 484, 598, 196), Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    cnvVerifica->Paint = [this](QPainter& g) { cnvVerifica_Paint(g); };

    cmdRinominaSistema = makeButton(this, "cmdRinominaSistema", QStringLiteral("Rinomina sistema"));
    m_anchors->place(cmdRinominaSistema, QRect(429, 382, 200, 30), kLeftBottom);

    // Every setting is in place: only now do the controls reach the page's handlers.
    connect(grdSistemi, &ListGrid::SelectionChanged, this, &contSistemiSalvati::grdSistemi_Change);
    connect(cmdVerificaSistema, &CustButton::Action, this, &contSistemiSalvati::cmdVerificaSistema_Action);
    connect(cmdCaricaSistema, &CustButton::Action, this, &contSistemiSalvati::CaricaSistemaInCreaSistemi);
    connect(cmdEliminaSistema, &CustButton::Action, this, &contSistemiSalvati::EliminaSistema);
    connect(cmdEsportaCSV, &CustButton::Action, this, &contSistemiSalvati::EsportaInCSV);
    connect(cmdRinominaSistema, &CustButton::Action, this, &contSistemiSalvati::RinominaSistema);
    connect(cmdStampaSistema, &CustButton::Action, this, &contSistemiSalvati::cmdStampaSistema_Action);
    connect(cmdStampaProspetto, &CustButton::Action, this, &contSistemiSalvati::cmdStampaProspetto_Action);
    connect(cmdGiocaOnline, &CustButton::Action, this, &contSistemiSalvati::cmdGiocaOnline_Action);
    // A choice of the player; a selection made in code calls the handlers itself.
    connect(cboConcorso, &QComboBox::activated, this, &contSistemiSalvati::selectContest);
    connect(cboAnno, &QComboBox::activated, this, &contSistemiSalvati::selectYear);
    // Fills the year pop-up. The connections above listen to activated only, which Qt raises for
    // the player's choices, so a selection this call makes in code does not reach selectYear
    // through them.
    cboAnno_Open();
}

void contSistemiSalvati::buildTabOrder()
{
    // Only the grids, the eight number fields, the strip and the two pop-ups are chained. The
    // buttons, labels, line and canvas stay out of this chain, and the contest pop-up comes before
    // the year pop-up.
    controls::chainTabOrder({ grdSistemi, grdColonne, txtNum1, txtNum2, txtNum3, txtNum4, txtNum5, txtNum6, txtNumJ,
                              txtNumSS, lstNumeri, grdRis, cboConcorso, cboAnno });
}

// Only 0, 6 to 16 and 18 name a label. For example, lbl(1) through lbl(5) and lbl(17) give
// nullptr.
QLabel* contSistemiSalvati::lbl(qint64 index) const
{
    switch (index) {
    case 0:
        return lbl0;
    case 6:
        return lbl6;
    case 7:
        return lbl7;
    case 8:
        return lbl8;
    case 9:
        return lbl9;
    case 10:
        return lbl10;
    case 11:
        return lbl11;
    case 12:
        return lbl12;
    case 13:
        return lbl13;
    case 14:
        return lbl14;
    case 15:
        return lbl15;
    case 16:
        return lbl16;
    case 18:
        return lbl18;
    default:
        return nullptr;
    }
}

// With no selected row, the columns grid is emptied and all eight commands are disabled. Open is
// raised only after the commands reflect the selection.
void contSistemiSalvati::Event_Open()
{
    if (grdSistemi->SelectedRow() < 0) {
        grdColonne->removeAllRows();
        enableCommands(false);
    } else {
        enableCommands(true);
    }
    emit Open();
}

// Covers all eight commands, including delete and rename.
void contSistemiSalvati::enableCommands(bool enabled)
{
    for (CustButton* button : { cmdCaricaSistema, cmdEliminaSistema, cmdRinominaSistema, cmdVerificaSistema,
                                cmdEsportaCSV, cmdGiocaOnline, cmdStampaProspetto, cmdStampaSistema })
        button->setEnabled(enabled);
}

// The same commands as enableCommands except delete and rename, which are left as they are.
void contSistemiSalvati::enableColumnCommands(bool enabled)
{
    for (CustButton* button : { cmdCaricaSistema, cmdVerificaSistema, cmdEsportaCSV, cmdGiocaOnline,
                                cmdStampaProspetto, cmdStampaSistema })
        button->setEnabled(enabled);
}

// The base handler runs first, and then the line is re-placed against lbl18's new position.
void contSistemiSalvati::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLine();
}

void contSistemiSalvati::placeLine()
{
    // Five pixels above the "Verifica sistema" caption. At the design size lbl18 is at y 435,
    // giving 430, the line's starting height.
    const int y = lbl18->y() - 5;
    // Logs the line's height in window coordinates.
    TIRVANA_LOG(QStringLiteral("iTop: ") + QString::number(mapTo(window(), QPoint(0, y)).y()));
    // The line runs from x 5 to the list's width plus 5, which is the list's right edge while the
    // list stays at x 5. At the design width of 910 that gives 915.
    LnSisSalv->setPoints(QLine(5, y, grdSistemi->width() + 5, y));
}
