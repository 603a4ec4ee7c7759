#pragma once

#include "UserRecords.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <vector>

/// Where everything printed lands: the marks of the play slips and the test slip, and the rows,
/// header and conditions of the A4 report. Plain geometry over doubles; the painting code replays
/// it on a printer page.
namespace printlayout {

// ---- Play slip --------------------------------------------------------------------------------------

/// The slip calibration: two scale corrections and fifteen lengths in millimetres. The defaults
/// are the values the printer-settings page restores.
struct SlipSettings
{
    double ZoomX = 1.0111;
    double ZoomY = 1.0011;
    double OffsetLeft = 1.6;
    double OffsetTop = 1.3;
    double SchedinaLarghezza = 99;
    double SchedinaAltezza = 220;
    double ColonnaInizioX = 10;
    double ColonnaInizioY = 30;
    double ColonnaDistanzaY = 24.5;
    double ColonnaLarghezza = 75;
    double ColonnaAltezza = 22.5;
    double MarcatoreInizioX = 1.4;
    double MarcatoreInizioY = 1.6;
    double MarcatoreDistanzaX = 4.95;
    double MarcatoreDistanzaY = 3.5;
    double MarcatoreLarghezza = 2.9;
    double MarcatoreAltezza = 1.7;

    friend bool operator==(const SlipSettings&, const SlipSettings&) = default;
};

/// The calibration held by a printer-settings record, copied field by field without checks.
SlipSettings slipSettingsFrom(const IM01_IMP_STAMPANTE& record);
/// The printer-settings record of row 1 holding the calibration.
IM01_IMP_STAMPANTE slipRecord(const SlipSettings& settings);

/// False when the slip's width or height is zero, negative or not a finite number: the page
/// scale divides by them.
bool hasUsableSlipSize(const SlipSettings& settings);

/// The slip grid's column (1..15) of a number; 0 for a number outside 1..90.
qint64 GetPosXX(qint64 n);
/// The slip grid's row (1..6) of a number; 0 for a number outside 1..90.
qint64 GetPosYY(qint64 n);

/// The calibration together with the page scale: the whole page stands for the slip.
struct SlipGeometry
{
    SlipSettings settings;
    /// Drawing units per millimetre across and down.
    double sx = 0.0;
    double sy = 0.0;
};
/// The geometry of a page pageWidth × pageHeight drawing units wide and high (the whole sheet).
/// The slip size must be usable (hasUsableSlipSize).
SlipGeometry slipGeometry(const SlipSettings& settings, double pageWidth, double pageHeight);

/// The left edge of every column block, in drawing units.
double blockLeft(const SlipGeometry& g);
/// The top edge of block 1..5, in drawing units.
double blockTop(const SlipGeometry& g, int block);
/// The rectangle whose inscribed ellipse is the mark of grid column 1..15 and grid row 1..6 of a
/// block. Column and row 0 (a number outside 1..90) land one pitch left of and above the grid.
QRectF markRect(const SlipGeometry& g, qint64 gridColumn, qint64 gridRow, int block);
/// The mark of a number in a block.
QRectF numberMarkRect(const SlipGeometry& g, qint64 number, int block);

/// The test slip's title.
inline constexpr const char* kTestTitle = "Test di stampa";
/// Where the baseline of the test slip's title starts.
QPointF testTitleOrigin(const SlipGeometry& g);
/// Where the baseline of the test slip's label of a block ("C1" … "C5") starts. The drop below
/// the block's top is scaled across, not down, as on the slips already calibrated.
QPointF testLabelOrigin(const SlipGeometry& g, int block);
/// The outline of a block on the test slip.
QRectF testBlockOutline(const SlipGeometry& g, int block);

/// One printed slip: the columns firstColumn … firstColumn + columnCount − 1 (0-based) fill
/// blocks 1 … columnCount; the other blocks stay empty.
struct SlipPage
{
    qint64 firstColumn = 0;
    int columnCount = 0;

