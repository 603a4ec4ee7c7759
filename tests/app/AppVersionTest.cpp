#include "AppVersion.h"

#include <gtest/gtest.h>

TEST(AppVersion, VersionTextPadsAndCutsTheMinorNumber)
{
    EXPECT_EQ(AppVersion::VersioneMaxjMin(), QStringLiteral("2.47"));
    EXPECT_EQ(AppVersion::VersioneMaxjMin(2, 5), QStringLiteral("2.05"));
    EXPECT_EQ(AppVersion::VersioneMaxjMin(3, 123), QStringLiteral("3.23"));
}

TEST(AppVersion, EndOfLiraIsMidnightOfTenthDecember2000)
{
    const QDateTime end = AppVersion::DataFineLire();
    EXPECT_FALSE(QDateTime(QDate(2000, 12, 10), QTime(0, 0, 0)) < end);
    EXPECT_TRUE(QDateTime(QDate(2000, 12, 9), QTime(23, 59, 59)) < end);
    // A new value at every read: changing one does not change the next.
    QDateTime changed = AppVersion::DataFineLire();
    changed = changed.addDays(5);
    EXPECT_EQ(AppVersion::DataFineLire(), end);
}

TEST(AppVersion, YesCaptionIsTheSameForEveryLanguage)
{
    EXPECT_EQ(AppVersion::kYes(), QStringLiteral("Yes"));
    EXPECT_EQ(AppVersion::kYes(QStringLiteral("it")), QStringLiteral("Yes"));
}
