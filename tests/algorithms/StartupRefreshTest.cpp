// The main window's start-up lists the saved algorithms on the page and in the builder.

#include "../main/MainWindowFixture.h"

#include "DbSQLite.h"
#include "ListGrid.h"
#include "contAlgoritmi.h"
#include "contCreaSistema.h"

#include <QComboBox>

namespace {

// Before the window opens, writes two algorithms straight into the user database file in the
// fixture's folder.
class AlgorithmsAtStartupTest : public MainWindowTest
{
protected:
    void prepare() override
    {
        DbSQLite user;
        user.setDatabaseFile(folder + QStringLiteral("UserData.s3db"));
        ASSERT_TRUE(user.Connect());
        // 'Zeta  ' carries trailing spaces and Alfa has no date, so the test can check trimming
        // and sorting.
        ASSERT_TRUE(user.SQLExecute(QStringLiteral("insert into AL01_ALGORITMI (AL01_DATA, AL01_NOME, AL01_DESCR) "
                                                   "values ('2024-03-05', 'Zeta  ', 'z'), (NULL, 'Alfa', 'a');")));
        user.Close();
    }
};

TEST_F(AlgorithmsAtStartupTest, TheSavedAlgorithmsReplaceTheBuildersDesignItems)
{
    const QComboBox* popup = window->cntCreaSist->cboAlgoritmi;
    // Exactly two items means the saved algorithms replaced the builder's design items rather than
    // adding to them.
    ASSERT_EQ(popup->count(), 2);
    // The pop-up is sorted by name despite the insertion order and shows names trimmed, while the
    // item data keeps the stored text with its spaces.
    EXPECT_EQ(popup->itemText(0), QStringLiteral("Alfa"));
    EXPECT_EQ(popup->itemText(1), QStringLiteral("Zeta"));
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_EQ(popup->itemData(1).toMap().value(QStringLiteral("AL01_NOME")).toString(), QStringLiteral("Zeta  "));
    EXPECT_EQ(window->cntAlgoritmi->grdAlgoritmi->RowCount(), 2);
    EXPECT_EQ(window->cntAlgoritmi->grdAlgoritmi->SelectedRow(), 0);
}

} // namespace
