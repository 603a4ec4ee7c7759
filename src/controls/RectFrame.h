#pragma once

#include <QColor>
#include <QWidget>

/// A filled rectangle with a border whose top and left edges take one colour and whose bottom
/// and right edges another. The controls placed in it are its children, so moving the frame
/// moves them with it. It takes no focus and claims no mouse press.
class RectFrame final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RectFrame)
public:
    explicit RectFrame(QWidget* parent = nullptr);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& colour);
    QColor TopLeftColor() const { return m_topLeft; }
    void setTopLeftColor(const QColor& colour);
    QColor BottomRightColor() const { return m_bottomRight; }
    void setBottomRightColor(const QColor& colour);
    /// In pixels; 0 draws no border.
    qint64 BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(qint64 width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill { 0x00, 0x80, 0x00 };
    QColor m_topLeft { 0xFF, 0xFF, 0x00 };
    QColor m_bottomRight { 0xFF, 0xFF, 0x00 };
    qint64 m_borderWidth = 1;
};
