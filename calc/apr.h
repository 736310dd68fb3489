#pragma once

#include "calc/amortization.h"
#include "calc/payment_frequency.h"
#include "calc/unit_period.h"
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

struct AprPayment
{
    Cents amount = 0;
    PeriodTime time;
};

// Every payment of a schedule (extras with the payment they go with) at its time after `start`,
// each measured back from the day of the month it is due on.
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
// The same with the unit periods a year given, for a unit period that is a single payment's term.
double AnnualPercentageRate(Cents amountFinanced, const std::vector<AprPayment> &payments, double unitPeriodsPerYear);

// The APR of one advance of `amountFinanced` on `start` repaid by the schedule's payments: in
// unit periods of the payment period, or, where a single payment repays it, of its term up to a
// year. Throws EAprError where the loan has no APR.
double ScheduleAnnualPercentageRate(Cents amountFinanced, const AmortizationSchedule &schedule, QDate start);

// The APR of a schedule's loan without points or fees: its principal is all it finances, and it
// starts on its loan date, or where it has none one payment period before the first payment;
// the unit period is its payment period. None where it has no APR.
std::optional<double> ScheduleApr(const AmortizationTerms &terms, const AmortizationSchedule &plain);

// An APR with its three decimals in the locale's form: "8.750%".
QString AprText(double percent, const QLocale &locale);
