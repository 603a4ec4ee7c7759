/*
 * Tests userDB on the user database: schema and version, saved systems made of an SS01 header and
 * its SS02 columns, algorithms with ordered AL02 rules, and the IM01 printer calibration row. The
 * helpers build a fully set header, a list of numbered columns, and the texts of one column of a
 * record set. Several tests use the fixture's failOn to make one chosen write fail. They then
 * check that SaveSystem, DeleteSystem, DeleteAlgorithm and SwapRulePositions leave nothing half
 * done, and that write labels reach the fake log only after the commit.
 */
#include "AppVersion.h"
#include "TestColumns.h"
#include "UserDatabase.h"

#include <cmath>
#include <limits>

namespace {

SS01_SISTEMI header(const QString& name, QDate day)
{
    SS01_SISTEMI s;
    // The header's 15:30 time shows later that the list reads SS01_DATA as the date alone.
    s.SS01_DATA = QDateTime(day, QTime(15, 30));
    s.SS01_NOME = name;
    s.SS01_TOT_NUMERI = 8;
    s.SS01_NUMERI = QStringLiteral("3,7,11,22,40,58,71,90");
    s.SS01_IDX_GARANZIA = 2;
    s.SS01_GARANZIA_DEL = 4;
    s.SS01_GARANZIA_CON = 6;
    s.SS01_SOMMA_MIN_MAX = 1;
    s.SS01_SOMMA_MIN_VAL = 150;
    s.SS01_SOMMA_MAX_VAL = 320;
    s.SS01_PARI_DISP_33 = 1;
    s.SS01_GRP_46_90_MAX = 4;
    s.SS01_GEMELLI_MAX = 2;
    s.SS01_FISSA2_NUM = 71;
    s.SS01_GRUPPO3 = 1;
    s.SS01_GRUPPO3_NUMS = QStringLiteral("3-7-11");
    return s;
}

std::vector<ClsColonna> columns(int count)
{
    std::vector<ClsColonna> list;
    for (int i = 1; i <= count; ++i)
        list.push_back({ i % 90 + 1, i, 2, 3, 4, 5, 6 });
    return list;
}

QStringList names(const RecordSetPtr& rs, const char* column)
{
    QStringList list;
    for (int r = 0; rs && r < rs->RecordCount(); ++r)
        list << rs->text(r, QString::fromLatin1(column));
    return list;
}

} // namespace

TEST_F(UserDatabaseTest, SchemaHoldsEveryTableWithTheUpgradeColumns)
{
    for (const char* table :
         { "SS01_SISTEMI", "SS02_COLONNE", "AL01_ALGORITMI", "AL02_REGOLE", "IM01_IMP_STAMPANTE", "IM00_SETTINGS" })
        EXPECT_TRUE(userDB::ChekIfTableExists(QString::fromLatin1(table))) << table;
    // The table name is trimmed but matched case-sensitively, and a name carrying quotes is looked
    // up as plain text and not found.
    EXPECT_TRUE(userDB::ChekIfTableExists(QStringLiteral("  IM00_SETTINGS ")));
    EXPECT_FALSE(userDB::ChekIfTableExists(QStringLiteral("im00_settings")));
    EXPECT_FALSE(userDB::ChekIfTableExists(QStringLiteral("x' or '1'='1")));
    const RecordSetPtr info = userDB::uDB->SQLSelect(QStringLiteral("pragma table_info(SS01_SISTEMI)"));
    // The header table has 76 columns, with SS01_ID first, SS01_FISSA1 at index 60 and
    // SS01_GRUPPO3_NUMS last.
    ASSERT_EQ(info->RecordCount(), 76);
    EXPECT_EQ(info->text(0, QStringLiteral("name")), QStringLiteral("SS01_ID"));
    EXPECT_EQ(info->text(60, QStringLiteral("name")), QStringLiteral("SS01_FISSA1"));
    EXPECT_EQ(info->text(75, QStringLiteral("name")), QStringLiteral("SS01_GRUPPO3_NUMS"));
    EXPECT_EQ(userDB::GetDatabaseVersion(), AppVersion::VersioneMaxjMin());
    // A header that predates the group columns reads their defaults.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("insert into SS01_SISTEMI (SS01_NOME) values ('vecchio')")));
    const RecordSetPtr old = userDB::GetRs_SS01(0);
    EXPECT_EQ(old->int64(0, QStringLiteral("SS01_GRUPPO2_MAX")), 1);
    EXPECT_EQ(old->int64(0, QStringLiteral("SS01_FISSA1")), 0);
    EXPECT_TRUE(old->isNull(0, QStringLiteral("SS01_GRUPPO1_NUMS")));
}

