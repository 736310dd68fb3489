#pragma once

#include "platform/core/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

// A clock that stands at noon of one day, so that what a window dates does not depend on the
// day, or the minute before midnight, the test runs.
inline Clock FixedClock(QDate day)
{
    return [day] { return QDateTime(day, QTime(12, 0)); };
}
