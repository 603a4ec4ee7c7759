/*
 * Computes what the 90-cell colour table shows. rank builds the number-to-rank and number-to-text
 * dictionaries from the query rows, and cell looks a number up in them for its fill and small
 * text; the remaining functions place cells and texts.
 */
#include "ColourTable.h"

#include "mDB.h"

#include <algorithm>

namespace colourtable {

Ranking rank(const RecordSet* rows, Kind kind)
{
    Ranking ranking;
    if (!rows)
        return ranking;
    qint64 position = 0;
    for (int r = 0; r < rows->RecordCount(); ++r) {
        // Keys are trimmed so they match QString::number(n) in cell. A repeated number overwrites
        // its earlier entries, so it keeps the later rank.
        const QString key = rows->text(r, QStringLiteral("ST03_NUMBER")).trimmed();
        ranking.dicNumeri[key] = kind == Kind::Frequenze
            ? QString::number(rows->int64(r, QStringLiteral("ST03_COUNT")))
            : mDB::ItalianShortDate(rows->value(r, QStringLiteral("ST03_LAST"))).trimmed();
        ranking.dicPos[key] = ++position;
    }
    return ranking;
}

QColor rankColour(qint64 rank)
{
    // Clamping comes before the multiplication, so v stays in 0..255; for example, rank 2 gives
    // (6, 249, 0) and a negative rank gives pure green.
    const int v = static_cast<int>(std::clamp<qint64>(rank, 0, 85) * 3);
    return QColor(v, 255 - v, 0);
}

QPoint cellOrigin(int n)
{
    // For number 23, (22 % 10) × 40 = 80 and (22 / 10) × 40 = 80, which is the third column of the
    // third row.
    return { (n - 1) % 10 * kCell, (n - 1) / 10 * kCell };
}

int smallTextSize(Kind kind)
{
    return kind == Kind::Frequenze ? 10 : 8;
}

QPointF numberAt(const QPoint& cell, double width, double height)
{
    return { cell.x() + (kCell - width) / 2, cell.y() + kCell - (kCell - height) / 2 - 10 };
}

QPointF smallTextAt(const QPoint& cell, double width)
{
    return { cell.x() + kCell - width - 4, cell.y() + 36.0 };
}

Cell cell(const Ranking& ranking, int n)
{
    const QString key = QString::number(n);
    const auto position = ranking.dicPos.constFind(key);
    if (position == ranking.dicPos.cend())
        return { QColor(0xFF, 0xFF, 0xFF), QString() };
    return { rankColour(*position), ranking.dicNumeri.value(key) };
}

} // namespace colourtable
