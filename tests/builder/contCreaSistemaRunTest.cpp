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
    page->chkGrpNum2->Push();
    page->chkGrp_61_90->Push();
    page->AbilitaOggettiPerElaborazione(false);
    int enabled = 0;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool input = qobject_cast<CustButton*>(w) || qobject_cast<contCheckBox*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<TextField*>(w) || qobject_cast<QSlider*>(w) || qobject_cast<Numbers90*>(w);
        if (input && w->isEnabled()) {
            ++enabled;
            EXPECT_EQ(w, page->cmdFerma) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(page->lblDistanzaEsemp->isEnabled());

    page->AbilitaOggettiPerElaborazione(true);
    page->AbilitaOggettiPerElaborazione(true);
    EXPECT_FALSE(page->cmdFerma->isEnabled());
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_TRUE(page->chkSomme->isEnabled());
    EXPECT_FALSE(page->txtSommaMin->isEnabled());
    EXPECT_FALSE(page->chkPariDisp24->isEnabled());
    EXPECT_TRUE(page->chkPariDisp24->Value());
    EXPECT_TRUE(page->cmdGrpNum2->isEnabled());
    EXPECT_FALSE(page->cmdGrpNum1->isEnabled());
    EXPECT_TRUE(page->txtGrp61_90_Min->isEnabled());
    EXPECT_FALSE(page->txtGrp01_30_Max->isEnabled());
    // Locking writes no value: no handler ran.
    EXPECT_TRUE(page->chkGrp_61_90->Value());
}

TEST_F(BuilderPageTest, TheSnapshotReadsEveryConditionControl)
{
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
    EXPECT_EQ(c.iGrp01_30_Max, 5);
    EXPECT_FALSE(c.bGrp01_30);
    EXPECT_EQ(c.iSommaMin, 300);
    EXPECT_EQ(c.iSommaMax, 200);
    EXPECT_TRUE(c.bUsaPariDispari);
    EXPECT_TRUE(c.bUsaPariDisp33);
    EXPECT_FALSE(c.bUsaPariDisp06);
    EXPECT_EQ(c.iDistanzaMin, 16);
    EXPECT_EQ(c.iGemelliMin, 1);
}

TEST_F(BuilderPageTest, ConditionedMeansABoxOtherThanTheSubBoxesIsTicked)
{
    EXPECT_FALSE(page->IsCondizionato());
    page->chkPariDispari->Push();
    page->chkPariDisp06->Push();
    page->chkPariDispari->Push();
    EXPECT_FALSE(page->IsCondizionato());
    // The user groups count as conditions.
    page->chkGrpNum3->Push();
    EXPECT_TRUE(page->IsCondizionato());
    page->chkGrpNum3->Push();
    page->chkGrp_46_90->Push();
    EXPECT_TRUE(page->IsCondizionato());
}

} // namespace
