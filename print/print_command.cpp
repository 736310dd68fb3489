/*
 * Gives reports the current printer's page layout and a progress caption, then starts their
 * preview. The window opens from the report's OnPreview callback, so InstallPreview() has to come
 * before PrintPaymentChart().
 */
#include "print/print_command.h"

#include "platform/print/printer.h"
#include "print/preview_window.h"

#include <QCoreApplication>
#include <QPrinter>

void PrintPaymentChart(TQRPaymentChart &chart, const PaymentChartData &data, const QLocale &locale)
{
    chart.setData(data, locale);
    chart.Rep.PageLayout = ReportPageLayout(CurrentPrinter());
    chart.Rep.ProgressCaption = QCoreApplication::translate("TQRPaymentChart", "Preparing Page");
    chart.Rep.Preview();
}

// The callback holds a reference, so the preview window must live as long as the chart can call
// it.
void InstallPreview(TQRPaymentChart &chart, TfrmPreview &preview)
{
    chart.Rep.OnPreview = [&preview] { preview.ShowModal(); };
}

void PreviewReport(TQuickRep &report, QWidget *parent, const QString &progressCaption, const QString &pdfName)
{
    report.PageLayout = ReportPageLayout(CurrentPrinter());
    report.ProgressCaption = progressCaption;
    // The window is made anew for a showing and gone after it.
    report.OnPreview = [&report, parent, pdfName] {
        TfrmPreview preview(report, parent);
        preview.setPdfName(pdfName);
        preview.ShowModal();
    };
    report.Preview();
}
