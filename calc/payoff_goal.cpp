/*
 * Searches for the least extra per payment that meets a goal, building a whole schedule for each
 * extra it tries. No extra and the largest extra come first: they settle the two outcomes that
 * need no search, and otherwise become the bounds of the bisection.
 */
#include "calc/payoff_goal.h"

bool MeetsGoal(const AmortizationSchedule &schedule, const PayoffGoal &goal)
{
    if (goal.date.isValid())
        return schedule.payoffDate() <= goal.date;
    return schedule.months() <= goal.payments;
}

PayoffGoalResult FindPayoffGoal(const AmortizationTerms &terms, const PayoffGoal &goal)
{
    const EachExtraSchedules schedules(terms);
    const AmortizationSchedule without = schedules.with(0);
    PayoffGoalResult result;
    if (MeetsGoal(without, goal)) {
        result.outcome = PayoffGoalResult::Outcome::AlreadyMet;
        result.payments = without.months();
        result.payoffDate = without.payoffDate();
        return result;
    }
    // An extra of the whole loan pays off what is left with the first payment it goes with.
    Cents meets = ToCents(terms.principal) + without.capitalisedInterest;
    AmortizationSchedule found = schedules.with(meets);
    if (!MeetsGoal(found, goal)) {
        result.outcome = PayoffGoalResult::Outcome::OutOfReach;
        return result;
    }
    // misses stays an extra that fails and meets one that works, with found as its schedule, until
    // they are one cent apart. From 0 and 1000 the first try is 500; if that works, the next is
    // 250.
    Cents misses = 0;
    while (meets - misses > 1) {
        const Cents middle = misses + (meets - misses) / 2;
        AmortizationSchedule schedule = schedules.with(middle);
        if (MeetsGoal(schedule, goal)) {
            meets = middle;
            found = std::move(schedule);
        } else {
            misses = middle;
        }
    }
    result.extra = meets;
    result.interestSaved = without.totalInterest - found.totalInterest;
    result.payments = found.months();
    result.payoffDate = found.payoffDate();
    return result;
}
