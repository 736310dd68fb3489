#include "calc/amortization.h"
#include "calc/payoff_goal.h"
#include "calc/rate_scenarios.h"

#include <benchmark/benchmark.h>

// The payoff goal of a 30-year weekly loan, 1,560 payments: the least extra with each payment
// that pays it off within 20 years, found by bisection over the cents, each step an exact
// schedule; plain, and with the rate rising a point every five years (each change recast).

namespace {

AmortizationTerms WeeklyLoan()
{
    AmortizationTerms terms;
    terms.principal = 300000;
    terms.annualPercent = 6;
    terms.months = 360;
    terms.firstDate = QDate(2027, 1, 6);
    terms.frequency = PaymentFrequency::Weekly;
    return terms;
}

void MeasureGoal(benchmark::State &state, const AmortizationTerms &terms)
{
    const PayoffGoal goal{QDate(), 1040};
    PayoffGoalResult result;
    for (auto _ : state) {
        result = FindPayoffGoal(terms, goal);
        benchmark::DoNotOptimize(result);
    }
    state.counters["extra_cents"] = double(result.extra);
}

void BM_PayoffGoalWeekly30Years(benchmark::State &state)
{
    MeasureGoal(state, WeeklyLoan());
}

void BM_PayoffGoalWeekly30YearsRisingRates(benchmark::State &state)
{
    MeasureGoal(state, RisingRates(WeeklyLoan(), 1, 5, 10));
}

} // namespace

BENCHMARK(BM_PayoffGoalWeekly30Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayoffGoalWeekly30YearsRisingRates)->Unit(benchmark::kMillisecond);