    friend bool operator==(const SlipPage&, const SlipPage&) = default;
};
/// The slips that print columnCount columns from the 1-based position start (below 1 counts as
/// 1), five to a slip: every slip while columns remain when all is true, else only the first.
/// Never empty: with no column at start the one slip holds nothing, and no slip follows a full
/// one unless a column is left for it.
std::vector<SlipPage> slipPages(qint64 columnCount, qint64 start, bool all);

// ---- A4 report: shared ------------------------------------------------------------------------------

/// Text sizes of the report, in the page's drawing units (points).
inline constexpr double kHeaderTextSize = 12.0;
inline constexpr double kNumberTextSize = 9.0;
/// The wrap width with which a number's text height is measured.
inline constexpr double kMeasureWrapWidth = 100.0;

/// Measures text the way the page will draw it.
struct TextMeasure
{
    /// Width of a text at a text size.
    std::function<double(const QString& text, double size)> width;
    /// Height of a text at a text size when wrapped at a width.
    std::function<double(const QString& text, double size, double wrapWidth)> height;
};

// ---- A4 report: body --------------------------------------------------------------------------------

/// The side of a number box; a row is six boxes, rows are 20 apart and columns of rows 112.
inline constexpr int kBoxSide = 16;
inline constexpr int kRowWidth = 6 * kBoxSide;
inline constexpr int kRowPitch = kBoxSide + 4;
inline constexpr int kColumnPitch = 7 * kBoxSide;

/// How the report's rows fill the printable area.
struct BodyPlan
{
    /// The bottom edge of the first row of every column of rows (the header's result).
    int bodyTop = 0;
    int rowsPerColumn = 1;
    int columnsPerPage = 1;
    /// 1 on an area too narrow for a row: every row then takes a page of its own.
    qint64 rowsPerPage = 1;
};
/// The plan of an area printableWidth × printableHeight below a header ending at bodyTop: rows
/// while their bottom edge stays below the height (at least one), columns of rows at x = 10, 122,
/// … while their left edge stays below the width − 96 (at least one).
BodyPlan bodyPlan(double printableWidth, double printableHeight, int bodyTop);

/// Where the row of one column of the system goes.
struct RowPlace
{
    /// 1-based.
    qint64 page = 1;
    /// The left and the bottom edge of the row.
    int x = 0;
    int y = 0;

    friend bool operator==(const RowPlace&, const RowPlace&) = default;
};
/// The place of the 0-based column index.
RowPlace rowPlace(const BodyPlan& plan, qint64 index);
/// The pages of a report of columnCount columns: a page begins only for a column that needs it,
/// and a report without columns has its first page, holding the header alone.
qint64 pageCount(const BodyPlan& plan, qint64 columnCount);

/// The outline of a row: six boxes side by side.
QRectF rowOutline(const RowPlace& place);
/// The five lines between a row's boxes (1 to 5 boxes from the left), from 1 above the bottom to
/// the top.
std::array<QLineF, 5> rowSeparators(const RowPlace& place);
/// Where the baseline starts of a number text measuring textWidth × textHeight (height at the
/// wrap width kMeasureWrapWidth) centred in box 0..5 of a row.
QPointF numberTextOrigin(const RowPlace& place, int box, double textWidth, double textHeight);

// ---- A4 report: header ------------------------------------------------------------------------------

/// The colour to draw an item in: the band colour the caller chose, white or black.
enum class Ink
{
    Band,
    White,
    Black,
};

/// One drawing operation of the header, replayed in order.
struct DrawItem
{
    enum class Kind
    {
        /// Outline of rect.
        Outline,
        /// Filled rect.
        Fill,
        /// A straight line.
        Line,
        /// The product logo at its natural size, filling rect.
        Logo,
        /// text at size textSize, its baseline starting at origin.
        Text,
    };
    Kind kind = Kind::Text;
    Ink ink = Ink::Black;
    QRectF rect;
    QLineF line;
    QPointF origin;
    QString text;
    double textSize = kHeaderTextSize;
};

/// The product logo's own size in drawing units: the band keeps the height it gives when the
/// picture cannot be loaded.
inline constexpr QSizeF kLogoSize(180, 34);

/// The page the header is drawn on, in drawing units from the printable area's corner.
struct HeaderPage
{
    double width = 0.0;
    double height = 0.0;
    /// Bounds the rows of chosen-number squares.
    double printableWidth = 0.0;
    /// The logo picture's size; empty when there is no picture (kLogoSize then stands for it).
    QSizeF logoSize;
    /// The number after "Pagina: ".
    qint64 page = 1;
};

struct HeaderLayout
{
    QList<DrawItem> items;
    /// Where the report body starts: the bottom edge of its first row.
    int bodyTop = 0;
    /// The first key the row lacked; items then stop before the first item that needed it, and
    /// the report must go no further.
    QString missingKey;
};

/// The header of a report page for a saved system's row (SS01_SISTEMI column → stored value):
/// the frame, the band with the logo, date and page number, the system's data, the chosen
/// numbers in squares, one entry for each active condition and a line for each active group.
/// A condition is active when its flag reads exactly 1; values are printed as stored, trimmed.
HeaderLayout headerLayout(const QVariantMap& row, const HeaderPage& page, const TextMeasure& measure);

} // namespace printlayout
