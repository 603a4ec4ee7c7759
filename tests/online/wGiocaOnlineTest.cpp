#include "CaptionCheck.h"
#include "OnlineFixture.h"

#include "OnlinePage.h"
#include "ProgramUrls.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace {

const QColor kSlipOrdinal(0x80, 0x80, 0x80);
const QColor kSlipNumber(0x0F, 0x7F, 0xFE);
const QColor kDivider(0xC0, 0xC0, 0xC0);

/// The column list as painted: a grab of its rows' area.
QImage paintedRows(ListGrid* grid)
{
    grid->viewport()->repaint();
    return grid->viewport()->grab().toImage();
}

/// The colour inside a cell of a row position (past the last row too), clear of its text and its
/// dividers.
QColor cellColour(const QImage& rows, int row, int column)
{
    const int x = column == 0 ? 3 : 46 + 35 * (column - 1) + 3;
    return QColor(rows.pixel(x, row * 25 + 4));
}

class NoSystemTest : public OnlineTest
{
};

TEST_F(NoSystemTest, PlayButtonIsOffWithoutASelectedSystem)
{
    EXPECT_EQ(page->grdSistemi->SelectedRow(), -1);
    EXPECT_FALSE(page->cmdGiocaOnline->isEnabled());
    QTest::mouseClick(page->cmdGiocaOnline, Qt::LeftButton);
    EXPECT_EQ(links.openings, 0);
    EXPECT_EQ(playWindows(), 0);
}

class SevenColumnsTest : public OnlineTest
{
protected:
    void prepare() override { saveSystem(QStringLiteral("Sette"), 7, 1, 3); }
};

TEST_F(SevenColumnsTest, OpensWithTheColumnsInSlipsOfFive)
{
    ASSERT_TRUE(page->cmdGiocaOnline->isEnabled());
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(links.openings, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gioca OnLine"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // The design size, bounded by the screen (800 x 800 on the offscreen platform) less the window's
    // frame.
    EXPECT_EQ(window->size(),
              QSize(1160, 740).boundedTo(
                  window->screen()->availableGeometry().marginsRemoved(window->windowHandle()->frameMargins()).size()));
    EXPECT_EQ(window->minimumSize(), QSize(64, 64));
    // Nothing loads until a site button is pressed.
    EXPECT_TRUE(window->oHTML->url().isEmpty());
    EXPECT_TRUE(window->sUrlSchedina.isEmpty());

    ListGrid* grid = window->grdColonne;
    EXPECT_EQ(grid->ColumnCount(), 7);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Col."));
    EXPECT_EQ(grid->model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("N.6"));
    EXPECT_EQ(grid->columnWidth(0), 46);
    EXPECT_EQ(grid->columnWidth(3), 35);
    EXPECT_EQ(texts(grid, 0), (QStringList { "1°", "2°", "3°", "4°", "5°", "6°", "7°" }));
    EXPECT_EQ(texts(grid, 1), (QStringList { "3", "4", "5", "6", "7", "8", "9" }));
    EXPECT_EQ(texts(grid, 6), (QStringList { "8", "9", "10", "11", "12", "13", "14" }));
    EXPECT_EQ(grid->SelectedRow(), 0);
    // The window's own colours, but for the three the page hands over.
    EXPECT_EQ(window->ColorRowBack, QColor(0xFF, 0xFE, 0xFE));
    EXPECT_EQ(window->ColorRowBackAlt, page->ColorRowBackAlt);
    EXPECT_EQ(window->ColorCellDivider, page->ColorCellDivider);
    EXPECT_EQ(window->ColorRowBackSel, kSlipNumber);

    const QImage rows = paintedRows(grid);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cellColour(rows, row, 0), kSlipOrdinal) << row;
        EXPECT_EQ(cellColour(rows, row, 3), kSlipNumber) << row;
        EXPECT_EQ(QColor(rows.pixel(20, row * 25)), kSlipOrdinal) << "no divider above row " << row;
    }
    EXPECT_EQ(cellColour(rows, 5, 0), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(cellColour(rows, 5, 3), QColor(0xFF, 0xFB, 0xEC));
    EXPECT_EQ(cellColour(rows, 6, 0), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(cellColour(rows, 6, 3), QColor(0xFF, 0xFE, 0xFE));
    EXPECT_EQ(QColor(rows.pixel(20, 125)), kDivider) << "divider above row 5";
    EXPECT_EQ(QColor(rows.pixel(100, 125)), kDivider) << "divider above row 5";
    EXPECT_EQ(QColor(rows.pixel(46, 30)), kDivider) << "ordinal column's divider";

    // Selecting row 6 moves the slip to rows 5 to 9, the empty positions included.
    grid->setSelectedRow(6);
    const QImage moved = paintedRows(grid);
    for (int row = 5; row < 10; ++row) {
        EXPECT_EQ(cellColour(moved, row, 0), kSlipOrdinal) << row;
        EXPECT_EQ(cellColour(moved, row, 2), kSlipNumber) << row;
    }
    EXPECT_EQ(cellColour(moved, 0, 0), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(cellColour(moved, 4, 2), QColor(0xFF, 0xFE, 0xFE));
    EXPECT_EQ(cellColour(moved, 3, 2), QColor(0xFF, 0xFB, 0xEC));

    // A heading click never sorts.
    QHeaderView* heading = grid->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(1) + 10, heading->height() / 2));
    EXPECT_EQ(texts(grid, 1), (QStringList { "3", "4", "5", "6", "7", "8", "9" }));
}

