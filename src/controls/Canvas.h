#pragma once

#include <QWidget>

#include <functional>

/// A plain canvas: transparent, takes no focus, and paints through the handler its window gives
/// it (the window's `<name>_Paint`).
class Canvas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Canvas)
public:
    explicit Canvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> Paint;
    /// A picture drawn at its natural size at the top-left corner before Paint runs.
    QPixmap Backdrop;

protected:
    void paintEvent(QPaintEvent* event) override;
};
