// The spy and likeable numbers window on real archive files: the draws list, the likeable rows,
// the hits in the following draw, the captions, closing, help and painting.

#include "wStatsPronNumSpia.h"
#include "ModalDialog.h"
#include "ProgramUrls.h"
#include "StatsFixture.h"
#include "mFunz.h"

#include <QLabel>

namespace {

class SpyWindowTest : public StatsTest
{
protected:
    void TearDown() override
    {
        window.reset();
        StatsTest::TearDown();
    }

    /// The likeable rows the window must show for the draw in `row` of the draws list.
    std::vector<QStringList> expectedLikeable(int row) const
    {
        std::vector<QStringList> expected;
        for (int k = 1; k <= 6; ++k) {
            const qint64 n = statscells::wholeValue(window->grdEstr->Cell(row, k));
            expected.push_back(spynumbers::likeableRow(k, n, mDB::GetNumeriSimpatici(n)));
        }
        return expected;
    }
    static QStringList cells(const synthetic::Draw& d)
    {
        QStringList texts { mFunz::LongEuropeanDate(d.data, QStringLiteral("/")) };
        for (int n : d.nums)
            texts << QString::number(n);
        return texts << QString::number(d.jolly) << QString::number(d.superstar);
    }

    std::unique_ptr<wStatsPronNumSpia> window;
};

/// Four draws: the first and the third hold 1 and 13-17, whose likeable numbers are 7 (in both
/// draws that followed them) and 8-11 (the lowest of those in one); the fourth, which follows
/// the third, holds 7 and has 8 as Jolly, 9 as SuperStar.
std::vector<synthetic::Draw> hitDraws()
{
    const QDate d(2020, 1, 2);
    std::vector<synthetic::Draw> draws { synthetic::draw(2020, 1, d, { 1, 13, 14, 15, 16, 17 }),
                                         synthetic::draw(2020, 2, d.addDays(2), { 7, 8, 9, 10, 11, 12 }),
                                         synthetic::draw(2020, 3, d.addDays(4), { 1, 13, 14, 15, 16, 17 }),
                                         synthetic::draw(2020, 4, d.addDays(6), { 7, 18, 19, 20, 21, 22 }) };
    draws[3].jolly = 8;
    draws[3].superstar = 9;
    return draws;
}

TEST_F(SpyWindowTest, ListsTheNewest3000DrawsAndTheLikeableNumbersOfTheNewest)
{
    const std::vector<synthetic::Draw> draws = synthetic::randomDraws(3001, 2024);
    write(draws);
    window = open<wStatsPronNumSpia>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pronostico numeri Spia e Simpatici"));
    EXPECT_EQ(window->minimumSize(), QSize(1060, 700));
    EXPECT_EQ(window->maximumSize(), QSize(1060, 700));
    EXPECT_EQ(logged(QStringLiteral("wStatsPronNumSpia.Elabora")), 1);

    ListGrid& list = *window->grdEstr;
    ASSERT_EQ(list.RowCount(), 3000);
    EXPECT_EQ(rows(list).front(), cells(draws.back()));
    EXPECT_EQ(rows(list).back(), cells(draws[1]));
    // The last draw of a year right below the first of the next.
    const auto firstOf2012 = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.anno == 2012; });
    const int row = static_cast<int>(draws.end() - firstOf2012) - 1;
    EXPECT_EQ(rows(list)[static_cast<size_t>(row + 1)], cells(*(firstOf2012 - 1)));

    EXPECT_EQ(list.SelectedRow(), 0);
    EXPECT_FALSE(window->SimpaticiCaricati);
    EXPECT_EQ(rows(*window->grdSimp), expectedLikeable(0));
    EXPECT_EQ(window->grdSimp->SelectedRow(), 0);
    EXPECT_TRUE(window->cmdImporta->isEnabled());
    EXPECT_TRUE(window->cmdImportaTutto->isEnabled());
    const QStringList first = rows(*window->grdSimp).front();
    EXPECT_EQ(window->cmdImporta->Caption(),
              QStringLiteral("Importa [") + first.mid(2, 5).join(QLatin1Char('-')) + QStringLiteral("] nel sistema"));
    EXPECT_EQ(window->cmdImportaTutto->Caption(), QStringLiteral("Importa tutti i simpatici nel sistema"));
    EXPECT_EQ(window->lblDescrSimp->textFormat(), Qt::PlainText);

    // The second row: its likeable numbers, compared with the draw above.
    list.setSelectedRow(1);
    EXPECT_TRUE(window->SimpaticiCaricati);
    EXPECT_EQ(rows(*window->grdSimp), expectedLikeable(1));
    // A selection lost changes nothing.
    const auto likeable = rows(*window->grdSimp);
    list.setSelectedRow(-1);
    EXPECT_TRUE(window->SimpaticiCaricati);
    EXPECT_EQ(rows(*window->grdSimp), likeable);
    EXPECT_EQ(window->grdSimp->SelectedRow(), 0);
}

