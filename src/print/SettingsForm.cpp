/*
 * Connects the printer-settings page to the slip calibration and draws its guide marks. One static
 * table pairs each of the seventeen calibration values with a widget name, a caption, a record
 * column, a SlipSettings member, a decimal count and a number. loadedTexts and readFields convert
 * between a record and the fields' texts in that table's order, and refusalText reports the
 * captions readFields could not read. previewStrokes gives the pen strokes that mark a code on the
 * slip picture, and strokeArea gives the polygon each stroke covers. arrangementFor places four
 * frames and three buttons for the page height and, in its two-argument form, the width.
 */
#include "SettingsForm.h"

#include "mFunz.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace settingsform {

using printlayout::SlipSettings;

const std::array<CalibrationField, kFieldCount>& calibrationFields()
{
    using R = IM01_IMP_STAMPANTE;
    // Index i of every FieldTexts follows this order, not the SlipSettings order. The last values
    // lie in 0..14, the codes previewStrokes handles; both zooms share 0 and both marker insets
    // share 10.
    static const std::array<CalibrationField, kFieldCount> fields { {
        { "txtZoomX", "Zoom in larghezza (%)", &R::IM01_ZOOMX, &SlipSettings::ZoomX, 4, 0 },
        { "txtZoomY", "Zoom in altezza (%)", &R::IM01_ZOOMY, &SlipSettings::ZoomY, 4, 0 },
        { "txtOffsetX", "Offset dal lato sinistro (mm)", &R::IM01_OFFSET_LEFT, &SlipSettings::OffsetLeft, 2, 13 },
        { "txtOffsetY", "Offset dall'alto (mm)", &R::IM01_OFFSET_TOP, &SlipSettings::OffsetTop, 2, 14 },
        { "txtSchedLarg", "Larghezza schedina (mm)", &R::IM01_SCHED_LARGHEZZA, &SlipSettings::SchedinaLarghezza, 1, 1 },
        { "txtSchedAlt", "Altezza schedina (mm)", &R::IM01_SCHED_ALTEZZA, &SlipSettings::SchedinaAltezza, 1, 2 },
        { "txtColLarg", "Larghezza colonna (mm)", &R::IM01_COL_LARGHEZZA, &SlipSettings::ColonnaLarghezza, 1, 3 },
        { "txtColAlt", "Altezza colonna (mm)", &R::IM01_COL_ALTEZZA, &SlipSettings::ColonnaAltezza, 1, 4 },
        { "txtColIniX", "Distanza colonna lato sinistro (mm)", &R::IM01_COL_INI_X, &SlipSettings::ColonnaInizioX, 1,
          5 },
        { "txtColIniY", "Distanza colonna dall'alto (mm)", &R::IM01_COL_INI_Y, &SlipSettings::ColonnaInizioY, 1, 6 },
        { "txtColDistY", "Distanza tra le colonne (mm)", &R::IM01_COL_DIST_Y, &SlipSettings::ColonnaDistanzaY, 1, 7 },
        { "txtMarcLarg", "Larghezza marcatore (mm)", &R::IM01_MARC_LARGHEZZA, &SlipSettings::MarcatoreLarghezza, 2, 8 },
        { "txtMarcAlt", "Altezza marcatore (mm)", &R::IM01_MARC_ALTEZZA, &SlipSettings::MarcatoreAltezza, 2, 9 },
        { "txtMarcIniX", "Inizio marcatore lato sinistro (mm)", &R::IM01_MARC_INI_X, &SlipSettings::MarcatoreInizioX, 2,
          10 },
        { "txtMarcIniY", "Inizio marcatore dall'alto (mm)", &R::IM01_MARC_INI_Y, &SlipSettings::MarcatoreInizioY, 2,
          10 },
        { "txtMarcDistX", "Distanza marcatori orizzontale (mm)", &R::IM01_MARC_DIST_X,
          &SlipSettings::MarcatoreDistanzaX, 2, 11 },
        { "txtMarcDistY", "Distanza marcatori verticale (mm)", &R::IM01_MARC_DIST_Y, &SlipSettings::MarcatoreDistanzaY,
          2, 12 },
    } };
    return fields;
}

FieldTexts loadedTexts(const IM01_IMP_STAMPANTE& record)
{
    FieldTexts texts;
    for (int i = 0; i < kFieldCount; ++i) {
        const CalibrationField& f = calibrationFields()[i];
        // Reads the column through its member pointer and formats it with the entry's decimal
        // count.
        texts[i] = mFunz::FormatText(record.*f.column, f.decimals);
    }
    return texts;
}

