#pragma once

#include "calc/amortization.h"
#include "platform/report.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <functional>

// What the printed schedule shows: the loan, the schedule with any extras, and the plain one
// it is measured against.
struct ScheduleReportData
{
    AmortizationTerms terms;
    AmortizationSchedule schedule;
    AmortizationSchedule plain;
};

// The schedule on paper, as many pages as it takes: a title with the loan, its totals and what
// the extras save; on every page a header naming the loan and the columns; a line a payment;
// a footer with the program's name and version, the print date and the page number.
class TQRSchedule
{
public:
    using Clock = std::function<QDateTime()>;

    explicit TQRSchedule(Clock clock = [] { return QDateTime::currentDateTime(); });
    TQRSchedule(const TQRSchedule &) = delete;
    TQRSchedule &operator=(const TQRSchedule &) = delete;

    void setData(const ScheduleReportData &data, const QLocale &locale);

    TQuickRep Rep;

    ReportLabel *lblTitle;
    ReportLabel *lblLoan;
    ReportLabel *lblDates;
    ReportLabel *lblTotals;
    ReportLabel *lblExtras;
    ReportLabel *lblSaved;
    ReportLabel *lblPageLoan;
    std::array<ReportLabel *, 7> lblHeading{};
    std::array<ReportLabel *, 7> lblColumn{};
    ReportLabel *lblApplicationTitle;
    ReportLabel *QRSysData1;
    ReportLabel *lblPage;

private:
    void createTitle();
    void createPageHeader();
    void createDetail();
    void createPageFooter();

    bool RepNeedData();

    QString loanText() const;

    ScheduleReportData m_data;
    std::size_t ReportRow = 0;
    int PageNumber = 0;
};

// One line of what the extras of a loan are: "$100.00 a month from month 1; $5,000.00 in month 12".
QString ExtrasText(const AmortizationTerms &terms, const QLocale &locale);
// What the extras save against the plain schedule, or an empty text without extras.
QString SavingsText(const AmortizationSchedule &schedule, const AmortizationSchedule &plain, const QLocale &locale);
// The loan in one line: amount, rate and APR (of the plain schedule), months and payment.
QString LoanSummaryText(const AmortizationTerms &terms, const AmortizationSchedule &plain, const QLocale &locale);
// Total of payments and total interest.
QString TotalsText(const AmortizationSchedule &schedule, const QLocale &locale);
// The first payment's date, the payoff date and the months it takes.
QString DatesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
