/*
 * Hands out a callable that reads the local time afresh at each call.
 */
#include "platform/core/clock.h"

Clock SystemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}
