#pragma once

#include "calc/amortization.h"
#include "calc/schedule_totals.h"
#include "platform/core/clock.h"
#include "platform/print/report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the printed schedule shows: the loan, the schedule with any extras, the plain one it is
// measured against, and the loan paid monthly (empty where the choices are monthly already).
struct ScheduleReportData
{
    AmortizationTerms terms;
    AmortizationSchedule schedule;
    AmortizationSchedule plain;
    AmortizationSchedule monthly = {};
    // A line a calendar or loan year in place of a line a payment, as the window shows them.
    std::optional<YearKind> totalsBy = {};
};

// The schedule on paper, as many pages as it takes: a title with the loan, its rate, totals,
// what the extras save and how it compares with monthly payments; on every page a header naming the loan and the columns; a line a payment;
// a footer with the program's name and version, the print date and the page number.
class TQRSchedule
{
    Q_DECLARE_TR_FUNCTIONS(TQRSchedule)

public:
    explicit TQRSchedule(Clock clock);
    TQRSchedule(const TQRSchedule &) = delete;
    TQRSchedule &operator=(const TQRSchedule &) = delete;

    void setData(const ScheduleReportData &data, const QLocale &locale);

    TQuickRep Rep;

    ReportLabel *lblTitle;
    ReportLabel *lblLoan;
    ReportLabel *lblDates;
    ReportLabel *lblCapitalised;
    ReportLabel *lblTotals;
    ReportLabel *lblExtras;
    ReportLabel *lblSaved;
    ReportLabel *lblRate;
    ReportLabel *lblNote;
    ReportLabel *lblCompare;
    ReportLabel *lblRateChanges;
    ReportLabel *lblPageLoan;
    // The payment's columns, the rate's last where the rate changes.
    std::array<ReportLabel *, 10> lblHeading{};
    std::array<ReportLabel *, 10> lblColumn{};
    ReportLabel *lblApplicationTitle;
    ReportLabel *QRSysData1;
    ReportLabel *lblPage;

private:
    void createTitle();
    void createPageHeader();
    void createDetail();
    void createPageFooter();

    bool RepNeedData();

    ScheduleReportData m_data;
    std::vector<YearTotals> m_years;
    std::size_t ReportRow = 0;
    int PageNumber = 0;
};
