// The picks, the saved algorithms and the import on a small archive and user database.

#include "BuilderPage.h"
#include "CustButton.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "SeedDatabases.h"
#include "TestColumns.h"
#include "TextField.h"
#include "mDB.h"
#include "userDB.h"
#include "wNomeSistema.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QVariantMap>

namespace {

/// Late ranking 1, 2, 3, … (number n last drawn n days after 1 January 2000); frequency ranking
/// 90, 89, 88, … (number n drawn n times). Three draws, the newest 2024/3.
class BuilderDatabaseTest : public BuilderPageTest
{
protected:
    // The rows are written before BuilderPageTest::SetUp runs, so everything it prepares meets
    // this seeded archive rather than empty tables.
    void SetUp() override
    {
        // The databases are files inside this directory; if it cannot be made, nothing can be
        // opened and the test stops here.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(seeds::openSeedDatabases(dir));
        // The recursive query yields 1..90 and stores each number v with count v and a last date v
        // days after 1 January 2000. Number 1 has therefore waited longest (late rank 1) and 90
        // has the highest count (frequency rank 1). Each draw row holds year, contest, date and
        // eight numbers. The picks take only the first six, so draw 1 gives 1..6, draw 2 gives
        // 10..15 and draw 3 gives 20..24 plus 1 again.
        ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral(
            "delete from ST03_NUMBERS;"
            "with recursive n(v) as (select 1 union all select v + 1 from n where v < 90) "
            "insert into ST03_NUMBERS (ST03_NUMBER, ST03_COUNT, ST03_LAST) "
            "select v, v, date('2000-01-01', '+' || v || ' days') from n;"
            "insert into ES01_ESTRAZIONI values (2024, 1, '2024-01-02', 1, 2, 3, 4, 5, 6, 7, 8);"
            "insert into ES01_ESTRAZIONI values (2024, 2, '2024-01-04', 10, 11, 12, 13, 14, 15, 16, 17);"
            "insert into ES01_ESTRAZIONI values (2024, 3, '2024-01-06', 20, 21, 22, 23, 24, 1, 25, 26);")));
        BuilderPageTest::SetUp();
    }
    void TearDown() override
    {
        // Drops the shared database handles before the temporary directory member is destroyed, so
        // the files are closed when the directory removes them. The next SetUp then opens new
        // ones.
        mDB::DB.reset();
        userDB::uDB.reset();
    }

    // The index is the board number itself, 1 to 90. The tests read 1 as selected, -1 as disabled
    // and 0 as free.
    qint64 state(qint64 n) const { return page->oNumeri->Numeri[static_cast<size_t>(n)]; }

    // One rule row: the source type, the two range bounds and the command applied to what the
    // source yields, in the order of the AL02 columns.
    struct Rule
    {
        qint64 tipo, dal, al, comando;
    };
    /// Saves an algorithm with its rules in order and offers it as the pop-up's only row.
    void offerAlgorithm(const QString& name, std::initializer_list<Rule> rules)
    {
        // The id 0 is only a placeholder. InsertAlgorithm returns the real key, which every rule
        // row and the combo entry must carry.
        AL01_ALGORITMI algorithm { 0, std::nullopt, name, QString() };
        algorithm.AL01_ID = userDB::InsertAlgorithm(algorithm);
        ASSERT_GT(algorithm.AL01_ID, 0);
        // Positions start at 1 and grow by one per rule, so the stored order matches the order of
        // the list given.
        double position = 1;
        for (const Rule& r : rules) {
            AL02_REGOLE rule;
            rule.AL02_ID_AL01 = algorithm.AL01_ID;
            rule.AL02_POS = position++;
            rule.AL02_TIPO = r.tipo;
            rule.AL02_DAL = r.dal;
            rule.AL02_AL = r.al;
            rule.AL02_COMANDO = r.comando;
            ASSERT_GT(userDB::InsertRule(rule), 0);
        }
        // Clearing first makes the new algorithm the combo's sole entry. Its item data is a map
        // with the AL01_ID and AL01_NOME keys.
        page->cboAlgoritmi->clear();
        page->cboAlgoritmi->addItem(
            name,
            QVariantMap { { QStringLiteral("AL01_ID"), algorithm.AL01_ID }, { QStringLiteral("AL01_NOME"), name } });
    }
    /// Runs a pick row with a count text and an action index.
    void pick(CustButton* button, TextField* count, QComboBox* action, const char* text, int index)
    {
        // The count goes in as raw text, so empty, zero, non-numeric and negative counts reach the
        // page exactly as typed.
        count->setText(QString::fromLatin1(text));
        action->setCurrentIndex(index);
        // The press is a real mouse event at (20, 15) inside the button, not a direct call to a
        // handler.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    }

    QTemporaryDir dir;
};

