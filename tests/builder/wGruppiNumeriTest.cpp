/*
 * Tests the group-number dialog, first on its own and then as the builder page's three group
 * buttons open it. Each modal dialog is opened through answerModal. A drive function then works
 * the shown dialog: it clicks numbers on the Numbers90light picker, types the two limits and ends
 * with Salva, Annulla, Escape or closing. The assertions afterwards read the dialog's fields or
 * the page's state().groups. GroupDialogTest presets the dialog the way the page would.
 * GroupButtonTest attaches the page to a main window with a board selection. The last test runs
 * the elaboration to show that emptied groups stop filtering columns.
 */
#include "wGruppiNumeri.h"
#include "BuilderPage.h"
#include "Numbers90.h"
#include "Numbers90light.h"
#include "TextField.h"
#include "contCheckBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using Numbers = std::vector<qint64>;

/// Runs `open`, which shows the modal dialog, while `drive` works it (see answerDialog).
void answerModal(const std::function<void()>& open, const std::function<void(wGruppiNumeri&)>& drive)
{
    // Fixes the dialog type for answerDialog, so every caller passes only the opening call and the
    // drive function.
    answerDialog<wGruppiNumeri>(open, drive);
}

/// Clicks number n on a light picker, in the middle of its cell.
void clickNumber(Numbers90light* picker, qint64 n)
{
    // The picker lays the numbers out ten per row, and cw and ch serve as the cell width and
    // height for its current size.
    const numbergrid::LightGeometry g(picker->width(), picker->height());
    // Worked example: for n = 17 the column is 16 % 10 = 6 and the row is 16 / 10 = 1. The click
    // then lands at (6*cw + cw/2, ch + ch/2).
    const int column = static_cast<int>((n - 1) % 10);
    const int row = static_cast<int>((n - 1) / 10);
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(column * g.cw + g.cw / 2, row * g.ch + g.ch / 2));
}

void click(QWidget* button)
{
    // With no position given, QTest clicks the widget's centre.
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(TextField* field, const char* text)
{
    // Selecting first makes the typed text replace what the field shows instead of being added to
    // it. For example, a field showing "2" reads "5" after typing "5".
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

qint64 state(const Numbers90light* picker, qint64 n)
{
    // Numeri is indexed by the number itself. The expectations below read 1 as chosen, 0 as free
    // and -1 as disabled.
    return picker->Numeri[static_cast<size_t>(n)];
}

// ---- The dialog on its own ---------------------------------------------------------------------

TEST(GroupDialogForm, ControlsSizeTitleAndFocusAreTheDesigns)
{
    // Each row gives a control's object name, class, geometry and text. A null text skips the text
    // check, which the picker uses.
    wGruppiNumeri dialog;
    const struct
    {
        const char* name;
        const char* kind;
        QRect rect;
        const char* text;
    } controls[] = {
        { "lblTitolo", "QLabel", { 20, 10, 300, 22 }, "Seleziona i numeri per il 1° Gruppo" },
        { "cmdClose", "CustButton", { 20, 380, 90, 30 }, "Annulla" },
        { "cmdSalva", "CustButton", { 230, 380, 90, 30 }, "Salva" },
        { "oNum", "Numbers90light", { 20, 40, 300, 270 }, nullptr },
        { "txtMin", "TextField", { 40, 340, 120, 30 }, "0" },
        { "txtMax", "TextField", { 180, 340, 120, 30 }, "1" },
        { "lblMin", "QLabel", { 40, 315, 120, 22 }, "Presenza minima" },
        { "lblMax", "QLabel", { 180, 315, 126, 22 }, "Presenza massima" },
        { "cmdAzzera", "CustButton", { 122, 380, 90, 30 }, "Azzera" },
        { "pushChiudi", "QPushButton", { -150, -100, 80, 22 }, "Chiudi" },
    };
    // Found widgets are collected in table order, so the later comparison with children() checks
    // the order in which they were created.
    QObjectList created;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        created << w;
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(w->geometry(), c.rect);
        EXPECT_TRUE(w->isEnabled());
        QString text;
        // The text is read according to the widget's type. CustButton is tried before QPushButton,
        // so only pushChiudi reaches the last branch.
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            text = field->text();
            EXPECT_EQ(field->maxLength(), 2);
        } else if (const auto* button = qobject_cast<const CustButton*>(w)) {
            text = button->Caption();
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            text = push->text();
            // With autoDefault off, Return in a field does not press this button; the save test
            // checks this by seeing that the dialog stays open.
            EXPECT_FALSE(push->autoDefault());
        }
        if (c.text) {
            EXPECT_EQ(text, QString::fromUtf8(c.text));
        }
    }
    // Made in the design's order.
    EXPECT_EQ(dialog.children(), created);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Seleziona i numeri"));
    // Equal minimum and maximum sizes make the dialog a fixed 340 by 430.
    EXPECT_EQ(dialog.minimumSize(), QSize(340, 430));
    EXPECT_EQ(dialog.maximumSize(), QSize(340, 430));
    // CustomizeWindowHint without the close, minimize and maximize hints gives a title bar with
    // none of those buttons.
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button :
         { Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint })
        EXPECT_FALSE(dialog.windowFlags().testFlag(button));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));

    // Only the two fields and the hidden cancel button take the focus, in that order.
    QWidgetList focusable;
    // Walks the focus chain once around, stopping when it comes back to the dialog.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            focusable << w;
    }
    EXPECT_EQ(focusable, (QWidgetList { dialog.txtMin, dialog.txtMax, dialog.pushChiudi }));

    // Whatever random colours the picker drew, a selected number shows gold.
    for (size_t n = 1; n <= 90; ++n)
        EXPECT_EQ(dialog.oNum->ColorBackNumeri[n], QColor(0xFD, 0xC3, 0x00)) << n;
    // These are the defaults before any caller presets the dialog: nothing to save, limits 0 and
    // 1, and no chosen or disabled numbers.
    EXPECT_FALSE(dialog.bDaSalvare);
    EXPECT_EQ(dialog.PresenzaMinima, 0);
    EXPECT_EQ(dialog.PresenzaMassima, 1);
    EXPECT_TRUE(dialog.Nums.empty() && dialog.DisNums.empty());
}

