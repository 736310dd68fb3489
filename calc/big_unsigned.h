#pragma once

#include <cstdint>
#include <vector>

// Exact payments at a near-tie need (1 + r)^n in whole numbers of some 20,000 bits; these few
// operations are all that takes, so no multiprecision library is linked.
class BigUnsigned
{
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    BigUnsigned &operator*=(std::uint32_t factor);
    BigUnsigned &operator*=(std::uint64_t factor);
    BigUnsigned &operator+=(const BigUnsigned &other);
    // The caller makes sure that other is not greater.
    BigUnsigned &operator-=(const BigUnsigned &other);

    // Negative, zero or positive as a is less than, equal to or greater than b.
    friend int compare(const BigUnsigned &a, const BigUnsigned &b);
    friend bool operator==(const BigUnsigned &a, const BigUnsigned &b) { return a.m_limbs == b.m_limbs; }
    friend bool operator<(const BigUnsigned &a, const BigUnsigned &b) { return compare(a, b) < 0; }
    friend bool operator<=(const BigUnsigned &a, const BigUnsigned &b) { return compare(a, b) <= 0; }

    // base^exponent.
    static BigUnsigned power(std::uint32_t base, unsigned exponent);

private:
    void trim();

    std::vector<std::uint32_t> m_limbs; // least significant first, no leading zero limbs
};

inline BigUnsigned operator*(BigUnsigned a, std::uint64_t factor)
{
    return a *= factor;
}
