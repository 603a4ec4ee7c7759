/*
 * Checks the pure calibration-form logic in the settingsform namespace without creating any
 * widgets. It covers the default texts and focus codes in field order, how loaded record values
 * become texts with per-column decimals, and how a field's text is read back as a number for
 * saving. It also covers how refused fields are named in one message, the area a square pen stroke
 * covers, which focus codes produce preview strokes, and which frame and button rectangles the
 * page uses for a given height and width. Each test calls a free function with literal inputs and
 * compares the result with literal expectations.
 */
#include "SettingsForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

// Readable failures for the text comparisons below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace settingsform;

// Fills the slots of a FieldTexts from index 0 in list order, converting each UTF-8 literal to a
// QString; every caller passes all seventeen field texts.
FieldTexts texts(std::initializer_list<const char*> list)
{
    FieldTexts t;
    int i = 0;
    for (const char* s : list)
        t[i++] = QString::fromUtf8(s);
    return t;
}

TEST(CalibrationFields, DefaultsAndFocusCodesInFieldOrder)
{
    // Defaults in field order: zoom with four decimals, offsets with two, slip and column sizes
    // with one, marker values with two.
    const FieldTexts defaults = texts({ "1.0111", "1.0011", "1.60", "1.30", "99.0", "220.0", "75.0", "22.5", "10.0",
                                        "30.0", "24.5", "2.90", "1.70", "1.40", "1.60", "4.95", "3.50" });
    EXPECT_EQ(defaultTexts(), defaults);
    // Codes repeat where fields share one preview mark: both zoom fields use 0, and the two fields
    // of the first marker's place use 10. Offsets come last in the code order (13, 14) although
    // they are third and fourth in field order.
    const qint64 codes[kFieldCount] = { 0, 0, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12 };
    const char* const names[kFieldCount]
        = { "txtZoomX",   "txtZoomY",    "txtOffsetX",  "txtOffsetY",   "txtSchedLarg", "txtSchedAlt",
            "txtColLarg", "txtColAlt",   "txtColIniX",  "txtColIniY",   "txtColDistY",  "txtMarcLarg",
            "txtMarcAlt", "txtMarcIniX", "txtMarcIniY", "txtMarcDistX", "txtMarcDistY" };
    // Name and code are checked per index, so a reordering of calibrationFields() fails at the
    // exact index it touches.
    for (int i = 0; i < kFieldCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(calibrationFields()[i].name, names[i]);
        EXPECT_EQ(calibrationFields()[i].focusCode, codes[i]);
    }
}

TEST(CalibrationFields, LoadedTextsTakeEachColumnWithItsDecimals)
{
    // Each column is rounded to its own decimals: 1.23456 becomes "1.2346" at four, 2.346 becomes
    // "2.35" at two, and 98.76 becomes "98.8" at one. Values below one lose the leading zero, so
    // 0.5 shows as ".5000".
    IM01_IMP_STAMPANTE r;
    r.IM01_ZOOMX = 1.23456;
    r.IM01_ZOOMY = 0.5;
    r.IM01_OFFSET_LEFT = 2.346;
    r.IM01_OFFSET_TOP = -1.5;
    r.IM01_SCHED_LARGHEZZA = 98.76;
    r.IM01_SCHED_ALTEZZA = 221;
    r.IM01_COL_LARGHEZZA = 74.4;
    r.IM01_COL_ALTEZZA = 22.56;
    r.IM01_COL_INI_X = 11;
    r.IM01_COL_INI_Y = 31.2;
    r.IM01_COL_DIST_Y = 24.6;
    r.IM01_MARC_LARGHEZZA = 3;
    r.IM01_MARC_ALTEZZA = 1.75;
    r.IM01_MARC_INI_X = 1.5;
    r.IM01_MARC_INI_Y = 1.7;
    r.IM01_MARC_DIST_X = 5.01;
    r.IM01_MARC_DIST_Y = 3.6;
    EXPECT_EQ(loadedTexts(r),
              texts({ "1.2346", ".5000", "2.35", "-1.50", "98.8", "221.0", "74.4", "22.6", "11.0", "31.2", "24.6",
                      "3.00", "1.75", "1.50", "1.70", "5.01", "3.60" }));
}

