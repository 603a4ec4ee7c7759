// The frequency windows' widget-free half: rows from keys and counts, the limit, the import
// rules and the cell colours as tables; the search worker on real archive files.

#include "FrequencyRows.h"
#include "FrequencySearch.h"
#include "RecordSet.h"
#include "Schema.h"
#include "SyntheticArchive.h"
#include "mDB.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using frequencyrows::ImportRule;
using frequencyrows::Row;
using Numbers = std::vector<qint64>;

/// A frequency query's records: (key, count) in that order.
RecordSet records(const std::vector<std::pair<QString, qint64>>& rows)
{
    // Values go in row by row, key then count, so the flat list lines up with the two column
    // names; three rows give six values.
    std::vector<QVariant> values;
    for (const auto& [key, count] : rows) {
        values.emplace_back(key);
        values.emplace_back(count);
    }
    // These are the column names the frequency query's rows carry, and the ones the rows code
    // reads the key and the count from.
    return RecordSet({ QStringLiteral("Assieme"), QStringLiteral("TotVolte") }, std::move(values));
}

// A row has a rank cell, one cell per number and a count cell, so a pair gives four texts and a
// triple five.
QStringList texts(const Row& row)
{
    QStringList cells;
    for (int column = 0; column < static_cast<int>(row.numbers.size()) + 2; ++column)
        cells << frequencyrows::cellText(row, column);
    return cells;
}

// ---- Rows ------------------------------------------------------------------------------------

TEST(FrequencyRows, KeysAndCountsBecomeRankedTwoDigitRows)
{
    // The cases expect surrounding spaces to be trimmed (" 22-33-44 "), extra leading zeros to be
    // dropped ("007" gives "07") and each number to be padded to two digits. The count is shown as
    // given.
    struct Case
    {
        const char* key;
        int size;
        QStringList cells;
    };
    const Case cases[] = {
        { "5-23", 2, { "1°", "05", "23", "7" } },  { " 22-33-44 ", 3, { "1°", "22", "33", "44", "7" } },
        { "11", 1, { "1°", "11", "7" } },          { "1-9-90", 3, { "1°", "01", "09", "90", "7" } },
        { "007-8", 2, { "1°", "07", "08", "7" } },
    };
    for (const Case& c : cases) {
        // A limit of 0 cuts nothing, as the limit cases below show with 250 rows in and 250 out.
        const std::vector<Row> rows
            = frequencyrows::fromRecords(records({ { QString::fromLatin1(c.key), 7 } }), c.size, 0);
        ASSERT_EQ(rows.size(), 1u) << c.key;
        EXPECT_EQ(texts(rows[0]), c.cells) << c.key;
    }
}

TEST(FrequencyRows, RanksCountOnWithoutGroupingAndTheCountIsShownAsGiven)
{
    // The keys repeat every 89 rows and the counts fall from 1200 to 1. Repeated keys are still
    // kept, so all 1200 rows come back under the 5000 limit. Row 999 has count 1200 − 999 = 201
    // and rank "1000°", with no digit grouping.
    std::vector<std::pair<QString, qint64>> many;
    for (int i = 0; i < 1200; ++i)
        many.emplace_back(QStringLiteral("%1-%2").arg(1 + i % 89).arg(90), 1200 - i);
    const std::vector<Row> rows = frequencyrows::fromRecords(records(many), 2, 5000);
    ASSERT_EQ(rows.size(), 1200u);
    EXPECT_EQ(frequencyrows::cellText(rows[999], 0), QStringLiteral("1000°"));
    EXPECT_EQ(frequencyrows::cellText(rows[999], 3), QStringLiteral("201"));
    EXPECT_EQ(frequencyrows::cellText(rows[1199], 0), QStringLiteral("1200°"));
    // Outside the row's columns there is no text.
    EXPECT_EQ(frequencyrows::cellText(rows[0], 4), QString());
    EXPECT_EQ(frequencyrows::cellText(rows[0], -1), QString());
}

TEST(FrequencyRows, TheLimitCutsTheListInTheQuerysOrder)
{
    // The shown count is the smaller of the available rows and the limit. A limit of 0 keeps them
    // all, and 6000 rows under 5000 stop at 5000.
    struct Case
    {
        int available;
        int limit;
        size_t shown;
    };
    const Case cases[]
        = { { 250, 100, 100 }, { 40, 100, 40 }, { 5000, 5000, 5000 }, { 6000, 5000, 5000 }, { 250, 0, 250 } };
    for (const Case& c : cases) {
        std::vector<std::pair<QString, qint64>> all;
        // Counts fall from `available` to 1, so the last shown row's count is available − shown +
        // 1. For example, 250 rows with limit 100 end on count 151.
        for (int i = 0; i < c.available; ++i)
            all.emplace_back(QStringLiteral("%1-%2-%3").arg(1 + i % 88).arg(89).arg(90), c.available - i);
        const std::vector<Row> rows = frequencyrows::fromRecords(records(all), 3, c.limit);
        ASSERT_EQ(rows.size(), c.shown) << c.available << " " << c.limit;
        EXPECT_EQ(rows.back().rank, static_cast<int>(c.shown));
        EXPECT_EQ(rows.back().count, QString::number(c.available - static_cast<int>(c.shown) + 1));
    }
}

