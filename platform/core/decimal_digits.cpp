/*
 * Turns a double into decimal digits, rounds them and writes them out as plain text. RoundedFixed
 * tries the quick road, which scales and rounds in binary, and takes the exact road over the
 * shortest decimal when the quick one gives nothing. Both drop trailing zeros, so appendPlain puts
 * back the zeros that the asked number of decimals needs.
 */
#include "platform/core/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

DecimalDigits DecimalDigits::of(double magnitude)
{
    // Zero stays at no digits and exponent 0, the form trim() also restores.
    DecimalDigits d;
    if (magnitude == 0)
        return d;
    char buffer[64];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const char *c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            d.at(d.count++) = *c;
    }
    const bool negativeExponent = c[1] == '-';
    for (c += 2; c != end; ++c)
        d.exponent = d.exponent * 10 + (*c - '0');
    if (negativeExponent)
        d.exponent = -d.exponent;
    d.trim();
    return d;
}

void DecimalDigits::roundToSignificant(int keep)
{
    if (count <= keep)
        return;
    if (keep < 0) {
        count = 0;
        exponent = 0;
        return;
    }
    // With keep 0 the first digit alone decides: 0.6 to no decimals becomes 1, while 0.04 has keep
    // -1 and has already become zero.
    const bool up = at(keep) >= '5';
    count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && at(i) == '9')
            at(i--) = '0';
        if (i >= 0) {
            ++at(i);
        } else {
            // Every kept digit was a 9, so the carry makes a new leading digit: 9.97 to two digits
            // becomes 1 with exponent 1, that is 10.
            digits[0] = '1';
            count = 1;
            ++exponent;
        }
    }
    trim();
}

void DecimalDigits::appendPlain(std::string &text, int decimals) const
{
    const int integerDigits = std::max(exponent, 0) + 1;
    std::size_t next = text.size();
    text.resize(next + static_cast<std::size_t>(integerDigits + (decimals > 0 ? decimals + 1 : 0)));
    for (int position = integerDigits - 1; position >= -decimals; --position) {
        if (position == -1)
            text[next++] = '.';
        // Places outside the stored digits are written as 0: 0.05 has exponent -2, so its units
        // and tenths give the indexes -2 and -1. Digits past `decimals` are dropped unrounded, so
        // round first.
        const int index = exponent - position;
        text[next++] = index >= 0 && index < count ? at(index) : '0';
    }
}

void DecimalDigits::trim()
{
    while (count > 0 && at(count - 1) == '0')
        --count;
    if (count == 0)
        exponent = 0;
}

namespace {

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exponents asked for lie within the table, 0 to 22.
double PowerOfTen(int exponent)
{
    return ExactPowersOfTen[static_cast<std::size_t>(exponent)];
}

} // namespace

std::optional<DecimalDigits> RoundedFixedQuickly(double magnitude, int p, int d)
{
    // Written as a negation so that NaN is turned away too; the upper bound keeps exponent + 1
    // within the table.
    if (!(magnitude >= 1 && magnitude < 1e15))
        return std::nullopt;
    int exponent = 0;
    while (magnitude >= PowerOfTen(exponent + 1))
        ++exponent;
    // So close to a power of ten that the shortest decimal might sit on the other side.
    if (magnitude < PowerOfTen(exponent) * (1 + 1e-12) || magnitude > PowerOfTen(exponent + 1) * (1 - 1e-12))
        return std::nullopt;
    const int keep = std::min(p, exponent + 1 + d);
    const int decimals = keep - 1 - exponent;
    if (keep <= 0 || keep > 15 || decimals < 0 || decimals > 22)
        return std::nullopt;
    // 1234.567 with p 15 and d 2 has exponent 3, keep 6 and decimals 2: 123456.7 rounds to 123457,
    // read back as 1234.57.
    const double scaled = magnitude * PowerOfTen(decimals);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The product is off by at most an ulp, and so is the shortest decimal: stay well clear.
    if (std::fabs(fraction - 0.5) <= scaled * 1e-15 + 1e-12)
        return std::nullopt;
    auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (keep == p && digits >= static_cast<std::uint64_t>(PowerOfTen(keep)))
        return std::nullopt; // carried past p integer digits: the general form decides
    char buffer[24];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const int written = static_cast<int>(end - buffer);
    DecimalDigits rounded;
    // A carry writes one digit more than keep: 999.996 to two decimals gives 100000, so the
    // exponent rises from 2 to 3.
    rounded.exponent = exponent + (written - keep);
    while (end > buffer && end[-1] == '0')
        --end;
    rounded.count = static_cast<int>(end - buffer);
    std::copy_n(buffer, rounded.count, rounded.digits.begin());
    if (rounded.count == 0)
        rounded.exponent = 0;
    return rounded;
}

std::optional<DecimalDigits> RoundedFixedExactly(double magnitude, int p, int d)
{
    if (d > 0 && magnitude >= 1e15)
        return std::nullopt;
    const DecimalDigits exact = DecimalDigits::of(magnitude);
    DecimalDigits toPrecision = exact;
    toPrecision.roundToSignificant(p);
    // Tested after rounding, since a carry can add an integer digit: 999.7 at p 3 becomes 1000 and
    // gives nothing.
    if (!toPrecision.isZero() && toPrecision.exponent >= p)
        return std::nullopt;
    // Starts again from the exact digits, as rounding twice could go wrong: 1.249 by way of 1.25
    // would end at 1.3, not 1.2.
    DecimalDigits rounded = exact;
    rounded.roundToSignificant(std::min(p, exact.exponent + 1 + d));
    return rounded;
}

// The sign is dropped, so the caller has to write it.
std::optional<DecimalDigits> RoundedFixed(double v, int p, int d)
{
    if (auto quick = RoundedFixedQuickly(std::fabs(v), p, d))
        return quick;
    return RoundedFixedExactly(std::fabs(v), p, d);
}

