#include "calc/loan_formulas.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

// Calls a formula over and over with arguments the compiler may not fold into constants.
template <typename Formula, typename... Args>
void measure(benchmark::State &state, Formula formula, Args... args)
{
    for (auto _ : state) {
        (benchmark::DoNotOptimize(args), ...);
        double result = formula(args...);
        benchmark::DoNotOptimize(result);
    }
}

// The yardstick: one power as the formulas form it, e^(n ln(1+r)).
void BM_ExpLogPair(benchmark::State &state)
{
    measure(state, [](double months, double base) { return std::exp(months * std::log(base)); }, 360.0,
            1 + 8.75 / 1200);
}
BENCHMARK(BM_ExpLogPair);

// The start values of the main window: loan 100000, rate 8.75, term 360, payment 786.7.
void BM_CalcPayment(benchmark::State &state)
{
    measure(state, CalcPayment, 360, 100000.0, 8.75 / 1200);
}
BENCHMARK(BM_CalcPayment);

void BM_CalcLoanAmount(benchmark::State &state)
{
    measure(state, CalcLoanAmount, 360, 8.75, 786.7);
}
BENCHMARK(BM_CalcLoanAmount);

void BM_CalcTerm(benchmark::State &state)
{
    measure(state, CalcTerm, 100000.0, 786.7, 8.75);
}
BENCHMARK(BM_CalcTerm);

struct RateCase
{
    const char *label;
    int months;
    double principal;
    double payment;
};

// The start values first, then cases where a solver has to work harder.
constexpr std::array<RateCase, 6> RateCases{{
    {"start values", 360, 100000, 786.7},
    {"just above no interest", 360, 100000, 277.78},
    {"negative rate", 360, 100000, 200},
    {"long term, high rate", 999, 1000, 500},
    {"short term, low rate", 2, 100000, 50000.01},
    {"negative loan heading", 360, -10000, -75},
}};

void BM_CalcRate(benchmark::State &state)
{
    const RateCase &rateCase = RateCases.at(std::size_t(state.range(0)));
    state.SetLabel(rateCase.label);
    measure(state, CalcRate, rateCase.months, rateCase.principal, rateCase.payment);
}
BENCHMARK(BM_CalcRate)->DenseRange(0, RateCases.size() - 1);

} // namespace
