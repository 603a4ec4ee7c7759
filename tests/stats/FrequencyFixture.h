#pragma once

#include "CustButton.h"
#include "FrequencyWindow.h"
#include "StatsFixture.h"
#include "mDB.h"

#include <QLabel>
#include <QPainter>

#include <set>

// What the frequency windows' tests share: a hand-made archive with known counts, the search
// from the click to the result and the painting probes.

/// Seven draws: 1-2 in three of them and 11-22 in three, 1-3, 2-3, 11-33 and 22-33 in two, 5-23
/// once; every other pair at most once (97 pairs). Triples: 1-2-3 and 11-22-33 twice, 138 in all.
inline std::vector<synthetic::Draw> knownDraws()
{
    const std::array<std::array<int, 6>, 7> nums { {
        { 1, 2, 3, 4, 5, 6 },
        { 1, 2, 3, 7, 8, 9 },
        { 1, 2, 10, 11, 12, 13 },
        { 5, 23, 40, 41, 42, 43 },
        { 11, 22, 33, 44, 55, 66 },
        { 11, 22, 33, 70, 80, 90 },
        { 11, 22, 60, 61, 62, 63 },
    } };
    std::vector<synthetic::Draw> draws;
    for (int c = 0; c < 7; ++c)
        draws.push_back(synthetic::draw(2021, c + 1, QDate(2021, 1, 2).addDays(3 * c), nums[static_cast<size_t>(c)]));
    return draws;
}

/// Every number of those draws.
inline std::vector<qint64> knownNumbers()
{
    std::set<qint64> all;
    for (const synthetic::Draw& d : knownDraws())
        all.insert(d.nums.begin(), d.nums.end());
    return { all.begin(), all.end() };
}

class FrequencyWindowTest : public StatsTest
{
protected:
    /// Clicks "Ricerca …" and waits until the result is shown, which enables it again.
    static void search(FrequencyWindow& window)
    {
        click(window.cmdElabora);
        ASSERT_FALSE(window.cmdElabora->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.cmdElabora->isEnabled(); }, 20000));
    }
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10)); }
    static std::vector<bool> importsEnabled(const std::vector<CustButton*>& buttons)
    {
        std::vector<bool> on;
        for (CustButton* b : buttons)
            on.push_back(b->isEnabled());
        return on;
    }
    /// The rows the query gives on the archive's file, as the grid should show them.
    std::vector<QStringList> queryRows(mDB::FrequencyKind kind, int size, int limit) const
    {
        const mDB::FrequencyResult result = mDB::StatsFrequency(path, kind);
        std::vector<QStringList> all;
        for (int r = 0; result.rows && r < result.rows->RecordCount() && r < limit; ++r) {
            QStringList cells { QString::number(r + 1) + QStringLiteral("°") };
            for (const QString& n : result.rows->text(r, QStringLiteral("Assieme")).split(QLatin1Char('-')))
                cells << n.rightJustified(2, QLatin1Char('0'));
            cells << QString::number(result.rows->int64(r, QStringLiteral("TotVolte")));
            EXPECT_EQ(cells.size(), size + 2);
            all.push_back(cells);
        }
        return all;
    }
    QStringList counters() const
    {
        return { builder->lblNumSel->text(), builder->lblNumDesel->text(), builder->lblNumDis->text() };
    }
};

/// Pixels of the rectangle within `tolerance` of the colour in each channel.
inline int pixelsNear(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - colour.red()) <= tolerance && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance;
        }
    return n;
}

/// Pixels that differ from the background, the text's ink.
inline int ink(const QImage& image, const QRect& area, QColor back)
{
    return area.width() * area.height() - pixelsNear(image, area, back, 0);
}

/// The ink of a cell's text drawn as the grid draws it, in the given weight.
inline int inkOf(const ListGrid& grid, const QString& text, QSize cell, bool bold, QColor back, QColor colour)
{
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(back);
    QPainter g(&image);
    QFont font = grid.font();
    font.setBold(bold);
    g.setFont(font);
    g.setPen(colour);
    g.drawText(QRect(QPoint(0, 0), cell).adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               text);
    g.end();
    return ink(image, QRect(QPoint(0, 0), cell), back);
}
