#include "calc/loan_formulas.h"

#include "platform/core/exceptions.h"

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

// ln(1 + r), with the digits of r that 1 + r would lose for a small rate.
double checkedLogOnePlus(double r)
{
    if (r == -1)
        throw EZeroDivide();
    if (!(r > -1))
        throw EInvalidOp();
    return std::log1p(r);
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

// ln(1 + d) for |d| < 1/4 by its series to the eighth power: within 5e-7 of it there, and
// within an ulp once |d| < 1e-2.
double logOnePlus(double d)
{
    return d * (1 - d * (1.0 / 2 - d * (1.0 / 3 - d * (1.0 / 4 - d * (1.0 / 5 - d * (1.0 / 6 - d * (1.0 / 7 - d / 8)))))));
}

// Halley converges in at most 4 passes over every case measured; this bound is never reached
// by a root it can find.
constexpr int MaxRatePasses = 100;

} // namespace

double CalcPayment(int months, double principal, double monthlyRate)
{
    if (months == 0)
        return 0;
    if (monthlyRate == 0)
        return checkedDivide(principal, months);
    // 1 - (1+r)^-n, without the cancellation of forming (1+r)^-n first.
    const double paidOff = -checked(std::expm1(-months * checkedLogOnePlus(monthlyRate)));
    return checkedDivide(checked(principal * monthlyRate), paidOff);
}

double CalcLoanAmount(int months, double annualPercent, double payment)
{
    if (annualPercent == 0)
        return checked(months * payment);
    const double r = annualPercent / MonthsPerYearPercent;
    // A * (1 - (1+r)^-n) / r: (1+r)^n itself is never formed, so a high rate over a long term
    // does not overflow where the loan is finite.
    const double paidOff = -checked(std::expm1(-months * checkedLogOnePlus(r)));
    return checkedDivide(checked(payment * paidOff), r);
}

// Solves P = A * (1 - (1+r)^-n) / r for the monthly rate r. With x = ln(1+r) and y = n*x the
// level payment ratio phi(x) = A/P = (e^x - 1) / (1 - e^-y) is strictly increasing in x and
// ln phi is smooth and concave, so Halley's method on ln phi - ln(A/P) converges cubically.
// Where n*A/P is large the root lies just below ln(1 + A/P); elsewhere the second-order series
// of ln phi at 0 gives a first guess within a few percent. Two passes of two exponentials each
// then suffice for most loans; a logarithm is needed only far from the root.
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
    const double inverseRatio = 1 / checked(ratio);
    // ln phi(x) - ln(A/P) = c + b x + a x^2 + O((n x)^4)
    double c = -std::log(n * ratio);
    if (!std::isfinite(c))
        c = -std::log(n) - checkedLog(ratio);
    const double b = (n + 1) / 2;
    const double a = -(n * n - 1) / 24;

    double x;
    if (n * ratio <= 4) {
        // The root of the series nearer 0; the tangent at 0 where the parabola misses the target.
        const double discriminant = b * b - 4 * a * c;
        x = discriminant > 0 ? 2 * c / (-b - std::sqrt(discriminant)) : -c / b;
    } else {
        x = std::log1p(ratio);
    }

    double lastE = 0; // e^x - 1 of the last pass; 0 where the series was used
    for (int pass = 0; pass < MaxRatePasses; ++pass) {
        const double y = n * x;
        double f, slope, curvature;
        if (std::fabs(y) < 1e-4) {
            // Near 0 the exact terms are both about 1/x and cancel: use the series of ln phi.
            lastE = 0;
            f = c + (b + a * x) * x;
            slope = b + 2 * a * x;
            curvature = 2 * a;
        } else {
            // With q = e^y - 1, phi = (e^x - 1)(1 + q)/q.
            const double e = std::expm1(x);
            lastE = e;
            double inverseE, p, m; // p: (d/dy) ln(1 - e^-y), negated; m: phi / (A/P)
            if (y > 40) {
                const double t = std::exp(-y);
                inverseE = 1 / e;
                p = -t;
                m = e * (1 + t) * inverseRatio; // 1/(1 - t) to well below an ulp
            } else {
                // exp is the quicker of the two, and exact enough away from 0.
                const double q = std::fabs(y) > 1 ? std::exp(y) - 1 : std::expm1(y);
                const double inverseEQ = 1 / (e * q); // one division for both
                inverseE = q * inverseEQ;
                p = -e * inverseEQ;
                m = e * (1 + q) * e * inverseEQ * inverseRatio;
            }
            // Near the root ln m by its series, saving a logarithm a pass: exact to an ulp in
            // the last pass, close enough to steer by in the passes before.
            const double d = m - 1;
            f = std::fabs(d) < 0.25 ? logOnePlus(d) : std::log(m);
            const double k = 1 + inverseE;
            slope = k + n * p;
            curvature = -k * inverseE + n * n * p * (p - 1);
        }
        // Halley's step, or Newton's where Halley's would more than double it.
        const double halley = 2 * slope * slope - f * curvature;
        const double step = halley > slope * slope ? 2 * f * slope / halley : f / slope;
        if (!std::isfinite(step))
            break;
        x -= step;
        // Convergence is cubic: after a step this small the error left is far below an ulp.
        if (std::fabs(step) <= 1e-6 / n) {
            // e^(x - step) - 1 from e^x - 1: the cubic term of e^-step lies below an ulp.
            const double e = lastE;
            const double r = e != 0 ? e + (1 + e) * (step * step / 2 - step) : std::expm1(x);
            return checked(MonthsPerYearPercent * r);
        }
    }
    // No converged root: a rate shown from here could be wrong.
    throw EInvalidOp();
}

double CalcTerm(double principal, double payment, double annualPercent)
{
    const double i = annualPercent / MonthsPerYearPercent;
    if (i == 0)
        return checkedDivide(principal, payment);
    const double interestShare = checkedDivide(checked(i * principal), payment);
    if (!(1 - interestShare > 0))
        return 0;
    const double years = checkedDivide(std::log1p(-interestShare), -MonthsPerYear * checkedLogOnePlus(i));
    return checked(years * MonthsPerYear);
}