TEST(FrequencyRows, KeysThatDoNotHoldTheirNumbersAreSkipped)
{
    // Only "1-2" and "3-4" hold exactly two numbers, each within 1..90, written as plain digits.
    // "1-2-3" and "4" have the wrong count, "0-5" and "5-91" are out of range, and "a-5", "5--6",
    // "+5-6" and "" do not parse. Skipped keys take no rank, so "3-4" ranks 2. The limit of 3 does
    // not stop the list after the third record, so both valid rows are returned.
    const std::vector<Row> rows = frequencyrows::fromRecords(records({ { "1-2", 9 },
                                                                       { "1-2-3", 8 },
                                                                       { "4", 8 },
                                                                       { "0-5", 8 },
                                                                       { "5-91", 8 },
                                                                       { "a-5", 8 },
                                                                       { "5--6", 8 },
                                                                       { "+5-6", 8 },
                                                                       { "", 8 },
                                                                       { "3-4", 7 } }),
                                                             2, 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row { 1, { 1, 2 }, "9" }));
    EXPECT_EQ(rows[1], (Row { 2, { 3, 4 }, "7" }));
}

TEST(FrequencyRows, TheLimitComesFromThePopUpsChoice)
{
    // Empty text, or a text that is not one of the four choices (such as "7"), falls back to 100.
    EXPECT_EQ(frequencyrows::limitChoices(), (QStringList { "100", "500", "1000", "5000" }));
    const std::pair<const char*, int> cases[]
        = { { "100", 100 }, { "500", 500 }, { "1000", 1000 }, { "5000", 5000 }, { "", 100 }, { "7", 100 } };
    for (const auto& [choice, limit] : cases)
        EXPECT_EQ(frequencyrows::limitOf(QString::fromLatin1(choice)), limit) << choice;
}

// ---- Imports -----------------------------------------------------------------------------------

std::vector<Row> countedPairs(std::initializer_list<qint64> counts)
{
    // Row i (from 0) holds the pair 2i+1, 2i+2 with rank i+1, so counts {26, 25, 40} give rows
    // 1-2, 3-4 and 5-6.
    std::vector<Row> rows;
    int first = 1;
    for (qint64 count : counts) {
        rows.push_back(Row { static_cast<int>(rows.size()) + 1, { first, first + 1 }, QString::number(count) });
        first += 2;
    }
    return rows;
}

TEST(FrequencyRows, EachImportButtonsRowsAndNumbers)
{
    // `selected` is the grid's selected row, with −1 for none. An empty Numbers means a non-empty
    // grid where no row passed the rule. nullopt means there is nothing to import at all: an empty
    // grid, no selection, or a selection past the rows.
    struct Case
    {
        const char* name;
        std::vector<Row> rows;
        ImportRule rule;
        int selected;
        std::optional<Numbers> numbers;
    };
    // The thresholds are strict: "above 25" keeps 26 but not 25, and "below 5" keeps 4 but not 5.
    // For counts {26, 25, 40} the rows 1-2 and 5-6 pass, giving {1, 2, 5, 6}. The threshold rules
    // pass `selected` as 0, and the selection does not narrow what they keep.
    const Case cases[] = {
        { "above 25: 26 yes, 25 no", countedPairs({ 26, 25, 40 }), ImportRule::MoreThan25, 0, Numbers { 1, 2, 5, 6 } },
        { "below 5: 4 yes, 5 no", countedPairs({ 5, 4, 0 }), ImportRule::LessThan5, 0, Numbers { 3, 4, 5, 6 } },
        { "above 5: 6 yes, 5 no", countedPairs({ 6, 5, 7 }), ImportRule::MoreThan5, 0, Numbers { 1, 2, 5, 6 } },
        { "none qualifies above 25", countedPairs({ 25, 3 }), ImportRule::MoreThan25, 0, Numbers {} },
        { "none qualifies below 5", countedPairs({ 5, 30 }), ImportRule::LessThan5, 0, Numbers {} },
        { "none qualifies above 5", countedPairs({ 5, 1 }), ImportRule::MoreThan5, 0, Numbers {} },
        { "all", countedPairs({ 1, 100 }), ImportRule::All, -1, Numbers { 1, 2, 3, 4 } },
        { "selected", countedPairs({ 1, 2, 3 }), ImportRule::Selected, 1, Numbers { 3, 4 } },
        { "a triple selected", { Row { 1, { 7, 23, 45 }, "2" } }, ImportRule::Selected, 0, Numbers { 7, 23, 45 } },
        { "no selection", countedPairs({ 30 }), ImportRule::Selected, -1, std::nullopt },
        { "selection past the rows", countedPairs({ 30 }), ImportRule::Selected, 1, std::nullopt },
        { "empty grid, all", {}, ImportRule::All, -1, std::nullopt },
        { "empty grid, above 25", {}, ImportRule::MoreThan25, -1, std::nullopt },
        { "empty grid, below 5", {}, ImportRule::LessThan5, -1, std::nullopt },
        { "empty grid, above 5", {}, ImportRule::MoreThan5, -1, std::nullopt },
        { "empty grid, selected", {}, ImportRule::Selected, 0, std::nullopt },
    };
    // Each case is compared whole, so the order of the numbers and the choice between an empty
    // list and nullopt both count.
    for (const Case& c : cases)
        EXPECT_EQ(frequencyrows::importNumbers(c.rows, c.rule, c.selected), c.numbers) << c.name;
}

