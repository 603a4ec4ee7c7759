/*
 * Turns calibration and report data into plain page geometry for the printing code. For play
 * slips, slipGeometry scales SlipSettings millimetres to drawing units. The block and mark
 * functions then place the 15 × 6 grid of numbers 1..90 in blocks 1..5, and slipPages splits a
 * system's columns five to a slip. For the A4 report, headerLayout first lists the header's
 * drawing items and returns where the body starts. bodyPlan turns that top and the printable area
 * into rows per column and per page, which rowPlace and pageCount then use. Nothing here paints;
 * callers replay the results.
 */
#include "PrintLayout.h"

#include "RecordSet.h"
#include "mFunz.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace printlayout {

// ---- Play slip --------------------------------------------------------------------------------------

SlipSettings slipSettingsFrom(const IM01_IMP_STAMPANTE& r)
{
    // The inverse of slipRecord: each IM01 column goes to the matching field with no range check.
    // A zero or non-finite slip size therefore passes through and must be caught by
    // hasUsableSlipSize before slipGeometry divides by it.
    SlipSettings s;
    s.ZoomX = r.IM01_ZOOMX;
    s.ZoomY = r.IM01_ZOOMY;
    s.OffsetLeft = r.IM01_OFFSET_LEFT;
    s.OffsetTop = r.IM01_OFFSET_TOP;
    s.SchedinaLarghezza = r.IM01_SCHED_LARGHEZZA;
    s.SchedinaAltezza = r.IM01_SCHED_ALTEZZA;
    s.ColonnaInizioX = r.IM01_COL_INI_X;
    s.ColonnaInizioY = r.IM01_COL_INI_Y;
    s.ColonnaDistanzaY = r.IM01_COL_DIST_Y;
    s.ColonnaLarghezza = r.IM01_COL_LARGHEZZA;
    s.ColonnaAltezza = r.IM01_COL_ALTEZZA;
    s.MarcatoreInizioX = r.IM01_MARC_INI_X;
    s.MarcatoreInizioY = r.IM01_MARC_INI_Y;
    s.MarcatoreDistanzaX = r.IM01_MARC_DIST_X;
    s.MarcatoreDistanzaY = r.IM01_MARC_DIST_Y;
    s.MarcatoreLarghezza = r.IM01_MARC_LARGHEZZA;
    s.MarcatoreAltezza = r.IM01_MARC_ALTEZZA;
    return s;
}

IM01_IMP_STAMPANTE slipRecord(const SlipSettings& s)
{
    IM01_IMP_STAMPANTE r;
    // The calibration lives in the row with id 1; record fields not set here keep whatever the
    // default-constructed record holds.
    r.IM01_ID = 1;
    r.IM01_ZOOMX = s.ZoomX;
    r.IM01_ZOOMY = s.ZoomY;
    r.IM01_OFFSET_LEFT = s.OffsetLeft;
    r.IM01_OFFSET_TOP = s.OffsetTop;
    r.IM01_SCHED_LARGHEZZA = s.SchedinaLarghezza;
    r.IM01_SCHED_ALTEZZA = s.SchedinaAltezza;
    r.IM01_COL_INI_X = s.ColonnaInizioX;
    r.IM01_COL_INI_Y = s.ColonnaInizioY;
    r.IM01_COL_DIST_Y = s.ColonnaDistanzaY;
    r.IM01_COL_LARGHEZZA = s.ColonnaLarghezza;
    r.IM01_COL_ALTEZZA = s.ColonnaAltezza;
    r.IM01_MARC_INI_X = s.MarcatoreInizioX;
    r.IM01_MARC_INI_Y = s.MarcatoreInizioY;
    r.IM01_MARC_DIST_X = s.MarcatoreDistanzaX;
    r.IM01_MARC_DIST_Y = s.MarcatoreDistanzaY;
    r.IM01_MARC_LARGHEZZA = s.MarcatoreLarghezza;
    r.IM01_MARC_ALTEZZA = s.MarcatoreAltezza;
    return r;
}

bool hasUsableSlipSize(const SlipSettings& s)
{
    // NaN fails both tests, so a NaN length is refused along with zero, negative and infinite
    // ones.
    const auto usable = [](double length) { return std::isfinite(length) && length > 0.0; };
    return usable(s.SchedinaLarghezza) && usable(s.SchedinaAltezza);
}

