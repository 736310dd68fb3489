#include "calc/apr.h"

#include <QCalendar>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using Reason = EAprError::Reason;

// Months measured back from `later` while they stay on or after `earlier`, and the days from
// `earlier` to the last of them.
struct MonthsBack
{
    int months = 0;
    int days = 0;
};

MonthsBack MeasureMonthsBack(QDate earlier, QDate later)
{
    int y0, m0, d0, y1, m1, d1;
    earlier.getDate(&y0, &m0, &d0);
    later.getDate(&y1, &m1, &d1);
    int months = (y1 - y0) * 12 + m1 - m0;
    QDate back = MonthsLater(y1, m1, d1, -months);
    while (months > 0 && back < earlier) {
        --months;
        back = MonthsLater(y1, m1, d1, -months);
    }
    return {months, int(earlier.daysTo(back))};
}

// Payments of one amount at one fraction, one unit period apart: their present value has a
// closed form, so a 30-year loan costs a few powers rather than 360.
struct Run
{
    Cents amount = 0;
    double fraction = 0;
    int first = 0; // whole periods of the first payment
    int count = 0;
};

// The runs of the payments, in one pass that also adds them up.
std::vector<Run> RunsOf(const std::vector<AprPayment> &payments, Cents &total)
{
    std::vector<Run> runs;
    total = 0;
    Run run;
    for (const AprPayment &payment : payments) {
        total += payment.amount;
        if (payment.amount == run.amount && payment.time.fraction == run.fraction
            && payment.time.periods == run.first + run.count) {
            ++run.count;
            continue;
        }
        if (run.count > 0 && run.amount != 0)
            runs.push_back(run);
        run = {payment.amount, payment.time.fraction, payment.time.periods, 1};
    }
    if (run.count > 0 && run.amount != 0)
        runs.push_back(run);
    return runs;
}

struct Value
{
    double value = 0; // present value of the payments less the amount financed
    double slope = 0; // its derivative by the periodic rate
};

// Σ P / ((1 + f i)(1 + i)^t) - A and its derivative, for i >= 0.
Value Evaluate(const std::vector<Run> &runs, double amountFinanced, double i)
{
    const double logGrowth = std::log1p(i);
    const double v = 1 / (1 + i);
    Value result{-amountFinanced, 0};
    for (const Run &run : runs) {
        const double n = run.count;
        // S = Σ_{j<n} v^(t0+j) = v^t0 G, H = Σ_{j<n} j v^j; so near i = 0 that their limits
        // are within a part in 10^12, the limits.
        double g, h;
        if (n * i < 1e-12) {
            g = n;
            h = n * (n - 1) / 2;
        } else {
            const double shrunkBy = std::expm1(-n * logGrowth); // v^n - 1
            g = -shrunkBy * (1 + i) / i;
            h = (v * g - n * (1 + shrunkBy)) * (1 + i) / i;
        }
        const double start = std::exp(-run.first * logGrowth);
        const double s = start * g;
        const double ds = -v * (run.first * s + start * h);
        const double scale = 1 / (1 + run.fraction * i);
        const double amount = double(run.amount);
        result.value += amount * scale * s;
        result.slope += amount * scale * (ds - run.fraction * scale * s);
    }
    return result;
}

// Beyond a rate of 100 000 % a period no lender's loan lies.
constexpr double MaxPeriodicRate = 1000;

// Steps of the periodic rate below this settle the APR far within 1e-9 percentage points, even
// at 52 periods a year.
constexpr double RateTolerance = 1e-14;

} // namespace

