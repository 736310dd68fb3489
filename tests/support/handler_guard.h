#pragma once

#include "platform/widgets/application.h"

#include <QScopeGuard>

#include <utility>

// Installs an error handler for the scope; the one before it comes back when the scope ends,
// also when a failed check leaves the test early.
[[nodiscard]] inline auto InstallExceptionHandler(TApplication::ExceptionHandler handler)
{
    TApplication::ExceptionHandler previous = TApplication::instance()->setOnException(std::move(handler));
    return qScopeGuard([previous = std::move(previous)]() mutable {
        TApplication::instance()->setOnException(std::move(previous));
    });
}
