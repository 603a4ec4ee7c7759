// The synchronisation window's two replays: what each tick reveals and says, and the replays
// through the window, on real database files.

#include "Fakes.h"
#include "SeedDatabases.h"

#include "Canvas.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "ReplayScript.h"
#include "mDB.h"
#include "userDB.h"
#include "wSync.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// ---- The script ------------------------------------------------------------------------------------------

/// The ticks 1 … last of a replay: what each says, by tick, and the first tick that ends it.
struct ScriptRun
{
    // Pairs of tick and spoken text, in the order spoken. The tests compare the whole vector, so
    // order matters.
    std::vector<std::pair<qint64, QString>> said;
    // Stays 0 when no tick from 1 to last reports the end, since ticks start at 1.
    qint64 end = 0;
};

// Runs the script the same way the window's timer does: each call receives the spoken flags
// returned by the call before. The result records every text by tick and the first tick that
// reports the end.
ScriptRun runScript(const std::vector<replayscript::Reveal>& reveals, qint64 endTick, qint64 last)
{
    ScriptRun run;
    std::vector<bool> said(reveals.size(), false);
    for (qint64 t = 1; t <= last; ++t) {
        // Passing back the flags from the previous tick is what stops a reveal that is still
        // showing from being spoken again on each later tick.
        const replayscript::Tick tick = replayscript::tick(reveals, t, said, endTick);
        for (const QString& text : tick.say)
            run.said.emplace_back(t, text);
        said = tick.said;
        // Only the first ending tick is kept, because later ticks keep reporting ended.
        if (tick.ended && run.end == 0)
            run.end = t;
    }
    return run;
}

// Six drawn numbers, then the Jolly and the SuperStar, as the spoken texts below show.
const replayscript::Draw kDraw { { 7, 23, 45, 61, 78, 90 }, 12, 5 };

TEST(ReplayScript, TheDrawRevealsBallKFromTick50kPlus1AndSaysEachOnce)
{
    const std::vector<replayscript::Reveal> reveals = replayscript::drawReveals(kDraw);
    // One reveal for each of the six numbers, one for the Jolly and one for the SuperStar.
    ASSERT_EQ(reveals.size(), 8U);
    for (size_t k = 0; k < reveals.size(); ++k) {
        // Ball k, counting from 0, first shows at tick 50·(k+1)+1: tick 51 for the first number,
        // tick 401 for the SuperStar.
        const auto first = static_cast<qint64>(50 * (k + 1) + 1);
        EXPECT_FALSE(replayscript::revealed(reveals[k], first - 1)) << "ball " << k + 1;
        EXPECT_TRUE(replayscript::revealed(reveals[k], first)) << "ball " << k + 1;
    }
    // The script runs to tick 500, past its end, to show that no text comes after the last one.
    // The end is expected at 450, 49 ticks after the SuperStar is spoken at 401.
    const ScriptRun run = runScript(reveals, replayscript::drawReplayEnd(5), 500);
    const std::vector<std::pair<qint64, QString>> expected {
        { 51, QStringLiteral("Primo estratto: 7") },    { 101, QStringLiteral("Secondo estratto: 23") },
        { 151, QStringLiteral("Terzo estratto: 45") },  { 201, QStringLiteral("Quarto estratto: 61") },
        { 251, QStringLiteral("Quinto estratto: 78") }, { 301, QStringLiteral("Sesto estratto: 90") },
        { 351, QStringLiteral("Numero Jolly: 12") },    { 401, QStringLiteral("Super Star: 5") },
    };
    EXPECT_EQ(run.said, expected);
    EXPECT_EQ(run.end, 450);
    // A tick past the end, with everything already spoken, still reports ended, so a late timer
    // event cannot restart speech.
    EXPECT_TRUE(replayscript::tick(reveals, 451, std::vector<bool>(8, true), 450).ended) << "passed counts as ended";
}