qint64 GetPosXX(qint64 n)
{
    // Numbers run left to right in rows of 15: for 17, (17 − 1) % 15 + 1 = 2; for 90, 89 % 15 + 1
    // = 15.
    return n >= 1 && n <= 90 ? (n - 1) % 15 + 1 : 0;
}

qint64 GetPosYY(qint64 n)
{
    // The matching row: 17 gives 16 / 15 + 1 = 2 and 90 gives 89 / 15 + 1 = 6.
    return n >= 1 && n <= 90 ? (n - 1) / 15 + 1 : 0;
}

SlipGeometry slipGeometry(const SlipSettings& settings, double pageWidth, double pageHeight)
{
    // Units per millimetre are the page size over the slip size, times the zoom: a page 990 units
    // wide with a 99 mm slip and ZoomX 1.0 gives sx = 10.
    return { settings, pageWidth / settings.SchedinaLarghezza * settings.ZoomX,
             pageHeight / settings.SchedinaAltezza * settings.ZoomY };
}

double blockLeft(const SlipGeometry& g)
{
    // All blocks share this left edge; only their tops differ. With the defaults (10 + 1.6 mm) and
    // sx = 10 it is 116.
    return (g.settings.ColonnaInizioX + g.settings.OffsetLeft) * g.sx;
}

double blockTop(const SlipGeometry& g, int block)
{
    // Blocks are stacked ColonnaDistanzaY apart: with the defaults and sy = 10, block 1 starts at
    // (30 + 1.3) × 10 = 313 and block 2 at 313 + 245 = 558.
    return (g.settings.ColonnaInizioY + g.settings.OffsetTop) * g.sy
        + g.sy * g.settings.ColonnaDistanzaY * static_cast<double>(block - 1);
}

QRectF markRect(const SlipGeometry& g, qint64 gridColumn, qint64 gridRow, int block)
{
    const SlipSettings& s = g.settings;
    // The block's left edge plus the first mark's inset plus one horizontal pitch per column
    // before this one. Column 2 with the defaults and sx = 10 gives 49.5 + 14 + 116 = 179.5.
    const double left = static_cast<double>(gridColumn - 1) * (g.sx * s.MarcatoreDistanzaX)
        + (g.sx * s.MarcatoreInizioX + blockLeft(g));
    // Likewise down: (row − 1) vertical pitches below the block's top plus the first mark's top
    // inset.
    const double top = static_cast<double>(gridRow - 1) * (g.sy * s.MarcatoreDistanzaY)
        + (blockTop(g, block) + g.sy * s.MarcatoreInizioY);
    return { left, top, g.sx * s.MarcatoreLarghezza, g.sy * s.MarcatoreAltezza };
}

QRectF numberMarkRect(const SlipGeometry& g, qint64 number, int block)
{
    // A number outside 1..90 maps to column and row 0, so a rect still comes back, outside the
    // grid, rather than an error.
    return markRect(g, GetPosXX(number), GetPosYY(number), block);
}

QPointF testTitleOrigin(const SlipGeometry& g)
{
    // Fixed millimetre offsets from the calibrated corner, 15 across and 26 down, each scaled by
    // its own axis.
    return { (g.settings.OffsetLeft + 15) * g.sx, (g.settings.OffsetTop + 26) * g.sy };
}

QPointF testLabelOrigin(const SlipGeometry& g, int block)
{
    return { (g.settings.OffsetLeft + 2) * g.sx, blockTop(g, block) + 5 * g.sx };
}

QRectF testBlockOutline(const SlipGeometry& g, int block)
{
    return { blockLeft(g), blockTop(g, block), g.settings.ColonnaLarghezza * g.sx, g.settings.ColonnaAltezza * g.sy };
}

std::vector<SlipPage> slipPages(qint64 columnCount, qint64 start, bool all)
{
    constexpr qint64 kBlocks = 5;
    // first is the 0-based index of the slip's first column; a start of 0 or below behaves as 1.
    qint64 first = std::max<qint64>(start, 1) - 1;
    std::vector<SlipPage> pages;
    for (;;) {
        // The columns left, capped at five and floored at zero, so a start beyond the count yields
        // one empty slip.
        const qint64 onPage = std::clamp<qint64>(columnCount - first, 0, kBlocks);
        pages.push_back({ first, static_cast<int>(onPage) });
        // Stops once the remaining columns fit on the slip just added. 12 columns from 1 give
        // slips of 5, 5 and 2, while 10 columns give exactly two slips with no empty third.
        if (!all || columnCount - first <= kBlocks)
            return pages;
        first += kBlocks;
    }
}