TEST_F(SpyWindowTest, AnEmptyArchiveListsNothing)
{
    window = open<wStatsPronNumSpia>();
    EXPECT_EQ(window->grdEstr->RowCount(), 0);
    EXPECT_EQ(window->grdEstr->SelectedRow(), -1);
    EXPECT_EQ(window->grdSimp->RowCount(), 0);
    EXPECT_FALSE(window->SimpaticiCaricati);
    EXPECT_FALSE(window->cmdImporta->isEnabled());
    EXPECT_FALSE(window->cmdImportaTutto->isEnabled());
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa il [0] nel sistema"));
    EXPECT_TRUE(fakes::dialogs().calls().empty());
}

TEST_F(SpyWindowTest, TheDrawThatFollowedFramesItsLikeableNumbers)
{
    write(hitDraws());
    window = open<wStatsPronNumSpia>();
    ListGrid& list = *window->grdEstr;
    ASSERT_EQ(list.RowCount(), 4);
    const auto framed = [&](int row, int column) {
        const spynumbers::HitState state = window->hitState();
        return spynumbers::framed(state, row, column, statscells::wholeValue(list.Cell(row, column)));
    };
    // The newest draw selected: nothing above it, nothing framed.
    EXPECT_FALSE(window->SimpaticiCaricati);
    EXPECT_FALSE(framed(0, 1));

    list.setSelectedRow(1);
    ASSERT_TRUE(window->SimpaticiCaricati);
    EXPECT_EQ(rows(*window->grdSimp)[0], (QStringList { "N.1", "1", "7", "8", "9", "10", "11", "6" }));
    std::vector<bool> marks;
    for (int column = 1; column <= 8; ++column)
        marks.push_back(framed(0, column));
    // 7 is framed once though it is likeable for all six numbers; Jolly 8 and SuperStar 9 never.
    EXPECT_EQ(marks, (std::vector<bool> { true, false, false, false, false, false, false, false }));

    fakes::log().reset();
    const QImage image = grab(list);
    EXPECT_EQ(logged(QStringLiteral("Check: 7 -> 7")), 1);
    EXPECT_EQ(logged(QStringLiteral("Check: 18 -> 11")), 6);
    const QPoint o = cellOrigin(list, 0, 1);
    ASSERT_EQ(list.columnWidth(1), 40);
    const QColor divider(0xC0, 0xC0, 0xC0);
    const QColor back(0xFF, 0xFF, 0xFF);
    const auto at = [&](int x, int y) { return QColor(image.pixel(o.x() + x, o.y() + y)); };
    // A 28 x 21 outline from (6, 3): its sides, and the background just outside them.
    EXPECT_EQ(at(6, 12), divider);
    EXPECT_EQ(at(33, 12), divider);
    EXPECT_EQ(at(20, 3), divider);
    EXPECT_EQ(at(20, 23), divider);
    EXPECT_EQ(at(5, 12), back);
    EXPECT_EQ(at(34, 12), back);
    EXPECT_EQ(at(20, 2), back);
    EXPECT_EQ(at(20, 24), back);
    EXPECT_EQ(at(0, 12), divider); // the column's own divider
    EXPECT_EQ(at(1, 12), back);
    // No frame in the Jolly cell, nor in the selected row.
    const QPoint jolly = cellOrigin(list, 0, 7);
    EXPECT_EQ(QColor(image.pixel(jolly + QPoint(6, 12))), back);
    const QPoint selected = cellOrigin(list, 1, 1);
    EXPECT_EQ(QColor(image.pixel(selected + QPoint(6, 12))), QColor(0x0F, 0x7F, 0xFE));

    // The newest draw again: no frame.
    list.setSelectedRow(0);
    EXPECT_FALSE(window->SimpaticiCaricati);
    EXPECT_EQ(QColor(grab(list).pixel(o + QPoint(6, 12))), QColor(0x0F, 0x7F, 0xFE));
}