TEST(ReplayScript, TheVerificationRevealsTheTotalAndEachCategoryFiftyTicksApart)
{
    // byHits is indexed by hits from 0 to 6. The counts for 0 and 1 hits are never spoken, so
    // seven texts result: the total first, then 2 to 5 hits, then 5+1 from fivePlusOne, then 6.
    // They fall at ticks 51 to 351, and the end comes at 400.
    replayscript::Counts counts;
    counts.total = 4;
    counts.byHits = { 1, 1, 2, 3, 4, 5, 7 };
    counts.fivePlusOne = 6;
    const ScriptRun run
        = runScript(replayscript::verificationReveals(counts, 5), replayscript::verificationReplayEnd(5), 450);
    const std::vector<std::pair<qint64, QString>> expected {
        { 51, QStringLiteral("Numeri vincenti: 4") },       { 101, QStringLiteral("Punteggio 2, vincite: 2") },
        { 151, QStringLiteral("Punteggio 3, vincite: 3") }, { 201, QStringLiteral("Punteggio 4, vincite: 4") },
        { 251, QStringLiteral("Punteggio 5, vincite: 5") }, { 301, QStringLiteral("Punteggio 5+1, vincite: 6") },
        { 351, QStringLiteral("Punteggio 6, vincite: 7") },
    };
    EXPECT_EQ(run.said, expected);
    EXPECT_EQ(run.end, 400);
}

// Fills only the six numbers and leaves the other ClsColonna fields at their defaults.
ClsColonna column(std::array<qint64, 6> n)
{
    ClsColonna c;
    c.Num1 = n[0];
    c.Num2 = n[1];
    c.Num3 = n[2];
    c.Num4 = n[3];
    c.Num5 = n[4];
    c.Num6 = n[5];
    return c;
}

// Only the six drawn numbers count as hits, and the order of a column does not matter. A column
// holding 7 23 12 5 has 2 hits, because the Jolly and the SuperStar do not count. Five hits plus
// 12 goes to 5+1 (slot 7). Five hits plus 5 stays at 5. Four hits plus 12 stays at 4, because the
// Jolly matters only at five.
TEST(ReplayScript, AColumnFallsIntoOneCategoryByItsHitsAndTheJollyOnlyAtFive)
{
    // Drawn 7 23 45 61 78 90, Jolly 12, SuperStar 5. Category 7 stands for "5+1".
    struct Case
    {
        std::array<qint64, 6> numbers;
        int category;
    };
    const Case cases[] = {
        { { 1, 2, 3, 4, 6, 8 }, 0 },      { { 90, 2, 3, 4, 6, 8 }, 1 },     { { 7, 23, 12, 5, 6, 8 }, 2 },
        { { 45, 61, 78, 5, 12, 8 }, 3 },  { { 7, 23, 45, 61, 12, 5 }, 4 },  { { 7, 23, 45, 61, 78, 1 }, 5 },
        { { 7, 23, 45, 61, 78, 5 }, 5 },  { { 7, 23, 45, 61, 78, 12 }, 7 }, { { 12, 90, 78, 61, 45, 23 }, 7 },
        { { 90, 78, 61, 45, 23, 7 }, 6 },
    };
    for (const Case& c : cases) {
        const replayscript::Counts counts = replayscript::verificationCounts(QString(), { column(c.numbers) }, kDraw);
        // Puts the seven byHits counts and fivePlusOne into one array, so a single comparison
        // checks that the column lands in its category and in no other.
        std::array<qint64, 8> byCategory {};
        std::copy(counts.byHits.begin(), counts.byHits.end(), byCategory.begin());
        byCategory[7] = counts.fivePlusOne;
        std::array<qint64, 8> expected {};
        expected[static_cast<size_t>(c.category)] = 1;
        EXPECT_EQ(byCategory, expected) << ::testing::PrintToString(c.numbers);
    }
    // With no columns every category stays 0, but the total is still taken from the chosen text:
    // "7,23" gives 2.
    const replayscript::Counts none = replayscript::verificationCounts(QStringLiteral("7,23"), {}, kDraw);
    EXPECT_EQ(none.byHits, (std::array<qint64, 7> {}));
    EXPECT_EQ(none.fivePlusOne, 0);
    EXPECT_EQ(none.total, 2);
}

