#pragma once

#include <QDateTime>

#include <functional>

// The time now, handed to what needs it (the day a new loan starts on, a printed page's time),
// so that a test can fix the day instead of depending on when it runs.
using Clock = std::function<QDateTime()>;

// The desktop's own clock.
Clock SystemClock();
