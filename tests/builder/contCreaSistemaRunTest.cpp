// The page during a run: the lock of its inputs, the condition snapshot.

#include "BuilderPage.h"
#include "Numbers90.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

TEST_F(BuilderPageTest, LockingLeavesOnlyTheStopButtonAndUnlockingFollowsTheBoxes)
{
    // Two boxes are ticked before locking, so unlocking can be checked to re-enable only what they
    // govern.
    page->chkGrpNum2->Push();
    page->chkGrp_61_90->Push();
    page->AbilitaOggettiPerElaborazione(false);
    int enabled = 0;
    // Every input-type child is scanned. Labels are not in the list, which is why lblDistanzaEsemp
    // stays enabled.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool input = qobject_cast<CustButton*>(w) || qobject_cast<contCheckBox*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<TextField*>(w) || qobject_cast<QSlider*>(w) || qobject_cast<Numbers90*>(w);
        if (input && w->isEnabled()) {
            ++enabled;
            EXPECT_EQ(w, page->cmdFerma) << w->objectName().toStdString();
        }
    }
    // Exactly one enabled input, and it is the stop button.
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(page->lblDistanzaEsemp->isEnabled());

    page->AbilitaOggettiPerElaborazione(true);
    // Unlocking twice must give the same result as unlocking once.
    page->AbilitaOggettiPerElaborazione(true);
    EXPECT_FALSE(page->cmdFerma->isEnabled());
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_TRUE(page->chkSomme->isEnabled());
    // Enabled state follows the boxes. The sum box is live, but its fields stay off while it is
    // unticked. The 2-4 sub-box keeps its tick but is disabled while the even/odd box is unticked.
    EXPECT_FALSE(page->txtSommaMin->isEnabled());
    EXPECT_FALSE(page->chkPariDisp24->isEnabled());
    EXPECT_TRUE(page->chkPariDisp24->Value());
    // Group 2, ticked earlier, enables its button while group 1 does not. The 61..90 range fields
    // open and the 01..30 ones stay shut.
    EXPECT_TRUE(page->cmdGrpNum2->isEnabled());
    EXPECT_FALSE(page->cmdGrpNum1->isEnabled());
    EXPECT_TRUE(page->txtGrp61_90_Min->isEnabled());
    EXPECT_FALSE(page->txtGrp01_30_Max->isEnabled());
    // Locking writes no value: no handler ran.
    EXPECT_TRUE(page->chkGrp_61_90->Value());
}

TEST_F(BuilderPageTest, TheSnapshotReadsEveryConditionControl)
{
    // A ticked fixed box with field 0 snapshots as unused with 0. A field of 45 under an unticked
    // box keeps 45 but is unused.
    page->chkFissa1->Push();
    page->txtFissa1->setText(QStringLiteral("0"));
    page->txtFissa2->setText(QStringLiteral("45"));
    page->txtGrp01_30_Max->setText(QStringLiteral("5.9"));
    page->txtSommaMin->setText(QStringLiteral("300"));
    page->txtSommaMax->setText(QStringLiteral("200"));
    page->chkPariDispari->Push();
    page->sldDistanzaMin->setValue(16);
    page->takeConditionSnapshot();
    const ConditionSnapshot& c = page->state().conditions;
    EXPECT_FALSE(c.bUsaFissa1);
    EXPECT_EQ(c.iFissaNum1, 0);
    EXPECT_FALSE(c.bUsaFissa2);
    EXPECT_EQ(c.iFissaNum2, 45);
    // 5.9 is cut to 5, and the value is stored although its range box is off.
    EXPECT_EQ(c.iGrp01_30_Max, 5);
    EXPECT_FALSE(c.bGrp01_30);
    // A minimum of 300 above a maximum of 200 is stored as typed.
    EXPECT_EQ(c.iSommaMin, 300);
    EXPECT_EQ(c.iSommaMax, 200);
    EXPECT_TRUE(c.bUsaPariDispari);
    // Ticking the even/odd box brings in the sub-box states the page starts with: 3-3 on, 0-6 off.
    EXPECT_TRUE(c.bUsaPariDisp33);
    EXPECT_FALSE(c.bUsaPariDisp06);
    EXPECT_EQ(c.iDistanzaMin, 16);
    // Twins minimum 1 is the field's starting value, left untouched here.
    EXPECT_EQ(c.iGemelliMin, 1);
}

