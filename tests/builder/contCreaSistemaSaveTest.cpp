// "Salva sistema" on the page: what is stored is what the run made, on a real user database file.

#include "BuilderPage.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "SeedDatabases.h"
#include "TestColumns.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "userDB.h"
#include "wNomeSistema.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// The eight numbers most tests pick; the first test expects them stored in SS01_NUMERI in this
// order, joined by commas, and the system name to start with 8N.
const std::vector<qint64> kEight = { 3, 11, 22, 40, 57, 61, 78, 90 };

/// The page over a copy of the user database's seed, open as the program opens it.
class BuilderSaveTest : public BuilderPageTest
{
protected:
    // Runs before the base SetUp, so the page opens with userDB::uDB already on the copy. Both
    // tables are emptied so every count the tests read starts at zero. The columns go first
    // because each of their rows carries the id of a system row, as the last check of the first
    // test reads.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // copySeed puts a fresh copy in the temporary directory, so writes never reach the seed
        // and each test starts from the same file; an empty path stops the test.
        path = seeds::copySeed(dir, "UserData.s3db");
        ASSERT_FALSE(path.isEmpty());
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(path);
        ASSERT_TRUE(userDB::uDB->Connect());
        ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("delete from SS02_COLONNE")));
        ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("delete from SS01_SISTEMI")));
        BuilderPageTest::SetUp();
    }
    // The page is released before userDB::uDB, the reverse of the order SetUp builds them in.
    void TearDown() override
    {
        page.reset();
        userDB::uDB.reset();
    }

    // Marks each number straight on the board and then refreshes the page's counters once with
    // AggiornaLabel, so the labels match the board before a run.
    void select(const std::vector<qint64>& numbers)
    {
        for (qint64 n : numbers)
            page->oNumeri->SelezionaNumero(n);
        page->AggiornaLabel();
    }
    // Pushes Elabora and waits up to 20 seconds for the run to end; a run that stops without a
    // complete reduced list fails the test. The fake dialog record is cleared before and after, so
    // only messages raised by what follows are counted.
    void runToTheEnd()
    {
        fakes::dialogs().reset();
        page->cmdElabora->Push();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
        ASSERT_TRUE(page->state().bRidotteComplete);
        fakes::dialogs().reset();
    }
    /// Pushes "Salva sistema" and answers the name dialog with its proposed name.
    void saveAndWait()
    {
        // Return in the name field accepts the proposed name unchanged; the wait that follows
        // covers the write on its worker, which keeps the page running until it ends.
        answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                                   [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000)) << "the write never ended";
    }
    /// Pushes "Salva sistema" where no name may be asked: a dialog that shows is closed and fails.
    void pushSaveExpectingRefusal(const char* what)
    {
        // A zero-interval timer fires only while an event loop runs, so it can act only if Push
        // opens a modal dialog and waits in it; rejecting that dialog lets Push return and records
        // that a name was asked.
        bool asked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->done(QDialog::Rejected);
            }
        });
        poll.start(0);
        // Push is expected to return at once; the refusal message goes to the fake dialog record,
        // which the callers read, and not to a real modal dialog.
        page->cmdSalvaSistema->Push();
        EXPECT_FALSE(asked) << what << ": the name was asked";
        // A refused save must start no write, so the page is not running afterwards.
        EXPECT_FALSE(page->isRunning()) << what;
    }

    QVariant cell(const QString& sql)
    {
        const RecordSetPtr rs = userDB::uDB->SQLSelect(sql);
        // Only the first field of the first row is read; a failed select or an empty result gives
        // an invalid QVariant, which reads as 0 or an empty string at the call sites.
        return rs && rs->RecordCount() > 0 ? rs->value(0, 0) : QVariant();
    }
    // Concatenates the table name into the SQL; callers pass only the two fixed table names.
    qint64 count(const QString& table) { return cell(QStringLiteral("select count(*) from ") + table).toLongLong(); }
    /// The stored columns of the only system, one "ncol: n1 … n6" line each.
    std::string storedColumns()
    {
        std::string text;
        const RecordSetPtr rs = userDB::uDB->SQLSelect(QStringLiteral(
            "select SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, SS02_NUM4, SS02_NUM5, SS02_NUM6 from SS02_COLONNE "
            "order by SS02_NCOL"));
        // Rows come in SS02_NCOL order, each as its column number, a colon and the six numbers,
        // then a newline; the loaded system of the third test gives "1: 1 2 3 4 5 6" as its first
        // row.
        for (int row = 0; rs && row < rs->RecordCount(); ++row) {
            text += std::to_string(rs->value(row, 0).toLongLong()) + ':';
            for (int c = 1; c <= 6; ++c)
                text += ' ' + std::to_string(rs->value(row, c).toLongLong());
            text += '\n';
        }
        return text;
    }
    /// The page's reduced list, as storedColumns writes it.
    std::string reducedColumns() const
    {
        std::string text;
        // Uses each column's ID where storedColumns uses SS02_NCOL, so equal strings also require
        // the stored column numbers to match the IDs, in the same order.
        for (size_t i = 0; i < page->state().Ridotte.size(); ++i) {
            const ClsColonna c = page->state().Ridotte.column(i);
            text += std::to_string(c.ID) + ':';
            for (qint64 n : { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 })
                text += ' ' + std::to_string(n);
            text += '\n';
        }
        return text;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(BuilderSaveTest, TheStoredHeaderDescribesTheRunAndItsColumnsAreTheRunsOwn)
{
    select(kEight);
    page->cboRiduzione->setCurrentIndex(3); // G3
    page->chkPariDispari->Push();
    page->chkPariDisp24->Push(); // 3 or 4 even numbers
    runToTheEnd();
    // The column count of this run feeds the expected name and totals below, so the checks hold
    // whatever number of columns the reduction gives.
    const size_t columns = page->state().Ridotte.size();
    ASSERT_GT(columns, 0u);

    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    // The write runs on its worker: the page is locked, the stop button too, until it ends.
    EXPECT_TRUE(page->isRunning());
    // thrSalva is the page's write worker, checked straight after the name is accepted, while the
    // write is still in progress.
    EXPECT_TRUE(page->thrSalva.isRunning());
    for (QWidget* control : std::initializer_list<QWidget*> { page->cmdElabora, page->cmdSalvaSistema, page->cmdFerma,
                                                              page->oNumeri, page->cboRiduzione, page->chkSomme,
                                                              page->cmdAzzeraCondizioni })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // After the write the page unlocks: both commands come back, while Ferma stays off because no
    // run or write is left to stop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_TRUE(page->cmdSalvaSistema->isEnabled());
    EXPECT_FALSE(page->cmdFerma->isEnabled());
    // A successful save asks the main-window links for one refresh, with the value 0, and raises
    // no message.
    EXPECT_EQ(links.refreshedSystems, std::vector<qint64> { 0 });
    EXPECT_TRUE(fakes::dialogs().calls().empty());

    ASSERT_EQ(count(QStringLiteral("SS01_SISTEMI")), 1);
    // The expected name is built from the run: 8 numbers, index 3 shown as G3, the column count,
    // and the Condizionato suffix with a condition on; with 12 columns it reads 8N - G3 - C12 -
    // Condizionato. The loaded system of a later test, with no condition, has no suffix.
    const QString name = QStringLiteral("8N - G3 - C%1 - Condizionato").arg(columns);
    EXPECT_EQ(cell(QStringLiteral("select SS01_NOME from SS01_SISTEMI")).toString(), name);
    EXPECT_EQ(cell(QStringLiteral("select SS01_TOT_NUMERI from SS01_SISTEMI")).toLongLong(), 8);
    EXPECT_EQ(cell(QStringLiteral("select SS01_NUMERI from SS01_SISTEMI")).toString(),
              QStringLiteral("3,11,22,40,57,61,78,90"));
    // Both the guarantee index and the guarantee read 3 here, matching the combo at index 3 and
    // the G3 in the name.
    EXPECT_EQ(cell(QStringLiteral("select SS01_IDX_GARANZIA from SS01_SISTEMI")).toLongLong(), 3);
    EXPECT_EQ(cell(QStringLiteral("select SS01_GARANZIA_DEL from SS01_SISTEMI")).toLongLong(), 3);
    EXPECT_EQ(cell(QStringLiteral("select SS01_TOT_COLONNE from SS01_SISTEMI")).toLongLong(),
              static_cast<qint64>(columns));
    // The even/odd box is stored ticked. chkPariDisp24 opens ticked, so the push above unticks it
    // and 0 is stored, while the 3/3 box keeps its opening tick and stores 1; the sums box was
    // never ticked.
    EXPECT_EQ(cell(QStringLiteral("select SS01_PARI_DISP from SS01_SISTEMI")).toLongLong(), 1);
    EXPECT_EQ(cell(QStringLiteral("select SS01_PARI_DISP_24 from SS01_SISTEMI")).toLongLong(), 0);
    EXPECT_EQ(cell(QStringLiteral("select SS01_PARI_DISP_33 from SS01_SISTEMI")).toLongLong(), 1);
    EXPECT_EQ(cell(QStringLiteral("select SS01_SOMMA_MIN_MAX from SS01_SISTEMI")).toLongLong(), 0);
    EXPECT_EQ(count(QStringLiteral("SS02_COLONNE")), static_cast<qint64>(columns));
    // Beyond the count, each stored row must match the reduced list number by number, and every
    // column row must point to the one stored header.
    EXPECT_EQ(storedColumns(), reducedColumns());
    EXPECT_EQ(cell(QStringLiteral("select count(*) from SS02_COLONNE where SS02_ID_SS01 <> "
                                  "(select SS01_ID from SS01_SISTEMI)"))
                  .toLongLong(),
              0);
}

TEST_F(BuilderSaveTest, AChangeAfterTheRunRefusesTheSaveUntilTheSystemIsBuiltAgain)
{
    // Each case pairs a label, used in failure messages, with one action applied after a complete
    // run.
    struct Change
    {
        const char* what;
        std::function<void(contCreaSistema&)> make;
    };
    const Change changes[] = {
        { "Azzera and Azzera condizioni",
          [](contCreaSistema& p) {
              p.cmdAzzera->Push();
              p.cmdAzzeraCondizioni->Push();
          } },
        { "Azzera alone", [](contCreaSistema& p) { p.cmdAzzera->Push(); } },
        { "one more number, straight on the board", [](contCreaSistema& p) { p.oNumeri->SelezionaNumero(5); } },
        { "the guarantee", [](contCreaSistema& p) { p.cboRiduzione->setCurrentIndex(4); } },
        { "a condition box", [](contCreaSistema& p) { p.chkSomme->Push(); } },
        { "a condition's field", [](contCreaSistema& p) { p.txtGemelliMax->setText(QStringLiteral("3")); } },
        { "a distance slider", [](contCreaSistema& p) { p.sldDistanzaMax->setValue(40); } },
        { "Azzera condizioni", [](contCreaSistema& p) { p.cmdAzzeraCondizioni->Push(); } },
        { "a user group's box", [](contCreaSistema& p) { p.chkGrpNum2->Push(); } },
    };
    // Every iteration rebuilds the same run from a cleared board and cleared conditions, with
    // index 2 and Gemelli ticked, so each change starts from a fresh complete run.
    for (const Change& change : changes) {
        page->cmdAzzera->Push();
        page->cmdAzzeraCondizioni->Push();
        select(kEight);
        page->cboRiduzione->setCurrentIndex(2);
        page->chkGemelli->Push();
        runToTheEnd();
        change.make(*page);
        // The refusal must raise exactly one message titled Salva sistema, saying the system
        // changed and pointing the player to Elabora sistema; nothing is written and no refresh is
        // asked.
        pushSaveExpectingRefusal(change.what);
        ASSERT_EQ(fakes::dialogs().calls().size(), 1u) << change.what;
        EXPECT_EQ(fakes::dialogs().calls()[0].title, QStringLiteral("Salva sistema")) << change.what;
        EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema è cambiato")) << change.what;
        EXPECT_TRUE(fakes::dialogs().calls()[0].explanation.contains(QStringLiteral("\"Elabora sistema\"")))
            << change.what;
        EXPECT_EQ(count(QStringLiteral("SS01_SISTEMI")), 0) << change.what;
        EXPECT_TRUE(links.refreshedSystems.empty()) << change.what;
        // The columns are still those of the run: they can be shown.
        EXPECT_TRUE(page->state().bRidotteComplete) << change.what;
    }
    // Checked once after the loop: no refused save wrote a single column.
    EXPECT_EQ(count(QStringLiteral("SS02_COLONNE")), 0);

    // Built again, the changed page saves: its header now describes the new run.
    page->cmdAzzera->Push();
    page->cmdAzzeraCondizioni->Push();
    // Seven numbers at index 2 with no condition box ticked.
    select({ 1, 2, 3, 4, 5, 6, 7 });
    page->cboRiduzione->setCurrentIndex(2);
    runToTheEnd();
    // Moving the guarantee away refuses the save, and moving it back to the run's index 2 lets it
    // through. The check therefore compares the page with the run, not whether a control was
    // touched.
    page->cboRiduzione->setCurrentIndex(4);
    pushSaveExpectingRefusal("the guarantee after a run");
    page->cboRiduzione->setCurrentIndex(2);
    // The refusal above left a message in the record; clearing it lets the next lines see that the
    // save raised none.
    fakes::dialogs().reset();
    saveAndWait();
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(cell(QStringLiteral("select SS01_NUMERI from SS01_SISTEMI")).toString(), QStringLiteral("1,2,3,4,5,6,7"));
    EXPECT_EQ(cell(QStringLiteral("select SS01_TOT_COLONNE from SS01_SISTEMI")).toLongLong(),
              static_cast<qint64>(page->state().Ridotte.size()));
    EXPECT_EQ(storedColumns(), reducedColumns());
}

TEST_F(BuilderSaveTest, ASystemLoadedIntoThePageCountsAsBuiltUntilTheNextChange)
{
    // What the saved-systems page does: the controls first, then the columns.
    select({ 1, 2, 3, 4, 5, 6, 7 });
    page->cboRiduzione->setCurrentIndex(1);
    using testcolumns::column;
    // appendSavedColumns comes after the controls, as the load does. With no run at all, the page
    // still treats these three columns as built and saves them.
    page->appendSavedColumns(
        { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }), column(3, { 2, 3, 4, 5, 6, 7 }) });
    saveAndWait();
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    // Seven numbers at index 1 give G5, three columns give C3, and with no condition on no suffix
    // follows.
    EXPECT_EQ(cell(QStringLiteral("select SS01_NOME from SS01_SISTEMI")).toString(), QStringLiteral("7N - G5 - C3"));
    EXPECT_EQ(storedColumns(), "1: 1 2 3 4 5 6\n2: 1 2 3 4 5 7\n3: 2 3 4 5 6 7\n");

    // Ticking a condition box after the load refuses the next save; the count staying at 1 shows
    // the earlier save is untouched.
    page->chkFissa1->Push();
    pushSaveExpectingRefusal("a box after the load");
    EXPECT_EQ(fakes::dialogs().calls().back().message, QStringLiteral("Il sistema è cambiato"));
    EXPECT_EQ(count(QStringLiteral("SS01_SISTEMI")), 1);
}

