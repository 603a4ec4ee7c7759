/*
 * Exercises the savedsystems helpers as plain functions, mostly through tables of cases, each
 * labelled with SCOPED_TRACE. A draw is read from six field texts plus Jolly and SuperStar texts;
 * the result feeds prize categories, winning counts of chosen numbers and panel lines. Other tests
 * cover the badge colours for each result text, CSV bytes and proposed file names kept within a
 * UTF-8 byte limit. goodRow() builds one complete database header row, and the header tests
 * change, null or remove one key at a time before calling parseHeader.
 */
#include "SavedSystems.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Readable failures for the many text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace savedsystems;

using Numbers = std::array<qint64, 6>;

// Copies the six numbers into Num1..Num6 in order; other ClsColonna fields keep their defaults.
ClsColonna columnOf(const Numbers& n)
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

// Empty literals stay empty QStrings, which is how the draw tests model blank fields.
std::array<QString, 6> fieldsOf(const std::array<const char*, 6>& texts)
{
    std::array<QString, 6> fields;
    for (size_t k = 0; k < texts.size(); ++k)
        fields[k] = QString::fromUtf8(texts[k]);
    return fields;
}

// ---- Prize categories ----------------------------------------------------------------------------

struct CategoryCase
{
    const char* name;
    std::array<const char*, 6> fields;
    const char* jolly;
    Numbers column;
    const char* expected;
    // Defaults to an empty SuperStar, so only the case that needs one sets it.
    const char* superStar = "";
};

TEST(SavedSystemsCategory, ColumnAgainstTheFields)
{
    const std::array<const char*, 6> oneToSix = { "1", "2", "3", "4", "5", "6" };
    // Traces: fields 1..6, Jolly 7, column 1,2,3,4,5,7 gives five matches plus the Jolly, "5+1";
    // with 1,2,3,4,7,8 the Jolly is present but only four match, so "4". "07" reads as 7 and "09"
    // as 9. 95, "abc" and -3 are dropped, so only 90, 1 and 2 match, "3". A repeated field counts
    // once, and a SuperStar in the column adds nothing.
    const CategoryCase cases[] = {
        { "six with the Jolly among them", oneToSix, "6", { 1, 2, 3, 4, 5, 6 }, "6" },
        { "six, Jolly elsewhere", oneToSix, "7", { 1, 2, 3, 4, 5, 6 }, "6" },
        { "five and the Jolly", oneToSix, "7", { 1, 2, 3, 4, 5, 7 }, "5+1" },
        { "five without the Jolly", oneToSix, "8", { 1, 2, 3, 4, 5, 7 }, "5" },
        { "four and the Jolly", oneToSix, "7", { 1, 2, 3, 4, 7, 8 }, "4" },
        { "five, Jolly empty", oneToSix, "", { 1, 2, 3, 4, 5, 7 }, "5" },
        // A damaged column read back with a 0 must not meet the empty Jolly.
        { "five, Jolly empty, column holding 0", oneToSix, "", { 0, 1, 2, 3, 4, 5 }, "5" },
        { "five, SuperStar among the column", oneToSix, "", { 1, 2, 3, 4, 5, 7 }, "5", "7" },
        { "all fields empty", { "", "", "", "", "", "" }, "", { 1, 2, 3, 4, 5, 6 }, "0" },
        { "a number in two fields", { "3", "3", "4", "5", "6", "7" }, "", { 3, 4, 5, 6, 7, 8 }, "5" },
        { "a number in two fields and the Jolly", { "3", "3", "4", "5", "6", "7" }, "8", { 3, 4, 5, 6, 7, 8 }, "5+1" },
        { "leading zeros", { "07", "1", "2", "3", "4", "80" }, "09", { 1, 2, 3, 4, 7, 9 }, "5+1" },
        { "fractions dropped", { "7.9", "1", "2", "3", "4", "80" }, "9.5", { 1, 2, 3, 4, 7, 9 }, "5+1" },
        { "out of range and non-numbers", { "95", "abc", "-3", "90", "1", "2" }, "", { 1, 2, 3, 45, 46, 90 }, "3" },
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawReading draw
            = readDraw(fieldsOf(c.fields), QString::fromUtf8(c.jolly), QString::fromUtf8(c.superStar));
        // The category is compared through its text, so the case expectations read like the shown
        // results.
        EXPECT_EQ(categoryText(category(columnOf(c.column), draw)), QString::fromUtf8(c.expected));
    }
}

