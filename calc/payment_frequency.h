#pragma once

#include <QDate>

#include <cstdint>

// How often a schedule's payments fall, how its interest compounds and where in each period a
// payment falls; the periodic rate that follows, and the payment dates.

enum class PaymentFrequency
{
    Monthly,
    Weekly,
    Biweekly,
    SemiMonthly,
    Quarterly,
    Yearly,
    // Half the monthly payment every two weeks, a quarter of it every week.
    AcceleratedBiweekly,
    AcceleratedWeekly,
};

enum class Compounding
{
    WithEachPayment,
    Monthly,
    SemiAnnually,
    Annually,
};

enum class PaymentTiming
{
    EndOfPeriod,
    // The first payment on the loan's date, as leases pay.
    StartOfPeriod,
};

int PaymentsPerYear(PaymentFrequency frequency);
bool IsAccelerated(PaymentFrequency frequency);
// The share of the monthly payment an accelerated payment is: 2 for a half, 4 for a quarter.
int AcceleratedDivisor(PaymentFrequency frequency);

// The whole payments of a term of `months` months: months x p / 12, rounded up.
int PaymentsIn(int months, PaymentFrequency frequency);

// The date of payment `index` (from 0): weekly and every two weeks by days from the first date;
// twice a month on the first date's day D and on day D + 15 (day D - 15 of the next month where
// D is after the 15th); monthly, quarterly and yearly on the first date's day; every day clamped
// to the month's last day.
QDate PaymentDate(QDate first, PaymentFrequency frequency, int index);

// The first payment a loan of `loanDate` has unless one is chosen: on the loan's date where
// payments fall at the start of each period, otherwise one payment period after it (15 days for
// twice a month, a whole half month as the APR counts it), clamped to the month's end.
QDate DefaultFirstPayment(QDate loanDate, PaymentFrequency frequency, PaymentTiming timing);

// The day of the month payment `index` is due on before it is clamped to the month's end (the
// 30th for a payment on 28 February of a series due on the 30th); 0 for payments by days.
int PaymentDueDay(QDate first, PaymentFrequency frequency, int index);

// A periodic rate as the exact fraction numerator / denominator.
struct PeriodicRate
{
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    long double value() const { return static_cast<long double>(numerator) / static_cast<long double>(denominator); }
};

// The decimals a compounded periodic rate is rounded to.
inline constexpr int CompoundedRateDecimals = 15;

// The rate of one payment period for an annual rate in thousandths of a percent. Compounded
// with each payment, or as often as payments fall, it is exactly j / p; otherwise
// (1 + j/m)^(m/p) - 1 rounded half away from zero to CompoundedRateDecimals decimals.
PeriodicRate PeriodicRateOf(std::int64_t rateThousandths, Compounding compounding, PaymentFrequency frequency);

// The effective annual rate, in percent, of an annual percent compounded so.
double EffectiveAnnualPercent(double annualPercent, Compounding compounding, PaymentFrequency frequency);
