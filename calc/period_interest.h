#pragma once

#include "calc/payment_frequency.h"

#include <cstdint>

// Amounts in whole cents.
using Cents = std::int64_t;

// balance x rate to the cent, exactly, rounded half away from zero: a period's interest. A balance
// up to 1e14 cents and a rate numerator below 2^63 stay within 128 bits.
Cents PeriodInterest(Cents balance, const PeriodicRate &rate);

// balance x rate x numerator / denominator to the cent, exactly, so rounded: simple interest on a
// fraction of a period. balance x rate numerator x numerator stays below 2^127.
Cents FractionInterest(Cents balance, const PeriodicRate &rate, int numerator, int denominator);
