#include "AppVersion.h"

#include <gtest/gtest.h>

TEST(AppVersion, VersionTextPadsAndCutsTheMinorNumber)
{
    EXPECT_EQ(AppVersion::VersioneMaxjMin(2, 47), QStringLiteral("2.47"));
    EXPECT_EQ(AppVersion::VersioneMaxjMin(2, 5), QStringLiteral("2.05"));
    EXPECT_EQ(AppVersion::VersioneMaxjMin(3, 123), QStringLiteral("3.23"));
}

TEST(AppVersion, BuildNumberAndReleaseDateAgreeWithTheVersion)
{
    // The start-up reads a database's version text as a number ("2.47" gives 247) and compares it
    // with the build number.
    EXPECT_EQ(AppVersion::kBuild, AppVersion::kMajor * 100 + AppVersion::kMinor % 100);
    EXPECT_EQ(AppVersion::VersioneMaxjMin(), AppVersion::VersioneMaxjMin(AppVersion::kMajor, AppVersion::kMinor));
    EXPECT_TRUE(AppVersion::BuildDate().isValid());
}

TEST(AppVersion, EndOfLiraIsMidnightOfTenthDecember2000)
{
    const QDateTime end = AppVersion::DataFineLire();
    EXPECT_EQ(end, QDateTime(QDate(2000, 12, 10), QTime(0, 0, 0), Qt::LocalTime));
    EXPECT_EQ(end.timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(QDateTime(QDate(2000, 12, 10), QTime(0, 0, 0)) < end);
    EXPECT_TRUE(QDateTime(QDate(2000, 12, 9), QTime(23, 59, 59)) < end);
    // A new value at every read: changing the value a call returned does not change the next.
    AppVersion::DataFineLire().setDate(QDate(2001, 1, 1));
    AppVersion::DataFineLire().setTime(QTime(12, 0));
    EXPECT_EQ(AppVersion::DataFineLire(), end);
    EXPECT_EQ(AppVersion::DataFineLire(), QDateTime(QDate(2000, 12, 10), QTime(0, 0, 0), Qt::LocalTime));
}

TEST(AppVersion, YesCaptionIsTheSameForEveryLanguage)
{
    EXPECT_EQ(AppVersion::kYes(), QStringLiteral("Yes"));
    EXPECT_EQ(AppVersion::kYes(QStringLiteral("it")), QStringLiteral("Yes"));
}
