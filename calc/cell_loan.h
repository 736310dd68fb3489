#pragma once

#include "calc/amortization.h"
#include "calc/spread.h"

#include <optional>

// The loan behind a result cell of the spread table: the cell's row and column values and its
// result, together with the mode's inputs of that calculation. None for a heading cell or a
// cell without a number. In the term mode the term is the whole months the result begins.
std::optional<AmortizationTerms> LoanOfCell(const CalcState &state, int column, int row);

// The loan of the centre cell.
std::optional<AmortizationTerms> LoanOfCentre(const CalcState &state);
