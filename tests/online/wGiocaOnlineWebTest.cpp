// The web view against pages served on 127.0.0.1: the window is made with the test's loopback
// origin, so its policy and site buttons also accept http there.

#include "OnlineFixture.h"

#include "LocalHttpServer.h"
#include "OnlinePage.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr int kLoadLimitMs = 20000;

QByteArray html(const QString& body)
{
    return (QStringLiteral("<!doctype html><html><head><title>Sito</title></head><body>") + body
            + QStringLiteral("</body></html>"))
        .toUtf8();
}

/// Points the user's data, cache and configuration folders into a folder of the test's own, and
/// QStandardPaths at them as outside the tests; puts everything back when it goes.
class UserFolders
{
    Q_DISABLE_COPY_MOVE(UserFolders)
public:
    UserFolders()
    {
        for (const char* variable : kVariables) {
            m_saved.push_back({ qEnvironmentVariableIsSet(variable), qgetenv(variable) });
            qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(variable))));
        }
        QStandardPaths::setTestModeEnabled(false);
    }
    ~UserFolders()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            if (m_saved[i].first)
                qputenv(kVariables[i], m_saved[i].second);
            else
                qunsetenv(kVariables[i]);
        }
    }
    /// Every file and folder written under them.
    QStringList written() const
    {
        QStringList paths;
        QDirIterator it(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        return paths;
    }

    QTemporaryDir home;

private:
    static constexpr const char* kVariables[] = { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" };
    std::vector<std::pair<bool, QByteArray>> m_saved;
};

class OnlineWebTest : public OnlineTest
{
protected:
    enum Link
    {
        kOtherOrigin,
        kOtherScheme,
        kFile,
        kNewWindow,
        kDownload,
    };

    void prepare() override
    {
        ASSERT_TRUE(server.isListening());
        saveSystem(QStringLiteral("Primo"), 7, 1, 3);
        saveSystem(QStringLiteral("Secondo"), 3, 101, 40);
        server.setPage(
            QStringLiteral("/sito?sessione=abc123"),
            html(QStringLiteral("<style>body{margin:0;font-family:sans-serif}a{display:block;height:40px}</style>"
                                "<a href='%1/x'>altro</a>"
                                "<a href='tirvana://apri'>schema</a>"
                                "<a href='file:///etc/hostname'>file</a>"
                                "<a href='/nuova' target='_blank'>nuova</a>"
                                "<a href='/scarica'>scarica</a>")
                     .arg(other.baseUrl())));
        server.setPage(QStringLiteral("/secondo"), html(QStringLiteral("secondo")));
        server.setPage(QStringLiteral("/nuova"), html(QStringLiteral("nuova")));
        server.setPage(QStringLiteral("/scarica"), QByteArray(2048, 'x'), 200,
                       QByteArrayLiteral("application/octet-stream"));
        setSite("SISAL", server.baseUrl() + QStringLiteral("/sito?sessione=abc123"));
    }

    /// The window the page's button then uses, made with the test origin.
    wGiocaOnline* openWithOrigin()
    {
        new wGiocaOnline(links.profileFolder, QUrl(server.baseUrl()));
        return play();
    }

    /// Presses a site button and waits for the end of the load it starts.
    bool openSite(CustImageButton* button, const QString& loggedUrl)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        const QString line = QStringLiteral("oHTML.DocumentComplete() - Url: ") + loggedUrl;
        return waitFor([&line] { return logged(line); }, kLoadLimitMs);
    }

    /// Clicks a link of the served page as the player does; the links stand one under the other,
    /// each 40 pixels high.
    static void clickLink(wGiocaOnline* window, Link link)
    {
        QTest::mouseClick(window->oHTML->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20 + 40 * link));
    }
    /// Clicks the link, again while `done` does not follow (a click that comes before the page
    /// takes input is lost); whether it followed.
    static bool clickLink(wGiocaOnline* window, Link link, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            clickLink(window, link);
            if (waitFor(done, 3000))
                return true;
        }
        return false;
    }

    LocalHttpServer server;
    LocalHttpServer other;
};

