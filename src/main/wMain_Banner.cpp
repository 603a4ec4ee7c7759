// The prize banner across the top of the main window.

#include "wMain.h"

#include "AppVersion.h"
#include "Canvas.h"
#include "ControlsCommon.h"
#include "Pictures.h"
#include "mDB.h"
#include "mFunz.h"

#include <QApplication>
#include <QPainter>

// Rounds half away from zero before formatting with no decimals, so 12345678.5 becomes 12345679.
QString wMain::amountText(double amount)
{
    return QStringLiteral("€ ") + mDB::FormatNumber(static_cast<double>(std::llround(amount)), 0);
}

void wMain::RefreshMontepremio()
{
    // When no newest draw is found, the previous amounts stay (0 at start), and the banner is
    // repainted anyway.
    if (const std::optional<mDB::Montepremi> newest = mDB::GetLastMontepremi()) {
        dTotJackpot = newest->jackpot;
        dTotMontepremi = newest->montepremio;
    }
    cnvTop->update();
}

void wMain::cnvTop_Paint(QPainter& g)
{
    g.setRenderHint(QPainter::TextAntialiasing);
    if (const QIcon* logo = Pictures::ImgTirvana())
        g.drawPixmap(QPointF(5, 6),
                     logo->pixmap(logo->availableSizes().value(0, QSize(180, 34)), cnvTop->devicePixelRatioF()));
    const QString system = QApplication::font().family();
    const auto text
        = [&g, &system](const QString& s, qint64 size, bool bold, const QColor& colour, double x, double y) {
              g.setFont(controls::makeFont(system, size, bold, false));
              g.setPen(colour);
              g.drawText(QPointF(x, y), s);
          };
    const QColor gold(0xFD, 0xC3, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    text(QStringLiteral("Montepremi"), 16, true, gold, 250, 16);
    text(amountText(dTotMontepremi), 22, true, white, 250, 40);
    text(QStringLiteral("Jackpot"), 16, true, gold, 450, 16);
    text(amountText(dTotJackpot), 22, true, white, 450, 40);
    const QString version = QStringLiteral("Ver. ") + AppVersion::VersioneMaxjMin() + QStringLiteral(" del ")
        + mFunz::LongEuropeanDate(AppVersion::BuildDate(), QStringLiteral("/"));
    const QFont versionFont = controls::makeFont(system, 16, false, false);
    // Measured with the same font used to draw it, so the text can end 200 pixels from the right
    // edge: on a 1260-pixel canvas, a 300-pixel text starts at x 760.
    const int width = controls::measure(versionFont, version, 10000).width;
    text(version, 16, false, white, cnvTop->width() - width - 200, 20);
}
