#pragma once

#include "platform/widgets/test_seam.h"

#include <QDate>

// The desktop's calendar: the day a new loan starts on. A test installs a Clock::StandIn, so
// that the dates a window proposes do not depend on the day the test runs.
class Clock
{
public:
    static QDate today();

    class StandIn : public SeamStandIn<StandIn>
    {
    public:
        explicit StandIn(QDate day) : day(day) {}

        QDate day;
    };
};