int UnitPeriodsPerYear(UnitPeriod unit)
{
    switch (unit) {
    case UnitPeriod::Month:
        return 12;
    case UnitPeriod::Week:
        return 52;
    case UnitPeriod::TwoWeeks:
        return 26;
    case UnitPeriod::HalfMonth:
        return 24;
    case UnitPeriod::Quarter:
        return 4;
    case UnitPeriod::Year:
        return 1;
    }
    return 12;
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

PeriodTime PeriodsBetween(QDate start, QDate payment, UnitPeriod unit)
{
    if (!start.isValid() || !payment.isValid() || payment <= start)
        return {};
    switch (unit) {
    case UnitPeriod::Week:
    case UnitPeriod::TwoWeeks: {
        const qint64 length = unit == UnitPeriod::Week ? 7 : 14;
        const qint64 days = start.daysTo(payment);
        return {int(days / length), double(days % length) / double(length)};
    }
    case UnitPeriod::HalfMonth: {
        const MonthsBack back = MeasureMonthsBack(start, payment);
        const int extraHalf = back.days >= 15 ? 1 : 0;
        return {2 * back.months + extraHalf, double(back.days - 15 * extraHalf) / 15};
    }
    case UnitPeriod::Month: {
        const MonthsBack back = MeasureMonthsBack(start, payment);
        return {back.months, double(back.days) / 30};
    }
    case UnitPeriod::Quarter:
    case UnitPeriod::Year: {
        const int length = unit == UnitPeriod::Quarter ? 3 : 12;
        const MonthsBack back = MeasureMonthsBack(start, payment);
        return {back.months / length, double(back.months % length * 30 + back.days) / (30.0 * length)};
    }
    }
    return {};
}

std::vector<AprPayment> SchedulePayments(const AmortizationSchedule &schedule, QDate start, UnitPeriod unit)
{
    std::vector<AprPayment> payments;
    payments.reserve(schedule.rows.size());
    for (const AmortizationRow &row : schedule.rows)
        payments.push_back({row.payment + row.extra, PeriodsBetween(start, row.date, unit)});
    return payments;
}

namespace {

QString AprErrorText(Reason reason)
{
    switch (reason) {
    case Reason::NothingFinanced:
        return QCoreApplication::translate("EAprError", "No APR: the points and fees take the whole loan, so nothing is financed.");
    case Reason::NeverRepaid:
        return QCoreApplication::translate("EAprError", "No APR: the payments come to less than the amount financed.");
    case Reason::TooHigh:
        return QCoreApplication::translate("EAprError", "No APR: the rate would be beyond any a loan can have.");
    }
    return QString();
}

} // namespace

EAprError::EAprError(Reason reason)
    : Exception(AprErrorText(reason))
    , reason(reason)
{
}

double AnnualPercentageRate(Cents amountFinanced, const std::vector<AprPayment> &payments, UnitPeriod unit)
{
    if (amountFinanced <= 0)
        throw EAprError(Reason::NothingFinanced);
    Cents total = 0;
    const std::vector<Run> runs = RunsOf(payments, total);
    if (total < amountFinanced)
        throw EAprError(Reason::NeverRepaid);
    const double perYear = 100.0 * UnitPeriodsPerYear(unit);
    if (total == amountFinanced)
        return 0;

    const double target = double(amountFinanced);
    // The present value falls as the rate rises: above the root the difference is negative.
    double low = 0;
    double high = 0.01;
    Value atHigh = Evaluate(runs, target, high);
    while (atHigh.value > 0) {
        low = high;
        high *= 4;
        if (high > MaxPeriodicRate)
            throw EAprError(Reason::TooHigh);
        atHigh = Evaluate(runs, target, high);
    }
    if (atHigh.value == 0)
        return high * perYear;
    // The first step goes from the bracket's top, whose value is known already.
    double rate = high;
    Value at = atHigh;
    for (int pass = 0; pass < 400 && high - low > RateTolerance; ++pass) {
        if (pass > 0)
            at = Evaluate(runs, target, rate);
        if (at.value == 0)
            return rate * perYear;
        if (at.value > 0)
            low = rate;
        else
            high = rate;
        // The difference is convex, so Newton steps close in from below; one that leaves the
        // bracket (from above the root, or through rounding) gives way to bisection.
        const double newton = at.slope < 0 ? rate - at.value / at.slope : low;
        const double next = newton > low && newton < high ? newton : (low + high) / 2;
        if (std::fabs(next - rate) < RateTolerance)
            return next * perYear;
        rate = next;
    }
    return rate * perYear;
}

std::optional<double> ScheduleApr(const AmortizationTerms &terms, const AmortizationSchedule &plain)
{
    const UnitPeriod unit = UnitPeriodOf(terms.frequency);
    const QDate start = terms.loanDate.isValid() ? terms.loanDate : PeriodBefore(terms.firstDate, unit);
    try {
        return AnnualPercentageRate(ToCents(terms.principal), SchedulePayments(plain, start, unit), unit);
    } catch (const EAprError &) {
        return std::nullopt;
    }
}

QString AprText(double percent, const QLocale &locale)
{
    return locale.toString(percent, 'f', 3) + u'%';
}
