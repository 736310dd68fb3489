#pragma once

#include "calc/amortization.h"
#include "calc/apr.h"
#include "platform/core/exceptions.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The annual percentage rate of charge of European consumer and mortgage credit: the yearly
// rate X at which the payments, each discounted by (1 + X) to the power of minus its time in
// years from the drawdown, equal the credit drawn less the borrower's costs of it. Time is whole
// standard periods (equal months of a twelfth of a year, or weeks of a 52nd) counted back from
// each payment towards the drawdown, and the days left over divided by the days of the year
// that ends on the last of them.

// The standard period the payments follow.
enum class AprcPeriod
{
    Month,
    Week,
};

AprcPeriod AprcPeriodOf(PaymentFrequency frequency);

// A payment's time after the drawdown: periods / (12 or 52) + days / yearDays years.
struct AprcTime
{
    int periods = 0;
    int days = 0;
    int yearDays = 365;
};

struct AprcPayment
{
    Cents amount = 0;
    AprcTime time;
};

// The time from `drawdown` to `payment`, whole periods counted back from the payment (due on
// the day `dueDay` of the month, 0: its own day). A payment on or before the drawdown is at 0.
AprcTime AprcTimeBetween(QDate drawdown, QDate payment, AprcPeriod period, int dueDay = 0);

// Every payment of a schedule (extras with the payment they go with) at its time after `drawdown`.
std::vector<AprcPayment> ScheduleAprcPayments(const AmortizationSchedule &schedule, QDate drawdown);

// Why a loan has no APRC, for the same reasons it has no APR; its message says so.
class EAprcError : public Exception
{
public:
    using Reason = EAprError::Reason;

    explicit EAprcError(Reason reason);

    Reason reason;
};

// The APRC in percent, to well within 1e-9 percentage points, of `net` drawn at the start (the
// credit less the costs the borrower pays for it) and repaid by `payments`, found by Newton
// steps kept inside a bracket that always holds it. Throws EAprcError where there is none.
double AnnualPercentageRateOfCharge(Cents net, const std::vector<AprcPayment> &payments, AprcPeriod period);

// The APRC of `net` drawn on `drawdown` and repaid by the schedule's payments.
double ScheduleAnnualPercentageRateOfCharge(Cents net, const AmortizationSchedule &schedule, QDate drawdown);

// The APRC of a schedule's loan without costs, drawn on its loan date, or where it has none on
// the day its APR starts. None where it has no APRC.
std::optional<double> ScheduleAprc(const AmortizationTerms &terms, const AmortizationSchedule &plain);

// The APRC in hundredths of a percent, a 5 or more in the third decimal rounding up; a value
// within the solver's accuracy below a half counts as the half.
long long AprcHundredths(double percent);

// Whether the locale's territory applies the European directives (the EU and the EEA), where
// the APRC is the rate a lender quotes and leads, the US APR beside it.
bool AprcLeads(const QLocale &locale);

// An APRC with its two decimals, so rounded, in the locale's form: "6.17%".
QString AprcText(double percent, const QLocale &locale);
