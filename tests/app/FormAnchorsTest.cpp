#include "FormAnchors.h"

#include <gtest/gtest.h>

TEST(FormAnchors, AWindowOpensWithinTheScreenAndNeverBelowItsMinimum)
{
    const QSize design(1260, 830);
    const QSize minimum(1100, 710);
    const struct
    {
        const char* screen;
        QRect available;
        QRect expected;
    } cases[] = {
        // Large screens keep the design size, centred.
        { "1920x1080", QRect(0, 0, 1920, 1080), QRect(330, 125, 1260, 830) },
        { "second 2560x1440", QRect(1920, 0, 2560, 1440), QRect(2570, 305, 1260, 830) },
        // 1366x768 with a panel on top: as tall as the area, below the panel.
        { "1366x768", QRect(0, 28, 1366, 740), QRect(53, 28, 1260, 740) },
        // Smaller than the minimum: the minimum, from the area's top-left corner.
        { "1024x600", QRect(0, 0, 1024, 600), QRect(0, 0, 1100, 710) },
        { "1024x600 panel left", QRect(48, 0, 976, 600), QRect(48, 0, 1100, 710) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormAnchors::openingGeometry(design, minimum, c.available), c.expected) << c.screen;
}
