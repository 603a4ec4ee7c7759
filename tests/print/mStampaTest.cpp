/*
 * Tests mStampa's slip printing and A4 report. The print dialogs are fakes that write each print
 * as a PDF into a temporary folder, and QPdfDocument reads it back to count pages, find text and
 * sample pixels. The fixture stores the default calibration in a seeded user database and points
 * mStampa::VirtualRidotte at its own `printed` vector, so each test fills `printed` before calling
 * a print entry point. Mark positions come from printlayout's geometry for a 99 by 220 mm slip,
 * rendered at ten pixels to the millimetre. Refused prints are checked through the fake dialogs'
 * call counts and messages, and through the absence of any PDF.
 */
#include "mStampa.h"
#include "Fakes.h"
#include "GuiFakes.h"
#include "Pictures.h"
#include "PrintLayout.h"
#include "SeedDatabases.h"
#include "TestColumns.h"
#include "userDB.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testcolumns::column;

// Builds count columns; column k+1 starts at a = 1 + k % 80 and steps by two, so its last number a
// + 10 never exceeds 90. For example, k = 79 gives 80, 82 … 90, and k = 80 wraps back to 1, 3 …
// 11.
std::vector<ClsColonna> columns(int count)
{
    std::vector<ClsColonna> list;
    for (int k = 0; k < count; ++k) {
        const qint64 a = 1 + (k % 80);
        list.push_back(column(k + 1, { a, a + 2, a + 4, a + 6, a + 8, a + 10 }));
    }
    return list;
}

/// A user database from the seed with the default calibration stored, and the printed columns.
class PrintingTest : public ::testing::Test
{
protected:
    // The database must be connected before Update_IM01 stores the default calibration (slipRecord
    // of empty settings), and the returned message must end in "correttamente.".
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString to = seeds::copySeed(dir, "UserData.s3db");
        ASSERT_FALSE(to.isEmpty());
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(to);
        ASSERT_TRUE(userDB::uDB->Connect());
        ASSERT_TRUE(userDB::Update_IM01(printlayout::slipRecord({})).endsWith(QStringLiteral("correttamente.")));
        Pictures::setResourcesFolder(QStringLiteral(TIRVANA_RESOURCES_DIR));
        // mStampa reads the columns to print through this pointer, so assigning `printed` in a
        // test is what chooses the slip contents.
        mStampa::VirtualRidotte = &printed;
        mStampa::wVirtualPrint = nullptr;
    }
    void TearDown() override
    {
        // Cleared before the fixture's vector is destroyed, so mStampa keeps no pointer to freed
        // memory between tests.
        mStampa::VirtualRidotte = nullptr;
        userDB::uDB.reset();
    }

    // Every output goes into the temporary folder, which is also where the checks for "no PDF
    // written" look.
    QString pdf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    /// Both dialogs accepted, the print going to a PDF file of the slip's size.
    void acceptSlip(const QString& path)
    {
        // One accepted answer is queued first, then the PDF target: a page of the slip's own size
        // with 6 mm margins on each side.
        fakes::printDialogs().queueAnswer(true);
        // Margins that a print on the printable area alone would shift the marks by.
        fakes::printDialogs().queuePrintToPdf(path, QPageSize(QSizeF(99, 220), QPageSize::Millimeter),
                                              QMarginsF(6, 6, 6, 6));
    }
    /// A page rendered over white paper (the renderer leaves the paper transparent).
    static QImage paper(QPdfDocument& document, int page, QSize size)
    {
        // The page is drawn onto an opaque white image, so unprinted areas read as white when
        // their grey level is tested.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, document.render(page, size));
        return image;
    }
    static int pages(const QString& path)
    {
        QPdfDocument document;
        // An unloadable or missing file returns -1, so a case where nothing was printed fails its
        // page-count check instead of matching it.
        if (document.load(path) != QPdfDocument::Error::None)
            return -1;
        return document.pageCount();
    }

    QTemporaryDir dir;
    std::vector<ClsColonna> printed;
};