TEST_F(SevenColumnsTest, ShowsEveryCaptionWholeAtItsDesignSize)
{
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    window->resize(1160, 740);
    QApplication::processEvents();
    const QStringList clipped = captioncheck::clippedCaptions(window);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SevenColumnsTest, WebViewIsLockedDown)
{
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->oHTML->page(), window->page());
    EXPECT_EQ(window->page()->profile(), window->profile());
    EXPECT_FALSE(window->profile()->isOffTheRecord());
    EXPECT_EQ(window->profile()->persistentStoragePath(), links.profileFolder);
    EXPECT_TRUE(window->profile()->cachePath().startsWith(links.profileFolder));
    const QWebEngineSettings* settings = window->page()->settings();
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    EXPECT_EQ(window->page()->webChannel(), nullptr);
}

class TwoSystemsTest : public OnlineTest
{
protected:
    void prepare() override
    {
        first = saveSystem(QStringLiteral("Primo"), 7, 1, 3);
        second = saveSystem(QStringLiteral("Secondo"), 3, 101, 40);
    }
    void selectSystem(qint64 id)
    {
        for (int row = 0; row < page->grdSistemi->RowCount(); ++row) {
            if (page->grdSistemi->RowTag(row).toMap().value(QStringLiteral("SS01_ID")).toLongLong() == id)
                page->grdSistemi->setSelectedRow(row);
        }
        ASSERT_EQ(page->selectedSystem().value(QStringLiteral("SS01_ID")).toLongLong(), id);
    }
    qint64 first = 0;
    qint64 second = 0;
};

TEST_F(TwoSystemsTest, SecondPressRefillsTheSameWindow)
{
    selectSystem(first);
    QPointer<wGiocaOnline> window = play();
    ASSERT_TRUE(window);
    window->grdColonne->setSelectedRow(4);

    // Another system on the page changes nothing in the window until the button is pressed.
    selectSystem(second);
    EXPECT_EQ(window->grdColonne->RowCount(), 7);
    EXPECT_EQ(play(), window.data());
    EXPECT_EQ(playWindows(), 1);
    EXPECT_EQ(texts(window->grdColonne, 0), (QStringList { "101°", "102°", "103°" }));
    EXPECT_EQ(window->grdColonne->SelectedRow(), 0);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(TwoSystemsTest, ClosingAndPressingAgainGivesAFreshWindow)
{
    selectSystem(first);
    QPointer<wGiocaOnline> old = play();
    ASSERT_TRUE(old);
    old->ColorRowBackSel = Qt::red;
    old->sUrlSchedina = QStringLiteral("https://www.sito.example/");
    ASSERT_TRUE(old->close());
    EXPECT_EQ(wGiocaOnline::current(), nullptr);

    // Pressed again before the old window is gone: a new one all the same.
    selectSystem(second);
    QPointer<wGiocaOnline> fresh = play();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.data(), old.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    EXPECT_EQ(playWindows(), 1);
    EXPECT_EQ(fresh->ColorRowBackSel, kSlipNumber);
    EXPECT_EQ(fresh->ColorRowBack, QColor(0xFF, 0xFE, 0xFE));
    EXPECT_TRUE(fresh->sUrlSchedina.isEmpty());
    EXPECT_TRUE(fresh->oHTML->url().isEmpty());
    EXPECT_EQ(texts(fresh->grdColonne, 0), (QStringList { "101°", "102°", "103°" }));
}

/// A system with columns and, selected after it, one without any.
class ThenEmptySystemTest : public TwoSystemsTest
{
protected:
    void prepare() override
    {
        first = saveSystem(QStringLiteral("Pieno"), 7, 1, 3);
        second = saveSystem(QStringLiteral("Vuoto"), 0);
    }
};

TEST_F(ThenEmptySystemTest, ASystemWithoutColumnsEmptiesTheOpenWindow)
{
    selectSystem(first);
    QPointer<wGiocaOnline> window = play();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->grdColonne->RowCount(), 7);
    window->grdColonne->setSelectedRow(3);

    // The previous system's columns must not stay there to be played.
    selectSystem(second);
    EXPECT_EQ(play(), window.data());
    EXPECT_TRUE(window->Ridotte.empty());
    EXPECT_EQ(window->grdColonne->RowCount(), 0);
    EXPECT_EQ(window->grdColonne->SelectedRow(), -1);
    EXPECT_TRUE(window->grdColonne->Cell(0, 0).isEmpty());
    EXPECT_TRUE(window->grdColonne->Cell(0, 1).isEmpty());

    // And a system with columns fills it again.
    selectSystem(first);
    EXPECT_EQ(play(), window.data());
    EXPECT_EQ(texts(window->grdColonne, 0), (QStringList { "1°", "2°", "3°", "4°", "5°", "6°", "7°" }));
    EXPECT_EQ(window->grdColonne->SelectedRow(), 0);
}

