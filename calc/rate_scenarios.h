#pragma once

#include "calc/amortization.h"

// Rate changes filled in one step, dated from the loan's start (LoanStart): a change dated N
// years on begins with the payment after the first on or after that day, so the first N years
// stay at the loan's rate whatever the payments' frequency.

// "Fixed for `years` years at `fixedPercent`, then `thenPercent`": the loan's rate and one change.
AmortizationTerms FixedThenVariable(AmortizationTerms terms, int years, double fixedPercent, double thenPercent);

// "Rates rise by `points` every `everyYears` years up to `capPercent`": from the loan's rate, a
// change every `everyYears` years, each `points` higher, the last of them at the cap, as far as the
// loan's payments reach without extras or changes. None where the rate stands at the cap already.
// Throws EScheduleError as Amortize does for the loan without its changes.
AmortizationTerms RisingRates(AmortizationTerms terms, double points, int everyYears, double capPercent);