TEST_F(BuilderDatabaseTest, LateAndFrequentPicksActOnTheirRankings)
{
    // Starting states that the picks are meant to overwrite: 4 disabled, 89 selected, 90 disabled.
    page->oNumeri->DisabilitaNumero(4);
    page->oNumeri->SelezionaNumero(89);
    page->oNumeri->DisabilitaNumero(90);
    // Action 0 with count 5 selects late ranks 1..5, which are numbers 1..5 by the seeded dates.
    // Number 4 goes from disabled to selected, and 6, at rank 6, stays free.
    pick(page->cmdRitardatari, page->txtRitardatari, page->cboRitardatari, "5", 0);
    for (qint64 n : { 1, 2, 3, 4, 5 })
        EXPECT_EQ(state(n), 1) << n;
    EXPECT_EQ(state(6), 0);
    // Action 1 with count 2 reaches frequency ranks 1 and 2, numbers 90 and 89, and frees both,
    // undoing the earlier disable and select alike.
    pick(page->cmdFrequenti, page->txtFrequenti, page->cboFrequenti, "2", 1);
    EXPECT_EQ(state(90), 0);
    EXPECT_EQ(state(89), 0);
    // Only 1..5 remain selected once 89 is freed, hence 5.
    EXPECT_EQ(page->lblNumSel->text(), QStringLiteral("Numeri selezionati: 5"));
    EXPECT_TRUE(page->state().bSistemaDaRiElaborare);
}

TEST_F(BuilderDatabaseTest, TheLastDrawsPickTakesTheSixNumbersOfTheNewestDraws)
{
    // The two newest draws are contests 3 and 2. Action 2 disables the six main numbers of each:
    // 20..24 and 1, then 10..15, twelve in all.
    pick(page->cmdEstrazioni, page->txtEstrazioni, page->cboEstrazioni, "2", 2);
    for (qint64 n : { 20, 21, 22, 23, 24, 1, 10, 11, 12, 13, 14, 15 })
        EXPECT_EQ(state(n), -1) << n;
    // The oldest draw, and the Jolly and SuperStar numbers, are not part of it.
    for (qint64 n : { 2, 25, 26, 16, 17 })
        EXPECT_EQ(state(n), 0) << n;
    // Twelve and no more: the seventh and eighth values of each row are left out, and draw 1 is
    // not among the two newest.
    EXPECT_EQ(page->lblNumDis->text(), QStringLiteral("Numeri disabilitati: 12"));
}

TEST_F(BuilderDatabaseTest, ACountThatIsNotPositiveTakesEveryRecord)
{
    // Empty, zero, non-numeric and negative texts must all fall back to taking every record.
    for (const char* count : { "", "0", "x", "-5" }) {
        SCOPED_TRACE(count);
        // The board is cleared before each pick, so the totals count that pick alone.
        page->cmdAzzera->Push();
        pick(page->cmdRitardatari, page->txtRitardatari, page->cboRitardatari, count, 0);
        // Each of the 90 rows in ST03_NUMBERS is taken.
        EXPECT_EQ(page->oNumeri->TotNumSelezionati, 90);
        page->cmdAzzera->Push();
        pick(page->cmdEstrazioni, page->txtEstrazioni, page->cboEstrazioni, count, 0);
        // Three draws of six would give 18, but 1 is in both draw 1 and draw 3, so 6 + 6 + 5 = 17.
        EXPECT_EQ(page->oNumeri->TotNumSelezionati, 17) << "every number of the three draws";
    }
}

