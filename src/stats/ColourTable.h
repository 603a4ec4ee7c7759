#pragma once

#include "RecordSet.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QString>

/// The colour tables' arithmetic: the 90 numbers in ten columns by nine rows of 40-pixel cells,
/// each filled from green to red by the number's rank, with the number large in the cell and a
/// small text (the count or the last date) in its lower right corner.
namespace colourtable {

inline constexpr int kCell = 40;

/// Which ranking a table shows.
enum class Kind
{
    Frequenze, ///< by how often the number came out, most first; the small text is the count
    Ritardi ///< by its last draw, oldest first; the small text is that date as dd/mm/yy
};

/// The ranking of a window: keys are the numbers as plain digits ("7", never "07").
struct Ranking
{
    /// Number -> rank, 1 up to the count of rows, consecutive in the rows' order.
    QHash<QString, qint64> dicPos;
    /// Number -> the cell's small text: the count in plain digits, or the date of the last draw
    /// (empty when the row holds none).
    QHash<QString, QString> dicNumeri;
};

/// Ranks the rows of the window's query (ST03_NUMBER with ST03_COUNT or ST03_LAST) in their
/// order; no rows give empty dictionaries.
Ranking rank(const RecordSet* rows, Kind kind);

/// The fill of a rank: red v, green 255 − v, blue 0, where v = 3 × rank held to 0..255. Rank 1
/// is 03FC00, and ranks 85 to 90 share FF0000.
QColor rankColour(qint64 rank);

/// The top-left corner of number n's cell (n from 1 to 90, row by row from the top left).
QPoint cellOrigin(int n);

/// Text sizes: the number at 20, the small text at 10 (frequencies) or 8 (delays).
inline constexpr int kNumberSize = 20;
int smallTextSize(Kind kind);

/// The number's text centred across its cell, its baseline 10 pixels above the bottom of a box
/// of its height h centred in the cell: (x + (40 − w) / 2, y + 40 − (40 − h) / 2 − 10).
QPointF numberAt(const QPoint& cell, double width, double height);
/// The small text right-aligned 4 pixels inside the cell's right edge, its baseline 4 pixels
/// above the bottom: (x + 40 − w − 4, y + 36). It is never clipped.
QPointF smallTextAt(const QPoint& cell, double width);

/// What a cell shows. A number the ranking lacks (an empty or failed table) gets a white cell
/// with its outline and number and no small text.
struct Cell
{
    QColor fill;
    QString smallText;
};
Cell cell(const Ranking& ranking, int n);

} // namespace colourtable
