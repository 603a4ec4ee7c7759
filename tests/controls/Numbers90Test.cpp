/*
 * Drives the Numbers90 and Numbers90light widgets with real mouse clicks and records each Action
 * signal as a (number, state) pair, where 1 means selected, 0 free and -1 disabled. The tests
 * check the toggles, group buttons that skip disabled numbers, setters that reject numbers outside
 * 1–90 through the fake log, and the painted colours. The fixture shows a 384×352 builder picker
 * with 31-pixel cells.
 */
#include "Numbers90.h"
#include "Fakes.h"
#include "Numbers90light.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Actions = std::vector<std::pair<qint64, qint64>>;

struct PickerFixture : ::testing::Test
{
    PickerFixture()
    {
        picker.resize(384, 352);
        // The picker is the connection's context, so the recording ends with it.
        QObject::connect(&picker, &Numbers90::Action, &picker,
                         [this](qint64 n, qint64 state) { actions.emplace_back(n, state); });
        picker.show();
    }
    void click(int x, int y) { QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // Number n sits in 0-based cell column (n−1)%10+1 and row (n−1)/10+1, offset by 15 pixels to
    // reach the middle of a 31-pixel cell; for example, n = 11 gives (46, 77).
    QPoint centreOf(int n) const { return QPoint(((n - 1) % 10 + 1) * 31 + 15, ((n - 1) / 10 + 1) * 31 + 15); }
    Numbers90 picker;
    Actions actions;
};

} // namespace

TEST_F(PickerFixture, ClickingANumberTogglesItAndADisabledOneOnlyReports)
{
    click(centreOf(7).x(), centreOf(7).y());
    EXPECT_EQ(picker.Numeri[7], 1);
    click(centreOf(7).x(), centreOf(7).y());
    EXPECT_EQ(picker.Numeri[7], 0);
    picker.DisabilitaNumero(8);
    click(centreOf(8).x(), centreOf(8).y());
    // Clicking a disabled number reports -1 and leaves it disabled.
    EXPECT_EQ(picker.Numeri[8], -1);
    EXPECT_EQ(actions, (Actions { { 7, 1 }, { 7, 0 }, { 8, -1 } }));
    // The counters wait for the next count.
    EXPECT_EQ(picker.TotNumSelezionati, 0);
}

TEST_F(PickerFixture, GroupButtonsSelectAndSkipDisabledNumbers)
{
    picker.DisabilitaNumero(25);
    picker.SelezionaNumero(21);
    // x 15 lies in cell column 0, the row buttons, and this y lies in the row of numbers 21–30.
    click(15, 3 * 31 + 15); // row button of number row 3
    EXPECT_EQ(actions,
              (Actions {
                  { 21, 1 }, { 22, 1 }, { 23, 1 }, { 24, 1 }, { 26, 1 }, { 27, 1 }, { 28, 1 }, { 29, 1 }, { 30, 1 } }));
    EXPECT_EQ(picker.Numeri[25], -1);
    EXPECT_EQ(picker.GetNumeriStats(), QStringLiteral("9|80|1"));

    actions.clear();
    // This is the ring button of the innermost ring, which alternates between 45 and 46.
    click(11 * 31 + 15, 5 * 31 + 15); // ring button of row 6
    EXPECT_EQ(actions, (Actions { { 45, 1 }, { 46, 1 }, { 45, 1 }, { 46, 1 }, { 45, 1 } }));
}

TEST_F(PickerFixture, AReleaseOnTheLineRunsTheGroupThenTogglesTheNumber)
{
    // The point lies on the line between the row button and number 11. The button selects 11–20 in
    // ten actions, and then number 11 toggles back to free.
    click(31, 70);
    ASSERT_EQ(actions.size(), 11u);
    EXPECT_EQ(actions.back(), (std::pair<qint64, qint64> { 11, 0 }));
    EXPECT_EQ(picker.Numeri[11], 0);
    EXPECT_EQ(picker.Numeri[20], 1);
}

TEST_F(PickerFixture, HandlersSeeEachMemberInTurn)
{
    // A handler that disables the next member: the group skips it.
    QObject::connect(&picker, &Numbers90::Action, &picker, [this](qint64 n, qint64) {
        if (n == 1)
            picker.DisabilitaNumero(11);
    });
    click(31 + 15, 15); // column button of number column 1
    EXPECT_EQ(picker.Numeri[11], -1);
    EXPECT_EQ(actions.size(), 8u);
}

TEST_F(PickerFixture, SettersRefuseNumbersOutsideOneToNinety)
{
    // Each out-of-range number writes one log line and changes neither the states nor the actions.
    picker.SelezionaNumero(91);
    picker.DisabilitaNumero(-1);
    picker.SelezionaNumero(0);
    EXPECT_EQ(fakes::log().lines().size(), 3);
    EXPECT_EQ(picker.Numeri[0], 0);
    EXPECT_EQ(picker.GetNumeriStats(), QStringLiteral("0|90|0"));
    EXPECT_TRUE(actions.empty());
}

TEST_F(PickerFixture, PaintedColoursFollowTheStates)
{
    picker.SelezionaNumero(1);
    picker.DisabilitaNumero(2);
    const QImage image = picker.grab().toImage();
    // These points are two pixels inside each cell's corner, clear of the outline.
    EXPECT_EQ(image.pixelColor(31 + 2, 31 + 2), QColor(0xFD, 0xC3, 0x00)); // selected fill
    EXPECT_EQ(image.pixelColor(62 + 2, 31 + 2), QColor(0xC0, 0xC0, 0xC0)); // disabled fill
    EXPECT_EQ(image.pixelColor(93 + 2, 31 + 2), QColor(0xFF, 0xFF, 0xFF)); // free fill
    EXPECT_EQ(image.pixelColor(93, 31 + 15), QColor(0xFD, 0xC3, 0x00)); // outline
    EXPECT_EQ(image.pixelColor(1, 31 * 4 + 1), QColor(0x4E, 0x9F, 0x43)); // around a group button
    EXPECT_EQ(image.pixelColor(5, 31 * 4 + 15), QColor(0xFD, 0xC3, 0x00)); // its face
}

TEST(Numbers90light, TogglesTheNumberUnderTheRelease)
{
    // The fake random source is reset before the picker is built.
    fakes::random().reset(3);
    Numbers90light picker;
    picker.resize(300, 270);
    Actions actions;
    QObject::connect(&picker, &Numbers90light::Action, &picker,
                     [&actions](qint64 n, qint64 state) { actions.emplace_back(n, state); });
    picker.show();
    picker.DisabilitaNumero(3);
    // x 30 is number 2 and x 70 is the disabled number 3. x 295 lies past the last 29-pixel
    // column, so it reports nothing.
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(70, 10));
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(295, 100));
    EXPECT_EQ(actions, (Actions { { 2, 1 }, { 2, 0 }, { 3, -1 } }));
    picker.SelezionaNumero(90);
    picker.SelezionaNumero(1);
    // The stats count 1, 2 and 90 as selected and 3 as disabled.
    EXPECT_EQ(picker.GetNumeriStats(), QStringLiteral("2|87|1"));

    // A selected number takes its own colour.
    picker.ColorBackNumeri[1] = QColor(10, 20, 30);
    const QImage image = picker.grab().toImage();
    EXPECT_EQ(image.pixelColor(3, 3), QColor(10, 20, 30));
    // x 61 lies in the third 29-pixel column, which holds the disabled number 3.
    EXPECT_EQ(image.pixelColor(29 * 2 + 3, 3), QColor(0xC0, 0xC0, 0xC0));
}
