#pragma once

#include "ColourRule.h"

#include <QFont>
#include <QString>

#include <initializer_list>

class QPainter;
class QWidget;

/// Helpers shared by the self-painted controls.
namespace controls {

/// A font by name, size (a point of the program's sizes is one pixel), bold and underline.
QFont makeFont(const QString& family, qint64 pointSize, bool bold, bool underline);

/// Width of a text on one line and its height when wrapped at wrapWidth, both truncated to
/// whole pixels.
struct TextBox
{
    int width = 0;
    int height = 0;
};
TextBox measure(const QFont& font, const QString& text, int wrapWidth);

/// Fills and outlines a rounded rectangle whose arcs are arcWidth x arcHeight (the ellipse of a
/// corner, as the arcs of a round rectangle are given).
void fillRoundRect(QPainter& p, const QRectF& rect, double arcWidth, double arcHeight, const QColor& colour);
void strokeRoundRect(QPainter& p, const QRectF& rect, double arcWidth, double arcHeight, const QColor& colour);

/// Makes Tab go from each widget to the next, in the given order.
void chainTabOrder(std::initializer_list<QWidget*> order);

} // namespace controls
