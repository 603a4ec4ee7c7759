#pragma once

#include "StatsCells.h"
#include "StatsColours.h"
#include "mDB_Stats.h"

#include <QString>
#include <QStringList>

#include <array>

class RecordSet;

/// The delay forecast of the window "Pronostico numeri in base ai ritardi": the choice of order
/// and filter from its option boxes, the rows of its grid, the rating of a row and the grid's
/// colours. Widget-free.
namespace delayforecast {

/// Columns of the grid: "Numero", "Numero Uscite", "Ritardo Massimo", "Ritardo Medio",
/// "Punto di Rottura", "Ritardo Attuale", "Valutazione".
inline constexpr int kColumnCount = 7;
inline constexpr int kNumberColumn = 0;
inline constexpr int kRatingColumn = 6;
QStringList headings();
/// The grid's width text (the last column takes what the others leave).
QString widthText();

/// Which order boxes are on, in the order they are tested: "Numero", "Numero Uscite",
/// "Ritrdo Massimo", "Ritardo Medio", "Ritardo Attuale".
using OrderBoxes = std::array<bool, 5>;
/// Which filter boxes are on, in the order they are tested: "Nessuno", "Ritardo attuale >= Punto
/// di Rottura", "Ritardo attuale >= Ritardo Medio", "Ritardo attuale >= Ritardo Massimo".
using FilterBoxes = std::array<bool, 4>;

/// The order asked of the query and its clause as the log shows it.
struct OrderChoice
{
    mDB::PronosticoOrdine order = mDB::PronosticoOrdine::Nessuno;
    QString text;
    friend bool operator==(const OrderChoice&, const OrderChoice&) = default;
};
/// The last box that is on wins; with none on, no order (empty text).
OrderChoice orderFor(const OrderBoxes& boxes);

/// The filter asked of the query and its clause as the log shows it.
struct FilterChoice
{
    mDB::PronosticoFiltro filter = mDB::PronosticoFiltro::Tutti;
    QString text;
    /// The break-point filter: the query keeps every dated number, `listed` does the rest.
    bool breakPoint = false;
    friend bool operator==(const FilterChoice&, const FilterChoice&) = default;
};
/// The last box that is on wins; with none on, or "Nessuno", every number (empty text).
FilterChoice filterFor(const FilterBoxes& boxes);

/// The rating of a distance between the current delay and the break point (either side):
/// 0-5 five stars, 6-10 four, 11-15 three, 16-20 two, 21-30 one, 31 and more none.
int starsForDistance(qint64 distance);

/// Whether a number is listed: under the break-point filter only when its current delay is at
/// or above its break point; under any other filter always.
bool listed(bool breakPointFilter, qint64 currentDelay, qint64 breakPoint);

/// The seven texts of the grid's row for row `row` of the forecast's record set (NUMERO,
/// NUM_USCITE, RIT_MASSIMO, RIT_MEDIO, RIT_ATTUALE) and the number's break point: the four
/// fields as their trimmed texts, the break point in plain digits, RIT_ATTUALE as its text and
/// the rating of the distance as one digit.
QStringList rowTexts(const RecordSet& rows, int row, qint64 breakPoint);

/// The caption of "Importa il numero [n] nel sistema" for the selected row's number text; n is
/// 0 when no row is selected.
QString importCaption(int selectedRow, const QString& numberText);

/// The background of a cell: columns 0 and 6 in the row colours, 1 to 5 in the result colours
/// (selection colours on the selected row), dividers on the left of columns 1 and 6, and in
/// column 6 of a listed row the rating strip of the cell's text.
statscells::CellBackground
background(const StatsColours& colours, int row, int column, int selectedRow, int rowCount, const QString& text);

/// The text colour of a cell: column 0 `ColorTextNum`, or `ColorTextNumSel` on the selected row
/// while the window is active; columns 1 to 5 their fixed colours on every row; column 6 none.
statscells::CellText textColour(const StatsColours& colours, int row, int column, int selectedRow, bool active);

} // namespace delayforecast
