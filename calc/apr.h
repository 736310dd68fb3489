#pragma once

#include "calc/amortization.h"
#include "calc/payment_frequency.h"
#include "platform/core/exceptions.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The annual percentage rate of a loan: the rate at which its actual payments, each discounted
// from the day it is paid back to the loan's start, equal the amount the borrower really gets.
// A payment t whole unit periods and a fraction f of one after the start is discounted by
// (1 + f i)(1 + i)^t, with i the rate per unit period; the APR is i times the unit periods a year.

// The payment period the APR counts in.
enum class UnitPeriod
{
    Month,
    Week,
    TwoWeeks,
    HalfMonth,
    Quarter,
    Year,
};

int UnitPeriodsPerYear(UnitPeriod unit);

// The unit period of payments so often: the accelerated forms fall weekly or every two weeks.
UnitPeriod UnitPeriodOf(PaymentFrequency frequency);

// One unit period before `date`: where a loan starts whose first payment falls a full period on.
QDate PeriodBefore(QDate date, UnitPeriod unit);

// When a payment falls, counted from the loan's start.
struct PeriodTime
{
    int periods = 0; // whole unit periods
    double fraction = 0; // of one unit period, from 0 up to 1
};

// The day `months` months after the given one, clamped to the month's end as QDate::addMonths
// does, without its round trips through the day number (a schedule asks this for every payment).
QDate MonthsLater(int year, int month, int day, int months);

// The whole unit periods measured back from `payment` to `start`, and the days left between
// `start` and the first of them as a fraction: a month counts 30 days, a half month 15, a
// quarter 90 and a year 360; weeks count their days. A payment on or before the start is at 0.
PeriodTime PeriodsBetween(QDate start, QDate payment, UnitPeriod unit);

struct AprPayment
{
    Cents amount = 0;
    PeriodTime time;
};

// Every payment of a schedule (extras with the payment they go with) at its time after `start`.
std::vector<AprPayment> SchedulePayments(const AmortizationSchedule &schedule, QDate start, UnitPeriod unit);

// Why a loan has no APR; its message says so in a sentence.
class EAprError : public Exception
{
public:
    enum class Reason
    {
        NothingFinanced, // the prepaid finance charges take the whole loan
        NeverRepaid, // the payments come to less than the amount financed
        TooHigh, // beyond any rate a lender could charge
    };

    explicit EAprError(Reason reason);

    Reason reason;
};

// The APR in percent, to well within 1e-9 percentage points: the root of the equation above
// for one advance of `amountFinanced` at the start, found by Newton steps kept inside a
// bracket that always holds it. Throws EAprError where the loan has no APR.
double AnnualPercentageRate(Cents amountFinanced, const std::vector<AprPayment> &payments, UnitPeriod unit);

// The APR of a schedule's loan without points or fees: its principal is all it finances, and it
// starts on its loan date, or where it has none one payment period before the first payment;
// the unit period is its payment period. None where it has no APR.
std::optional<double> ScheduleApr(const AmortizationTerms &terms, const AmortizationSchedule &plain);

// An APR with its three decimals in the locale's form: "8.750%".
QString AprText(double percent, const QLocale &locale);
