/*
 * Prints the lottery slips, a test slip and an A4 report of a system's columns. Slips and the test
 * slip read the calibration from the user database into the one shared SlipSettings, checks it,
 * and only then opens the page-setup and print dialogs. After that, printlayout turns the
 * calibration and the sheet size into the place of each mark. The slips print the columns
 * VirtualRidotte points to, or none when it is null, and wVirtualPrint parents the dialogs. The
 * report is drawn in points, repeating the header on each page that printlayout's row plan starts.
 */
#include "mStampa.h"

#include "DebugLog.h"
#include "Pictures.h"
#include "RecordSet.h"
#include "WidgetSeams.h"
#include "mFunz.h"
#include "userDB.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace mStampa {

const std::vector<ClsColonna>* VirtualRidotte = nullptr;
QPointer<QWidget> wVirtualPrint;

printlayout::SlipSettings& settings()
{
    // A function-local static: it is built on first use, shared by every print, and overwritten by
    // each successful LoadSettings.
    static printlayout::SlipSettings inForce;
    return inForce;
}

namespace {

const QString kTitle = QStringLiteral("Stampa");

void tellNotPrinted(const QString& explanation)
{
    mFunz::ShowDialog(kTitle, QStringLiteral("Impossibile stampare"), explanation, false);
}

/// The calibration for a slip or the test slip: reloaded, and refused (with a message, before
/// any dialog) when it cannot be read or its slip size would divide by nothing.
bool slipCalibration()
{
    // The settings are reloaded on every print, so a save made just before, as in the test print,
    // is used.
    if (!LoadSettings()) {
        tellNotPrinted(QStringLiteral("Le impostazioni della stampante non si possono leggere dal database."));
        return false;
    }
    if (!printlayout::hasUsableSlipSize(settings())) {
        tellNotPrinted(QStringLiteral("La larghezza e l'altezza della schedina devono essere maggiori di zero: "
                                      "correggile nelle impostazioni di stampa."));
        return false;
    }
    return true;
}

/// The page setup, then the print dialog, on the same printer; false when either is declined.
bool askPrinter(QPrinter& printer, QWidget* pageSetupParent, QWidget* printParent)
{
    seams::PrintDialogs& dialogs = seams::printDialogs();
    // The && means a declined page setup skips the print dialog.
    return dialogs.pageSetup(printer, pageSetupParent) && dialogs.print(printer, printParent);
}

/// A thin line of one point whatever the printer's resolution.
QPen outlinePen(const QPrinter& printer, const QColor& colour)
{
    QPen pen(colour);
    pen.setCosmetic(true);
    // A cosmetic pen's width is in device pixels, so resolution/72 gives one point. At 600 dpi
    // that is about 8.33 pixels. The width never drops below 1, and the painter's point scaling in
    // the report leaves it unchanged.
    pen.setWidthF(std::max(1.0, printer.resolution() / 72.0));
    return pen;
}

/// Slips print on the whole sheet: the page's full size stands for the slip.
printlayout::SlipGeometry sheetGeometry(const QPrinter& printer)
{
    // With full page set on the printer, this is the whole sheet in device pixels.
    const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
    return printlayout::slipGeometry(settings(), sheet.width(), sheet.height());
}

void fillMark(QPainter& painter, const QRectF& rect)
{
    // Drawn with whatever pen and brush the caller has set: no pen and a black brush give a solid
    // disc.
    painter.drawEllipse(rect);
}

} // namespace

bool LoadSettings()
{
    const std::optional<IM01_IMP_STAMPANTE> record = userDB::GetClass_IM01();
    if (!record) {
        TIRVANA_LOG(QStringLiteral("mStampa.LoadSettings - no printer settings"));
        return false;
    }
    // The settings in force change only when the record was read, so a failed read keeps the
    // previous calibration.
    settings() = printlayout::slipSettingsFrom(*record);
    return true;
}