TEST_F(BuilderSaveTest, AWriteThatFailsIsToldKeepsNothingAndUnlocksThePage)
{
    // A trigger in the file itself, so that the save's own connection meets it at the third column.
    ASSERT_TRUE(userDB::uDB->SQLExecute(
        QStringLiteral("create trigger fail_third before insert on SS02_COLONNE when new.SS02_NCOL = 3 "
                       "begin select raise(abort, 'forced failure'); end")));
    // Eight numbers at the opening's index 0, the integral system, with no condition.
    select(kEight);
    runToTheEnd();
    // At least three columns are needed for the insert of column 3 to meet the trigger.
    ASSERT_GE(page->state().Ridotte.size(), 3u);
    saveAndWait();
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato salvato."));
    // Neither the header nor the columns before the failing one remain, and the log records the
    // rollback of SaveSystem.
    EXPECT_EQ(count(QStringLiteral("SS01_SISTEMI")), 0);
    EXPECT_EQ(count(QStringLiteral("SS02_COLONNE")), 0);
    EXPECT_TRUE(links.refreshedSystems.empty());
    EXPECT_TRUE(page->cmdElabora->isEnabled());
    EXPECT_TRUE(page->cmdSalvaSistema->isEnabled());
    EXPECT_TRUE(fakes::log().lines().contains(QStringLiteral("userDB.SaveSystem - ROLLBACK")));

    // Without the trigger the same columns are stored whole.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("drop trigger fail_third")));
    fakes::dialogs().reset();
    saveAndWait();
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    EXPECT_EQ(storedColumns(), reducedColumns());
}

