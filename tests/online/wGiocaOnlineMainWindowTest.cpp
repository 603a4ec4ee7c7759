// The saved-systems page of the real main window opens the play window through the window's link.

#include "MainWindowFixture.h"
#include "OnlineFixture.h"

#include "CustButton.h"
#include "ListGrid.h"
#include "contSistemiSalvati.h"
#include "wGiocaOnline.h"

#include <QPointer>
#include <QTest>
#include <QWebEngineProfile>

namespace {

class MainWindowPlayTest : public MainWindowTest
{
};

TEST_F(MainWindowPlayTest, SavedSystemsPageOpensThePlayWindowBesideTheMainWindow)
{
    SS01_SISTEMI header;
    header.SS01_DATA = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    header.SS01_NOME = QStringLiteral("Da giocare");
    header.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6,7");
    header.SS01_TOT_NUMERI = 7;
    header.SS01_TOT_COLONNE = 2;
    ClsColonna a;
    a.ID = 1;
    a.Num1 = 1, a.Num2 = 2, a.Num3 = 3, a.Num4 = 4, a.Num5 = 5, a.Num6 = 6;
    ClsColonna b = a;
    b.ID = 2;
    b.Num6 = 7;
    ASSERT_GT(userDB::SaveSystem(header, { a, b }), 0);
    window->RefreshSistemiSalvati(0);
    window->show();
    window->cmdSistemiSalvati->Push();
    contSistemiSalvati* page = window->cntSistSalvati;
    ASSERT_TRUE(page->cmdGiocaOnline->isEnabled());

    QTest::mouseClick(page->cmdGiocaOnline, Qt::LeftButton);
    QPointer<wGiocaOnline> play = wGiocaOnline::current();
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->isWindow());
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(play->isModal());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(play->grdColonne->RowCount(), 2);
    EXPECT_EQ(play->grdColonne->Cell(1, 6), QStringLiteral("7"));
    EXPECT_EQ(play->ColorRowBack, page->ColorRowBack);
    // Its web data stays in the per-user folder.
    EXPECT_EQ(play->profile()->persistentStoragePath(), folder + QStringLiteral("GiocaOnline"));
    EXPECT_TRUE(play->profile()->cachePath().startsWith(folder));

    QTest::mouseClick(page->cmdGiocaOnline, Qt::LeftButton);
    EXPECT_EQ(wGiocaOnline::current(), play.data());
    delete play;
    removeProfileFolder(folder + QStringLiteral("GiocaOnline"));
}

} // namespace
