#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QLabel;
class RectFrame;

/// What the archive's summary boxes share: their rectangles and labels, and the four appearance
/// properties. The properties start at their defaults without touching the controls (the
/// rectangles white with black borders, the labels 191919) until a setter runs; each setter
/// applies only its own property.
class SummaryBox : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryBox)
public:
    QColor ColorBack() const { return mColorBack; }
    void setColorBack(const QColor& colour);
    QColor ColorBorder() const { return mColorBorder; }
    /// Gives the top-left borders of every rectangle the colour, then the bottom-right ones.
    void setColorBorder(const QColor& colour);
    qint64 BorderWith() const { return mBorderWith; }
    void setBorderWith(qint64 width);
    QColor ColorText() const { return mColorText; }
    /// Colours every label, captions first, then values.
    void setColorText(const QColor& colour);

protected:
    explicit SummaryBox(QWidget* parent);

    /// A rectangle of the box, white with black borders one pixel wide; the setters reach it.
    RectFrame* addFrame(const char* name);
    /// A one-line plain-text label in 191919 on a rectangle, placed in box coordinates; the text
    /// setter reaches it in the order the labels are made.
    QLabel* addLabel(RectFrame* frame,
                     const QString& name,
                     const QString& text,
                     QRect place,
                     int size,
                     bool bold,
                     Qt::Alignment alignment);
    /// Makes the label one the text setter colours first (a caption).
    void markCaption(QLabel* label);

private:
    std::vector<RectFrame*> m_frames;
    std::vector<QLabel*> m_captions;
    std::vector<QLabel*> m_values;
    QColor mColorBack { 0xFF, 0xFB, 0xEC };
    QColor mColorBorder { 0xFD, 0xC3, 0x00 };
    qint64 mBorderWith = 1;
    QColor mColorText { 0xD7, 0xA7, 0x00 };
};