TEST(GroupDialogPlacement, CentredOnTheParentAndTruncatedTowardZero)
{
    // The expected points equal (2*left + width - 340) / 2 truncated toward zero, and likewise for
    // the top. For example, (-2000 + 1261 - 340) / 2 = -539.5 becomes -539, while adding the
    // truncated half margin 460 to -1000 would give -540. Likewise (-1002 + 801 - 430) / 2 =
    // -315.5 becomes -315.
    const struct
    {
        QRect parent;
        QPoint expected;
    } cases[] = {
        { { 0, 0, 1261, 800 }, { 460, 185 } },
        { { -1000, 0, 1261, 801 }, { -539, 185 } },
        { { 0, -501, 1260, 801 }, { 460, -315 } },
        { { 10, 20, 340, 430 }, { 10, 20 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent.left());
        EXPECT_EQ(wGruppiNumeri::centredWithin(c.parent, QSize(340, 430)), c.expected);
    }

    // Shown within a window: its child, centred on it.
    QWidget parent;
    parent.setGeometry(100, 50, 1261, 800);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    wGruppiNumeri dialog;
    QWidget* shownParent = nullptr;
    QRect shownAt;
    answerModal([&] { dialog.ShowModalWithin(&parent); },
                [&](wGruppiNumeri& d) {
                    // The parent and geometry are read while the modal dialog is still open,
                    // before Annulla closes it.
                    shownParent = d.parentWidget();
                    shownAt = d.geometry();
                    click(d.cmdClose);
                });
    EXPECT_EQ(shownParent, &parent);
    EXPECT_EQ(shownAt, QRect(560, 235, 340, 430));
}

/// A dialog preset as the builder presets it: the group's numbers (not in order), numbers
/// disabled (40 is in both lists) and the limits 2 and 4.
class GroupDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh dialog replaces any earlier one, so tests that loop can call SetUp again to
        // start from the presets.
        dialog = std::make_unique<wGruppiNumeri>();
        dialog->Nums = { 40, 17, 5 };
        dialog->DisNums = { 40, 60 };
        dialog->PresenzaMinima = 2;
        dialog->PresenzaMassima = 4;
    }
    void show(const std::function<void(wGruppiNumeri&)>& drive)
    {
        // Passing no parent shows the dialog on its own; this fixture does not test placement.
        answerModal([this] { dialog->ShowModalWithin(nullptr); }, drive);
    }

    std::unique_ptr<wGruppiNumeri> dialog;
};