void StampaSchedine(qint64 start, bool all)
{
    if (!slipCalibration())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!askPrinter(printer, wVirtualPrint, wVirtualPrint))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        tellNotPrinted(QStringLiteral("La stampante non accetta il lavoro."));
        return;
    }
    const printlayout::SlipGeometry g = sheetGeometry(printer);
    // A static empty vector, so the reference below stays valid even when VirtualRidotte is null,
    // and then no page is printed.
    static const std::vector<ClsColonna> none;
    const std::vector<ClsColonna>& columns = VirtualRidotte ? *VirtualRidotte : none;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    bool first = true;
    // A new page is started before every slip except the first, so no blank page is left at the
    // end.
    for (const printlayout::SlipPage& slip : printlayout::slipPages(static_cast<qint64>(columns.size()), start, all)) {
        if (!first)
            printer.newPage();
        first = false;
        for (int k = 0; k < slip.columnCount; ++k) {
            // slip.firstColumn + k is assumed to stay within columns, since slipPages is given its
            // size.
            const ClsColonna& c = columns[static_cast<size_t>(slip.firstColumn + k)];
            for (qint64 n : { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 })
                fillMark(painter, printlayout::numberMarkRect(g, n, k + 1));
        }
    }
    painter.end();
}

void AvviaTestDiStampa()
{
    if (!slipCalibration())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // Only the print dialog gets a parent here; the page-setup dialog opens without one.
    if (!askPrinter(printer, nullptr, wVirtualPrint))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        tellNotPrinted(QStringLiteral("La stampante non accetta il lavoro."));
        return;
    }
    const printlayout::SlipGeometry g = sheetGeometry(printer);
    painter.setPen(Qt::black);
    painter.drawText(printlayout::testTitleOrigin(g), QString::fromLatin1(printlayout::kTestTitle));
    // Five blocks with 6 rows of 15 marks each, 450 marks in all. The pen is reset for each
    // block's label, outline and marks in turn.
    for (int block = 1; block <= 5; ++block) {
        painter.setPen(Qt::black);
        painter.drawText(printlayout::testLabelOrigin(g, block), QStringLiteral("C") + QString::number(block));
        painter.setPen(outlinePen(printer, Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(printlayout::testBlockOutline(g, block));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (qint64 row = 1; row <= 6; ++row) {
            for (qint64 column = 1; column <= 15; ++column)
                fillMark(painter, printlayout::markRect(g, column, row, block));
        }
    }
    painter.end();
}

// ---- The A4 report --------------------------------------------------------------------------------

namespace {

/// A font of the report: the default family at a size in the page's units (points).
QFont reportFont(double size)
{
    QFont font;
    // The painter is scaled to points, so a pixel size here is a size in points. Sizes are
    // rounded, with a minimum of 1: 0.4 becomes 1 and 9.6 becomes 10.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return font;
}

printlayout::TextMeasure reportMeasure()
{
    printlayout::TextMeasure measure;
    measure.width
        = [](const QString& text, double size) { return QFontMetricsF(reportFont(size)).horizontalAdvance(text); };
    // A rectangle of very large height means the wrapped text is never cut off, so the returned
    // height covers all its lines.
    measure.height = [](const QString& text, double size, double wrapWidth) {
        return QFontMetricsF(reportFont(size))
            .boundingRect(QRectF(0, 0, wrapWidth, 1.0e6), Qt::TextWordWrap, text)
            .height();
    };
    return measure;
}

struct ReportPage
{
    // Holds only references, so it must not outlive the printer, painter and row it was built
    // from.
    QPrinter& printer;
    QPainter& painter;
    double width;
    double height;
    const QVariantMap& row;
    QColor band;
};

/// Draws the header of a page; the body's top, or -1 when the row lacks a key (the report stops).
int drawHeader(ReportPage& r, qint64 page)
{
    const QIcon* logo = Pictures::ImgTirvana();
    // Logged on the first page only, so a report of many pages logs once.
    if (!logo && page == 1)
        TIRVANA_LOG(QStringLiteral("mStampa.StampaProspettoSuA4 - no ImgTirvana picture: the band keeps its height"));
    printlayout::HeaderPage where;
    where.width = r.width;
    where.height = r.height;
    where.printableWidth = r.width;
    where.logoSize = logo ? QSizeF(logo->availableSizes().value(0)) : QSizeF();
    where.page = page;
    const printlayout::HeaderLayout header = printlayout::headerLayout(r.row, where, reportMeasure());
    for (const printlayout::DrawItem& item : header.items) {
        // Each item's ink selects a colour: the band colour passed by the caller, white, or black
        // for any other ink.
        const QColor ink = item.ink == printlayout::Ink::Band ? r.band
            : item.ink == printlayout::Ink::White             ? QColor(0xFF, 0xFF, 0xFF)
                                                              : QColor(0x00, 0x00, 0x00);
        switch (item.kind) {
        case printlayout::DrawItem::Kind::Outline:
            r.painter.setPen(outlinePen(r.printer, ink));
            r.painter.setBrush(Qt::NoBrush);
            r.painter.drawRect(item.rect);
            break;
        case printlayout::DrawItem::Kind::Fill:
            r.painter.fillRect(item.rect, ink);
            break;
        case printlayout::DrawItem::Kind::Line:
            r.painter.setPen(outlinePen(r.printer, ink));
            r.painter.drawLine(item.line);
            break;
        case printlayout::DrawItem::Kind::Logo:
            if (logo)
                r.painter.drawPixmap(item.rect, logo->pixmap(logo->availableSizes().value(0), 3.0), QRectF());
            break;
        case printlayout::DrawItem::Kind::Text:
            r.painter.setFont(reportFont(item.textSize));
            r.painter.setPen(ink);
            r.painter.drawText(item.origin, item.text);
            break;
        }
    }
    // Leaves a thin black pen, so rows drawn after a header do not take a header item's colour.
    r.painter.setPen(outlinePen(r.printer, Qt::black));
    if (!header.missingKey.isEmpty()) {
        TIRVANA_LOG(QStringLiteral("mStampa.StampaProspettoSuA4 - missing ") + header.missingKey);
        return -1;
    }
    return header.bodyTop;
}

} // namespace

void StampaProspettoSuA4(const QVariantMap& row, const QColor& colour)
{
    // The columns are read before anything is printed: a failed read prints nothing, never a
    // report of a system without columns.
    std::vector<ClsColonna> columns;
    const auto id = row.constFind(QStringLiteral("SS01_ID"));
    // Without an SS01_ID key no columns are read, and the report prints its header alone.
    if (id != row.constEnd() && !userDB::GetColonne_SS02(RecordSet::toInt64(*id), columns)) {
        tellNotPrinted(QStringLiteral("Le colonne del sistema non si possono leggere dal database dei sistemi."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, wVirtualPrint, wVirtualPrint))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        tellNotPrinted(QStringLiteral("La stampante non accetta il lavoro."));
        return;
    }
    // The report is laid out in points from the printable area's corner.
    const double toDevice = printer.resolution() / 72.0;
    // From here on every coordinate is in points. At 600 dpi one point is 600/72 ≈ 8.33 device
    // pixels.
    painter.scale(toDevice, toDevice);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    ReportPage page { printer, painter, area.width(), area.height(), row, colour };

    const int bodyTop = drawHeader(page, 1);
    // The painter is ended before the message, closing the job that holds the header.
    if (bodyTop < 0) {
        painter.end();
        tellNotPrinted(QStringLiteral("Il sistema salvato è danneggiato: il prospetto si ferma all'intestazione."));
        return;
    }
    const printlayout::BodyPlan plan = printlayout::bodyPlan(area.width(), area.height(), bodyTop);

    // Each distinct number is measured once for the whole report.
    const QFont numberFont = reportFont(printlayout::kNumberTextSize);
    const QFontMetricsF metrics(numberFont);
    // Keyed by the number, so a number repeated across columns is measured only once.
    QHash<qint64, QSizeF> measured;
    const auto sizeOf = [&](qint64 n, const QString& text) {
        auto it = measured.constFind(n);
        if (it == measured.constEnd()) {
            const QSizeF size(
                metrics.horizontalAdvance(text),
                metrics.boundingRect(QRectF(0, 0, printlayout::kMeasureWrapWidth, 1.0e6), Qt::TextWordWrap, text)
                    .height());
            it = measured.insert(n, size);
        }
        return *it;
    };

    qint64 current = 1;
    for (size_t i = 0; i < columns.size(); ++i) {
        const printlayout::RowPlace place = printlayout::rowPlace(plan, static_cast<qint64>(i));
        // A row on a new page starts that page and redraws its header. A failed header stops the
        // rows there, and the pages already drawn are still printed.
        if (place.page != current) {
            printer.newPage();
            current = place.page;
            if (drawHeader(page, current) < 0)
                break;
        }
        painter.setPen(outlinePen(printer, Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(printlayout::rowOutline(place));
        for (const QLineF& line : printlayout::rowSeparators(place))
            painter.drawLine(line);
        painter.setFont(numberFont);
        painter.setPen(Qt::black);
        const ClsColonna& c = columns[i];
        const qint64 numbers[] = { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 };
        for (int box = 0; box < 6; ++box) {
            const QString text = QString::number(numbers[box]);
            const QSizeF size = sizeOf(numbers[box], text);
            painter.drawText(printlayout::numberTextOrigin(place, box, size.width(), size.height()), text);
        }
    }
    painter.end();
}

} // namespace mStampa
