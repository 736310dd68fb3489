#pragma once

#include "calc/amortization.h"
#include "calc/spread.h"

#include <QLocale>
#include <QString>

#include <optional>

// The loan behind a result cell of the spread table: the cell's row and column values and its
// result, together with the mode's inputs of that calculation. None for a heading cell or a
// cell without a number. In the term mode the term is the whole months the result begins.
std::optional<AmortizationTerms> LoanOfCell(const CalcState &state, int column, int row);

// The loan of the centre cell.
std::optional<AmortizationTerms> LoanOfCentre(const CalcState &state);

// Why a result cell shows a dash instead of a number, in a sentence for the user with the
// amounts in the locale's form; empty for every other cell.
QString NoAnswerText(const CalcState &state, int column, int row, const QLocale &locale);
