#include "calc/period_interest.h"

namespace {

__extension__ typedef __int128 Wide;

} // namespace

Cents PeriodInterest(Cents balance, const PeriodicRate &rate)
{
    // Where remainder x numerator fits in 64 bits, the balance splits into whole multiples of
    // the denominator and a remainder, which is quicker than a division of 128 bits.
    if (rate.denominator <= 0x7fffffff && rate.numerator <= 0x7fffffff) {
        const Cents part = balance % rate.denominator * rate.numerator;
        return balance / rate.denominator * rate.numerator + part / rate.denominator
               + (2 * (part % rate.denominator) >= rate.denominator ? 1 : 0);
    }
    const Wide product = Wide(balance) * rate.numerator;
    const Wide quotient = product / rate.denominator;
    return Cents(quotient + (2 * (product % rate.denominator) >= rate.denominator ? 1 : 0));
}

Cents FractionInterest(Cents balance, const PeriodicRate &rate, int numerator, int denominator)
{
    if (numerator == 0 || rate.numerator == 0)
        return 0;
    const Wide product = Wide(balance) * rate.numerator * numerator;
    const Wide divisor = Wide(rate.denominator) * denominator;
    return Cents(product / divisor + (2 * (product % divisor) >= divisor ? 1 : 0));
}