TEST_F(BuilderDatabaseTest, APickOnAnEmptyArchiveChangesNothingButTheFlagAndCounters)
{
    // With ES01 emptied, the draw pick finds no rows to act on.
    ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("delete from ES01_ESTRAZIONI")));
    page->oNumeri->SelezionaNumero(9);
    pick(page->cmdEstrazioni, page->txtEstrazioni, page->cboEstrazioni, "3", 2);
    // Number 9 keeps its earlier selection and the label still reads one selected, so the counters
    // are refreshed even with nothing to apply.
    EXPECT_EQ(state(9), 1);
    EXPECT_EQ(page->lblNumSel->text(), QStringLiteral("Numeri selezionati: 1"));
}

TEST_F(BuilderDatabaseTest, AnAlgorithmClearsTheBoardAndRunsItsRulesInOrder)
{
    // Rules run in list order, so later rules see what earlier ones did. 33 is a twin selected by
    // the first rule and then disabled by the second, which is why it ends at -1 below.
    offerAlgorithm(QStringLiteral("Prova"),
                   {
                       { 3, 0, 0, 0 }, // select the twins
                       { 4, 30, 40, 2 }, // disable 30..40
                       { 0, 1, 3, 0 }, // select the three latest numbers
                       { 4, 50, 60, 3 }, // "Inverti selezione" changes nothing
                       { 9, 1, 90, 0 }, // an unknown source gives nothing
                       { 4, 95, 99, 0 }, // numbers outside the board: passed over
                   });
    // Set before the run, so their return to 0 shows that the board is cleared first.
    page->oNumeri->SelezionaNumero(70);
    page->oNumeri->DisabilitaNumero(71);
    page->cmdEseguiAlgoritmo->Push();
    // The seven twins 11..77 and 88 outside the disabled range, plus late ranks 1..3, make the ten
    // selected.
    for (qint64 n : { 11, 22, 44, 55, 66, 77, 88, 1, 2, 3 })
        EXPECT_EQ(state(n), 1) << n;
    for (qint64 n : { 30, 33, 40 })
        EXPECT_EQ(state(n), -1) << n;
    // 70 and 71 were cleared by the run. 50 stays free under the invert command. 4 is late rank 4,
    // just past the 1..3 reached, and 90 is no twin.
    for (qint64 n : { 70, 71, 50, 4, 90 })
        EXPECT_EQ(state(n), 0) << n;
    EXPECT_EQ(page->lblNumSel->text(), QStringLiteral("Numeri selezionati: 10"));

    // Without a saved algorithm the board is only cleared.
    page->cboAlgoritmi->clear();
    // With the combo empty there are no rules to read, yet the push still clears the board.
    page->cmdEseguiAlgoritmo->Push();
    EXPECT_EQ(page->oNumeri->TotNumSelezionati, 0);
    EXPECT_EQ(page->oNumeri->TotNumDisabilitati, 0);
}

TEST_F(BuilderDatabaseTest, EachRuleSourceReadsItsOwnQuery)
{
    // The newest draw's first number stood at frequency rank 3 and late rank 2 when drawn.
    ASSERT_TRUE(mDB::DB->SQLExecute(
        QStringLiteral("insert into ES04_STATS (ES04_ANNO, ES04_CONCORSO, ES04_NUM1_FREQ_POS, ES04_NUM1_RIT_POS) "
                       "values (2024, 3, 3, 2)")));
    // Type 1 takes frequency ranks 1..2 (90, 89) and type 2 the newest draw. Types 5 and 6 take
    // the ES04 row's late rank 2 and frequency rank 3 for the newest draw's first number, and act
    // on today's numbers at those ranks: 2 and 88. Type 7 with command 1 then frees 90 and 20,
    // which earlier rules had selected and disabled.
    offerAlgorithm(QStringLiteral("Fonti"),
                   {
                       { 1, 1, 2, 0 }, // frequency ranks 1..2: 90, 89
                       { 2, 1, 1, 2 }, // the newest draw: 20..24 and 1 disabled
                       { 5, 1, 1, 0 }, // late rank 2 today: 2
                       { 6, 1, 1, 0 }, // frequency rank 3 today: 88
                       { 7, 0, 0, 1 }, // the decades freed: 90 and 20 again
                   });
    page->cmdEseguiAlgoritmo->Push();
    for (qint64 n : { 89, 2, 88 })
        EXPECT_EQ(state(n), 1) << n;
    for (qint64 n : { 21, 22, 23, 24, 1 })
        EXPECT_EQ(state(n), -1) << n;
    // 3 and 87 sit next to the ranks reached and stay free, so each source took exactly its own
    // rank.
    for (qint64 n : { 90, 20, 3, 87 })
        EXPECT_EQ(state(n), 0) << n;
}

