/*
 * Gives a report the current printer's page layout, a progress caption and a handler that opens a
 * modal preview, all before Preview() starts and may need them.
 */
#include "platform/print/preview_report.h"

#include "platform/print/preview_window.h"
#include "platform/print/printer.h"
#include "platform/print/report.h"

#include <QPrinter>

void PreviewReport(TQuickRep &report, QWidget *parent, const QString &progressCaption, const QString &pdfName)
{
    report.PageLayout = ReportPageLayout(CurrentPrinter());
    report.ProgressCaption = progressCaption;
    report.OnPreview = [&report, parent, pdfName] {
        TfrmPreview preview(report, parent);
        preview.setPdfName(pdfName);
        preview.ShowModal();
    };
    report.Preview();
}