TEST_F(PrintingTest, SlipsTakeFiveColumnsAndNoEmptySlipFollows)
{
    // Each case gives the number of columns, the starting column, whether all slips or only one
    // are printed, and the expected page count. Ten columns give exactly two pages, not a third
    // empty one; ten with `all` false give one page; no columns still give one page.
    const struct
    {
        int columns;
        qint64 start;
        bool all;
        int pages;
    } cases[] = {
        { 5, 1, true, 1 },   { 7, 1, true, 2 }, { 10, 1, true, 2 },
        { 10, 1, false, 1 }, { 7, 9, true, 1 }, { 0, 1, true, 1 },
    };
    int k = 0;
    for (const auto& c : cases) {
        printed = columns(c.columns);
        // A separate file for each case keeps a file left by an earlier case from satisfying a
        // later one.
        const QString path = pdf("slip") + QString::number(k++) + QStringLiteral(".pdf");
        acceptSlip(path);
        mStampa::StampaSchedine(c.start, c.all);
        EXPECT_EQ(pages(path), c.pages) << c.columns << " columns from " << c.start << (c.all ? " all" : " one");
    }
}

TEST_F(PrintingTest, EachSlipMarksItsOwnColumnsBlockByBlock)
{
    // Twelve columns of six numbers each, no number shared: column k holds 6k+1 … 6k+6.
    printed.clear();
    // Column k holds 6k+1 … 6k+6, so the twelve columns cover 1..72 and any dark mark identifies a
    // single column.
    for (qint64 k = 0; k < 12; ++k)
        printed.push_back(column(k + 1, { 6 * k + 1, 6 * k + 2, 6 * k + 3, 6 * k + 4, 6 * k + 5, 6 * k + 6 }));
    // Starting at 1 covers columns 0..11 on three slips (5 + 5 + 2); starting at 4 begins at index
    // 3 and covers nine columns on two slips.
    const struct
    {
        qint64 start;
        qint64 firstColumn; // 0-based
        int slips;
    } cases[] = { { 1, 0, 3 }, { 4, 3, 2 } };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const QString path = pdf("columns") + QString::number(file++) + QStringLiteral(".pdf");
        acceptSlip(path);
        mStampa::StampaSchedine(c.start, true);
        QPdfDocument document;
        ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
        ASSERT_EQ(document.pageCount(), c.slips);
        // Geometry from default settings, the same settings SetUp stored as the calibration, so
        // the computed mark positions match what was printed.
        const printlayout::SlipGeometry g = printlayout::slipGeometry({}, 99, 220);
        for (int slip = 0; slip < c.slips; ++slip) {
            // 990 by 2200 pixels for a 99 by 220 mm page gives ten pixels to the millimetre.
            const QImage image = paper(document, slip, QSize(990, 2200));
            for (int block = 1; block <= 5; ++block) {
                // Slip s, block b prints column firstColumn + 5s + b - 1. With start 4, slip 1,
                // block 2 this is 3 + 5 + 1 = 9, which holds 55..60. Indices of 12 or more, such
                // as blocks 3 to 5 of the third slip from start 1, expect no marks at all.
                const qint64 k = c.firstColumn + 5 * slip + (block - 1);
                // Every number of 1..90 in the block: marked exactly when it is in column k.
                QList<qint64> marked;
                for (qint64 n = 1; n <= 90; ++n) {
                    // The mark rectangle is in millimetres; scaling its centre by ten gives the
                    // pixel, and a grey level below 100 counts as marked.
                    const QPointF centre = printlayout::numberMarkRect(g, n, block).center() * 10;
                    if (qGray(image.pixel(centre.toPoint())) < 100)
                        marked << n;
                }
                QList<qint64> expected;
                if (k < 12) {
                    for (qint64 n = 6 * k + 1; n <= 6 * k + 6; ++n)
                        expected << n;
                }
                EXPECT_EQ(marked, expected) << "slip " << slip + 1 << " block " << block;
            }
        }
    }
}

