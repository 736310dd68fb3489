#include "calc/exact_rounding.h"

#include "calc/big_unsigned.h"
#include "platform/core/decimal_digits.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr std::array<double, 4> Scales{1, 10, 100, 1000};

// Ten to the power of the decimals of a result or an input, 0 to 3.
double Scale(int decimals)
{
    return Scales[static_cast<std::size_t>(decimals)];
}

// An annual rate in thousandths of a percent over this is the monthly rate.
constexpr std::uint32_t ThousandthsPerMonthlyUnit = 1'200'000;

// The formulas' results lie far closer than this, relative to the last place, to the exact
// result; only results this near a half take the exact road.
constexpr double NearTie = 1e-9;

// Beyond this the powers grow too long to be worth writing out.
constexpr int MaxExactMonths = 12'000;

// The whole units of `decimals` places in v, where v is such a decimal: a box's cents, a
// rate's thousandths.
std::optional<std::int64_t> exactUnits(double v, int decimals)
{
    const double scaled = v * Scale(decimals);
    const double whole = std::nearbyint(scaled);
    if (!(std::fabs(scaled - whole) <= 1e-6 && std::fabs(whole) < 0x1p53))
        return std::nullopt;
    return std::int64_t(whole);
}

// The whole units of `decimals` places below |v|, where |v| lies within its rounding error of
// the half above them.
std::optional<std::int64_t> nearHalf(double v, int decimals)
{
    const double scaled = std::fabs(v) * Scale(decimals);
    if (!(std::fabs(v) < 1e15 && scaled < 0x1p52))
        return std::nullopt;
    const double whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5) > NearTie * std::max(scaled, 1.0))
        return std::nullopt;
    return std::int64_t(whole);
}

// The level payment on `cents` over `months` at a monthly rate of rate / denominator, against
// amount / amountDenominator cents: with x = (denominator + rate)^n and y = denominator^n the
// payment is cents * rate * x / (denominator * (x - y)); both sides cross-multiplied.
// Negative, zero or positive as the payment is below, at or above the amount.
std::optional<int> comparePayment(std::uint64_t cents, std::int64_t rate, std::uint32_t denominator,
                                                   int months, std::uint64_t amount, std::uint32_t amountDenominator)
{
    if (months < 1 || months > MaxExactMonths)
        return std::nullopt;
    if (rate == 0)
        return compare(BigUnsigned(cents) * amountDenominator, BigUnsigned(amount) * std::uint64_t(months));
    const std::int64_t base = std::int64_t(denominator) + rate;
    if (base <= 0 || base > std::int64_t(UINT32_MAX))
        return std::nullopt;
    BigUnsigned x = BigUnsigned::power(std::uint32_t(base), unsigned(months));
    const BigUnsigned y = BigUnsigned::power(denominator, unsigned(months));
    BigUnsigned difference = rate > 0 ? x : y;
    difference -= rate > 0 ? y : x;
    x *= cents;
    x *= std::uint64_t(rate > 0 ? rate : -rate);
    x *= std::uint64_t(amountDenominator);
    difference *= std::uint64_t(denominator);
    difference *= amount;
    return compare(x, difference);
}

double fromUnits(std::int64_t units, int decimals, bool negative)
{
    const double magnitude = double(units) / Scale(decimals);
    return negative ? -magnitude : magnitude;
}

// The rounding of a result whose magnitude lies between `below` and below + 1 units, given how
// the exact magnitude compares with the half between them (negative: below it); the half itself
// goes away from zero.
double decided(std::int64_t below, int exactAgainstHalf, int decimals, bool negative)
{
    return fromUnits(exactAgainstHalf < 0 ? below : below + 1, decimals, negative);
}

} // namespace

