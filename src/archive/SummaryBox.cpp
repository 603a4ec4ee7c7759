/*
 * Holds the rectangles and labels that a summary box builds and spreads the four appearance
 * properties over them. A subclass calls addFrame and addLabel while building its form, and each
 * control is recorded in a list; markCaption then moves a label from the value list to the caption
 * list. A setter stores its value and walks only the lists it needs: the back, border and width
 * setters walk the rectangles, and the text setter walks the captions, then the values. Controls
 * added after a setter has run get addFrame's and addLabel's defaults, not the stored value.
 */
#include "SummaryBox.h"

#include "ControlsCommon.h"
#include "RectFrame.h"

#include <QLabel>

#include <algorithm>

namespace {

void setTextColour(QLabel* label, const QColor& colour)
{
    // Only the palette's WindowText role changes, which is the role a QLabel draws its text with;
    // the rest of the label's palette is kept.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

} // namespace

SummaryBox::SummaryBox(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

RectFrame* SummaryBox::addFrame(const char* name)
{
    auto* frame = new RectFrame(this);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFillColor(QColor(0xFF, 0xFF, 0xFF));
    frame->setTopLeftColor(QColor(0x00, 0x00, 0x00));
    frame->setBottomRightColor(QColor(0x00, 0x00, 0x00));
    frame->setBorderWidth(1);
    m_frames.push_back(frame);
    return frame;
}

QLabel* SummaryBox::addLabel(RectFrame* frame,
                             const QString& name,
                             const QString& text,
                             QRect place,
                             int size,
                             bool bold,
                             Qt::Alignment alignment)
{
    auto* label = new QLabel(frame);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(controls::makeFont(QStringLiteral("Open Sans"), size, bold, false));
    label->setAlignment(alignment);
    setTextColour(label, QColor(0x19, 0x19, 0x19));
    // The place is given in box coordinates, and moving it by the frame's position makes it the
    // frame's own: a place at (5, 79) on a frame at (0, 71) lands at (5, 8).
    label->setGeometry(place.translated(-frame->pos()));
    m_values.push_back(label);
    return label;
}

void SummaryBox::markCaption(QLabel* label)
{
    // Removes every copy of the label from the value list, then appends it to the captions; a
    // label that was never in the value list is still appended.
    m_values.erase(std::remove(m_values.begin(), m_values.end(), label), m_values.end());
    m_captions.push_back(label);
}

void SummaryBox::setColorBack(const QColor& colour)
{
    mColorBack = colour;
    for (RectFrame* frame : m_frames)
        frame->setFillColor(mColorBack);
}

void SummaryBox::setColorBorder(const QColor& colour)
{
    mColorBorder = colour;
    for (RectFrame* frame : m_frames)
        frame->setTopLeftColor(mColorBorder);
    for (RectFrame* frame : m_frames)
        frame->setBottomRightColor(mColorBorder);
}

void SummaryBox::setBorderWith(qint64 width)
{
    mBorderWith = width;
    for (RectFrame* frame : m_frames)
        frame->setBorderWidth(mBorderWith);
}

void SummaryBox::setColorText(const QColor& colour)
{
    mColorText = colour;
    for (const std::vector<QLabel*>* labels : { &m_captions, &m_values }) {
        for (QLabel* label : *labels)
            setTextColour(label, mColorText);
    }
}
