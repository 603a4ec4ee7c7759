#pragma once

#include "ColumnList.h"
#include "ListGrid.h"
#include "PageColours.h"
#include "ResultRow.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <array>
#include <span>

class QPainter;

namespace resultgrid {

/// The rows of a reduced list as the result grid shows them, each text made when the grid asks
/// for it. The row count is the list's size when the source is made: the page must give the grid
/// another source (or none) before the list changes.
class ResultGridSource final : public ListGridSource
{
    Q_DISABLE_COPY_MOVE(ResultGridSource)
public:
    explicit ResultGridSource(const ColumnList& columns);

    int rowCount() const override { return m_rows; }
    QString text(int row, int column) const override;

    /// The numbers shown in the row; null outside the rows (the grid's filler rows).
    const ColumnNumbers* numbersAt(int row) const;

private:
    const ColumnList& m_columns;
    int m_rows;
};

/// The three user groups' check colours as the page's form sets them.
inline constexpr std::array<QColor, 3> kGroupColours { QColor(0x00, 0x80, 0xFF), QColor(0xFF, 0x80, 0x40),
                                                       QColor(0x00, 0xFF, 0x80) };
/// The text of a number cell that holds 0.
inline constexpr QColor kZeroTextColour { 0xFB, 0x01, 0x06 };

/// What the painters read of the page at each paint.
struct PaintContext
{
    /// A user group: its switch, its numbers (borrowed from the page for the paint) and the
    /// colour of its bar.
    struct Group
    {
        bool on = false;
        std::span<const qint64> numbers;
        QColor colour;
    };

    PageColours colours;
    bool bGemelli = false;
    bool bUsaFissa1 = false;
    bool bUsaFissa2 = false;
    /// The fixed-number fields' texts read as numbers (fieldvalues::readNumber): a number cell
    /// is outlined only when its value equals one exactly.
    double fissa1 = 0;
    double fissa2 = 0;
    std::array<Group, 3> groups { Group { false, {}, kGroupColours[0] }, Group { false, {}, kGroupColours[1] },
                                  Group { false, {}, kGroupColours[2] } };
};

inline constexpr int kRowHeight = 24;
inline constexpr int kFontPixels = 13;

/// Sets the grid up for the result rows: 24 columns with their widths and headings, all centred
/// but the ordinal, which is right-aligned; no rows; rows 24 pixels high, text 13 pixels; filler
/// rows below the last row, which the painters paint as rows without numbers.
void setUp(ListGrid& grid);

/// Paints a cell's background: its family's colours by row parity, or the family's selected
/// colour on the selected row; on a number cell of a shown row (`numbers` not null) the marks of
/// the conditions that are on (twin strokes, the groups' bars, the fixed numbers' outlines); the
/// left divider of the columns that start a group. `cell` is the cell's rectangle on the painter.
/// Always true: the grid paints nothing of its own.
bool paintBackground(QPainter& g,
                     const QRect& cell,
                     int row,
                     int column,
                     bool selected,
                     const ColumnNumbers* numbers,
                     const PaintContext& context);

/// Sets the text colour of a cell by its family and selection; a number cell holding 0 (or of no
/// shown row) takes kZeroTextColour in bold, selected or not. Always false: the grid draws the text.
bool paintText(int column,
               bool selected,
               const ColumnNumbers* numbers,
               const PaintContext& context,
               QColor& textColour,
               QFont& font);

} // namespace resultgrid