// ---- Colours -----------------------------------------------------------------------------------

const StatsColours kColours;

// Turns the tables' 0xRRGGBB literals into colours to compare against the defaults of `kColours`.
QColor rgb(unsigned value)
{
    return QColor::fromRgb(value);
}

TEST(FrequencyRows, CellBackgroundsByColumnRowAndSelection)
{
    // `columns` is the row's cell count. The last column (columns − 1) is treated as the count
    // column, which is why column 3 of 5 takes number colours but column 2 of 3 takes count
    // colours.
    struct Case
    {
        int row, column, columns, selected;
        unsigned fill;
    };
    // Rank cells alternate EEEEEE/DDDDDD and turn 808080 when selected. Number cells alternate
    // FFFFFF/FFFBEC and turn 0F7FFE. Count cells alternate FEFEFE/EDEDED and turn CCCCCC. Even
    // rows take the first colour of each pair, so filler row 40 is FFFFFF and row 41 is EDEDED.
    const Case cases[] = {
        { 0, 0, 4, -1, 0xEEEEEE },
        { 1, 0, 4, -1, 0xDDDDDD },
        { 1, 0, 4, 1, 0x808080 },
        { 0, 1, 4, -1, 0xFFFFFF },
        { 1, 2, 4, -1, 0xFFFBEC },
        { 2, 2, 4, 2, 0x0F7FFE },
        { 0, 3, 4, -1, 0xFEFEFE },
        { 3, 3, 4, -1, 0xEDEDED },
        { 3, 3, 4, 3, 0xCCCCCC },
        { 0, 2, 3, -1, 0xFEFEFE },
        { 0, 3, 5, 0, 0x0F7FFE },
        { 0, 4, 5, 0, 0xCCCCCC },
        // Filler rows past the last row alternate like the others.
        { 40, 1, 4, 0, 0xFFFFFF },
        { 41, 3, 4, 0, 0xEDEDED },
    };
    for (const Case& c : cases)
        EXPECT_EQ(frequencyrows::background(kColours, c.row, c.column, c.columns, c.selected), rgb(c.fill))
            << c.row << "," << c.column << " of " << c.columns;
}

