/*
 * Test fixture that builds a user database from the program's schema in a temporary folder,
 * connects it as the global userDB::uDB and then clears the fake log, so each test sees only its
 * own log lines. Teardown drops the connection. The helpers read one cell or a table's row count,
 * and failOn plants a temporary trigger that aborts matching statements.
 */
#pragma once

#include "Fakes.h"
#include "Schema.h"
#include "userDB.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A fresh user database from the program's schema in a temporary folder, open as userDB::uDB.
class UserDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(schema::createUserDatabase(path));
        userDB::uDB = std::make_unique<DbSQLite>();
        userDB::uDB->setDatabaseFile(path);
        ASSERT_TRUE(userDB::uDB->Connect());
        fakes::log().reset();
    }
    void TearDown() override { userDB::uDB.reset(); }

    QVariant cell(const QString& sql)
    {
        const RecordSetPtr rs = userDB::uDB->SQLSelect(sql);
        // A null record set and an empty result both give an invalid QVariant, which count() turns
        // into 0.
        return rs && rs->RecordCount() > 0 ? rs->value(0, 0) : QVariant();
    }
    qint64 count(const QString& table) { return cell(QStringLiteral("select count(*) from ") + table).toLongLong(); }
    /// Makes every later statement of the given kind on a table fail.
    void failOn(const QString& event, const QString& table, const QString& when = QStringLiteral("1"))
    {
        ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("create temp trigger fail_%1_%2 before %1 on %2 when %3 "
                                                           "begin select raise(abort, 'forced failure'); end")
                                                .arg(event, table, when)));
    }

    QTemporaryDir dir;
    QString path;
};
