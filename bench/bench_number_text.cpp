#include "platform/core/number_text.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// One amount written at a time, as the schedule's cells and the entry boxes write them: through
// FormatCurrency, through a formatter made for each amount (what FormatCurrency cost before it
// kept one per locale), and through one formatter held by the caller.

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// Cents of a 30-year schedule's balances: every amount differs from the one before.
double Amount(long i)
{
    return double(10000000 - (i % 360) * 27777) / 100;
}

void BM_FormatCurrency(benchmark::State &state)
{
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatCurrency(UnitedStates, Amount(i++), GeneralDigits, 2));
}
BENCHMARK(BM_FormatCurrency);

void BM_FormatterForEachAmount(benchmark::State &state)
{
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberFormatter(UnitedStates).currency(Amount(i++), GeneralDigits, 2));
}
BENCHMARK(BM_FormatterForEachAmount);

void BM_HeldFormatter(benchmark::State &state)
{
    const NumberFormatter formatter(UnitedStates);
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(formatter.currency(Amount(i++), GeneralDigits, 2));
}
BENCHMARK(BM_HeldFormatter);

} // namespace
