#pragma once

#include "StatsCells.h"
#include "StatsColours.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class RecordSet;

/// The spy and likeable numbers of the window "Pronostico numeri Spia e Simpatici": the rows of
/// its draws list and likeable grid, the likeable rating, the import caption, the search for
/// likeable hits in the draw that followed, and both grids' colours. Widget-free.
namespace spynumbers {

/// How many of the newest draws the list shows.
inline constexpr qint64 kDrawLimit = 3000;

/// The draws list: "Estrazione", "N.1" to "N.6", "Jolly", "S.Star".
inline constexpr int kDrawColumnCount = 9;
inline constexpr int kFirstDrawnColumn = 1;
inline constexpr int kLastDrawnColumn = 6;
QStringList drawHeadings();
QString drawWidthText();

/// The likeable grid: "Tipo", "Numero", "Simp.1" to "Simp.5", "Valutazione".
inline constexpr int kLikeableColumnCount = 8;
inline constexpr int kFirstLikeableColumn = 2;
inline constexpr int kLastLikeableColumn = 6;
inline constexpr int kScoreColumn = 7;
/// A draw's six numbers give six likeable rows.
inline constexpr int kLikeableRows = 6;
QStringList likeableHeadings();
QString likeableWidthText();

/// The nine texts of the draws list for row `row` of the draws' record set: the date as
/// dd/MM/yyyy (empty without a valid date), then ES01_NUM1 to ES01_NUM6, ES01_NUMJ and
/// ES01_NUMSS as plain integers.
QStringList drawRow(const RecordSet& rows, int row);

/// The eight texts of the likeable row of the k-th drawn number (k from 1): "N.k", the number,
/// the five likeable numbers (elements 1 to 5 of `likeable`, 0 where none) and their score
/// (element 6), all in plain digits.
QStringList likeableRow(int k, qint64 drawn, const std::array<qint64, 7>& likeable);

/// The rating of a likeable score: below 90 none, 90-99 one star, 100-109 two, 110-119 three,
/// 120-129 four, 130 and more five.
int starsForScore(qint64 score);

/// The caption of the likeable import button: with a row selected "Importa [a-b-c-d-e] nel
/// sistema" from the whole values of its five likeable cells, otherwise "Importa simpatici nel
/// sistema".
QString importCaption(int selectedRow, const std::array<QString, 5>& likeableTexts);

/// What the draws list reads to frame the likeable hits.
struct HitState
{
    /// The likeable grid holds the likeable numbers of the selected draw.
    bool loaded = false;
    /// The draws list's selected row, -1 for none.
    int selectedRow = -1;
    /// The likeable grid's row count.
    int likeableRows = 0;
    /// The whole values of its cells "Simp.1" to "Simp.5", row by row.
    std::vector<qint64> likeable;
};

/// The position in `likeable` of the first value equal to `drawn`, -1 when none. A value outside
/// 1..90 matches nothing.
int firstHit(qint64 drawn, const std::vector<qint64>& likeable);

/// Whether the draws-list cell at (row, column), holding `drawn`, is framed: the likeable
/// numbers are loaded, the likeable grid has its six rows, the cell is one of "N.1" to "N.6" of
/// the row just above the selected draw (the draw that followed it), and `drawn` is among them.
bool framed(const HitState& state, int row, int column, qint64 drawn);

/// Whether the hit search runs for a cell at all (every condition of `framed` but the match).
bool searched(const HitState& state, int row, int column);

/// The draws list's background: the date column in the grey colours, the others in the row
/// colours (selection colours on the selected row), the hit frame, dividers on the left of
/// "N.1", "Jolly" and "S.Star" and on the right of "S.Star".
statscells::CellBackground
drawBackground(const StatsColours& colours, int row, int column, int selectedRow, bool frame);

/// The draws list's text colours, the selected row's only while the window is active: the date
/// 333333 (E9E9E9), the numbers `ColorTextNum` (`ColorTextNumSel`), Jolly E63338 (FDC300),
/// SuperStar 0F7FFE (333333).
statscells::CellText drawText(const StatsColours& colours, int row, int column, int selectedRow, bool active);

/// The likeable grid's background: "Tipo" grey, "Numero" in the result colours, the others in
/// the row colours (selection colours on the selected row), dividers on the left of "Numero" and
/// "Simp.1" and on the right of "Simp.5", and in "Valutazione" of a listed row the rating strip
/// of the cell's score.
statscells::CellBackground likeableBackground(
    const StatsColours& colours, int row, int column, int selectedRow, int rowCount, const QString& text);

/// The likeable grid's text colours, the selected row's only while the window is active: "Tipo"
/// 333333 (E9E9E9), "Numero" 333333, the likeable numbers `ColorTextNum` (`ColorTextNumSel`),
/// "Valutazione" none.
statscells::CellText likeableText(const StatsColours& colours, int row, int column, int selectedRow, bool active);

} // namespace spynumbers
