#include "controls/focus_visit.h"

#include <QGuiApplication>

bool FocusVisit::begins(const QFocusEvent *)
{
    if (m_inside)
        return false;
    m_inside = true;
    return true;
}

bool FocusVisit::ends(const QFocusEvent *event)
{
    if (event && (event->reason() == Qt::PopupFocusReason
                  || event->reason() == Qt::ActiveWindowFocusReason))
        return false;
    if (!m_inside)
        return false;
    m_inside = false;
    return true;
}

bool FocusVisit::cameByLeftClick(const QFocusEvent *event)
{
    return event->reason() == Qt::MouseFocusReason
        && (QGuiApplication::mouseButtons() & Qt::LeftButton);
}
