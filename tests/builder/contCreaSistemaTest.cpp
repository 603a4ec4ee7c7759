/*
 * Checks the system-builder page contCreaSistema through the BuilderPageTest fixture, which
 * supplies the opened page and its main-window links. The fixture also provides name lookup with
 * control(), page coordinates with pageRect(), and height changes with resizeTo(). One table fixes
 * every control's class, place, caption, enabled state and tick after opening. Other tests cover
 * the opening order, the height thresholds and width stretching, boxes that enable their fields,
 * field bounds, the distance captions, the condition reset and the result grid's scrolling.
 * BuilderBoardTest seeds a board of selected and disabled numbers, where a state of 1 is selected,
 * 0 free and -1 disabled, and checks each board command against it.
 */
#include "contCreaSistema.h"
#include "BuilderPage.h"
#include "Canvas.h"
#include "CustButton.h"
#include "Fakes.h"
#include "ListGrid.h"
#include "MainWindowLinks.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// What a control shows: a label's or field's text, a button's or box's caption, a pop-up's
/// chosen item, a slider's value.
QString shown(const QWidget* w)
{
    // The casts are tried in this order and the first that succeeds decides; any other widget kind
    // gives an empty string, which is why the table leaves text as nullptr where no caption is
    // checked.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(w))
        return field->text();
    if (const auto* button = qobject_cast<const CustButton*>(w))
        return button->Caption();
    if (const auto* box = qobject_cast<const contCheckBox*>(w))
        return box->Caption();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* slider = qobject_cast<const QSlider*>(w))
        return QString::number(slider->value());
    return {};
}

// One expected control after opening: the name control() looks up, the class checked with
// inherits, the rectangle in page coordinates, the caption, the enabled state, and for boxes the
// tick (the default -1 skips it).
struct ControlCase
{
    const char* name;
    const char* kind;
    QRect rect;
    const char* text; ///< nullptr: not checked
    bool enabled;
    int ticked = -1; ///< for boxes: 1 ticked, 0 unticked
};