TEST_F(BuilderSaveTest, ClosingTheProgramWaitsForTheWriteToEnd)
{
    // 16 numbers at G4: thousands of columns to write.
    select({ 2, 5, 9, 14, 20, 27, 33, 38, 41, 47, 52, 60, 66, 71, 83, 88 });
    page->cboRiduzione->setCurrentIndex(2);
    runToTheEnd();
    answerDialog<wNomeSistema>([this] { page->cmdSalvaSistema->Push(); },
                               [](wNomeSistema& dialog) { QTest::keyClick(dialog.txtNome, Qt::Key_Return); });
    // Asserted so that stopAndJoinAll meets a write in progress rather than one already done.
    ASSERT_TRUE(page->isRunning());
    // What the main window does when it closes: stop and join every worker, then close the file.
    WorkerJob::stopAndJoinAll();
    // Stopping does not cut the write short: once joined, the header and every column are stored.
    EXPECT_FALSE(page->thrSalva.isRunning());
    EXPECT_EQ(count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_EQ(count(QStringLiteral("SS02_COLONNE")), static_cast<qint64>(page->state().Ridotte.size()));
    EXPECT_EQ(storedColumns(), reducedColumns());
    // The page's own running state is waited for before TearDown releases the page and the
    // database.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->isRunning(); }, 20000));
}

TEST_F(BuilderSaveTest, WithoutAnOpenUserDatabaseNothingIsWrittenAndTheSaveIsTold)
{
    select(kEight);
    runToTheEnd();
    // After the run the user database is released, so userDB::uDB is empty when the save starts.
    // The name is still asked, the write fails with the not-saved message, and Elabora is enabled
    // again.
    userDB::uDB.reset();
    saveAndWait();
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Il sistema non è stato salvato."));
    EXPECT_TRUE(page->cmdElabora->isEnabled());
}

} // namespace
