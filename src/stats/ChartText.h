#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;
class QWidget;

/// The texts of the charts: the canvas's default font at a size (one point of the program's sizes
/// is one pixel), widths and heights measured as real numbers, and texts placed by the left end
/// of their baseline.
namespace charttext {

QFont font(const QWidget& canvas, int size, bool bold);
/// The width of a text on one line.
double width(const QFont& font, const QString& text);
/// The height of a text wrapped at `wrapWidth`.
double height(const QFont& font, const QString& text, double wrapWidth);
/// Draws a text, unwrapped and unclipped, with the left end of its baseline at `at`.
void draw(QPainter& p, const QFont& font, const QColor& colour, const QPointF& at, const QString& text);

} // namespace charttext
