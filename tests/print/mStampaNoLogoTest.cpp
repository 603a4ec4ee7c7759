// The A4 report printed while the logo picture cannot be loaded. A program of its own: once a
// picture has loaded it is kept for the rest of the run.

#include "Fakes.h"
#include "GuiFakes.h"
#include "Pictures.h"
#include "SeedDatabases.h"
#include "TestColumns.h"
#include "mStampa.h"
#include "userDB.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReportWithoutLogo, TheBandKeepsItsHeightAndTheDateAndPageShowOnIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString user = seeds::copySeed(dir, "UserData.s3db");
    ASSERT_FALSE(user.isEmpty());
    userDB::uDB = std::make_unique<DbSQLite>();
    userDB::uDB->setDatabaseFile(user);
    ASSERT_TRUE(userDB::uDB->Connect());
    // A resources folder without pictures.
    Pictures::setResourcesFolder(dir.path());
    ASSERT_EQ(Pictures::ImgTirvana(), nullptr);

    SS01_SISTEMI h;
    h.SS01_DATA = QDateTime(QDate(2026, 3, 7), QTime(0, 0));
    h.SS01_NOME = QStringLiteral("Senza logo");
    h.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6");
    h.SS01_TOT_NUMERI = 6;
    h.SS01_GARANZIA_DEL = 6;
    h.SS01_GARANZIA_CON = 6;
    const ClsColonna c = testcolumns::column(1, { 1, 2, 3, 4, 5, 6 });
    h.SS01_TOT_COLONNE = 1;
    ASSERT_GT(userDB::SaveSystem(h, { c }), 0);
    const RecordSetPtr rs = userDB::GetRs_SS01(0);
    ASSERT_TRUE(rs);
    QVariantMap row;
    for (int field = 0; field < rs->FieldCount(); ++field)
        row.insert(rs->ColumnName(field), rs->value(0, field));

    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    fakes::printDialogs().queueAnswer(true);
    fakes::printDialogs().queuePrintToPdf(path, QPageSize(QPageSize::A4), QMarginsF(10, 10, 10, 10));
    fakes::log().reset();
    const QColor band(0x4E, 0x9F, 0x43);
    mStampa::StampaProspettoSuA4(row, band);
    EXPECT_EQ(fakes::log().lines().filter(QStringLiteral("ImgTirvana")).size(), 1)
        << fakes::log().lines().join('\n').toStdString();

    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Data: 07/03/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina: 1"))) << text.toStdString();

    // Two pixels to the point; the printable area starts 10 mm in.
    const QSizeF points = document.pagePointSize(0);
    const QSize size((points * 2).toSize());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, document.render(0, size));
    }
    const double margin = 10 / 25.4 * 72;
    const auto at = [&](double x, double y) {
        return QColor(image.pixel(QPointF((margin + x) * 2, (margin + y) * 2).toPoint()));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    // The band reaches below "Pagina:" (baseline 36) to 38, the logo's height and its margins.
    for (double y : { 3.0, 20.0, 30.0, 37.0 })
        EXPECT_TRUE(near(at(300, y), band)) << y;
    EXPECT_TRUE(near(at(300, 41), Qt::white));
    // White letters on the band where the date and the page number are written.
    for (double baseline : { 17.0, 36.0 }) {
        int whiteInk = 0;
        int onBand = 0;
        for (double x = 10; x < 60; x += 0.5) {
            for (double y = baseline - 9; y < baseline; y += 0.5) {
                whiteInk += near(at(x, y), Qt::white) ? 1 : 0;
                onBand += near(at(x, y), band) ? 1 : 0;
            }
        }
        EXPECT_GT(whiteInk, 10) << baseline;
        EXPECT_GT(onBand, whiteInk) << baseline;
    }
    userDB::uDB.reset();
}

} // namespace
