#include "OnlinePlay.h"

#include "TB01_GIOCAONLINE.h"

#include <gtest/gtest.h>

// Readable failures for the text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace onlineplay;

const QUrl kOrigin = loopbackOrigin(QUrl(QStringLiteral("http://127.0.0.1:8123")));

TEST(OnlinePlayAddresses, TestOriginIsLoopbackHttpOnAnExplicitPort)
{
    const struct
    {
        const char* given;
        const char* origin; // empty: refused
    } cases[] = {
        { "http://127.0.0.1:8123", "http://127.0.0.1:8123" },
        { "http://127.0.0.1:8123/pagina?x=1#f", "http://127.0.0.1:8123" },
        { "http://127.0.0.1", "" },
        { "https://127.0.0.1:8123", "" },
        { "http://localhost:8123", "" },
        { "http://10.0.0.1:8123", "" },
        { "http://utente:segreto@127.0.0.1:8123", "" },
        { "file:///tmp", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(loopbackOrigin(QUrl(QString::fromLatin1(c.given))).toString(), QString::fromLatin1(c.origin))
            << c.given;
}

TEST(OnlinePlayAddresses, NavigationPolicyByFrameSchemeAndHost)
{
    const struct
    {
        const char* url;
        bool mainFrame;
        bool withOrigin;
        bool allowed;
    } cases[] = {
        { "https://www.sito.example/gioca?s=1", true, false, true },
        { "https://www.sito.example/frame", false, false, true },
        { "HTTPS://WWW.SITO.EXAMPLE/", true, false, true },
        { "https://", true, false, false },
        { "http://www.sito.example/", true, false, false },
        { "http://www.sito.example/", false, false, false },
        // The test origin: http there, in both frames, and nowhere else.
        { "http://127.0.0.1:8123/pagina", true, true, true },
        { "http://127.0.0.1:8123/pagina", false, true, true },
        { "http://127.0.0.1:8123/pagina", true, false, false },
        { "http://127.0.0.1:8124/pagina", true, true, false },
        { "http://127.0.0.1/pagina", true, true, false },
        { "http://localhost:8123/pagina", true, true, false },
        { "http://utente@127.0.0.1:8123/pagina", true, true, false },
        // Local and script schemes never, in any frame.
        { "file:///etc/passwd", true, true, false },
        { "file:///etc/passwd", false, true, false },
        { "data:text/html,<b>x</b>", true, true, false },
        { "data:text/html,<b>x</b>", false, true, false },
        { "javascript:alert(1)", true, true, false },
        { "javascript:alert(1)", false, true, false },
        { "qrc:/pagina.html", true, true, false },
        { "qrc:/pagina.html", false, true, false },
        { "blob:https://www.sito.example/123", false, true, false },
        // Blank frames only inside a page.
        { "about:blank", true, true, false },
        { "about:blank", false, true, true },
        { "about:srcdoc", false, true, true },
        { "about:srcdoc", true, true, false },
        { "about:config", false, true, false },
        { "tirvana://apri", true, true, false },
        { "tirvana://apri", false, true, false },
        { "ftp://www.sito.example/", true, true, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(navigationAllowed(QUrl(QString::fromLatin1(c.url)), c.mainFrame, c.withOrigin ? kOrigin : QUrl()),
                  c.allowed)
            << c.url << (c.mainFrame ? " main" : " sub") << (c.withOrigin ? " with origin" : "");
    }
}

TEST(OnlinePlayAddresses, SiteAddressOnlyForWellFormedHttpsOrTheTestOrigin)
{
    const struct
    {
        qint64 id;
        const char* stored;
        bool withOrigin;
        const char* opened; // empty: refused
    } cases[] = {
        { 3, "https://www.sito.example/gioca", false, "https://www.sito.example/gioca" },
        { 3, "  https://www.sito.example/gioca \r\n", false, "https://www.sito.example/gioca" },
        { 3, "http://www.sito.example/gioca", false, "" },
        { 3, "http://www.sito.example/gioca", true, "" },
        { 3, "www.sito.example", false, "" },
        { 3, "", false, "" },
        { 3, "javascript:alert(1)", true, "" },
        { 3, "file:///etc/passwd", true, "" },
        { 3, "https://", false, "" },
        { 0, "https://www.sito.example/", false, "" },
        { 3, "http://127.0.0.1:8123/sito", true, "http://127.0.0.1:8123/sito" },
        { 3, "http://127.0.0.1:8123/sito", false, "" },
        { 0, "http://127.0.0.1:8123/sito", true, "" },
    };
    for (const auto& c : cases) {
        TB01_GIOCAONLINE site;
        site.TB01_ID = c.id;
        site.TB01_CODICE = QStringLiteral("SISAL");
        site.TB01_URL = QString::fromLatin1(c.stored);
        EXPECT_EQ(siteAddress(&site, c.withOrigin ? kOrigin : QUrl()).toString(), QString::fromLatin1(c.opened))
            << c.id << " '" << c.stored << "'";
    }
    // A key the dictionary lacks gives no record.
    EXPECT_TRUE(siteAddress(nullptr).isEmpty());
    EXPECT_TRUE(siteAddress(nullptr, kOrigin).isEmpty());
}

TEST(OnlinePlayAddresses, LoggedAddressDropsCredentialsQueryAndFragment)
{
    const struct
    {
        const char* url;
        const char* logged;
    } cases[] = {
        { "https://www.sito.example/gioca?sessione=abc123&x=1#conto", "https://www.sito.example/gioca" },
        { "https://utente:segreto@www.sito.example/", "https://www.sito.example/" },
        { "http://127.0.0.1:8123/sito?token=1", "http://127.0.0.1:8123/sito" },
        { "https://www.sito.example", "https://www.sito.example" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(loggedAddress(QUrl(QString::fromLatin1(c.url))), QString::fromLatin1(c.logged)) << c.url;
    EXPECT_EQ(refusedTarget(QUrl(QStringLiteral("http://altro.example:81/x?y=1"))),
              QStringLiteral("http altro.example"));
    EXPECT_EQ(refusedTarget(QUrl(QStringLiteral("javascript:alert(1)"))), QStringLiteral("javascript"));
}

// ---- The column list ------------------------------------------------------------------------------

TEST(OnlinePlayColumns, CellTextsArePlainDecimals)
{
    ClsColonna column;
    column.ID = 1234;
    column.Num1 = 7;
    column.Num2 = 10;
    column.Num3 = 23;
    column.Num4 = 45;
    column.Num5 = 67;
    column.Num6 = 90;
    const char* expected[] = { "1234°", "7", "10", "23", "45", "67", "90", "" };
    for (int cell = 0; cell < 8; ++cell)
        EXPECT_EQ(cellText(column, cell), QString::fromUtf8(expected[cell])) << cell;
    EXPECT_EQ(cellText(column, -1), QString());
}

TEST(OnlinePlayColumns, SelectedSlipIsTheBlockOfFiveHoldingTheSelectedRow)
{
    const struct
    {
        int row;
        int start;
    } starts[] = { { 0, 0 }, { 4, 0 }, { 5, 5 }, { 6, 5 }, { 9, 5 }, { 10, 10 }, { 1234, 1230 }, { -1, -1 } };
    for (const auto& s : starts)
        EXPECT_EQ(slipStart(s.row), s.start) << s.row;

    const struct
    {
        int selected;
        std::vector<int> highlighted; // among rows 0..14
    } cases[] = {
        { 0, { 0, 1, 2, 3, 4 } }, { 4, { 0, 1, 2, 3, 4 } },       { 5, { 5, 6, 7, 8, 9 } },
        { 6, { 5, 6, 7, 8, 9 } }, { 14, { 10, 11, 12, 13, 14 } }, { -1, {} },
    };
    for (const auto& c : cases) {
        std::vector<int> highlighted;
        for (int row = 0; row < 15; ++row) {
            if (inSelectedSlip(row, c.selected))
                highlighted.push_back(row);
        }
        EXPECT_EQ(highlighted, c.highlighted) << "selected " << c.selected;
    }

    std::vector<int> dividers;
    for (int row = 0; row < 16; ++row) {
        if (dividerAbove(row))
            dividers.push_back(row);
    }
    EXPECT_EQ(dividers, (std::vector<int> { 5, 10, 15 }));
}

TEST(OnlinePlayColumns, CellLooksBySlipParityAndColumn)
{
    const SlipColours colours;
    const struct
    {
        int row;
        int cell;
        int selected;
        QColor fill;
        QColor text;
        int pixels;
    } cases[] = {
        { 0, 0, 0, colours.ColorSchedBackSel, colours.ColorTextPosSel, 12 },
        { 4, 3, 0, colours.ColorRowBackSel, colours.ColorCellTextSel, 14 },
        { 5, 0, 0, colours.ColorSchedBackAlt, colours.ColorTextPos, 12 },
        { 6, 0, 0, colours.ColorSchedBack, colours.ColorTextPos, 12 },
        { 5, 1, 0, colours.ColorRowBackAlt, colours.ColorCellText, 14 },
        { 6, 6, 0, colours.ColorRowBack, colours.ColorCellText, 14 },
        { 9, 2, 6, colours.ColorRowBackSel, colours.ColorCellTextSel, 14 },
        { 2, 2, -1, colours.ColorRowBack, colours.ColorCellText, 14 },
        { 3, 0, -1, colours.ColorSchedBackAlt, colours.ColorTextPos, 12 },
    };
    for (const auto& c : cases) {
        const CellLook look = cellLook(colours, c.row, c.cell, c.selected);
        EXPECT_EQ(look.fill, c.fill) << c.row << "," << c.cell << " selected " << c.selected;
        EXPECT_EQ(look.text, c.text) << c.row << "," << c.cell << " selected " << c.selected;
        EXPECT_EQ(look.textPixels, c.pixels) << c.row << "," << c.cell;
    }
}

} // namespace