TEST_F(OnlineWebTest, SiteButtonLoadsTheServedPageAndLogsItWithoutItsQuery)
{
    wGiocaOnline* window = openWithOrigin();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));
    EXPECT_EQ(window->sUrlSchedina, server.baseUrl() + QStringLiteral("/sito?sessione=abc123"));
    EXPECT_EQ(window->oHTML->url().toString(), window->sUrlSchedina);
    for (const QString& line : fakes::log().lines())
        EXPECT_FALSE(line.contains(QStringLiteral("abc123"))) << line.toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gioca OnLine"));
    QDir().mkpath(QStringLiteral(TIRVANA_GALLERY_DIR));
    EXPECT_TRUE(window->grab().save(QStringLiteral(TIRVANA_GALLERY_DIR "/wGiocaOnline.png")));

    // A second press of the page's button refills the list and leaves the page loaded.
    const auto requests = server.requests().size();
    page->grdSistemi->setSelectedRow(1);
    EXPECT_EQ(play(), window);
    EXPECT_EQ(texts(window->grdColonne, 0), (QStringList { "101°", "102°", "103°" }));
    EXPECT_EQ(window->sUrlSchedina, server.baseUrl() + QStringLiteral("/sito?sessione=abc123"));
    EXPECT_EQ(window->oHTML->url().toString(), window->sUrlSchedina);
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(OnlineWebTest, LinksToAnotherOriginOrSchemeAreRefusedAndThePageStays)
{
    wGiocaOnline* window = openWithOrigin();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));

    ASSERT_TRUE(clickLink(window, kOtherOrigin,
                          [] { return logged(QStringLiteral("oHTML.CancelLoad() - rifiutato: http 127.0.0.1")); }));
    ASSERT_TRUE(clickLink(window, kOtherScheme,
                          [] { return logged(QStringLiteral("oHTML.CancelLoad() - rifiutato: tirvana apri")); }));
    EXPECT_EQ(window->oHTML->url().path(), QStringLiteral("/sito"));
    clickLink(window, kFile);
    // A last load on the page's own origin marks the end of the clicks above.
    window->page()->runJavaScript(QStringLiteral("location.href = '/secondo';"));
    ASSERT_TRUE(waitFor(
        [this] { return logged(QStringLiteral("oHTML.DocumentComplete() - Url: ") + server.baseUrl() + "/secondo"); },
        kLoadLimitMs));
    EXPECT_TRUE(other.requests().isEmpty());
    EXPECT_EQ(window->sUrlSchedina, server.baseUrl() + QStringLiteral("/sito?sessione=abc123"));
    for (const QString& line : fakes::log().lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("oHTML.DocumentComplete() - Url: file"))) << line.toStdString();
}

TEST_F(OnlineWebTest, ALinkAskingForANewWindowOpensNone)
{
    wGiocaOnline* window = openWithOrigin();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));
    const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
    ASSERT_TRUE(clickLink(window, kNewWindow, [] { return logged(QStringLiteral("oHTML.NewWindow()")); }));
    QTest::qWait(300);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(window->oHTML->url().path(), QStringLiteral("/sito"));
    for (const LocalHttpServer::Request& request : server.requests())
        EXPECT_NE(request.path, QStringLiteral("/nuova"));
}