// After the opening and the start-up's reset, at the design size.
const ControlCase kControls[] = {
    { "lbl0", "QLabel", { 5, 0, 299, 24 }, "Seleziona i numeri da giocare", true },
    { "oNumeri", "Numbers90", { 5, 25, 384, 352 }, nullptr, true },
    { "cmdAzzera", "CustButton", { 5, 378, 120, 30 }, "Azzera", true },
    { "cmdSelTutti", "CustButton", { 131, 378, 120, 30 }, "Sel. tutti", true },
    { "cmdInvertiSel", "CustButton", { 257, 378, 120, 30 }, "Inverti sel.", true },
    { "cmdDeselAbilitati", "CustButton", { 5, 414, 120, 30 }, "Desel. abilitati", true },
    { "cmdSelAbilitati", "CustButton", { 131, 414, 120, 30 }, "Sel. abilitati", true },
    { "cmdAbilitaTutti", "CustButton", { 257, 414, 120, 30 }, "Abilita tutti", true },
    { "cmdSelGemelli", "CustButton", { 5, 450, 120, 30 }, "Sel. gemelli", true },
    { "cmdNumeriCasuali", "CustButton", { 131, 450, 120, 30 }, "Numeri casuali", true },
    { "cmdDisabSel", "CustButton", { 257, 450, 120, 30 }, "Disabilita sel.", true },
    { "lblRitardatari", "QLabel", { 5, 486, 320, 22 }, "Numeri più ritardatari", true },
    { "cmdRitardatari", "CustButton", { 5, 508, 126, 30 }, "Esegui", true },
    { "cboRitardatari", "QComboBox", { 143, 510, 114, 28 }, "Disabilita", true },
    { "txtRitardatari", "TextField", { 265, 509, 60, 28 }, "30", true },
    { "lblFrequenti", "QLabel", { 5, 538, 320, 22 }, "Numeri più frequenti", true },
    { "cmdFrequenti", "CustButton", { 5, 560, 126, 30 }, "Esegui", true },
    { "cboFrequenti", "QComboBox", { 143, 562, 114, 28 }, "Seleziona", true },
    { "txtFrequenti", "TextField", { 265, 561, 60, 28 }, "30", true },
    { "lblEstrazioni", "QLabel", { 5, 590, 320, 22 }, "Numeri delle ultime N estrazioni", true },
    { "cmdEstrazioni", "CustButton", { 5, 612, 126, 30 }, "Esegui", true },
    { "cboEstrazioni", "QComboBox", { 143, 614, 114, 28 }, "Disabilita", true },
    { "txtEstrazioni", "TextField", { 265, 613, 60, 28 }, "3", true },
    { "lblAlgoritmi", "QLabel", { 5, 642, 320, 22 }, "Applica algoritmo", true },
    { "cmdEseguiAlgoritmo", "CustButton", { 5, 664, 126, 30 }, "Esegui", true },
    { "cboAlgoritmi", "QComboBox", { 143, 666, 182, 20 }, nullptr, true },
    { "lblNumSel", "QLabel", { 410, 694, 170, 22 }, "Numeri selezionati: 0", true },
    { "lblNumDesel", "QLabel", { 590, 694, 140, 22 }, "Numeri liberi: 90", true },
    { "lblNumDis", "QLabel", { 750, 694, 170, 22 }, "Numeri disabilitati: 0", true },
    { "cmdElabora", "CustButton", { 935, 25, 190, 30 }, "Elabora sistema", true },
    { "cmdFerma", "CustButton", { 1137, 25, 118, 30 }, "Ferma", false },
    { "lblRiduzione", "QLabel", { 935, 56, 320, 21 }, "Riduzione: ", true },
    { "cboRiduzione", "QComboBox", { 935, 78, 320, 20 }, "Integrale - Garanzia del 6 con 6 numeri vincenti", true },
    { "lblColSistMat", "QLabel", { 935, 100, 215, 28 }, "Matrice", true },
    { "lblColMatriceNum", "QLabel", { 1155, 100, 100, 28 }, "0", true },
    { "prgMat", "QProgressBar", { 932, 126, 320, 20 }, nullptr, false },
    { "lblColSistInt", "QLabel", { 935, 145, 215, 28 }, "Sistema integrale:", true },
    { "lblColIntegraliNum", "QLabel", { 1155, 145, 100, 28 }, "0", true },
    { "prgInt", "QProgressBar", { 935, 170, 320, 20 }, nullptr, true },
    { "lblColSistCond", "QLabel", { 935, 190, 215, 28 }, "Sistema condizionato:", true },
    { "lblColCondizionateNum", "QLabel", { 1155, 190, 100, 28 }, "0", true },
    { "prgCond", "QProgressBar", { 935, 215, 320, 20 }, nullptr, true },
    { "lblColSistRid", "QLabel", { 935, 235, 215, 28 }, "Sistema ridotto:", true },
    { "lblColRidottoNum", "QLabel", { 1155, 235, 100, 28 }, "0", true },
    { "prgRid", "QProgressBar", { 935, 260, 320, 20 }, nullptr, true },
    { "cmdVisualRidotto", "CustButton", { 935, 292, 320, 30 }, "Visualizza sistema elaborato", true },
    { "grdSistema", "ListGrid", { 935, 330, 320, 344 }, nullptr, true },
    { "cmdSalvaSistema", "CustButton", { 935, 684, 320, 30 }, "Salva sistema", true },
    { "lbl5", "QLabel", { 403, 0, 299, 24 }, "Imposta le condizioni da applicare", true },
    { "chkSomme", "contCheckBox", { 403, 30, 365, 20 }, "La Somma dei numeri deve essere compresa tra", true, 0 },
    { "txtSommaMin", "TextField", { 771, 24, 60, 28 }, "100", false },
    { "lbl4", "QLabel", { 831, 25, 20, 28 }, "e", true },
    { "txtSommaMax", "TextField", { 850, 24, 60, 28 }, "400", false },
    { "chkPariDispari",
      "contCheckBox",
      { 403, 67, 500, 20 },
      "Estrai solo le sestine con queste combinazioni Pari/Dispari",
      true,
      0 },
    { "chkPariDisp06", "contCheckBox", { 420, 94, 139, 20 }, "0 Pari / 6 Dispari", false, 0 },
    { "chkPariDisp15", "contCheckBox", { 570, 94, 139, 20 }, "1 Pari / 5 Dispari", false, 0 },
    { "chkPariDisp24", "contCheckBox", { 420, 122, 139, 20 }, "2 Pari / 4 Dispari", false, 1 },
    { "chkPariDisp33", "contCheckBox", { 570, 122, 139, 20 }, "3 Pari / 3 Dispari", false, 1 },
    { "chkPariDisp42", "contCheckBox", { 720, 122, 139, 20 }, "4 Pari / 2 Dispari", false, 1 },
    { "chkPariDisp51", "contCheckBox", { 420, 150, 139, 20 }, "5 Pari / 1 Dispari", false, 0 },
    { "chkPariDisp60", "contCheckBox", { 570, 150, 139, 20 }, "6 Pari / 0 Dispari", false, 0 },
    { "chkDistanzaMin",
      "contCheckBox",
      { 403, 190, 500, 20 },
      "Estrai solo le sestine con una Distanza Minima tra i numeri di: 4",
      true,
      0 },
    { "sldDistanzaMin", "QSlider", { 425, 212, 468, 24 }, "4", false },
    { "lblDistanzaEsemp", "QLabel", { 430, 231, 250, 28 }, "Esempio ( 1 - 5 - 9 - 13 - 17 - 21 )", true },
    { "chkDistanzaMax",
      "contCheckBox",
      { 403, 265, 500, 20 },
      "Estrai solo le sestine con una Distanza Massima tra i numeri di: 30",
      true,
      0 },
    { "sldDistanzaMax", "QSlider", { 425, 287, 468, 24 }, "30", false },
    { "rctCondGen", "Canvas", { 403, 320, 500, 220 }, nullptr, true },
    { "lbl6", "QLabel", { 470, 320, 84, 28 }, "Min. -- Max.", true },
    { "lbl7", "QLabel", { 633, 320, 84, 28 }, "Min. -- Max.", true },
    { "lbl8", "QLabel", { 633, 448, 84, 28 }, "Min. -- Max.", true },
    { "chkGrp_01_15", "contCheckBox", { 403, 354, 65, 20 }, "01-15", true, 0 },
    { "txtGrp01_15_Min", "TextField", { 470, 348, 40, 28 }, "1", false },
    { "txtGrp01_15_Max", "TextField", { 514, 348, 40, 28 }, "2", false },
    { "chkGrp_16_30", "contCheckBox", { 403, 386, 65, 20 }, "16-30", true, 0 },
    { "txtGrp16_30_Min", "TextField", { 470, 380, 40, 28 }, "1", false },
    { "txtGrp16_30_Max", "TextField", { 514, 380, 40, 28 }, "2", false },
    { "chkGrp_31_45", "contCheckBox", { 403, 418, 65, 20 }, "31-45", true, 0 },
    { "txtGrp31_45_Min", "TextField", { 470, 412, 40, 28 }, "1", false },
    { "txtGrp31_45_Max", "TextField", { 514, 412, 40, 28 }, "2", false },
    { "chkGrp_46_60", "contCheckBox", { 403, 450, 65, 20 }, "46-60", true, 0 },
    { "txtGrp46_60_Min", "TextField", { 470, 444, 40, 28 }, "1", false },
    { "txtGrp46_60_Max", "TextField", { 514, 444, 40, 28 }, "2", false },
    { "chkGrp_61_75", "contCheckBox", { 403, 482, 65, 20 }, "61-75", true, 0 },
    { "txtGrp61_75_Min", "TextField", { 470, 476, 40, 28 }, "1", false },
    { "txtGrp61_75_Max", "TextField", { 514, 476, 40, 28 }, "2", false },
    { "chkGrp_76_90", "contCheckBox", { 403, 514, 65, 20 }, "76-90", true, 0 },
    { "txtGrp76_90_Min", "TextField", { 470, 508, 40, 28 }, "1", false },
    { "txtGrp76_90_Max", "TextField", { 514, 508, 40, 28 }, "2", false },
    { "chkGrp_01_30", "contCheckBox", { 566, 354, 65, 20 }, "01-30", true, 0 },
    { "txtGrp01_30_Min", "TextField", { 633, 348, 40, 28 }, "1", false },
    { "txtGrp01_30_Max", "TextField", { 677, 348, 40, 28 }, "3", false },
    { "chkGrp_31_60", "contCheckBox", { 566, 386, 65, 20 }, "31-60", true, 0 },
    { "txtGrp31_60_Min", "TextField", { 633, 380, 40, 28 }, "1", false },
    { "txtGrp31_60_Max", "TextField", { 677, 380, 40, 28 }, "3", false },
    { "chkGrp_61_90", "contCheckBox", { 566, 418, 65, 20 }, "61-90", true, 0 },
    { "txtGrp61_90_Min", "TextField", { 633, 412, 40, 28 }, "1", false },
    { "txtGrp61_90_Max", "TextField", { 677, 412, 40, 28 }, "3", false },
    { "chkGrp_01_45", "contCheckBox", { 566, 482, 65, 20 }, "01-45", true, 0 },
    { "txtGrp01_45_Min", "TextField", { 633, 476, 40, 28 }, "1", false },
    { "txtGrp01_45_Max", "TextField", { 677, 476, 40, 28 }, "4", false },
    { "chkGrp_46_90", "contCheckBox", { 566, 514, 65, 20 }, "46-90", true, 0 },
    { "txtGrp46_90_Min", "TextField", { 633, 508, 40, 28 }, "1", false },
    { "txtGrp46_90_Max", "TextField", { 677, 508, 40, 28 }, "4", false },
    { "chkGemelli", "contCheckBox", { 725, 354, 80, 20 }, "Gemelli", true, 0 },
    { "txtGemelliMin", "TextField", { 806, 348, 40, 28 }, "1", false },
    { "txtGemelliMax", "TextField", { 850, 348, 40, 28 }, "2", false },
    { "chkFissa1", "contCheckBox", { 725, 482, 80, 20 }, "Fissa 1", true, 0 },
    { "txtFissa1", "TextField", { 806, 476, 84, 28 }, "0", false },
    { "chkFissa2", "contCheckBox", { 725, 514, 80, 20 }, "Fissa 2", true, 0 },
    { "txtFissa2", "TextField", { 806, 507, 84, 28 }, "0", false },
    { "cmdAzzeraCondizioni", "CustButton", { 403, 634, 160, 30 }, "Azzera condizioni", true },
    { "rctCondGruppi", "Canvas", { 403, 555, 510, 60 }, nullptr, true },
    { "chkGrpNum1", "contCheckBox", { 403, 555, 168, 20 }, "1° Gruppo di numeri", true, 0 },
    { "chkGrpNum2", "contCheckBox", { 574, 555, 168, 20 }, "2° Gruppo di numeri", true, 0 },
    { "chkGrpNum3", "contCheckBox", { 745, 555, 168, 20 }, "3° Gruppo di numeri", true, 0 },
    { "cmdGrpNum1", "CustButton", { 403, 580, 160, 30 }, "Seleziona 1° gruppo", false },
    { "cmdGrpNum2", "CustButton", { 574, 580, 160, 30 }, "Seleziona 2° gruppo", false },
    { "cmdGrpNum3", "CustButton", { 745, 580, 160, 30 }, "Seleziona 3° gruppo", false },
};

