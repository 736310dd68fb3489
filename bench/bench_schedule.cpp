#include "calc/amortization.h"
#include "calc/table_export.h"
#include "platform/report_progress.h"
#include "schedule/schedule_report.h"

#include <QBuffer>
#include <QLocale>

#include <benchmark/benchmark.h>

// The schedule as the window meets it: 360 rows with extras (a 40-year loan that an extra
// 34.60 a month pays off in 30 years), alone and together with its plain schedule; its CSV;
// its report generated and written as a PDF of several pages.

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

void BM_ScheduleCsv(benchmark::State &state)
{
    const AmortizationSchedule schedule = Amortize(Loan());
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleCsv(schedule).size());
}

ScheduleReportData ReportData()
{
    const AmortizationTerms terms = Loan();
    return {terms, Amortize(terms), Amortize(WithoutExtras(terms))};
}

void BM_ScheduleReportGenerate(benchmark::State &state)
{
    TQRSchedule report;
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
    TQRSchedule report;
    report.setData(ReportData(), UnitedStates);
    ReportProgress::Recorder answered;
    report.Rep.Prepare();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        report.Rep.WritePdf(buffer, report.Rep.PageLayout, QStringLiteral("bench"));
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.counters["pages"] = report.Rep.PageCount();
}

BENCHMARK(BM_Schedule360WithExtras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleAndPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleReportGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleWritePdf)->Unit(benchmark::kMillisecond);

} // namespace
