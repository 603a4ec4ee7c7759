/*
 * Tests WinUserNotificationCenter against the faked notification service. A shown notification
 * reaches the fake with its app name, image and text lines. Close reasons from the service become
 * logged dismissal lines. An activation logs once and opens the download page. A service failure
 * returns false and logs its code. Each test reads its outcome from the fakes' records (shown
 * list, log lines, opened URLs), so tests that never reset the log expect it to hold only their
 * own lines.
 */
#include "AppVersion.h"
#include "Fakes.h"
#include "GuiFakes.h"
#include "ProgramUrls.h"
#include "WinUserNotificationCenter.h"

#include <gtest/gtest.h>

namespace {

// Builds a new notification on each call, so no two shows share one object; the second text line
// carries an embedded newline.
std::shared_ptr<UserNotification> newVersionNotification()
{
    auto notification = std::make_shared<UserNotification>();
    notification->imageFile = QStringLiteral("/tmp/TVN_128.png");
    notification->textLine[0] = QStringLiteral("Nuova versione");
    notification->textLine[1] = QStringLiteral("Disponibile la versione 2.48\nScaricala dal sito");
    return notification;
}

} // namespace

TEST(Notifications, ShownNotificationCarriesItsImageAndLines)
{
    // Static setup run before any centre is built; the version comes from AppVersion, so the test
    // follows the build's own version.
    UserNotificationCenter::configureAUMI(QStringLiteral("example.tirvana.Tirvana"), QStringLiteral("ZorudIdozudor"),
                                          QStringLiteral("4242"), AppVersion::VersioneMaxjMin());
    WinUserNotificationCenter centre(QStringLiteral("ZorudIdozudor"), QStringLiteral("ZorudIdozudor"));
    EXPECT_TRUE(centre.ShowNotification(newVersionNotification()));
    // ASSERT rather than EXPECT, because the indexing into shown[0] below needs exactly one entry
    // to be there.
    ASSERT_EQ(fakes::notifications().shown.size(), 1u);
    EXPECT_EQ(fakes::notifications().lastAppName, QStringLiteral("ZorudIdozudor"));
    EXPECT_EQ(fakes::notifications().shown[0].imageFile, QStringLiteral("/tmp/TVN_128.png"));
    EXPECT_EQ(fakes::notifications().shown[0].textLine[0], QStringLiteral("Nuova versione"));
}

TEST(Notifications, ServiceCloseReasonsMapOntoTheDismissalLines)
{
    struct Case
    {
        quint32 serviceReason;
        const char* logged;
    };
    // Reasons 1 to 3 have names; any other value, such as 4 here, is logged as its plain number.
    const Case cases[] = { { 1, "Time Out" }, { 2, "User Cancelled" }, { 3, "Application Hidden" }, { 4, "4" } };
    WinUserNotificationCenter centre(QStringLiteral("ZorudIdozudor"), QStringLiteral("ZorudIdozudor"));
    // The four closes use ids 1, 2, 3 and 4 in step with the four shows, so the test expects the
    // fake to number shown notifications from 1.
    quint32 id = 1;
    for (const Case& c : cases) {
        ASSERT_TRUE(centre.ShowNotification(newVersionNotification()));
        // Resetting between the show and the close leaves only the dismissal line to compare,
        // whatever the show itself logged.
        fakes::log().reset();
        fakes::notifications().close(id++, c.serviceReason);
        EXPECT_EQ(fakes::log().lines(),
                  QStringList { QStringLiteral("WinUserNotificationCenter.Dismissed - r: ")
                                + QString::fromLatin1(c.logged) });
    }
    // dismissReasonText is static and is checked directly: 5 and the negative -3 both come back as
    // their decimal text.
    EXPECT_EQ(WinUserNotificationCenter::dismissReasonText(5), QStringLiteral("5"));
    EXPECT_EQ(WinUserNotificationCenter::dismissReasonText(-3), QStringLiteral("-3"));
}

TEST(Notifications, AClickOpensTheDownloadPageAndItsCloseIsNoDismissal)
{
    WinUserNotificationCenter centre(QStringLiteral("ZorudIdozudor"), QStringLiteral("ZorudIdozudor"));
    ASSERT_TRUE(centre.ShowNotification(newVersionNotification()));
    // Activating id 1 logs the activation and opens the download page. The later close of that
    // same id logs no dismissal, and the close of the unknown id 99 is ignored, so exactly one log
    // line remains.
    fakes::notifications().activate(1);
    fakes::notifications().close(1, 2);
    fakes::notifications().close(99, 2); // not ours
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("WinUserNotificationCenter.Activated - Activated.") });
    // The expected URL is joined to the website constant at compile time by string-literal
    // concatenation.
    EXPECT_EQ(fakes::urlOpener().urls(), QStringList { QStringLiteral(TIRVANA_WEBSITE_URL "/download/?mov=upd") });
}

TEST(Notifications, AFailureReturnsFalseAndLogsTheCode)
{
    // With the service unavailable, the first show fails and logs code 0. Setting a failure code
    // next makes the second failure log that code, 7, so two lines are expected in this order.
    fakes::notifications().available = false;
    WinUserNotificationCenter centre(QStringLiteral("ZorudIdozudor"), QStringLiteral("ZorudIdozudor"));
    EXPECT_FALSE(centre.ShowNotification(newVersionNotification()));
    fakes::notifications().failureCode = 7;
    EXPECT_FALSE(centre.ShowNotification(newVersionNotification()));
    EXPECT_EQ(fakes::log().lines(),
              (QStringList { QStringLiteral("WinUserNotificationCenter.Failed - ErrorCode: 0"),
                             QStringLiteral("WinUserNotificationCenter.Failed - ErrorCode: 7") }));
}
