#include "calc/loan_formulas.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

// The yardstick: one power as the formulas form it, e^(n ln(1+r)).
void BM_ExpLogPair(benchmark::State &state)
{
    double base = 1 + 8.75 / 1200;
    double months = 360;
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(months);
        double power = std::exp(months * std::log(base));
        benchmark::DoNotOptimize(power);
    }
}
BENCHMARK(BM_ExpLogPair);

// The start values of the main window: loan 100000, rate 8.75, term 360, payment 786.7.
void BM_CalcPayment(benchmark::State &state)
{
    int months = 360;
    double principal = 100000, monthlyRate = 8.75 / 1200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(months);
        benchmark::DoNotOptimize(principal);
        benchmark::DoNotOptimize(monthlyRate);
        double payment = CalcPayment(months, principal, monthlyRate);
        benchmark::DoNotOptimize(payment);
    }
}
BENCHMARK(BM_CalcPayment);

void BM_CalcLoanAmount(benchmark::State &state)
{
    int months = 360;
    double annualPercent = 8.75, payment = 786.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(months);
        benchmark::DoNotOptimize(annualPercent);
        benchmark::DoNotOptimize(payment);
        double principal = CalcLoanAmount(months, annualPercent, payment);
        benchmark::DoNotOptimize(principal);
    }
}
BENCHMARK(BM_CalcLoanAmount);

void BM_CalcTerm(benchmark::State &state)
{
    double principal = 100000, payment = 786.7, annualPercent = 8.75;
    for (auto _ : state) {
        benchmark::DoNotOptimize(principal);
        benchmark::DoNotOptimize(payment);
        benchmark::DoNotOptimize(annualPercent);
        double months = CalcTerm(principal, payment, annualPercent);
        benchmark::DoNotOptimize(months);
    }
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
    const RateCase &rateCase = RateCases.at(state.range(0));
    state.SetLabel(rateCase.label);
    int months = rateCase.months;
    double principal = rateCase.principal, payment = rateCase.payment;
    for (auto _ : state) {
        benchmark::DoNotOptimize(months);
        benchmark::DoNotOptimize(principal);
        benchmark::DoNotOptimize(payment);
        double rate = CalcRate(months, principal, payment);
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_CalcRate)->DenseRange(0, RateCases.size() - 1);

} // namespace
