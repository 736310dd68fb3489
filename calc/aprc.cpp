#include "calc/aprc.h"

#include "calc/unit_period.h"
#include "platform/core/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Reason = EAprcError::Reason;

int PeriodsPerYear(AprcPeriod period)
{
    return period == AprcPeriod::Week ? 52 : 12;
}

// Payments of one amount and one rest of days, a fixed number of periods apart: their present
// value is a geometric sum, so a 30-year loan costs a few powers rather than 360.
struct Run
{
    Cents amount = 0;
    double rest = 0; // years of the days left over
    int first = 0;
    int step = 0;
    int count = 0;

    int last() const { return first + (count - 1) * step; }
};

bool SameRest(const AprcTime &a, const AprcTime &b)
{
    return a.days == b.days && (a.days == 0 || a.yearDays == b.yearDays);
}

std::vector<Run> RunsOf(const std::vector<AprcPayment> &payments, Cents &total)
{
    std::vector<Run> runs;
    total = 0;
    Run run;
    AprcTime runTime;
    for (const AprcPayment &payment : payments) {
        total += payment.amount;
        if (payment.amount == 0)
            continue;
        const int periods = payment.time.periods;
        if (run.count > 0 && payment.amount == run.amount && SameRest(payment.time, runTime)
            && (run.count == 1 ? periods > run.first : periods == run.last() + run.step)) {
            if (run.count == 1)
                run.step = periods - run.first;
            ++run.count;
            continue;
        }
        if (run.count > 0)
            runs.push_back(run);
        runTime = payment.time;
        run = {payment.amount, double(payment.time.days) / double(payment.time.yearDays), periods, 0, 1};
    }
    if (run.count > 0)
        runs.push_back(run);
    return runs;
}

struct Value
{
    double value = 0; // present value of the payments less the net drawdown
    double slope = 0; // its derivative by the yearly rate
};

// Σ P (1 + X)^-t - A and its derivative, for X >= 0.
Value Evaluate(const std::vector<Run> &runs, double net, double perYear, double x)
{
    const double logGrowth = std::log1p(x);
    Value result{-net, 0};
    for (const Run &run : runs) {
        const double n = run.count;
        const double stepYears = run.step / perYear;
        // G = Σ_{j<n} u^j and H = Σ_{j<n} j u^j with u = (1 + X)^-step; so near X = 0 that
        // they are within a part in 10^12 of their limits, the limits.
        double g = n, h = n * (n - 1) / 2;
        const double shrink = stepYears * logGrowth;
        if (run.count > 1 && n * shrink >= 1e-12) {
            const double oneLessU = -std::expm1(-shrink);
            const double uToN = std::exp(-n * shrink);
            g = (1 - uToN) / oneLessU;
            h = (g - 1 - (n - 1) * uToN) / oneLessU;
        }
        const double t0 = run.first / perYear + run.rest;
        const double start = std::exp(-t0 * logGrowth);
        const double amount = double(run.amount);
        result.value += amount * start * g;
        result.slope -= amount * start * (t0 * g + stepYears * h) / (1 + x);
    }
    return result;
}

// Beyond 100 000 000 % a year no lender's loan lies.
constexpr double MaxRate = 1e6;

// Steps of the yearly rate below this settle the APRC far within 1e-9 percentage points.
constexpr double RateTolerance = 1e-13;

QString AprcErrorText(Reason reason)
{
    switch (reason) {
    case Reason::NothingFinanced:
        return QCoreApplication::translate("EAprcError", "No APRC: the points and fees take the whole loan, so nothing is lent.");
    case Reason::NeverRepaid:
        return QCoreApplication::translate("EAprcError", "No APRC: the payments come to less than the credit drawn.");
    case Reason::TooHigh:
        return QCoreApplication::translate("EAprcError", "No APRC: the rate would be beyond any a loan can have.");
    }
    return QString();
}

} // namespace

AprcPeriod AprcPeriodOf(PaymentFrequency frequency)
{
    const UnitPeriod unit = UnitPeriodOf(frequency);
    return unit == UnitPeriod::Week || unit == UnitPeriod::TwoWeeks ? AprcPeriod::Week : AprcPeriod::Month;
}

