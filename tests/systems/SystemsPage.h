#pragma once

#include "CustButton.h"
#include "Fakes.h"
#include "ModalDialog.h"
#include "NullWindowLinks.h"
#include "SeedDatabases.h"
#include "TestColumns.h"
#include "TextField.h"
#include "contCreaSistema.h"
#include "contSistemiSalvati.h"
#include "mDB.h"
#include "userDB.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// The main window as far as the saved-systems page needs it: the builder page (when a test makes
/// one), the builder's tab button, and the list refreshes asked of it.
class PageLinks final : public NullWindowLinks
{
public:
    QWidget* windowWidget() override { return window; }
    contCreaSistema* creaSistema() const override { return builder; }
    contSistemiSalvati* sistemiSalvati() const override { return page; }
    CustTabButton* creaSistemaButton() const override { return tab; }
    void RefreshSistemiSalvati(qint64 id) override
    {
        if (page)
            page->RefreshData(id);
    }

    QWidget* window = nullptr;
    contCreaSistema* builder = nullptr;
    contSistemiSalvati* page = nullptr;
    CustTabButton* tab = nullptr;
};

/// Both databases copied from the seeds into a temporary folder and connected, and the page
/// opened over them as the main window opens it (its grid colours as the window sets them).
class SystemsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(seeds::openSeedDatabases(dir));
        prepare();
        openPage();
    }
    void TearDown() override
    {
        page.reset();
        builder.reset();
        mDB::DB.reset();
        userDB::uDB.reset();
    }
    /// Runs before the page is made: a test stores draws or systems here.
    virtual void prepare() { }

    void openPage()
    {
        page = std::make_unique<contSistemiSalvati>();
        links.page = page.get();
        page->ColorRowBack = QColor(0xFF, 0xFE, 0xFE);
        page->ColorCellText = QColor(0x19, 0x19, 0x19);
        page->ColorCellTextSel = QColor(0xFF, 0xFE, 0xFE);
        page->ColorTextPosSel = QColor(0x44, 0x44, 0x44);
        QObject::connect(page.get(), &contSistemiSalvati::Open, page.get(), [this] { page->ParentWindow = &links; });
        page->Event_Open();
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    /// Stores draws: each "year, contest, n1..n6, jolly, superstar".
    void addDraw(int year, int contest, std::array<int, 8> numbers)
    {
        QString values = QStringLiteral("%1, %2, '%1-01-01'").arg(year).arg(contest);
        for (int n : numbers)
            values += QStringLiteral(", %1").arg(n);
        ASSERT_TRUE(mDB::DB->SQLExecute(QStringLiteral("insert into ES01_ESTRAZIONI values (") + values
                                        + QStringLiteral(");")));
    }

    /// A header as the builder's save writes it, with no condition on.
    static SS01_SISTEMI header(const QString& name, QDate day, const QString& numbers = QStringLiteral("1,2,3,4,5,6,7"))
    {
        SS01_SISTEMI h;
        h.SS01_DATA = QDateTime(day, QTime(0, 0));
        h.SS01_NOME = name;
        h.SS01_NUMERI = numbers;
        h.SS01_TOT_NUMERI = numbers.split(QLatin1Char(',')).size();
        h.SS01_IDX_GARANZIA = 0;
        h.SS01_GARANZIA_DEL = 6;
        h.SS01_GARANZIA_CON = 6;
        h.SS01_DISTANZA_MIN_VAL = 4;
        h.SS01_DISTANZA_MAX_VAL = 30;
        return h;
    }
    static ClsColonna column(qint64 id, std::array<qint64, 6> n) { return testcolumns::column(id, n); }
    /// Stores a system; its columns' count goes into the header.
    static qint64 save(SS01_SISTEMI h, const std::vector<ClsColonna>& columns)
    {
        h.SS01_TOT_COLONNE = static_cast<qint64>(columns.size());
        const qint64 id = userDB::SaveSystem(h, columns);
        EXPECT_GT(id, 0);
        return id;
    }

    /// Types the draw into the eight fields (empty texts for fewer).
    void typeDraw(const QStringList& texts)
    {
        TextField* const fields[] = { page->txtNum1, page->txtNum2, page->txtNum3, page->txtNum4,
                                      page->txtNum5, page->txtNum6, page->txtNumJ, page->txtNumSS };
        for (int k = 0; k < 8; ++k)
            fields[k]->setText(texts.value(k));
    }

    QTemporaryDir dir;
    PageLinks links;
    std::unique_ptr<contCreaSistema> builder;
    std::unique_ptr<contSistemiSalvati> page;
};
