// Filling the archive page's draw grid from a synthetic archive of 5,000 draws: the query and the
// typed rows the page keeps, beside the literal fill that copies each record into a dictionary
// and makes a text for every cell up front.

#include "ArchiveGrids.h"
#include "ListGrid.h"
#include "Schema.h"
#include "SyntheticArchive.h"
#include "mDB.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDraws = 5000;

/// The archive, built once for the whole run and connected as the program's draw database.
void openArchive()
{
    static QTemporaryDir dir;
    if (mDB::DB)
        return;
    const QString path = dir.filePath(QStringLiteral("Tirvana.s3db"));
    schema::createDrawDatabase(path);
    mDB::DB = std::make_unique<DbSQLite>();
    mDB::DB->setDatabaseFile(path);
    mDB::DB->Connect();
    synthetic::writeArchive(*mDB::DB, synthetic::randomDraws(kDraws, 2026));
}

void BM_QueryAndTypedRows(benchmark::State& state)
{
    openArchive();
    for (auto _ : state) {
        archivegrids::DrawRows rows(mDB::GetRs_ESXX(archivegrids::kDrawLimit));
        benchmark::DoNotOptimize(rows.rowCount());
    }
}
BENCHMARK(BM_QueryAndTypedRows)->Unit(benchmark::kMillisecond);

void BM_QueryOnly(benchmark::State& state)
{
    openArchive();
    for (auto _ : state) {
        const RecordSetPtr records = mDB::GetRs_ESXX(archivegrids::kDrawLimit);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_QueryOnly)->Unit(benchmark::kMillisecond);

void BM_LiteralFill(benchmark::State& state)
{
    openArchive();
    for (auto _ : state) {
        const RecordSetPtr records = mDB::GetRs_ESXX(archivegrids::kDrawLimit);
        ListGridRows rows;
        for (int r = 0; r < records->RecordCount(); ++r) {
            const QVariantMap dictionary = archivegrids::recordDictionary(*records, r);
            QStringList cells { mDB::ItalianLongDate(records->value(r, QStringLiteral("ES01_DATA"))) };
            for (const char* column : archivegrids::drawSourceColumns())
                cells << QString::number(records->int64(r, QString::fromLatin1(column)));
            rows.addRow(cells, dictionary);
        }
        benchmark::DoNotOptimize(rows.rowCount());
    }
}
BENCHMARK(BM_LiteralFill)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
