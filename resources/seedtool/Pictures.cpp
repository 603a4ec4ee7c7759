/*
 * Draws the program's pictures with QPainter into PNG files: a logo mark, a banner with the mark
 * and the name, a play slip picture and plain text badges. Each painter works in the picture's
 * base size, and save() scales the painter, so one painter serves every scale; saveScales writes
 * scale 1 plain and higher scales with an "@Nx" suffix. drawProgramPictures writes every file even
 * after a failure and reports false if any write failed.
 */
#include "Pictures.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor kGreen(0x4E, 0x9F, 0x43);
const QColor kDarkGreen(0x2F, 0x6B, 0x28);
const QColor kGold(0xFD, 0xC3, 0x00);
const QColor kCream(0xFF, 0xFB, 0xEC);

using Painter = std::function<void(QPainter&, const QSizeF&)>;

QFont boldFont(double pixelSize)
{
    QFont font(QStringLiteral("Open Sans"));
    // The pixel size is rounded and kept at least 1, so very small pictures still get a valid
    // font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

bool save(const QString& path, const QSize& size, int scale, const Painter& paint)
{
    // The image is size × scale pixels and the painter is scaled by the same factor, so a 180 × 34
    // picture at scale 3 is drawn into 540 × 102 pixels with unchanged painter code.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint(painter, QSizeF(size));
    painter.end();
    return image.save(path, "PNG");
}

bool saveScales(const QString& folder, const QString& name, const QSize& size, int scales, const Painter& paint)
{
    bool ok = true;
    for (int scale = 1; scale <= scales; ++scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        // save() comes before && ok so that a failed scale does not stop the remaining scales from
        // being written.
        ok = save(folder + name + suffix + QStringLiteral(".png"), size, scale, paint) && ok;
    }
    return ok;
}

/// The program's mark: a gold ball with a green "T" on a green rounded tile.
void paintLogo(QPainter& p, const QSizeF& size)
{
    const QRectF tile(QPointF(0, 0), size);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // The tile is inset 2 units on each side, with corner radii 18% of the size; the ball below is
    // inset 16% per side, and its highlight centre is shifted up and left by 20% of the ball's
    // size.
    p.drawRoundedRect(tile.adjusted(2, 2, -2, -2), size.width() * 0.18, size.height() * 0.18);
    const QRectF ball
        = tile.adjusted(size.width() * 0.16, size.height() * 0.16, -size.width() * 0.16, -size.height() * 0.16);
    QRadialGradient shine(ball.center() - QPointF(ball.width() * 0.2, ball.height() * 0.2), ball.width() * 0.7);
    shine.setColorAt(0, QColor(0xFF, 0xE8, 0x80));
    shine.setColorAt(1, kGold);
    p.setBrush(shine);
    p.drawEllipse(ball);
    p.setPen(kDarkGreen);
    p.setFont(boldFont(ball.height() * 0.62));
    p.drawText(ball, Qt::AlignCenter, QStringLiteral("T"));
}

/// The banner logo: the mark beside the program's name.
void paintBannerLogo(QPainter& p, const QSizeF& size)
{
    // The mark fills a square as tall as the banner, and the name starts 6 units to its right in
    // the remaining width.
    const double side = size.height();
    paintLogo(p, QSizeF(side, side));
    p.setPen(Qt::white);
    p.setFont(boldFont(side * 0.55));
    p.drawText(QRectF(side + 6, 0, size.width() - side - 6, side), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tirvana"));
}

/// A play slip of 99 x 220 mm: five blocks of the numbers 1 to 90 in 6 rows of 15, placed where
/// the default slip geometry puts them.
void paintSlip(QPainter& p, const QSizeF& size)
{
    // sx and sy convert slip millimetres to picture units; at 300 × 660 they are about 3.03 and
    // exactly 3.0.
    const double sx = size.width() / 99.0;
    const double sy = size.height() / 220.0;
    const QColor red(0xC8, 0x3A, 0x2E);
    p.setPen(QPen(red, 1.5));
    p.setBrush(kCream);
    p.drawRoundedRect(QRectF(QPointF(1, 1), size - QSizeF(2, 2)), 8, 8);
    p.setFont(boldFont(16 * sy));
    p.drawText(QRectF(0, 6 * sy, size.width(), 12 * sy), Qt::AlignCenter, QStringLiteral("SCHEDINA"));
    QFont small = boldFont(1.9 * sy);
    small.setBold(false);
    p.setFont(small);
    // The blocks stand where the printer-settings page's marks put them: the first block's top-left
    // corner at (28, 85) of the 300 x 660 picture; sizes and pitches in the slip's millimetres.
    const QPointF firstBlock(28 * size.width() / 300, 85 * size.height() / 660);
    // Blocks are 75 × 22.5 mm, one every 24.5 mm downward; numbers run 15 per row, so n = 16 falls
    // in column 0, row 1, and the last mark ends at 1.4 + 14 × 4.95 + 2.9 = 73.6 mm, inside the
    // block width.
    for (int block = 0; block < 5; ++block) {
        const QRectF area(firstBlock.x(), firstBlock.y() + block * 24.5 * sy, 75 * sx, 22.5 * sy);
        p.setPen(QPen(red, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
        for (int n = 1; n <= 90; ++n) {
            const int column = (n - 1) % 15;
            const int row = (n - 1) / 15;
            const QRectF mark(area.left() + (1.4 + column * 4.95) * sx, area.top() + (1.6 + row * 3.5) * sy, 2.9 * sx,
                              1.7 * sy);
            p.drawRect(mark);
            p.drawText(mark, Qt::AlignCenter, QString::number(n));
        }
    }
}

/// A neutral badge: a text on a coloured tile.
Painter badge(const QString& text, const QColor& colour)
{
    // text and colour are captured by value, so the painter stays usable after badge() returns.
    return [text, colour](QPainter& p, const QSizeF& size) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(QPointF(1, 1), size - QSizeF(2, 2)), 6, 6);
        p.setPen(Qt::white);
        p.setFont(boldFont(size.height() * 0.36));
        p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, text);
    };
}

} // namespace