TEST_F(UserDatabaseTest, VersionRoutines)
{
    // The written version is trimmed at both ends, and an apostrophe survives.
    EXPECT_TRUE(userDB::AggiornaVersioneDatabase(QStringLiteral(" 2.48 ")));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("2.48"));
    EXPECT_TRUE(userDB::AggiornaVersioneDatabase(QStringLiteral("x'y")));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QStringLiteral("x'y"));
    userDB::uDB->SQLExecute(QStringLiteral("delete from IM00_SETTINGS"));
    // With no row the update succeeds but inserts nothing. After the drop, the read gives empty
    // text silently, and the update fails with one log line.
    EXPECT_TRUE(userDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin()));
    EXPECT_EQ(count("IM00_SETTINGS"), 0);
    userDB::uDB->SQLExecute(QStringLiteral("drop table IM00_SETTINGS"));
    EXPECT_EQ(userDB::GetDatabaseVersion(), QString());
    EXPECT_TRUE(fakes::log().lines().isEmpty());
    EXPECT_FALSE(userDB::AggiornaVersioneDatabase(AppVersion::VersioneMaxjMin()));
    EXPECT_EQ(fakes::log().lines(),
              QStringList { QStringLiteral("userDB.AggiornaVersioneDatabase - ErrorCode: 1 - "
                                           "ErrorMessage: no such table: IM00_SETTINGS") });
}

TEST_F(UserDatabaseTest, SavedSystemRoundTrip)
{
    // An empty table gives nullptr from the list reader and -1 as the last id, and neither logs.
    EXPECT_EQ(userDB::GetRs_SS01(0), nullptr);
    EXPECT_EQ(userDB::GetRs_LastSS01(), -1);
    EXPECT_TRUE(fakes::log().lines().isEmpty());

    // SaveSystem returns the new header's id, larger with each save; a header with an empty column
    // list is still saved.
    const qint64 older = userDB::SaveSystem(header(QStringLiteral("Primo"), QDate(2024, 3, 5)), columns(3));
    const qint64 first = userDB::SaveSystem(header(QStringLiteral("L'ambo d'oro"), QDate(2024, 6, 1)), columns(5));
    const qint64 second = userDB::SaveSystem(header(QStringLiteral("Secondo"), QDate(2024, 6, 1)), {});
    ASSERT_GT(older, 0);
    ASSERT_GT(first, older);
    ASSERT_GT(second, first);
    EXPECT_EQ(userDB::GetRs_LastSS01(), second);

    // Newest day first; within a day in saving order.
    const RecordSetPtr list = userDB::GetRs_SS01(3000);
    EXPECT_EQ(names(list, "SS01_NOME"), (QStringList { "L'ambo d'oro", "Secondo", "Primo" }));
    EXPECT_EQ(list->text(0, QStringLiteral("SS01_DATA")), QStringLiteral("2024-06-01"));
    EXPECT_EQ(list->text(0, QStringLiteral("SS01_NUMERI")), QStringLiteral("3,7,11,22,40,58,71,90"));
    EXPECT_EQ(list->int64(0, QStringLiteral("SS01_IDX_GARANZIA")), 2);
    EXPECT_EQ(list->int64(0, QStringLiteral("SS01_SOMMA_MAX_VAL")), 320);
    EXPECT_EQ(list->int64(0, QStringLiteral("SS01_FISSA2_NUM")), 71);
    EXPECT_EQ(list->text(0, QStringLiteral("SS01_GRUPPO3_NUMS")), QStringLiteral("3-7-11"));
    EXPECT_EQ(names(userDB::GetRs_SS01(1), "SS01_NOME").size(), 1);

    // Columns come back by column number, whatever the insertion order.
    SS02_COLONNE late;
    late.SS02_ID_SS01 = second;
    late.SS02_NCOL = 3;
    ASSERT_TRUE(userDB::Insert_SS02(late));
    late.SS02_NCOL = 1;
    ASSERT_TRUE(userDB::Insert_SS02(late));
    EXPECT_EQ(names(userDB::GetRs_SS02(second, 0), "SS02_NCOL"), (QStringList { "1", "3" }));
    EXPECT_EQ(testcolumns::storedColumns(first), columns(5));
    // A limit of 2 returns the first two columns by number, and an unknown header reads as nullptr
    // or an empty list.
    EXPECT_EQ(names(userDB::GetRs_SS02(first, 2), "SS02_NCOL"), (QStringList { "1", "2" }));
    EXPECT_TRUE(testcolumns::storedColumns(999).empty());
    EXPECT_EQ(userDB::GetRs_SS02(999, 0), nullptr);

    ASSERT_TRUE(userDB::Update_SS01(first, QStringLiteral("Nome con l'apostrofo")));
    EXPECT_EQ(cell(QStringLiteral("select SS01_NOME from SS01_SISTEMI where SS01_ID = %1").arg(first)).toString(),
              QStringLiteral("Nome con l'apostrofo"));

    fakes::log().reset();
    // DeleteSystem removes the columns, then the header, logging each label once and leaving other
    // systems' columns in place.
    ASSERT_TRUE(userDB::DeleteSystem(first));
    EXPECT_EQ(fakes::log().lines(), (QStringList { "DELETE SS02_COLONNE", "DELETE SS01_SISTEMI" }));
    EXPECT_TRUE(testcolumns::storedColumns(first).empty());
    EXPECT_EQ(names(userDB::GetRs_SS01(0), "SS01_NOME"), (QStringList { "Secondo", "Primo" }));
    EXPECT_EQ(testcolumns::storedColumns(older).size(), 3u);
    // Deleting what is not there changes nothing and succeeds.
    EXPECT_TRUE(userDB::Delete_SS02(12345));
    EXPECT_TRUE(userDB::Update_SS01(12345, QStringLiteral("x")));
}

