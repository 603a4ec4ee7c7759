/*
 * Tests of the saved-systems page, each run on the SavedSystemsPageTest fixture over freshly
 * copied databases. A test stores systems with save(), calls RefreshData to list them, then works
 * the page's buttons, fields and pickers and checks the grids, the enabled commands and the stored
 * rows, read back with the SQL helpers below. Dialog answers are queued on fakes::dialogs() before
 * the command that asks for them, and the calls it records are read afterwards. DrawPickerTest
 * stores its draws in prepare(), so they exist before the page is made. FileSizeLimit stands in
 * for a full disk.
 */
#include "SystemsPage.h"

#include "Canvas.h"
#include "ListGrid.h"
#include "RecordSet.h"
#include "TextField.h"
#include "wNomeSistema.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>

#include <csignal>

#include <sys/resource.h>

namespace {

/// A number the user database gives for `sql`, which names it N.
qint64 scalar(const QString& sql)
{
    // Gives -1, after recording a failure, when the query fails or does not return exactly one
    // row, so a broken count can never match an expected 0 or 1.
    const RecordSetPtr rs = userDB::uDB->SQLSelect(sql);
    EXPECT_TRUE(rs && rs->RecordCount() == 1) << sql.toStdString();
    return rs && rs->RecordCount() == 1 ? rs->int64(0, QStringLiteral("N")) : -1;
}

// Counts header rows with this id: 1 while the system exists, 0 once it is deleted.
qint64 headers(qint64 id)
{
    return scalar(QStringLiteral("select count(*) as N from SS01_SISTEMI where SS01_ID = %1").arg(id));
}

// Counts the column rows that point at the header through SS02_ID_SS01, which shows whether a
// delete also took the columns.
qint64 columnsOf(qint64 id)
{
    return scalar(QStringLiteral("select count(*) as N from SS02_COLONNE where SS02_ID_SS01 = %1").arg(id));
}

QString storedName(qint64 id)
{
    const RecordSetPtr rs
        = userDB::uDB->SQLSelect(QStringLiteral("select SS01_NOME from SS01_SISTEMI where SS01_ID = %1").arg(id));
    return rs && rs->RecordCount() == 1 ? rs->text(0, QStringLiteral("SS01_NOME")) : QStringLiteral("<none>");
}

/// The messages shown through the dialog seam, in order: each its message, or its explanation
/// when `explanations`.
QStringList shownMessages(bool explanations = false)
{
    // Calls of other kinds, such as yes/no questions or the save-file prompt, are skipped, so a
    // test compares only the messages.
    QStringList messages;
    for (const fakes::DialogCall& call : fakes::dialogs().calls()) {
        if (call.kind == QLatin1String("showMessage"))
            messages << (explanations ? call.explanation : call.message);
    }
    return messages;
}

QStringList rowTexts(const ListGrid* grid, int column)
{
    QStringList texts;
    // Reads one grid column from top to bottom, one text per row.
    for (int row = 0; row < grid->RowCount(); ++row)
        texts << grid->Cell(row, column);
    return texts;
}

/// The words of a text separated by blanks.
QStringList words(const char* text)
{
    // SkipEmptyParts drops the empty items that repeated blanks would make, so words("") is an
    // empty list.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int k = 0; k < box->count(); ++k)
        texts << box->itemText(k);
    return texts;
}

/// Chooses the item as the player does with the keyboard: each arrow key is a choice.
void choose(QComboBox* box, const QString& text)
{
    // Each Down or Up key moves the current index by one and fires the box's change, as a player's
    // keystroke does, so the page's handler also runs for every item passed on the way to the
    // target.
    const int target = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(target, 0) << text.toStdString();
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // The placeholder differs from every expected export, so an unreadable file fails the
    // comparison instead of passing as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Adds to the page fixture the reading of commands, fields and results that the tests below share.
class SavedSystemsPageTest : public SystemsPageTest
{
protected:
    /// The commands on a selected system.
    std::vector<CustButton*> commands() const
    {
        // The eight commands that need a selected system; expectCommands checks them all together.
        return { page->cmdCaricaSistema, page->cmdEliminaSistema, page->cmdRinominaSistema, page->cmdVerificaSistema,
                 page->cmdEsportaCSV,    page->cmdGiocaOnline,    page->cmdStampaProspetto, page->cmdStampaSistema };
    }
    void expectCommands(bool enabled) const
    {
        for (CustButton* b : commands())
            EXPECT_EQ(b->isEnabled(), enabled) << b->objectName().toStdString();
    }
    // Reads SS01_ID from the selected row's map; with no selection the key is missing and
    // toLongLong gives 0.
    qint64 selectedId() const { return page->selectedSystem().value(QStringLiteral("SS01_ID")).toLongLong(); }
    QStringList fields() const
    {
        QStringList texts;
        // Same order as typeDraw: six numbers, then jolly, then superstar.
        for (const TextField* f : { page->txtNum1, page->txtNum2, page->txtNum3, page->txtNum4, page->txtNum5,
                                    page->txtNum6, page->txtNumJ, page->txtNumSS })
            texts << f->text();
        return texts;
    }
    QStringList results() const
    {
        QStringList texts;
        // One result text per listed column, in grid order rather than the stored ordinals.
        for (int row = 0; row < page->grdColonne->RowCount(); ++row)
            texts << page->resultText(row);
        return texts;
    }
    void verify(const QStringList& draw)
    {
        // Typing alone is not taken as the check here: the command's Push is what verifies.
        typeDraw(draw);
        page->cmdVerificaSistema->Push();
    }
};

// ---- Opening and the list ---------------------------------------------------------------------------

TEST_F(SavedSystemsPageTest, OpeningDisablesTheCommandsUntilASystemIsListed)
{
    // openPage connects Open to setting ParentWindow, so this equality shows that Event_Open
    // raised Open.
    EXPECT_EQ(page->ParentWindow, &links);
    expectCommands(false);
    EXPECT_EQ(page->grdColonne->RowCount(), 0);

    // Open is raised once, by the opening only.
    contSistemiSalvati other;
    // A second page that is neither connected nor shown shows on its own that Event_Open raises
    // Open exactly once and leaves the commands off.
    QSignalSpy opened(&other, &contSistemiSalvati::Open);
    EXPECT_EQ(opened.count(), 0);
    other.Event_Open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(other.cmdEliminaSistema->isEnabled());

    // A system stored after opening changes nothing until RefreshData; a refresh with 0 selects
    // the top row and turns all eight commands on.
    save(header(QStringLiteral("Prova"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    page->RefreshData(0);
    expectCommands(true);
}

TEST_F(SavedSystemsPageTest, RefreshListsNewestDayFirstThenIdAndSelectsTheAskedSystem)
{
    QSignalSpy refreshed(page.get(), &contSistemiSalvati::AfterRefreshData);
    // With no systems the refresh lists nothing and raises no AfterRefreshData.
    page->RefreshData(0);
    EXPECT_EQ(page->grdSistemi->RowCount(), 0);
    EXPECT_EQ(refreshed.count(), 0);
    const QStringList headings
        = { QStringLiteral("ID"),         QStringLiteral("Data"),         QStringLiteral("Nome"),
            QStringLiteral("Tot.Numeri"), QStringLiteral("Garanzia del"), QStringLiteral("con X numeri"),
            QStringLiteral("Tot.Colonne") };
    ASSERT_EQ(page->grdSistemi->ColumnCount(), 7);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(page->grdSistemi->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[c]);

    SS01_SISTEMI older = header(QStringLiteral("Vecchio"), QDate(2024, 4, 30));
    // The group field is set only on the oldest system so that the row-tag check below can find
    // it.
    older.SS01_GRUPPO3_NUMS = QStringLiteral("3-17-45");
    const qint64 early = save(older, { column(1, { 1, 2, 3, 4, 5, 6 }) });
    // Eight numbers and two columns give the first row's counts checked below: 8 numbers,
    // guarantee 6 with 6, 2 columns.
    const qint64 first = save(header(QStringLiteral("Primo"), QDate(2024, 5, 1), QStringLiteral("1,2,3,4,5,6,7,8")),
                              { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }) });
    const qint64 second
        = save(header(QStringLiteral("Secondo"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 7 }) });

    const struct
    {
        qint64 asked;
        int row;
    } selections[] = { { 0, 0 }, { second, 1 }, { early, 2 }, { first, 0 }, { 999, 0 } };
    for (const auto& s : selections) {
        SCOPED_TRACE(s.asked);
        page->RefreshData(s.asked);
        EXPECT_EQ(page->grdSistemi->SelectedRow(), s.row);
    }
    // Each of the five refreshes lists rows and raises the signal once.
    EXPECT_EQ(refreshed.count(), 5);
    EXPECT_EQ(rowTexts(page->grdSistemi, 0),
              (QStringList { QString::number(first), QString::number(second), QString::number(early) }));
    EXPECT_EQ(rowTexts(page->grdSistemi, 1), words("01/05/2024 01/05/2024 30/04/2024"));
    EXPECT_EQ(rowTexts(page->grdSistemi, 2), words("Primo Secondo Vecchio"));
    const QStringList counts = { QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("2") };
    for (int c = 3; c < 7; ++c)
        EXPECT_EQ(page->grdSistemi->Cell(0, c), counts[c - 3]) << c;

    // The tag holds every stored column of the row.
    const RecordSetPtr table = userDB::uDB->SQLSelect(QStringLiteral("pragma table_info(SS01_SISTEMI)"));
    ASSERT_TRUE(table);
    const QVariantMap tag = page->grdSistemi->RowTag(2).toMap();
    // Equal sizes together with every name being present show that the tag has no key beyond the
    // table's columns.
    EXPECT_EQ(tag.size(), table->RecordCount());
    for (int row = 0; row < table->RecordCount(); ++row)
        EXPECT_TRUE(tag.contains(table->text(row, QStringLiteral("name")))) << row;
    EXPECT_EQ(tag.value(QStringLiteral("SS01_GRUPPO3_NUMS")).toString(), QStringLiteral("3-17-45"));
}

TEST_F(SavedSystemsPageTest, ClickingAHeadingNeverSorts)
{
    save(header(QStringLiteral("Zeta"), QDate(2024, 5, 2)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    save(header(QStringLiteral("Alfa"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    page->RefreshData(0);
    QHeaderView* heading = page->grdSistemi->horizontalHeader();
    // Ten pixels into the Nome section, at half the heading's height.
    const QPoint onName(heading->sectionViewportPosition(2) + 10, heading->height() / 2);
    // Two clicks cover both directions a sorting header would take; Zeta stays first because it is
    // newer.
    for (int k = 0; k < 2; ++k) {
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, onName);
        EXPECT_EQ(rowTexts(page->grdSistemi, 2), words("Zeta Alfa"));
    }
}

// ---- Verification -----------------------------------------------------------------------------------

TEST_F(SavedSystemsPageTest, SelectingASystemVerifiesEachColumnAgainstTheFields)
{
    // Stored ordinals with a gap: results follow the list, not the ordinals.
    save(header(QStringLiteral("Prova"), QDate(2024, 5, 1), QStringLiteral("1,2,3,4,5,7,88")),
         { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }), column(5, { 10, 20, 30, 40, 50, 60 }) });
    // Fields 1 to 6 with jolly 7: the column {1..6} gets 6; {1,2,3,4,5,7} gets five plus the
    // jolly, "5+1"; {10..60} gets 0. Five of the strip's numbers (1,2,3,4,5) are among the six
    // drawn, hence 5.
    typeDraw({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
               QStringLiteral("6"), QStringLiteral("7") });
    page->RefreshData(0);
    ASSERT_EQ(page->grdColonne->RowCount(), 3);
    // Row 2 shows its stored ordinal, 5, although it is the third row.
    EXPECT_EQ(page->grdColonne->Cell(2, 0), QStringLiteral("5°"));
    EXPECT_EQ(results(), words("6 5+1 0"));
    EXPECT_EQ(page->iNumeriVincenti, 5);
    ASSERT_EQ(page->lstNumeri->RowCount(), 1);
    ASSERT_EQ(page->lstNumeri->ColumnCount(), 7);
    QStringList strip;
    for (int c = 0; c < 7; ++c)
        strip << page->lstNumeri->Cell(0, c);
    // The strip shows the header's chosen numbers, not the numbers of any column.
    EXPECT_EQ(strip.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,7,88"));

    const struct
    {
        const char* what;
        const char* draw;
        const char* results;
        const char* counts; // per category, in the grid's order "0" … "5", "5+1", "6"
        qint64 winning;
    } cases[] = {
        { "the column after the gap", "10 20 30 40 50 60 1", "0 0 6", "2 0 0 0 0 0 0 1", 0 },
        { "a number in two fields counts once", "3 3 1 2 4 5 7", "5 5+1 0", "1 0 0 0 0 1 1 0", 5 },
        { "a leading zero is the number", "07 1 2 3 4 5", "5 6 0", "1 0 0 0 0 1 0 1", 6 },
        { "values outside 1..90 are no number", "95 -4 0 abc 1 2 91 200", "2 2 0", "1 0 2 0 0 0 0 0", 2 },
    };
    // Worked case two: the fields give 3,3,1,2,4,5 with jolly 7, so five distinct numbers, and
    // {1,2,3,4,5,7} gets "5+1". Case four keeps only 1 and 2 (the 91 jolly is out of range), so
    // both low columns get 2 and the winning count is 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        verify(words(c.draw));
        EXPECT_EQ(results(), words(c.results));
        EXPECT_EQ(rowTexts(page->grdRis, 0), words("0 1 2 3 4 5 5+1 6"));
        EXPECT_EQ(rowTexts(page->grdRis, 1), words(c.counts));
        EXPECT_EQ(page->iNumeriVincenti, c.winning);
    }

    // Without a selection: no columns, no commands, the strip kept and "Verifica sistema" idle.
    page->grdSistemi->setSelectedRow(-1);
    // With no selection the columns are emptied and the commands go off, but the strip keeps the
    // last header's numbers.
    expectCommands(false);
    EXPECT_EQ(page->grdColonne->RowCount(), 0);
    EXPECT_EQ(page->lstNumeri->RowCount(), 1);
    EXPECT_EQ(page->lstNumeri->Cell(0, 6), QStringLiteral("88"));
    verify({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    // The counts and the winning total from the last case survive the push, showing that
    // verification does nothing without a system.
    EXPECT_EQ(rowTexts(page->grdRis, 1), words(cases[3].counts));
    EXPECT_EQ(page->iNumeriVincenti, 2);
}

TEST_F(SavedSystemsPageTest, TheStripHoldsOneCellPerChosenNumber)
{
    // The strip keeps the header's order and count, four cells here, whatever the column holds.
    save(header(QStringLiteral("Prova"), QDate(2024, 5, 1), QStringLiteral("3,14,15,88")),
         { column(1, { 3, 14, 15, 88, 1, 2 }) });
    page->RefreshData(0);
    ASSERT_EQ(page->lstNumeri->RowCount(), 1);
    ASSERT_EQ(page->lstNumeri->ColumnCount(), 4);
    EXPECT_EQ(page->lstNumeri->Cell(0, 0), QStringLiteral("3"));
    EXPECT_EQ(page->lstNumeri->Cell(0, 1), QStringLiteral("14"));
    EXPECT_EQ(page->lstNumeri->Cell(0, 2), QStringLiteral("15"));
    EXPECT_EQ(page->lstNumeri->Cell(0, 3), QStringLiteral("88"));
}

// ---- The draw picker --------------------------------------------------------------------------------

class DrawPickerTest : public SavedSystemsPageTest
{
protected:
    void prepare() override
    {
        // Three contests in one year, stored before the page exists, with the system stored after
        // them.
        addDraw(2023, 1, { 1, 2, 3, 4, 5, 6, 7, 8 });
        addDraw(2023, 2, { 11, 12, 13, 14, 15, 16, 17, 18 });
        addDraw(2023, 3, { 10, 20, 30, 40, 50, 60, 70, 80 });
        save(header(QStringLiteral("Prova"), QDate(2024, 5, 1)),
             { column(1, { 10, 20, 30, 40, 50, 60 }), column(2, { 1, 2, 3, 4, 5, 6 }) });
    }
};

TEST_F(DrawPickerTest, ChoosingYearAndContestFillsTheFieldsAndVerifies)
{
    const QStringList years = items(page->cboAnno);
    // The years run from the current year down to 1997, so there are current year minus 1996 of
    // them; a current year of 2025, for example, gives 29.
    EXPECT_EQ(years.value(0), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(years.size(), QDate::currentDate().year() - 1996);
    EXPECT_EQ(years.value(years.size() - 1), QStringLiteral("1997"));

    page->RefreshData(0);
    // Picking the year lists its contests newest first and selects contest 3, whose draw fills the
    // fields and verifies: {10..60} gets 6 and {1..6} gets 0.
    choose(page->cboAnno, QStringLiteral("2023"));
    EXPECT_EQ(items(page->cboConcorso), words("3 2 1"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("3"));
    EXPECT_EQ(fields(), words("10 20 30 40 50 60 70 80"));
    EXPECT_EQ(results(), words("6 0"));

    // Contest 1 gives 1 to 6 in the main fields, so {1..6} now gets 6 and six of the default
    // strip's seven numbers win.
    choose(page->cboConcorso, QStringLiteral("1"));
    EXPECT_EQ(fields(), words("1 2 3 4 5 6 7 8"));
    EXPECT_EQ(results(), words("0 6"));
    EXPECT_EQ(page->iNumeriVincenti, 6);

    // Without a selected system a contest leaves the fields alone.
    page->grdSistemi->setSelectedRow(-1);
    // The picker still changes, but the fields keep contest 1's draw.
    choose(page->cboConcorso, QStringLiteral("2"));
    EXPECT_EQ(fields(), words("1 2 3 4 5 6 7 8"));

    // A year without draws changes nothing.
    page->grdSistemi->setSelectedRow(0);
    // Passing down to 2020 crosses years without draws; the contest list, its current "2" and the
    // fields all stay.
    choose(page->cboAnno, QStringLiteral("2020"));
    EXPECT_EQ(items(page->cboConcorso), words("3 2 1"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("2"));
    EXPECT_EQ(fields(), words("1 2 3 4 5 6 7 8"));
}

TEST_F(DrawPickerTest, TheArchiveShowsItsDrawThroughThePickers)
{
    page->RefreshData(0);
    const QStringList given
        = { QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
            QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18") };
    // MostraEstrazione sets the year picker, then the contest, then the eight fields from the
    // given texts.
    page->MostraEstrazione(2023, 2, given);
    EXPECT_EQ(page->cboAnno->currentText(), QStringLiteral("2023"));
    EXPECT_EQ(items(page->cboConcorso), words("3 2 1"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("2"));
    EXPECT_EQ(fields(), given);

    // A year the pop-up lacks stays as it was; the contest is looked for in the list shown.
    const QStringList other = words("21 22 23 24 25 26 27 28");
    // 1990 lies below the last year offered, so the year stays 2023, while contest 1 is found in
    // the list already shown.
    page->MostraEstrazione(1990, 1, other);
    EXPECT_EQ(page->cboAnno->currentText(), QStringLiteral("2023"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("1"));
    EXPECT_EQ(fields(), other);

    // A contest the list lacks leaves the choice the year's handler made; the numbers still come.
    const QStringList last = words("31 32 33 34 35 36 37 38");
    // Contest 9 is not listed, so the contest is the "3" that setting the year left, yet the given
    // numbers still fill the fields.
    page->MostraEstrazione(2023, 9, last);
    EXPECT_EQ(page->cboAnno->currentText(), QStringLiteral("2023"));
    EXPECT_EQ(page->cboConcorso->currentText(), QStringLiteral("3"));
    EXPECT_EQ(fields(), last);
}

// ---- Commands ---------------------------------------------------------------------------------------

TEST_F(SavedSystemsPageTest, DeleteAsksThenRemovesHeaderAndColumns)
{
    const qint64 first = save(header(QStringLiteral("Primo"), QDate(2024, 5, 2)),
                              { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }) });
    const qint64 second
        = save(header(QStringLiteral("Secondo"), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 8 }) });
    page->RefreshData(0);
    ASSERT_EQ(selectedId(), first);

    // A No keeps header, columns and list, and shows no message.
    fakes::dialogs().queueYesNo(false);
    page->cmdEliminaSistema->Push();
    EXPECT_EQ(headers(first), 1);
    EXPECT_EQ(columnsOf(first), 2);
    EXPECT_EQ(page->grdSistemi->RowCount(), 2);
    EXPECT_TRUE(shownMessages().isEmpty());

    // A Yes removes the header and its two columns, leaves the other system's column, and reports
    // success in the explanation text; the selection moves to the remaining row.
    fakes::dialogs().queueYesNo(true);
    page->cmdEliminaSistema->Push();
    EXPECT_EQ(headers(first), 0);
    EXPECT_EQ(columnsOf(first), 0);
    EXPECT_EQ(columnsOf(second), 1);
    EXPECT_EQ(shownMessages(true), QStringList { QStringLiteral("Il sistema è stato eliminato.") });
    ASSERT_EQ(page->grdSistemi->RowCount(), 1);
    EXPECT_EQ(selectedId(), second);
    EXPECT_EQ(page->grdColonne->RowCount(), 1);
    expectCommands(true);

    fakes::dialogs().queueYesNo(true);
    // Deleting the last system empties both grids and turns every command off.
    page->cmdEliminaSistema->Push();
    EXPECT_EQ(headers(second), 0);
    EXPECT_EQ(page->grdSistemi->RowCount(), 0);
    EXPECT_EQ(page->grdColonne->RowCount(), 0);
    expectCommands(false);
}

TEST_F(SavedSystemsPageTest, ARefusedDeleteKeepsTheSystemAndSaysSo)
{
    const qint64 id = save(header(QStringLiteral("Primo"), QDate(2024, 5, 2)),
                           { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 1, 2, 3, 4, 5, 7 }) });
    page->RefreshData(0);
    // The temporary trigger aborts every delete on SS01, so the header delete fails.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
        "create temp trigger refuse before delete on SS01_SISTEMI begin select raise(abort, 'no'); end")));
    fakes::dialogs().queueYesNo(true);
    page->cmdEliminaSistema->Push();
    EXPECT_EQ(headers(id), 1);
    // The two columns also remain, so a failed header delete does not leave the system without its
    // columns.
    EXPECT_EQ(columnsOf(id), 2);
    EXPECT_EQ(shownMessages(), QStringList { QStringLiteral("Il sistema non è stato eliminato.") });
    EXPECT_FALSE(shownMessages(true).contains(QStringLiteral("Il sistema è stato eliminato.")));
    EXPECT_EQ(page->grdSistemi->RowCount(), 1);
}

TEST_F(SavedSystemsPageTest, RenameStoresTheConfirmedNameAndKeepsTheSelection)
{
    save(header(QStringLiteral("Altro"), QDate(2024, 5, 2)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    // A name stored with blanks around it.
    const qint64 id = save(header(QStringLiteral("  Lotto  "), QDate(2024, 5, 1)), { column(1, { 1, 2, 3, 4, 5, 6 }) });
    page->RefreshData(id);
    ASSERT_EQ(page->grdSistemi->SelectedRow(), 1);

    const auto rename = [this](const std::function<void(wNomeSistema&)>& drive) {
        answerDialog<wNomeSistema>([this] { page->cmdRinominaSistema->Push(); }, drive);
    };
    QString shown;
    QString selected;
    // The dialog shows the trimmed name with all of it selected; closing stores nothing, so the
    // blanks remain in the database.
    rename([&](wNomeSistema& d) {
        shown = d.txtNome->text();
        selected = d.txtNome->selectedText();
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    EXPECT_EQ(shown, QStringLiteral("Lotto"));
    EXPECT_EQ(selected, shown);
    EXPECT_EQ(storedName(id), QStringLiteral("  Lotto  "));

    const struct
    {
        QString typed;
        QString stored;
    } cases[] = {
        { QStringLiteral("Nuovo nome"), QStringLiteral("Nuovo nome") },
        { QStringLiteral("L'ambo \"secco\""), QStringLiteral("L'ambo \"secco\"") },
        { QString(300, QLatin1Char('x')), QString(255, QLatin1Char('x')) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString());
        rename([&](wNomeSistema& d) {
            d.txtNome->setText(c.typed);
            QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
        });
        EXPECT_EQ(storedName(id), c.stored);
        // After each rename the same system stays selected and its row shows the stored name.
        EXPECT_EQ(selectedId(), id);
        EXPECT_EQ(page->grdSistemi->Cell(page->grdSistemi->SelectedRow(), 2), c.stored);
    }
    // A rename that succeeds shows no message at all.
    EXPECT_TRUE(fakes::dialogs().calls().empty());

    // The trigger aborts any update, so the rename fails, the previous 255-character name stays
    // and the failure is reported.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
        "create temp trigger refuse before update on SS01_SISTEMI begin select raise(abort, 'no'); end")));
    rename([](wNomeSistema& d) {
        d.txtNome->setText(QStringLiteral("Rifiutato"));
        QTest::mouseClick(d.cmdSalva, Qt::LeftButton);
    });
    EXPECT_EQ(storedName(id), cases[2].stored);
    EXPECT_EQ(shownMessages(), QStringList { QStringLiteral("Il nome non è stato cambiato.") });
}

TEST_F(SavedSystemsPageTest, ExportWritesOneLinePerColumnOrNothing)
{
    save(header(QStringLiteral("Tre colonne"), QDate(2024, 5, 2)),
         { column(1, { 1, 2, 3, 4, 5, 6 }), column(2, { 10, 20, 30, 40, 50, 60 }),
           column(3, { 85, 86, 87, 88, 89, 90 }) });
    save(header(QStringLiteral("Una"), QDate(2024, 5, 1)), { column(1, { 7, 17, 27, 37, 47, 57 }) });
    page->RefreshData(0);
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    {
        // Longer than the export: nothing of it may remain.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Five hundred bytes, more than any export below, so leftover tail bytes would show that
        // the file was not cut.
        old.write(QByteArray(500, 'z'));
    }
    fakes::dialogs().queueSaveFileName(path);
    page->cmdEsportaCSV->Push();
    // One line per column, numbers joined by semicolons and each line ended by CR LF.
    EXPECT_EQ(fileBytes(path), QByteArray("1;2;3;4;5;6\r\n10;20;30;40;50;60\r\n85;86;87;88;89;90\r\n"));
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].kind, QStringLiteral("saveFileName"));
    // The save prompt is offered the system's name followed by ".csv".
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Tre colonne.csv"));

    page->grdSistemi->setSelectedRow(1);
    fakes::dialogs().queueSaveFileName(path);
    page->cmdEsportaCSV->Push();
    // Row 1 is "Una", the older system, so only its single column is written.
    EXPECT_EQ(fileBytes(path), QByteArray("7;17;27;37;47;57\r\n"));

    // Cancelled, or into a folder that does not exist: no file.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    fakes::dialogs().reset();
    // An empty name, as a cancelled prompt gives, writes nothing and shows no message: the prompt
    // is the only call.
    fakes::dialogs().queueSaveFileName(QString());
    page->cmdEsportaCSV->Push();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_EQ(fakes::dialogs().calls().size(), 1u);

    const QString missing = dir.filePath(QStringLiteral("manca/export.csv"));
    // A path in a folder that does not exist writes no file, creates no folder and reports that
    // the file was not written.
    fakes::dialogs().queueSaveFileName(missing);
    page->cmdEsportaCSV->Push();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(shownMessages(), QStringList { QStringLiteral("Il file non è stato scritto.") });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

/// While it lives, no file of the process may grow beyond `bytes`: a write past it fails as it
/// does on a full disk (the signal such a write raises is ignored, as the program's own is not
/// needed to tell it).
class FileSizeLimit
{
public:
    // Only the soft limit is lowered; the hard limit is kept, so the destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The previous handler is kept so the destructor can put it back.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        // isSet is false when setrlimit fails; the test asserts it, so the check cannot pass
        // without a limit.
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // Restores the limit first, then the signal handler.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    // Not copyable, so the limit and the handler are restored only once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

TEST_F(SavedSystemsPageTest, AnExportThatCannotBeWrittenWholeKeepsTheOldFileAndSaysSo)
{
    // Below and above the size that a file write buffers before it reaches the disk.
    const struct
    {
        const char* what;
        int columns;
    } cases[] = { { "buffered whole", 400 }, { "written through", 4000 } };
    // Each case stores its own system and exports it twice: once under the limit, once without it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ClsColonna> columns;
        for (int k = 0; k < c.columns; ++k)
            columns.push_back(column(k + 1, { 1, 2, 3, 4, 5, 10 + k % 80 }));
        const qint64 id = save(header(QString::fromLatin1(c.what), QDate(2024, 5, 1)), columns);
        page->RefreshData(id);
        ASSERT_EQ(page->Ridotte().size(), static_cast<size_t>(c.columns));
        const QByteArray expected = savedsystems::csvBytes(page->Ridotte());
        // The export must exceed the 4096-byte limit for the write to fail.
        ASSERT_GT(expected.size(), 4096);

        const QString path = dir.filePath(QStringLiteral("export.csv"));
        // A short old file, well under the limit, that must survive the failed export unchanged.
        const QByteArray old("vecchio;file\r\n");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(old), old.size());
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        fakes::dialogs().reset();
        fakes::dialogs().queueSaveFileName(path);
        {
            // The limit lasts only for this block, around the one push.
            FileSizeLimit full(4096);
            ASSERT_TRUE(full.isSet());
            page->cmdEsportaCSV->Push();
        }
        EXPECT_EQ(fileBytes(path), old);
        // The same file list shows that no partial or temporary file is left next to the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before) << "no piece of the export is left";
        EXPECT_EQ(shownMessages(), QStringList { QStringLiteral("Il file non è stato scritto.") });

        // With room again the same export replaces the old file whole, and says nothing.
        fakes::dialogs().reset();
        fakes::dialogs().queueSaveFileName(path);
        page->cmdEsportaCSV->Push();
        // The expected bytes come from savedsystems::csvBytes over the same columns, so the whole
        // export is compared.
        EXPECT_EQ(fileBytes(path), expected);
        EXPECT_TRUE(shownMessages().isEmpty());
    }
}

TEST_F(SavedSystemsPageTest, ColumnsThatCannotBeReadAreToldAndLeaveThePageAsItWas)
{
    // A has columns with ordinals 1 and 4 and a strip of 1 to 7; with 1 to 6 typed they get 6 and
    // 5.
    const qint64 a = save(header(QStringLiteral("A"), QDate(2024, 5, 2), QStringLiteral("1,2,3,4,5,6,7")),
                          { column(1, { 1, 2, 3, 4, 5, 6 }), column(4, { 2, 3, 4, 5, 6, 7 }) });
    const qint64 b = save(header(QStringLiteral("B"), QDate(2024, 5, 1), QStringLiteral("20,21,22,23,24,25")),
                          { column(1, { 20, 21, 22, 23, 24, 25 }) });
    typeDraw(words("1 2 3 4 5 6"));
    page->RefreshData(a);
    ASSERT_EQ(results(), words("6 5"));
    // Renaming the table makes every column read fail while headers still read.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("alter table SS02_COLONNE rename to SS02_ALTROVE")));

    // The player picks B (the second row: A is newer).
    fakes::dialogs().reset();
    page->grdSistemi->setSelectedRow(1);
    ASSERT_EQ(selectedId(), b);
    // Selecting B shows the read failure once, under the page's title.
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].title, QStringLiteral("Sistemi salvati"));
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Le colonne del sistema non si possono leggere."));
    // A's columns, their results and A's strip stay as they were, not an empty system.
    EXPECT_EQ(rowTexts(page->grdColonne, 0), (QStringList { QStringLiteral("1°"), QStringLiteral("4°") }));
    // Grid column 6 holds each column's sixth number: 6 for the first of A's columns, 7 for the
    // second.
    EXPECT_EQ(rowTexts(page->grdColonne, 6), words("6 7"));
    EXPECT_EQ(results(), words("6 5"));
    EXPECT_EQ(page->Ridotte().size(), 2u);
    EXPECT_EQ(page->lstNumeri->Cell(0, 6), QStringLiteral("7"));
    // Only what works on B's header stays at hand.
    for (CustButton* off : { page->cmdCaricaSistema, page->cmdVerificaSistema, page->cmdEsportaCSV,
                             page->cmdGiocaOnline, page->cmdStampaProspetto, page->cmdStampaSistema })
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // Delete and rename need only the header, so they stay on.
    EXPECT_TRUE(page->cmdEliminaSistema->isEnabled());
    EXPECT_TRUE(page->cmdRinominaSistema->isEnabled());

