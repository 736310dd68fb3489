#pragma once

#include "calc/spread_table.h"

#include <QLocale>

// What the main window keeps of the last calculation: the table it shows and the four inputs
// the calculation took, which the settings file keeps between runs.
struct CalcState
{
    SpreadTable table;
    double LastLoan = 0;
    double LastInterest = 0;
    double LastTerm = 0;
    double LastPayment = 0;
    // The rate that marks the offers' lowest: 0 the region's own, 1 the APR, 2 the APRC.
    double OffersMarkingRate = 0;
};

// The window a spread reads its inputs from.
class SpreadInputs
{
public:
    virtual ~SpreadInputs() = default;

    virtual int calculateIndex() const = 0; // rgCalculate.ItemIndex

    // The four inputs. The interest rate and the term parse their box's text at every read and
    // throw EConvertError for a text that is no number.
    virtual double loanValue() = 0;
    virtual double interestValue() = 0;
    virtual double termValue() = 0;
    virtual double paymentValue() = 0;

    virtual int loanIncrementIndex() const = 0;
    virtual int rateIncrementIndex() const = 0;
    virtual int paymentIncrementIndex() const = 0;
};

// The four spreads. Each records the inputs, then writes the headings and the 77 results into
// state.table cell by cell, in the locale's number texts. A failure ends it at once and leaves
// what was written: the recorded inputs, the increment texts, the cells so far.
void PaymentSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale);
void LoanSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale);
void RateSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale);
void TermSpread(SpreadInputs &inputs, CalcState &state, const QLocale &locale);

// The spread of a mode.
void RunSpread(CalcMode mode, SpreadInputs &inputs, CalcState &state, const QLocale &locale);