struct BadgeCase
{
    const char* text;
    const char* fill; // nullptr: no badge
    const char* outline;
    const char* textColour;
    bool bold;
};

TEST(SavedSystemsCategory, BadgeOfEachResultText)
{
    // Only "1" gets a plain, non-bold grey badge; "5" and "5+1" share orange. The text is trimmed
    // before lookup (" 5+1 "), while "0", "", "7" and "x" get no badge.
    const BadgeCase cases[] = {
        { "1", "#e9e9e9", "#cccccc", "#333333", false }, { "2", "#0f7ffe", "#0e6eed", "#e9e9e9", true },
        { "3", "#4e9f43", "#3d8e42", "#e9e9e9", true },  { "4", "#fdc300", "#ecb200", "#e9e9e9", true },
        { "5", "#fc8008", "#eb7007", "#e9e9e9", true },  { "5+1", "#fc8008", "#eb7007", "#e9e9e9", true },
        { "6", "#e63338", "#d52227", "#e9e9e9", true },  { " 5+1 ", "#fc8008", "#eb7007", "#e9e9e9", true },
        { "0", nullptr, nullptr, nullptr, false },       { "", nullptr, nullptr, nullptr, false },
        { "7", nullptr, nullptr, nullptr, false },       { "x", nullptr, nullptr, nullptr, false },
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Badge> badge = badgeFor(QString::fromUtf8(c.text));
        // Presence must match the table; when both agree there is no badge, the colour checks are
        // skipped.
        ASSERT_EQ(badge.has_value(), c.fill != nullptr);
        if (!badge)
            continue;
        EXPECT_EQ(badge->fill.name(), QLatin1String(c.fill));
        EXPECT_EQ(badge->outline.name(), QLatin1String(c.outline));
        EXPECT_EQ(badge->text.name(), QLatin1String(c.textColour));
        EXPECT_EQ(badge->bold, c.bold);
    }
}

// ---- Chosen numbers -------------------------------------------------------------------------------