TEST(CalibrationFields, ReadingAFieldForSaving)
{
    // readValue reads the longest leading number after skipping spaces. It accepts ',' as the
    // decimal point and an optional sign, and stops at the first character that cannot continue
    // the number. So " 12abc" gives 12, "1e5" gives 1 because no exponent is read, and "1.2.3"
    // gives 1.2. Text with no digit before or after the point gives no value.
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        { "1.5", 1.5 },
        { "1,5", 1.5 },
        { " 12abc", 12 },
        { "-3", -3 },
        { "+2", 2 },
        { ".5", 0.5 },
        { ",25", 0.25 },
        { "5.", 5 },
        { "1e5", 1 },
        { "1.2.3", 1.2 },
        { "0", 0 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "-", std::nullopt },
        { ".", std::nullopt },
        { "  ", std::nullopt },
        { "x1", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readValue(QString::fromUtf8(c.text)), c.value);
    }
    // A run of 400 nines is beyond the range of double (about 1.8e308), and it reads as no number
    // rather than as a value.
    EXPECT_EQ(readValue(QString(400, QLatin1Char('9'))), std::nullopt);
}

TEST(CalibrationFields, ASaveReadsEveryFieldOrNamesTheFieldsWithoutANumber)
{
    // Starts from the defaults so that only the two edited fields differ. One is in comma form and
    // one has a unit suffix; both still read.
    FieldTexts t = defaultTexts();
    t[0] = QStringLiteral("1,0222");
    t[16] = QStringLiteral("3.75mm");
    const Reading good = readFields(t);
    EXPECT_TRUE(good.refused.isEmpty());
    // The record is always written with ID 1, the single calibration row.
    EXPECT_EQ(good.record.IM01_ID, 1);
    EXPECT_DOUBLE_EQ(good.record.IM01_ZOOMX, 1.0222);
    EXPECT_DOUBLE_EQ(good.record.IM01_ZOOMY, 1.0011);
    EXPECT_DOUBLE_EQ(good.record.IM01_SCHED_ALTEZZA, 220);
    EXPECT_DOUBLE_EQ(good.record.IM01_COL_DIST_Y, 24.5);
    EXPECT_DOUBLE_EQ(good.record.IM01_MARC_DIST_Y, 3.75);

    // An empty field and a non-numeric one are both refused. refused lists their labels in field
    // order, not their texts.
    t[7] = QString();
    t[11] = QStringLiteral("abc");
    const Reading bad = readFields(t);
    EXPECT_EQ(bad.refused,
              QStringList({ QStringLiteral("Altezza colonna (mm)"), QStringLiteral("Larghezza marcatore (mm)") }));
    // With two or more labels the message uses the plural verb "contengono"; with exactly one it
    // uses "contiene".
    EXPECT_EQ(refusalText(bad.refused),
              QStringLiteral("Impostazioni non salvate: \"Altezza colonna (mm)\", \"Larghezza marcatore (mm)\" non "
                             "contengono un numero."));
    EXPECT_EQ(refusalText({ QStringLiteral("Zoom in altezza (%)") }),
              QStringLiteral("Impostazioni non salvate: \"Zoom in altezza (%)\" non contiene un numero."));
}

TEST(PreviewMarks, TheSquarePenCoversThePixelsRightOfAndBelowEachPoint)
{
    // Wraps strokeArea so cases read as coordinates. The square pen covers from each endpoint to
    // endpoint plus pen on both axes. For example, x = 294 with pen 6 spans x 294..300, and y
    // 0..20 becomes 0..26.
    const auto area = [](double x1, double y1, double x2, double y2, double pen) {
        return strokeArea({ QLineF(x1, y1, x2, y2), pen });
    };
    using P = QPointF;
    // A 6-pixel upright line at x = W − 6 ends flush with the right edge W = 300.
    EXPECT_EQ(area(294, 0, 294, 20, 6), QList<P>({ P(294, 0), P(300, 0), P(300, 26), P(294, 26) }));
    // Drawn either way round, a level line covers the same pixels.
    EXPECT_EQ(area(294, 0, 274, 0, 6), QList<P>({ P(274, 0), P(300, 0), P(300, 6), P(274, 6) }));
    // A zero-length line still covers one pen square: 27..31 by 84..88 for pen 4.
    EXPECT_EQ(area(27, 84, 27, 84, 4), QList<P>({ P(27, 84), P(31, 84), P(31, 88), P(27, 88) }));
    // A diagonal covers a six-corner hull. It runs along the start square's top edge and the end
    // square's right and bottom edges, then back along the start square's left edge.
    EXPECT_EQ(area(0, 0, 294, 654, 6), QList<P>({ P(0, 0), P(6, 0), P(300, 654), P(300, 660), P(294, 660), P(0, 6) }));
    EXPECT_EQ(area(294, 0, 0, 654, 6), QList<P>({ P(294, 0), P(300, 0), P(300, 6), P(6, 660), P(0, 660), P(0, 654) }));
    // The area does not depend on which end the line starts from.
    EXPECT_EQ(area(0, 654, 294, 0, 6), area(294, 0, 0, 654, 6));
}

