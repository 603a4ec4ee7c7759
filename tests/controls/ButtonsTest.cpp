/*
 * Tests CustButton and CustTabButton. Actions are counted from clicks, drags and Push, currentBack
 * is checked for the pressed and disabled backgrounds, and painted colours are probed in grabbed
 * images.
 */
#include "CustButton.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(CustButton, AClickAndAPushRaiseAction)
{
    CustButton button;
    button.resize(120, 30);
    button.show();
    int actions = 0;
    QObject::connect(&button, &CustButton::Action, &button, [&actions] { ++actions; });
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button.bIsDown);
    // Pressed, dragged off and released elsewhere: still the button's click.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(button.bIsDown);
    EXPECT_EQ(button.currentBack(), button.ColorBackDown);
    // A release far outside the widget still completes the click that began with the press on it.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    EXPECT_EQ(actions, 2);

    // A disabled button ignores the mouse and shows ColorBackDisable, yet Push still raises
    // Action.
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(button.currentBack(), button.ColorBackDisable);
    button.Push(); // pushed in code, enabled or not
    EXPECT_EQ(actions, 3);
}

TEST(CustButton, PaintsItsLook)
{
    CustButton button;
    button.resize(120, 30);
    button.setCaption(QStringLiteral("Elabora"));
    QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 4), QColor(0xFD, 0xC3, 0x00));
    button.useHelpColours();
    // The probe at the top middle sees the help colours replace the default background.
    image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 4), QColor(0x0F, 0x7F, 0xFE));
}

TEST(CustTabButton, SelectsOnceAndPushAlwaysRaises)
{
    CustTabButton tab;
    tab.resize(150, 30);
    tab.show();
    int actions = 0;
    QObject::connect(&tab, &CustTabButton::Action, &tab, [&actions] { ++actions; });
    QTest::mouseClick(&tab, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_TRUE(tab.Selected());
    EXPECT_EQ(actions, 1);
    // A second click on a tab already selected raises nothing. Push raises every time, even on a
    // disabled tab, and setSelected is silent.
    QTest::mouseClick(&tab, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_EQ(actions, 1); // already selected
    tab.Push();
    EXPECT_EQ(actions, 2);
    tab.setSelected(false);
    EXPECT_EQ(actions, 2);
    tab.setEnabled(false);
    tab.Push();
    EXPECT_TRUE(tab.Selected());
    EXPECT_EQ(actions, 3);
    tab.setEnabled(true);
    // Selected: green body, open at the bottom.
    const QImage image = tab.grab().toImage();
    // Rows 28 and 29 of the 30-pixel tab are both body colour, so no border is drawn along the
    // bottom.
    EXPECT_EQ(image.pixelColor(75, 28), QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(image.pixelColor(75, 29), QColor(0x4E, 0x9F, 0x43));
}
