#include "chart/payment_chart.h"
#include "platform/print/report.h"
#include "platform/print/report_progress.h"
#include "tests/support/fixed_clock.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

// The payment chart as the print command meets it: generated from a full table, then its page
// drawn at 100 % as the preview shows it, and written as a PDF as Save as PDF does.

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

PaymentChartData ChartData()
{
    PaymentChartData data;
    data.table.LoanIncrementText = QStringLiteral("$1000");
    data.table.RateIncrementText = QStringLiteral("1/2%");
    data.loan = 100000;
    data.interest = 8.75;
    data.term = 360;
    data.payment = 786.7;
    for (int column = 0; column < SpreadColumns; ++column)
        for (int row = 0; row < SpreadRows; ++row)
            data.table.setCell(column, row, UnitedStates.toCurrencyString(1000.0 * row + 12.5 * column));
    return data;
}

QImage PageImage(const TQuickRep &report)
{
    const QSizeF paper = report.paperSize();
    QImage image(qRound(paper.width()), qRound(paper.height()), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// With the progress window shown (range 1), as the user meets it, or answered (range 0), the
// engine alone.
void BM_ChartGenerateAndDraw(benchmark::State &state)
{
    TQRPaymentChart chart(FixedClock(QDate(2026, 12, 22)));
    chart.setData(ChartData(), UnitedStates);
    QImage image = PageImage(chart.Rep);
    std::unique_ptr<ReportProgress::Recorder> answered;
    if (state.range(0) == 0)
        answered = std::make_unique<ReportProgress::Recorder>();
    for (auto _ : state) {
        chart.Rep.Prepare();
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawReportPage(painter, chart.Rep.page(0), 1.0, chart.Rep.printingArea().height());
        if (answered)
            answered->windows.clear();
    }
}

void BM_ChartWritePdf(benchmark::State &state)
{
    TQRPaymentChart chart(FixedClock(QDate(2026, 12, 22)));
    chart.setData(ChartData(), UnitedStates);
    ReportProgress::Recorder answered;
    chart.Rep.Prepare();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        chart.Rep.WritePdf(buffer, QStringLiteral("bench"));
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

BENCHMARK(BM_ChartGenerateAndDraw)->ArgName("progress window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartWritePdf)->Unit(benchmark::kMillisecond);

} // namespace
