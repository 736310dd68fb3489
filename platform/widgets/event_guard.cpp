/*
 * Runs a step and hands an escaping std::exception to the application object; without one it is
 * rethrown, and other exception types pass through.
 */
#include "platform/widgets/event_guard.h"

#include "platform/widgets/application.h"

#include <exception>

void RunGuarded(QObject *sender, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &error) {
        TApplication *app = TApplication::instance();
        if (!app)
            throw;
        app->handleException(sender, error);
    }
}