TEST(SavedSystemsChosen, EntriesAndWinningNumbers)
{
    struct Case
    {
        const char* chosen;
        std::array<const char*, 6> fields;
        const char* jolly;
        QStringList entries;
        int winning;
    };
    // Entries keep input order and repeats, yet "3,3" wins once, so a repeated entry counts a
    // single time. "03" in a field matches entry "3", and the Jolly alone never counts, as the
    // fourth case shows with 0.
    const Case cases[] = {
        { "3,14,15,88", { "14", "3", "40", "41", "42", "43" }, "", { "3", "14", "15", "88" }, 2 },
        { "3,14", { "03", "14", "40", "41", "42", "43" }, "", { "3", "14" }, 2 },
        { "3,3", { "3", "14", "40", "41", "42", "43" }, "", { "3", "3" }, 1 },
        { "3,14", { "40", "41", "42", "43", "44", "45" }, "3", { "3", "14" }, 0 },
        { "", { "1", "2", "3", "4", "5", "6" }, "", {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QStringList entries = chosenNumbers(QString::fromUtf8(c.chosen));
        EXPECT_EQ(entries, c.entries);
        // An empty SuperStar text, since these cases only concern the six fields and the Jolly.
        EXPECT_EQ(winningNumbers(entries, readDraw(fieldsOf(c.fields), QString::fromUtf8(c.jolly), QString())),
                  c.winning);
    }
}

// ---- Export ---------------------------------------------------------------------------------------

TEST(SavedSystemsExport, CsvBytes)
{
    struct Case
    {
        const char* name;
        std::vector<Numbers> columns;
        QByteArray expected;
    };
    // Values are joined by ';' and every line, the last included, ends in CRLF; no columns gives
    // an empty array rather than a lone line break.
    const Case cases[] = {
        { "one column", { { 3, 11, 25, 40, 62, 88 } }, "3;11;25;40;62;88\r\n" },
        { "three columns",
          { { 3, 11, 25, 40, 62, 88 }, { 5, 19, 27, 44, 70, 90 }, { 1, 2, 9, 10, 45, 46 } },
          "3;11;25;40;62;88\r\n5;19;27;44;70;90\r\n1;2;9;10;45;46\r\n" },
        { "one to six", { { 1, 2, 3, 4, 5, 6 } }, "1;2;3;4;5;6\r\n" },
        { "no columns", {}, QByteArray() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ClsColonna> columns;
        for (const Numbers& n : c.columns)
            columns.push_back(columnOf(n));
        EXPECT_EQ(csvBytes(columns), c.expected);
    }
}

TEST(SavedSystemsExport, HundredColumnsAreHundredLines)
{
    std::vector<ClsColonna> columns;
    QByteArray expected;
    for (qint64 k = 0; k < 100; ++k) {
        // k % 85 runs 0..84, so the largest value is 84 + 6 = 90 and every number stays within
        // 1..90.
        const Numbers n = { k % 85 + 1, k % 85 + 2, k % 85 + 3, k % 85 + 4, k % 85 + 5, k % 85 + 6 };
        columns.push_back(columnOf(n));
        QByteArrayList parts;
        for (qint64 v : n)
            parts.append(QByteArray::number(v));
        expected += parts.join(';') + "\r\n";
    }
    const QByteArray bytes = csvBytes(columns);
    // Equal counts of "\r\n" and '\n' prove that no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), 100);
    EXPECT_EQ(bytes.count('\n'), 100);
    EXPECT_EQ(bytes, expected);
}

TEST(SavedSystemsExport, ProposedFileName)
{
    // Surrounding spaces are kept, while slashes, backslashes, tabs and newlines become '_'. An
    // empty name, "." or ".." falls back to "sistema.csv", and an existing extension is kept once,
    // lower-cased.
    const std::pair<const char*, const char*> cases[] = {
        { " Sistema del lunedì 10 numeri ", " Sistema del lunedì 10 numeri .csv" },
        { "a/b\\c", "a_b_c.csv" },
        { "a\tb", "a_b.csv" },
        { "a\nb", "a_b.csv" },
        { "", "sistema.csv" },
        { "..", "sistema.csv" },
        { ".", "sistema.csv" },
        { "Estate.csv", "Estate.csv" },
        { "Estate.CSV", "Estate.csv" },
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(proposedFileName(QString::fromUtf8(name)), QString::fromUtf8(expected));
    }
}

TEST(SavedSystemsExport, ProposedFileNameFitsAFileNameAndKeepsWholeCharacters)
{
    // The longest name a file system takes is 255 bytes of UTF-8, ".csv" included.
    const QString ascii(300, QLatin1Char('a'));
    // 251 one-byte letters plus the four bytes of ".csv" make exactly 255, so 300 is cut to 251,
    // and 251 stays whole.
    EXPECT_EQ(proposedFileName(ascii), QString(251, QLatin1Char('a')) + QStringLiteral(".csv"));
    EXPECT_EQ(proposedFileName(QString(251, QLatin1Char('b'))), QString(251, QLatin1Char('b')) + QStringLiteral(".csv"));
    EXPECT_EQ(proposedFileName(QString(252, QLatin1Char('b'))), QString(251, QLatin1Char('b')) + QStringLiteral(".csv"));

    // Two-byte letters: 125 of them (250 bytes) fit, the 126th would leave 252.
    const QString accented = QString(200, QChar(0x00E8));
    EXPECT_EQ(proposedFileName(accented), QString(125, QChar(0x00E8)) + QStringLiteral(".csv"));

    // A four-byte emoji (a surrogate pair) after 249 bytes: it does not fit and goes whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");
    EXPECT_EQ(proposedFileName(QString(249, QLatin1Char('c')) + emoji), QString(249, QLatin1Char('c')) + QStringLiteral(".csv"));
    // 247 + 4 = 251 bytes fits one emoji; a second would reach 255 before ".csv", so it goes
    // whole.
    EXPECT_EQ(proposedFileName(QString(247, QLatin1Char('c')) + emoji + emoji),
              QString(247, QLatin1Char('c')) + emoji + QStringLiteral(".csv"));

    // A letter with a combining accent is one character: cut before the letter, never between.
    const QString combining = QStringLiteral("e") + QChar(0x0301);
    // 250 + 1 + 2 bytes would pass 251, so the whole e-plus-accent cluster is dropped, not just
    // the accent.
    EXPECT_EQ(proposedFileName(QString(250, QLatin1Char('d')) + combining),
              QString(250, QLatin1Char('d')) + QStringLiteral(".csv"));

    // The mixed name combines two-byte letters, ASCII and surrogate pairs. Each result must fit
    // the limit, end in ".csv", be a prefix of its input and never end in half a surrogate pair.
    for (const QString& name : { ascii, accented, QString(100, QChar(0x00E8)) + QString(60, QLatin1Char('x')) + emoji.repeated(30) }) {
        const QString proposed = proposedFileName(name);
        EXPECT_LE(proposed.toUtf8().size(), kFileNameBytes);
        EXPECT_TRUE(proposed.endsWith(QStringLiteral(".csv")));
        EXPECT_TRUE(name.startsWith(proposed.chopped(4)));
        EXPECT_FALSE(proposed.chopped(4).back().isHighSurrogate());
    }
}

// ---- Draw picker and panel --------------------------------------------------------------------------

TEST(SavedSystemsPanel, YearListRunsDownTo1997)
{
    // 2025 down to 1997 inclusive is 29 years, newest first.
    const QStringList years = yearList(QDate(2025, 6, 15));
    ASSERT_EQ(years.size(), 29);
    for (int k = 0; k < years.size(); ++k)
        EXPECT_EQ(years[k], QString::number(2025 - k));
    EXPECT_EQ(yearList(QDate(1997, 1, 1)), QStringList { QStringLiteral("1997") });
}

TEST(SavedSystemsPanel, Lines)
{
    // With empty fields the six blanks are still joined by " - ", and the missing draw number
    // leaves a double space.
    const std::array<QString, 5> empty = panelLines(QString(), QStringLiteral("2025"), {}, QString(), QString(), 0);
    const std::array<QString, 5> emptyExpected = {
        QStringLiteral("Concorso numero  anno 2025"),
        QStringLiteral("Numeri vincenti: 0"),
        QStringLiteral("Numeri estratti:  -  -  -  -  - "),
        QStringLiteral("Numeri Jolly: "),
        QStringLiteral("Numeri Super Star: "),
    };
    EXPECT_EQ(empty, emptyExpected);

    const std::array<QString, 5> filled
        = panelLines(QStringLiteral("42"), QStringLiteral("2024"), fieldsOf({ "03", "14", "15", "40", "62", "88" }),
                     QStringLiteral("7"), QStringLiteral("21"), 4);
    const std::array<QString, 5> filledExpected = {
        QStringLiteral("Concorso numero 42 anno 2024"),
        QStringLiteral("Numeri vincenti: 4"),
        QStringLiteral("Numeri estratti: 03 - 14 - 15 - 40 - 62 - 88"),
        QStringLiteral("Numeri Jolly: 7"),
        QStringLiteral("Numeri Super Star: 21"),
    };
    EXPECT_EQ(filled, filledExpected);
}

// ---- A saved system's header ------------------------------------------------------------------------

const char* const kRangeKeys[11] = {
    "SS01_GRP_01_15", "SS01_GRP_16_30", "SS01_GRP_31_45", "SS01_GRP_46_60", "SS01_GRP_61_75", "SS01_GRP_76_90",
    "SS01_GRP_01_30", "SS01_GRP_31_60", "SS01_GRP_61_90", "SS01_GRP_01_45", "SS01_GRP_46_90",
};

/// Range k of goodRow(): on for even k, limits k + 1 and k + 20.
bool rangeOn(size_t k)
{
    return k % 2 == 0;
}

QVariant whole(qint64 v)
{
    return QVariant::fromValue(v);
}

/// A complete header row as the database hands it over: integers as 64-bit values, texts as texts,
/// every value distinct enough that a swapped column shows.
QVariantMap goodRow()
{
    QVariantMap row;
    // Every key goes in through this one helper so the row mirrors a plain QVariantMap from a
    // query.
    const auto set = [&row](const QString& key, const QVariant& value) { row.insert(key, value); };
    set("SS01_ID", whole(17));
    set("SS01_NUMERI", QStringLiteral("3,14,15,40,62,88,90"));
    set("SS01_IDX_GARANZIA", whole(2));
    set("SS01_SOMMA_MIN_MAX", whole(1));
    set("SS01_SOMMA_MIN_VAL", whole(120));
    set("SS01_SOMMA_MAX_VAL", whole(300));
    set("SS01_PARI_DISP", whole(1));
    set("SS01_PARI_DISP_06", whole(1));
    set("SS01_PARI_DISP_15", whole(0));
    set("SS01_PARI_DISP_24", whole(0));
    set("SS01_PARI_DISP_33", whole(1));
    set("SS01_PARI_DISP_42", whole(1));
    set("SS01_PARI_DISP_51", whole(0));
    set("SS01_PARI_DISP_60", whole(0));
    set("SS01_DISTANZA_MIN", whole(1));
    set("SS01_DISTANZA_MIN_VAL", whole(3));
    set("SS01_DISTANZA_MAX", whole(0));
    set("SS01_DISTANZA_MAX_VAL", whole(40));
    // Range 6 (SS01_GRP_01_30) gets on, 7 and 26, which the header test checks by name.
    for (size_t k = 0; k < 11; ++k) {
        const QString name = QString::fromLatin1(kRangeKeys[k]);
        set(name, whole(rangeOn(k) ? 1 : 0));
        set(name + "_MIN", whole(static_cast<qint64>(k) + 1));
        set(name + "_MAX", whole(static_cast<qint64>(k) + 20));
    }
    set("SS01_GEMELLI", whole(1));
    set("SS01_GEMELLI_MIN", whole(1));
    set("SS01_GEMELLI_MAX", whole(2));
    set("SS01_FISSA1", whole(1));
    set("SS01_FISSA1_NUM", whole(7));
    set("SS01_FISSA2", whole(0));
    set("SS01_FISSA2_NUM", whole(33));
    set("SS01_GRUPPO1", whole(1));
    set("SS01_GRUPPO1_MIN", whole(1));
    set("SS01_GRUPPO1_MAX", whole(2));
    set("SS01_GRUPPO1_NUMS", QStringLiteral("3-17-45"));
    set("SS01_GRUPPO2", whole(0));
    set("SS01_GRUPPO2_MIN", whole(2));
    set("SS01_GRUPPO2_MAX", whole(3));
    set("SS01_GRUPPO2_NUMS", QStringLiteral("5-6"));
    set("SS01_GRUPPO3", whole(1));
    set("SS01_GRUPPO3_MIN", whole(0));
    set("SS01_GRUPPO3_MAX", whole(3));
    set("SS01_GRUPPO3_NUMS", QStringLiteral("80-81-82"));
    return row;
}

// Failures are recorded without aborting, and a default header is returned so the remaining checks
// still run.
SavedHeader parsedGood(const QVariantMap& row)
{
    const ParsedHeader parsed = parseHeader(row);
    EXPECT_TRUE(parsed.header.has_value()) << parsed.problem.toStdString();
    EXPECT_TRUE(parsed.problem.isEmpty());
    return parsed.header.value_or(SavedHeader {});
}

TEST(SavedSystemsHeader, GoodRowFillsEveryField)
{
    const SavedHeader h = parsedGood(goodRow());
    EXPECT_EQ(h.id, 17);
    EXPECT_EQ(h.numbers, (std::vector<qint64> { 3, 14, 15, 40, 62, 88, 90 }));
    EXPECT_EQ(h.guaranteeIndex, 2);
    EXPECT_TRUE(h.sumOn);
    EXPECT_EQ(h.sumMin, 120);
    EXPECT_EQ(h.sumMax, 300);
    EXPECT_TRUE(h.evenOddOn);
    // Seven flags read in the order 06, 15, 24, 33, 42, 51, 60.
    EXPECT_EQ(h.evenOdd, (std::array<bool, 7> { true, false, false, true, true, false, false }));
    EXPECT_TRUE(h.evenOdd[3]); // SS01_PARI_DISP_33
    EXPECT_TRUE(h.gapMinOn);
    EXPECT_EQ(h.gapMin, 3);
    EXPECT_FALSE(h.gapMaxOn);
    EXPECT_EQ(h.gapMax, 40);
    for (size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(kRangeKeys[k]);
        EXPECT_EQ(h.ranges[k].on, rangeOn(k));
        EXPECT_EQ(h.ranges[k].min, static_cast<qint64>(k) + 1);
        EXPECT_EQ(h.ranges[k].max, static_cast<qint64>(k) + 20);
    }
    // SS01_GRP_01_30
    EXPECT_TRUE(h.ranges[6].on);
    EXPECT_EQ(h.ranges[6].min, 7);
    EXPECT_EQ(h.ranges[6].max, 26);
    EXPECT_TRUE(h.twinsOn);
    EXPECT_EQ(h.twinsMin, 1);
    EXPECT_EQ(h.twinsMax, 2);
    EXPECT_TRUE(h.fixed1On);
    EXPECT_EQ(h.fixed1, 7);
    EXPECT_FALSE(h.fixed2On);
    EXPECT_EQ(h.fixed2, 33);

    EXPECT_TRUE(h.groups[0].on);
    EXPECT_EQ(h.groups[0].min, 1);
    EXPECT_EQ(h.groups[0].max, 2);
    EXPECT_EQ(h.groups[0].numbers, (std::vector<qint64> { 3, 17, 45 }));
    // Off: the row's 2, 3 and "5-6" are not taken.
    EXPECT_FALSE(h.groups[1].on);
    // An off group ends with min 0, max 1 and no numbers, whatever the row holds.
    EXPECT_EQ(h.groups[1].min, 0);
    EXPECT_EQ(h.groups[1].max, 1);
    EXPECT_TRUE(h.groups[1].numbers.empty());
    EXPECT_TRUE(h.groups[2].on);
    EXPECT_EQ(h.groups[2].min, 0);
    EXPECT_EQ(h.groups[2].max, 3);
    EXPECT_EQ(h.groups[2].numbers, (std::vector<qint64> { 80, 81, 82 }));
}

TEST(SavedSystemsHeader, FlagIsOnOnlyForOne)
{
    // Only an exact 1 turns a flag on; 0, 2, -1 and null all read as off, for sums, ranges and
    // groups alike.
    const std::pair<QVariant, bool> cases[] = {
        { whole(0), false }, { whole(1), true }, { whole(2), false }, { whole(-1), false }, { QVariant(), false },
    };
    for (const auto& [value, on] : cases) {
        SCOPED_TRACE(value.toString().toStdString());
        QVariantMap row = goodRow();
        row["SS01_SOMMA_MIN_MAX"] = value;
        row["SS01_GRP_01_30"] = value;
        row["SS01_GRUPPO2"] = value;
        const SavedHeader h = parsedGood(row);
        EXPECT_EQ(h.sumOn, on);
        EXPECT_EQ(h.ranges[6].on, on);
        EXPECT_EQ(h.groups[1].on, on);
    }
}

TEST(SavedSystemsHeader, ValuesAsTheDatabaseHandsThemOver)
{
    struct Case
    {
        const char* key;
        QVariant value;
        std::function<qint64(const SavedHeader&)> read;
        qint64 expected;
    };
    // A null number reads as 0 and a null list as empty. Doubles drop the fraction toward zero
    // (7.9 to 7, -7.9 to -7), and "12abc" keeps its leading digits, 12.
    const Case cases[] = {
        { "SS01_SOMMA_MIN_VAL", QVariant(), [](const SavedHeader& h) { return h.sumMin; }, 0 },
        { "SS01_GRP_01_30_MAX", QVariant(), [](const SavedHeader& h) { return h.ranges[6].max; }, 0 },
        { "SS01_FISSA1_NUM", QVariant(7.9), [](const SavedHeader& h) { return h.fixed1; }, 7 },
        { "SS01_FISSA1_NUM", QVariant(-7.9), [](const SavedHeader& h) { return h.fixed1; }, -7 },
        { "SS01_GEMELLI_MAX", QStringLiteral("12abc"), [](const SavedHeader& h) { return h.twinsMax; }, 12 },
        { "SS01_NUMERI", QVariant(), [](const SavedHeader& h) { return qint64(h.numbers.size()); }, 0 },
        { "SS01_GRUPPO1_NUMS", QVariant(), [](const SavedHeader& h) { return qint64(h.groups[0].numbers.size()); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QVariantMap row = goodRow();
        row[c.key] = c.value;
        EXPECT_EQ(c.read(parsedGood(row)), c.expected);
    }
}

TEST(SavedSystemsHeader, GroupTextKeepsOrderAndDuplicates)
{
    // An empty piece between dashes reads as 0, so "3--17" gives 3, 0, 17; repeats and order are
    // kept, and empty text gives no numbers.
    const std::pair<const char*, std::vector<qint64>> cases[] = {
        { "3--17", { 3, 0, 17 } },
        { "45-3-3", { 45, 3, 3 } },
        { "", {} },
    };
    for (const auto& [text, numbers] : cases) {
        SCOPED_TRACE(text);
        QVariantMap row = goodRow();
        row["SS01_GRUPPO1_NUMS"] = QString::fromUtf8(text);
        EXPECT_EQ(parsedGood(row).groups[0].numbers, numbers);
    }
}

/// Whether `key` stands in `text` as a whole name, not as the start of a longer one.
bool namesKey(const QString& text, const QString& key)
{
    // Letters, digits and '_' count as part of a name, so the key SS01_GRP_01_30 is not matched
    // inside SS01_GRP_01_30_MAX.
    return text.contains(QRegularExpression(QStringLiteral("(^|[^A-Z0-9_])%1([^A-Z0-9_]|$)").arg(key)));
}

TEST(SavedSystemsHeader, EveryKeyIsRequired)
{
    const QVariantMap good = goodRow();
    // Each key is removed on its own; parsing must fail, and the problem text must name exactly
    // that key.
    for (const QString& key : good.keys()) {
        SCOPED_TRACE(key.toStdString());
        QVariantMap row = good;
        row.remove(key);
        const ParsedHeader parsed = parseHeader(row);
        EXPECT_FALSE(parsed.header.has_value());
        EXPECT_TRUE(namesKey(parsed.problem, key)) << parsed.problem.toStdString();
    }
}

TEST(SavedSystemsHeader, ValuesOutOfRangeAreRefused)
{
    // 95, 0 and 91 are refused as numbers, and a guarantee index of 5 or -1 is refused while 2
    // passes. An off group's numbers are still checked.
    const std::pair<const char*, QVariant> cases[] = {
        { "SS01_NUMERI", QStringLiteral("3,95") },
        { "SS01_NUMERI", QStringLiteral("0,3") },
        { "SS01_IDX_GARANZIA", whole(5) },
        { "SS01_IDX_GARANZIA", whole(-1) },
        { "SS01_GRUPPO1_NUMS", QStringLiteral("3-91") },
        // An off group is checked as well.
        { "SS01_GRUPPO2_NUMS", QStringLiteral("91") },
    };
    for (const auto& [key, value] : cases) {
        // The key is a plain C string, so the value text is built as a std::string first and then
        // appended to it.
        SCOPED_TRACE(key + (" = " + value.toString().toStdString()));
        QVariantMap row = goodRow();
        row[key] = value;
        const ParsedHeader parsed = parseHeader(row);
        EXPECT_FALSE(parsed.header.has_value());
        EXPECT_FALSE(parsed.problem.isEmpty());
    }
}

} // namespace
