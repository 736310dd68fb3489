#include "calc/amortization.h"
#include "calc/apr.h"

#include <benchmark/benchmark.h>

namespace {

// The main window's start values as a 30-year monthly loan with a point and $1,500 of fees,
// its first payment 20 days beyond a month: 360 payments in exact cents and an odd last one.
void BM_Apr30YearMonthly(benchmark::State &state)
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 360;
    terms.firstDate = QDate(2027, 2, 21);
    const AmortizationSchedule schedule = Amortize(terms);
    const std::vector<AprPayment> payments = SchedulePayments(schedule, QDate(2027, 1, 1), UnitPeriod::Month);
    Cents financed = 10000000 - 100000 - 150000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(financed);
        double apr = AnnualPercentageRate(financed, payments, UnitPeriod::Month);
        benchmark::DoNotOptimize(apr);
    }
}
BENCHMARK(BM_Apr30YearMonthly);

} // namespace
