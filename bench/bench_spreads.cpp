#include "bench/bench_spread_host.h"

#include "calc/spread.h"

#include <benchmark/benchmark.h>

namespace {

// One full recalculation: 77 formula calls, up to 96 cell texts formatted and stored.
template <void (*Spread)(SpreadInputs &, CalcState &, const QLocale &), int Mode>
void BM_Spread(benchmark::State &state)
{
    BenchSpreadHost host(Mode);
    for (auto _ : state) {
        Spread(host, host.state, host.locale);
        benchmark::DoNotOptimize(host.state.table.cells.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Spread<PaymentSpread, 0>)->Name("BM_PaymentSpread");
BENCHMARK(BM_Spread<LoanSpread, 1>)->Name("BM_LoanSpread");
BENCHMARK(BM_Spread<RateSpread, 2>)->Name("BM_RateSpread");
BENCHMARK(BM_Spread<TermSpread, 3>)->Name("BM_TermSpread");

} // namespace
