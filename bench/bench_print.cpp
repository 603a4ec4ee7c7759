// Printing a large saved system into PDF files: its play slips and its A4 report, and beside the
// report the same body measuring every number in its box instead of each distinct number once.

#include "PrintLayout.h"
#include "RecordSet.h"
#include "Schema.h"
#include "WidgetSeams.h"
#include "mStampa.h"
#include "userDB.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The number of columns in the saved system. Every benchmark counts this many items per iteration.
constexpr int kColumns = 10000;

/// Accepts both dialogs and prints into one PDF file of the page size asked for.
class PdfDialogs final : public seams::PrintDialogs
{
public:
    // Page setup is accepted without change, so the printer ends up with the format, file and size
    // that print() sets.
    bool pageSetup(QPrinter&, QWidget*) override { return true; }
    // Returning true lets printing go on without a dialog. Each benchmark sets path and pageSize
    // before it prints.
    bool print(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(pageSize);
        return true;
    }

    QString path;
    QPageSize pageSize { QPageSize::A4 };
};

/// A user database holding one system of kColumns columns and the default calibration.
struct Printing
{
    // Builds the user database in the temporary directory and writes the calibration record from
    // an empty slip layout. It then saves one system of 20 numbers with kColumns columns and
    // copies that system's first row into row, as column name to value. Last, it installs the PDF
    // dialogs and points mStampa::VirtualRidotte at columns.
    Printing()
    {
        const QString database = dir.filePath(QStringLiteral("UserData.s3db"));
        schema::createUserDatabase(database);
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(database);
        userDB::uDB->Connect();
        userDB::Update_IM01(printlayout::slipRecord({}));
        SS01_SISTEMI h;
        h.SS01_DATA = QDateTime(QDate(2026, 5, 1), QTime(0, 0));
        h.SS01_NOME = QStringLiteral("Grande");
        h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
        h.SS01_TOT_NUMERI = 20;
        h.SS01_IDX_GARANZIA = 0;
        h.SS01_GARANZIA_DEL = 6;
        h.SS01_GARANZIA_CON = 6;
        h.SS01_TOT_COLONNE = kColumns;
        // The second value is i itself, so no two columns are alike, while the others cycle with i
        // % 85. For example, i = 86 gives 2, 86, 3, 4, 5, 6, 7.
        for (qint64 i = 1; i <= kColumns; ++i)
            columns.push_back({ i % 85 + 1, i, i % 85 + 2, i % 85 + 3, i % 85 + 4, i % 85 + 5, i % 85 + 6 });
        userDB::SaveSystem(h, columns);
        const RecordSetPtr rs = userDB::GetRs_SS01(0);
        // If GetRs_SS01 gives no record set, the loop does nothing and row stays empty.
        for (int field = 0; rs && field < rs->FieldCount(); ++field)
            row.insert(rs->ColumnName(field), rs->value(0, field));
        seams::setPrintDialogs(&dialogs);
        mStampa::VirtualRidotte = &columns;
    }
    // Unhooks VirtualRidotte and the dialogs before columns and dialogs, which they point at, are
    // destroyed. It then closes the user database.
    ~Printing()
    {
        mStampa::VirtualRidotte = nullptr;
        seams::setPrintDialogs(nullptr);
        userDB::uDB.reset();
    }

    QTemporaryDir dir;
    PdfDialogs dialogs;
    std::vector<ClsColonna> columns;
    QVariantMap row;
};

// Built by the first benchmark that asks, and reset in main while the application still stands.
std::unique_ptr<Printing> g_printing;

Printing& printing()
{
    if (!g_printing)
        g_printing = std::make_unique<Printing>();
    return *g_printing;
}

/// Every column on play slips: 2,000 slips.
void BM_PrintSlips(benchmark::State& state)
{
    Printing& p = printing();
    p.dialogs.path = p.dir.filePath(QStringLiteral("slips.pdf"));
    p.dialogs.pageSize = QPageSize(QSizeF(99, 220), QPageSize::Millimeter);
    for (auto _ : state)
        mStampa::StampaSchedine(1, true);
    state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_PrintSlips)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The A4 report, each distinct number measured once.
void BM_PrintReport(benchmark::State& state)
{
    Printing& p = printing();
    p.dialogs.path = p.dir.filePath(QStringLiteral("report.pdf"));
    p.dialogs.pageSize = QPageSize(QPageSize::A4);
    for (auto _ : state)
        mStampa::StampaProspettoSuA4(p.row, QColor(0x4E, 0x9F, 0x43));
    state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The report's body alone, measuring every number in its box as it draws it.
void BM_ReportBodyMeasuringEachBox(benchmark::State& state)
{
    // Draws straight onto its own printer, without mStampa, so only the layout and the measuring
    // are timed.
    Printing& p = printing();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(p.dir.filePath(QStringLiteral("body.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&printer);
        // Scales the painter so that one unit is a point. A resolution of 1200, for example, gives
        // 1200 / 72 ≈ 16.67 device pixels per point, which matches the paint rectangle taken in
        // points.
        const double toDevice = printer.resolution() / 72.0;
        painter.scale(toDevice, toDevice);
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        const printlayout::BodyPlan plan = printlayout::bodyPlan(area.width(), area.height(), 200);
        QFont font;
        font.setPixelSize(9);
        painter.setFont(font);
        qint64 page = 1;
        for (size_t i = 0; i < p.columns.size(); ++i) {
            const printlayout::RowPlace place = printlayout::rowPlace(plan, static_cast<qint64>(i));
            // page starts at 1, so the first page is used as it is and a new page is added only
            // when rowPlace moves on.
            if (place.page != page) {
                printer.newPage();
                page = place.page;
            }
            painter.drawRect(printlayout::rowOutline(place));
            for (const QLineF& line : printlayout::rowSeparators(place))
                painter.drawLine(line);
            const ClsColonna& c = p.columns[i];
            const qint64 numbers[] = { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 };
            for (int box = 0; box < 6; ++box) {
                const QString text = QString::number(numbers[box]);
                // The metrics are built and the text is measured again for each of the six boxes,
                // 60,000 times for 10,000 columns. That is the cost set beside BM_PrintReport.
                const QFontMetricsF metrics(font);
                const double width = metrics.horizontalAdvance(text);
                const double height
                    = metrics.boundingRect(QRectF(0, 0, printlayout::kMeasureWrapWidth, 1.0e6), Qt::TextWordWrap, text)
                          .height();
                painter.drawText(printlayout::numberTextOrigin(place, box, width, height), text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_ReportBodyMeasuringEachBox)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Printing paints with fonts, which need an application; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Releases the fixture before the application goes, because its destructor resets the user
    // database and the print hooks.
    g_printing.reset();
    return 0;
}
