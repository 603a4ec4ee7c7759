#pragma once

#include "Fakes.h"
#include "Schema.h"
#include "mDB.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A fresh draw database from the program's schema in a temporary folder, open as mDB::DB.
class DrawDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Tirvana.s3db"));
        ASSERT_TRUE(schema::createDrawDatabase(path));
        mDB::DB = std::make_unique<DbSQLite>();
        mDB::DB->setDatabaseFile(path);
        ASSERT_TRUE(mDB::DB->Connect());
        fakes::log().reset();
    }
    void TearDown() override { mDB::DB.reset(); }

public:
    /// The value of one cell, read straight from the file.
    QVariant cell(const QString& sql)
    {
        const RecordSetPtr rs = mDB::DB->SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->value(0, 0) : QVariant();
    }
    qint64 count(const QString& table) { return cell(QStringLiteral("select count(*) from ") + table).toLongLong(); }

protected:
    QTemporaryDir dir;
    QString path;
};
