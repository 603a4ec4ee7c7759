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

TEST(FormAnchors, AFramedWindowFitsWithItsFrame)
{
    const QSize design(1260, 830);
    const QSize minimum(1100, 710);
    const QMargins frame(4, 24, 4, 4);
    const struct
    {
        const char* screen;
        QRect available;
        QRect expected; // the window's inside; its frame is this plus the margins
    } cases[] = {
        // Room to spare: the design size, the frame centred.
        { "1920x1080", QRect(0, 0, 1920, 1080), QRect(330, 135, 1260, 830) },
        // 1366x768: the frame as tall as the area, the title bar on the screen.
        { "1366x768", QRect(0, 0, 1366, 768), QRect(53, 24, 1260, 740) },
        { "1366x768 panel on top", QRect(0, 28, 1366, 740), QRect(53, 52, 1260, 712) },
        // Smaller than the minimum with its frame: the minimum, the frame from the area's corner.
        { "1024x600", QRect(0, 0, 1024, 600), QRect(4, 24, 1100, 710) },
    };
    for (const auto& c : cases) {
        const QRect inside = FormAnchors::openingGeometry(design, minimum, c.available, frame);
        EXPECT_EQ(inside, c.expected) << c.screen;
        if (c.available.height() >= minimum.height() + frame.top() + frame.bottom()) {
            EXPECT_TRUE(c.available.contains(inside.marginsAdded(frame))) << c.screen;
        }
    }
}
