/*
 * Tests the parsing of the program-data JSON document into ProgramData entries, and the date and
 * version helpers that go with it. entry builds one complete element, with swaps a single key in a
 * copy of it, and document turns an array into JSON text. Each test passes that text to
 * parseProgramData, then checks the entries it kept and the problem text it reports. Faulty
 * documents are expected to keep every entry read before the first fault and to name that fault in
 * the problem text.
 */
#include "SyncProgramData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

namespace {

using namespace syncpages;

// The build number the app is running. "2.48" reads as 248 and is announced because it is greater;
// "2.47" reads as 247 and is not.
constexpr qint64 kRunningBuild = 247;

/// One document entry with every key.
QJsonObject entry(qint64 id, const char* code, const char* url)
{
    // Every key holds a value of the type the parser accepts. TB01_NOTE is an extra key, and the
    // first test expects it to raise no problem.
    return QJsonObject { { "TB01_ID", id },
                         { "TB01_DATAREG", "2024-03-05" },
                         { "TB01_DATAMOD", "2024-03-06 20:15:00" },
                         { "TB01_CODICE", code },
                         { "TB01_URL", url },
                         { "TB01_HTMLFOCUS_WIN", 1 },
                         { "TB01_HTMLFOCUS_MAC", 0 },
                         { "TB01_INITIALTABS_WIN", 4 },
                         { "TB01_INITIALTABS_MAC", 5 },
                         { "TB01_TABAFTERDOUBLENUN_WIN", 1 },
                         { "TB01_TABAFTERDOUBLENUN_MAC", 0 },
                         { "TB01_TABFORSS_WIN", 0 },
                         { "TB01_TABFORSS_MAC", 1 },
                         { "TB01_TABAFTERSS_WIN", 6 },
                         { "TB01_TABAFTERSS_MAC", 7 },
                         { "TB01_NOTE", "ignored" } };
}

// The object is taken by value, so the caller's copy stays unchanged. insert replaces the value
// when the key is already there.
QJsonObject with(QJsonObject object, const char* key, const QJsonValue& value)
{
    object.insert(QLatin1String(key), value);
    return object;
}

// Wraps the array as a top-level JSON list, which is the only form the parser accepts without a
// problem.
QString document(const QJsonArray& elements)
{
    return QString::fromUtf8(QJsonDocument(elements).toJson());
}

TEST(SyncProgramData, EveryKeyFillsItsField)
{
    // A date with no time is expected to come back as midnight, local time.
    const ProgramData data = parseProgramData(document({ entry(9, "SISAL", "https://sisal.example/gioco") }));
    ASSERT_TRUE(data.problem.isEmpty()) << data.problem.toStdString();
    ASSERT_EQ(data.entries.size(), 1u);
    const TB01_GIOCAONLINE& e = data.entries[0];
    EXPECT_EQ(e.TB01_ID, 9);
    EXPECT_EQ(e.TB01_DATAREG, QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(e.TB01_DATAMOD, QDateTime(QDate(2024, 3, 6), QTime(20, 15), Qt::LocalTime));
    EXPECT_EQ(e.TB01_CODICE, QStringLiteral("SISAL"));
    EXPECT_EQ(e.TB01_URL, QStringLiteral("https://sisal.example/gioco"));
    EXPECT_TRUE(e.TB01_HTMLFOCUS_WIN);
    EXPECT_FALSE(e.TB01_HTMLFOCUS_MAC);
    EXPECT_EQ(e.TB01_INITIALTABS_WIN, 4);
    EXPECT_EQ(e.TB01_INITIALTABS_MAC, 5);
    EXPECT_TRUE(e.TB01_TABAFTERDOUBLENUN_WIN);
    EXPECT_FALSE(e.TB01_TABAFTERDOUBLENUN_MAC);
    EXPECT_FALSE(e.TB01_TABFORSS_WIN);
    EXPECT_TRUE(e.TB01_TABFORSS_MAC);
    EXPECT_EQ(e.TB01_TABAFTERSS_WIN, 6);
    EXPECT_EQ(e.TB01_TABAFTERSS_MAC, 7);
}

// 1.9 is expected to set the flag and 2 is not, so the parser seems to judge a number by its whole
// part compared with 1. Negative numbers and zero give false.
TEST(SyncProgramData, FlagsAreTrueOnlyForOne)
{
    const struct
    {
        double value;
        bool flag;
    } cases[] = { { 1, true }, { 2, false }, { 0, false }, { -1, false }, { 1.9, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const ProgramData data
            = parseProgramData(document({ with(entry(3, "A", "u"), "TB01_HTMLFOCUS_WIN", c.value) }));
        ASSERT_EQ(data.entries.size(), 1u) << data.problem.toStdString();
        EXPECT_EQ(data.entries[0].TB01_HTMLFOCUS_WIN, c.flag);
    }
}

// Only yyyy-MM-dd is accepted, alone or followed by a time after a space or a 'T', with or without
// seconds. Anything else gives nullopt rather than an invalid QDateTime: empty text, JSON null,
// another layout, a day that does not exist (30 February) or an hour of 25.
TEST(SyncProgramData, DatesWithAnOptionalTimeElseNull)
{
    const QDate day(2024, 3, 5);
    const struct
    {
        QJsonValue value;
        std::optional<QDateTime> date;
    } cases[] = {
        { QStringLiteral("2024-03-05"), QDateTime(day, QTime(0, 0), Qt::LocalTime) },
        { QStringLiteral("2024-03-05 20:15:30"), QDateTime(day, QTime(20, 15, 30), Qt::LocalTime) },
        { QStringLiteral("2024-03-05T20:15"), QDateTime(day, QTime(20, 15), Qt::LocalTime) },
        { QStringLiteral(""), std::nullopt },
        { QJsonValue::Null, std::nullopt },
        { QStringLiteral("05/03/2024"), std::nullopt },
        { QStringLiteral("2024-02-30"), std::nullopt },
        { QStringLiteral("2024-03-05 25:00"), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(programDataDate(c.value), c.date);
    }
}

// versionNumber trims the text and joins its digits, so "2.5" becomes 25, not 250, and is older
// than 247. Text with no digits gives 0. When a version is announced, it is the trimmed text as
// written, such as "3.00".
TEST(SyncProgramData, VersionEntryAnnouncesOnlyANewerVersion)
{
    const struct
    {
        const char* url;
        qint64 number;
        std::optional<QString> announced;
    } cases[] = {
        { " 2.48 ", 248, QStringLiteral("2.48") }, { "2.47", 247, std::nullopt }, { "2.5", 25, std::nullopt },
        { "3.00", 300, QStringLiteral("3.00") },   { "nuova", 0, std::nullopt },  { "", 0, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const ProgramData data = parseProgramData(document({ entry(0, "VERSIONE", c.url) }));
        ASSERT_EQ(data.entries.size(), 1u) << data.problem.toStdString();
        EXPECT_EQ(versionNumber(data.entries[0].TB01_URL), c.number);
        EXPECT_EQ(announcedVersion(data.entries[0], kRunningBuild), c.announced);
    }
    // Only the entry with identifier 0 carries a version.
    const ProgramData site = parseProgramData(document({ entry(1, "SITO", "2.48") }));
    ASSERT_EQ(site.entries.size(), 1u);
    EXPECT_EQ(announcedVersion(site.entries[0], kRunningBuild), std::nullopt);
}

// Blank space around an empty array is accepted and gives no entries and no problem.
TEST(SyncProgramData, WholeDocuments)
{
    const ProgramData empty = parseProgramData(QStringLiteral("  [ ]  "));
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_TRUE(empty.problem.isEmpty());

    // Both kept in order, so storing them leaves the second one's address.
    const ProgramData twice
        = parseProgramData(document({ entry(1, "LOTTO", "https://a"), entry(2, "LOTTO", "https://b") }));
    ASSERT_EQ(twice.entries.size(), 2u);
    EXPECT_TRUE(twice.problem.isEmpty());
    EXPECT_EQ(twice.entries[0].TB01_URL, QStringLiteral("https://a"));
    EXPECT_EQ(twice.entries[1].TB01_URL, QStringLiteral("https://b"));
    EXPECT_EQ(twice.entries[1].TB01_CODICE, QStringLiteral("LOTTO"));
}

// Parsing stops at the first bad element. Elements before it are kept, and elements after it are
// dropped even when they are well formed, as in the missing-key case, which keeps 2 of 4. Wrong
// JSON types are rejected rather than converted: the text "0" for an integer, a number for a code
// or a date, and JSON true for a flag.
TEST(SyncProgramData, FaultyDocumentKeepsTheEntriesBeforeTheFault)
{
    const QJsonObject good1 = entry(1, "A", "https://a");
    const QJsonObject good2 = entry(2, "B", "https://b");
    QJsonObject missingUrl = entry(3, "C", "https://c");
    missingUrl.remove(QStringLiteral("TB01_URL"));
    const struct
    {
        const char* name;
        QString document;
        size_t kept;
        const char* problemHolds;
    } cases[] = {
        { "not JSON", QStringLiteral("<html>errore</html>"), 0, "JSON" },
        { "an object", QString::fromUtf8(QJsonDocument(good1).toJson()), 0, "elenco" },
        { "an empty object", QStringLiteral("{}"), 0, "elenco" },
        { "an element not an object", document({ good1, 5, good2 }), 1, "elemento 2" },
        { "a key missing", document({ good1, good2, missingUrl, good1 }), 2, "manca TB01_URL" },
        { "an integer as text", document({ good1, with(entry(0, "V", "2.48"), "TB01_ID", "0") }), 1, "TB01_ID" },
        { "a code as number", document({ with(good1, "TB01_CODICE", 7) }), 0, "TB01_CODICE" },
        { "a date as number", document({ with(good1, "TB01_DATAREG", 20240305) }), 0, "TB01_DATAREG" },
        { "a flag as JSON true", document({ with(good1, "TB01_TABFORSS_MAC", true) }), 0, "TB01_TABFORSS_MAC" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramData data = parseProgramData(c.document);
        EXPECT_EQ(data.entries.size(), c.kept);
        // contains checks only the key fragment, such as the field name or the 1-based "elemento
        // 2", so the rest of the wording may change.
        EXPECT_TRUE(data.problem.contains(QString::fromUtf8(c.problemHolds))) << data.problem.toStdString();
    }
}

} // namespace
