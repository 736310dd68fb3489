#pragma once

#include "chart/payment_chart.h"

#include <QLocale>

class TfrmPreview;

// The print command: the chart is generated anew from `data` under the progress caption
// "Preparing Page" and then shown through the report's preview request, unless the user
// cancelled in the progress window. Nothing prints from here; only the preview prints.
// The chart's paper is that of the current printer.
void PrintPaymentChart(TQRPaymentChart &chart, const PaymentChartData &data, const QLocale &locale);

// Installs the preview window as the chart's preview request, shown modally, its PDF proposed
// as "Payment Chart.pdf".
void InstallPreview(TQRPaymentChart &chart, TfrmPreview &preview);