TEST(PreviewMarks, OnlyTheFifteenCodesMarkAnything)
{
    // Codes outside 0..14 draw nothing; each code within the range draws at least one stroke.
    for (qint64 code : { -1, 15, 99 })
        EXPECT_TRUE(previewStrokes(code, 300, 660).empty()) << code;
    for (qint64 code = 0; code <= 14; ++code)
        EXPECT_FALSE(previewStrokes(code, 300, 660).empty()) << code;
    // The marks' places are fixed drawings: the horizontal pitch's fourteenth dot.
    const std::vector<PenStroke> pitch = previewStrokes(11, 300, 660);
    // The horizontal pitch is fourteen dots 15.2 pixels apart from x = 40, so the last one is at
    // 40 + 13 × 15.2, drawn with a 4-pixel pen.
    ASSERT_EQ(pitch.size(), 14u);
    EXPECT_NEAR(pitch.back().line.x1(), 40 + 13 * 15.2, 1e-9);
    EXPECT_EQ(pitch.back().pen, 4);
}

TEST(Arrangement, CompactUpTo680FullFrom681)
{
    // Compact: the frames are shorter and closer together, and the buttons stack 40 pixels apart
    // in the right column at x = 1019.
    const Arrangement compact {
        { QRect(5, 25, 690, 125), QRect(5, 155, 690, 65), QRect(5, 225, 690, 185), QRect(5, 415, 690, 185) },
        { QRect(1019, 485, 210, 30), QRect(1019, 525, 210, 30), QRect(1019, 565, 210, 30) },
    };
    // Full: taller frames, with the buttons in one row under the last frame at y = 650.
    const Arrangement full {
        { QRect(5, 25, 690, 130), QRect(5, 165, 690, 70), QRect(5, 245, 690, 190), QRect(5, 445, 690, 190) },
        { QRect(5, 650, 225, 30), QRect(242, 650, 220, 30), QRect(474, 650, 220, 30) },
    };
    // Any height up to and including 680 is compact, even zero; 681 and above is full.
    for (int height : { 0, 605, 679, 680 })
        EXPECT_EQ(arrangementFor(height), compact) << height;
    for (int height : { 681, 719, 2000 })
        EXPECT_EQ(arrangementFor(height), full) << height;
    // At the window's smallest page height (605) the compact arrangement still fits.
    EXPECT_LE(compact.frames[3].bottom() + 1, 605);
    EXPECT_LE(compact.buttons[2].bottom() + 1, 605);
}

TEST(Arrangement, ANarrowPageNarrowsTheFramesAndTakesTheButtonsLeft)
{
    const struct
    {
        int width;
        int narrowing;
    } widths[] = { { 2000, 0 }, { 1260, 0 }, { 1259, 1 }, { 1229, 31 }, { 1100, 160 }, { 900, 160 } };
    for (const auto& w : widths) {
        EXPECT_EQ(narrowing(w.width), w.narrowing) << w.width;
        for (int height : { 605, 680, 681, 719 }) {
            SCOPED_TRACE(std::to_string(w.width) + 'x' + std::to_string(height));
            const Arrangement a = arrangementFor(height, w.width);
            const Arrangement byHeight = arrangementFor(height);
            for (size_t i = 0; i < a.frames.size(); ++i)
                EXPECT_EQ(a.frames[i], byHeight.frames[i].adjusted(0, 0, -w.narrowing, 0));
            if (w.narrowing == 0) {
                EXPECT_EQ(a.buttons, byHeight.buttons);
            } else {
                // When the page is narrowed, the buttons take the compact right-column places
                // shifted left, even at full heights such as 719.
                EXPECT_EQ(a.buttons[0], QRect(1019 - w.narrowing, 485, 210, 30));
                EXPECT_EQ(a.buttons[1], QRect(1019 - w.narrowing, 525, 210, 30));
                EXPECT_EQ(a.buttons[2], QRect(1019 - w.narrowing, 565, 210, 30));
            }
        }
    }
    // The narrowest frames still hold the second column of fields (275 to 525) with the margin the
    // first has on the left (10).
    EXPECT_EQ(arrangementFor(719, 1100).frames[0], QRect(5, 25, 530, 130));
}

} // namespace
