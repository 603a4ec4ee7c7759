// The colour tables and the average-prizes window on real archive files; the six chart and table
// windows opened modally, closed by Esc, "Chiudi" and the close box, and their guide pages.

#include "AveragePrizes.h"
#include "Canvas.h"
#include "ColourTable.h"
#include "ModalDialog.h"
#include "ProgramUrls.h"
#include "StatsFixture.h"
#include "contImpMediVinc.h"
#include "wStatsAndamentoNumeri.h"
#include "wStatsAndamentoRitardi.h"
#include "wStatsCronomia.h"
#include "wStatsFirmaGrafica.h"
#include "wStatsImpMediVinc.h"

#include <QDir>
#include <QLabel>
#include <QLocale>

#include <functional>

namespace {

/// A pixel of a cell's fill, clear of its outline and of both texts.
QColor fillOf(const QImage& table, int n)
{
    // Three pixels right and down from the cell's origin lands inside the fill. The origin itself
    // lies on the CCCCCC outline, as the empty-table test reads at (0, 20).
    return table.pixelColor(colourtable::cellOrigin(n) + QPoint(3, 3));
}

} // namespace

// ---- Colour tables ------------------------------------------------------------------------------

class ColourTableTest : public StatsTest
{
protected:
    /// One statistics row per number: counts fall with the number (49 and 50 share 102) and
    /// last dates rise with it, so in both rankings number n holds rank n.
    void writeNumbers()
    {
        // Writes counts as 200 − 2n except for 50, so 1 gets 198, 49 gets 102 and 50 gets 102
        // instead of 100. That makes 49 and 50 the only tie.
        for (int n = 1; n <= 90; ++n) {
            const int count = n == 50 ? 102 : 200 - 2 * n;
            // Dates are 2000-01-01 plus n days, so number 1 was last drawn on 2000-01-02, the
            // oldest date, and 90 on the newest.
            const QString date = QDate(2000, 1, 1).addDays(n).toString(Qt::ISODate);
            // Values in column order: the number, its count, its last date, then 2000 and the
            // number again.
            ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("insert into ST03_NUMBERS values (%1, %2, '%3', 2000, %1)")
                                                .arg(n)
                                                .arg(count)
                                                .arg(date)));
        }
    }
};

// 49 and 50 both have 102 exits, yet they rank 49 and 50. The tie goes to the lower number, so
// every number n ends up at rank n.
TEST_F(ColourTableTest, FrequenciesRankAll90NumbersTiesByNumber)
{
    writeNumbers();
    auto window = open<wStatsCronomiaFreq>();
    // dicPos maps each number's text to its rank. dicNumeri maps it to the text shown in its cell,
    // here the count.
    ASSERT_EQ(window->dicPos.size(), 90);
    ASSERT_EQ(window->dicNumeri.size(), 90);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(window->dicPos.value(QString::number(n)), n) << n;
    EXPECT_EQ(window->dicNumeri.value(QStringLiteral("49")), QStringLiteral("102"));
    EXPECT_EQ(window->dicNumeri.value(QStringLiteral("50")), QStringLiteral("102"));
    EXPECT_EQ(window->dicNumeri.value(QStringLiteral("1")), QStringLiteral("198"));

    // The whole table is 400 × 360 pixels, and each cell's fill comes from its rank through
    // rankColour. Rank 1 is green and rank 90 is full red.
    const QImage table = window->picNumeri->grab().toImage();
    ASSERT_EQ(table.size(), QSize(400, 360));
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(fillOf(table, n), colourtable::rankColour(n)) << n;
    EXPECT_EQ(fillOf(table, 1), QColor(0x03, 0xFC, 0x00));
    EXPECT_EQ(fillOf(table, 90), QColor(0xFF, 0x00, 0x00));
    // The outline of every cell in CCCCCC: the left edge of 23's cell.
    EXPECT_EQ(table.pixelColor(80, 100), QColor(0xCC, 0xCC, 0xCC));
}

// Number 1 has the oldest last draw, so it ranks first. Its cell text is that date written as
// dd/MM/yy: 2000-01-02 becomes "02/01/00".
TEST_F(ColourTableTest, DelaysRankByTheOldestLastDrawWithItsDate)
{
    writeNumbers();
    auto window = open<wStatsCronomiaRit>();
    EXPECT_EQ(window->dicPos.value(QStringLiteral("1")), 1);
    EXPECT_EQ(window->dicNumeri.value(QStringLiteral("1")), QStringLiteral("02/01/00"));
    EXPECT_EQ(window->dicPos.value(QStringLiteral("90")), 90);
    const QImage table = window->picNumeri->grab().toImage();
    EXPECT_EQ(fillOf(table, 1), QColor(0x03, 0xFC, 0x00));
    EXPECT_EQ(fillOf(table, 43), QColor(0x81, 0x7E, 0x00));
    // In the delay table, rank 86 already shows the same full red that rank 90 shows in the
    // frequency table.
    EXPECT_EQ(fillOf(table, 86), QColor(0xFF, 0x00, 0x00));
}