TEST_F(SevenColumnsTest, EscapeClosesTheWindow)
{
    QPointer<wGiocaOnline> window = play();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(window->pushChiudi->isDefault());
    EXPECT_FALSE(window->rect().intersects(window->pushChiudi->geometry()));
    QTest::keyClick(window->grdColonne, Qt::Key_Escape);
    EXPECT_EQ(wGiocaOnline::current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(SevenColumnsTest, ResizingKeepsTheRightColumnAtTheRightEdge)
{
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    window->resize(1400, 900);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->width() == 1400; }, 2000));
    EXPECT_EQ(window->cmdGuida->geometry(), QRect(1115, 50, 280, 32));
    EXPECT_EQ(window->grdColonne->geometry(), QRect(1115, 90, 280, 766));
    EXPECT_EQ(window->cmdCompila->geometry(), QRect(1115, 865, 280, 30));
    EXPECT_EQ(window->oHTML->geometry(), QRect(0, 50, 1105, 845));
    EXPECT_EQ(window->cmdGameSisal->geometry(), QRect(5, 5, 100, 40));
    EXPECT_EQ(window->cmdGameBetNow->geometry(), QRect(1055, 5, 100, 40));

    window->resize(64, 64);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->width() == 64; }, 2000));
    EXPECT_EQ(window->size(), QSize(64, 64));
}

TEST_F(SevenColumnsTest, CompilaSchedinaTellsOnlyWithASelectedRow)
{
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    window->grdColonne->setSelectedRow(3);
    QTest::mouseClick(window->cmdCompila, Qt::LeftButton);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    const fakes::DialogCall& call = fakes::dialogs().calls().front();
    EXPECT_EQ(call.kind, QStringLiteral("showMessage"));
    EXPECT_EQ(call.title, QStringLiteral("Gioca OnLine"));
    EXPECT_EQ(call.message, QStringLiteral("Gioca OnLine sospeso temporaneamente"));
    EXPECT_EQ(
        call.explanation.split(QStringLiteral("\r\n\r\n")),
        (QStringList { QStringLiteral("Non è possible giocare OnLine dalla versione 3.27."),
                       QStringLiteral("Sisal ha disattivato le funzionalità di compilazione automatica. Appena "
                                      "Sisal risolverà il problema proponendoci altre soluzioni questa "
                                      "funzionalità sarà riattivata."),
                       QStringLiteral("Purtroppo non possiamo intervenire su servizi esterni al nostro software."),
                       QStringLiteral("Ci scusiamo per il disagio.") }));
    EXPECT_EQ(call.explanation.count(QStringLiteral("\r\n")), 6);
    EXPECT_EQ(window->grdColonne->SelectedRow(), 3);

    window->grdColonne->setSelectedRow(-1);
    QTest::mouseClick(window->cmdCompila, Qt::LeftButton);
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u);
}

TEST_F(SevenColumnsTest, GuidaOpensTheGuidePage)
{
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdGuida, Qt::LeftButton);
    EXPECT_EQ(fakes::urlOpener().urls(), QStringList { QStringLiteral(TIRVANA_WEBSITE_URL "/gioca-online/") });
    EXPECT_EQ(wGiocaOnline::current(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SevenColumnsTest, SiteButtonsLoadNothingForAMissingOrRefusedAddress)
{
    setSite("SNAI", QStringLiteral("http://www.snai.example/"));
    setSite("LOTTO", QStringLiteral("javascript:alert(1)"));
    setSite("BETNOW", QStringLiteral("https://www.betnow.example/"), 0);
    wGiocaOnline* window = play();
    ASSERT_NE(window, nullptr);
    const struct
    {
        CustImageButton* button;
        const char* key;
    } cases[] = {
        { window->cmdGameSisal, "SISAL" },
        { window->cmdGameSnai, "SNAI" },
        { window->cmdGameLotto, "LOTTO" },
        { window->cmdGameBetNow, "BETNOW" },
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_TRUE(logged(QStringLiteral("wGiocaOnline.ApriSito() - sito non disponibile: ") + QLatin1String(c.key)))
            << c.key;
    }
    EXPECT_TRUE(window->sUrlSchedina.isEmpty());
    EXPECT_TRUE(window->oHTML->url().isEmpty());
    EXPECT_FALSE(window->page()->isLoading());
}

} // namespace