FieldTexts defaultTexts()
{
    // Goes through slipRecord so the defaults are formatted exactly as a loaded record would be.
    return loadedTexts(printlayout::slipRecord(SlipSettings {}));
}

std::optional<double> readValue(const QString& text)
{
    // Takes an optional sign, digits and a point after optional blanks, ignoring whatever follows:
    // "2.5 mm" reads 2.5, ".5" reads 0.5 and "mm" is refused.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    // Commas become points first, so "1,5" reads 1.5 and "1,234" reads 1.234.
    const QRegularExpressionMatch match = leading.match(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    // A digit string that does not come out as a finite double is refused instead of stored.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

Reading readFields(const FieldTexts& texts)
{
    Reading reading;
    // The same row id that slipRecord writes.
    reading.record.IM01_ID = 1;
    for (int i = 0; i < kFieldCount; ++i) {
        const CalibrationField& f = calibrationFields()[i];
        // A refused field leaves its column as the default-constructed record holds it and adds
        // its caption to refused.
        if (const std::optional<double> value = readValue(texts[i]))
            reading.record.*f.column = *value;
        else
            reading.refused << QString::fromUtf8(f.caption);
    }
    return reading;
}

QString refusalText(const QStringList& captions)
{
    QStringList quoted;
    for (const QString& caption : captions)
        quoted << QLatin1Char('"') + caption + QLatin1Char('"');
    // The verb agrees with the count: one caption ends with "non contiene un numero.", two or more
    // with "non contengono un numero.".
    return QStringLiteral("Impostazioni non salvate: ") + quoted.join(QStringLiteral(", "))
        + (captions.size() == 1 ? QStringLiteral(" non contiene un numero.")
                                : QStringLiteral(" non contengono un numero."));
}

// ---- Marks on the slip picture ------------------------------------------------------------------------

std::vector<PenStroke> previewStrokes(qint64 focusCode, double width, double height)
{
    const double W = width;
    const double H = height;
    std::vector<PenStroke> strokes;
    // line captures pen by reference, so a case that sets it first draws all its strokes at that
    // width; otherwise 6 applies.
    double pen = 6;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        strokes.push_back({ QLineF(x1, y1, x2, y2), pen });
    };
    const auto dot = [&](double x, double y) { line(x, y, x, y); };
    switch (focusCode) {
    case 0:
        // Ends stop at W − 6 and H − 6 because strokeArea extends a stroke by the pen width right
        // and down, so a 6-wide stroke reaches exactly W and H.
        line(0, 0, W - 6, H - 6);
        line(0, 0, 20, 0);
        line(0, 0, 0, 20);
        line(W - 6, 0, W - 26, 0);
        line(W - 6, 0, W - 6, 20);
        line(W - 6, 0, 0, H - 6);
        line(0, H - 6, 0, H - 26);
        line(0, H - 6, 20, H - 6);
        line(W - 6, H - 6, W - 26, H - 6);
        line(W - 6, H - 6, W - 6, H - 26);
        break;
    case 1:
        line(0, 30, W - 6, 30);
        line(0, 25, 0, 35);
        line(W - 6, 25, W - 6, 35);
        break;
    case 2:
        line(W - 30, 0, W - 30, H - 6);
        line(W - 35, 0, W - 25, 0);
        line(W - 35, H - 6, W - 25, H - 6);
        break;
    case 3:
        line(28, 75, W - 51, 75);
        line(28, 70, 28, 80);
        line(W - 51, 70, W - 51, 80);
        break;
    case 4:
        line(W - 40, 85, W - 40, 145);
        line(W - 45, 85, W - 35, 85);
        line(W - 45, 145, W - 35, 145);
        break;
    case 5:
        line(0, 90, 22, 90);
        line(0, 85, 0, 95);
        line(22, 85, 22, 95);
        break;
    case 6:
        line(40, 0, 40, 80);
        line(35, 0, 45, 0);
        line(35, 80, 45, 80);
        break;
    case 7:
        pen = 3;
        line(20, 84, 20, 157);
        line(15, 84, 25, 84);
        line(15, 157, 25, 157);
        line(W - 45, 84, W - 45, 157);
        line(W - 50, 84, W - 40, 84);
        line(W - 50, 157, W - 40, 157);
        break;
    case 8:
        pen = 4;
        line(28, 86, 36, 86);
        break;
    case 9:
        pen = 4;
        line(37, 86, 37, 92);
        break;
    case 10:
        pen = 4;
        dot(27, 84);
        break;
    case 11: {
        pen = 4;
        // The places are summed, not multiplied, so they land where the sums put them.
        double x = 40;
        // The dots fall at x = 40, 55.2, 70.4 and so on, up to 40 + 13 × 15.2 = 237.6.
        for (int k = 0; k < 14; ++k, x += 15.2)
            dot(x, 89);
        break;
    }
    case 12: {
        pen = 4;
        double y = 95;
        // Five dots down the same column at y = 95, 105.5, 116, 126.5 and 137.
        for (int k = 0; k < 5; ++k, y += 10.5)
            dot(33, y);
        break;
    }
    case 13:
        line(0, 0, 0, H - 6);
        break;
    case 14:
        line(0, 0, W - 6, 0);
        break;
    // Any other code yields no strokes.
    default:
        break;
    }
    return strokes;
}

QList<QPointF> strokeArea(const PenStroke& stroke)
{
    // Treats the pen as an n-wide square whose top-left corner slides along the line, and returns
    // the outline of the area it sweeps.
    const double n = stroke.pen;
    QPointF p = stroke.line.p1();
    QPointF q = stroke.line.p2();
    // From the upper end down (or from the left end along a level line).
    if (q.y() < p.y() || (q.y() == p.y() && q.x() < p.x()))
        std::swap(p, q);
    // A level or upright stroke covers a rectangle: the dot (27, 84) with pen 4 gives (27, 84),
    // (31, 84), (31, 88) and (27, 88).
    if (p.x() == q.x() || p.y() == q.y()) {
        const double left = std::min(p.x(), q.x());
        const double right = std::max(p.x(), q.x()) + n;
        return { QPointF(left, p.y()), QPointF(right, p.y()), QPointF(right, q.y() + n), QPointF(left, q.y() + n) };
    }
    if (q.x() > p.x()) {
        // Down and to the right: the square's upper-right and lower-left corners bound the band.
        return { p, p + QPointF(n, 0), q + QPointF(n, 0), q + QPointF(n, n), q + QPointF(0, n), p + QPointF(0, n) };
    }
    // Down and to the left: its upper-left and lower-right corners do.
    return { p, p + QPointF(n, 0), p + QPointF(n, n), q + QPointF(n, n), q + QPointF(0, n), q };
}

// ---- Arrangement by page height ---------------------------------------------------------------------

Arrangement arrangementFor(int pageHeight)
{
    constexpr int kFrameLeft = 5;
    constexpr int kFrameWidth = 690;
    constexpr int kButtonHeight = 30;
    constexpr int kFirstFrameTop = 25;
    Arrangement a;
    // Compact pages stack the frames 5 apart from 25, at tops 25, 155, 225 and 415. The buttons go
    // in a column at x = 1019, y = 485, 525 and 565.
    if (pageHeight <= kCompactHeight) {
        const int heights[] = { 125, 65, 185, 185 };
        int top = kFirstFrameTop;
        for (int i = 0; i < 4; ++i) {
            a.frames[i] = QRect(kFrameLeft, top, kFrameWidth, heights[i]);
            top += heights[i] + 5;
        }
        for (int i = 0; i < 3; ++i)
            a.buttons[i] = QRect(1019, 485 + i * (kButtonHeight + 10), 210, kButtonHeight);
    } else {
        // Taller pages use fixed tops and slightly taller frames, with the three buttons in one
        // row at y = 650.
        const int tops[] = { kFirstFrameTop, 165, 245, 445 };
        const int heights[] = { 130, 70, 190, 190 };
        for (int i = 0; i < 4; ++i)
            a.frames[i] = QRect(kFrameLeft, tops[i], kFrameWidth, heights[i]);
        a.buttons = { QRect(5, 650, 225, kButtonHeight), QRect(242, 650, 220, kButtonHeight),
                      QRect(474, 650, 220, kButtonHeight) };
    }
    return a;
}

int narrowing(int pageWidth)
{
    // How much narrower than kDesignWidth the page is, never negative and at most kDesignWidth −
    // kNarrowestWidth; a page at or above the design width gives 0.
    return std::clamp(kDesignWidth - pageWidth, 0, kDesignWidth - kNarrowestWidth);
}

Arrangement arrangementFor(int pageHeight, int pageWidth)
{
    const int shift = narrowing(pageWidth);
    if (shift == 0)
        return arrangementFor(pageHeight);
    Arrangement a = arrangementFor(pageHeight);
    for (QRect& frame : a.frames)
        frame.setWidth(frame.width() - shift);
    // A narrowed page keeps the frames' tops and heights but takes shift off their width. Its
    // buttons come from the arrangement for height 0, moved left by shift, whatever the real
    // height.
    const Arrangement compact = arrangementFor(0);
    for (size_t i = 0; i < a.buttons.size(); ++i)
        a.buttons[i] = compact.buttons[i].translated(-shift, 0);
    return a;
}

} // namespace settingsform
