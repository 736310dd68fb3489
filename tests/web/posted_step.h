#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Runs a step from a posted event, as an event handler of the program runs: what escapes it
// reaches the application's handler.
class PostedStep : public QObject
{
public:
    explicit PostedStep(std::function<void()> step)
        : m_step(std::move(step))
    {
    }

    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_step();
        return true;
    }

private:
    std::function<void()> m_step;
};
