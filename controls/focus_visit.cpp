/*
 * One flag carries the visit from the focus-in that sets it to whichever comes first: an accepted
 * focus-out or the application's focus change seen by watch().
 */
#include "controls/focus_visit.h"

#include <QApplication>
#include <QWidget>

void FocusVisit::watch(QWidget *box, std::function<void()> end)
{
    QObject::connect(qApp, &QApplication::focusChanged, box,
                     [this, box, end = std::move(end)](QWidget *, QWidget *now) {
                         if (m_inside && now && now != box && now->window() == box->window()
                             && !box->hasFocus()) {
                             // Cleared before the callback, so that end() may call resume() and
                             // have it last.
                             m_inside = false;
                             end();
                         }
                     });
}

bool FocusVisit::begins()
{
    if (m_inside)
        return false;
    m_inside = true;
    return true;
}

bool FocusVisit::ends(const QFocusEvent *event)
{
    // The flag stays set, so the focus-in that follows gets false from begins().
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (!m_inside)
        return false;
    m_inside = false;
    return true;
}

bool FocusVisit::cameByClick(const QFocusEvent *event)
{
    return event->reason() == Qt::MouseFocusReason
        && (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::MiddleButton));
}