// Each comma-separated piece is compared as text with the six drawn numbers. In the second case
// only "7" and "23" match. " 45", "07" and "61 " fail because of the space or the leading zero,
// and 12 and 5 are not among the six. Repeats count again, so "7,7,90" gives 3.
TEST(ReplayScript, TheTotalComparesTheChosenNumbersAsText)
{
    struct Case
    {
        const char* chosen;
        qint64 total;
    };
    const Case cases[] = {
        { "7,23,45,61,78,90", 6 },
        { "7,23, 45,07,61 ,12,5,1", 2 },
        { "", 0 },
        { "12,5", 0 },
        { "7,7,90", 3 },
        { "1,2,3", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(replayscript::verificationCounts(QString::fromLatin1(c.chosen), {}, kDraw).total, c.total)
            << c.chosen;
}

// A replay resumes only when the pause button's kind matches the shown kind, a draw is loaded, and
// the tick is below that kind's end. Tick 0 still resumes, while tick 450 for a draw replay or 400
// for a verification does not.
TEST(ReplayScript, APauseButtonResumesOnlyAStartedUnfinishedReplayOfItsKind)
{
    struct Case
    {
        qint64 kind, shownKind;
        bool started;
        qint64 tick;
        bool resumes;
    };
    const Case cases[] = {
        { 0, 0, true, 120, true },  { 0, 0, true, 0, true },    { 0, 0, true, 449, true },  { 0, 0, true, 450, false },
        { 0, 0, true, 451, false }, { 0, 0, false, 0, false },  { 0, 1, true, 120, false }, { 1, 0, true, 120, false },
        { 1, 1, true, 399, true },  { 1, 1, true, 400, false },
    };
    for (const Case& c : cases) {
        // An empty Draw stands in the cases that were never started.
        const replayscript::Draw loaded = c.started ? kDraw : replayscript::Draw {};
        // Kind 0 ends at 450 and kind 1 at 400, the same ends the script tests above reach.
        const qint64 end = c.kind == 0 ? replayscript::drawReplayEnd(5) : replayscript::verificationReplayEnd(5);
        EXPECT_EQ(replayscript::mayResume(c.kind, c.shownKind, loaded, c.tick, end), c.resumes)
            << "kind " << c.kind << " shown " << c.shownKind << " started " << c.started << " tick " << c.tick;
    }
}

// A null speech selects the default voice, which writes "[speech] " plus the text to the log. The
// fake is put back before the checks so that later tests speak to it again, and its empty text
// list shows the default voice did not pass anything on.
TEST(SpeechSeam, TheDefaultVoiceLogsTheTextAndSaysNothing)
{
    seams::setSpeech(nullptr);
    seams::speech().say(QStringLiteral("Primo estratto: 7"));
    seams::setSpeech(&fakes::speech());
    EXPECT_TRUE(fakes::log().lines().join(QLatin1Char('\n')).contains(QStringLiteral("[speech] Primo estratto: 7")));
    EXPECT_TRUE(fakes::speech().texts().isEmpty());
}

// ---- The window -------------------------------------------------------------------------------------------

/// Both databases copied from the seeds into a temporary folder and connected; the window is
/// made by each test once its draws and systems are stored.
class ReplayWindowTest : public ::testing::Test
{
protected:
    // A failed assertion here ends the test before its body runs, so no test works on a missing
    // database.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(seeds::openSeedDatabases(dir));
    }
    // The window is destroyed before the two database connections are released.
    void TearDown() override
    {
        window.reset();
        mDB::DB.reset();
        userDB::uDB.reset();
    }

    // The window is built only after the test has stored its rows, so whatever it reads when
    // opened already includes them. The third argument is the archive file inside the temporary
    // folder. Waiting for exposure lets the mouse clicks below reach a shown window.
    void openWindow()
    {
        window = std::make_unique<wSync>(QUrl(QStringLiteral("http://127.0.0.1:1")),
                                         QUrl(QStringLiteral("http://127.0.0.1:1")),
                                         dir.filePath(QStringLiteral("Tirvana.s3db")));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    /// Stores a draw: the six numbers, the Jolly and the SuperStar.
    static void addDraw(int year, int contest, std::array<int, 8> numbers)
    {
        // The insert gives no column list, so the values must follow the table's column order.
        // addDraw(2024, 10, {7,…,5}) gives "2024, 10, '2024-01-01', 7, 23, 45, 61, 78, 90, 12, 5".
        QString values = QStringLiteral("%1, %2, '%1-01-01'").arg(year).arg(contest);
        for (int n : numbers)
            values += QStringLiteral(", %1").arg(n);
        ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("insert into ES01_ESTRAZIONI values (") + values
                                        + QStringLiteral(");")));
    }
    /// The newest of three draws is 7 23 45 61 78 90, Jolly 12, SuperStar 5.
    static void addDraws()
    {
        // The draws are stored out of order, with 2024/9 stored last, so the window has to pick
        // 2024/10 by year and contest rather than by the order of storing.
        addDraw(2023, 150, { 1, 2, 3, 4, 6, 8, 9, 10 });
        addDraw(2024, 10, { 7, 23, 45, 61, 78, 90, 12, 5 });
        addDraw(2024, 9, { 11, 13, 14, 15, 16, 17, 18, 19 });
    }

    static qint64
    saveSystem(const QString& name, QDate day, const QString& chosen, const std::vector<ClsColonna>& columns)
    {
        SS01_SISTEMI h;
        h.SS01_DATA = QDateTime(day, QTime(0, 0));
        h.SS01_NOME = name;
        h.SS01_NUMERI = chosen;
        // The count of numbers is the number of comma-separated pieces. "7,23, 45,07,61,5,12,1,90"
        // gives 9.
        h.SS01_TOT_NUMERI = chosen.split(QLatin1Char(',')).size();
        h.SS01_GARANZIA_DEL = 4;
        h.SS01_TOT_COLONNE = static_cast<qint64>(columns.size());
        const qint64 id = userDB::SaveSystem(h, columns);
        EXPECT_GT(id, 0);
        return id;
    }

    /// Delivers up to n ticks to a replay timer, each only while it runs; how many were delivered.
    static int tick(QTimer* timer, int n)
    {
        // Timer events are sent directly, so ticks need no real waiting. The loop stops as soon as
        // the timer is stopped, so the count shows the tick at which the replay ended or paused
        // itself: 1000 asked after tick 120 gives 330.
        int delivered = 0;
        for (; delivered < n && timer->isActive(); ++delivered) {
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        }
        return delivered;
    }

    /// The window's command buttons and pop-up that are enabled, by name.
    QStringList enabledControls() const
    {
        // The order is fixed and matches allControls, so comparing the two lists checks the exact
        // set of enabled controls.
        QStringList names;
        for (const QWidget* control :
             { static_cast<QWidget*>(window->cmdSync), static_cast<QWidget*>(window->cmdFerma),
               static_cast<QWidget*>(window->cmdClose), static_cast<QWidget*>(window->cmdSimulaEstrazione),
               static_cast<QWidget*>(window->cmdPausaEstraz), static_cast<QWidget*>(window->cmdSimulaSistema),
               static_cast<QWidget*>(window->cmdPausaVerSist), static_cast<QWidget*>(window->cboSistemi) })
            if (control->isEnabled())
                names << control->objectName();
        return names;
    }
    static QStringList allControls()
    {
        return { QStringLiteral("cmdSync"),         QStringLiteral("cmdFerma"),
                 QStringLiteral("cmdClose"),        QStringLiteral("cmdSimulaEstrazione"),
                 QStringLiteral("cmdPausaEstraz"),  QStringLiteral("cmdSimulaSistema"),
                 QStringLiteral("cmdPausaVerSist"), QStringLiteral("cboSistemi") };
    }

    // A real mouse click, so a disabled button ignores it the way it would for a user.
    static void click(CustButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void saveScreenshot(const char* name) const
    {
        // The gallery folder comes from the build and is created when missing.
        QDir().mkpath(QStringLiteral(TIRVANA_GALLERY_DIR));
        EXPECT_TRUE(window->grab().save(QStringLiteral(TIRVANA_GALLERY_DIR "/") + QString::fromLatin1(name)));
    }

    // Declared before window, so the folder holding the database files outlives the window.
    QTemporaryDir dir;
    std::unique_ptr<wSync> window;
};

// The texts spoken for kDraw, in order, one every 50 ticks from tick 51.
const QStringList kDrawAnnouncements {
    QStringLiteral("Primo estratto: 7"),   QStringLiteral("Secondo estratto: 23"), QStringLiteral("Terzo estratto: 45"),
    QStringLiteral("Quarto estratto: 61"), QStringLiteral("Quinto estratto: 78"),  QStringLiteral("Sesto estratto: 90"),
    QStringLiteral("Numero Jolly: 12"),    QStringLiteral("Super Star: 5"),
};

// While the draw replay runs, the log list and label are hidden, the picture is shown, and only
// the draw replay's pause button stays enabled.
TEST_F(ReplayWindowTest, TheDrawReplayRunsPausesAtTick120ResumesAndEnds)
{
    addDraws();
    openWindow();
    click(window->cmdSimulaEstrazione);
    EXPECT_TRUE(window->tmrSimulaEstraz->isActive());
    EXPECT_TRUE(window->lstInfo->isHidden());
    EXPECT_TRUE(window->lblLog->isHidden());
    EXPECT_FALSE(window->picReal->isHidden());
    EXPECT_EQ(enabledControls(), QStringList { QStringLiteral("cmdPausaEstraz") });

    // 50 ticks pass with nothing spoken, and the 51st speaks the first number.
    EXPECT_EQ(tick(window->tmrSimulaEstraz, 50), 50);
    EXPECT_TRUE(fakes::speech().texts().isEmpty());
    tick(window->tmrSimulaEstraz, 1);
    EXPECT_EQ(fakes::speech().texts(), kDrawAnnouncements.mid(0, 1));
    tick(window->tmrSimulaEstraz, 69);
    saveScreenshot("wSync_draw_replay.png");

    // The pause comes after 120 ticks, so the second number (tick 101) was already spoken and
    // resuming must not repeat it.
    click(window->cmdPausaEstraz);
    EXPECT_FALSE(window->tmrSimulaEstraz->isActive());
    EXPECT_EQ(window->iSimula, 120);
    EXPECT_EQ(enabledControls(), allControls());
    click(window->cmdPausaEstraz);
    EXPECT_TRUE(window->tmrSimulaEstraz->isActive());
    EXPECT_EQ(enabledControls(), QStringList { QStringLiteral("cmdPausaEstraz") });
    EXPECT_EQ(fakes::speech().texts(), kDrawAnnouncements.mid(0, 2));

    // Ticks 121 to 450 are delivered, and then the replay stops its own timer.
    EXPECT_EQ(tick(window->tmrSimulaEstraz, 1000), 330) << "ticks 121 to 450";
    EXPECT_EQ(window->iSimula, 450);
    EXPECT_EQ(fakes::speech().texts(), kDrawAnnouncements);
    EXPECT_EQ(enabledControls(), allControls());

    // After the end neither pause button sets a timer going.
    click(window->cmdPausaEstraz);
    click(window->cmdPausaVerSist);
    EXPECT_FALSE(window->tmrSimulaEstraz->isActive());
    EXPECT_FALSE(window->tmrSimulaVerSist->isActive());
    EXPECT_EQ(window->iSimula, 450);
    EXPECT_EQ(fakes::speech().texts(), kDrawAnnouncements);
}

// Pressing start again resets the counter to 0 instead of resuming. After 101 ticks the first two
// numbers are spoken a second time, added after the two from the first run.
TEST_F(ReplayWindowTest, AStartWhilePausedBeginsTheDrawReplayAgain)
{
    addDraws();
    openWindow();
    click(window->cmdSimulaEstrazione);
    tick(window->tmrSimulaEstraz, 120);
    click(window->cmdPausaEstraz);
    click(window->cmdSimulaEstrazione);
    EXPECT_EQ(window->iSimula, 0);
    EXPECT_EQ(tick(window->tmrSimulaEstraz, 101), 101);
    EXPECT_EQ(fakes::speech().texts(), kDrawAnnouncements.mid(0, 2) + kDrawAnnouncements.mid(0, 2));
}

// Day k falls on 2018-01-01 plus (7k mod 40) days: k=1 gives 8 January and k=6 gives 3 January.
// Names carry markup and extra spaces. The ids k+1 assume a fresh table counting from 1.
TEST_F(ReplayWindowTest, ThePopUpListsTheNewest3000SystemsByDayThenSaveOrder)
{
    // 3001 systems over 40 days, ids not in day order; the first saved is the newest.
    struct Saved
    {
        qint64 id;
        QDate day;
        QString name;
        qint64 numbers, guarantee, columns;
    };
    std::vector<Saved> saved;
    ASSERT_TRUE(userDB::uDB->BeginTransaction());
    for (int k = 0; k < 3001; ++k) {
        const QDate day = k == 0 ? QDate(2019, 3, 5) : QDate(2018, 1, 1).addDays((k * 7) % 40);
        const QString name = k == 0 ? QStringLiteral("  8N - G4 - C14 ") : QStringLiteral("<b>Sistema %1</b>").arg(k);
        // For k=1 the row holds 7 numbers, guarantee 3 and 3 columns. The first row holds 8, 4 and
        // 14, matching its name.
        const qint64 numbers = k == 0 ? 8 : 6 + k % 20, guarantee = k == 0 ? 4 : 2 + k % 5,
                     columns = k == 0 ? 14 : k * 3;
        ASSERT_TRUE(userDB::uDB->SQLExecute(
            QStringLiteral("insert into SS01_SISTEMI (SS01_DATA, SS01_NOME, SS01_TOT_NUMERI, SS01_NUMERI, "
                           "SS01_GARANZIA_DEL, SS01_TOT_COLONNE) values ('%1', %2, %3, '1,2,3', %4, %5);")
                .arg(day.toString(Qt::ISODate), mDB::SqlString(name))
                .arg(numbers)
                .arg(guarantee)
                .arg(columns)));
        saved.push_back({ k + 1, day, name.trimmed(), numbers, guarantee, columns });
    }
    ASSERT_TRUE(userDB::uDB->CommitTransaction());
    openWindow();

    // The expected order is newest day first, then lower id. Only 3000 items are shown, so the
    // last system in that order is left out.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const Saved& a, const Saved& b) { return a.day != b.day ? a.day > b.day : a.id < b.id; });
    ASSERT_EQ(window->cboSistemi->count(), 3000);
    // The name is shown trimmed and its markup stays as plain text.
    EXPECT_EQ(window->cboSistemi->itemText(0), QStringLiteral("05/03/2019 - 8N - G4 - C14 - [N.8] - [G.4] - [C.14]"));
    EXPECT_EQ(window->cboSistemi->currentIndex(), 0);
    for (int k = 0; k < 3000; ++k) {
        const Saved& s = saved[static_cast<size_t>(k)];
        ASSERT_EQ(window->cboSistemi->itemText(k),
                  QStringLiteral("%1 - %2 - [N.%3] - [G.%4] - [C.%5]")
                      .arg(s.day.toString(QStringLiteral("dd/MM/yyyy")), s.name)
                      .arg(s.numbers)
                      .arg(s.guarantee)
                      .arg(s.columns))
            << "item " << k;
    }
    EXPECT_TRUE(window->cmdSimulaSistema->isEnabled());
    EXPECT_TRUE(window->cmdPausaVerSist->isEnabled());
}

TEST_F(ReplayWindowTest, TheVerificationCountsTheChosenSystemAndRevealsTheCountsInTurn)
{
    addDraws();
    // Drawn 7 23 45 61 78 90, Jolly 12, SuperStar 5. Each category gets a different count:
    // 0 hits 1, 1 hit 1, 2 hits 2, 3 hits 3, 4 hits 4, 5 hits 5, 5+1 six, 6 hits 7.
    std::vector<ClsColonna> columns;
    // Eight groups of 1 to 7 copies give 29 columns, with each category's count differing from the
    // others.
    const auto add = [&](int times, std::array<qint64, 6> n) {
        for (int k = 0; k < times; ++k)
            columns.push_back(column(n));
    };
    add(1, { 1, 2, 3, 4, 6, 8 });
    add(1, { 7, 2, 3, 4, 6, 5 });
    add(2, { 7, 23, 3, 4, 12, 5 });
    add(3, { 7, 23, 45, 4, 6, 8 });
    add(4, { 7, 23, 45, 61, 12, 5 });
    add(5, { 7, 23, 45, 61, 78, 5 });
    add(6, { 7, 23, 45, 61, 78, 12 });
    add(7, { 7, 23, 45, 61, 78, 90 });
    // Ids 1 to 29 are set so that the list compares equal to Ridotte as the window loads it.
    for (int k = 0; k < 29; ++k)
        columns[static_cast<size_t>(k)].ID = k + 1;
    saveSystem(QStringLiteral("Altro"), QDate(2024, 2, 1), QStringLiteral("7,23,45,61,78,90"),
               { column({ 7, 23, 45, 61, 78, 90 }) });
    // Its chosen numbers match 7, 23, 61 and 90, giving a total of 4. " 45", "07", 5 and 12 do not
    // count. Being older than "Altro", it appears second in the pop-up.
    saveSystem(QStringLiteral("Verificato"), QDate(2024, 1, 1), QStringLiteral("7,23, 45,07,61,5,12,1,90"), columns);
    openWindow();
    ASSERT_EQ(window->cboSistemi->count(), 2);
    window->cboSistemi->setCurrentIndex(1);

    click(window->cmdSimulaSistema);
    EXPECT_TRUE(window->tmrSimulaVerSist->isActive());
    EXPECT_EQ(window->iTipoSimulazione, 1);
    EXPECT_TRUE(window->lstInfo->isHidden());
    EXPECT_EQ(enabledControls(), QStringList { QStringLiteral("cmdPausaVerSist") });
    EXPECT_EQ(window->Ridotte, columns);
    const std::array<qint64, 9> counts { window->LastPuntiTotali, window->LastPunti0,  window->LastPunti1,
                                         window->LastPunti2,      window->LastPunti3,  window->LastPunti4,
                                         window->LastPunti5,      window->LastPunti5p, window->LastPunti6 };
    EXPECT_EQ(counts, (std::array<qint64, 9> { 4, 1, 1, 2, 3, 4, 5, 6, 7 }));

    const QStringList expected { QStringLiteral("Numeri vincenti: 4"),      QStringLiteral("Punteggio 2, vincite: 2"),
                                 QStringLiteral("Punteggio 3, vincite: 3"), QStringLiteral("Punteggio 4, vincite: 4"),
                                 QStringLiteral("Punteggio 5, vincite: 5"), QStringLiteral("Punteggio 5+1, vincite: 6"),
                                 QStringLiteral("Punteggio 6, vincite: 7") };
    // After 220 ticks the reveals at 51, 101, 151 and 201 have been spoken.
    EXPECT_EQ(tick(window->tmrSimulaVerSist, 220), 220);
    EXPECT_EQ(fakes::speech().texts(), expected.mid(0, 4));
    saveScreenshot("wSync_verification_replay.png");
    click(window->cmdPausaVerSist);
    EXPECT_EQ(enabledControls(), allControls());
    // The draw replay's pause button must not start anything while a verification is the shown
    // replay.
    click(window->cmdPausaEstraz);
    EXPECT_FALSE(window->tmrSimulaEstraz->isActive()) << "the draw replay's pause leaves a verification alone";
    click(window->cmdPausaVerSist);
    // Ticks 221 to 400 are delivered.
    EXPECT_EQ(tick(window->tmrSimulaVerSist, 1000), 180) << "ticks 221 to 400";
    EXPECT_EQ(fakes::speech().texts(), expected);
    EXPECT_EQ(enabledControls(), allControls());
    click(window->cmdPausaVerSist);
    EXPECT_FALSE(window->tmrSimulaVerSist->isActive());

    // A second start counts the same and says everything again.
    click(window->cmdSimulaSistema);
    EXPECT_EQ(window->Ridotte, columns);
    // All 400 ticks run again from the start, and the same counts are spoken a second time.
    EXPECT_EQ(tick(window->tmrSimulaVerSist, 1000), 400);
    EXPECT_EQ(fakes::speech().texts(), expected + expected);
}

TEST_F(ReplayWindowTest, ASystemWhoseColumnsCannotBeReadIsNotVerified)
{
    addDraws();
    saveSystem(QStringLiteral("Illeggibile"), QDate(2024, 1, 1), QStringLiteral("7,23,45"),
               { column({ 7, 23, 45, 61, 78, 90 }) });
    openWindow();
    // Renaming the columns table after the window has opened makes reading the chosen system's
    // columns fail when the verification starts.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("alter table SS02_COLONNE rename to SS02_ALTROVE")));
    const QStringList idle = enabledControls();
    click(window->cmdSimulaSistema);
    EXPECT_FALSE(window->tmrSimulaVerSist->isActive());
    EXPECT_TRUE(window->Ridotte.empty());
    // The kind of replay stays 0, so neither pause button can resume a verification.
    EXPECT_EQ(window->iTipoSimulazione, 0);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato verificato."));
    EXPECT_TRUE(fakes::speech().texts().isEmpty());
    EXPECT_EQ(enabledControls(), idle);
}

TEST_F(ReplayWindowTest, ASystemWithoutColumnsCountsOnlyItsChosenNumbers)
{
    addDraws();
    // With no columns, only the chosen text counts: "7,90,3" gives 2. Every category is still
    // spoken, with count 0.
    saveSystem(QStringLiteral("Vuoto"), QDate(2024, 1, 1), QStringLiteral("7,90,3"), {});
    openWindow();
    click(window->cmdSimulaSistema);
    EXPECT_TRUE(window->Ridotte.empty());
    EXPECT_EQ(tick(window->tmrSimulaVerSist, 1000), 400);
    EXPECT_EQ(fakes::speech().texts(),
              (QStringList { QStringLiteral("Numeri vincenti: 2"), QStringLiteral("Punteggio 2, vincite: 0"),
                             QStringLiteral("Punteggio 3, vincite: 0"), QStringLiteral("Punteggio 4, vincite: 0"),
                             QStringLiteral("Punteggio 5, vincite: 0"), QStringLiteral("Punteggio 5+1, vincite: 0"),
                             QStringLiteral("Punteggio 6, vincite: 0") }));
}

// No draws are stored, so neither start nor pause may set a timer going. The log list stays
// visible and the controls stay as they were.
TEST_F(ReplayWindowTest, WithoutADrawNeitherReplayStarts)
{
    saveSystem(QStringLiteral("Sistema"), QDate(2024, 1, 1), QStringLiteral("1,2,3,4,5,6,7"),
               { column({ 1, 2, 3, 4, 5, 6 }) });
    openWindow();
    const QStringList before = enabledControls();
    for (CustButton* button :
         { window->cmdSimulaEstrazione, window->cmdSimulaSistema, window->cmdPausaEstraz, window->cmdPausaVerSist })
        click(button);
    EXPECT_FALSE(window->tmrSimulaEstraz->isActive());
    EXPECT_FALSE(window->tmrSimulaVerSist->isActive());
    EXPECT_FALSE(window->lstInfo->isHidden());
    EXPECT_EQ(enabledControls(), before);
    EXPECT_TRUE(fakes::speech().texts().isEmpty());
}

TEST_F(ReplayWindowTest, WithoutASavedSystemTheVerificationButtonsStartDisabled)
{
    addDraws();
    openWindow();
    EXPECT_EQ(window->cboSistemi->count(), 0);
    EXPECT_FALSE(window->cmdSimulaSistema->isEnabled());
    EXPECT_FALSE(window->cmdPausaVerSist->isEnabled());
    // Push is called directly, because a mouse click would not reach a disabled button. The timer
    // must still stay stopped.
    window->cmdSimulaSistema->Push();
    EXPECT_FALSE(window->tmrSimulaVerSist->isActive());
}

// Member pointers let one loop run both replays, each closed in two ways. openWindow replaces the
// window for each pair. Closing is refused while a replay runs, and accepted once it is paused.
TEST_F(ReplayWindowTest, TheWindowRefusesToCloseWhileAReplayRunsAndClosesWhilePaused)
{
    addDraws();
    saveSystem(QStringLiteral("Sistema"), QDate(2024, 1, 1), QStringLiteral("7,23"), { column({ 7, 23, 1, 2, 3, 4 }) });
    struct Replay
    {
        const char* name;
        CustButton* wSync::*start;
        CustButton* wSync::*pause;
        QTimer* wSync::*timer;
    };
    const Replay replays[] = {
        { "draw", &wSync::cmdSimulaEstrazione, &wSync::cmdPausaEstraz, &wSync::tmrSimulaEstraz },
        { "verification", &wSync::cmdSimulaSistema, &wSync::cmdPausaVerSist, &wSync::tmrSimulaVerSist },
    };
    const std::pair<const char*, std::function<void(wSync&)>> ways[] = {
        { "close box", [](wSync& w) { w.close(); } },
        { "Esc", [](wSync& w) { QTest::keyClick(&w, Qt::Key_Escape); } },
    };
    for (const Replay& replay : replays) {
        for (const auto& [way, closeIt] : ways) {
            SCOPED_TRACE(std::string(replay.name) + " replay, " + way);
            openWindow();
            click((*window).*replay.start);
            // 60 ticks leave the replay running, between its first reveal and its end.
            tick((*window).*replay.timer, 60);
            closeIt(*window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(((*window).*replay.timer)->isActive());
            click((*window).*replay.pause);
            closeIt(*window);
            EXPECT_FALSE(window->isVisible());
        }
    }
}

} // namespace
