/*
 * Turns a payment frequency and a compounding choice into payment counts, due dates and interest
 * rates. The counts per year underlie both the number of payments in a term and the conversion of
 * a yearly rate to one payment period. Dates are worked out from the first payment and an index,
 * so no call depends on an earlier one and nothing is stored between calls.
 */
#include "calc/payment_frequency.h"

#include <cmath>

namespace {

int CompoundingsPerYear(Compounding compounding, PaymentFrequency frequency)
{
    switch (compounding) {
    case Compounding::WithEachPayment: return PaymentsPerYear(frequency);
    case Compounding::Monthly: return 12;
    case Compounding::SemiAnnually: return 2;
    case Compounding::Annually: return 1;
    }
    return PaymentsPerYear(frequency);
}

// Clamps to the month's end, so day 31 gives 30 in April; the day must be at least 1.
QDate DayOfMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

} // namespace

int PaymentsPerYear(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return 12;
    case PaymentFrequency::Weekly: return 52;
    case PaymentFrequency::Biweekly: return 26;
    case PaymentFrequency::SemiMonthly: return 24;
    case PaymentFrequency::Quarterly: return 4;
    case PaymentFrequency::Yearly: return 1;
    // The accelerated payments fall as often as their plain forms.
    case PaymentFrequency::AcceleratedBiweekly: return PaymentsPerYear(PaymentFrequency::Biweekly);
    case PaymentFrequency::AcceleratedWeekly: return PaymentsPerYear(PaymentFrequency::Weekly);
    }
    return 12;
}

bool IsAccelerated(PaymentFrequency frequency)
{
    return AcceleratedDivisor(frequency) != 0;
}

// Zero marks a frequency that is not accelerated, which IsAccelerated relies on; test for it
// before dividing.
int AcceleratedDivisor(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::AcceleratedBiweekly: return 2;
    case PaymentFrequency::AcceleratedWeekly: return 4;
    default: return 0;
    }
}

int PaymentsIn(int months, PaymentFrequency frequency)
{
    // Rounds a part payment up, in 64 bits so the product cannot overflow: 7 months weekly is 364
    // / 12, hence 31 payments.
    const std::int64_t scaled = std::int64_t(months) * PaymentsPerYear(frequency);
    return int((scaled + 11) / 12);
}

// Counting from the first date keeps a short month from shifting later ones: monthly from 31
// January gives 28 or 29 February, then 31 March.
QDate PaymentDate(QDate first, PaymentFrequency frequency, int index)
{
    switch (frequency) {
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return first.addDays(7 * std::int64_t(index));
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return first.addDays(14 * std::int64_t(index));
    case PaymentFrequency::SemiMonthly: {
        const int day = first.day();
        // Starting from day 1 keeps the month step free of clamping; each pair of indexes shares
        // one step.
        const QDate month = QDate(first.year(), first.month(), 1).addMonths(index / 2);
        if (index % 2 == 0)
            return DayOfMonth(month.year(), month.month(), day);
        if (day <= 15)
            return DayOfMonth(month.year(), month.month(), day + 15);
        // A first date of 20 January puts index 1 on 5 February and index 2 on 20 February.
        const QDate next = month.addMonths(1);
        return DayOfMonth(next.year(), next.month(), day - 15);
    }
    case PaymentFrequency::Quarterly:
        return first.addMonths(3 * index);
    case PaymentFrequency::Yearly:
        return first.addMonths(12 * index);
    case PaymentFrequency::Monthly:
        break;
    }
    return first.addMonths(index);
}

QDate DefaultFirstPayment(QDate loanDate, PaymentFrequency frequency, PaymentTiming timing)
{
    if (timing == PaymentTiming::StartOfPeriod)
        return loanDate;
    // PaymentDate would take 20 January to 5 February, 16 days on; this gives 4 February.
    if (frequency == PaymentFrequency::SemiMonthly)
        return loanDate.addDays(15);
    return PaymentDate(loanDate, frequency, 1);
}

// The nominal day, not clamped to the month: 31 stays 31 even for a February payment. Zero means
// the dates step by days and have no fixed day.
int PaymentDueDay(QDate first, PaymentFrequency frequency, int index)
{
    switch (frequency) {
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return 0;
    case PaymentFrequency::SemiMonthly:
        if (index % 2 == 0)
            return first.day();
        return first.day() <= 15 ? first.day() + 15 : first.day() - 15;
    case PaymentFrequency::Monthly:
    case PaymentFrequency::Quarterly:
    case PaymentFrequency::Yearly:
        break;
    }
    return first.day();
}

PeriodicRate PeriodicRateOf(std::int64_t rateThousandths, Compounding compounding, PaymentFrequency frequency)
{
    const int p = PaymentsPerYear(frequency);
    const int m = CompoundingsPerYear(compounding, frequency);
    // Equal counts need no root, so the fraction stays exact: 6000 thousandths paid monthly is
    // 6000 / 1200000, or 0.005.
    if (m == p)
        return {rateThousandths, std::int64_t(100000) * p};
    const long double j = static_cast<long double>(rateThousandths) / 100000;
    // Computes (1 + j/m)^(m/p) - 1 through logarithms, which keeps the digits of small rates: 6 %
    // compounded twice a year and paid monthly gives about 0.0049386.
    const long double rate = std::expm1(static_cast<long double>(m) / p * std::log1p(j / m));
    std::int64_t scale = 1;
    for (int i = 0; i < CompoundedRateDecimals; ++i)
        scale *= 10;
    return {std::llround(rate * scale), scale};
}

// Takes percent, not thousandths: 6 compounded monthly gives about 6.168.
double EffectiveAnnualPercent(double annualPercent, Compounding compounding, PaymentFrequency frequency)
{
    const int m = CompoundingsPerYear(compounding, frequency);
    return double(std::expm1(m * std::log1p(static_cast<long double>(annualPercent) / 100 / m)) * 100);
}