TEST_F(GroupDialogTest, ThePresetsShowInTheControls)
{
    std::vector<qint64> states;
    QString shownMin;
    QString shownMax;
    // 5 and 17 are preset as chosen. 40 is in both lists and shows disabled, like 60. 1 and 90
    // stay free.
    show([&](wGruppiNumeri& d) {
        for (qint64 n : { 5, 17, 40, 60, 1, 90 })
            states.push_back(state(d.oNum, n));
        shownMin = d.txtMin->text();
        shownMax = d.txtMax->text();
        click(d.cmdClose);
    });
    EXPECT_EQ(states, (std::vector<qint64> { 1, 1, -1, -1, 0, 0 }));
    EXPECT_EQ(shownMin, QStringLiteral("2"));
    EXPECT_EQ(shownMax, QStringLiteral("4"));
}

TEST_F(GroupDialogTest, SaveReturnsTheChosenNumbersAscendingAndTheLimitsAsTyped)
{
    bool openAfterEnter = false;
    show([&](wGruppiNumeri& d) {
        // 70 and 3 become chosen, 5 is toggled off, and 60 is disabled, so the click does nothing.
        // Together with the preset 17, and with 40 dropped as disabled, saving gives {3, 17, 70}
        // in ascending order.
        for (qint64 n : { 70, 5, 60, 3 })
            clickNumber(d.oNum, n);
        // The fields are not compared with each other.
        type(d.txtMin, "5");
        type(d.txtMax, "2");
        // Enter presses nothing.
        QTest::keyClick(d.txtMax, Qt::Key_Return);
        openAfterEnter = d.isVisible();
        click(d.cmdSalva);
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(dialog->bDaSalvare);
    EXPECT_EQ(dialog->Nums, (Numbers { 3, 17, 70 }));
    EXPECT_EQ(dialog->PresenzaMinima, 5);
    EXPECT_EQ(dialog->PresenzaMassima, 2);
}

TEST_F(GroupDialogTest, CancelEscapeAndClosingKeepThePresets)
{
    const struct
    {
        const char* way;
        std::function<void(wGruppiNumeri&)> end;
    } ways[] = {
        { "Annulla", [](wGruppiNumeri& d) { click(d.cmdClose); } },
        { "Escape", [](wGruppiNumeri& d) { QTest::keyClick(d.txtMin, Qt::Key_Escape); } },
        { "closing", [](wGruppiNumeri& d) { d.close(); } },
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        SetUp();
        // The flag is set beforehand so the check shows that cancelling actively clears it rather
        // than just leaving it as it was.
        dialog->bDaSalvare = true;
        show([&](wGruppiNumeri& d) {
            clickNumber(d.oNum, 70);
            clickNumber(d.oNum, 5);
            type(d.txtMin, "1");
            type(d.txtMax, "6");
            w.end(d);
        });
        EXPECT_FALSE(dialog->bDaSalvare);
        EXPECT_FALSE(dialog->isVisible());
        // The presets come back in their original, unsorted order, untouched by the clicks and
        // typing.
        EXPECT_EQ(dialog->Nums, (Numbers { 40, 17, 5 }));
        EXPECT_EQ(dialog->PresenzaMinima, 2);
        EXPECT_EQ(dialog->PresenzaMassima, 4);
    }
}

TEST_F(GroupDialogTest, LimitFieldsKeepWithinZeroAndSix)
{
    const struct
    {
        const char* typed;
        const char* shown;
        qint64 saved;
    } cases[] = {
        { "9", "6", 6 }, { "-5", "0", 0 }, { "-", "-", 0 }, { "--5", "--", 0 }, { "3", "3", 3 }, { "0", "0", 0 },
    };
    // One dialog serves every case, and Salva is called directly without showing the dialog. Each
    // field is checked for both its displayed text and the value it saves.
    for (const auto& c : cases) {
        for (TextField* field : { dialog->txtMin, dialog->txtMax }) {
            SCOPED_TRACE(std::string(c.typed) + " in " + field->objectName().toStdString());
            // With a maximum length of 2, the 5 of "--5" is refused, leaving "--". Text that is
            // not a number saves as 0.
            type(field, c.typed);
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
            dialog->Salva();
            EXPECT_EQ(field == dialog->txtMin ? dialog->PresenzaMinima : dialog->PresenzaMassima, c.saved);
        }
    }
}

TEST_F(GroupDialogTest, PresetLimitsOutsideTheRangeShowClampedAndOnlySavingTakesThem)
{
    for (bool save : { true, false }) {
        SCOPED_TRACE(save ? "Salva" : "Annulla");
        SetUp();
        // These presets fall outside 0 to 6; the fields show them clamped to 0 and 6.
        dialog->PresenzaMinima = -3;
        dialog->PresenzaMassima = 8;
        QString shownMin;
        QString shownMax;
        show([&](wGruppiNumeri& d) {
            shownMin = d.txtMin->text();
            shownMax = d.txtMax->text();
            click(save ? d.cmdSalva : d.cmdClose);
        });
        EXPECT_EQ(shownMin, QStringLiteral("0"));
        EXPECT_EQ(shownMax, QStringLiteral("6"));
        EXPECT_EQ(dialog->PresenzaMinima, save ? 0 : -3);
        EXPECT_EQ(dialog->PresenzaMassima, save ? 6 : 8);
        // A number in both lists is left out by saving and kept by cancelling.
        EXPECT_EQ(dialog->Nums, save ? (Numbers { 5, 17 }) : (Numbers { 40, 17, 5 }));
    }
}

TEST_F(GroupDialogTest, AzzeraFreesTheChoiceKeepsTheDisabledAndRestoresTheDefaultLimits)
{
    // The preset 5 and 17 and the clicked 70 all become free, while 40 and 60 stay disabled. The
    // fields go back to 0 and 1, so saving gives an empty group.
    std::vector<qint64> states;
    QString shownMin;
    QString shownMax;
    show([&](wGruppiNumeri& d) {
        clickNumber(d.oNum, 70);
        click(d.cmdAzzera);
        for (qint64 n : { 5, 17, 70, 40, 60 })
            states.push_back(state(d.oNum, n));
        shownMin = d.txtMin->text();
        shownMax = d.txtMax->text();
        click(d.cmdSalva);
    });
    EXPECT_EQ(states, (std::vector<qint64> { 0, 0, 0, -1, -1 }));
    EXPECT_EQ(shownMin, QStringLiteral("0"));
    EXPECT_EQ(shownMax, QStringLiteral("1"));
    EXPECT_TRUE(dialog->bDaSalvare);
    EXPECT_TRUE(dialog->Nums.empty());
    EXPECT_EQ(dialog->PresenzaMinima, 0);
    EXPECT_EQ(dialog->PresenzaMassima, 1);
}

TEST_F(GroupDialogTest, WithEveryNumberDisabledNothingCanBeChosen)
{
    // With all 90 numbers disabled, the clicks change nothing. Saving still sets bDaSalvare, with
    // an empty group.
    dialog->DisNums.clear();
    for (qint64 n = 1; n <= 90; ++n)
        dialog->DisNums.push_back(n);
    show([](wGruppiNumeri& d) {
        for (qint64 n : { 1, 5, 90 })
            clickNumber(d.oNum, n);
        click(d.cmdSalva);
    });
    EXPECT_TRUE(dialog->bDaSalvare);
    EXPECT_TRUE(dialog->Nums.empty());
}

// ---- The page's group buttons ------------------------------------------------------------------

/// The opened page attached to a main window, with 5, 17, 40 and 50 selected on the board and 60
/// disabled.
class GroupButtonTest : public BuilderPageTest
{
protected:
    void SetUp() override
    {
        BuilderPageTest::SetUp();
        // The main window spans 100, 50, 1260 by 800, so a centred dialog sits at ((200 + 1260 -
        // 340) / 2, (100 + 800 - 430) / 2) = (560, 235).
        mainWindow.setGeometry(100, 50, 1260, 800);
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        page->setParentWindow(&window);
        for (qint64 n : { 5, 17, 40, 50 })
            page->oNumeri->SelezionaNumero(n);
        page->oNumeri->DisabilitaNumero(60);
        page->AggiornaLabel();
    }

    CustButton* groupButton(int group) const
    {
        // 1 and 2 pick their own button, and any other value picks group 3.
        return group == 1 ? page->cmdGrpNum1 : group == 2 ? page->cmdGrpNum2 : page->cmdGrpNum3;
    }
    contCheckBox* groupBox(int group) const
    {
        return group == 1 ? page->chkGrpNum1 : group == 2 ? page->chkGrpNum2 : page->chkGrpNum3;
    }
    /// Ticks the group's box and clicks its button while `drive` works the dialog.
    void editGroup(int group, const std::function<void(wGruppiNumeri&)>& drive)
    {
        if (!groupBox(group)->Value())
            groupBox(group)->Push();
        ASSERT_TRUE(groupButton(group)->isEnabled());
        answerModal([&] { click(groupButton(group)); }, drive);
    }

    QWidget mainWindow;
    NoWindow window { &mainWindow };
};

TEST_F(GroupButtonTest, EachButtonEditsOnlyItsOwnGroupFromTheBoardsSelection)
{
    for (int group : { 1, 2, 3 }) {
        SCOPED_TRACE(group);
        SetUp();
        // The board and its counters are copied before the dialog opens, to show afterwards that
        // editing a group leaves them unchanged.
        const auto board = page->oNumeri->Numeri;
        const QString counters = page->lblNumSel->text();
        QString heading;
        QWidget* parent = nullptr;
        QPoint at;
        std::vector<qint64> disabled;
        editGroup(group, [&](wGruppiNumeri& d) {
            heading = d.lblTitolo->text();
            parent = d.parentWidget();
            at = d.geometry().topLeft();
            for (qint64 n = 1; n <= 90; ++n) {
                if (state(d.oNum, n) == -1)
                    disabled.push_back(n);
            }
            // 60 is disabled on the board and so in the dialog; its click is ignored, leaving {5,
            // 17, 40}.
            for (qint64 n : { 40, 5, 17, 60 })
                clickNumber(d.oNum, n);
            type(d.txtMin, "1");
            type(d.txtMax, "3");
            click(d.cmdSalva);
        });
        EXPECT_EQ(heading, QStringLiteral("Seleziona i numeri per il %1° Gruppo").arg(group));
        EXPECT_EQ(parent, &mainWindow);
        EXPECT_EQ(at, QPoint(560, 235));
        // Only the numbers selected on the board can be chosen.
        EXPECT_EQ(disabled.size(), 86u);
        EXPECT_EQ(std::count(disabled.begin(), disabled.end(), 50), 0);

        const UserGroups& groups = page->state().groups;
        const Numbers chosen { 5, 17, 40 };
        EXPECT_EQ(groups.GrpNums1, group == 1 ? chosen : Numbers {});
        EXPECT_EQ(groups.GrpNums2, group == 2 ? chosen : Numbers {});
        EXPECT_EQ(groups.GrpNums3, group == 3 ? chosen : Numbers {});
        // Untouched groups keep the default limits 0 and 1.
        EXPECT_EQ(groups.GrpNum1Min, group == 1 ? 1 : 0);
        EXPECT_EQ(groups.GrpNum2Min, group == 2 ? 1 : 0);
        EXPECT_EQ(groups.GrpNum3Min, group == 3 ? 1 : 0);
        EXPECT_EQ(groups.GrpNum1Max, group == 1 ? 3 : 1);
        EXPECT_EQ(groups.GrpNum2Max, group == 2 ? 3 : 1);
        EXPECT_EQ(groups.GrpNum3Max, group == 3 ? 3 : 1);
        // The board, its counters and the box stay; no dialog outlives the button's handler.
        EXPECT_EQ(page->oNumeri->Numeri, board);
        EXPECT_EQ(page->lblNumSel->text(), counters);
        EXPECT_TRUE(groupBox(group)->Value());
        EXPECT_TRUE(page->state().bSistemaDaRiElaborare);
        // The dialog does not remain a child of the main window once the button's handler returns.
        EXPECT_TRUE(mainWindow.findChildren<wGruppiNumeri*>().isEmpty());
    }
}

TEST_F(GroupButtonTest, CancellingKeepsTheGroupAndANumberLeftOffTheBoardShowsDisabled)
{
    editGroup(2, [](wGruppiNumeri& d) {
        for (qint64 n : { 5, 17, 40 })
            clickNumber(d.oNum, n);
        type(d.txtMin, "1");
        type(d.txtMax, "3");
        click(d.cmdSalva);
    });
    // Deselecting 17 on the board after the save leaves 17 in group 2. The next opening shows it
    // disabled, while 5 and 40 stay chosen and 50 is free.
    page->oNumeri->DeselezionaNumero(17);

    std::vector<qint64> states;
    QString shownLimits;
    editGroup(2, [&](wGruppiNumeri& d) {
        for (qint64 n : { 5, 17, 40, 50 })
            states.push_back(state(d.oNum, n));
        shownLimits = d.txtMin->text() + d.txtMax->text();
        clickNumber(d.oNum, 50);
        type(d.txtMax, "5");
        click(d.cmdClose);
    });
    EXPECT_EQ(states, (std::vector<qint64> { 1, -1, 1, 0 }));
    // The two field texts are joined, so "13" means a minimum of 1 and a maximum of 3, as saved
    // before.
    EXPECT_EQ(shownLimits, QStringLiteral("13"));
    const UserGroups& groups = page->state().groups;
    EXPECT_EQ(groups.GrpNums2, (Numbers { 5, 17, 40 }));
    EXPECT_EQ(groups.GrpNum2Min, 1);
    EXPECT_EQ(groups.GrpNum2Max, 3);

    // Unticking and ticking again brings the group back as it was; saving now drops 17.
    page->chkGrpNum2->Push();
    EXPECT_FALSE(page->cmdGrpNum2->isEnabled());
    EXPECT_EQ(groups.GrpNums2, (Numbers { 5, 17, 40 }));
    // Saving without clicking keeps 5 and 40 and leaves out 17, because a disabled number in the
    // group is not saved. The limits typed earlier survive.
    editGroup(2, [](wGruppiNumeri& d) { click(d.cmdSalva); });
    EXPECT_EQ(groups.GrpNums2, (Numbers { 5, 40 }));
    EXPECT_EQ(groups.GrpNum2Max, 3);
}

TEST_F(GroupButtonTest, WithoutAMainWindowTheDialogShowsOnItsOwn)
{
    page->setParentWindow(nullptr);
    // Starting from the main window makes the check fail if the drive function never ran.
    QWidget* parent = &mainWindow;
    editGroup(1, [&](wGruppiNumeri& d) {
        parent = d.parentWidget();
        clickNumber(d.oNum, 50);
        click(d.cmdSalva);
    });
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(page->state().groups.GrpNums1, (Numbers { 50 }));
}

TEST_F(GroupButtonTest, AzzeraCondizioniEmptiesTheGroupsSoThatATickedGroupAppliesNoMore)
{
    // The board now holds 1, 2, 3, 4, 5, 17, 40 and 50. 28 equals C(8,6) and 10 equals C(5,3),
    // matching columns of six numbers.
    for (qint64 n : { 1, 2, 3, 4 })
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    // Group 1: exactly three of 5, 17 and 40, so only the columns holding all three pass.
    editGroup(1, [](wGruppiNumeri& d) {
        for (qint64 n : { 5, 17, 40 })
            clickNumber(d.oNum, n);
        type(d.txtMin, "3");
        type(d.txtMax, "3");
        click(d.cmdSalva);
    });
    const auto run = [this] {
        page->cmdElabora->Push();
        // Elabora runs until the page stops running, waiting at most 20 seconds. The last message
        // shown through the fake dialogs must report that processing finished.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
        EXPECT_EQ(fakes::dialogs().calls().back().message, QStringLiteral("Elaborazione terminata"));
        EXPECT_EQ(page->state().Integrali.size(), 28u);
        return page->state().Condizionate.size();
    };
    EXPECT_EQ(run(), 10u) << "the other three numbers of each column from the five left";

    // Clearing the conditions empties all three groups, resets their limits to 0 and 1 and unticks
    // box 1.
    page->cmdAzzeraCondizioni->Push();
    const UserGroups& groups = page->state().groups;
    for (const Numbers* numbers : { &groups.GrpNums1, &groups.GrpNums2, &groups.GrpNums3 })
        EXPECT_TRUE(numbers->empty());
    for (qint64 min : { groups.GrpNum1Min, groups.GrpNum2Min, groups.GrpNum3Min })
        EXPECT_EQ(min, 0);
    for (qint64 max : { groups.GrpNum1Max, groups.GrpNum2Max, groups.GrpNum3Max })
        EXPECT_EQ(max, 1);
    EXPECT_FALSE(page->chkGrpNum1->Value());
    // Ticked again without choosing numbers, the group is empty: every column passes.
    page->chkGrpNum1->Push();
    ASSERT_TRUE(groups.bGrpNum1);
    EXPECT_EQ(run(), 28u);
}

} // namespace