double ShownValue(double v, int decimals)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return v;
    const auto rounded = RoundedFixed(v, AllDigits, decimals);
    if (!rounded || rounded->isZero())
        return v < 0 ? -0.0 : 0.0;
    std::string text = v < 0 ? "-" : "";
    rounded->appendPlain(text, decimals);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double ShownPayment(double payment, int months, double loan, double annualPercent)
{
    const auto below = nearHalf(payment, PaymentDecimals);
    const auto cents = exactUnits(loan, 2);
    const auto rate = exactUnits(annualPercent, 3);
    if (below && cents && rate && *cents > 0 && payment > 0) {
        if (const auto order = comparePayment(std::uint64_t(*cents), *rate, ThousandthsPerMonthlyUnit, months,
                                              std::uint64_t(2 * *below + 1), 2))
            return decided(*below, *order, PaymentDecimals, false);
    }
    return ShownValue(payment, PaymentDecimals);
}

double ShownLoanAmount(double loan, int months, double annualPercent, double payment)
{
    const auto below = nearHalf(loan, LoanAmountDecimals);
    const auto rate = exactUnits(annualPercent, 3);
    const auto cents = exactUnits(payment, 2);
    if (below && rate && cents && *cents > 0 && loan > 0) {
        // The loan rises with the payment it takes: it lies above the half where the payment on
        // the half falls short.
        const auto halfInCents = std::uint64_t(2 * *below + 1) * 50;
        if (const auto order = comparePayment(halfInCents, *rate, ThousandthsPerMonthlyUnit, months,
                                              std::uint64_t(*cents), 1))
            return decided(*below, -*order, LoanAmountDecimals, false);
    }
    return ShownValue(loan, LoanAmountDecimals);
}

double ShownRate(double annualPercent, int months, double loan, double payment)
{
    const auto below = nearHalf(annualPercent, RateDecimals);
    const auto loanCents = exactUnits(loan, 2);
    const auto paymentCents = exactUnits(payment, 2);
    if (below && loanCents && paymentCents && *loanCents > 0 && *paymentCents > 0) {
        // The payment rises with the rate: the payment at the half, a rate of (2k + 1) / 2
        // thousandths, tells on which side of it the exact rate lies.
        const bool negative = annualPercent < 0;
        const std::int64_t half = negative ? -(2 * *below + 1) : 2 * *below + 1;
        if (const auto order = comparePayment(std::uint64_t(*loanCents), half, 2 * ThousandthsPerMonthlyUnit,
                                              months, std::uint64_t(*paymentCents), 1)) {
            // order: payment at the half against the payment, so the rate against the half is
            // its reverse, and for a negative rate the magnitudes turn round once more.
            const int rateAgainstHalf = -*order;
            return decided(*below, negative ? -rateAgainstHalf : rateAgainstHalf, RateDecimals, negative);
        }
    }
    return ShownValue(annualPercent, RateDecimals);
}

double ShownTerm(double term, double loan, double payment, double annualPercent)
{
    const auto below = nearHalf(term, TermDecimals);
    const auto loanCents = exactUnits(loan, 2);
    const auto paymentCents = exactUnits(payment, 2);
    const auto rate = exactUnits(annualPercent, 3);
    if (below && loanCents && paymentCents && rate && *loanCents > 0 && *paymentCents > 0 && term > 0) {
        if (*rate == 0) {
            // loan / payment months against (2k + 1) / 200
            const int order = compare(BigUnsigned(std::uint64_t(*loanCents)) * 200,
                                      BigUnsigned(std::uint64_t(2 * *below + 1)) * std::uint64_t(*paymentCents));
            return decided(*below, order, TermDecimals, false);
        }
        // A logarithm has no exact form: long double decides, some eleven bits finer than the
        // double, enough for every half a double's result could not tell.
        const long double i = static_cast<long double>(*rate) / ThousandthsPerMonthlyUnit;
        const long double ratio = static_cast<long double>(*loanCents) / static_cast<long double>(*paymentCents);
        const long double exact = -std::log1p(-i * ratio) / std::log1p(i);
        const long double half = (static_cast<long double>(*below) + 0.5L) / Scale(TermDecimals);
        if (std::isfinite(exact))
            return decided(*below, exact < half ? -1 : 1, TermDecimals, false);
    }
    return ShownValue(term, TermDecimals);
}
