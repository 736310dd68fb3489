#pragma once

#include "calc/amortization.h"

// "Pay off by": the least extra with each regular payment, in whole cents, that pays the loan off
// by a date or within a number of payments. The extra takes the place of the loan's extra with
// each payment and is paid from that extra's first payment on; the other extras stay.

struct PayoffGoal
{
    // Where valid, the last payment falls on or before it; otherwise the loan takes at most
    // `payments` payments.
    QDate date;
    int payments = 0;
};

struct PayoffGoalResult
{
    enum class Outcome
    {
        Found,
        AlreadyMet, // without any extra with each payment
        OutOfReach, // not even an extra of the whole loan with each payment meets it
    };

    Outcome outcome = Outcome::Found;
    Cents extra = 0;
    // Of the schedule with the extra against the schedule with no extra with each payment.
    Cents interestSaved = 0;
    int payments = 0;
    QDate payoffDate;
};

// Whether the schedule meets the goal.
bool MeetsGoal(const AmortizationSchedule &schedule, const PayoffGoal &goal);

// By bisection over the cents of the extra, each step an exact schedule: the extra found meets
// the goal and one cent less does not. Throws EScheduleError as Amortize does for the loan.
PayoffGoalResult FindPayoffGoal(const AmortizationTerms &terms, const PayoffGoal &goal);