TEST_F(BuilderPageTest, ConditionedMeansABoxOtherThanTheSubBoxesIsTicked)
{
    EXPECT_FALSE(page->IsCondizionato());
    page->chkPariDispari->Push();
    // Sub-box ticked, then parent unticked: a sub-box alone does not make the page conditioned.
    page->chkPariDisp06->Push();
    page->chkPariDispari->Push();
    EXPECT_FALSE(page->IsCondizionato());
    // The user groups count as conditions.
    page->chkGrpNum3->Push();
    EXPECT_TRUE(page->IsCondizionato());
    // With group 3 unticked again, the 46..90 range box alone keeps the page conditioned.
    page->chkGrpNum3->Push();
    page->chkGrp_46_90->Push();
    EXPECT_TRUE(page->IsCondizionato());
}

TEST_F(BuilderPageTest, EverySnapshotFieldComesFromItsOwnControl)
{
    using C = ConditionSnapshot;
    contCreaSistema& p = *page;
    struct Box
    {
        const char* name;
        contCheckBox* box;
        // Member pointers let one loop set each control and read back its own snapshot field.
        bool C::*field;
    };
    const Box boxes[] = {
        { "Somme", p.chkSomme, &C::bUsaSomme },
        { "PariDispari", p.chkPariDispari, &C::bUsaPariDispari },
        { "PariDisp06", p.chkPariDisp06, &C::bUsaPariDisp06 },
        { "PariDisp15", p.chkPariDisp15, &C::bUsaPariDisp15 },
        { "PariDisp24", p.chkPariDisp24, &C::bUsaPariDisp24 },
        { "PariDisp33", p.chkPariDisp33, &C::bUsaPariDisp33 },
        { "PariDisp42", p.chkPariDisp42, &C::bUsaPariDisp42 },
        { "PariDisp51", p.chkPariDisp51, &C::bUsaPariDisp51 },
        { "PariDisp60", p.chkPariDisp60, &C::bUsaPariDisp60 },
        { "DistanzaMin", p.chkDistanzaMin, &C::bUsaDistMin },
        { "DistanzaMax", p.chkDistanzaMax, &C::bUsaDistMax },
        { "Grp_01_15", p.chkGrp_01_15, &C::bGrp01_15 },
        { "Grp_16_30", p.chkGrp_16_30, &C::bGrp16_30 },
        { "Grp_31_45", p.chkGrp_31_45, &C::bGrp31_45 },
        { "Grp_46_60", p.chkGrp_46_60, &C::bGrp46_60 },
        { "Grp_61_75", p.chkGrp_61_75, &C::bGrp61_75 },
        { "Grp_76_90", p.chkGrp_76_90, &C::bGrp76_90 },
        { "Grp_01_30", p.chkGrp_01_30, &C::bGrp01_30 },
        { "Grp_31_60", p.chkGrp_31_60, &C::bGrp31_60 },
        { "Grp_61_90", p.chkGrp_61_90, &C::bGrp61_90 },
        { "Grp_01_45", p.chkGrp_01_45, &C::bGrp01_45 },
        { "Grp_46_90", p.chkGrp_46_90, &C::bGrp46_90 },
        { "Gemelli", p.chkGemelli, &C::bGemelli },
        // A fixed number counts only with a number above 0, which both passes give it when ticked.
        { "Fissa1", p.chkFissa1, &C::bUsaFissa1 },
        { "Fissa2", p.chkFissa2, &C::bUsaFissa2 },
    };
    struct Field
    {
        const char* name;
        TextField* field;
        qint64 C::*value;
        // The text of each pass; both differ from each other, and the first from 0.
        qint64 first, second;
    };
    std::vector<Field> fields = {
        { "SommaMin", p.txtSommaMin, &C::iSommaMin, 123, 45 },
        { "SommaMax", p.txtSommaMax, &C::iSommaMax, 321, 54 },
        { "GemelliMin", p.txtGemelliMin, &C::iGemelliMin, 3, 0 },
        { "GemelliMax", p.txtGemelliMax, &C::iGemelliMax, 7, 2 },
        { "Fissa1", p.txtFissa1, &C::iFissaNum1, 17, 9 },
        { "Fissa2", p.txtFissa2, &C::iFissaNum2, 88, 5 },
    };
    const std::pair<TextField*, TextField*> rangeFields[] = {
        { p.txtGrp01_15_Min, p.txtGrp01_15_Max }, { p.txtGrp16_30_Min, p.txtGrp16_30_Max },
        { p.txtGrp31_45_Min, p.txtGrp31_45_Max }, { p.txtGrp46_60_Min, p.txtGrp46_60_Max },
        { p.txtGrp61_75_Min, p.txtGrp61_75_Max }, { p.txtGrp76_90_Min, p.txtGrp76_90_Max },
        { p.txtGrp01_30_Min, p.txtGrp01_30_Max }, { p.txtGrp31_60_Min, p.txtGrp31_60_Max },
        { p.txtGrp61_90_Min, p.txtGrp61_90_Max }, { p.txtGrp01_45_Min, p.txtGrp01_45_Max },
        { p.txtGrp46_90_Min, p.txtGrp46_90_Max },
    };
    const std::pair<qint64 C::*, qint64 C::*> rangeValues[] = {
        { &C::iGrp01_15_Min, &C::iGrp01_15_Max }, { &C::iGrp16_30_Min, &C::iGrp16_30_Max },
        { &C::iGrp31_45_Min, &C::iGrp31_45_Max }, { &C::iGrp46_60_Min, &C::iGrp46_60_Max },
        { &C::iGrp61_75_Min, &C::iGrp61_75_Max }, { &C::iGrp76_90_Min, &C::iGrp76_90_Max },
        { &C::iGrp01_30_Min, &C::iGrp01_30_Max }, { &C::iGrp31_60_Min, &C::iGrp31_60_Max },
        { &C::iGrp61_90_Min, &C::iGrp61_90_Max }, { &C::iGrp01_45_Min, &C::iGrp01_45_Max },
        { &C::iGrp46_90_Min, &C::iGrp46_90_Max },
    };
    for (qint64 k = 0; k < 11; ++k) {
        // Min 1..3 then 0, max 4..6 then 1..3: no two fields of a range, nor passes, alike.
        const size_t i = static_cast<size_t>(k);
        // For k = 4, min is 2 then 0 and max is 5 then 2. No two fields of a range share a value
        // in a pass, and each field changes between passes.
        fields.push_back({ "range min", rangeFields[i].first, rangeValues[i].first, 1 + k % 3, 0 });
        fields.push_back({ "range max", rangeFields[i].second, rangeValues[i].second, 4 + k % 3, 1 + k % 3 });
    }
    struct Slider
    {
        const char* name;
        QSlider* slider;
        qint64 C::*value;
        int first, second;
    };
    const Slider sliders[] = {
        { "DistanzaMin", p.sldDistanzaMin, &C::iDistanzaMin, 9, 2 },
        { "DistanzaMax", p.sldDistanzaMax, &C::iDistanzaMax, 47, 17 },
    };
    // The group boxes land in state().groups, not in the condition snapshot.
    const std::pair<contCheckBox*, bool UserGroups::*> groupBoxes[] = {
        { p.chkGrpNum1, &UserGroups::bGrpNum1 },
        { p.chkGrpNum2, &UserGroups::bGrpNum2 },
        { p.chkGrpNum3, &UserGroups::bGrpNum3 },
    };

    // Every control away from the snapshot's starting values, then every one changed again: a
    // field the snapshot leaves out keeps the value of the pass before.
    for (const bool first : { true, false }) {
        // Two passes with different values: a field read from the wrong control, or not read at
        // all, would show the other pass's value.
        SCOPED_TRACE(first ? "first pass" : "second pass");
        for (const Field& f : fields)
            f.field->setText(QString::number(first ? f.first : f.second));
        for (const Box& b : boxes)
            b.box->setValue(first);
        for (const auto& [box, flag] : groupBoxes)
            box->setValue(first);
        for (const Slider& s : sliders)
            s.slider->setValue(first ? s.first : s.second);
        // One snapshot per pass, taken after every control is set.
        page->takeConditionSnapshot();

        const ConditionSnapshot& c = page->state().conditions;
        for (const Box& b : boxes)
            EXPECT_EQ(c.*b.field, first) << b.name;
        for (const Field& f : fields)
            EXPECT_EQ(c.*f.value, first ? f.first : f.second) << f.name << ' ' << f.field->objectName().toStdString();
        for (const Slider& s : sliders)
            EXPECT_EQ(c.*s.value, first ? s.first : s.second) << s.name;
        for (const auto& [box, flag] : groupBoxes)
            EXPECT_EQ(page->state().groups.*flag, first) << box->objectName().toStdString();
    }
}

} // namespace