// ---- A4 report: body --------------------------------------------------------------------------------

namespace {

// The body's left margin, shared by the first column of rows and by the conditions grid of the
// header.
constexpr int kLeftMargin = 10;
/// Keeps the int arithmetic of the places safe on an absurdly large area.
constexpr double kMaxCount = 1.0e6;

} // namespace

BodyPlan bodyPlan(double printableWidth, double printableHeight, int bodyTop)
{
    BodyPlan plan;
    plan.bodyTop = bodyTop;
    const double below = printableHeight - bodyTop;
    // With one row pitch or less below bodyTop, rowsPerColumn keeps its default of 1. Otherwise
    // the ceiling counts every row whose bottom edge bodyTop + k × 20 stays under the height. For
    // example, 610 units below gives 31 rows, the last at bodyTop + 600.
    if (below > kRowPitch)
        plan.rowsPerColumn = static_cast<int>(std::min(std::ceil(below / kRowPitch), kMaxCount));
    // The width left for more columns after the first row and the margin. A width of 540 gives
    // 434, so ceil(434 / 112) = 4 columns at x = 10, 122, 234 and 346.
    const double across = printableWidth - kRowWidth - kLeftMargin;
    if (across > kColumnPitch)
        plan.columnsPerPage = static_cast<int>(std::min(std::ceil(across / kColumnPitch), kMaxCount));
    // With no room for a row beside the margin, the page ends after every row, whatever the height.
    plan.rowsPerPage = across > 0 ? qint64 { plan.rowsPerColumn } * plan.columnsPerPage : 1;
    return plan;
}

RowPlace rowPlace(const BodyPlan& plan, qint64 index)
{
    // rowsPerPage is at least 1 in any plan from bodyPlan, so the modulo and division are defined;
    // on a page, rows fill a column top to bottom before moving right.
    const qint64 onPage = index % plan.rowsPerPage;
    RowPlace place;
    // With 30 rows per column and 4 columns (120 a page), index 125 lands on page 2 at x = 10, y =
    // bodyTop + 100, and index 35 on page 1 at x = 122, y = bodyTop + 100.
    place.page = index / plan.rowsPerPage + 1;
    place.x = kLeftMargin + static_cast<int>(onPage / plan.rowsPerColumn) * kColumnPitch;
    place.y = plan.bodyTop + static_cast<int>(onPage % plan.rowsPerColumn) * kRowPitch;
    return place;
}

qint64 pageCount(const BodyPlan& plan, qint64 columnCount)
{
    // A ceiling of columnCount / rowsPerPage: with 120 rows a page, 120 columns need 1 page and
    // 121 need 2; zero or negative counts still give the header page.
    return columnCount <= 0 ? 1 : (columnCount - 1) / plan.rowsPerPage + 1;
}

QRectF rowOutline(const RowPlace& place)
{
    // place.y is the row's bottom edge, so the outline rises kBoxSide above it and spans all six
    // boxes.
    return { double(place.x), double(place.y - kBoxSide), double(kRowWidth), double(kBoxSide) };
}

std::array<QLineF, 5> rowSeparators(const RowPlace& place)
{
    std::array<QLineF, 5> lines;
    for (int i = 1; i <= 5; ++i) {
        // The i-th separator sits i boxes right of the row's left edge; the sixth box's right side
        // is the outline itself, hence five lines.
        const double x = place.x + kBoxSide * i;
        lines[static_cast<size_t>(i - 1)] = QLineF(x, place.y - 1, x, place.y - kBoxSide);
    }
    return lines;
}

QPointF numberTextOrigin(const RowPlace& place, int box, double textWidth, double textHeight)
{
    // Centres the text in the box: a 10 × 12 text in box 0 starts at place.x + 3 with its baseline
    // at place.y − 2 − 2 = place.y − 4.
    return { place.x + kBoxSide * box + (kBoxSide - textWidth) / 2, (place.y - 2) - (kBoxSide - textHeight) / 2 };
}

