/*
 * Finds the panel by comparing a screen's full rectangle with its work area, edge by edge, and
 * returns the strip at the first edge that differs. The two rectangles come from virtual methods,
 * which QtScreenProvider answers afresh from Qt at each call.
 */
#include "platform/print/task_bar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

std::optional<QRect> ScreenProvider::taskBar() const
{
    const QRect screen = screenGeometry();
    const QRect work = availableGeometry();
    if (work.top() > screen.top())
        return QRect(screen.left(), screen.top(), screen.width(), work.top() - screen.top());
    if (work.left() > screen.left())
        return QRect(screen.left(), screen.top(), work.left() - screen.left(), screen.height());
    // QRect's bottom() is the last row inside. A 1080 high screen at 0 with a 1040 high work area
    // has bottoms 1079 and 1039, so the strip covers rows 1040 to 1079.
    if (work.bottom() < screen.bottom())
        return QRect(QPoint(screen.left(), work.bottom() + 1), screen.bottomRight());
    if (work.right() < screen.right())
        return QRect(QPoint(work.right() + 1, screen.top()), screen.bottomRight());
    return std::nullopt;
}

namespace {

const QScreen *ScreenOf(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QtScreenProvider::QtScreenProvider(const QWidget *widget)
    : m_widget(widget)
{
}

QRect QtScreenProvider::screenGeometry() const
{
    return ScreenOf(m_widget)->geometry();
}

QRect QtScreenProvider::availableGeometry() const
{
    return ScreenOf(m_widget)->availableGeometry();
}
