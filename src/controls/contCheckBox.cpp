/*
 * Shared drawing and click handling for a square check box and a round option box. A release over
 * the control calls Push, which lets BeforeAction cancel, flips the value through the subclass's
 * setValue, and raises Action when pushRaisesAction allows. paintEvent draws the inside, the
 * frame, a filled mark when set, and the caption beside the box. contCheckBox's setValue raises
 * Action on every call; contOptionalBox's only stores the value.
 */
#include "contCheckBox.h"

#include "ControlsCommon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

BoxControlBase::BoxControlBase(bool round, QWidget* parent)
    : QWidget(parent)
    , m_round(round)
{
    setFocusPolicy(Qt::NoFocus);
    resize(150, 20);
}

void BoxControlBase::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void BoxControlBase::storeValue(bool value)
{
    mValue = value;
    update();
}

void BoxControlBase::Push()
{
    // A set BeforeAction returning true cancels the push: the value stays and only a repaint
    // happens.
    if (BeforeAction && BeforeAction()) {
        update();
        return;
    }
    // Goes through the subclass's setValue, so for the check box Action is raised here as well.
    setValue(!mValue);
    update();
    if (pushRaisesAction())
        emit Action();
}

void BoxControlBase::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes Qt deliver the matching release to this control.
    event->accept();
}

void BoxControlBase::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Released over the control: a press dragged away and released elsewhere does nothing.
    if (rect().contains(event->position().toPoint()))
        Push();
}

void BoxControlBase::changeEvent(QEvent* event)
{
    // The colours depend on isEnabled, so enabling or disabling needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void BoxControlBase::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    // The box is h x h; c is its left edge, 0 on the left or w - h on the right.
    const int c = CheckSide == BoxRight ? w - h : 0;
    const int offset = static_cast<int>(OffsetBorder);
    const int pen = static_cast<int>(BorderWidth);
    const auto shape = [&](const QRectF& r) {
        if (m_round)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    };
    p.setRenderHint(QPainter::Antialiasing, m_round);

    p.setPen(Qt::NoPen);
    p.setBrush(insideColour());
    // Inset one pixel past the offset so the fill stays under the frame's stroke.
    shape(QRectF(c + offset + 1, offset + 1, h - 2 * offset - 2, h - 2 * offset - 2));

    p.setBrush(Qt::NoBrush);
    QPen frame(ColorBorder, pen);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    // The frame's pen lies inside the square of side h - 2 * offset.
    const double inset = pen / 2.0;
    shape(QRectF(c + offset + inset, offset + inset, h - 2 * offset - pen, h - 2 * offset - pen));

    if (mValue) {
        // With offset 1, pen 2 and OffsetCheck 3, i is 6, giving an 8 x 8 mark on h 20.
        const int i = offset + pen + static_cast<int>(OffsetCheck);
        p.setPen(Qt::NoPen);
        // A disabled control shows its mark in the border colour.
        p.setBrush(isEnabled() ? ColorCheck : ColorBorder);
        shape(QRectF(c + i, i, h - 2 * i, h - 2 * i));
    }

    // The name "System" stands for the application's default font family.
    const QString family = TextFont == QLatin1String("System") ? QApplication::font().family() : TextFont;
    const QFont font = controls::makeFont(family, TextSize, TextBold, false);
    const controls::TextBox box = controls::measure(font, mCaption, w);
    // The caption starts 3 offsets right of a left-hand box; for a right-hand box it ends 3
    // offsets before the box.
    double x = h + 3.0 * offset;
    if (CheckSide == BoxRight)
        x = static_cast<int>((w - h) - box.width - 3.0 * offset);
    // Centres the text box and puts the baseline three quarters down it plus one pixel: h 20 and
    // text height 16 give 2 + 12 + 1 = 15.
    const double baseline = (h - box.height) / 2.0 + (box.height / 4.0) * 3.0 + 1.0;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(captionColour());
    p.drawText(QPointF(x, baseline), mCaption);
}

// ---- contCheckBox ---------------------------------------------------------------------------------

contCheckBox::contCheckBox(QWidget* parent)
    : BoxControlBase(false, parent)
{
    setObjectName(QStringLiteral("contCheckBox"));
    ColorCheck = QColor(0x00, 0x80, 0xFF);
    ColorText = QColor(0x00, 0x00, 0x00);
}

void contCheckBox::setValue(bool value)
{
    storeValue(value);
    // Raised on every call, from code or click, whether or not the value changed.
    emit Action();
}

QColor contCheckBox::insideColour() const
{
    return isEnabled() ? ColorBackCheck : ColorDisabled;
}

QColor contCheckBox::captionColour() const
{
    return isEnabled() ? ColorText : ColorDisabled;
}

// ---- contOptionalBox ------------------------------------------------------------------------------

contOptionalBox::contOptionalBox(QWidget* parent)
    : BoxControlBase(true, parent)
{
    setObjectName(QStringLiteral("contOptionalBox"));
    ColorCheck = QColor(0xFD, 0xC3, 0x00);
    ColorText = QColor(0xFE, 0xFE, 0xFE);
}

void contOptionalBox::setValue(bool value)
{
    storeValue(value);
}