TEST_F(OnlineWebTest, DownloadsAreCancelledAndPermissionsDenied)
{
    wGiocaOnline* window = openWithOrigin();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));
    QPointer<QWebEngineDownloadRequest> download;
    QObject::connect(window->profile(), &QWebEngineProfile::downloadRequested, window,
                     [&download](QWebEngineDownloadRequest* request) { download = request; });
    ASSERT_TRUE(clickLink(window, kDownload, [] { return logged(QStringLiteral("oHTML.Download() - annullato")); }));
    ASSERT_TRUE(download);
    ASSERT_TRUE(waitFor([&download] { return download->isFinished(); }, kLoadLimitMs));
    EXPECT_EQ(download->state(), QWebEngineDownloadRequest::DownloadCancelled);
    EXPECT_EQ(window->oHTML->url().path(), QStringLiteral("/sito"));

    window->page()->runJavaScript(
        QStringLiteral("Notification.requestPermission().then(function (answer) { document.title = answer; });"));
    ASSERT_TRUE(waitFor([window] { return window->page()->title() == QLatin1String("denied"); }, kLoadLimitMs));
    EXPECT_TRUE(logged(QStringLiteral("oHTML.Permission() - negato: http 127.0.0.1")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gioca OnLine"));
}

TEST_F(OnlineWebTest, ADictionaryReplacedWhileOpenServesTheNextPress)
{
    wGiocaOnline* window = openWithOrigin();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));

    // A synchronisation replaces the dictionary as a whole.
    App::instance()->dicGiocaOnline = {};
    setSite("SISAL", server.baseUrl() + QStringLiteral("/secondo"));
    ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/secondo")));
    EXPECT_EQ(window->sUrlSchedina, server.baseUrl() + QStringLiteral("/secondo"));

    // Another site's button: its own address.
    setSite("SNAI", server.baseUrl() + QStringLiteral("/nuova"));
    ASSERT_TRUE(openSite(window->cmdGameSnai, server.baseUrl() + QStringLiteral("/nuova")));
    EXPECT_EQ(window->sUrlSchedina, server.baseUrl() + QStringLiteral("/nuova"));
}

TEST_F(OnlineWebTest, AnUnreachableAddressIsLoggedAsALoadError)
{
    // An https address, as the data server delivers them, on a port where nothing listens.
    quint16 closed = 0;
    {
        LocalHttpServer gone;
        closed = gone.port();
    }
    setSite("SNAI", QStringLiteral("https://127.0.0.1:%1/").arg(closed));
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdGameSnai, Qt::LeftButton);
    EXPECT_EQ(window->sUrlSchedina, QStringLiteral("https://127.0.0.1:%1/").arg(closed));
    ASSERT_TRUE(waitFor([] { return logged(QStringLiteral("oHTML.Error() - "), true); }, kLoadLimitMs));
    EXPECT_TRUE(logged(QStringLiteral("oHTML.Error() - -102 - net::ERR_CONNECTION_REFUSED")));
    EXPECT_FALSE(logged(QStringLiteral("oHTML.DocumentComplete() - "), true));
}

TEST_F(OnlineWebTest, TheWebProfileWritesOnlyInsideItsFolder)
{
    {
        const UserFolders user;
        wGiocaOnline* window = openWithOrigin();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(openSite(window->cmdGameSisal, server.baseUrl() + QStringLiteral("/sito")));
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The engine goes on writing for a moment after the profile is gone.
        QTest::qWait(1000);
        const QStringList written = user.written();
        EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char('\n')).toStdString();
    }
    for (const char* kept : { "user_prefs.json", "cache", "Cookies" })
        EXPECT_TRUE(QFileInfo::exists(QDir(links.profileFolder).filePath(QString::fromLatin1(kept)))) << kept;
}

TEST_F(OnlineWebTest, WithoutTheTestOriginHttpPagesAreNeverOpened)
{
    // The window the page's button makes on its own: no test origin.
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdGameSisal, Qt::LeftButton);
    EXPECT_TRUE(logged(QStringLiteral("wGiocaOnline.ApriSito() - sito non disponibile: SISAL")));
    EXPECT_TRUE(window->sUrlSchedina.isEmpty());
    // Even asked directly, the page refuses to go there.
    window->oHTML->load(QUrl(server.baseUrl() + QStringLiteral("/secondo")));
    ASSERT_TRUE(
        waitFor([] { return logged(QStringLiteral("oHTML.CancelLoad() - rifiutato: http 127.0.0.1")); }, kLoadLimitMs));
    QTest::qWait(300);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