TEST_F(UserDatabaseTest, AnEmptyHeaderIsStoredWithItsDefaults)
{
    // An empty struct is inserted with one label and reads back a NULL date, -1 for the guarantee
    // index, 0 for the group limit and empty group text.
    ASSERT_TRUE(userDB::Insert_SS01(SS01_SISTEMI {}));
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("INSERT INTO SS01_SISTEMI") });
    const RecordSetPtr row = userDB::GetRs_SS01(0);
    EXPECT_TRUE(row->isNull(0, QStringLiteral("SS01_DATA")));
    EXPECT_EQ(row->int64(0, QStringLiteral("SS01_IDX_GARANZIA")), -1);
    EXPECT_EQ(row->int64(0, QStringLiteral("SS01_GRUPPO1_MAX")), 0);
    EXPECT_EQ(row->text(0, QStringLiteral("SS01_GRUPPO1_NUMS")), QString());
}

TEST_F(UserDatabaseTest, AFailedSaveKeepsNothing)
{
    // The forced failure hits the third column's insert. SaveSystem returns -1, the header and the
    // first two columns are undone, and the log holds only the error and the rollback line.
    failOn(QStringLiteral("insert"), QStringLiteral("SS02_COLONNE"), QStringLiteral("new.SS02_NCOL = 3"));
    EXPECT_EQ(userDB::SaveSystem(header(QStringLiteral("Rotto"), QDate(2024, 1, 1)), columns(5)), -1);
    EXPECT_EQ(count("SS01_SISTEMI"), 0);
    EXPECT_EQ(count("SS02_COLONNE"), 0);
    // The error and one rollback line; no success label of the writes that were undone.
    const QStringList lines = fakes::log().lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("forced failure")));
    EXPECT_EQ(lines[1], QStringLiteral("userDB.SaveSystem - ROLLBACK"));
    // The connection stays usable.
    EXPECT_GT(userDB::SaveSystem(header(QStringLiteral("Buono"), QDate(2024, 1, 1)), columns(2)), 0);
}

