#pragma once

#include "calc/spread_table.h"
#include "platform/core/clock.h"
#include "platform/print/report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

// What the chart prints of the main window: the spread table of the last calculation (with its
// mode and increment captions) and the current values of the four inputs.
struct PaymentChartData
{
    SpreadTable table;
    double loan = 0;
    double interest = 0;
    double term = 0;
    double payment = 0;
};

// The one-page payment chart: a title naming the quantity in the table, a header with the loan
// variables and the two increments, the twelve rows of the table in ruled cells, and a footer
// with the program's name and version, the print date and time, the maker's web address and a
// no-warranty note.
class TQRPaymentChart
{
    Q_DECLARE_TR_FUNCTIONS(TQRPaymentChart)

public:
    // The web address is the maker's host, as the footer shows it.
    explicit TQRPaymentChart(Clock clock, QString webAddress = QString());
    TQRPaymentChart(const TQRPaymentChart &) = delete;
    TQRPaymentChart &operator=(const TQRPaymentChart &) = delete;

    // The values the next generation prints, and the locale of its numbers and date.
    void setData(const PaymentChartData &data, const QLocale &locale);

    TQuickRep Rep;

    ReportLabel *lblTitle;
    ReportLabel *lbl1;
    ReportLabel *lblOne;
    ReportLabel *lbl2;
    ReportLabel *lblTwo;
    ReportLabel *lbl3;
    ReportLabel *lblThree;
    ReportLabel *lblX;
    ReportLabel *lblY;
    std::array<ReportLabel *, SpreadColumns> lblColumn{};
    ReportLabel *lblApplicationTitle;
    ReportLabel *QRSysData1;
    ReportLabel *lblURL;

private:
    void createTitle();
    void createPageHeader();
    void createDetail();
    void createPageFooter();

    void RepBeforePrint();
    void TitleBeforePrint();
    void PageHeaderBeforePrint();
    bool RepNeedData();

    QString money(double value) const;
    QString rateText(double percent) const;
    QString general(double value) const;

    QString m_webAddress;
    PaymentChartData m_data;
    int ReportRow = 0;
};