// Without rows in ST03_NUMBERS, both maps stay empty and every cell is filled white, but the
// CCCCCC outline is still drawn. Esc must still hide the window.
TEST_F(ColourTableTest, AnEmptyTableShowsWhiteCellsAndCloses)
{
    // Both window types are held through ColourTableWindow, so a single loop body can check each
    // of them.
    for (const auto& make : std::vector<std::function<std::unique_ptr<ColourTableWindow>()>> {
             [this] { return std::unique_ptr<ColourTableWindow>(open<wStatsCronomiaFreq>()); },
             [this] { return std::unique_ptr<ColourTableWindow>(open<wStatsCronomiaRit>()); } }) {
        auto window = make();
        EXPECT_TRUE(window->dicPos.isEmpty());
        EXPECT_TRUE(window->dicNumeri.isEmpty());
        const QImage table = window->picNumeri->grab().toImage();
        for (int n : { 1, 45, 90 })
            EXPECT_EQ(fillOf(table, n), QColor(0xFF, 0xFF, 0xFF)) << n;
        EXPECT_EQ(table.pixelColor(0, 20), QColor(0xCC, 0xCC, 0xCC));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // Esc only hides the window here; the object lives on in its unique_ptr until the next
        // pass.
        EXPECT_FALSE(window->isVisible());
    }
}

// ---- Average prizes ---------------------------------------------------------------------------

class AveragePrizesTest : public StatsTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, and only then is the locale switched. Number formatting for
        // the labels therefore happens under English defaults.
        StatsTest::SetUp();
        // An English process locale: the page still shows Italian separators.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        // The C locale is restored before the base teardown, so later tests don't inherit the
        // English default.
        QLocale::setDefault(QLocale::c());
        StatsTest::TearDown();
    }
    /// The six value labels, lblInfoMed2, 3, 4, 5, 5p, 6.
    static QStringList labels(const wStatsImpMediVinc& window)
    {
        // All six amounts are labels inside the cntRiep summary box.
        const contImpMediVinc* box = window.cntRiep;
        return { box->lblInfoMed2->text(), box->lblInfoMed3->text(),  box->lblInfoMed4->text(),
                 box->lblInfoMed5->text(), box->lblInfoMed5p->text(), box->lblInfoMed6->text() };
    }
    /// A prize row with the amounts per winner of the categories 2, 3, 4, 5, 6 and 5+1.
    static void prizes(int concorso, std::array<double, 6> quotas)
    {
        // A tier with a quota above zero gets one winner, and a zero quota gets none. This is how
        // a draw "without winners" in a category is made.
        mDB::PrizeTable table;
        for (size_t tier = 0; tier < quotas.size(); ++tier)
            table.tiers[tier] = { quotas[tier] > 0 ? 1 : 0, quotas[tier] };
        // Each call adds one prize row for the 2020 year under the given draw number.
        ASSERT_TRUE(mDB::Insert_ES02(2020, concorso, std::nullopt, table));
    }
};