TEST_F(UserDatabaseTest, AFailedReadOfColumnsIsToldApartFromNoColumns)
{
    const qint64 full = userDB::SaveSystem(header(QStringLiteral("Pieno"), QDate(2024, 1, 1)), columns(3));
    const qint64 empty = userDB::SaveSystem(header(QStringLiteral("Vuoto"), QDate(2024, 1, 1)), {});
    // The list starts with one column so the test can see that a successful read replaces its
    // contents.
    std::vector<ClsColonna> read { columns(1) };
    EXPECT_TRUE(userDB::GetColonne_SS02(full, read));
    EXPECT_EQ(read, columns(3));
    EXPECT_EQ(userDB::CountColonne_SS02(full), 3);
    EXPECT_TRUE(userDB::GetColonne_SS02(empty, read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(userDB::CountColonne_SS02(empty), 0);

    // The table cannot be read: false, the list as it was, and the cause logged.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("alter table SS02_COLONNE rename to SS02_ALTROVE")));
    fakes::log().reset();
    read = columns(2);
    EXPECT_FALSE(userDB::GetColonne_SS02(full, read));
    EXPECT_EQ(read, columns(2));
    EXPECT_EQ(userDB::CountColonne_SS02(full), -1);
    EXPECT_FALSE(fakes::log().lines().filter(QStringLiteral("SS02_COLONNE")).isEmpty());
}

TEST_F(UserDatabaseTest, AFailedDeleteKeepsTheSystemWhole)
{
    const qint64 id = userDB::SaveSystem(header(QStringLiteral("Tenace"), QDate(2024, 1, 1)), columns(4));
    // The header delete fails after the columns were deleted, and the rollback brings all four
    // columns back.
    failOn(QStringLiteral("delete"), QStringLiteral("SS01_SISTEMI"));
    EXPECT_FALSE(userDB::DeleteSystem(id));
    EXPECT_EQ(count("SS01_SISTEMI"), 1);
    EXPECT_EQ(testcolumns::storedColumns(id).size(), 4u);
}

TEST_F(UserDatabaseTest, AlgorithmsAndRules)
{
    EXPECT_EQ(userDB::GetRs_LastAL01(), -1);
    EXPECT_EQ(userDB::GetRs_LastAL02(), -1);
    // The aggregate order is id, date, name, description.
    AL01_ALGORITMI zeta { 0, QDateTime(QDate(2024, 2, 2), QTime(9, 0)), QStringLiteral("Zeta"),
                          QStringLiteral("d'ultimo") };
    AL01_ALGORITMI alfa { 0, std::nullopt, QStringLiteral("Alfa"), QString() };
    zeta.AL01_ID = userDB::InsertAlgorithm(zeta);
    alfa.AL01_ID = userDB::InsertAlgorithm(alfa);
    ASSERT_GT(alfa.AL01_ID, zeta.AL01_ID);
    EXPECT_EQ(userDB::GetRs_LastAL01(), alfa.AL01_ID);
    const RecordSetPtr list = userDB::GetRs_AL01(3000);
    EXPECT_EQ(names(list, "AL01_NOME"), (QStringList { "Alfa", "Zeta" }));
    EXPECT_TRUE(list->isNull(0, QStringLiteral("AL01_DATA")));
    EXPECT_EQ(list->text(1, QStringLiteral("AL01_DATA")), QStringLiteral("2024-02-02"));
    EXPECT_EQ(list->text(1, QStringLiteral("AL01_DESCR")), QStringLiteral("d'ultimo"));

    zeta.AL01_NOME = QStringLiteral("Zeta bis");
    ASSERT_TRUE(userDB::Update_AL01(zeta));
    EXPECT_EQ(names(userDB::GetRs_AL01(0), "AL01_NOME"), (QStringList { "Alfa", "Zeta bis" }));

    // Rules: positions 3, 1, 2 come back as 1, 2, 3; a fraction is written without decimals.
    EXPECT_EQ(userDB::GetRs_AL02(zeta), nullptr);
    EXPECT_EQ(userDB::GetRs_LastPosAL02(zeta.AL01_ID), 0.0);
    std::vector<AL02_REGOLE> rules;
    for (double pos : { 3.0, 1.0, 2.4 }) {
        AL02_REGOLE r;
        r.AL02_ID_AL01 = zeta.AL01_ID;
        r.AL02_POS = pos;
        // AL02_TIPO holds the truncated position, 3, 1 or 2, so each rule can be told apart after
        // it moves.
        r.AL02_TIPO = static_cast<qint64>(pos);
        r.AL02_ID = userDB::InsertRule(r);
        ASSERT_GT(r.AL02_ID, 0);
        rules.push_back(r);
    }
    EXPECT_EQ(userDB::GetRs_LastAL02(), rules.back().AL02_ID);
    // The 2.4 rule reads as "2", and the last position is the largest, 3.0.
    EXPECT_EQ(names(userDB::GetRs_AL02(zeta), "AL02_POS"), (QStringList { "1", "2", "3" }));
    EXPECT_EQ(userDB::GetRs_LastPosAL02(zeta.AL01_ID), 3.0);

    // Moving a rule exchanges two positions together; the owner is never rewritten.
    AL02_REGOLE moved = rules[2];
    moved.AL02_POS = 2;
    AL02_REGOLE neighbour = rules[1];
    // The rule read with TIPO 2 moves to its neighbour's position 1 and the neighbour moves to 2.
    // The swap also writes the new position back into the moved object.
    ASSERT_TRUE(userDB::SwapRulePositions(moved, neighbour));
    EXPECT_EQ(moved.AL02_POS, 1.0);
    EXPECT_EQ(names(userDB::GetRs_AL02(zeta), "AL02_TIPO"), (QStringList { "2", "1", "3" }));
    AL02_REGOLE stray = rules[0];
    stray.AL02_ID_AL01 = alfa.AL01_ID;
    // The update succeeds but alfa still owns no rules, so Update_AL02 doesn't write AL02_ID_AL01.
    ASSERT_TRUE(userDB::Update_AL02(stray));
    EXPECT_EQ(userDB::GetRs_AL02(alfa), nullptr);

    ASSERT_TRUE(userDB::Delete_AL02(rules[0]));
    EXPECT_EQ(userDB::GetRs_AL02(zeta)->RecordCount(), 2);
    fakes::log().reset();
    // DeleteAlgorithm deletes the algorithm's rules first, then the algorithm, and logs one label
    // for each.
    ASSERT_TRUE(userDB::DeleteAlgorithm(zeta));
    EXPECT_EQ(fakes::log().lines(), (QStringList { "DELETE AL02_REGOLE con AL01_ID", "DELETE AL01_ALGORITMI" }));
    EXPECT_EQ(count("AL02_REGOLE"), 0);
    EXPECT_EQ(names(userDB::GetRs_AL01(0), "AL01_NOME"), QStringList { "Alfa" });
}

TEST_F(UserDatabaseTest, RuleTransactionsFailWhole)
{
    AL01_ALGORITMI algorithm { 0, std::nullopt, QStringLiteral("A"), QString() };
    algorithm.AL01_ID = userDB::InsertAlgorithm(algorithm);
    AL02_REGOLE a;
    a.AL02_ID_AL01 = algorithm.AL01_ID;
    a.AL02_POS = 1;
    a.AL02_ID = userDB::InsertRule(a);
    AL02_REGOLE b = a;
    b.AL02_POS = 2;
    b.AL02_ID = userDB::InsertRule(b);

    // Making the second rule's update fail undoes the whole swap, both in the table and in a's
    // in-memory position.
    failOn(QStringLiteral("update"), QStringLiteral("AL02_REGOLE"), QStringLiteral("old.AL02_ID = %1").arg(b.AL02_ID));
    EXPECT_FALSE(userDB::SwapRulePositions(a, b));
    EXPECT_EQ(a.AL02_POS, 1.0);
    EXPECT_EQ(names(userDB::GetRs_AL02(algorithm), "AL02_POS"), (QStringList { "1", "2" }));

    // A failed algorithm delete also restores its rules, and a failed rule insert returns -1
    // instead of an id.
    failOn(QStringLiteral("delete"), QStringLiteral("AL01_ALGORITMI"));
    EXPECT_FALSE(userDB::DeleteAlgorithm(algorithm));
    EXPECT_EQ(count("AL02_REGOLE"), 2);
    EXPECT_EQ(count("AL01_ALGORITMI"), 1);

    failOn(QStringLiteral("insert"), QStringLiteral("AL02_REGOLE"));
    EXPECT_EQ(userDB::InsertRule(a), -1);
}

TEST_F(UserDatabaseTest, PrinterCalibration)
{
    // The shipped calibration is row 1 with known values, and these reads serve as the baseline
    // for what follows.
    const std::optional<IM01_IMP_STAMPANTE> shipped = userDB::GetClass_IM01();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->IM01_ID, 1);
    EXPECT_DOUBLE_EQ(shipped->IM01_ZOOMX, 1.0111);
    EXPECT_DOUBLE_EQ(shipped->IM01_SCHED_ALTEZZA, 220.0);
    EXPECT_DOUBLE_EQ(shipped->IM01_MARC_DIST_X, 4.95);

    IM01_IMP_STAMPANTE changed = *shipped;
    changed.IM01_SCHED_LARGHEZZA = 99.123;
    changed.IM01_COL_INI_X = 10.04;
    changed.IM01_COL_DIST_Y = 24.55;
    changed.IM01_SCHED_ALTEZZA = 220.25;
    // The status has three " - " parts and ends with the success text. Values are stored rounded
    // per field: 99.123 becomes 99.12, 10.04 becomes 10.0 and 24.55 becomes 24.6, while 220.25 is
    // kept.
    const QString status = userDB::Update_IM01(changed);
    EXPECT_TRUE(status.endsWith(QStringLiteral(" - Impostazioni salvate correttamente."))) << status.toStdString();
    EXPECT_EQ(status.split(QStringLiteral(" - ")).size(), 3);
    EXPECT_EQ(fakes::log().lines(), QStringList { QStringLiteral("UPDATE IM01_IMP_STAMPANTE") });
    const std::optional<IM01_IMP_STAMPANTE> back = userDB::GetClass_IM01();
    EXPECT_DOUBLE_EQ(back->IM01_SCHED_LARGHEZZA, 99.12);
    EXPECT_DOUBLE_EQ(back->IM01_COL_INI_X, 10.0);
    EXPECT_DOUBLE_EQ(back->IM01_SCHED_ALTEZZA, 220.25);
    EXPECT_DOUBLE_EQ(back->IM01_COL_DIST_Y, 24.6); // one decimal, 24.55 rounded up

    // A missing row is written, not confirmed for nothing.
    userDB::uDB->SQLExecute(QStringLiteral("delete from IM01_IMP_STAMPANTE"));
    EXPECT_FALSE(userDB::GetClass_IM01());
    EXPECT_TRUE(userDB::Update_IM01(changed).endsWith(QStringLiteral("Impostazioni salvate correttamente.")));
    ASSERT_TRUE(userDB::GetClass_IM01());
    EXPECT_DOUBLE_EQ(userDB::GetClass_IM01()->IM01_MARC_DIST_Y, 3.5);

    // With the table dropped, the read and the update each log one line, and the status is just
    // "code - message".
    userDB::uDB->SQLExecute(QStringLiteral("drop table IM01_IMP_STAMPANTE"));
    fakes::log().reset();
    EXPECT_FALSE(userDB::GetClass_IM01());
    EXPECT_EQ(userDB::Update_IM01(changed), QStringLiteral("1 - no such table: IM01_IMP_STAMPANTE"));
    EXPECT_EQ(fakes::log().lines().size(), 2);
}

TEST(UserSeedFile, TheShippedUserDatabaseIsCurrent)
{
    DbSQLite db;
    // The seed file shipped in the resources must carry the current version, the newest header
    // column and exactly one calibration row.
    db.setDatabaseFile(QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/UserData.s3db"));
    ASSERT_TRUE(db.Connect(true));
    const RecordSetPtr version = db.SQLSelect(QStringLiteral("select IM00_VERSION from IM00_SETTINGS"));
    ASSERT_TRUE(version && version->RecordCount() == 1);
    EXPECT_EQ(version->text(0, QStringLiteral("IM00_VERSION")), AppVersion::VersioneMaxjMin());
    EXPECT_TRUE(db.CheckFiledExtist(QStringLiteral("SS01_SISTEMI"), QStringLiteral("SS01_GRUPPO3_NUMS")));
    EXPECT_EQ(
        db.SQLSelect(QStringLiteral("select count(*) as N from IM01_IMP_STAMPANTE"))->int64(0, QStringLiteral("N")), 1);
}

TEST_F(UserDatabaseTest, WholeOperationsLogTheirLabelsOnlyOnceCommitted)
{
    // Labels of the writes inside an operation wait for its commit; a failed commit logs none.
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
        "create table P (ID integer primary key); "
        "create table C (ID integer references P(ID) deferrable initially deferred); pragma foreign_keys = on;")));
    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral(
        "create temp trigger orphan after insert on SS02_COLONNE begin insert into C values (999); end")));
    EXPECT_EQ(userDB::SaveSystem(header(QStringLiteral("Orfano"), QDate(2024, 1, 1)), columns(2)), -1);
    EXPECT_EQ(count("SS01_SISTEMI"), 0);
    QStringList lines = fakes::log().lines();
    EXPECT_TRUE(lines.filter(QStringLiteral("INSERT INTO")).isEmpty()) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("ROLLBACK")), QStringList { QStringLiteral("userDB.SaveSystem - ROLLBACK") });

    ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("drop trigger orphan")));
    fakes::log().reset();
    // Without the trigger, the commit succeeds and the labels appear in order: the header's, then
    // one for each of the three columns.
    EXPECT_GT(userDB::SaveSystem(header(QStringLiteral("Intero"), QDate(2024, 1, 1)), columns(3)), 0);
    EXPECT_EQ(fakes::log().lines(),
              (QStringList { "INSERT INTO SS01_SISTEMI", "INSERT INTO SS02_COLONNE", "INSERT INTO SS02_COLONNE",
                             "INSERT INTO SS02_COLONNE" }));
}

