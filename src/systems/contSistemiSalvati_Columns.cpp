// The columns grid: the selected system's columns, five to a slip, with each column's result.

#include "contSistemiSalvati.h"

#include "ControlsCommon.h"
#include "DebugLog.h"
#include "ListGrid.h"
#include "mFunz.h"
#include "mPaint.h"
#include "userDB.h"

#include <QPainter>

namespace savedsystems {

/// The rows of the columns grid over the page's columns and results; each text is made when the
/// grid asks for it, so a system of any size shows at once.
class ColumnsSource final : public ListGridSource
{
public:
    // Keeps references to the page's column and result lists rather than copies, and fixes the row
    // count at construction. The page must therefore drop this source before either list is
    // replaced, which CaricaColonneSistema does before it moves in new columns.
    ColumnsSource(const std::vector<ClsColonna>& columns, const std::vector<std::uint8_t>& results)
        : m_columns(columns)
        , m_results(results)
        , m_rows(static_cast<int>(columns.size()))
    { }

    // The count taken at construction, so the grid's row count stays the same however the lists
    // behave afterwards.
    int rowCount() const override { return m_rows; }
    QString text(int row, int column) const override
    {
        // Checks both the fixed count and the list's current size, so a list that has shrunk gives
        // an empty text instead of indexing past its end.
        if (row < 0 || row >= m_rows || static_cast<size_t>(row) >= m_columns.size())
            return {};
        const ClsColonna& c = m_columns[static_cast<size_t>(row)];
        switch (column) {
        case 0:
            // The column's own ID with a degree sign, so ID 12 shows as "12°".
            return QString::number(c.ID) + QStringLiteral("°");
        case 1:
            return QString::number(c.Num1);
        case 2:
            return QString::number(c.Num2);
        case 3:
            return QString::number(c.Num3);
        case 4:
            return QString::number(c.Num4);
        case 5:
            return QString::number(c.Num5);
        case 6:
            return QString::number(c.Num6);
        case 7:
            // The result column: the stored category for this row turned into text, or nothing
            // when the results list is shorter than the columns.
            return static_cast<size_t>(row) < m_results.size() ? categoryText(m_results[static_cast<size_t>(row)])
                                                               : QString();
        default:
            return {};
        }
    }
    /// The column's number in a grid column 1..6.
    qint64 number(int row, int column) const
    {
        if (row < 0 || row >= m_rows || static_cast<size_t>(row) >= m_columns.size())
            return 0;
        const ClsColonna& c = m_columns[static_cast<size_t>(row)];
        // Grid columns 1..6 map to Num1..Num6 through this array, so column 3 reads numbers[2],
        // which is Num3; any other column gives 0.
        const qint64 numbers[] = { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 };
        return column >= 1 && column <= 6 ? numbers[column - 1] : 0;
    }

private:
    // Not owned: these refer to the page's m_ridotte and m_results, which must outlive this
    // source.
    const std::vector<ClsColonna>& m_columns;
    const std::vector<std::uint8_t>& m_results;
    int m_rows;
};

} // namespace savedsystems

// Sets up the eight columns (position, six numbers, result) and hands cell painting to the page's
// two paint methods.
void contSistemiSalvati::grdColonne_Open()
{
    grdColonne->removeAllRows();
    grdColonne->setColumnWidths(QStringLiteral("50,35,35,35,35,35,35,40"));
    grdColonne->setHeadings({ QStringLiteral("Col."), QStringLiteral("N.1"), QStringLiteral("N.2"),
                              QStringLiteral("N.3"), QStringLiteral("N.4"), QStringLiteral("N.5"),
                              QStringLiteral("N.6"), QStringLiteral("Ris.") });
    for (int column = 0; column < 8; ++column)
        grdColonne->setColumnAlignment(column, Qt::AlignCenter);
    // Overrides the centring from the loop, so only the position column is right-aligned.
    grdColonne->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grdColonne->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool selected) {
        return paintColumnsBackground(g, cell, row, column, selected);
    };
    grdColonne->CellTextPaint
        = [this](QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) {
              return paintColumnsText(g, cell, row, column, selected, colour, font);
          };
}

