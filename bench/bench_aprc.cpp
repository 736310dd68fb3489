#include "calc/amortization.h"
#include "calc/aprc.h"

#include <benchmark/benchmark.h>

namespace {

// The APR's loan under the European rule: 360 monthly payments from 20 odd days on, with a
// point and $1,500 of fees the borrower pays for the credit.
void BM_Aprc30YearMonthly(benchmark::State &state)
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 360;
    terms.firstDate = QDate(2027, 2, 21);
    const AmortizationSchedule schedule = Amortize(terms);
    const std::vector<AprcPayment> payments = ScheduleAprcPayments(schedule, QDate(2027, 1, 1));
    Cents net = 10000000 - 100000 - 150000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(net);
        double aprc = AnnualPercentageRateOfCharge(net, payments, AprcPeriod::Month);
        benchmark::DoNotOptimize(aprc);
    }
}
BENCHMARK(BM_Aprc30YearMonthly);

} // namespace