    // Commands run in code do nothing with A's columns in B's name either: no save dialog, no
    // verification.
    fakes::dialogs().reset();
    // Neither the export nor the verification prompts or recomputes: no dialog, results unchanged.
    page->cmdEsportaCSV->Push();
    verify(words("20 21 22 23 24 25"));
    EXPECT_EQ(results(), words("6 5"));
    EXPECT_TRUE(fakes::dialogs().calls().empty());
    fakes::dialogs().reset();

    // A refresh passes through an empty selection; the columns shown are still A's.
    page->RefreshData(b);
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(rowTexts(page->grdColonne, 0), (QStringList { QStringLiteral("1°"), QStringLiteral("4°") }));
    EXPECT_FALSE(page->cmdEsportaCSV->isEnabled());

    // Readable again: B's own columns and the commands back.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("alter table SS02_ALTROVE rename to SS02_COLONNE")));
    // With the table back, B's single column {20..25} matches the fields typed before, so it gets
    // 6.
    page->RefreshData(b);
    EXPECT_EQ(rowTexts(page->grdColonne, 1), QStringList { QStringLiteral("20") });
    EXPECT_EQ(results(), words("6"));
    expectCommands(true);
}

// ---- Resizing ---------------------------------------------------------------------------------------

TEST_F(SavedSystemsPageTest, AtTheWindowsSmallestSizeTheControlsFollowTheirAnchors)
{
    // The expected rectangles are in page coordinates; the line has no widget geometry, so its end
    // points are checked instead.
    page->resize(1100, 605);
    EXPECT_EQ(page->grdSistemi->geometry(), QRect(5, 25, 750, 186));
    EXPECT_EQ(page->grdColonne->geometry(), QRect(765, 25, 330, 495));
    EXPECT_EQ(page->lbl18->y(), 321);
    EXPECT_EQ(page->LnSisSalv->points(), QLine(5, 316, 755, 316));
    EXPECT_EQ(page->lstNumeri->geometry(), QRect(125, 216, 630, 40));
    EXPECT_EQ(page->cnvVerifica->geometry(), QRect(317, 370, 438, 196));
    EXPECT_EQ(page->cmdVerificaSistema->geometry(), QRect(317, 570, 200, 30));
}

} // namespace
