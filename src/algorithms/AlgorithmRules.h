#pragma once

#include "UserRecords.h"

#include <QDate>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

class RecordSet;

/// What the algorithms page decides without a widget: the texts of the rule codes, the name and
/// description offered for a new algorithm, the rule "Nuova regola" appends, the reading of the
/// rule editor, the move buttons and the neighbour a move exchanges with, and the rows' tags and
/// cell texts.
namespace algorithmrules {

// ---- Rule codes ------------------------------------------------------------------------------------

/// The command captions in code order (item k of the pop-up is AL02_COMANDO k), the builder's
/// table: "Seleziona", "Deseleziona", "Disabilita", "Inverti selezione".
QStringList commandTexts();
/// The number-source captions in code order (item k is AL02_TIPO k), the builder's table:
/// "Numeri più ritardatari" … "Decadi".
QStringList sourceTexts();
/// The caption of a command code; empty for a code without an item.
QString commandText(qint64 code);
/// The caption of a source code; empty for a code without an item.
QString sourceText(qint64 code);
/// False for the sources that read no range ("Gemelli" 3 and "Decadi" 7), true for every other
/// code, one without an item included.
bool takesRange(qint64 source);

// ---- A new algorithm -------------------------------------------------------------------------------

/// "Algoritmo n." directly followed by the highest stored identifier plus one, digits without
/// grouping: -1 (no algorithm stored, or the query failed) gives "Algoritmo n.0", 12 gives
/// "Algoritmo n.13".
QString suggestedName(qint64 lastId);
/// "Algoritmo salvato in data " followed by the day in the locale's long date format.
QString defaultDescription(const QDate& day, const QLocale& locale = QLocale());

// ---- Rules -----------------------------------------------------------------------------------------

/// The rule "Nuova regola" appends to an algorithm whose highest rule position is `lastPosition`
/// (0 without rules): the next whole position (lastPosition truncated, plus 1), "Seleziona" over
/// "Numeri più ritardatari" from 1 to 30, no identifier yet (0).
AL02_REGOLE newRule(qint64 algorithmId, double lastPosition);

/// What the rule editor shows: the chosen item of each pop-up (-1 for none) and the two range
/// texts.
struct EditorValues
{
    int command = -1;
    int source = -1;
    QString from;
    QString to;
};

/// The stored rule with the editor's values: the chosen command and source (a pop-up without a
/// chosen item keeps the stored code), and each range text read as its leading number truncated
/// toward zero ("" is 0, "7." is 7, "-3" is -3). Identifier, owner and position stay.
AL02_REGOLE editedRule(AL02_REGOLE stored, const EditorValues& editor);

/// Which move buttons may act.
struct MoveButtons
{
    bool up = false; ///< "Sposta prima"
    bool down = false; ///< "Sposta dopo"
    friend bool operator==(const MoveButtons&, const MoveButtons&) = default;
};
/// The move buttons for the selected row of the rules (-1 for none) among `rowCount` rows: none
/// without a selection; "Sposta prima" unless the first row, "Sposta dopo" unless the last.
MoveButtons moveButtons(int selectedRow, int rowCount);

/// The row a move in `direction` (-1 earlier, +1 later) exchanges positions with; none without a
/// selection or when the move would leave the rows.
std::optional<int> neighbourRow(int selectedRow, int rowCount, int direction);

// ---- Row tags and cells ----------------------------------------------------------------------------

/// A row's tag: each column of the record set's row stored under its name, unconverted.
QVariantMap rowTag(const RecordSet& rs, int row);

/// The algorithm an algorithm row's tag describes (AL01_ID whole, AL01_DATA a date or none).
AL01_ALGORITMI algorithmFromTag(const QVariantMap& tag);
/// The rule a rule row's tag describes (AL02_POS real, the others whole).
AL02_REGOLE ruleFromTag(const QVariantMap& tag);

/// The algorithm grid's cells: identifier, date as dd/MM/yyyy (empty without one), the name and
/// the description as stored.
QStringList algorithmCells(const QVariantMap& tag);
/// The rules grid's cells: identifier, position (a point as decimal mark, no grouping), command
/// and source captions, then the range's two ends only for a source that reads a range.
QStringList ruleCells(const QVariantMap& tag);

// ---- Layout ----------------------------------------------------------------------------------------

/// The places of "Elimina algoritmo", "Salva algoritmo" and "Nuovo algoritmo", in that order, on
/// the row `top`..`top + height` under an algorithm grid spanning `left` to `right` (exclusive):
/// 150 wide, the first at the grid's left, the last ending at its right, the middle 12 pixels
/// before the last. When that would bring the first two closer than 12 pixels, the three share
/// the grid's width instead, 12 pixels apart.
std::array<QRect, 3> algorithmCommandPlaces(int left, int right, int top, int height);

} // namespace algorithmrules