// Worked averages: category 2 is (5 + 7) / 2 = 6 and category 3 is (30 + 50) / 2 = 40. Category 5
// has winners only in draw 1, so it is 30000, not 15000. The fifth label (5+1) shows the 1000000
// of draw 2 alone. Category 6 has no winners, so it shows 0,00.
TEST_F(AveragePrizesTest, TheAveragesOfEachCategoryLeaveOutDrawsWithoutWinners)
{
    prizes(1, { 5, 30, 300, 30000, 0, 0 });
    prizes(2, { 7, 50, 500, 0, 0, 1000000 });
    auto window = open<wStatsImpMediVinc>();
    EXPECT_EQ(labels(*window),
              QStringList({ "6,00 €", "40,00 €", "400,00 €", "30.000,00 €", "1.000.000,00 €", "0,00 €" }));
    // The box: white with a 191919 border and text.
    EXPECT_EQ(window->cntRiep->ColorBack(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(window->cntRiep->ColorBorder(), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(window->cntRiep->ColorText(), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(window->cntRiep->BorderWith(), 1);
    // The box is 270 × 202 pixels. Its left column (x 0) and bottom row (y 201) are the one-pixel
    // 191919 border, and its inside is white.
    EXPECT_EQ(window->cntRiep->geometry(), QRect(360, 62, 270, 202));
    const QImage box = window->cntRiep->grab().toImage();
    EXPECT_EQ(box.pixelColor(0, 100), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(box.pixelColor(120, 201), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(box.pixelColor(130, 30), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(AveragePrizesTest, AnEmptyPrizeTableShowsZeroAmounts)
{
    auto window = open<wStatsImpMediVinc>();
    EXPECT_EQ(labels(*window), QStringList(6, QStringLiteral("0,00 €")));
}

TEST_F(AveragePrizesTest, AFailedQueryLeavesTheStartingTexts)
{
    // Dropping the prize table makes the window's query fail. The labels then keep their starting
    // "0,00" without a euro sign, and the window still opens.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("drop table ES02_MONTEPREMI")));
    auto window = open<wStatsImpMediVinc>();
    EXPECT_EQ(labels(*window), QStringList(6, QStringLiteral("0,00")));
    EXPECT_TRUE(window->isVisible());
}

// ---- The six windows, modal -------------------------------------------------------------------

namespace {

// A name for failure messages and the gallery file, a maker that builds the window under a given
// parent, and the expected title and fixed size. Help is the path added to the website URL when
// the guide is opened.
struct WindowCase
{
    const char* name;
    std::function<StatsWindow*(QWidget*)> make;
    QString title;
    QSize size;
    QString help;
};

std::vector<WindowCase> windowCases()
{
    return {
        { "AndamentoNumeri", [](QWidget* p) { return new wStatsAndamentoNumeri(p); },
          QStringLiteral("Andamento dei numeri nel tempo"), QSize(960, 480), QStringLiteral("/andamento-numeri/") },
        { "AndamentoRitardi", [](QWidget* p) { return new wStatsAndamentoRitardi(p); },
          QStringLiteral("Andamento dei ritardi per numero"), QSize(980, 700), QStringLiteral("/andamento-ritardi/") },
        { "FirmaGrafica", [](QWidget* p) { return new wStatsFirmaGrafica(p); },
          QStringLiteral("Firma Grafica Estrazioni"), QSize(620, 520), QStringLiteral("/firma-grafica-estrazioni/") },
        { "CronomiaFreq", [](QWidget* p) { return new wStatsCronomiaFreq(p); }, QStringLiteral("Cronomia Frequenze"),
          QSize(600, 600), QStringLiteral("/cronomia-frequenze/") },
        { "CronomiaRit", [](QWidget* p) { return new wStatsCronomiaRit(p); }, QStringLiteral("Cronomia Ritardi"),
          QSize(600, 600), QStringLiteral("/cronomia-ritardi/") },
        { "ImpMediVinc", [](QWidget* p) { return new wStatsImpMediVinc(p); },
          QStringLiteral("Importi Medi per Vincita"), QSize(650, 300), QStringLiteral("/importi-medi/") },
    };
}

} // namespace

// Six windows times three ways of closing gives eighteen modal runs. Each run opens the guide
// exactly once.
TEST_F(StatsTest, ChartWindowsOpenModallyAndCloseThreeWays)
{
    write(synthetic::randomDraws(60, 3));
    // Created up front so the screenshots saved on the Esc passes have a folder to go into.
    QDir().mkpath(QStringLiteral(TIRVANA_GALLERY_DIR));
    enum Closing
    {
        Escape,
        Chiudi,
        CloseBox
    };
    for (const WindowCase& c : windowCases()) {
        for (Closing closing : { Escape, Chiudi, CloseBox }) {
            // Cleared on every pass, so the URL list compared at the end holds only this run's
            // guide call.
            fakes::urlOpener().reset();
            // Built with no parent and owned by the unique_ptr, so it can still be checked after
            // its modal run ends.
            std::unique_ptr<StatsWindow> window(c.make(nullptr));
            bool stayedOpen = false;
            answerDialog<StatsWindow>([&] { window->ShowModal(); },
                                      [&](StatsWindow& shown) {
                                          EXPECT_EQ(shown.windowTitle(), c.title) << c.name;
                                          EXPECT_EQ(shown.size(), c.size) << c.name;
                                          // Equal minimum and maximum sizes mean the window cannot
                                          // be resized.
                                          EXPECT_EQ(shown.minimumSize(), shown.maximumSize()) << c.name;
                                          // Pushing "Guida" must leave the modal window open; this
                                          // is read before any of the three closings.
                                          shown.cmdGuida->Push();
                                          stayedOpen = shown.isVisible();
                                          if (closing == Escape) {
                                              // A screenshot is saved only on the Esc pass, so the
                                              // gallery gets one picture per window.
                                              shown.grab().save(QStringLiteral(TIRVANA_GALLERY_DIR "/")
                                                                + QString::fromLatin1(c.name) + ".png");
                                              QTest::keyClick(&shown, Qt::Key_Escape);
                                          } else if (closing == Chiudi) {
                                              QTest::mouseClick(shown.cmdClose, Qt::LeftButton);
                                          } else {
                                              shown.close();
                                          }
                                      });
            EXPECT_TRUE(stayedOpen) << c.name;
            // By the time ShowModal has returned, each way of closing has hidden the window.
            EXPECT_FALSE(window->isVisible()) << c.name << closing;
            EXPECT_EQ(fakes::urlOpener().urls(), QStringList { QStringLiteral(TIRVANA_WEBSITE_URL) + c.help })
                << c.name;
        }
    }
}
