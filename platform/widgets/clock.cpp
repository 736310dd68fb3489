#include "platform/widgets/clock.h"

QDate Clock::today()
{
    if (const StandIn *standIn = StandIn::current())
        return standIn->day;
    return QDate::currentDate();
}
