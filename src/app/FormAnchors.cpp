/*
 * Lays out the controls of a form by their anchors and places top-level windows on a screen.
 * FormAnchors records each control's design rectangle and anchors, applies rectFor at once when a
 * control is placed or moved, and applies it again to every entry on each resize of the watched
 * form. openOnScreen sizes and centres a window with the frame reserve and attaches a FrameFit.
 * The FrameFit waits for the window's first exposure, places the window again with its real frame
 * margins, and then deletes itself.
 */
#include "FormAnchors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>

FormAnchors::FormAnchors(QWidget* form, QSize designSize)
    : QObject(form)
    , m_form(form)
    , m_designSize(designSize)
{
    form->installEventFilter(this);
}

// Example: design size 400x300 and form size 500x300 give dx=100. A control at (10,10, 50x20)
// anchored left and right becomes 150 wide; one anchored only right moves to left 110. Without a
// right anchor it keeps its design x and width.
QRect FormAnchors::rectFor(QRect design, Qt::Edges anchors, QSize designSize, QSize formSize)
{
    const int dx = formSize.width() - designSize.width();
    const int dy = formSize.height() - designSize.height();
    QRect r = design;
    if (anchors.testFlag(Qt::RightEdge)) {
        if (anchors.testFlag(Qt::LeftEdge))
            r.setWidth(design.width() + dx);
        else
            r.moveLeft(design.left() + dx);
    }
    if (anchors.testFlag(Qt::BottomEdge)) {
        if (anchors.testFlag(Qt::TopEdge))
            r.setHeight(design.height() + dy);
        else
            r.moveTop(design.top() + dy);
    }
    return r;
}

QRect FormAnchors::openingGeometry(QSize size, QSize minimum, QRect available, QMargins frame)
{
    const QSize room = available.marginsRemoved(frame).size();
    // The size is first bounded by the room left inside the frame, then raised to the minimum, so
    // the minimum wins over the room. The frame is then added, so that the outer rectangle is the
    // one centred.
    QRect r(QPoint(), size.boundedTo(room).expandedTo(minimum).grownBy(frame));
    r.moveTopLeft(available.center() - r.center());
    // A window larger than the area would centre to a negative offset. Clamping the top-left keeps
    // the title bar reachable; only the right and bottom may run off the area.
    r.moveTopLeft(QPoint(std::max(r.left(), available.left()), std::max(r.top(), available.top())));
    return r.marginsRemoved(frame);
}

QMargins FormAnchors::frameReserve()
{
    return QMargins(8, 32, 8, 8);
}

namespace {

/// Places a shown window again once the window manager has framed it, with its real frame; then
/// it goes. A window that is never framed (no window manager) keeps the reserve. The frame is known
/// when the window is first exposed: the window manager frames a window before it maps it.
class FrameFit final : public QObject
{
public:
    FrameFit(QWidget* window, QSize size, QSize minimum)
        : QObject(window)
        , m_window(window)
        , m_size(size)
        , m_minimum(minimum)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            QWindow* handle = m_window->windowHandle();
            // The native window exists only once the widget is shown and may be replaced later, so
            // the filter follows each new handle.
            if (handle && handle != m_handle) {
                m_handle = handle;
                handle->installEventFilter(this);
            }
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const QMargins frame = m_handle->frameMargins();
        // Null margins mean the window is not framed yet; the filters stay in place so that a
        // later exposure tries again.
        if (frame.isNull())
            return; // not framed
        m_window->removeEventFilter(this);
        m_handle->removeEventFilter(this);
        deleteLater();
        // The helper is already dismantled here, so these early returns also end the watch. A
        // frame equal to the reserve needs no move, and maximised or full-screen windows are left
        // where they are.
        if (frame == FormAnchors::frameReserve()
            || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QScreen* screen = m_window->screen();
        if (!screen)
            return;
        const QRect opening = FormAnchors::openingGeometry(m_size, m_minimum, screen->availableGeometry(), frame);
        if (opening != m_window->geometry())
            m_window->setGeometry(opening);
    }

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    QSize m_size;
    QSize m_minimum;
};

} // namespace

void FormAnchors::openOnScreen(QWidget* window, QSize size, QSize minimum)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(size);
        return;
    }
    window->setGeometry(openingGeometry(size, minimum, screen->availableGeometry(), frameReserve()));
    new FrameFit(window, size, minimum);
}

void FormAnchors::place(QWidget* control, QRect design, Qt::Edges anchors)
{
    m_entries.push_back({ control, design, anchors });
    control->setGeometry(rectFor(design, anchors, m_designSize, m_form->size()));
}

void FormAnchors::move(QWidget* control, QRect design)
{
    for (Entry& entry : m_entries) {
        if (entry.control == control) {
            entry.design = design;
            control->setGeometry(rectFor(design, entry.anchors, m_designSize, m_form->size()));
            return;
        }
    }
    // A control not yet placed is added anchored top and left, which keeps it fixed at its design
    // rectangle.
    place(control, design, Qt::LeftEdge | Qt::TopEdge);
}

void FormAnchors::apply()
{
    for (const Entry& entry : m_entries) {
        // The QPointer reads null once a control is deleted; its entry stays in the list but is
        // skipped.
        if (entry.control)
            entry.control->setGeometry(rectFor(entry.design, entry.anchors, m_designSize, m_form->size()));
    }
}

bool FormAnchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}