TEST_F(BuilderDatabaseTest, TheImportSelectsTheNumbersOfTheFirstLine)
{
    const QString path = dir.filePath(QStringLiteral("numeri.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first line counts. 7 is selected, 12.9 is cut to 12 (13 stays free) and 45 is
        // selected over its disabled state. A selected total of 3 shows that x, 0 and 95 add
        // nothing, and 8 and 9 on the second line are never read.
        file.write("7;x;0;12.9;45;95\n8;9\n");
    }
    page->oNumeri->DisabilitaNumero(45);
    // The fake dialogs answer the next open-file request with this path instead of showing a
    // chooser.
    fakes::dialogs().queueOpenFileName(path);
    // The log is emptied so that the lines counted below come from this import alone.
    fakes::log().reset();
    page->ImportaNumeriCSV();
    for (qint64 n : { 7, 12, 45 })
        EXPECT_EQ(state(n), 1) << n;
    for (qint64 n : { 8, 9, 13 })
        EXPECT_EQ(state(n), 0) << n;
    // Four of the six first-line pieces leave a line starting with "Numero: ".
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("Numero: ")).size(), 4);
    EXPECT_EQ(page->lblNumSel->text(), QStringLiteral("Numeri selezionati: 3"));

    // A cancelled dialog only refreshes the counters; a file that cannot be read is told.
    fakes::dialogs().queueOpenFileName(QString());
    // An empty path stands for a cancelled chooser.
    page->ImportaNumeriCSV();
    fakes::dialogs().queueOpenFileName(dir.filePath(QStringLiteral("manca.csv")));
    page->ImportaNumeriCSV();
    const auto& calls = fakes::dialogs().calls();
    // Three open-file requests, one per import, then one message for the file that cannot be read,
    // which comes last.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, QStringLiteral("openFileName"));
    EXPECT_EQ(calls[0].title, QStringLiteral("Importa numeri da CSV"));
    EXPECT_EQ(calls[3].kind, QStringLiteral("showMessage"));
    // Neither the cancelled nor the failed import touched the three numbers already selected.
    EXPECT_EQ(page->oNumeri->TotNumSelezionati, 3);
}