AprcTime AprcTimeBetween(QDate drawdown, QDate payment, AprcPeriod period, int dueDay)
{
    // Whole periods counted back from the payment while they stay on or after the drawdown,
    // months equal whatever their days; the rest is days from the drawdown (excluded) to where
    // the count stopped (included), over the days of the year that ends there.
    const PeriodTime time = PeriodsBetween(drawdown, payment, period == AprcPeriod::Week ? UnitPeriod::Week : UnitPeriod::Month, dueDay);
    AprcTime result{time.periods, time.oddNumerator, 365};
    if (result.days > 0) {
        const QDate last = drawdown.addDays(result.days);
        result.yearDays = int(last.addYears(-1).daysTo(last));
    }
    return result;
}

std::vector<AprcPayment> ScheduleAprcPayments(const AmortizationSchedule &schedule, QDate drawdown)
{
    std::vector<AprcPayment> payments;
    payments.reserve(schedule.rows.size());
    if (schedule.rows.empty())
        return payments;
    const AprcPeriod period = AprcPeriodOf(schedule.frequency);
    const QDate first = schedule.rows.front().date;
    for (const AmortizationRow &row : schedule.rows)
        payments.push_back({row.payment + row.extra,
                            AprcTimeBetween(drawdown, row.date, period, PaymentDueDay(first, schedule.frequency, row.number - 1))});
    return payments;
}

EAprcError::EAprcError(Reason why)
    : Exception(AprcErrorText(why))
    , reason(why)
{
}

double AnnualPercentageRateOfCharge(Cents net, const std::vector<AprcPayment> &payments, AprcPeriod period)
{
    if (net <= 0)
        throw EAprcError(Reason::NothingFinanced);
    Cents total = 0;
    const std::vector<Run> runs = RunsOf(payments, total);
    if (total < net)
        throw EAprcError(Reason::NeverRepaid);
    if (total == net)
        return 0;

    const double target = double(net);
    const double perYear = PeriodsPerYear(period);
    // The present value falls as the rate rises: above the root the difference is negative.
    double low = 0;
    double high = 0.1;
    Value atHigh = Evaluate(runs, target, perYear, high);
    while (atHigh.value > 0) {
        low = high;
        high *= 4;
        if (high > MaxRate)
            throw EAprcError(Reason::TooHigh);
        atHigh = Evaluate(runs, target, perYear, high);
    }
    if (atHigh.value == 0)
        return 100 * high;
    double rate = high;
    Value at = atHigh;
    for (int pass = 0; pass < 400 && high - low > RateTolerance; ++pass) {
        if (pass > 0)
            at = Evaluate(runs, target, perYear, rate);
        if (at.value == 0)
            return 100 * rate;
        if (at.value > 0)
            low = rate;
        else
            high = rate;
        // The difference is convex, so Newton steps close in from below; one that leaves the
        // bracket gives way to bisection.
        const double newton = at.slope < 0 ? rate - at.value / at.slope : low;
        const double next = newton > low && newton < high ? newton : (low + high) / 2;
        if (std::fabs(next - rate) < RateTolerance)
            return 100 * next;
        rate = next;
    }
    return 100 * rate;
}

double ScheduleAnnualPercentageRateOfCharge(Cents net, const AmortizationSchedule &schedule, QDate drawdown)
{
    return AnnualPercentageRateOfCharge(net, ScheduleAprcPayments(schedule, drawdown), AprcPeriodOf(schedule.frequency));
}

std::optional<double> ScheduleAprc(const AmortizationTerms &terms, const AmortizationSchedule &plain)
{
    try {
        return ScheduleAnnualPercentageRateOfCharge(ToCents(terms.principal), plain, LoanStart(terms));
    } catch (const EAprcError &) {
        return std::nullopt;
    }
}

bool AprcLeads(const QLocale &locale)
{
    using T = QLocale::Territory;
    static constexpr T Directive[] = {
        T::Austria, T::Belgium, T::Bulgaria, T::Croatia, T::Cyprus, T::Czechia, T::Denmark, T::Estonia,
        T::Finland, T::France, T::Germany, T::Greece, T::Hungary, T::Ireland, T::Italy, T::Latvia,
        T::Lithuania, T::Luxembourg, T::Malta, T::Netherlands, T::Poland, T::Portugal, T::Romania,
        T::Slovakia, T::Slovenia, T::Spain, T::Sweden, T::Iceland, T::Liechtenstein, T::Norway,
    };
    return std::find(std::begin(Directive), std::end(Directive), locale.territory()) != std::end(Directive);
}

long long AprcHundredths(double percent)
{
    return std::llround(std::floor(percent * 100 + 0.5 + 1e-7));
}

QString AprcText(double percent, const QLocale &locale)
{
    return FormatPercent(locale, double(AprcHundredths(percent)) / 100, 2);
}
