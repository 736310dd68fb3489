/*
 * Times the four spreads in two ways. The first set runs a whole spread against a host that
 * supplies the inputs, so reading them, the formulas and the texts all count. The second works the
 * values out before its timed loop and counts only turning them into text and storing them, which
 * shows the share of the texts in a recalculation.
 */
#include "bench/bench_spread_host.h"

#include "calc/spread.h"
#include "calc/spread_profile.h"
#include "platform/core/number_text.h"

#include <array>

#include <benchmark/benchmark.h>

namespace {

// One full recalculation: 77 formula calls, up to 96 cell texts formatted and stored.
template <void (*Spread)(SpreadInputs &, CalcState &, const QLocale &), int Mode>
void BM_Spread(benchmark::State &state)
{
    // The mode must be the one that belongs to the spread function, since the host reports it
    // through calculateIndex(). One host serves all passes, so each pass starts from the state the
    // last one left.
    BenchSpreadHost host(Mode);
    for (auto _ : state) {
        Spread(host, host.state, host.locale);
        // Exposing the cells' address and then clobbering memory makes the stored texts count as
        // used, so the compiler can't drop the writes.
        benchmark::DoNotOptimize(host.state.table.cells.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Spread<PaymentSpread, 0>)->Name("BM_PaymentSpread");
BENCHMARK(BM_Spread<LoanSpread, 1>)->Name("BM_LoanSpread");
BENCHMARK(BM_Spread<RateSpread, 2>)->Name("BM_RateSpread");
BENCHMARK(BM_Spread<TermSpread, 3>)->Name("BM_TermSpread");

} // namespace

namespace {

// The number texts of one table alone: the formatter made for it, 18 headings and 77 results,
// from values worked out beforehand.
template <const SpreadProfile &Profile>
void BM_TableTexts(benchmark::State &state)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const SpreadCentre centre{100000, 8.75, 360, 786.7};
    // By the table's column and row, from 1 on.
    std::array<double, SpreadColumns> columnValue{};
    std::array<double, SpreadRows> rowValue{};
    std::array<std::array<double, SpreadRows>, SpreadColumns> result{};
    const auto at = [](auto &values, int index) -> auto & { return values[std::size_t(index)]; };
    // Neighbouring columns lie 1 % of the centre value apart: for a centre of 8.75 the next column
    // holds 8.75 * 1.01 = 8.8375.
    for (int column = 1; column < SpreadColumns; ++column)
        at(columnValue, column) = centre.*Profile.columns.centre * (1 + (column - SpreadCentreColumn) * 0.01);
    for (int row = 1; row < SpreadRows; ++row)
        at(rowValue, row) = centre.*Profile.rows.centre * (1 + (row - SpreadCentreRow) * 0.01);
    // The profile takes the row's value before the column's, while the results are stored by
    // column first.
    for (int column = 1; column < SpreadColumns; ++column)
        for (int row = 1; row < SpreadRows; ++row)
            at(at(result, column), row) = Profile.result(centre, at(rowValue, row), at(columnValue, column)).value;

    SpreadTable table;
    for (auto _ : state) {
        const NumberFormatter formatter(locale);
        for (int column = 1; column < SpreadColumns; ++column)
            table.setCell(column, 0, Profile.columnHeading(formatter, at(columnValue, column)));
        // The corner cell (0, 0) belongs to neither heading loop and stays unwritten.
        for (int row = 1; row < SpreadRows; ++row)
            table.setCell(0, row, Profile.rowHeading(formatter, at(rowValue, row)));
        for (int column = 1; column < SpreadColumns; ++column)
            for (int row = 1; row < SpreadRows; ++row)
                table.setCell(column, row, Profile.resultText(formatter, at(at(result, column), row)));
        benchmark::DoNotOptimize(table.cells.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_TableTexts<PaymentProfile>)->Name("BM_TableTexts/payments")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableTexts<LoanProfile>)->Name("BM_TableTexts/loan amounts")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableTexts<RateProfile>)->Name("BM_TableTexts/rates")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableTexts<TermProfile>)->Name("BM_TableTexts/terms")->Unit(benchmark::kMicrosecond);

} // namespace
