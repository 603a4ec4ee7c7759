/*
 * Gives the text field its fixed look and relays QLineEdit's textChanged as TextChange and its
 * focus loss as LostFocus. LineControl is a child widget sized to the box of its two points and
 * painted solid.
 */
#include "TextField.h"

#include "ControlsCommon.h"

#include <QPainter>

TextField::TextField(const QString& text, int maximumCharacters, QWidget* parent)
    : QLineEdit(text, parent)
{
    setMaxLength(maximumCharacters);
    setAlignment(Qt::AlignCenter);
    setFont(controls::makeFont(QStringLiteral("Open Sans"), 14, false, false));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0x19, 0x19, 0x19));
    colours.setColor(QPalette::Base, QColor(0xFF, 0xFE, 0xFE));
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, &TextField::TextChange);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // The base handler runs first so the field has finished its focus-out before listeners see
    // LostFocus.
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

LineControl::LineControl(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events pass through to whatever lies beneath the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::setPoints(const QLine& line)
{
    m_line = line;
    // A QRect from two points includes both, so (5, 7) to (20, 7) gives a 16 x 1 widget;
    // normalized() accepts the points in either order.
    setGeometry(QRect(line.p1(), line.p2()).normalized());
}

void LineControl::setLineColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    // The widget is exactly the line's pixels, so filling it draws the line.
    QPainter(this).fillRect(rect(), m_colour);
}