TEST_F(BuilderDatabaseTest, TheImportReadsAtMost4096BytesAndNeverHalfANumber)
{
    // 4095 bytes: 7, then empty pieces; the next number begins at the 4096th byte.
    const QByteArray lead = "7;" + QByteArray(4093, ';');
    // Each case gives the bytes, the numbers expected selected and free, and whether the
    // too-long-line message appears.
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::vector<qint64> selected;
        std::vector<qint64> free;
        bool told;
    } cases[] = {
        { "a number cut at the limit is dropped", lead + "85;12\n", { 7 }, { 8, 85, 12 }, true },
        { "a number that ends at the limit is kept", lead + "9;12\n", { 7, 9 }, { 12 }, true },
        { "a line of exactly the limit", lead + "9\n8\n", { 7, 9 }, { 8 }, false },
        { "a line of exactly the limit, CR LF", lead + "9\r\n8\r\n", { 7, 9 }, { 8 }, false },
        { "a file of exactly the limit", lead + "9", { 7, 9 }, {}, false },
    };
    const QString path = dir.filePath(QStringLiteral("lunga.csv"));
    // In "85;12" the 8 is byte 4096 and the 5 would be 4097, so 85 is dropped rather than read as
    // 8. In "9;12" the 9 ends exactly at byte 4096 and is kept, while 12 lies past it. Both lines
    // run past the limit, so the message is shown. A line ending at byte 4096 by LF, CR LF or end
    // of file gives no message, and its next line is not read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the board for each case keeps the selected total to that case's numbers.
        page->cmdAzzera->Push();
        {
            QFile file(path);
            // Truncate keeps a shorter case from inheriting the tail of a longer one written
            // before it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        // Reset for each case, so the call count covers only this import: one open-file request,
        // plus the message when it is told.
        fakes::dialogs().reset();
        fakes::dialogs().queueOpenFileName(path);
        page->ImportaNumeriCSV();
        for (qint64 n : c.selected)
            EXPECT_EQ(state(n), 1) << n;
        for (qint64 n : c.free)
            EXPECT_EQ(state(n), 0) << n;
        EXPECT_EQ(page->oNumeri->TotNumSelezionati, static_cast<qint64>(c.selected.size()));
        const auto& calls = fakes::dialogs().calls();
        ASSERT_EQ(calls.size(), c.told ? 2u : 1u);
        if (c.told) {
            EXPECT_EQ(calls[1].title, QStringLiteral("Importa da CSV"));
            EXPECT_EQ(calls[1].message, QStringLiteral("La prima riga è troppo lunga."));
        }
    }
}

TEST_F(BuilderDatabaseTest, AWholeSystemIsSavedWithItsHeaderAndColumns)
{
    // Nothing built yet: nothing to save, and no dialog.
    page->cmdSalvaSistema->Push();
    // Exactly one call, the message: no name dialog opened.
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Nessun sistema da salvare"));
    fakes::dialogs().reset();

    // Eight numbers in mixed order; the saved list below comes out ascending.
    for (qint64 n : { 3, 17, 22, 45, 90, 60, 61, 62 })
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    page->cmdElabora->Push();
    // The run goes on workers, so the test waits up to 20 seconds for the page to leave its
    // running state.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    // C(8,6) = 28, so with guarantee 6 every integral column is kept.
    ASSERT_EQ(page->state().Ridotte.size(), 28u);
    EXPECT_EQ(page->lblColRidottoNum->text(), QStringLiteral("28"));
    // The grid shows the system only on request.
    EXPECT_EQ(page->grdSistema->RowCount(), 0);
    page->cmdVisualRidotto->Push();
    ASSERT_EQ(page->grdSistema->RowCount(), 28);
    EXPECT_EQ(page->grdSistema->Cell(0, 0), QStringLiteral("1°"));
    EXPECT_EQ(page->grdSistema->Cell(27, 0), QStringLiteral("28°"));

    QString proposed;
    // The first lambda presses save and the second works the wNomeSistema dialog that opens;
    // Escape cancels it.
    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [&proposed](wNomeSistema& dialog) {
                                   proposed = dialog.txtNome->text();
                                   QTest::keyClick(dialog.txtNome, Qt::Key_Escape);
                               });
    // The proposed name is built from the count of numbers, the guarantee and the columns: 8N, G6,
    // C28.
    EXPECT_EQ(proposed, QStringLiteral("8N - G6 - C28"));
    // The cancelled dialog wrote no system and rebuilt no list.
    EXPECT_EQ(userDB::GetRs_SS01(0), nullptr);
    EXPECT_TRUE(links.refreshedSystems.empty());

    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) {
                                   // Leading and trailing spaces are dropped on save, as the
                                   // stored name shows.
                                   dialog.txtNome->setText(QStringLiteral("  Il mio sistema "));
                                   QTest::keyClick(dialog.txtNome, Qt::Key_Return);
                               });
    // The write runs on the page's worker: its end unlocks the page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    const RecordSetPtr saved = userDB::GetRs_SS01(0);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->RecordCount(), 1);
    EXPECT_EQ(saved->text(0, QStringLiteral("SS01_NOME")), QStringLiteral("Il mio sistema"));
    // The saved-systems list is rebuilt with its first system selected.
    EXPECT_EQ(links.refreshedSystems, std::vector<qint64> { 0 });
    // Stored ascending and comma-separated, not in selection order.
    EXPECT_EQ(saved->text(0, QStringLiteral("SS01_NUMERI")), QStringLiteral("3,17,22,45,60,61,62,90"));
    EXPECT_EQ(saved->int64(0, QStringLiteral("SS01_TOT_COLONNE")), 28);
    EXPECT_EQ(saved->int64(0, QStringLiteral("SS01_GARANZIA_DEL")), 6);
    EXPECT_EQ(saved->int64(0, QStringLiteral("SS01_PARI_DISP_33")), 1);
    EXPECT_EQ(saved->int64(0, QStringLiteral("SS01_GRP_01_30_MAX")), 3);
    // The column rows are read back by system id: numbered from 1, with the last equal to the
    // page's 28th column.
    const std::vector<ClsColonna> columns = testcolumns::storedColumns(saved->int64(0, QStringLiteral("SS01_ID")));
    ASSERT_EQ(columns.size(), 28u);
    EXPECT_EQ(columns.front().ID, 1);
    EXPECT_EQ(columns.back(), page->state().Ridotte.column(27));
}

