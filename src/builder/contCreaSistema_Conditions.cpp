// The condition controls: sums, even/odd mixes, distances, ranges, twins, fixed numbers and the
// user groups; their handlers, and the reset of every condition.

#include "contCreaSistema.h"

#include "Canvas.h"
#include "CustButton.h"
#include "FieldValues.h"
#include "FormAnchors.h"
#include "ListGrid.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "contCreaSistema_Controls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

using namespace buildercontrols;

namespace {

// Edge set passed with every placement in this file: each control is given only its left and top
// edges.
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;

// Builds a distance slider that moves 1 per arrow step and 20 per page step; with tracking on it
// raises valueChanged for every position during a drag, not only on release. It starts disabled,
// and conditionBox_Action enables it when its box is ticked, since governedBy lists each slider
// under its box. The value is set here, before connectConditions runs, so the starting position
// reaches no handler.
QSlider* makeSlider(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTracking(true);
    slider->setEnabled(false);
    return slider;
}

/// Calls `handler` when the label is pressed.
class PressFilter final : public QObject
{
public:
    // connectConditions parents the filter to the label it watches, so the filter is destroyed
    // with that label.
    PressFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    { }

protected:
    // Returning false lets the press go on to the label as usual; the filter only adds the
    // callback, and other event types pass untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

// ---- Building ----------------------------------------------------------------------------------

void contCreaSistema::buildConditions()
{
    // Every rectangle here is in page pixels; the condition column starts at x 403, right of the
    // separator line ln1 at x 390.
    lbl5 = makeLabel(this, "lbl5", QStringLiteral("Imposta le condizioni da applicare"), 14, true);
    m_anchors->place(lbl5, QRect(403, 0, 299, 24), kLeftTop);

    chkSomme = makeBox(this, "chkSomme", QStringLiteral("La Somma dei numeri deve essere compresa tra"));
    // 11 pixels wider than the form gives it, and the first field and the "e" as much to the right
    // (the "e" 5 pixels narrower): the system font here draws the caption wider.
    m_anchors->place(chkSomme, QRect(403, 30, 365, 20), kLeftTop);
    // The sum bounds start at 100 and 400 and are three characters wide, enough for the 999 bound
    // set in connectConditions; makeField leaves them disabled until chkSomme is ticked.
    txtSommaMin = makeField(this, "txtSommaMin", QStringLiteral("100"), 3);
    m_anchors->place(txtSommaMin, QRect(771, 26, 60, 28), kLeftTop);
    lbl4 = makeLabel(this, "lbl4", QStringLiteral("e"), 14, false, Qt::AlignCenter);
    m_anchors->place(lbl4, QRect(831, 25, 20, 28), kLeftTop);
    txtSommaMax = makeField(this, "txtSommaMax", QStringLiteral("400"), 3);
    m_anchors->place(txtSommaMax, QRect(850, 26, 60, 28), kLeftTop);

    chkPariDispari = makeBox(this, "chkPariDispari",
                             QStringLiteral("Estrai solo le sestine con queste combinazioni Pari/Dispari"));
    m_anchors->place(chkPariDispari, QRect(403, 67, 500, 20), kLeftTop);
    const struct
    {
        contCheckBox** box;
        const char* name;
        int even;
        QPoint at;
    } mixes[] = {
        { &chkPariDisp06, "chkPariDisp06", 0, { 420, 94 } },  { &chkPariDisp15, "chkPariDisp15", 1, { 570, 94 } },
        { &chkPariDisp24, "chkPariDisp24", 2, { 420, 122 } }, { &chkPariDisp33, "chkPariDisp33", 3, { 570, 122 } },
        { &chkPariDisp42, "chkPariDisp42", 4, { 720, 122 } }, { &chkPariDisp51, "chkPariDisp51", 5, { 420, 150 } },
        { &chkPariDisp60, "chkPariDisp60", 6, { 570, 150 } },
    };
    // Only the mixes with 2, 3 or 4 even numbers start ticked; 0/6, 1/5, 5/1 and 6/0 start clear.
    for (const auto& m : mixes) {
        *m.box = makeBox(this, m.name, QStringLiteral("%1 Pari / %2 Dispari").arg(m.even).arg(6 - m.even),
                         m.even >= 2 && m.even <= 4);
        m_anchors->place(*m.box, QRect(m.at, QSize(139, 20)), kLeftTop);
    }

    // The caption, the slider and the example are all built from the same starting value 4, so
    // they agree before any move; after that, sldDistanzaMin_ValueChanged rebuilds caption and
    // example from the slider.
    chkDistanzaMin = makeBox(this, "chkDistanzaMin", fieldvalues::minimumDistanceCaption(4));
    m_anchors->place(chkDistanzaMin, QRect(403, 190, 500, 20), kLeftTop);
    sldDistanzaMin = makeSlider(this, "sldDistanzaMin", 1, 16, 4);
    m_anchors->place(sldDistanzaMin, QRect(425, 212, 468, 24), kLeftTop);
    lblDistanzaEsemp = makeLabel(this, "lblDistanzaEsemp", fieldvalues::distanceExample(4), 12);
    m_anchors->place(lblDistanzaEsemp, QRect(430, 231, 250, 28), kLeftTop);
    chkDistanzaMax = makeBox(this, "chkDistanzaMax", fieldvalues::maximumDistanceCaption(30));
    m_anchors->place(chkDistanzaMax, QRect(403, 265, 500, 20), kLeftTop);
    // The maximum distance runs from 16 to 84 and starts at 30; its range meets the minimum
    // slider's range of 1 to 16 at 16.
    sldDistanzaMax = makeSlider(this, "sldDistanzaMax", 16, 84, 30);
    m_anchors->place(sldDistanzaMax, QRect(425, 287, 468, 24), kLeftTop);

    // Parent of the range, twin and fixed-number controls that buildRangeConditions makes, so this
    // must run before that method.
    rctCondGen = new Canvas(this);
    rctCondGen->setObjectName(QStringLiteral("rctCondGen"));
    m_anchors->place(rctCondGen, QRect(403, 320, 500, 220), kLeftTop);

    cmdAzzeraCondizioni = makeButton(this, "cmdAzzeraCondizioni", QStringLiteral("Azzera condizioni"));
    m_anchors->place(cmdAzzeraCondizioni, QRect(403, 634, 160, 30), kLeftTop);

    // The lines take their places and colour when the page opens.
    for (auto [line, name] : { std::pair { &ln1, "ln1" }, std::pair { &ln2, "ln2" }, std::pair { &ln3, "ln3" } }) {
        *line = new LineControl(this);
        (*line)->setObjectName(QString::fromLatin1(name));
    }
    // Two vertical separators at x 390 and 922 frame the condition column, and ln3 runs under it
    // at y 690 in the same gold as the condition boxes' tick.
    ln1->setPoints(QLine(390, 25, 390, 687));
    ln2->setPoints(QLine(922, 25, 922, 687));
    ln3->setPoints(QLine(405, 690, 910, 690));
    ln3->setLineColor(QColor(0xFD, 0xC3, 0x00));
}

// Needs rctCondGen from buildConditions; the rectangles below are in page pixels, and all of them
// fall inside the canvas's own rectangle, 500 by 220 at 403, 320.
void contCreaSistema::buildRangeConditions()
{
    // One row per number range, where `width` is how many numbers the range spans: 15, 30 or 45.
    // The six 15-wide ranges stack at x 403, 32 pixels apart from y 354, with fields from x 470.
    // The 30- and 45-wide ranges sit at x 566 with fields from 633, and the 45-wide pair starts at
    // y 482 because lbl8 takes the row at 448.
    const struct
    {
        contCheckBox** box;
        const char* boxName;
        const char* caption;
        TextField** min;
        const char* minName;
        TextField** max;
        const char* maxName;
        QPoint boxAt;
        int fieldsLeft;
        int width;
    } ranges[] = {
        { &chkGrp_01_15,
          "chkGrp_01_15",
          "01-15",
          &txtGrp01_15_Min,
          "txtGrp01_15_Min",
          &txtGrp01_15_Max,
          "txtGrp01_15_Max",
          { 403, 354 },
          470,
          15 },
        { &chkGrp_16_30,
          "chkGrp_16_30",
          "16-30",
          &txtGrp16_30_Min,
          "txtGrp16_30_Min",
          &txtGrp16_30_Max,
          "txtGrp16_30_Max",
          { 403, 386 },
          470,
          15 },
        { &chkGrp_31_45,
          "chkGrp_31_45",
          "31-45",
          &txtGrp31_45_Min,
          "txtGrp31_45_Min",
          &txtGrp31_45_Max,
          "txtGrp31_45_Max",
          { 403, 418 },
          470,
          15 },
        { &chkGrp_46_60,
          "chkGrp_46_60",
          "46-60",
          &txtGrp46_60_Min,
          "txtGrp46_60_Min",
          &txtGrp46_60_Max,
          "txtGrp46_60_Max",
          { 403, 450 },
          470,
          15 },
        { &chkGrp_61_75,
          "chkGrp_61_75",
          "61-75",
          &txtGrp61_75_Min,
          "txtGrp61_75_Min",
          &txtGrp61_75_Max,
          "txtGrp61_75_Max",
          { 403, 482 },
          470,
          15 },
        { &chkGrp_76_90,
          "chkGrp_76_90",
          "76-90",
          &txtGrp76_90_Min,
          "txtGrp76_90_Min",
          &txtGrp76_90_Max,
          "txtGrp76_90_Max",
          { 403, 514 },
          470,
          15 },
        { &chkGrp_01_30,
          "chkGrp_01_30",
          "01-30",
          &txtGrp01_30_Min,
          "txtGrp01_30_Min",
          &txtGrp01_30_Max,
          "txtGrp01_30_Max",
          { 566, 354 },
          633,
          30 },
        { &chkGrp_31_60,
          "chkGrp_31_60",
          "31-60",
          &txtGrp31_60_Min,
          "txtGrp31_60_Min",
          &txtGrp31_60_Max,
          "txtGrp31_60_Max",
          { 566, 386 },
          633,
          30 },
        { &chkGrp_61_90,
          "chkGrp_61_90",
          "61-90",
          &txtGrp61_90_Min,
          "txtGrp61_90_Min",
          &txtGrp61_90_Max,
          "txtGrp61_90_Max",
          { 566, 418 },
          633,
          30 },
        { &chkGrp_01_45,
          "chkGrp_01_45",
          "01-45",
          &txtGrp01_45_Min,
          "txtGrp01_45_Min",
          &txtGrp01_45_Max,
          "txtGrp01_45_Max",
          { 566, 482 },
          633,
          45 },
        { &chkGrp_46_90,
          "chkGrp_46_90",
          "46-90",
          &txtGrp46_90_Min,
          "txtGrp46_90_Min",
          &txtGrp46_90_Max,
          "txtGrp46_90_Max",
          { 566, 514 },
          633,
          45 },
    };
    for (const auto& r : ranges) {
        *r.box = makeBox(rctCondGen, r.boxName, QString::fromLatin1(r.caption));
        placeInFrame(*r.box, rctCondGen, QRect(r.boxAt, QSize(65, 20)));
        // The design texts: the 1-15 fields come with the page's last controls and read 1 and 1.
        const bool first = r.min == &txtGrp01_15_Min;
        *r.min = makeField(rctCondGen, r.minName, first ? QStringLiteral("1") : QStringLiteral("0"), 2);
        // Each field is 28 tall and starts 6 pixels above its 20-pixel box, so box and field
        // nearly share a middle line; the max field sits 44 pixels right of the min, which is 40
        // wide plus a 4-pixel gap.
        placeInFrame(*r.min, rctCondGen, QRect(r.fieldsLeft, r.boxAt.y() - 6, 40, 28));
        *r.max = makeField(rctCondGen, r.maxName, QString::number(r.width / 15), 2);
        placeInFrame(*r.max, rctCondGen, QRect(r.fieldsLeft + 44, r.boxAt.y() - 6, 40, 28));
    }

    // Twins and fixed numbers share a right-hand column at x 725; the fixed rows line up with the
    // range rows at y 482 and 514.
    const struct
    {
        contCheckBox** box;
        const char* boxName;
        const char* caption;
        int top;
    } right[] = { { &chkGemelli, "chkGemelli", "Gemelli", 354 },
                  { &chkFissa1, "chkFissa1", "Fissa 1", 482 },
                  { &chkFissa2, "chkFissa2", "Fissa 2", 514 } };
    for (const auto& r : right) {
        *r.box = makeBox(rctCondGen, r.boxName, QString::fromLatin1(r.caption));
        // 4 pixels further left and 5 wider than the form gives them, up to the fields: the system
        // font here draws "Gemelli" wider.
        placeInFrame(*r.box, rctCondGen, QRect(725, r.top, 80, 20));
    }
    // Twin bounds start at 0 and 1; connectConditions checks them against 8.
    txtGemelliMin = makeField(rctCondGen, "txtGemelliMin", QStringLiteral("0"), 2);
    placeInFrame(txtGemelliMin, rctCondGen, QRect(806, 348, 40, 28));
    txtGemelliMax = makeField(rctCondGen, "txtGemelliMax", QStringLiteral("1"), 2);
    placeInFrame(txtGemelliMax, rctCondGen, QRect(850, 348, 40, 28));
    // Each fixed-number field is 84 wide, the span of a min field, the gap and a max field
    // together, because it holds a single number.
    txtFissa1 = makeField(rctCondGen, "txtFissa1", QStringLiteral("0"), 2);
    placeInFrame(txtFissa1, rctCondGen, QRect(806, 476, 84, 28));
    txtFissa2 = makeField(rctCondGen, "txtFissa2", QStringLiteral("0"), 2);
    placeInFrame(txtFissa2, rctCondGen, QRect(806, 507, 84, 28));

    // "Min. -- Max." headings over the field columns: lbl6 over x 470, lbl7 over 633, and lbl8
    // over the 45-wide rows at 633, 448. The string_view comparison matches the name's characters,
    // so only lbl6 is left-aligned and the other two are centred.
    for (auto [label, name, at] :
         { std::tuple { &lbl6, "lbl6", QPoint(470, 320) }, std::tuple { &lbl7, "lbl7", QPoint(633, 320) },
           std::tuple { &lbl8, "lbl8", QPoint(633, 448) } }) {
        *label = makeLabel(rctCondGen, name, QStringLiteral("Min. -- Max."), 14, false,
                           name == std::string_view("lbl6") ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        placeInFrame(*label, rctCondGen, QRect(at, QSize(84, 28)));
    }
}

void contCreaSistema::buildUserGroups()
{
    // Second canvas, for the three user groups, placed between rctCondGen and the reset button at
    // y 634.
    rctCondGruppi = new Canvas(this);
    rctCondGruppi->setObjectName(QStringLiteral("rctCondGruppi"));
    // 10 pixels wider than the form gives it, for the wider group boxes below.
    m_anchors->place(rctCondGruppi, QRect(403, 555, 510, 60), kLeftTop);
    // The groups are listed third first. Each group's box and button share a left edge, 171 pixels
    // from the next group's, with the box at y 555 and its button below it at 580.
    const struct
    {
        CustButton** button;
        const char* buttonName;
        const char* buttonCaption;
        contCheckBox** box;
        const char* boxName;
        const char* boxCaption;
        QColor colour;
        int left;
    } groups[] = {
        { &cmdGrpNum3, "cmdGrpNum3", "Seleziona 3° gruppo", &chkGrpNum3, "chkGrpNum3", "3° Gruppo di numeri",
          QColor(0x00, 0xFF, 0x80), 745 },
        { &cmdGrpNum2, "cmdGrpNum2", "Seleziona 2° gruppo", &chkGrpNum2, "chkGrpNum2", "2° Gruppo di numeri",
          QColor(0xFF, 0x80, 0x40), 574 },
        { &cmdGrpNum1, "cmdGrpNum1", "Seleziona 1° gruppo", &chkGrpNum1, "chkGrpNum1", "1° Gruppo di numeri",
          QColor(0x00, 0x80, 0xFF), 403 },
    };
    for (const auto& g : groups) {
        *g.button = makeButton(rctCondGruppi, g.buttonName, QString::fromUtf8(g.buttonCaption));
        (*g.button)->setEnabled(false);
        placeInFrame(*g.button, rctCondGruppi, QRect(g.left, 580, 160, 30));
    }
    // The boxes 8 pixels wider than the form gives them, the second and third groups (boxes and
    // buttons) 8 and 16 pixels further right: the system font here draws the captions wider.
    for (const auto& g : groups) {
        *g.box = makeBox(rctCondGruppi, g.boxName, QString::fromUtf8(g.boxCaption));
        // The group's colour everywhere on the page, the result grid's marks included.
        (*g.box)->ColorCheck = g.colour;
        placeInFrame(*g.box, rctCondGruppi, QRect(g.left, 555, 168, 20));
    }
}

// ---- Connections -------------------------------------------------------------------------------

void contCreaSistema::connectConditions()
{
    // The seven single boxes all go through conditionBox_Action, which tells them apart by
    // pointer.
    for (contCheckBox* box :
         { chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax, chkGemelli, chkFissa1, chkFissa2 })
        connect(box, &contCheckBox::Action, this, [this, box] { conditionBox_Action(box); });
    // ranges() returns a fresh vector that dies at the end of this loop, so the lambda copies the
    // box pointer instead of capturing `range`, and the fields are captured by value too. Each
    // range field is checked against an upper bound of 6, the count of numbers in a six-number
    // combination.
    for (const RangeCondition& range : ranges()) {
        connect(range.box, &contCheckBox::Action, this, [this, box = range.box] { conditionBox_Action(box); });
        for (TextField* field : { range.min, range.max })
            connect(field, &TextField::TextChange, this,
                    [this, field] { guardedField_TextChange(field, 6, QStringLiteral("6")); });
    }
    for (contCheckBox* box :
         { chkPariDisp06, chkPariDisp15, chkPariDisp24, chkPariDisp33, chkPariDisp42, chkPariDisp51, chkPariDisp60 })
        connect(box, &contCheckBox::Action, this, &contCreaSistema::pariDisp_Action);
    // Sum bounds are checked against 999, which fits their three characters.
    for (TextField* field : { txtSommaMin, txtSommaMax })
        connect(field, &TextField::TextChange, this,
                [this, field] { guardedField_TextChange(field, 999, QStringLiteral("999")); });
    for (TextField* field : { txtGemelliMin, txtGemelliMax })
        connect(field, &TextField::TextChange, this,
                [this, field] { guardedField_TextChange(field, 8, QStringLiteral("8")); });
    // Each fixed field is tied to its own box so that a zero in the field can untick that box.
    for (auto [field, box] : { std::pair { txtFissa1, chkFissa1 }, std::pair { txtFissa2, chkFissa2 } }) {
        connect(field, &TextField::TextChange, this, [this, field, box] { fixedField_TextChange(field, box); });
        connect(field, &TextField::LostFocus, this, [this, field, box] { fixedField_LostFocus(field, box); });
    }
    connect(sldDistanzaMin, &QSlider::valueChanged, this, &contCreaSistema::sldDistanzaMin_ValueChanged);
    connect(sldDistanzaMax, &QSlider::valueChanged, this, &contCreaSistema::sldDistanzaMax_ValueChanged);
    // The filter is parented to the label and deleted with it; a press on the example toggles
    // chkDistanzaMin through lblDistanzaEsemp_MouseDown.
    lblDistanzaEsemp->installEventFilter(new PressFilter(lblDistanzaEsemp, [this] { lblDistanzaEsemp_MouseDown(); }));
    for (contCheckBox* box : { chkGrpNum1, chkGrpNum2, chkGrpNum3 })
        connect(box, &contCheckBox::Action, this, [this, box] { chkGrpNum_Action(box); });
}

// Rebuilt from the current member pointers on every call, so before buildRangeConditions runs it
// holds null pointers. AzzeraCondizioni uses `width` to derive its reset maxima.
std::vector<contCreaSistema::RangeCondition> contCreaSistema::ranges() const
{
    return {
        { chkGrp_01_15, txtGrp01_15_Min, txtGrp01_15_Max, 15 }, { chkGrp_16_30, txtGrp16_30_Min, txtGrp16_30_Max, 15 },
        { chkGrp_31_45, txtGrp31_45_Min, txtGrp31_45_Max, 15 }, { chkGrp_46_60, txtGrp46_60_Min, txtGrp46_60_Max, 15 },
        { chkGrp_61_75, txtGrp61_75_Min, txtGrp61_75_Max, 15 }, { chkGrp_76_90, txtGrp76_90_Min, txtGrp76_90_Max, 15 },
        { chkGrp_01_30, txtGrp01_30_Min, txtGrp01_30_Max, 30 }, { chkGrp_31_60, txtGrp31_60_Min, txtGrp31_60_Max, 30 },
        { chkGrp_61_90, txtGrp61_90_Min, txtGrp61_90_Max, 30 }, { chkGrp_01_45, txtGrp01_45_Min, txtGrp01_45_Max, 45 },
        { chkGrp_46_90, txtGrp46_90_Min, txtGrp46_90_Max, 45 },
    };
}

// Maps a condition box to the controls it enables. A box matched by none of the checks, such as a
// user-group box, gets an empty list and enables nothing. The range search comes last and rebuilds
// the ranges() vector each time.
QList<QWidget*> contCreaSistema::governedBy(const contCheckBox* box) const
{
    if (box == chkSomme)
        return { txtSommaMin, txtSommaMax };
    if (box == chkPariDispari)
        return {
            chkPariDisp06, chkPariDisp15, chkPariDisp24, chkPariDisp33, chkPariDisp42, chkPariDisp51, chkPariDisp60
        };
    if (box == chkDistanzaMin)
        return { sldDistanzaMin };
    if (box == chkDistanzaMax)
        return { sldDistanzaMax };
    if (box == chkGemelli)
        return { txtGemelliMin, txtGemelliMax };
    if (box == chkFissa1)
        return { txtFissa1 };
    if (box == chkFissa2)
        return { txtFissa2 };
    for (const RangeCondition& range : ranges()) {
        if (range.box == box)
            return { range.min, range.max };
    }
    return {};
}

// ---- Handlers ----------------------------------------------------------------------------------

void contCreaSistema::conditionBox_Action(contCheckBox* box)
{
    // Everything follows from the box's value, so the two raises of one click leave one state.
    const bool ticked = box->Value();
    // Only the twin and fixed-number boxes keep a flag in m_state.conditions; the sum, mix,
    // distance and range boxes store nothing here.
    markChanged();
    if (box == chkGemelli)
        m_state.conditions.bGemelli = ticked;
    else if (box == chkFissa1)
        m_state.conditions.bUsaFissa1 = ticked;
    else if (box == chkFissa2)
        m_state.conditions.bUsaFissa2 = ticked;
    for (QWidget* control : governedBy(box))
        control->setEnabled(ticked);
    // The grid is repainted only when one of the three flags stored above changes.
    if (box == chkGemelli || box == chkFissa1 || box == chkFissa2)
        grdSistema->viewport()->update();
}

// The mix boxes keep no copy in m_state, so a tick only marks the page changed.
void contCreaSistema::pariDisp_Action()
{
    markChanged();
}

// guardedText returns either a replacement text or nothing; on nothing the field keeps what was
// typed. The bound arrives from connectConditions as 6, 999 or 8, together with the same number as
// text.
void contCreaSistema::guardedField_TextChange(TextField* field, double upper, const QString& upperText)
{
    markChanged();
    // The field raises TextChange only for a real change, so the nested run writes nothing.
    if (const std::optional<QString> kept = fieldvalues::guardedText(field->text(), upper, upperText))
        field->setText(*kept);
}

// The zero rule of fixedField_LostFocus runs before the 90 cap. Typing 95 passes the first check
// (95 > 0) and is rewritten to "90"; that rewrite raises TextChange again, and the nested run
// finds 90 within 1 to 90 and changes nothing.
void contCreaSistema::fixedField_TextChange(TextField* field, contCheckBox* box)
{
    markChanged();
    fixedField_LostFocus(field, box);
    if (fieldvalues::readNumber(field->text()) > 90)
        field->setText(QStringLiteral("90"));
}

// A value of zero or less resets the field to "0" and unticks the box. The box's Action then
// reaches conditionBox_Action, which clears its bUsaFissa flag and disables this field. The rule
// runs when focus leaves and also on every text change.
void contCreaSistema::fixedField_LostFocus(TextField* field, contCheckBox* box)
{
    if (fieldvalues::readNumber(field->text()) <= 0) {
        field->setText(QStringLiteral("0"));
        box->setValue(false);
    }
}

// Caption and example are rebuilt from the slider's current value; with tracking on, this runs for
// every position during a drag.
void contCreaSistema::sldDistanzaMin_ValueChanged()
{
    markChanged();
    chkDistanzaMin->setCaption(fieldvalues::minimumDistanceCaption(sldDistanzaMin->value()));
    CambiaEsempioDistanzaMin();
}

// The maximum distance has no example label, so only its caption follows the slider.
void contCreaSistema::sldDistanzaMax_ValueChanged()
{
    markChanged();
    chkDistanzaMax->setCaption(fieldvalues::maximumDistanceCaption(sldDistanzaMax->value()));
}

// Also callable on its own, to refresh the example without touching the caption.
void contCreaSistema::CambiaEsempioDistanzaMin()
{
    lblDistanzaEsemp->setText(fieldvalues::distanceExample(sldDistanzaMin->value()));
}

// A press on the example acts like a click on the box, but only while the box is enabled; setValue
// raises the box's Action, which runs conditionBox_Action for it.
void contCreaSistema::lblDistanzaEsemp_MouseDown()
{
    if (chkDistanzaMin->isEnabled())
        chkDistanzaMin->setValue(!chkDistanzaMin->Value());
}

// The final else branch takes chkGrpNum3, the only other box connected to this handler.
void contCreaSistema::chkGrpNum_Action(contCheckBox* box)
{
    const bool ticked = box->Value();
    markChanged();
    UserGroups& groups = m_state.groups;
    if (box == chkGrpNum1) {
        groups.bGrpNum1 = ticked;
        cmdGrpNum1->setEnabled(ticked);
    } else if (box == chkGrpNum2) {
        groups.bGrpNum2 = ticked;
        cmdGrpNum2->setEnabled(ticked);
    } else {
        groups.bGrpNum3 = ticked;
        cmdGrpNum3->setEnabled(ticked);
    }
    // Repainted so that the grid's marks in the group colours follow the new ticks.
    grdSistema->viewport()->update();
}

// ---- The reset ---------------------------------------------------------------------------------

void contCreaSistema::cmdAzzeraCondizioni_Action()
{
    // The button handler marks the page changed itself. AzzeraCondizioni on its own leaves that to
    // the handlers raised by its setValue and setText calls.
    markChanged();
    AzzeraCondizioni();
}

void contCreaSistema::AzzeraCondizioni()
{
    // The boxes are unticked first, so their Action handlers disable the fields, sliders and group
    // buttons before the texts below are rewritten.
    for (contCheckBox* box : { chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax })
        box->setValue(false);
    for (const RangeCondition& range : ranges())
        range.box->setValue(false);
    for (contCheckBox* box : { chkGemelli, chkFissa1, chkFissa2, chkGrpNum1, chkGrpNum2, chkGrpNum3 })
        box->setValue(false);
    m_state.groups.reset();
    // Reset maxima are width / 15 + 1, one above the build-time defaults: 2 for the 15-wide
    // ranges, 3 for the 30-wide and 4 for the 45-wide, with every minimum at 1. Each value stays
    // within the bound of 6 that its field checks.
    for (const RangeCondition& range : ranges()) {
        range.min->setText(QStringLiteral("1"));
        range.max->setText(QString::number(range.width / 15 + 1));
    }
    txtGemelliMin->setText(QStringLiteral("1"));
    txtGemelliMax->setText(QStringLiteral("2"));
    // Where the text actually changes, setting "0" runs fixedField_TextChange, which unticks the
    // already cleared box again.
    txtFissa1->setText(QStringLiteral("0"));
    txtFissa2->setText(QStringLiteral("0"));
    // Without a parent window the reset stops here: the sliders keep their positions and the
    // distance captions are not rewritten.
    if (!m_parentWindow)
        return;
    // setValue raises valueChanged only when the value moves; the handlers then rebuild the
    // captions and the example.
    sldDistanzaMin->setValue(4);
    sldDistanzaMax->setValue(30);
}