bool drawProgramPictures(const QString& resourcesFolder, const QString& iniFolder)
{
    // The trailing slash lets file names be appended directly to folder.
    const QString folder = QDir(resourcesFolder).absolutePath() + QLatin1Char('/');
    bool ok = true;
    ok = saveScales(folder, QStringLiteral("ImgTirvana"), QSize(180, 34), 3, paintBannerLogo) && ok;
    ok = saveScales(folder, QStringLiteral("ImgSchedina"), QSize(300, 660), 2, paintSlip) && ok;
    ok = saveScales(folder, QStringLiteral("imgLogo128"), QSize(128, 128), 3, paintLogo) && ok;
    // The notification icon is written once, at scale 1, into the ini folder.
    ok = save(QDir(iniFolder).absolutePath() + QStringLiteral("/TVN_128.png"), QSize(128, 128), 1, paintLogo) && ok;

    // Each entry gives the file's base name, the badge caption and the tile colour; every badge is
    // 120 × 40 at scales 1 and 2.
    struct Site
    {
        const char* file;
        const char* caption;
        QColor colour;
    };
    const Site sites[] = {
        { "game_sisal", "SISAL", QColor(0x1F, 0x6F, 0xB5) },
        { "game_snai", "SNAI", QColor(0x2E, 0x8B, 0x57) },
        { "game_lotto", "LOTTO", QColor(0xB0, 0x30, 0x30) },
        { "game_betpoint", "BETPOINT", QColor(0x6A, 0x4C, 0x93) },
        { "game_giochi24", "GIOCHI24", QColor(0xD2, 0x69, 0x1E) },
        { "game_replatz", "REPLATZ", QColor(0x2F, 0x4F, 0x4F) },
        { "game_fivebet", "FIVEBET", QColor(0x8B, 0x45, 0x13) },
        { "game_betnow", "BETNOW", QColor(0x00, 0x80, 0x80) },
        { "game_vincitu", "VINCITU", QColor(0x99, 0x32, 0xCC) },
        { "game_betitaly", "BETITALY", QColor(0x3C, 0x5A, 0x9A) },
        { "game_admiral", "ADMIRAL", QColor(0x80, 0x00, 0x20) },
    };
    for (const Site& site : sites)
        ok = saveScales(folder, QString::fromLatin1(site.file), QSize(120, 40), 2,
                        badge(QString::fromLatin1(site.caption), site.colour))
            && ok;
    ok = saveScales(folder, QStringLiteral("img_trustpilot"), QSize(120, 40), 2,
                    badge(QStringLiteral("RECENSIONI"), QColor(0x33, 0x33, 0x33)))
        && ok;
    return ok;
}