// Each row of kControls is checked under a trace of its name, so a failing row names its control;
// every control must also be visible at the design size.
TEST_F(BuilderPageTest, EveryControlHasItsNamePlaceCaptionAndStateAfterOpening)
{
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(pageRect(w), c.rect);
        if (c.text) {
            EXPECT_EQ(shown(w), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(w->isEnabled(), c.enabled);
        EXPECT_TRUE(w->isVisible());
        if (c.ticked >= 0) {
            EXPECT_EQ(qobject_cast<contCheckBox*>(w)->Value(), c.ticked == 1);
        }
    }
    // lbl(index) finds the labels named lbl0 and lbl4 to lbl8 by their number; there is no lbl1,
    // so index 1 gives nullptr.
    for (qint64 index : { 0, 4, 5, 6, 7, 8 })
        EXPECT_EQ(page->lbl(index), control(QStringLiteral("lbl%1").arg(index).toLatin1().constData()));
    EXPECT_EQ(page->lbl(1), nullptr);
    // Every text read from outside shows as it is.
    for (const QLabel* label : page->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(BuilderPageTest, AfterOpeningTheSystemMustBeBuiltAnewAndTheGroupsAreEmpty)
{
    const BuilderState& state = page->state();
    // Straight after opening, the page asks for a new run, has no stop pending and is attached to
    // the fixture's links.
    EXPECT_TRUE(state.bSistemaDaRiElaborare);
    EXPECT_FALSE(state.bFerma);
    EXPECT_EQ(page->ParentWindow(), &links);
    EXPECT_FALSE(state.groups.bGrpNum1 || state.groups.bGrpNum2 || state.groups.bGrpNum3);
    // Group bounds open at 0 for the first group's minimum and 1 for the third's maximum, with no
    // numbers chosen for any group.
    EXPECT_EQ(state.groups.GrpNum1Min, 0);
    EXPECT_EQ(state.groups.GrpNum3Max, 1);
    EXPECT_TRUE(state.groups.GrpNums1.empty());
    EXPECT_TRUE(state.Ridotte.empty());
    // The result grid has 24 columns and no rows, no matrix work is under way, and tmrRidotte's
    // interval is already 300 ms before any run.
    EXPECT_EQ(page->grdSistema->ColumnCount(), 24);
    EXPECT_EQ(page->grdSistema->RowCount(), 0);
    EXPECT_FALSE(page->tmrMatrice->isActive());
    EXPECT_EQ(page->tmrRidotte->interval(), 300);
    EXPECT_FALSE(page->thrMatrice.isRunning());
}

TEST(BuilderPageOpening, TheFirstResetRunsBeforeThePageIsAttachedAndLeavesTheSliders)
{
    // Builds a page by hand, without the fixture, to watch the order inside Event_Open; before it
    // the page does not yet ask for a run.
    contCreaSistema page;
    NoWindow links;
    EXPECT_FALSE(page.state().bSistemaDaRiElaborare);
    // A slider moved before opening shows whether the first reset touches the sliders.
    page.sldDistanzaMin->setValue(7);
    QString maxOfThirtyAtOpen;
    bool attachedAtOpen = true;
    // The Open handler records what the page looked like when Open was emitted, and attaches the
    // links only then.
    QObject::connect(&page, &contCreaSistema::Open, &page, [&] {
        attachedAtOpen = page.ParentWindow() != nullptr;
        maxOfThirtyAtOpen = page.txtGrp31_60_Max->text();
        page.setParentWindow(&links);
    });
    page.Event_Open();
    // At Open the page was not attached, yet txtGrp31_60_Max already held its default 3, so the
    // reset ran before the signal; the slider kept 7 because that reset leaves sliders alone.
    EXPECT_FALSE(attachedAtOpen);
    EXPECT_EQ(maxOfThirtyAtOpen, QStringLiteral("3"));
    EXPECT_EQ(page.sldDistanzaMin->value(), 7);
    EXPECT_TRUE(page.state().bSistemaDaRiElaborare);
    // The start-up's push, now with the page attached, brings the sliders back.
    page.cmdAzzeraCondizioni->Push();
    // With a minimum distance of 4, the example starts at 1 and adds 4 five times: 1, 5, 9, 13,
    // 17, 21.
    EXPECT_EQ(page.sldDistanzaMin->value(), 4);
    EXPECT_EQ(page.lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 5 - 9 - 13 - 17 - 21 )"));
    // The lines are gold from the opening on.
    EXPECT_EQ(page.ln1->LineColor(), QColor(0xFD, 0xC3, 0x00));
    // 708 is 719 less 11, the same offset the resize test checks for ln1 and the width test checks
    // for ln2 at a height of 819.
    EXPECT_EQ(page.ln2->points(), QLine(923, 34, 923, 708));
}

TEST_F(BuilderPageTest, ResizingFollowsTheHeightThresholds)
{
    struct Case
    {
        int height;
        const char* lateCaption;
        QRect lateButton;
        bool resetShown;
        bool countersShown;
        int rangeBoxTop; // chkGrp_01_15, inside rctCondGen
        int groupBoxTop; // chkGrpNum1, inside rctCondGruppi
    };
    // The heights sit on both sides of each threshold. Above 700 the long caption, the large
    // Esegui button and Azzera condizioni appear; from 641 up the counters and ln3 show. From 616
    // up the range and group boxes keep their opening tops of 354 and 555, and below that they
    // move up to 344 and 540.
    const Case cases[] = {
        { 700, "Num. Ritardatari", { 131, 485, 70, 27 }, false, true, 354, 555 },
        { 701, "Numeri più ritardatari", { 5, 508, 126, 30 }, true, true, 354, 555 },
        { 640, "Num. Ritardatari", { 131, 485, 70, 27 }, false, false, 354, 555 },
        { 641, "Num. Ritardatari", { 131, 485, 70, 27 }, false, true, 354, 555 },
        { 615, "Num. Ritardatari", { 131, 485, 70, 27 }, false, false, 344, 540 },
        { 616, "Num. Ritardatari", { 131, 485, 70, 27 }, false, false, 354, 555 },
        { 605, "Num. Ritardatari", { 131, 485, 70, 27 }, false, false, 344, 540 },
        { 719, "Numeri più ritardatari", { 5, 508, 126, 30 }, true, true, 354, 555 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        resizeTo(c.height);
        EXPECT_EQ(page->lblRitardatari->text(), QString::fromUtf8(c.lateCaption));
        EXPECT_EQ(pageRect(page->cmdRitardatari), c.lateButton);
        EXPECT_EQ(page->cmdAzzeraCondizioni->isVisible(), c.resetShown);
        EXPECT_EQ(page->lblNumSel->isVisible(), c.countersShown);
        EXPECT_EQ(page->ln3->isVisible(), c.countersShown);
        EXPECT_EQ(pageRect(page->chkGrp_01_15).top(), c.rangeBoxTop);
        EXPECT_EQ(pageRect(page->chkGrpNum1).top(), c.groupBoxTop);
        // The counters keep 25 pixels to the bottom edge; the lines follow the height.
        EXPECT_EQ(page->lblNumSel->y(), c.height - 25);
        // At 700, for example, lblNumSel sits at y 675, ln1 ends at 689 and ln3 runs at y 674.
        EXPECT_EQ(page->ln1->points(), QLine(390, 34, 390, c.height - 11));
        EXPECT_EQ(page->ln3->points(), QLine(400, c.height - 26, 913, c.height - 26));
        // The pick pop-ups keep the height the opening gave them.
        EXPECT_EQ(page->cboRitardatari->height(), 28);
    }
}

TEST_F(BuilderPageTest, TheStagePanelStretchesWithTheWidth)
{
    page->resize(1360, 719);
    QCoreApplication::processEvents();
    // At 1360 pixels wide, Elabora and the grid are 100 pixels wider and Ferma sits 100 pixels
    // further right than in the opening table.
    EXPECT_EQ(pageRect(page->cmdElabora), QRect(935, 25, 290, 30));
    EXPECT_EQ(pageRect(page->cmdFerma), QRect(1237, 25, 118, 30));
    EXPECT_EQ(pageRect(page->grdSistema), QRect(935, 330, 420, 344));
    page->resize(1360, 819);
    QCoreApplication::processEvents();
    // The 100 extra pixels of height go to the grid, from 344 to 444, and push Salva sistema down
    // from 684 to 784.
    EXPECT_EQ(pageRect(page->grdSistema), QRect(935, 330, 420, 444));
    EXPECT_EQ(pageRect(page->cmdSalvaSistema), QRect(935, 784, 420, 30));
    // A change of width alone leaves the lines where they are.
    EXPECT_EQ(page->ln2->points(), QLine(923, 34, 923, 808));
}

TEST_F(BuilderPageTest, ABoxEnablesWhatItGovernsAndKeepsTheirValues)
{
    // A range box enables only its own two fields.
    page->chkGrp_61_90->Push();
    EXPECT_TRUE(page->txtGrp61_90_Min->isEnabled());
    EXPECT_TRUE(page->txtGrp61_90_Max->isEnabled());
    EXPECT_FALSE(page->txtGrp31_60_Min->isEnabled());
    // Unticking disables the fields again but keeps their text, here the opening's 3.
    page->chkGrp_61_90->Push();
    EXPECT_FALSE(page->txtGrp61_90_Max->isEnabled());
    EXPECT_EQ(page->txtGrp61_90_Max->text(), QStringLiteral("3"));

    // The even/odd box enables its sub-boxes, whose ticks are kept from opening, 3/3 among them.
    page->chkPariDispari->Push();
    EXPECT_TRUE(page->chkPariDisp06->isEnabled());
    EXPECT_TRUE(page->chkPariDisp33->Value());
    // An untick made on a sub-box survives its parent being switched off.
    page->chkPariDisp33->Push();
    page->chkPariDispari->Push();
    EXPECT_FALSE(page->chkPariDisp33->isEnabled());
    EXPECT_FALSE(page->chkPariDisp33->Value());

    // A user group box both enables its select button and sets the matching flag in the page
    // state.
    page->chkGrpNum2->Push();
    EXPECT_TRUE(page->cmdGrpNum2->isEnabled());
    EXPECT_TRUE(page->state().groups.bGrpNum2);
}

TEST_F(BuilderPageTest, FieldsKeepTheirBounds)
{
    // Each case types into a field and gives what the field must hold afterwards; the field's box
    // is ticked first so that the field is enabled.
    const struct
    {
        contCheckBox* box;
        TextField* field;
        const char* typed;
        const char* kept;
    } cases[] = {
        { page->chkGrp_16_30, page->txtGrp16_30_Max, "9", "6" }, { page->chkGemelli, page->txtGemelliMax, "9", "8" },
        { page->chkSomme, page->txtSommaMin, "-5", "0" },        { page->chkSomme, page->txtSommaMax, "1234", "123" },
        { page->chkFissa1, page->txtFissa1, "95", "90" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.box->Value())
            c.box->Push();
        // selectAll makes the typed text replace the old value, and keyClicks sends it one key at
        // a time. The kept text shows the field's limits: 9 becomes 6 in the 16-30 maximum, 1234
        // ends as 123 in the sum maximum, and 95 becomes 90 in Fissa 1.
        c.field->selectAll();
        QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.kept));
    }
    // A fixed number emptied turns its condition off.
    page->txtFissa1->clear();
    // The emptied field shows 0 again, and the box, the field and the state flag bUsaFissa1 all
    // end up off.
    EXPECT_EQ(page->txtFissa1->text(), QStringLiteral("0"));
    EXPECT_FALSE(page->chkFissa1->Value());
    EXPECT_FALSE(page->txtFissa1->isEnabled());
    EXPECT_FALSE(page->state().conditions.bUsaFissa1);
}

TEST_F(BuilderPageTest, TheMinimumDistanceShowsInItsCaptionAndExample)
{
    page->lblDistanzaEsemp->setEnabled(true);
    // A click on the example label toggles the minimum-distance box, ticking it here and unticking
    // it at the end.
    QTest::mouseClick(page->lblDistanzaEsemp, Qt::LeftButton);
    EXPECT_TRUE(page->chkDistanzaMin->Value());
    EXPECT_TRUE(page->sldDistanzaMin->isEnabled());
    // At 16 the example steps by 16 from 1: 1, 17, 33, 49, 65, 81, the last still within 90.
    page->sldDistanzaMin->setValue(16);
    EXPECT_EQ(page->chkDistanzaMin->Caption(),
              QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: 16"));
    EXPECT_EQ(page->lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 17 - 33 - 49 - 65 - 81 )"));
    // The maximum slider changes only the ending of its own box's caption.
    page->sldDistanzaMax->setValue(84);
    EXPECT_TRUE(page->chkDistanzaMax->Caption().endsWith(QStringLiteral(": 84")));
    QTest::mouseClick(page->lblDistanzaEsemp, Qt::LeftButton);
    EXPECT_FALSE(page->chkDistanzaMin->Value());
    EXPECT_FALSE(page->sldDistanzaMin->isEnabled());
}

TEST_F(BuilderPageTest, TheResetKeepsSumsAndMixesAndClearsTheRest)
{
    // Ticks and edits several conditions, then checks which values Azzera condizioni keeps.
    page->chkSomme->Push();
    page->txtSommaMin->setText(QStringLiteral("150"));
    page->chkPariDispari->Push();
    page->chkPariDisp42->Push();
    page->chkGrp_01_15->Push();
    page->txtGrp01_15_Max->setText(QStringLiteral("5"));
    page->chkDistanzaMin->Push();
    page->sldDistanzaMin->setValue(9);
    page->cmdAzzeraCondizioni->Push();
    // The sum box is unticked and its field disabled, but the typed 150 is kept.
    EXPECT_FALSE(page->chkSomme->Value());
    EXPECT_FALSE(page->txtSommaMin->isEnabled());
    EXPECT_EQ(page->txtSommaMin->text(), QStringLiteral("150"));
    // The even/odd sub-boxes go back to their opening ticks, 4/2 off and 2/4 on, and are disabled
    // with their parent.
    EXPECT_FALSE(page->chkPariDisp42->Value());
    EXPECT_FALSE(page->chkPariDisp42->isEnabled());
    EXPECT_TRUE(page->chkPariDisp24->Value());
    // Range-group fields, unlike the sum field, return to their opening values, 2 here; the
    // minimum distance returns to 4 in both the slider and the caption.
    EXPECT_EQ(page->txtGrp01_15_Max->text(), QStringLiteral("2"));
    EXPECT_EQ(page->sldDistanzaMin->value(), 4);
    EXPECT_TRUE(page->chkDistanzaMin->Caption().endsWith(QStringLiteral(": 4")));
}

} // namespace

namespace {

/// The states of the numbers 1 to 90.
std::vector<qint64> board(const contCreaSistema& page)
{
    // Numeri is indexed by number, so index 0 is skipped and element i holds the state of number i
    // + 1.
    return std::vector<qint64>(page.oNumeri->Numeri.begin() + 1, page.oNumeri->Numeri.end());
}

// Every board test starts with numbers 1, 2, 3 and 11 selected and 4 and 33 disabled, set on the
// board directly.
class BuilderBoardTest : public BuilderPageTest
{
protected:
    void SetUp() override
    {
        BuilderPageTest::SetUp();
        for (qint64 n : { 1, 2, 3, 11 })
            page->oNumeri->SelezionaNumero(n);
        for (qint64 n : { 4, 33 })
            page->oNumeri->DisabilitaNumero(n);
    }
    // Reads the state of number n, from 1 to 90, straight from Numeri.
    qint64 state(qint64 n) const { return page->oNumeri->Numeri[static_cast<size_t>(n)]; }
    // The three totals must together cover all 90 numbers, and the selected label must show the
    // board's own total, so a command that leaves the counters stale fails here.
    void countersAddUp() const
    {
        EXPECT_EQ(page->oNumeri->TotNumSelezionati + page->oNumeri->TotNumNonSelezionati
                      + page->oNumeri->TotNumDisabilitati,
                  90);
        EXPECT_EQ(page->lblNumSel->text(),
                  QStringLiteral("Numeri selezionati: ") + QString::number(page->oNumeri->TotNumSelezionati));
    }
};

TEST_F(BuilderBoardTest, ACommandChangesOnlyTheStatesItsRuleNames)
{
    const struct
    {
        const char* name;
        // Pointer to the page member holding the command's button, so one loop can click each
        // command.
        CustButton* contCreaSistema::*button;
        std::vector<std::pair<qint64, qint64>> expected; // number, state after
    } cases[] = {
        { "Azzera", &contCreaSistema::cmdAzzera, { { 1, 0 }, { 4, 0 }, { 33, 0 }, { 50, 0 } } },
        { "Sel. tutti", &contCreaSistema::cmdSelTutti, { { 1, 1 }, { 4, -1 }, { 50, 1 } } },
        { "Sel. abilitati", &contCreaSistema::cmdSelAbilitati, { { 1, 1 }, { 4, -1 }, { 50, 1 } } },
        { "Desel. abilitati", &contCreaSistema::cmdDeselAbilitati, { { 1, 0 }, { 4, -1 }, { 50, 0 } } },
        { "Inverti sel.", &contCreaSistema::cmdInvertiSel, { { 1, 0 }, { 4, -1 }, { 50, 1 } } },
        { "Abilita tutti", &contCreaSistema::cmdAbilitaTutti, { { 1, 1 }, { 4, 0 }, { 33, 0 }, { 50, 0 } } },
        { "Disabilita sel.", &contCreaSistema::cmdDisabSel, { { 1, -1 }, { 11, -1 }, { 4, -1 }, { 50, 0 } } },
        { "Sel. gemelli",
          &contCreaSistema::cmdSelGemelli,
          { { 1, 1 }, { 22, 1 }, { 88, 1 }, { 33, -1 }, { 50, 0 }, { 9, 0 } } },
    };
    // Each expected pair is a number and its state after the click. Inverti sel. turns selected 1
    // to 0 and free 50 to 1 but leaves disabled 4 at -1, while Abilita tutti frees 4 and 33 and
    // keeps 1 selected. Sel. gemelli selects 22 and 88 and leaves 33 disabled and 9 and 50 free.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each command.
        SetUp();
        // The click lands at (20, 15), inside the 120 by 30 buttons, so it goes through the
        // button's mouse handling instead of Push.
        QTest::mouseClick((*page).*c.button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        for (const auto& [n, expected] : c.expected)
            EXPECT_EQ(state(n), expected) << n;
        // Every command, whatever it changes, asks for the system to be built again.
        EXPECT_TRUE(page->state().bSistemaDaRiElaborare);
        countersAddUp();
    }
}

TEST_F(BuilderBoardTest, PairsOfCommandsThatUndoOrKeepEachOther)
{
    const std::vector<qint64> before = board(*page);
    // Two inversions give back the starting board.
    page->cmdInvertiSel->Push();
    page->cmdInvertiSel->Push();
    EXPECT_EQ(board(*page), before);
    // Disabling the selected numbers and then enabling all leaves the four selected and the two
    // disabled numbers free, so this pair loses the selection.
    page->cmdDisabSel->Push();
    page->cmdAbilitaTutti->Push();
    for (qint64 n : { 1, 2, 3, 11, 4, 33 })
        EXPECT_EQ(state(n), 0) << n;
}

TEST_F(BuilderBoardTest, RandomNumbersAddAtMostThirtyAndNeverTouchDisabledOnes)
{
    const std::vector<qint64> before = board(*page);
    page->cmdNumeriCasuali->Push();
    const std::vector<qint64> after = board(*page);
    int added = 0;
    // after[i] is number i + 1. Selected and disabled numbers must keep their state, and every
    // free number that became selected counts as added.
    for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == 1 || before[i] == -1) {
            EXPECT_EQ(after[i], before[i]) << i + 1;
        }
        added += before[i] == 0 && after[i] == 1;
    }
    // At least one and at most 30 numbers are added, and the counters still add up.
    EXPECT_GT(added, 0);
    EXPECT_LE(added, 30);
    countersAddUp();

    // On a board of disabled numbers nothing changes, yet the counters and the flag follow.
    for (qint64 n = 1; n <= 90; ++n)
        page->oNumeri->DisabilitaNumero(n);
    // With every number disabled, the push changes no state, but lblNumDis must still read 90.
    page->cmdNumeriCasuali->Push();
    EXPECT_EQ(board(*page), std::vector<qint64>(90, -1));
    EXPECT_EQ(page->lblNumDis->text(), QStringLiteral("Numeri disabilitati: 90"));
}

TEST_F(BuilderPageTest, AClickOnTheBoardRefreshesTheCounters)
{
    // Number 1 stands in the first cell after the row buttons' column.
    QTest::mouseClick(page->oNumeri, Qt::LeftButton, Qt::NoModifier, QPoint(46, 46));
    // One click selects number 1, and the counters then show 1 selected and 89 free.
    ASSERT_EQ(page->oNumeri->Numeri[1], 1);
    EXPECT_EQ(page->lblNumSel->text(), QStringLiteral("Numeri selezionati: 1"));
    EXPECT_EQ(page->lblNumDesel->text(), QStringLiteral("Numeri liberi: 89"));
}

} // namespace

TEST_F(BuilderPageTest, TheResultGridsLastColumnStaysWholeWhenRowsFillTheGrid)
{
    // At a height of 719 the grid keeps its opening height of 344.
    resizeTo(719);
    ListGrid* grid = page->grdSistema;
    // The player scrolls the empty grid to its last column, then rows come, more than it shows.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Adds 40 rows of 24 numbered cells, more than the 344-pixel grid shows, so a vertical scroll
    // bar must appear.
    for (int row = 0; row < 40; ++row) {
        QStringList cells;
        for (int column = 0; column < grid->ColumnCount(); ++column)
            cells << QString::number(column);
        grid->addRow(cells);
    }
    // Waits until the grid reports a vertical range, then lets the layout settle.
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->verticalScrollBar()->maximum() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    const int last = grid->ColumnCount() - 1;
    // The last column's right edge must meet the viewport's right edge. The bar took width from
    // the viewport, yet the view still ends exactly at the last column with none of it hidden.
    EXPECT_EQ(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
}
