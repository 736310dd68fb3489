#include "calc/amortization.h"
#include "calc/table_export.h"
#include "platform/print/report_progress.h"
#include "schedule/schedule_report.h"
#include "tests/support/fixed_clock.h"

#include <QBuffer>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <vector>

// The schedule as the window meets it: 360 rows with extras (a 40-year loan that an extra
// 34.60 a month pays off in 30 years), alone and together with its plain schedule; its CSV;
// its report generated and written as a PDF of several pages. The CSV is measured against its
// floor: the same bytes written with std::to_chars into a buffer, with nothing else to do. The
// same for thirty years of weekly payments with extras, 1,560 rows, its cost per row against
// the monthly schedule's.

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

AmortizationTerms Loan()
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 480;
    terms.firstDate = QDate(2027, 1, 1);
    terms.monthlyExtra = 34.6;
    return terms;
}

// Thirty years of weekly payments with extras: a 40-year weekly loan that 7.93 a week on top
// pays off in 1,560 payments.
AmortizationTerms WeeklyLoan()
{
    AmortizationTerms terms = Loan();
    terms.frequency = PaymentFrequency::Weekly;
    terms.monthlyExtra = 7.93;
    return terms;
}

bool Has1560Rows(benchmark::State &state)
{
    if (Amortize(WeeklyLoan()).months() == 1560)
        return true;
    state.SkipWithError("the weekly loan no longer gives 1,560 rows");
    return false;
}

bool Has360Rows(benchmark::State &state)
{
    if (Amortize(Loan()).months() == 360)
        return true;
    state.SkipWithError("the loan no longer gives 360 rows");
    return false;
}

void BM_Schedule360WithExtras(benchmark::State &state)
{
    if (!Has360Rows(state))
        return;
    const AmortizationTerms terms = Loan();
    for (auto _ : state)
        benchmark::DoNotOptimize(Amortize(terms).totalInterest);
    state.SetItemsProcessed(state.iterations() * 360);
}

// What one change of an input costs the window: the plain schedule and the one with extras.
void BM_ScheduleAndPlain(benchmark::State &state)
{
    if (!Has360Rows(state))
        return;
    const AmortizationTerms terms = Loan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Amortize(WithoutExtras(terms)).totalInterest);
        benchmark::DoNotOptimize(Amortize(terms).totalInterest);
    }
}

// Per row against the monthly schedule: items are rows.
void BM_Schedule1560WeeklyWithExtras(benchmark::State &state)
{
    if (!Has1560Rows(state))
        return;
    const AmortizationTerms terms = WeeklyLoan();
    for (auto _ : state)
        benchmark::DoNotOptimize(Amortize(terms).totalInterest);
    state.SetItemsProcessed(state.iterations() * 1560);
}

void BM_ScheduleCsv(benchmark::State &state)
{
    const AmortizationSchedule schedule = Amortize(Loan());
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleCsv(schedule).size());
}

char *TwoDigits(char *out, int value)
{
    *out++ = char('0' + value / 10);
    *out++ = char('0' + value % 10);
    return out;
}

char *Amount(char *out, Cents cents)
{
    out = std::to_chars(out, out + 24, cents / 100).ptr;
    *out++ = '.';
    return TwoDigits(out, int(cents % 100));
}

// The schedule's CSV bytes as fast as plain writing goes: its amounts are never negative.
std::size_t WriteCsvFloor(const AmortizationSchedule &schedule, std::vector<char> &buffer)
{
    static const char header[] = "Number,Date,Payment,Interest,Principal,Extra,Balance,Interest to date,Principal to date\r\n";
    char *out = buffer.data();
    out = std::copy(header, header + sizeof header - 1, out);
    for (const AmortizationRow &row : schedule.rows) {
        out = std::to_chars(out, out + 11, row.number).ptr;
        *out++ = ',';
        int year = 0, month = 0, day = 0;
        row.date.getDate(&year, &month, &day);
        out = std::to_chars(out, out + 4, year).ptr;
        *out++ = '-';
        out = TwoDigits(out, month);
        *out++ = '-';
        out = TwoDigits(out, day);
        for (Cents cents : {row.payment, row.interest, row.principal, row.extra, row.balance, row.interestToDate,
                            row.principalToDate}) {
            *out++ = ',';
            out = Amount(out, cents);
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    return std::size_t(out - buffer.data());
}

void MeasureCsvFloor(benchmark::State &state, const AmortizationSchedule &schedule)
{
    std::vector<char> buffer(schedule.rows.size() * 200 + 64);
    const QByteArray csv = ScheduleCsv(schedule);
    if (WriteCsvFloor(schedule, buffer) != std::size_t(csv.size())
        || std::memcmp(buffer.data(), csv.constData(), std::size_t(csv.size())) != 0) {
        state.SkipWithError("the floor no longer writes the schedule's bytes");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteCsvFloor(schedule, buffer));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(csv.size());
}

void BM_ScheduleCsvFloor(benchmark::State &state)
{
    MeasureCsvFloor(state, Amortize(Loan()));
}

void BM_ScheduleCsv1560Weekly(benchmark::State &state)
{
    const AmortizationSchedule schedule = Amortize(WeeklyLoan());
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleCsv(schedule).size());
}

void BM_ScheduleCsvFloor1560Weekly(benchmark::State &state)
{
    MeasureCsvFloor(state, Amortize(WeeklyLoan()));
}

ScheduleReportData ReportData()
{
    const AmortizationTerms terms = Loan();
    return {terms, Amortize(terms), Amortize(WithoutExtras(terms))};
}

void BM_ScheduleReportGenerate(benchmark::State &state)
{
    TQRSchedule report(FixedClock(QDate(2026, 12, 22)));
    report.setData(ReportData(), UnitedStates);
    ReportProgress::Recorder answered;
    for (auto _ : state) {
        report.Rep.Prepare();
        answered.windows.clear();
    }
    state.counters["pages"] = report.Rep.PageCount();
}

void BM_ScheduleWritePdf(benchmark::State &state)
{
    TQRSchedule report(FixedClock(QDate(2026, 12, 22)));
    report.setData(ReportData(), UnitedStates);
    ReportProgress::Recorder answered;
    report.Rep.Prepare();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        report.Rep.WritePdf(buffer, QStringLiteral("bench"));
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["pages"] = report.Rep.PageCount();
}

BENCHMARK(BM_Schedule360WithExtras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleAndPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsvFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schedule1560WeeklyWithExtras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv1560Weekly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsvFloor1560Weekly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleReportGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleWritePdf)->Unit(benchmark::kMillisecond);

} // namespace