TEST(FrequencyRows, TextColoursFollowTheWindowsActivityButTheCountIsAlwaysGreenAndBold)
{
    struct Case
    {
        int row, column, columns, selected;
        bool active;
        unsigned colour;
        bool bold;
    };
    // In the selected row, the rank text is CCCCCC when the window is active and 808080 when it is
    // not. Unselected rank text is always 808080. A selected number turns white only while active.
    // The count cell is 107F01 and bold in every case, including the selected row of an active
    // window.
    const Case cases[] = {
        { 0, 0, 4, 0, true, 0xCCCCCC, false },  { 0, 0, 4, 0, false, 0x808080, false },
        { 1, 0, 4, 0, true, 0x808080, false },  { 0, 1, 4, 0, true, 0xFFFFFF, false },
        { 0, 2, 4, 0, false, 0x222222, false }, { 2, 2, 4, 0, true, 0x222222, false },
        { 0, 3, 4, 0, true, 0x107F01, true },   { 0, 3, 4, 0, false, 0x107F01, true },
        { 5, 3, 4, 0, true, 0x107F01, true },   { 0, 3, 5, 0, true, 0xFFFFFF, false },
        { 0, 2, 3, 0, true, 0x107F01, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(frequencyrows::text(kColours, c.row, c.column, c.columns, c.selected, c.active),
                  (frequencyrows::TextLook { rgb(c.colour), c.bold }))
            << c.row << "," << c.column << " of " << c.columns << (c.active ? " active" : " inactive");
}

// ---- The search worker -------------------------------------------------------------------------

class FrequencySearchTest : public ::testing::Test
{
protected:
    // Each test gets its own temporary archive: the draw schema plus the draws from
    // `synthetic::randomDraws(300, 22)`, written through a connection of the fixture's own.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(schema::createDrawDatabase(path));
        DbSQLite db;
        db.setDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(synthetic::writeArchive(db, synthetic::randomDraws(300, 22)));
    }

    // QTemporaryDir deletes its directory with its files when the fixture is destroyed, so nothing
    // is left between tests.
    QTemporaryDir dir;
    QString path;
};

// For each kind, `take` returns only after the worker has stopped: right after it, the search is
// neither running nor unfinished. The expected rows come from a direct `StatsFrequency` call on
// the same file, and the rows are compared key by key and count by count in the query's order.
TEST_F(FrequencySearchTest, TheWorkerHandsOverWhatTheQueryGivesOnItsOwnConnection)
{
    for (const mDB::FrequencyKind kind : { mDB::FrequencyKind::Ambi, mDB::FrequencyKind::Terni,
                                           mDB::FrequencyKind::Gemelli1, mDB::FrequencyKind::Gemelli3 }) {
        FrequencySearch search(kind);
        EXPECT_FALSE(search.isRunning());
        search.start(path);
        EXPECT_TRUE(search.isRunning());
        const mDB::FrequencyResult result = search.take();
        EXPECT_FALSE(search.isRunning());
        EXPECT_TRUE(search.isFinished());
        const mDB::FrequencyResult expected = mDB::StatsFrequency(path, kind);
        ASSERT_EQ(result.status, mDB::FrequencyResult::Status::Rows);
        ASSERT_TRUE(result.rows && expected.rows);
        EXPECT_EQ(result.rows->columnNames(), expected.rows->columnNames());
        ASSERT_EQ(result.rows->RecordCount(), expected.rows->RecordCount());
        for (int r = 0; r < expected.rows->RecordCount(); ++r) {
            ASSERT_EQ(result.rows->text(r, QStringLiteral("Assieme")),
                      expected.rows->text(r, QStringLiteral("Assieme")));
            ASSERT_EQ(result.rows->int64(r, QStringLiteral("TotVolte")),
                      expected.rows->int64(r, QStringLiteral("TotVolte")));
        }
        // The result is handed over once.
        EXPECT_FALSE(search.take().rows);
    }
}

TEST_F(FrequencySearchTest, ANewStartDropsTheResultOfTheLastOne)
{
    // The second `start` replaces the first. The result taken is the missing file's, which is
    // Failed with no rows, and the file is not created as a side effect of opening it.
    FrequencySearch search(mDB::FrequencyKind::Gemelli2);
    search.start(path);
    search.start(dir.filePath(QStringLiteral("missing.s3db")));
    const mDB::FrequencyResult result = search.take();
    EXPECT_EQ(result.status, mDB::FrequencyResult::Status::Failed);
    EXPECT_FALSE(result.rows);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.s3db"))));

    // `cancel` leaves the search stopped at once, and nothing is left for `take` to hand over.
    search.start(path);
    search.cancel();
    EXPECT_FALSE(search.isRunning());
    EXPECT_FALSE(search.take().rows);
}

TEST_F(FrequencySearchTest, NoDrawsAndAMissingLookupTableAreTold)
{
    // An archive with the schema but no draws gives NoRows rather than Failed.
    const QString empty = dir.filePath(QStringLiteral("empty.s3db"));
    ASSERT_TRUE(schema::createDrawDatabase(empty));
    FrequencySearch search(mDB::FrequencyKind::Ambi);
    search.start(empty);
    EXPECT_EQ(search.take().status, mDB::FrequencyResult::Status::NoRows);

    {
        // The braces end this connection's scope before the search opens the file. Dropping the
        // pair lookup table then makes the Ambi query give Failed.
        DbSQLite db;
        db.setDatabaseFile(path);
        ASSERT_TRUE(db.Connect());
        ASSERT_TRUE(db.SQLExecute(QStringLiteral("drop table TB02_STATS_DOPPIE")));
    }
    search.start(path);
    EXPECT_EQ(search.take().status, mDB::FrequencyResult::Status::Failed);
}

} // namespace
