/*
 * Checks the seed databases shipped in the resources folder and the schema creators. Each seed
 * file must exist with a size above zero. Each table row that records a version must equal
 * AppVersion::VersioneMaxjMin, read through DbSQLite. The creators refuse to write over an
 * existing file.
 */
#include "Schema.h"
#include "AppVersion.h"
#include "DbSQLite.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString seedFile(const char* name)
{
    // The folder comes from a compile-time macro, so the test reads the resources of the build
    // being tested.
    return QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/") + QString::fromLatin1(name);
}

} // namespace

TEST(Schema, TheBuildShipsEverySeedFile)
{
    for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" })
        EXPECT_GT(QFileInfo(seedFile(name)).size(), 0) << name; // a missing file has size 0
    // Every version row of the seeds holds the program's version.
    const struct
    {
        const char* file;
        const char* query;
    } versions[] = {
        { "Tirvana.s3db", "select IM01_VERSION from IM01_SETTINGS where IM01_ID = 1" },
        { "Tirvana_ini.s3db", "select IM01_VERSION from IM01_SETTINGS where IM01_ID = 1" },
        { "Tirvana_ini.s3db", "select TB01_URL from TB01_GIOCAONLINE where TB01_CODICE = 'VERSIONE'" },
        { "UserData.s3db", "select IM00_VERSION from IM00_SETTINGS where IM00_ID = 1" },
    };
    for (const auto& v : versions) {
        // Puts the query into any failure message from this pass of the loop.
        SCOPED_TRACE(v.query);
        // A fresh connection is opened for each query, so each row is read from its own file.
        DbSQLite seed;
        seed.setDatabaseFile(seedFile(v.file));
        ASSERT_TRUE(seed.Connect(true));
        const RecordSetPtr rs = seed.SQLSelect(QString::fromLatin1(v.query));
        ASSERT_TRUE(rs);
        // Exactly one row is expected; value(0, 0) reads its first column.
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(RecordSet::toText(rs->value(0, 0)), AppVersion::VersioneMaxjMin());
    }
}

TEST(Schema, CreatingOverAnExistingFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tirvana.s3db"));
    ASSERT_TRUE(schema::createDrawDatabase(path));
    // A second create on the same path returns false, while a new file name in the same folder
    // still succeeds.
    EXPECT_FALSE(schema::createDrawDatabase(path));
    EXPECT_TRUE(schema::createUserDatabase(dir.filePath(QStringLiteral("UserData.s3db"))));
}
