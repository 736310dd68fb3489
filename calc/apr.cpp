#include "calc/apr.h"

#include "platform/core/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using Reason = EAprError::Reason;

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

std::vector<AprPayment> SchedulePayments(const AmortizationSchedule &schedule, QDate start, UnitPeriod unit)
{
    std::vector<AprPayment> payments;
    payments.reserve(schedule.rows.size());
    if (schedule.rows.empty())
        return payments;
    const QDate first = schedule.rows.front().date;
    for (const AmortizationRow &row : schedule.rows)
        payments.push_back({row.payment + row.extra,
                            PeriodsBetween(start, row.date, unit, PaymentDueDay(first, schedule.frequency, row.number - 1))});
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

EAprError::EAprError(Reason why)
    : Exception(AprErrorText(why))
    , reason(why)
{
}

double AnnualPercentageRate(Cents amountFinanced, const std::vector<AprPayment> &payments, UnitPeriod unit)
{
    return AnnualPercentageRate(amountFinanced, payments, double(UnitPeriodsPerYear(unit)));
}

double AnnualPercentageRate(Cents amountFinanced, const std::vector<AprPayment> &payments, double unitPeriodsPerYear)
{
    if (amountFinanced <= 0)
        throw EAprError(Reason::NothingFinanced);
    Cents total = 0;
    const std::vector<Run> runs = RunsOf(payments, total);
    if (total < amountFinanced)
        throw EAprError(Reason::NeverRepaid);
    const double perYear = 100.0 * unitPeriodsPerYear;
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

double ScheduleAnnualPercentageRate(Cents amountFinanced, const AmortizationSchedule &schedule, QDate start)
{
    // Appendix J (b)(4)(ii): "In a single advance, single payment transaction, the unit-period
    // shall be the term of the transaction, but shall not exceed 1 year." (b)(5)(vi) and (vii):
    // the term is then 1 unit-period, "and the number of unit-periods per year shall be 12
    // divided by the number of months in the term or 365 divided by the number of days in the
    // term", the latter where the term "is not equal to a whole number of months".
    if (schedule.rows.size() == 1 && schedule.rows.front().date > start) {
        const AmortizationRow &row = schedule.rows.front();
        const PeriodTime term = PeriodsBetween(start, row.date, UnitPeriod::Year);
        if (term.periods == 0 || (term.periods == 1 && term.oddNumerator == 0)) {
            const std::vector<AprPayment> single{{row.payment + row.extra, {1, 0}}};
            if (term.periods == 1)
                return AnnualPercentageRate(amountFinanced, single, 1.0);
            if (term.oddDenominator == 12)
                return AnnualPercentageRate(amountFinanced, single, 12.0 / term.oddNumerator);
            return AnnualPercentageRate(amountFinanced, single, 365.0 / double(start.daysTo(row.date)));
        }
        return AnnualPercentageRate(amountFinanced, SchedulePayments(schedule, start, UnitPeriod::Year), UnitPeriod::Year);
    }
    const UnitPeriod unit = UnitPeriodOf(schedule.frequency);
    return AnnualPercentageRate(amountFinanced, SchedulePayments(schedule, start, unit), unit);
}

std::optional<double> ScheduleApr(const AmortizationTerms &terms, const AmortizationSchedule &plain)
{
    try {
        return ScheduleAnnualPercentageRate(ToCents(terms.principal), plain, LoanStart(terms));
    } catch (const EAprError &) {
        return std::nullopt;
    }
}

QString AprText(double percent, const QLocale &locale)
{
    return FormatPercent(locale, percent, 3);
}