// ---- A4 report: header ------------------------------------------------------------------------------

namespace {

/// Reads a row's keys and collects the items; after the first missing key every item is dropped,
/// so that the page keeps only what came before the failed read.
class HeaderWriter
{
public:
    explicit HeaderWriter(const QVariantMap& row)
        : m_row(row)
    { }

    // Returns an empty QVariant for a missing key and keeps the first such key; later misses leave
    // m_missing unchanged, so missingKey names the earliest failed read.
    QVariant read(const QString& key)
    {
        const auto it = m_row.constFind(key);
        if (it != m_row.constEnd())
            return it.value();
        if (m_missing.isEmpty())
            m_missing = key;
        return {};
    }
    QString textOf(const QString& key) { return RecordSet::toText(read(key)).trimmed(); }
    // Only a value converting to exactly 1 counts as set; any other value, or a missing key, reads
    // as unset.
    bool flagOf(const QString& key) { return RecordSet::toInt64(read(key)) == 1; }

    void drawText(double x, double y, const QString& text, Ink ink = Ink::Black)
    {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.ink = ink;
        item.origin = QPointF(x, y);
        item.text = text;
        add(std::move(item));
    }
    void drawRect(DrawItem::Kind kind, const QRectF& rect, Ink ink)
    {
        DrawItem item;
        item.kind = kind;
        item.ink = ink;
        item.rect = rect;
        add(std::move(item));
    }
    void drawLine(double x1, double y1, double x2, double y2)
    {
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        item.line = QLineF(x1, y1, x2, y2);
        add(std::move(item));
    }

    // Hands the items over by move, so it belongs after the last drawing call.
    HeaderLayout finish(int bodyTop) { return { std::move(m_items), bodyTop, m_missing }; }

private:
    // A drawing call's arguments are evaluated before add runs, so an item whose own text read the
    // missing key is dropped too.
    void add(DrawItem item)
    {
        if (m_missing.isEmpty())
            m_items.append(std::move(item));
    }

    // Held by reference: the row passed to the constructor must outlive the writer.
    const QVariantMap& m_row;
    QList<DrawItem> m_items;
    QString m_missing;
};

QString key(const char* name, const char* suffix = "")
{
    // For example, key("SS01_GRP_", "01_15") gives "SS01_GRP_01_15".
    return QString::fromLatin1(name) + QString::fromLatin1(suffix);
}

/// An entry of the conditions grid: its text, or none while its condition is inactive.
using ConditionEntry = std::function<std::optional<QString>(HeaderWriter&)>;

/// An entry "label" + minimum + " - " + maximum, active by the flag column name.
ConditionEntry spanEntry(const QString& label, const QString& name, const QString& min, const QString& max)
{
    // Captures by value because the lambda outlives this call. The flag is read first, so the min
    // and max keys are read only for an active condition; only then can a missing one stop the
    // header.
    return [=](HeaderWriter& w) -> std::optional<QString> {
        if (!w.flagOf(name))
            return std::nullopt;
        return label + w.textOf(min) + QStringLiteral(" - ") + w.textOf(max);
    };
}

/// An entry "label" + value, active by the flag column name.
ConditionEntry valueEntry(const QString& label, const QString& name, const QString& value)
{
    return [=](HeaderWriter& w) -> std::optional<QString> {
        if (!w.flagOf(name))
            return std::nullopt;
        return label + w.textOf(value);
    };
}

std::optional<QString> evenOddEntry(HeaderWriter& w)
{
    if (!w.flagOf(QStringLiteral("SS01_PARI_DISP")))
        return std::nullopt;
    QString text = QStringLiteral("Pari/Disp.: ");
    // Each allowed split adds its code and a comma: with 06 and 24 set, the text is "Pari/Disp.:
    // 06,24," before the chop.
    for (const char* split : { "06", "15", "24", "33", "42", "51", "60" }) {
        if (w.flagOf(key("SS01_PARI_DISP_", split)))
            text += QString::fromLatin1(split) + QLatin1Char(',');
    }
    // Drops the last comma, or the blank after the colon when no split is allowed.
    text.chop(1);
    return text;
}

/// The entries of the conditions grid, in their order.
std::vector<ConditionEntry> conditionEntries()
{
    // This order is the order of the grid's slots; an entry that returns no text takes no slot.
    std::vector<ConditionEntry> entries;
    entries.push_back(spanEntry(QStringLiteral("Somma: "), QStringLiteral("SS01_SOMMA_MIN_MAX"),
                                QStringLiteral("SS01_SOMMA_MIN_VAL"), QStringLiteral("SS01_SOMMA_MAX_VAL")));
    entries.push_back(evenOddEntry);
    entries.push_back(valueEntry(QStringLiteral("Distanza Minima: "), QStringLiteral("SS01_DISTANZA_MIN"),
                                 QStringLiteral("SS01_DISTANZA_MIN_VAL")));
    entries.push_back(valueEntry(QStringLiteral("Distanza Massima: "), QStringLiteral("SS01_DISTANZA_MAX"),
                                 QStringLiteral("SS01_DISTANZA_MAX_VAL")));
    for (const char* range :
         { "01_15", "16_30", "31_45", "46_60", "61_75", "76_90", "01_30", "31_60", "61_90", "01_45", "46_90" }) {
        const QString name = key("SS01_GRP_", range);
        // "01_15" gives the label "Gruppo (01-15): " and the keys SS01_GRP_01_15,
        // SS01_GRP_01_15_MIN and SS01_GRP_01_15_MAX.
        const QString label = QStringLiteral("Gruppo (%1): ").arg(QString::fromLatin1(range).replace(u'_', u'-'));
        entries.push_back(spanEntry(label, name, name + QStringLiteral("_MIN"), name + QStringLiteral("_MAX")));
    }
    entries.push_back(spanEntry(QStringLiteral("Gemelli: "), QStringLiteral("SS01_GEMELLI"),
                                QStringLiteral("SS01_GEMELLI_MIN"), QStringLiteral("SS01_GEMELLI_MAX")));
    entries.push_back(
        valueEntry(QStringLiteral("Fissa 1: "), QStringLiteral("SS01_FISSA1"), QStringLiteral("SS01_FISSA1_NUM")));
    entries.push_back(
        valueEntry(QStringLiteral("Fissa 2: "), QStringLiteral("SS01_FISSA2"), QStringLiteral("SS01_FISSA2_NUM")));
    return entries;
}

} // namespace

