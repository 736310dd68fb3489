#include "calc/loan_formulas.h"

#include "platform/exceptions.h"

#include <cmath>

namespace {

// Arithmetic faults are detected explicitly rather than by floating-point traps.

double checkedLog(double x)
{
    if (x == 0)
        throw EZeroDivide();
    if (!(x > 0))
        throw EInvalidOp();
    return std::log(x);
}

double checked(double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    if (std::isinf(x))
        throw EOverflow();
    return x;
}

double checkedDivide(double numerator, double denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(numerator / denominator);
}

// ln(e^y - 1) for y > 0, without overflow for large y.
double logExpm1(double y)
{
    return y > 40 ? y + std::log1p(-std::exp(-y)) : std::log(std::expm1(y));
}

// Newton converges in at most 9 passes over every case measured; this bound is never reached
// by a root it can find.
constexpr int MaxRatePasses = 100;

} // namespace

double CalcPayment(int months, double principal, double monthlyRate)
{
    if (months == 0)
        return 0;
    if (monthlyRate == 0)
        return checkedDivide(principal, months);
    const double v = checked(std::exp(-months * checkedLog(1 + monthlyRate)));
    return checkedDivide(checked(principal * monthlyRate), 1 - v);
}

double CalcLoanAmount(int months, double annualPercent, double payment)
{
    if (annualPercent == 0)
        return checked(months * payment);
    const double r = annualPercent / MonthsPerYearPercent;
    const double lnQ = checkedLog(1 + r);
    const double h = checked(std::exp(-months * lnQ));
    const double g = checked(std::exp(months * lnQ));
    const double c = checked(payment - checked(payment * g));
    return checkedDivide(-checked(h * c), r);
}

// Solves P = A * (1 - (1+r)^-n) / r for the monthly rate r. With x = ln(1+r) the level
// payment ratio phi(x) = A/P is strictly increasing in x and ln phi is concave, so Newton's
// method started left of the root (where the asymptotes ln phi ~ n*x and ln phi ~ x cross the
// target) climbs to it monotonically and quadratically.
double CalcRate(int months, double principal, double payment)
{
    if (months == 0 || principal == 0)
        return 0;
    if (payment * months == principal)
        return 0;
    const double ratio = payment / principal;
    if (months < 0 || !(ratio > 0))
        throw EInvalidOp(); // no rate repays this loan with these payments
    if (months == 1)
        return checked(MonthsPerYearPercent * (ratio - 1));

    const double n = months;
    const double target = checkedLog(checked(ratio));
    auto logPhi = [n](double x) {
        if (x > 0)
            return logExpm1(x) - std::log(-std::expm1(-n * x));
        return std::log(-std::expm1(x)) - logExpm1(-n * x);
    };
    auto slope = [n](double x) {
        // Near 0 the two terms are both about 1/x and cancel: use the series there.
        if (std::fabs(n * x) < 1e-4)
            return (n + 1) / 2 + (1 - n * n) * x / 12;
        return 1 / -std::expm1(-x) - n / std::expm1(n * x);
    };

    double x = target < 0 ? target / n : target;
    for (int pass = 0; pass < MaxRatePasses; ++pass) {
        if (x == 0) {
            // ln phi has a removable singularity at 0: step with its limits there.
            x = (target + std::log(n)) / ((n + 1) / 2);
            continue;
        }
        const double step = (logPhi(x) - target) / slope(x);
        if (!std::isfinite(step))
            break;
        x -= step;
        // Convergence is quadratic: after a step this small the error left is far below an ulp.
        if (std::fabs(step) <= 1e-10 * std::fmax(1.0, std::fabs(x)))
            return checked(MonthsPerYearPercent * std::expm1(x));
    }
    // No converged root: a rate shown from here could be wrong.
    throw EInvalidOp();
}

double CalcTerm(double principal, double payment, double annualPercent)
{
    const double i = annualPercent / MonthsPerYearPercent;
    if (i == 0)
        return checkedDivide(principal, payment);
    const double t = 1 - checkedDivide(checked(i * principal), payment);
    if (!(t > 0))
        return 0;
    const double years = checkedDivide(checkedLog(t), -MonthsPerYear * checkedLog(1 + i));
    return checked(years * MonthsPerYear);
}