TEST_F(UserDatabaseTest, TheCalibrationIsRowOneOnly)
{
    IM01_IMP_STAMPANTE other = *userDB::GetClass_IM01();
    other.IM01_ID = 2;
    other.IM01_ZOOMX = 3;
    // A calibration with id 2 leaves row 1 unchanged, adds no row, and gets no success text.
    const QString status = userDB::Update_IM01(other);
    EXPECT_FALSE(status.contains(QStringLiteral("salvate correttamente"))) << status.toStdString();
    EXPECT_EQ(count("IM01_IMP_STAMPANTE"), 1);
    EXPECT_DOUBLE_EQ(userDB::GetClass_IM01()->IM01_ZOOMX, 1.0111);
}

TEST_F(UserDatabaseTest, ValuesTheStatementTextCannotCarryAreRefusedWhole)
{
    const qint64 id = userDB::SaveSystem(header(QStringLiteral("Primo"), QDate(2024, 1, 1)), columns(1));
    ASSERT_GT(id, 0);
    // A NUL character in the name fails the update, and the stored name stays "Primo".
    EXPECT_FALSE(userDB::Update_SS01(id, QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")));
    EXPECT_EQ(cell(QStringLiteral("select SS01_NOME from SS01_SISTEMI")).toString(), QStringLiteral("Primo"));

    // A NaN or infinite value in one field fails the whole update with a "1 - " status. The ZOOMY
    // change written alongside it is not kept either.
    for (const double bad : { std::nan(""), std::numeric_limits<double>::infinity() }) {
        IM01_IMP_STAMPANTE calibration = *userDB::GetClass_IM01();
        calibration.IM01_ZOOMY = 2;
        calibration.IM01_MARC_DIST_Y = bad;
        const QString status = userDB::Update_IM01(calibration);
        EXPECT_TRUE(status.startsWith(QStringLiteral("1 - "))) << status.toStdString();
        EXPECT_DOUBLE_EQ(userDB::GetClass_IM01()->IM01_ZOOMY, 1.0011);
        EXPECT_DOUBLE_EQ(userDB::GetClass_IM01()->IM01_MARC_DIST_Y, 3.5);
    }
}
