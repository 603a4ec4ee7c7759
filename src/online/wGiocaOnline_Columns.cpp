// The column list: the system's columns, one row each, in slips of five.

#include "wGiocaOnline.h"

#include "ListGrid.h"

#include <QPainter>

namespace {

/// The list's rows: a copy of the columns handed over, each text made when the list asks for it.
class OnlineColumnsSource final : public ListGridSource
{
public:
    // The columns are moved in, so later changes to Ridotte reach the list only when
    // CaricaColonneSistema runs again.
    explicit OnlineColumnsSource(std::vector<ClsColonna> columns)
        : m_columns(std::move(columns))
    { }

    int rowCount() const override { return static_cast<int>(m_columns.size()); }
    QString text(int row, int column) const override
    {
        // A row outside the copied columns gives an empty text instead of reading past the vector.
        if (row < 0 || static_cast<size_t>(row) >= m_columns.size())
            return {};
        return onlineplay::cellText(m_columns[static_cast<size_t>(row)], column);
    }

private:
    std::vector<ClsColonna> m_columns;
};

} // namespace

void wGiocaOnline::grdColonne_Open()
{
    grdColonne->removeAllRows();
    // The widths add up to 256 design pixels: 46 for the ordinal and 35 for each number.
    grdColonne->setColumnWidths(QStringLiteral("46,35,35,35,35,35,35"));
    grdColonne->setHeadings({ QStringLiteral("Col."), QStringLiteral("N.1"), QStringLiteral("N.2"),
                              QStringLiteral("N.3"), QStringLiteral("N.4"), QStringLiteral("N.5"),
                              QStringLiteral("N.6") });
    // All seven columns are centred first, then the ordinal column is set apart with right
    // alignment.
    for (int column = 0; column < 7; ++column)
        grdColonne->setColumnAlignment(column, Qt::AlignCenter);
    grdColonne->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    // The grid's hooks pass more arguments than the window's handlers use; the lambdas drop the
    // extra ones.
    grdColonne->CellBackgroundPaint = [this](QPainter& g, const QRect& cell, int row, int column, bool) {
        return grdColonne_CellBackgroundPaint(g, cell, row, column);
    };
    grdColonne->CellTextPaint = [this](QPainter&, const QRect&, int row, int column, bool, QColor& colour,
                                       QFont& font) { return grdColonne_CellTextPaint(row, column, colour, font); };
    grdColonne->viewport()->update();
}

void wGiocaOnline::CaricaColonneSistema()
{
    // The old rows go first, so an empty Ridotte leaves an empty list with nothing selected.
    grdColonne->removeAllRows();
    if (Ridotte.empty())
        return;
    grdColonne->setSource(std::make_shared<OnlineColumnsSource>(Ridotte));
    // The first row is selected, which paints slip 0 to 4 in the selection colours.
    grdColonne->setSelectedRow(0);
    grdColonne->viewport()->update();
}

bool wGiocaOnline::grdColonne_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column)
{
    // The window itself is the SlipColours, so colours changed by ShowColumns are used here.
    const onlineplay::CellLook look = onlineplay::cellLook(*this, row, column, grdColonne->SelectedRow());
    g.fillRect(cell, look.fill);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(ColorCellDivider, 1));
    // A vertical line on the left of column 1 separates the ordinal from the numbers.
    if (column == 1)
        g.drawLine(cell.left(), cell.top(), cell.left(), cell.top() + cell.height());
    if (onlineplay::dividerAbove(row))
        g.drawLine(cell.left(), cell.top(), cell.left() + cell.width() - 1, cell.top());
    g.restore();
    return true;
}

bool wGiocaOnline::grdColonne_CellTextPaint(int row, int column, QColor& colour, QFont& font)
{
    const onlineplay::CellLook look = onlineplay::cellLook(*this, row, column, grdColonne->SelectedRow());
    // The font and colour are written into the grid's own arguments.
    font.setPixelSize(look.textPixels);
    colour = look.text;
    return false;
}

void wGiocaOnline::grdColonne_Change()
{
    // The whole slip changes colour, not only the rows whose selection changed.
    grdColonne->viewport()->update();
}
