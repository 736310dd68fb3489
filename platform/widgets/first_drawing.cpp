#include "platform/widgets/first_drawing.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Watches its widget for one kind of event and hands the work on at the first one.
class FirstEvent : public QObject
{
public:
    FirstEvent(QWidget *widget, QEvent::Type type, std::function<void(QWidget *)> handOn)
        : QObject(widget)
        , m_type(type)
        , m_handOn(std::move(handOn))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type && watched == parent()) {
            watched->removeEventFilter(this);
            m_handOn(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QWidget *)> m_handOn;
};

} // namespace

void BeforeFirstShow(QWidget *widget, std::function<void()> work)
{
    new FirstEvent(widget, QEvent::Show, [work = std::move(work)](QWidget *) { work(); });
}

void AfterFirstPaint(QWidget *widget, std::function<void()> work)
{
    // The drawing goes to the screen when the paint event's handling is over.
    new FirstEvent(widget, QEvent::Paint,
                   [work = std::move(work)](QWidget *painted) { QTimer::singleShot(0, painted, work); });
}