TEST_F(PrintingTest, ASlipIsDarkInsideTheMarksAndLightBetween)
{
    printed = { column(1, { 1, 2, 3, 4, 5, 6 }) };
    const QString path = pdf("marks.pdf");
    acceptSlip(path);
    mStampa::StampaSchedine(1, true);
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    // Ten pixels to the millimetre; the slip's units are its millimetres scaled by the zooms.
    const QImage image = paper(document, 0, QSize(990, 2200));
    ASSERT_FALSE(image.isNull());
    const printlayout::SlipGeometry g = printlayout::slipGeometry({}, 99, 220);
    const auto lightness = [&image](QPointF mm) { return qGray(image.pixel((mm * 10).toPoint())); };
    for (qint64 n : { 1, 2, 6 })
        EXPECT_LT(lightness(printlayout::numberMarkRect(g, n, 1).center()), 100) << n;
    // Between the marks of 1 and 2, an unplayed number, and the same place in the next block.
    const QRectF one = printlayout::numberMarkRect(g, 1, 1);
    const QRectF two = printlayout::numberMarkRect(g, 2, 1);
    // The midpoint between the marks of 1 and 2 must stay light; 7 is in block 1 but not played,
    // and block 2 is empty because only one column exists.
    EXPECT_GT(lightness(QPointF((one.right() + two.left()) / 2, one.center().y())), 200);
    EXPECT_GT(lightness(printlayout::numberMarkRect(g, 7, 1).center()), 200);
    EXPECT_GT(lightness(printlayout::numberMarkRect(g, 1, 2).center()), 200);
}

TEST_F(PrintingTest, TheTestSlipIsOnePageWithEveryMark)
{
    // Twelve columns are set, yet the test print is expected on one page, with numbers 1, 45 and
    // 90 dark in all five blocks.
    printed = columns(12);
    const QString path = pdf("test.pdf");
    acceptSlip(path);
    mStampa::AvviaTestDiStampa();
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Test di stampa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("C5"))) << text.toStdString();
    const QImage image = paper(document, 0, QSize(990, 2200));
    const printlayout::SlipGeometry g = printlayout::slipGeometry({}, 99, 220);
    for (int block = 1; block <= 5; ++block) {
        for (qint64 n : { 1, 45, 90 })
            EXPECT_LT(qGray(image.pixel((printlayout::numberMarkRect(g, n, block).center() * 10).toPoint())), 100);
    }
    // The page setup opens on no window.
    ASSERT_EQ(fakes::printDialogs().parents().size(), 2u);
    EXPECT_EQ(fakes::printDialogs().parents()[0], nullptr);
}

TEST_F(PrintingTest, DeclinedDialogsPrintNothing)
{
    printed = columns(5);
    fakes::printDialogs().queueAnswer(false);
    mStampa::StampaSchedine(1, true);
    // Declining the first dialog ends the slip print after one call. The test print is accepted
    // once and then declined (calls 2 and 3), and the report is declined at call 4.
    EXPECT_EQ(fakes::printDialogs().calls(), 1);
    fakes::printDialogs().queueAnswer(true);
    fakes::printDialogs().queueAnswer(false);
    mStampa::AvviaTestDiStampa();
    fakes::printDialogs().queueAnswer(false);
    mStampa::StampaProspettoSuA4({}, QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(fakes::printDialogs().calls(), 4);
    EXPECT_TRUE(QDir(dir.path()).entryList({ QStringLiteral("*.pdf") }).isEmpty());
}

TEST_F(PrintingTest, AMissingOrUnusableCalibrationStopsBeforeAnyDialog)
{
    // Two failures in turn: a stored calibration with zero height, then no calibration row at all.
    // Each must show "Impossibile stampare" without opening any print dialog.
    printed = columns(5);
    // A slip without a height would divide by nothing.
    printlayout::SlipSettings flat;
    flat.SchedinaAltezza = 0;
    ASSERT_TRUE(userDB::Update_IM01(printlayout::slipRecord(flat)).endsWith(QStringLiteral("correttamente.")));
    mStampa::StampaSchedine(1, true);
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("delete from IM01_IMP_STAMPANTE")));
    mStampa::AvviaTestDiStampa();
    EXPECT_EQ(fakes::printDialogs().calls(), 0);
    ASSERT_EQ(fakes::dialogs().calls().size(), 2u);
    for (const auto& call : fakes::dialogs().calls())
        EXPECT_EQ(call.message, QStringLiteral("Impossibile stampare"));
}

