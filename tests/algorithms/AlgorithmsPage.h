#pragma once

#include "CustButton.h"
#include "Fakes.h"
#include "ListGrid.h"
#include "ModalDialog.h"
#include "NullWindowLinks.h"
#include "RecordSet.h"
#include "SeedDatabases.h"
#include "contAlgoritmi.h"
#include "contCreaSistema.h"
#include "userDB.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

/// The main window as far as the algorithms page needs it: the builder page, whose algorithm
/// pop-up the page fills, and the page itself.
class AlgorithmLinks final : public NullWindowLinks
{
public:
    contCreaSistema* creaSistema() const override { return builder; }
    contAlgoritmi* algoritmi() const override { return page; }

    contCreaSistema* builder = nullptr;
    contAlgoritmi* page = nullptr;
};

/// Both seed databases copied into a temporary folder and connected; the builder page opened as
/// the main window opens it, and the algorithms page made and attached through its Open. A test
/// stores algorithms first, then calls refresh() as the main window's start-up does.
class AlgorithmsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(seeds::openSeedDatabases(dir));
        builder = std::make_unique<contCreaSistema>();
        links.builder = builder.get();
        QObject::connect(builder.get(), &contCreaSistema::Open, builder.get(),
                         [this] { builder->setParentWindow(&links); });
        builder->Event_Open();
        builder->cmdAzzeraCondizioni->Push();

        page = std::make_unique<contAlgoritmi>();
        links.page = page.get();
        QObject::connect(page.get(), &contAlgoritmi::Open, page.get(), [this] { page->ParentWindow = &links; });
        page->Event_Open();
        // The size the main window's page panel first gives the page.
        page->resize(1260, 719);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void TearDown() override
    {
        page.reset();
        builder.reset();
        mDB::DB.reset();
        userDB::uDB.reset();
    }

    void refresh() { page->RefreshData(); }

    /// Stores an algorithm directly; its identifier.
    static qint64 addAlgorithm(const QString& name,
                               std::optional<QDate> day = QDate(2024, 3, 5),
                               const QString& description = QString())
    {
        AL01_ALGORITMI a;
        a.AL01_NOME = name;
        a.AL01_DESCR = description;
        if (day)
            a.AL01_DATA = QDateTime(*day, QTime(0, 0));
        const qint64 id = userDB::InsertAlgorithm(a);
        EXPECT_GT(id, 0);
        return id;
    }
    struct Rule
    {
        double position;
        qint64 comando, tipo, dal, al;
    };
    /// Stores a rule of an algorithm directly; its identifier.
    static qint64 addRule(qint64 algorithm, const Rule& r)
    {
        AL02_REGOLE rule;
        rule.AL02_ID_AL01 = algorithm;
        rule.AL02_POS = r.position;
        rule.AL02_COMANDO = r.comando;
        rule.AL02_TIPO = r.tipo;
        rule.AL02_DAL = r.dal;
        rule.AL02_AL = r.al;
        const qint64 id = userDB::InsertRule(rule);
        EXPECT_GT(id, 0);
        return id;
    }

    /// Clicks a row of a grid as the player does.
    static void clickRow(ListGrid* grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        ASSERT_TRUE(cell.isValid()) << row;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    /// Clicks a button as the player does.
    static void click(CustButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    /// A column of a grid, row by row.
    static QStringList column(const ListGrid* grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid->RowCount(); ++row)
            texts << grid->Cell(row, column);
        return texts;
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList texts;
        for (int k = 0; k < box->count(); ++k)
            texts << box->itemText(k);
        return texts;
    }

    /// One value per row of a query on the user database, as text.
    static QStringList values(const QString& sql)
    {
        QStringList texts;
        const RecordSetPtr rs = userDB::uDB->SQLSelect(sql);
        for (int row = 0; rs && row < rs->RecordCount(); ++row)
            texts << rs->text(row, rs->ColumnName(0));
        return texts;
    }
    /// Makes every later statement of the given kind on a table fail.
    static void failOn(const QString& event, const QString& table, const QString& when = QStringLiteral("1"))
    {
        ASSERT_TRUE(userDB::uDB->SQLExecute(QStringLiteral("create temp trigger fail_%1_%2 before %1 on %2 when %3 "
                                                           "begin select raise(abort, 'forced failure'); end")
                                                .arg(event, table, when)));
    }
    /// The messages shown through the dialog seam, in order.
    static QStringList shownMessages()
    {
        QStringList messages;
        for (const fakes::DialogCall& call : fakes::dialogs().calls()) {
            if (call.kind == QLatin1String("showMessage"))
                messages << call.message;
        }
        return messages;
    }

    QTemporaryDir dir;
    AlgorithmLinks links;
    std::unique_ptr<contCreaSistema> builder;
    std::unique_ptr<contAlgoritmi> page;
};
