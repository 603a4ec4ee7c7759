#include "Schema.h"
#include "DbSQLite.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString seedFile(const char* name)
{
    return QStringLiteral(TIRVANA_RESOURCES_DIR "/IniFiles/") + QString::fromLatin1(name);
}

} // namespace

TEST(Schema, TheBuildShipsEverySeedFile)
{
    for (const char* name : { "Tirvana.s3db", "Tirvana_ini.s3db", "UserData.s3db", "TVN_128.png" })
        EXPECT_TRUE(QFileInfo(seedFile(name)).size() >= 0 && QFileInfo::exists(seedFile(name))) << name;
    DbSQLite reference;
    reference.setDatabaseFile(seedFile("Tirvana_ini.s3db"));
    ASSERT_TRUE(reference.Connect(true));
    const RecordSetPtr rs
        = reference.SQLSelect(QStringLiteral("select IM01_VERSION from IM01_SETTINGS where IM01_ID = 1"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->text(0, QStringLiteral("IM01_VERSION")), QStringLiteral("2.47"));
}

TEST(Schema, CreatingOverAnExistingFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tirvana.s3db"));
    ASSERT_TRUE(schema::createDrawDatabase(path));
    EXPECT_FALSE(schema::createDrawDatabase(path));
    EXPECT_TRUE(schema::createUserDatabase(dir.filePath(QStringLiteral("UserData.s3db"))));
}
