#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

/// Keeps the controls of a form at their distances from the edges they are anchored to: each
/// control is placed at its design rectangle, and when the form grows or shrinks from its design
/// size a control anchored left and right stretches with the width, one anchored only right moves
/// with it (the same for top and bottom).
class FormAnchors final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormAnchors)
public:
    /// Watches `form`, whose controls were designed for `designSize`.
    FormAnchors(QWidget* form, QSize designSize);

    /// Places a control at its design rectangle with its anchors and keeps it there.
    void place(QWidget* control, QRect design, Qt::Edges anchors);
    /// Gives a placed control a new design rectangle (code that moves or resizes a control at run
    /// time), keeping its anchors, and applies it at once.
    void move(QWidget* control, QRect design);

    /// The rectangle of a control in a form of the given size.
    static QRect rectFor(QRect design, Qt::Edges anchors, QSize designSize, QSize formSize);

    /// The rectangle a window of the given size opens at in a screen's available area: the size
    /// bounded by the area but never below the minimum, centred in the area, and with its top-left
    /// corner inside the area when the window is larger than the area. The window's frame (title
    /// bar and borders, `frame`) counts: the frame is what must fit, the rectangle returned is the
    /// window's inside.
    static QRect openingGeometry(QSize size, QSize minimum, QRect available, QMargins frame = {});

    /// The room kept for a window's frame while the window manager has not framed it yet: a title
    /// bar and thin borders.
    static QMargins frameReserve();

    /// Opens a top-level window at its opening rectangle on its screen, keeping the frame reserve
    /// for the frame. Once the window is shown and its real frame is known, it is placed again
    /// with that frame if the frame differs from the reserve (a taller title bar, or none).
    static void openOnScreen(QWidget* window, QSize size, QSize minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QPointer<QWidget> control;
        QRect design;
        Qt::Edges anchors;
    };
    void apply();
    QWidget* m_form;
    QSize m_designSize;
    std::vector<Entry> m_entries;
};
