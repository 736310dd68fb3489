#include "calc/unit_period.h"

#include <QCalendar>

#include <algorithm>

namespace {

// Months measured back from `later` (due on `dueDay`) while they stay on or after `earlier`,
// and the days from `earlier` to the last of them.
struct MonthsBack
{
    int months = 0;
    int days = 0;
    int day = 0; // the day of the month measured back from
};

MonthsBack MeasureMonthsBack(QDate earlier, QDate later, int dueDay)
{
    int y0, m0, d0, y1, m1, d1;
    earlier.getDate(&y0, &m0, &d0);
    later.getDate(&y1, &m1, &d1);
    // Appendix J (b)(3)(iv): "All months shall be considered to have an equal number of days."
    // A month's last day is the day a later due day falls on in that month.
    const int due = dueDay > 0 ? dueDay : d0;
    const int day = d1 == later.daysInMonth() && due > d1 ? due : d1;
    int months = (y1 - y0) * 12 + m1 - m0;
    QDate back = MonthsLater(y1, m1, day, -months);
    while (months > 0 && back < earlier) {
        --months;
        back = MonthsLater(y1, m1, day, -months);
    }
    return {months, int(earlier.daysTo(back)), day};
}

PeriodTime Time(int periods, int numerator, int denominator)
{
    return {periods, double(numerator) / double(denominator), numerator, denominator};
}

} // namespace

int UnitPeriodsPerYear(UnitPeriod unit)
{
    // A unit period is the period of plain payments so often; their count a year is its count.
    switch (unit) {
    case UnitPeriod::Month:
        return PaymentsPerYear(PaymentFrequency::Monthly);
    case UnitPeriod::Week:
        return PaymentsPerYear(PaymentFrequency::Weekly);
    case UnitPeriod::TwoWeeks:
        return PaymentsPerYear(PaymentFrequency::Biweekly);
    case UnitPeriod::HalfMonth:
        return PaymentsPerYear(PaymentFrequency::SemiMonthly);
    case UnitPeriod::Quarter:
        return PaymentsPerYear(PaymentFrequency::Quarterly);
    case UnitPeriod::Year:
        return PaymentsPerYear(PaymentFrequency::Yearly);
    }
    return PaymentsPerYear(PaymentFrequency::Monthly);
}

UnitPeriod UnitPeriodOf(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return UnitPeriod::Month;
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return UnitPeriod::Week;
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return UnitPeriod::TwoWeeks;
    case PaymentFrequency::SemiMonthly:
        return UnitPeriod::HalfMonth;
    case PaymentFrequency::Quarterly:
        return UnitPeriod::Quarter;
    case PaymentFrequency::Yearly:
        return UnitPeriod::Year;
    }
    return UnitPeriod::Month;
}

QDate PeriodBefore(QDate date, UnitPeriod unit)
{
    switch (unit) {
    case UnitPeriod::Month:
        return date.addMonths(-1);
    case UnitPeriod::Week:
        return date.addDays(-7);
    case UnitPeriod::TwoWeeks:
        return date.addDays(-14);
    case UnitPeriod::HalfMonth:
        return date.addDays(-15);
    case UnitPeriod::Quarter:
        return date.addMonths(-3);
    case UnitPeriod::Year:
        return date.addYears(-1);
    }
    return date;
}

QDate MonthsLater(int year, int month, int day, int months)
{
    const int index = year * 12 + month - 1 + months;
    const int y = index / 12;
    const int m = index % 12 + 1;
    return QDate(y, m, std::min(day, QCalendar().daysInMonth(m, y)));
}

PeriodTime PeriodsBetween(QDate start, QDate payment, UnitPeriod unit, int dueDay)
{
    if (!start.isValid() || !payment.isValid() || payment <= start)
        return {};
    switch (unit) {
    case UnitPeriod::Week:
    case UnitPeriod::TwoWeeks: {
        // (b)(5)(iv): "the number of full unit-periods and the remaining fractions of a
        // unit-period shall be determined by dividing the number of days between the 2 given
        // dates by the number of days per unit-period."
        const int length = unit == UnitPeriod::Week ? 7 : 14;
        const int days = int(start.daysTo(payment));
        return Time(days / length, days % length, length);
    }
    case UnitPeriod::Month: {
        // (b)(5)(ii): "the number of full unit-periods between 2 given dates shall be the number
        // of months measured back from the later date. The remaining fraction of a unit-period
        // shall be the number of days measured forward from the earlier date to the beginning of
        // the first full unit-period, divided by 30."
        const MonthsBack back = MeasureMonthsBack(start, payment, dueDay);
        return Time(back.months, back.days, 30);
    }
    case UnitPeriod::HalfMonth:
    case UnitPeriod::Quarter: {
        // (b)(5)(iii): "the number of days between 2 dates shall be 30 times the number of full
        // months measured back from the later date, plus the number of remaining days. The
        // number of full unit-periods and the remaining fraction of a unit-period shall be
        // determined by dividing such number of days by 15 in the case of a semimonthly
        // unit-period or by the appropriate multiple of 30 in the case of a multimonthly
        // unit-period."
        const int length = unit == UnitPeriod::HalfMonth ? 15 : 90;
        const MonthsBack back = MeasureMonthsBack(start, payment, dueDay);
        const int days = 30 * back.months + back.days;
        return Time(days / length, days % length, length);
    }
    case UnitPeriod::Year: {
        // (b)(5)(v): "the number of full unit-periods between 2 dates shall be the number of full
        // years (each equal to 12 months) measured back from the later date. The remaining
        // fraction of a unit-period shall be (A) The remaining number of months divided by 12 if
        // the remaining interval is equal to a whole number of months, or (B) The remaining
        // number of days divided by 365 if the remaining interval is not equal to a whole
        // number of months."
        const MonthsBack back = MeasureMonthsBack(start, payment, dueDay);
        const int years = back.months / 12;
        if (back.days == 0)
            return Time(years, back.months % 12, 12);
        const QDate yearsBack = MonthsLater(payment.year(), payment.month(), back.day, -12 * years);
        return Time(years, int(start.daysTo(yearsBack)), 365);
    }
    }
    return {};
}
