/*
 * Hands the report its data, paper and caption before requesting the preview, which a separately
 * installed callback opens.
 */
#include "chart/print_command.h"

#include "platform/print/preview_window.h"
#include "platform/print/printer.h"

#include <QCoreApplication>
#include <QPrinter>

void PrintPaymentChart(TQRPaymentChart &chart, const PaymentChartData &data, const QLocale &locale)
{
    chart.setData(data, locale);
    chart.Rep.PageLayout = ReportPageLayout(CurrentPrinter());
    chart.Rep.ProgressCaption = QCoreApplication::translate("TQRPaymentChart", "Preparing Page");
    chart.Rep.Preview();
}

void InstallPreview(TQRPaymentChart &chart, TfrmPreview &preview)
{
    preview.setPdfName(QStringLiteral("Payment Chart.pdf"));
    // The lambda keeps a reference, so `preview` must stay alive as long as this handler can run.
    chart.Rep.OnPreview = [&preview] { preview.ShowModal(); };
}