HeaderLayout headerLayout(const QVariantMap& row, const HeaderPage& page, const TextMeasure& measure)
{
    HeaderWriter w(row);
    const double W = page.width;
    // An empty logo size falls back to kLogoSize, so the band keeps its height when there is no
    // picture.
    const QSizeF logo = page.logoSize.isEmpty() ? kLogoSize : page.logoSize;
    const double logoWidth = logo.width();
    const double logoHeight = logo.height();
    const auto width = [&](const QString& text) { return measure.width(text, kHeaderTextSize); };

    // Frame, band and logo come first, so the white date and page texts that follow are replayed
    // over the band.
    w.drawRect(DrawItem::Kind::Outline, QRectF(0, 0, W, page.height), Ink::Band);
    w.drawRect(DrawItem::Kind::Fill, QRectF(0, 0, W, logoHeight + 4), Ink::Band);
    // The logo sits 4 units from the right edge and 2 from the top; the band is logoHeight + 4
    // high, leaving 2 below it.
    w.drawRect(DrawItem::Kind::Logo, QRectF(W - logoWidth - 4, 2, logoWidth, logoHeight), Ink::Black);

    int y = 30;
    // A value that does not read as a date prints "Data: " alone; a missing SS01_DATA key still
    // stops the header here.
    const std::optional<QDateTime> date = RecordSet::toDate(w.read(QStringLiteral("SS01_DATA")));
    w.drawText(10, y - 13,
               QStringLiteral("Data: ") + (date ? mFunz::LongEuropeanDate(*date, QStringLiteral("/")) : QString()),
               Ink::White);
    w.drawText(10, y + 6, QStringLiteral("Pagina: ") + QString::number(page.page), Ink::White);

    y += 30;
    // Captures y by reference, so each call uses the current line; the text ends 10 units from the
    // page's right edge.
    const auto drawRightAligned = [&](const QString& text) { w.drawText((W - 10) - width(text), y, text); };
    w.drawText(10, y, QStringLiteral("Nome sistema: ") + w.textOf(QStringLiteral("SS01_NOME")));
    drawRightAligned(QStringLiteral("Totale colonne: ") + w.textOf(QStringLiteral("SS01_TOT_COLONNE")));
    y += 20;
    w.drawText(10, y, QStringLiteral("Totale Numeri: ") + w.textOf(QStringLiteral("SS01_TOT_NUMERI")));
    drawRightAligned(QStringLiteral("Garanzia del: ") + w.textOf(QStringLiteral("SS01_GARANZIA_DEL"))
                     + QStringLiteral(" con ") + w.textOf(QStringLiteral("SS01_GARANZIA_CON"))
                     + QStringLiteral(" numeri esatti."));
    y += 25;
    w.drawText(10, y, QStringLiteral("Numeri scelti: "));

    constexpr int kSquare = 20;
    // The squares start at 90, or further right by as much as the caption needs to end a clear
    // gap before them: the printer's font may draw it wider than the report was drawn with.
    constexpr int kCaptionGap = 8;
    // A caption 95 units wide gives max(90, 105 + 8) = 113.
    const int firstSquare
        = std::max(90, static_cast<int>(std::ceil(10 + width(QStringLiteral("Numeri scelti:")))) + kCaptionGap);
    int x = firstSquare;
    y += 5;
    const QString numbers = RecordSet::toText(w.read(QStringLiteral("SS01_NUMERI")));
    // An empty value draws no squares; split keeps empty parts, so "1,,2" draws an empty square
    // between 1 and 2.
    const QStringList chosen = numbers.isEmpty() ? QStringList() : numbers.split(QLatin1Char(','));
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QString& number = chosen[i];
        // Each square's bottom edge is y and its top y − 20; the number is centred in it as
        // numberTextOrigin centres a box.
        w.drawRect(DrawItem::Kind::Outline, QRectF(x, y - kSquare, kSquare, kSquare), Ink::Black);
        const double h = measure.height(number, kHeaderTextSize, kMeasureWrapWidth);
        w.drawText(x + (kSquare - width(number)) / 2, (y - 3) - (kSquare - h) / 2, number);
        x += kSquare;
        // Wraps only when another number follows, so a full last line adds no empty row; the next
        // line starts at firstSquare, 24 lower.
        if (i + 1 < chosen.size() && x + kSquare >= page.printableWidth) {
            x = firstSquare;
            y += kSquare + 4;
        }
    }
    y += 5;
    x = kLeftMargin;
    w.drawLine(10, y, W - 10, y);
    y += 15;

    constexpr int kGridStep = 180;
    bool printed = false;
    // Each text takes the next 180-wide slot from x = 10. With W = 560, slots fall at 10, 190 and
    // 370, and the step to 550 > 380 starts a new line. Inactive entries still read their flag, so
    // a missing flag key stops the header.
    for (const ConditionEntry& entry : conditionEntries()) {
        const std::optional<QString> text = entry(w);
        if (!text)
            continue;
        w.drawText(x, y, *text);
        printed = true;
        x += kGridStep;
        if (x > W - kGridStep) {
            x = kLeftMargin;
            y += 15;
        }
    }
    // Each active group gets a full line of its own; a partly filled grid line is closed first by
    // moving down 15.
    for (int group = 1; group <= 3; ++group) {
        const QString name = QStringLiteral("SS01_GRUPPO%1").arg(group);
        if (!w.flagOf(name))
            continue;
        printed = true;
        if (x != kLeftMargin)
            y += 15;
        x = kLeftMargin;
        w.drawText(10, y,
                   QStringLiteral("Gruppo %1 [").arg(group) + w.textOf(name + QStringLiteral("_NUMS"))
                       + QStringLiteral("]: ") + w.textOf(name + QStringLiteral("_MIN")) + QStringLiteral(" - ")
                       + w.textOf(name + QStringLiteral("_MAX")));
        y += 15;
    }
    if (printed) {
        // At the margin, y is already 15 below the last text line, so −10 puts the rule 5 below
        // it. Otherwise the last line is at y, and +5 gives the same gap.
        y += x == kLeftMargin ? -10 : 5;
        w.drawLine(10, y, W - 10, y);
        y += 15;
    }
    y += 5;
    // With nothing active, only the rule under the chosen numbers separates the header from the
    // body.
    return w.finish(y);
}

} // namespace printlayout
