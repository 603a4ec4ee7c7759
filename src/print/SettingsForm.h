#pragma once

#include "PrintLayout.h"
#include "UserRecords.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// The printer-settings page without its widgets: the calibration fields (what each shows, stores
/// and marks), the reading of their texts for a save, the marks on the slip picture and where the
/// frames and buttons stand for the page's height.
namespace settingsform {

/// The focus code before any calibration field has had the focus.
inline constexpr qint64 kNoFocus = -1;

/// One calibration field of the page.
struct CalibrationField
{
    /// The field's name (its object name).
    const char* name;
    /// The caption of the field's label, which also names the field in a refused save.
    const char* caption;
    /// The column of the settings record that the field shows and stores.
    double IM01_IMP_STAMPANTE::*column;
    /// The calibration value that column feeds; its default is what a reset writes.
    double printlayout::SlipSettings::*setting;
    /// The decimals a load and a reset write.
    int decimals;
    /// The mark on the slip picture while the field has the focus (0..14).
    qint64 focusCode;
};

inline constexpr int kFieldCount = 17;
/// One text per calibration field, in the order of calibrationFields().
using FieldTexts = std::array<QString, kFieldCount>;

/// The seventeen fields in the order in which they are loaded, saved and reset, which is also
/// their keyboard order.
const std::array<CalibrationField, kFieldCount>& calibrationFields();

/// The texts a load writes: each stored value with its field's decimals and a point as decimal
/// mark ("1.0111", "99.0", "1.60").
FieldTexts loadedTexts(const IM01_IMP_STAMPANTE& record);
/// The texts a reset writes: the calibration's defaults, each with its field's decimals.
FieldTexts defaultTexts();

/// The number a field's text stores: its leading decimal number, blanks before it skipped, with a
/// point or a comma as decimal mark ("1,5" is 1.5, "12abc" is 12, "-3" is -3). None when the text
/// does not begin with a number ("", "abc", "-", ".") or the number is too large to hold.
std::optional<double> readValue(const QString& text);

/// What a save makes of the texts: the record of row 1 holding every field's value, and the
/// captions of the fields that hold no number (in field order). A save stores the record only
/// when no field was refused.
struct Reading
{
    IM01_IMP_STAMPANTE record;
    QStringList refused;
};
Reading readFields(const FieldTexts& texts);
/// The status line of a save refused for the fields with those captions (at least one).
QString refusalText(const QStringList& captions);

// ---- Marks on the slip picture ------------------------------------------------------------------------

/// A line drawn with a square pen that covers the `pen` pixels right of and below each of its
/// points; a dot is a line whose two ends coincide.
struct PenStroke
{
    QLineF line;
    double pen = 1.0;
};

/// The strokes that mark the measure of a focus code on a picture `width` × `height` pixels, in
/// drawing order: the zoom's diagonals and corner brackets (0), a measure line with its end ticks
/// (1 to 7), the mark's size, place and pitches (8 to 12), the offsets along the left and top
/// edges (13, 14). None for any other code. They stay the same whatever the fields hold.
std::vector<PenStroke> previewStrokes(qint64 focusCode, double width, double height);

/// The area a stroke covers, as the corners of a convex outline in drawing order: a rectangle for
/// a dot or a level or upright line, the six-sided band swept by the pen's square for a slanting
/// one. A stroke of pen n at x = W − n thus ends flush with x = W.
QList<QPointF> strokeArea(const PenStroke& stroke);

// ---- Arrangement by page height ---------------------------------------------------------------------

/// Where the four frames and the three buttons (save, test print, reset) stand, in page pixels.
struct Arrangement
{
    std::array<QRect, 4> frames;
    std::array<QRect, 3> buttons;

    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

/// The page height up to which the compact arrangement holds.
inline constexpr int kCompactHeight = 680;

/// The page width the form was drawn for, and the narrowest page (the main window's smallest).
inline constexpr int kDesignWidth = 1260;
inline constexpr int kNarrowestWidth = 1100;

/// The arrangement for a page height: up to kCompactHeight the compact one (the frames closed up
/// five pixels apart under the first, which never moves, and the buttons in a column right of the
/// slip picture), above it the full one (the design positions, buttons in a row under the frames).
Arrangement arrangementFor(int pageHeight);

/// How far the slip picture and the column right of it move left on a page narrower than the
/// design: the frames give up the room right of their fields, down to the narrowest page.
int narrowing(int pageWidth);

/// The arrangement for a page size: as for its height, with the frames narrowed and the column of
/// buttons moved left by the narrowing; on a narrowed page the buttons stand in that column at
/// any height, as the frames leave no room for them in a row.
Arrangement arrangementFor(int pageHeight, int pageWidth);

} // namespace settingsform
