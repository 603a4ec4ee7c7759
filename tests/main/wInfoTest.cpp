/*
 * Checks that the about box shows the database versions as plain text. An archive version
 * containing markup is stored, and the box's labels are read from a zero-delay timer once it is
 * open. Escape then closes the box so the menu action returns, and all four labels must use
 * PlainText.
 */
#include "wInfo.h"
#include "MainWindowFixture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

TEST_F(MainWindowTest, AboutBoxShowsTheDatabaseVersionsAsPlainText)
{
    ASSERT_TRUE(mDB::AggiornaVersioneDatabase(QStringLiteral("<b>9.99</b>")));
    QString databases;
    QList<Qt::TextFormat> formats;
    QTimer::singleShot(0, window, [&] {
        wInfo* box = wInfo::instance();
        databases = box->lblVersDB->text();
        for (const QLabel* label : box->findChildren<QLabel*>())
            formats << label->textFormat();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    window->_mnuInfoSu_Action();
    EXPECT_EQ(databases, QStringLiteral("(<b>9.99</b>-") + userDB::GetDatabaseVersion() + QStringLiteral(")"));
    EXPECT_EQ(formats, QList<Qt::TextFormat>(4, Qt::PlainText));
}