// On a successful read, replaces the held columns, resets every result and gives the grid a new
// source over the new list. On a failed read it logs, tells the player, and keeps the previous
// columns and id.
void contSistemiSalvati::CaricaColonneSistema(qint64 id)
{
    std::vector<ClsColonna> columns;
    if (!userDB::GetColonne_SS02(id, columns)) {
        // The previous columns stay: an empty list would pass for a system without columns.
        const QString cause = userDB::uDB ? userDB::uDB->ErrorMessage() : QString();
        TIRVANA_LOG(QStringLiteral("contSistemiSalvati.CaricaColonneSistema - %1 - %2").arg(id).arg(cause));
        mFunz::ShowDialog(QStringLiteral("Sistemi salvati"),
                          QStringLiteral("Le colonne del sistema non si possono leggere."),
                          cause.isEmpty() ? QStringLiteral("Il database dei sistemi non risponde.")
                                          : QStringLiteral("Il database dei sistemi risponde: ") + cause,
                          false);
        // A selection emptied on the way here (a refresh) took the rows off the grid.
        if (m_columnsSource && grdColonne->RowCount() != static_cast<int>(m_ridotte.size()))
            grdColonne->setSource(m_columnsSource);
        // Nothing changes on failure: m_ridotte, m_results and m_columnsId still describe the
        // previous system.
        return;
    }
    // The grid lets go of the old rows before the list they point into changes.
    grdColonne->removeAllRows();
    // Drops the source before the move below, so no source refers to m_ridotte while it is being
    // replaced.
    m_columnsSource.reset();
    m_ridotte = std::move(columns);
    // Set only after a successful read, so the id always names the system whose columns are held.
    m_columnsId = id;
    // One entry per column, all without a result until a verification fills them; the size must
    // match m_ridotte for the source's lookups.
    m_results.assign(m_ridotte.size(), savedsystems::kNoResult);
    // A system with no columns leaves the grid empty and no source, so paintColumnsText looks up
    // number 0 for every cell.
    if (m_ridotte.empty())
        return;
    m_columnsSource = std::make_shared<savedsystems::ColumnsSource>(m_ridotte, m_results);
    grdColonne->setSource(m_columnsSource);
}

// Returns the grid's text for the result column, which is the category text the source builds, or
// empty for a row out of range.
QString contSistemiSalvati::resultText(int row) const
{
    if (row < 0 || row >= grdColonne->RowCount())
        return {};
    return grdColonne->Cell(row, 7);
}

// Chooses an even, odd and selected colour per column: the position column and the result column
// each have their own set, and columns past 7 never show a selection. It always returns true after
// drawing the background and the divider.
bool contSistemiSalvati::paintColumnsBackground(
    QPainter& g, const QRect& cell, int row, int column, bool selected) const
{
    QColor even = ColorRowBack;
    QColor odd = ColorRowBackAlt;
    QColor chosen = ColorRowBackSel;
    if (column == 0) {
        even = ColorSchedBack;
        odd = ColorSchedBackAlt;
        chosen = ColorSchedBackSel;
    } else if (column == 7) {
        even = ColorRisBack;
        odd = ColorRisBackAlt;
        chosen = ColorRisBackSel;
    } else if (column > 7) {
        chosen = ColorRowBack;
        selected = false;
    }
    // When selected, the same colour is passed for even and odd rows, so the alternation
    // disappears on the selected row.
    if (selected)
        mPaint::DrawBackCell(g, cell, row, column, chosen, chosen);
    else
        mPaint::DrawBackCell(g, cell, row, column, even, odd);
    mPaint::DrawCellForColonneSistema(g, cell, row, column, ColorCellDivider);
    return true;
}

// Sets the text colour and font for a cell and may draw a box behind the text first. It returns
// false on every path.
bool contSistemiSalvati::paintColumnsText(
    QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) const
{
    if (row >= grdColonne->RowCount())
        return false;
    // The position column uses a smaller 12-pixel font and every other column uses 14 pixels.
    font.setPixelSize(column == 0 ? 12 : 14);
    if (column == 0) {
        colour = selected ? ColorTextPosSel : ColorTextPos;
    } else if (column >= 1 && column <= 6) {
        const qint64 n = m_columnsSource ? m_columnsSource->number(row, column) : 0;
        // A number found in the current draw reading gets a grey rounded box and red text, whether
        // or not the row is selected.
        if (m_reading.isDrawn(n)) {
            // The box is inset inside the cell: a 35×20 cell at (0,0) gives a box of (2,2,27,17).
            const QRectF box(cell.x() + 2, cell.y() + 2, cell.width() - 8, cell.height() - 3);
            controls::fillRoundRect(g, box, 4, 4, QColor(0xE9, 0xE9, 0xE9));
            controls::strokeRoundRect(g, box, 4, 4, QColor(0xCC, 0xCC, 0xCC));
            colour = QColor(0xE6, 0x33, 0x38);
        } else {
            colour = selected ? ColorCellTextSel : ColorCellText;
        }
    } else if (column == 7) {
        colour = selected ? ColorTextPosSel : ColorTextPos;
        // Reads back the text the source produced for the result, so the badge follows the
        // category's text.
        const QString result = grdColonne->Cell(row, 7).trimmed();
        // "1" has a badge in the results grid only.
        if (result != QLatin1String("1")) {
            // Only results that have a badge change colour and turn bold; the rest keep the colour
            // set above.
            if (const auto badge = savedsystems::badgeFor(result)) {
                const QRectF box(cell.x(), cell.y() + 2, cell.width() - 4, cell.height() - 3);
                controls::fillRoundRect(g, box, 6, 6, badge->fill);
                controls::strokeRoundRect(g, box, 6, 6, badge->outline);
                colour = badge->text;
                font.setBold(true);
            }
        }
    } else {
        colour = selected ? ColorCellTextSel : ColorCellText;
    }
    return false;
}
