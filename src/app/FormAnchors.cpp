#include "FormAnchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

FormAnchors::FormAnchors(QWidget* form, QSize designSize)
    : QObject(form)
    , m_form(form)
    , m_designSize(designSize)
{
    form->installEventFilter(this);
}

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

QRect FormAnchors::openingGeometry(QSize size, QSize minimum, QRect available)
{
    QRect r(QPoint(), size.boundedTo(available.size()).expandedTo(minimum));
    r.moveTopLeft(available.center() - r.center());
    r.moveTopLeft(QPoint(std::max(r.left(), available.left()), std::max(r.top(), available.top())));
    return r;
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
    place(control, design, Qt::LeftEdge | Qt::TopEdge);
}

void FormAnchors::apply()
{
    for (const Entry& entry : m_entries) {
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
