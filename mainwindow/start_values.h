#pragma once

#include "calc/amortization.h"

// The inputs every run starts from, and the values an arithmetic failure puts back.
inline constexpr double StartLoan = 100000;
inline constexpr double StartInterest = 8.75;
inline constexpr double StartTerm = 360;
inline constexpr double StartPayment = 786.7;

// The whole months the term box accepts: as many as a schedule runs.
inline constexpr int MinTermMonths = 1;
inline constexpr int MaxTermMonths = MaxScheduleMonths;
