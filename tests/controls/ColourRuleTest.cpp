/*
 * Checks the priority that controls::pickColour applies: the disabled colour whenever the control
 * is not enabled, else the pressed colour while down (hovered or not), else the hover colour, else
 * the normal one.
 */
#include "ColourRule.h"

#include <gtest/gtest.h>

TEST(ColourRule, DisabledBeatsPressedBeatsOver)
{
    const QColor n(1, 1, 1), o(2, 2, 2), d(3, 3, 3), x(4, 4, 4);
    struct Case
    {
        bool over, down, enabled;
        QColor expected;
    };
    const Case cases[] = { { false, false, true, n }, { true, false, true, o }, { true, true, true, d },
                           { false, true, true, d },  { true, true, false, x }, { false, false, false, x } };
    for (const Case& c : cases)
        EXPECT_EQ(controls::pickColour(n, o, d, x, c.over, c.down, c.enabled), c.expected);
}
