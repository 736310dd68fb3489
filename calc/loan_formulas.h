#pragma once

// The loan arithmetic of a level-payment loan with monthly compounding. Pure functions; an
// invalid operation, a division by zero or an overflow throws the matching EMathError.
// Note the units: CalcPayment takes the monthly rate as a fraction, CalcLoanAmount and
// CalcTerm take the annual rate in percent, CalcRate returns the annual rate in percent.

inline constexpr double MonthsPerYear = 12;
// An annual rate in percent divided by this is the monthly rate as a fraction.
inline constexpr double MonthsPerYearPercent = 1200;

double CalcPayment(int months, double principal, double monthlyRate);
double CalcLoanAmount(int months, double annualPercent, double payment);
double CalcRate(int months, double principal, double payment);
double CalcTerm(double principal, double payment, double annualPercent);
