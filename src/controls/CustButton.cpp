/*
 * CanvasButtonBase keeps the hover and pressed flags from enter, leave and press events, ignores
 * them while the button is disabled, and emits Action on release. CustButton, CustImageButton and
 * CustTabButton paint from those flags through pickColour. Push emits Action without touching the
 * flags. CustTabButton replaces the release handling, so a mouse release fires only when the tab
 * was not yet selected, and it paints a tab open at the bottom.
 */
#include "CustButton.h"

#include "ControlsCommon.h"

#include <QMouseEvent>
#include <QPainter>

// ---- CanvasButtonBase --------------------------------------------------------------------------

CanvasButtonBase::CanvasButtonBase(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Hover comes from enterEvent and leaveEvent, which set bIsOver.
    setAttribute(Qt::WA_Hover, false);
}

void CanvasButtonBase::enterEvent(QEnterEvent*)
{
    if (!isEnabled())
        return;
    bIsOver = true;
    update();
}

void CanvasButtonBase::leaveEvent(QEvent*)
{
    if (!isEnabled())
        return;
    bIsOver = false;
    update();
}

void CanvasButtonBase::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, and bIsDown stays false.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    bIsDown = true;
    update();
    event->accept();
}

void CanvasButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (isEnabled())
        released();
}

void CanvasButtonBase::released()
{
    // The pressed flag is cleared before Action, so handlers see the button in its released state.
    bIsDown = false;
    update();
    emit Action();
}

void CanvasButtonBase::changeEvent(QEvent* event)
{
    // Every colour depends on isEnabled, so a change of enabled state needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

// ---- CustButton ---------------------------------------------------------------------------------

CustButton::CustButton(QWidget* parent)
    : CanvasButtonBase(parent)
{
    setObjectName(QStringLiteral("CustButton"));
}

void CustButton::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void CustButton::Push()
{
    // Emits Action without any change in look.
    emit Action();
}

void CustButton::useHelpColours()
{
    // Replaces the normal, hover and pressed colours of back, border and text; the disabled
    // colours keep their values.
    ColorBack = QColor(0x0F, 0x7F, 0xFE);
    ColorBackOver = QColor(0x2B, 0xA5, 0xFE);
    ColorBackDown = QColor(0x0D, 0x6F, 0xDF);
    ColorBorder = ColorBorderOver = ColorBorderDown = QColor(0x0F, 0x7F, 0xFE);
    ColorText = ColorTextOver = ColorTextDown = QColor(0xFF, 0xFE, 0xFE);
}

QColor CustButton::currentBack() const
{
    return controls::pickColour(ColorBack, ColorBackOver, ColorBackDown, ColorBackDisable, bIsOver, bIsDown,
                                isEnabled());
}

QColor CustButton::currentBorder() const
{
    return controls::pickColour(ColorBorder, ColorBorderOver, ColorBorderDown, ColorBorderDisable, bIsOver, bIsDown,
                                isEnabled());
}

QColor CustButton::currentText() const
{
    return controls::pickColour(ColorText, ColorTextOver, ColorTextDown, ColorTextDisable, bIsOver, bIsDown,
                                isEnabled());
}

void CustButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, width(), height());
    // Radius is passed as both arc sizes, and fillRoundRect halves it.
    controls::fillRoundRect(p, area, Radius, Radius, currentBack());
    controls::strokeRoundRect(p, area, Radius, Radius, currentBorder());
    const QFont font = controls::makeFont(TextFont, TextSize, TextBold, TextUnderline);
    const controls::TextBox box = controls::measure(font, mCaption, width());
    p.setFont(font);
    p.setPen(currentText());
    // Centred across by the one-line width and down by the measured height, then raised 5 pixels:
    // a button 30 high with text 20 high gets its baseline at 30 - 5 - 5 = 20.
    p.drawText(QPointF((width() - box.width) / 2.0, height() - (height() - box.height) / 2.0 - 5), mCaption);
}

// ---- CustImageButton ----------------------------------------------------------------------------

CustImageButton::CustImageButton(QWidget* parent)
    : CanvasButtonBase(parent)
{
    setObjectName(QStringLiteral("CustImageButton"));
}

void CustImageButton::Push()
{
    emit Action();
}

void CustImageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, width(), height());
    controls::fillRoundRect(
        p, area, Radius, Radius,
        controls::pickColour(ColorBack, ColorBackOver, ColorBackDown, ColorBackDisable, bIsOver, bIsDown, isEnabled()));
    controls::strokeRoundRect(p, area, Radius, Radius,
                              controls::pickColour(ColorBorder, ColorBorderOver, ColorBorderDown, ColorBorderDisable,
                                                   bIsOver, bIsDown, isEnabled()));
    // With no icon, only the frame is drawn.
    if (Icon.isNull())
        return;
    // Centred by its logical size, so a high-density pixmap takes the same place: an icon 24x24 in
    // a button 40x40 is drawn at (8, 8).
    const QSizeF size = Icon.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), Icon);
}

// ---- CustTabButton ------------------------------------------------------------------------------

CustTabButton::CustTabButton(QWidget* parent)
    : CanvasButtonBase(parent)
{
    setObjectName(QStringLiteral("CustTabButton"));
}

void CustTabButton::setSelected(bool selected)
{
    mSelected = selected;
    update();
}

void CustTabButton::Push()
{
    // Unlike a mouse release, Push emits Action even when the tab is already selected.
    setSelected(true);
    emit Action();
}

QColor CustTabButton::currentBack() const
{
    // Selection only picks the base colour; hover, pressed and disabled still override it.
    return controls::pickColour(mSelected ? ColorBackSelected : ColorBackUnselected, ColorBackOver, ColorBackDown,
                                ColorBackDisable, bIsOver, bIsDown, isEnabled());
}

QColor CustTabButton::currentText() const
{
    return controls::pickColour(mSelected ? ColorTextSelected : ColorTextUnselected, ColorTextOver, ColorTextDown,
                                ColorTextDisable, bIsOver, bIsDown, isEnabled());
}

void CustTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!isEnabled())
        return;
    // A release on the tab that is already selected emits nothing but still clears the pressed
    // look.
    if (!mSelected) {
        setSelected(true);
        emit Action();
    }
    bIsDown = false;
    update();
}

void CustTabButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const double w = width();
    const double h = height();
    const double r = static_cast<double>(Radius);
    const QColor back = currentBack();
    const QColor border = controls::pickColour(mSelected ? ColorBorderSelected : ColorBorderUnselected, ColorBorderOver,
                                               ColorBorderDown, ColorBorderDisable, bIsOver, bIsDown, isEnabled());
    p.setRenderHint(QPainter::Antialiasing);
    controls::fillRoundRect(p, QRectF(0, 0, w, h), r, r, back);
    controls::strokeRoundRect(p, QRectF(0, 0, w, h), r, r, border);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(border, 1));
    // Straight sides from r down to the bottom at x 0 and w-1; the fill below starts at x 1 and is
    // w-2 wide, so it leaves them showing.
    p.drawLine(QPointF(0, r), QPointF(0, h));
    p.drawLine(QPointF(w - 1, r), QPointF(w - 1, h));
    // Covers the lower corners and the bottom edge: the tab is open below.
    p.fillRect(QRectF(1, r, w - 2, h), back);
    // A selected tab is always bold.
    const QFont font = controls::makeFont(TextFont, TextSize, mSelected || TextBold, TextUnderline);
    const controls::TextBox box = controls::measure(font, Caption, width());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(currentText());
    p.drawText(QPointF((w - box.width) / 2.0, h - (h - box.height) / 2.0 - 5), Caption);
}
