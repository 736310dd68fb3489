/*
 * Does schoolbook arithmetic on whole numbers of any length, held as base 2^32 digits and worked
 * from the least significant up, with 64-bit intermediates passing the carry or borrow along. Zero
 * is the empty vector. Comparison looks at lengths first, so each operation has to leave no zero
 * limb on top; multiplication and subtraction trim for that.
 */
#include "calc/big_unsigned.h"

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    while (value != 0) {
        m_limbs.push_back(std::uint32_t(value));
        value >>= 32;
    }
}

BigUnsigned &BigUnsigned::operator*=(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : m_limbs) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 is still below 2^64.
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product);
        carry = product >> 32;
    }
    if (carry != 0)
        m_limbs.push_back(std::uint32_t(carry));
    // A factor of 0 leaves only zero limbs, which must go.
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::operator*=(std::uint64_t factor)
{
    const auto high = std::uint32_t(factor >> 32);
    if (high == 0)
        return *this *= std::uint32_t(factor);
    // a * (high * 2^32 + low)
    BigUnsigned upper = *this;
    // The zero limb put in front multiplies by 2^32; a zero product stays empty, since a lone zero
    // limb would break the form.
    upper *= high;
    if (!upper.m_limbs.empty())
        upper.m_limbs.insert(upper.m_limbs.begin(), 0);
    *this *= std::uint32_t(factor);
    return *this += upper;
}

BigUnsigned &BigUnsigned::operator+=(const BigUnsigned &other)
{
    if (m_limbs.size() < other.m_limbs.size())
        m_limbs.resize(other.m_limbs.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const std::uint64_t sum = std::uint64_t(m_limbs[i]) + (i < other.m_limbs.size() ? other.m_limbs[i] : 0) + carry;
        m_limbs[i] = std::uint32_t(sum);
        carry = sum >> 32;
        // Past the other number's limbs and with no carry, the rest stays as it is.
        if (carry == 0 && i >= other.m_limbs.size())
            break;
    }
    if (carry != 0)
        m_limbs.push_back(std::uint32_t(carry));
    return *this;
}

BigUnsigned &BigUnsigned::operator-=(const BigUnsigned &other)
{
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const std::uint64_t subtrahend = (i < other.m_limbs.size() ? other.m_limbs[i] : 0) + borrow;
        borrow = subtrahend > m_limbs[i] ? 1 : 0;
        // A borrow adds 2^32 first: limb 0 less 1 gives 2^32 - 1 and borrows 1 from the next.
        m_limbs[i] = std::uint32_t((std::uint64_t(m_limbs[i]) | (borrow << 32)) - subtrahend);
        if (borrow == 0 && i >= other.m_limbs.size())
            break;
    }
    trim();
    return *this;
}

int compare(const BigUnsigned &a, const BigUnsigned &b)
{
    if (a.m_limbs.size() != b.m_limbs.size())
        return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i])
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    }
    return 0;
}

BigUnsigned BigUnsigned::power(std::uint32_t base, unsigned exponent)
{
    BigUnsigned result(1);
    for (unsigned i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

void BigUnsigned::trim()
{
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}
