#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A magnitude as the decimal a user reads: the shortest digits that give back the double.
// Rounding works on these digits, halves away from zero, so 2.675 shows as 2.68 to two places
// although its binary value lies just below. Qt rounds the binary value, hence this by hand.
struct DecimalDigits
{
    std::array<char, 24> digits{}; // significant digits without leading or trailing zeros
    int count = 0;                 // how many; 0 for 0
    int exponent = 0;              // power of ten of the first digit

    static DecimalDigits of(double magnitude);

    bool isZero() const { return count == 0; }
    std::string_view significant() const { return {digits.data(), static_cast<std::size_t>(count)}; }
    int decimalsNeeded() const { return count - 1 - exponent > 0 ? count - 1 - exponent : 0; }

    void roundToSignificant(int keep);
    // Integer digits and exactly `decimals` decimals, '.' as the point, after `text`.
    void appendPlain(std::string &text, int decimals) const;

private:
    // The digit at an index that the caller holds within 0 and the buffer's size.
    char &at(int index) { return digits[static_cast<std::size_t>(index)]; }
    char at(int index) const { return digits[static_cast<std::size_t>(index)]; }
    void trim();
};

// The value rounded for the fixed and currency forms, once, at p significant digits or d
// decimals, whichever limit comes first; or nothing when it has more than p integer digits, or
// is 1e15 or more with decimals to show (the double's digits end there), and falls back to the
// general form.
std::optional<DecimalDigits> RoundedFixed(double v, int p, int d);

// The two roads of RoundedFixed. The exact one rounds the shortest decimal of the magnitude.
// The quick one, for the everyday amounts of a table, rounds its binary value where that lies
// clearly away from a half at the digit rounded to, which gives the same digits without writing
// the shortest decimal; it gives nothing where it cannot be sure (near a half, near a power of
// ten, outside 1 to 1e15, or rounded to the general form).
std::optional<DecimalDigits> RoundedFixedExactly(double magnitude, int p, int d);
std::optional<DecimalDigits> RoundedFixedQuickly(double magnitude, int p, int d);
