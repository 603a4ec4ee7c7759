#pragma once

#include "CustButton.h"
#include "Fakes.h"
#include "ListGrid.h"
#include "NullWindowLinks.h"
#include "Numbers90.h"
#include "Schema.h"
#include "SyntheticArchive.h"
#include "contCreaSistema.h"
#include "mDB.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

/// The main window as the statistics windows reach it: a real builder page, on its own.
class BuilderLinks final : public NullWindowLinks
{
public:
    contCreaSistema* creaSistema() const override { return page; }
    contCreaSistema* page = nullptr;
};

/// A draw archive from the program's schema in a temporary folder, open as mDB::DB, and a
/// builder page opened as the main window opens it, for the imports.
class StatsTest : public ::testing::Test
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
        builder = std::make_unique<contCreaSistema>();
        QObject::connect(builder.get(), &contCreaSistema::Open, builder.get(),
                         [this] { builder->setParentWindow(&links); });
        builder->Event_Open();
        builder->cmdAzzeraCondizioni->Push();
        links.page = builder.get();
    }
    void TearDown() override
    {
        builder.reset();
        mDB::DB.reset();
    }

    void write(const std::vector<synthetic::Draw>& draws) { ASSERT_TRUE(synthetic::writeArchive(*mDB::DB, draws)); }

    /// Makes a window as the menu does, runs its opening and shows it, active.
    template <class W> std::unique_ptr<W> open()
    {
        auto window = std::make_unique<W>();
        window->ParentWindow = &links;
        window->Event_Open();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    /// How many times the log shows `line`.
    static int logged(const QString& line) { return static_cast<int>(fakes::log().lines().count(line)); }

    /// The rows of a grid, each as its texts.
    static std::vector<QStringList> rows(const ListGrid& grid)
    {
        std::vector<QStringList> all;
        for (int r = 0; r < grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.ColumnCount(); ++c)
                cells << grid.Cell(r, c);
            all.push_back(cells);
        }
        return all;
    }

    /// The selected numbers of the builder's board.
    std::vector<qint64> selectedOnBoard() const
    {
        std::vector<qint64> numbers;
        for (qint64 n = 1; n <= 90; ++n) {
            if (builder->oNumeri->Numeri[static_cast<size_t>(n)] == 1)
                numbers.push_back(n);
        }
        return numbers;
    }

    /// The grid's viewport as painted now.
    static QImage grab(ListGrid& grid) { return grid.viewport()->grab().toImage(); }
    /// The top-left corner of a cell in the viewport of a grid scrolled to its top; rows past the
    /// last one are the filler rows.
    static QPoint cellOrigin(const ListGrid& grid, int row, int column)
    {
        return QPoint(grid.columnViewportPosition(column), row * grid.RowHeight());
    }

    QTemporaryDir dir;
    QString path;
    BuilderLinks links;
    std::unique_ptr<contCreaSistema> builder;
};