TEST_F(BuilderDatabaseTest, TwelveNumbersReducedToGuaranteeThreeAreSavedOrNotAtAll)
{
    // Twelve numbers give C(12,6) = 924 integral columns, an upper bound for the reduced count.
    for (qint64 n : { 2, 9, 14, 21, 33, 38, 47, 52, 66, 71, 80, 89 })
        page->oNumeri->SelezionaNumero(n);
    page->AggiornaLabel();
    // Index 3 is the guarantee-3 reduction, as the proposed name G3 and SS01_IDX_GARANZIA 3 show
    // below.
    page->cboRiduzione->setCurrentIndex(3);
    page->cmdElabora->Push();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    const qint64 reduced = static_cast<qint64>(page->state().Ridotte.size());
    ASSERT_GT(reduced, 0);
    EXPECT_LT(reduced, 924);

    // A column that cannot be written: nothing of the system is kept, and the player is told. The
    // trigger is in the file, since the save writes over a connection of its own.
    ASSERT_TRUE(userDB::uDB->SQLExecute(
        QStringLiteral("create trigger refuse before insert on SS02_COLONNE when new.SS02_NCOL = 2 "
                       "begin select raise(abort, 'forced failure'); end")));
    // Reset so that only this save's failure message is counted.
    fakes::dialogs().reset();
    QString proposed;
    // Return accepts the proposed name unchanged; it is kept for the check on the second attempt.
    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [&proposed](wNomeSistema& dialog) {
                                   proposed = dialog.txtNome->text();
                                   QTest::keyClick(dialog.txtNome, Qt::Key_Return);
                               });
    // The write runs on the page's worker: its end unlocks the page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    EXPECT_EQ(proposed, QStringLiteral("12N - G3 - C%1").arg(reduced));
    // Column 1 could be written before column 2 was refused, yet no header remains: the save is
    // all or nothing.
    EXPECT_EQ(userDB::GetRs_SS01(0), nullptr);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato salvato."));
    EXPECT_TRUE(links.refreshedSystems.empty());

    // With the trigger gone the same system saves, under the name Return accepted.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("drop trigger refuse")));
    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    // The write runs on the page's worker: its end unlocks the page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    const RecordSetPtr saved = userDB::GetRs_SS01(0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text(0, QStringLiteral("SS01_NOME")), proposed);
    EXPECT_EQ(saved->int64(0, QStringLiteral("SS01_IDX_GARANZIA")), 3);
    // Every reduced column is stored.
    EXPECT_EQ(static_cast<qint64>(testcolumns::storedColumns(saved->int64(0, QStringLiteral("SS01_ID"))).size()), reduced);
}

} // namespace