TEST_F(PrintingTest, TheA4ReportRepeatsItsHeaderOnEveryPage)
{
    SS01_SISTEMI h;
    h.SS01_DATA = QDateTime(QDate(2026, 3, 7), QTime(0, 0));
    h.SS01_NOME = QStringLiteral("Prospetto lungo");
    h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11");
    h.SS01_TOT_NUMERI = 11;
    h.SS01_IDX_GARANZIA = 0;
    h.SS01_GARANZIA_DEL = 6;
    h.SS01_GARANZIA_CON = 6;
    h.SS01_SOMMA_MIN_MAX = 1;
    h.SS01_SOMMA_MIN_VAL = 120;
    h.SS01_SOMMA_MAX_VAL = 250;
    // Four hundred columns make the report run over at least two pages, which the page loop below
    // depends on.
    const std::vector<ClsColonna> stored = columns(400);
    h.SS01_TOT_COLONNE = static_cast<qint64>(stored.size());
    const qint64 id = userDB::SaveSystem(h, stored);
    ASSERT_GT(id, 0);
    const RecordSetPtr rs = userDB::GetRs_SS01(0);
    ASSERT_TRUE(rs);
    QVariantMap row;
    for (int field = 0; field < rs->FieldCount(); ++field)
        row.insert(rs->ColumnName(field), rs->value(0, field));

    const QString path = pdf("report.pdf");
    fakes::printDialogs().queueAnswer(true);
    fakes::printDialogs().queuePrintToPdf(path, QPageSize(QPageSize::A4), QMarginsF(10, 10, 10, 10));
    mStampa::StampaProspettoSuA4(row, QColor(0x4E, 0x9F, 0x43));
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    ASSERT_GE(document.pageCount(), 2);
    for (int page = 0; page < document.pageCount(); ++page) {
        const QString text = document.getAllText(page).text();
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina: ") + QString::number(page + 1))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Prospetto lungo"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("07/03/2026"))) << page;
    }
    // The last page carries the last column's numbers, not the header alone.
    const ClsColonna& last = stored.back();
    const QString lastPage = document.getAllText(document.pageCount() - 1).text();
    EXPECT_TRUE(lastPage.contains(QString::number(last.Num6))) << lastPage.toStdString();

    // Each of the six boxes of a row holds its own number, read back from where the text lies on
    // the last page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    printlayout::HeaderPage headerPage;
    headerPage.width = area.width();
    headerPage.height = area.height();
    headerPage.printableWidth = area.width();
    // Every text measures zero here; only bodyTop is taken from the header layout and passed to
    // bodyPlan.
    const printlayout::TextMeasure anyMeasure { [](const QString&, double) { return 0.0; },
                                                [](const QString&, double, double) { return 0.0; } };
    const int bodyTop = printlayout::headerLayout(row, headerPage, anyMeasure).bodyTop;
    const printlayout::BodyPlan plan = printlayout::bodyPlan(area.width(), area.height(), bodyTop);
    for (int page : { document.pageCount() - 1 }) {
        const QString all = document.getAllText(page).text();
        std::vector<std::pair<QString, QPointF>> glyphs;
        // Each character is selected on its own, and its centre is moved to paint-rectangle
        // coordinates, the same ones rowOutline uses.
        for (int i = 0; i < all.size(); ++i) {
            const QPdfSelection one = document.getSelectionAtIndex(page, i, 1);
            if (one.isValid() && !one.text().trimmed().isEmpty())
                glyphs.emplace_back(one.text(), one.boundingRectangle().center() - area.topLeft());
        }
        int checked = 0;
        for (size_t i = 0; i < stored.size(); ++i) {
            // rowPlace numbers pages from 1, while the PDF page index starts at 0, hence page + 1.
            const printlayout::RowPlace place = printlayout::rowPlace(plan, static_cast<qint64>(i));
            if (place.page != page + 1)
                continue;
            const ClsColonna& c = stored[i];
            const qint64 numbers[] = { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 };
            const QRectF outline = printlayout::rowOutline(place);
            for (int box = 0; box < 6; ++box) {
                // Box k of a row starts k box sides to the right of the row outline's left edge
                // and is one box side square.
                const QRectF square(outline.left() + box * printlayout::kBoxSide, outline.top(), printlayout::kBoxSide,
                                    printlayout::kBoxSide);
                std::vector<std::pair<QString, QPointF>> inside;
                for (const auto& glyph : glyphs) {
                    if (square.contains(glyph.second))
                        inside.push_back(glyph);
                }
                // Glyphs are sorted left to right so that a two-digit number such as 45 reads back
                // as "45" and not "54".
                std::sort(inside.begin(), inside.end(),
                          [](const auto& a, const auto& b) { return a.second.x() < b.second.x(); });
                QString text;
                for (const auto& glyph : inside)
                    text += glyph.first;
                EXPECT_EQ(text.toStdString(), QString::number(numbers[box]).toStdString())
                    << "column " << i + 1 << " box " << box + 1;
            }
            ++checked;
        }
        // At least one row must land on the last page, otherwise the box checks above would pass
        // without checking anything.
        EXPECT_GT(checked, 0) << page;
    }
}

} // namespace