TEST_F(SpyWindowTest, TheLikeableGridsLookAndItsCaptionWithoutSelection)
{
    write(hitDraws());
    window = open<wStatsPronNumSpia>();
    window->grdEstr->setSelectedRow(1);
    ListGrid& grid = *window->grdSimp;
    grid.setSelectedRow(2);
    const QImage image = grab(grid);
    const auto at = [&](int row, int column, int x, int y) {
        return QColor(image.pixel(cellOrigin(grid, row, column) + QPoint(x, y)));
    };
    EXPECT_EQ(at(0, 0, 2, 3), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(at(1, 0, 2, 3), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(2, 0, 2, 3), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(at(1, 1, 3, 3), QColor(0xED, 0xED, 0xED));
    EXPECT_EQ(at(2, 4, 3, 3), QColor(0x0F, 0x7F, 0xFE));
    // Dividers: left of "Numero" and "Simp.1", right of "Simp.5", in the filler rows too.
    for (int row : { 0, 8 }) {
        EXPECT_EQ(at(row, 1, 0, 12), QColor(0xC0, 0xC0, 0xC0)) << row;
        EXPECT_EQ(at(row, 2, 0, 12), QColor(0xC0, 0xC0, 0xC0)) << row;
        EXPECT_EQ(at(row, 6, grid.columnWidth(6) - 1, 12), QColor(0xC0, 0xC0, 0xC0)) << row;
        EXPECT_NE(at(row, 3, 0, 12), QColor(0xC0, 0xC0, 0xC0)) << row;
    }
    // A score of 6: five grey stars; none in the filler rows.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(at(0, 7, (k - 1) * 25 + 13, 12), QColor(0xDD, 0xDD, 0xDD)) << k;
        EXPECT_EQ(at(7, 7, (k - 1) * 25 + 13, 12), QColor(0xFF, 0xFB, 0xEC)) << k;
    }
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa [7-8-9-10-11] nel sistema"));
    grid.setSelectedRow(-1);
    EXPECT_EQ(window->cmdImporta->Caption(), QStringLiteral("Importa simpatici nel sistema"));
}

TEST_F(SpyWindowTest, GuidaEscapeAndReopening)
{
    write(hitDraws());
    for (int opening = 0; opening < 2; ++opening) {
        wStatsPronNumSpia modal;
        bool fresh = false;
        answerDialog<wStatsPronNumSpia>(
            [&] { modal.ShowModal(); },
            [&](wStatsPronNumSpia& w) {
                fresh = w.grdEstr->SelectedRow() == 0 && !w.SimpaticiCaricati && w.grdSimp->RowCount() == 6;
                w.grdEstr->setSelectedRow(2);
                QTest::mouseClick(w.cmdGuida, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
                EXPECT_TRUE(w.isVisible());
                QTest::keyClick(&w, Qt::Key_Escape);
            });
        EXPECT_TRUE(fresh) << opening;
        EXPECT_FALSE(modal.isVisible());
    }
    EXPECT_EQ(fakes::urlOpener().urls(), QStringList(2, QStringLiteral(TIRVANA_WEBSITE_URL "/numeri-spia/")));
}

} // namespace
