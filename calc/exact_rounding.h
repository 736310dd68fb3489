#pragma once

#include "calc/spread_table.h"

// The figures a result cell shows, rounded once to its places, half away from zero. A result is a
// double; where it lies within its rounding error of a half, the exact result of the cell's
// inputs decides, so that a payment of exactly 532,153.125 shows as 532,153.13. The inputs are
// exact decimals there: loans and payments in whole cents, rates in thousandths of a percent,
// terms in whole months. Inputs that are not, and values of 1e15 or more, keep the rounding of
// the double's shortest decimal.

// v as its text of `decimals` places shows it: its shortest decimal rounded half away from zero,
// as the double nearest that decimal; v itself from 1e15 on, where the text is the general form.
double ShownValue(double v, int decimals);

// The monthly payment on a loan at an annual rate in percent.
double ShownPayment(double payment, int months, double loan, double annualPercent);
// The loan that a payment repays, in whole currency units.
double ShownLoanAmount(double loan, int months, double annualPercent, double payment);
// The annual rate in percent at which a payment repays a loan.
double ShownRate(double annualPercent, int months, double loan, double payment);
// The term in months in which a payment repays a loan at an annual rate in percent.
double ShownTerm(double term, double loan, double payment, double annualPercent);