TEST_F(PrintingTest, AReportWhoseColumnsCannotBeReadPrintsNothingAndSaysSo)
{
    SS01_SISTEMI h;
    h.SS01_DATA = QDateTime(QDate(2026, 3, 7), QTime(0, 0));
    h.SS01_NOME = QStringLiteral("Illeggibile");
    h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7");
    h.SS01_TOT_NUMERI = 7;
    h.SS01_TOT_COLONNE = 7;
    ASSERT_GT(userDB::SaveSystem(h, columns(7)), 0);
    const RecordSetPtr rs = userDB::GetRs_SS01(0);
    ASSERT_TRUE(rs);
    QVariantMap row;
    for (int field = 0; field < rs->FieldCount(); ++field)
        row.insert(rs->ColumnName(field), rs->value(0, field));
    // Renaming the columns table after the system is saved makes reading its columns fail while
    // the header row is still available.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("alter table SS02_COLONNE rename to SS02_ALTROVE")));

    // The failure must be reported before any printer is asked for: one message with its
    // explanation, and no PDF file.
    mStampa::StampaProspettoSuA4(row, QColor(0x4E, 0x9F, 0x43));
    EXPECT_EQ(fakes::printDialogs().calls(), 0) << "no printer is asked for";
    ASSERT_EQ(fakes::dialogs().calls().size(), 1u);
    EXPECT_EQ(fakes::dialogs().calls()[0].message, QStringLiteral("Impossibile stampare"));
    EXPECT_EQ(fakes::dialogs().calls()[0].explanation,
              QStringLiteral("Le colonne del sistema non si possono leggere dal database dei sistemi."));
    EXPECT_TRUE(QDir(dir.path()).entryList({ QStringLiteral("*.pdf") }).isEmpty());
}
