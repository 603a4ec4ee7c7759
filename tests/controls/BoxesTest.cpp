/*
 * Tests the check and option boxes, the grid-row painter and BoxNumber. Behaviour is checked by
 * counting Action signals through connected lambdas. Painting is checked by grabbing each widget
 * into an image and probing pixel colours at chosen points.
 */
#include "BoxNumber.h"
#include "contCheckBox.h"
#include "mPaint.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

TEST(contCheckBox, EveryValueSetRaisesAction)
{
    contCheckBox box;
    int actions = 0;
    QObject::connect(&box, &contCheckBox::Action, &box, [&actions] { ++actions; });
    // Setting the same value twice still raises Action twice, so the signal marks each set, not
    // each change.
    box.setValue(false);
    box.setValue(false);
    EXPECT_EQ(actions, 2);
    box.show();
    // A click inside the box toggles it from false to true and raises the third Action.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(actions, 3);
    // A press that leaves the control before its release does nothing.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(actions, 3);
}

TEST(contOptionalBox, ValueSetsAreSilentAndBeforeActionCanRefuse)
{
    contOptionalBox first;
    contOptionalBox second;
    int actions = 0;
    for (contOptionalBox* box : { &first, &second }) {
        // BeforeAction returning true refuses the action, so a box already selected ignores
        // further pushes.
        box->BeforeAction = [box] { return box->Value(); }; // a selected box stays selected
        QObject::connect(box, &contOptionalBox::Action, box, [&actions] { ++actions; });
    }
    first.setValue(true);
    EXPECT_EQ(actions, 0);
    // Push on the selected first box is refused: its value stays true and no Action is raised. A
    // click on the unselected second box passes, selects it and raises one.
    first.Push();
    EXPECT_TRUE(first.Value());
    EXPECT_EQ(actions, 0);
    second.show();
    QTest::mouseClick(&second, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(second.Value());
    EXPECT_EQ(actions, 1);
}

TEST(contCheckBox, PaintsTheBuilderLook)
{
    contCheckBox box;
    box.resize(150, 20);
    box.ColorCheck = QColor(0xFD, 0xC3, 0x00);
    box.setValue(true);
    QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0xFD, 0xC3, 0x00)); // the mark
    EXPECT_EQ(image.pixelColor(1, 10), QColor(0x66, 0x66, 0x66)); // the frame
    box.setEnabled(false);
    image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0x66, 0x66, 0x66)); // a disabled mark takes the frame colour
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0x99, 0x99, 0x99)); // and the inside greys
}

TEST(mPaint, RowsAlternateAndDividersMarkTheColumnGrid)
{
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter p(&image);
    const QColor even(0xFF, 0xFF, 0xFF), odd(0xFF, 0xFB, 0xEC), line(0, 0, 0);
    // The row number picks the colour: row 4 (even) takes the even colour and row 5 the odd one.
    mPaint::DrawBackCell(p, QRect(0, 0, 20, 10), 4, 0, even, odd);
    mPaint::DrawBackCell(p, QRect(20, 0, 20, 10), 5, 3, even, odd);
    mPaint::DrawBackCell(p, QRect(0, 10, 40, 10), 10, 7, even, odd);
    mPaint::DrawCellForColonneSistema(p, QRect(0, 10, 40, 10), 10, 7, line);
    p.end();
    EXPECT_EQ(image.pixelColor(5, 5), even);
    EXPECT_EQ(image.pixelColor(25, 5), odd);
    EXPECT_EQ(image.pixelColor(0, 15), line); // left edge
    EXPECT_EQ(image.pixelColor(39, 15), line); // right edge
    EXPECT_EQ(image.pixelColor(20, 10), line); // top edge of row 10
    EXPECT_EQ(image.pixelColor(20, 15), even);
}

TEST(BoxNumber, PaintsTheBandAndTheValue)
{
    BoxNumber box;
    box.resize(200, 125);
    box.Valore = QStringLiteral("42");
    box.RefreshPaint();
    const QImage image = box.grab().toImage();
    // A probe at y = 3 falls inside the coloured band along the top.
    EXPECT_EQ(image.pixelColor(100, 3), QColor(0xFD, 0xC3, 0x00)); // the band (31 pixels)
    EXPECT_EQ(image.pixelColor(5, 120), QColor(0xFF, 0xFE, 0xFE)); // the value's background
}
