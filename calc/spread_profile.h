#pragma once

#include "calc/increments.h"
#include "calc/loan_formulas.h"
#include "calc/spread.h"
#include "platform/core/number_text.h"

#include <QString>

#include <array>
#include <span>

// What sets the four spreads apart; the steps they share live in spread.cpp.

enum class SpreadInput { Loan, Interest, Term, Payment };

// The centre values a mode reads; the term already as whole months.
struct SpreadCentre
{
    double loan = 0;
    double interest = 0;
    int months = 0;
    double payment = 0;
};

// A number text: the form, its precision and decimals, and what follows the number.
struct SpreadNumberText
{
    enum Form { General, Fixed, Currency };
    Form form;
    int precision;
    int decimals;
    const char *suffix;

    QString operator()(const NumberFormatter &formatter, double v) const
    {
        QString text;
        switch (form) {
        case General:
            text = formatter.general(v, precision);
            break;
        case Fixed:
            text = formatter.fixed(v, precision, decimals);
            break;
        case Currency:
            text = formatter.currency(v, precision, decimals);
            break;
        }
        if (*suffix)
            text += QLatin1String(suffix);
        return text;
    }

    SpreadNumber number(double v) const { return {v, precision, form == General ? -1 : decimals}; }
};

// One direction of the table: the quantity stepped, its increment group and where the
// group's text is kept.
struct SpreadAxis
{
    double SpreadCentre::*centre;
    std::span<const Increment> increments;
    int (SpreadInputs::*incrementIndex)() const;
    QString SpreadTable::*incrementText;
};

// A result cell's number, or why it has none.
struct SpreadResult
{
    NoAnswer noAnswer = NoAnswer::None;
    double value = 0;
};

// Where a loan or payment heading is zero or less, no formula gives a meaningful result.
inline NoAnswer HeadingWithoutAnswer(double loan, double payment)
{
    if (!(loan > 0))
        return NoAnswer::NoLoan;
    if (!(payment > 0))
        return NoAnswer::NoPayment;
    return NoAnswer::None;
}

struct SpreadProfile
{
    std::array<SpreadInput, 3> centreInputs; // in the order they are read
    SpreadAxis rows;
    SpreadAxis columns;
    const char *corner; // nullptr: the corner keeps what the mode switch wrote
    SpreadNumberText columnHeading;
    SpreadNumberText rowHeading;
    SpreadResult (*result)(const SpreadCentre &centre, double row, double column);
    SpreadNumberText resultText;
    bool firstColumnWithoutBlank;
};

inline constexpr SpreadAxis LoanAxis{&SpreadCentre::loan, LoanIncrements, &SpreadInputs::loanIncrementIndex,
                                     &SpreadTable::LoanIncrementText};
inline constexpr SpreadAxis RateAxis{&SpreadCentre::interest, RateIncrements, &SpreadInputs::rateIncrementIndex,
                                     &SpreadTable::RateIncrementText};
inline constexpr SpreadAxis PaymentAxis{&SpreadCentre::payment, PaymentIncrements,
                                        &SpreadInputs::paymentIncrementIndex, &SpreadTable::PaymentIncrementText};

inline constexpr SpreadProfile PaymentProfile{
    {SpreadInput::Loan, SpreadInput::Term, SpreadInput::Interest},
    LoanAxis,
    RateAxis,
    CornerCaptions[0],
    {SpreadNumberText::General, 5, 0, "%"},
    {SpreadNumberText::Currency, 10, 0, ""},
    [](const SpreadCentre &centre, double loan, double rate) {
        if (!(loan > 0))
            return SpreadResult{NoAnswer::NoLoan};
        return SpreadResult{NoAnswer::None, CalcPayment(centre.months, loan, rate / MonthsPerYearPercent)};
    },
    {SpreadNumberText::Currency, 10, 2, ""},
    false,
};

inline constexpr SpreadProfile LoanProfile{
    {SpreadInput::Interest, SpreadInput::Term, SpreadInput::Payment},
    PaymentAxis,
    RateAxis,
    nullptr,
    {SpreadNumberText::General, 5, 0, "%"},
    {SpreadNumberText::Currency, 10, 2, ""},
    [](const SpreadCentre &centre, double payment, double rate) {
        if (!(payment > 0))
            return SpreadResult{NoAnswer::NoPayment};
        return SpreadResult{NoAnswer::None, CalcLoanAmount(centre.months, rate, payment)};
    },
    {SpreadNumberText::Currency, 10, 0, ""},
    false,
};

inline constexpr SpreadProfile RateProfile{
    {SpreadInput::Loan, SpreadInput::Term, SpreadInput::Payment},
    LoanAxis,
    PaymentAxis,
    nullptr,
    {SpreadNumberText::Currency, 5, 2, ""},
    {SpreadNumberText::Currency, 10, 0, ""},
    [](const SpreadCentre &centre, double loan, double payment) {
        if (const NoAnswer none = HeadingWithoutAnswer(loan, payment); none != NoAnswer::None)
            return SpreadResult{none};
        return SpreadResult{NoAnswer::None, CalcRate(centre.months, loan, payment)};
    },
    {SpreadNumberText::Fixed, 5, 3, "%"},
    false,
};

// The term mode has no use for the term, so a fractional one does not stop it.
inline constexpr SpreadProfile TermProfile{
    {SpreadInput::Loan, SpreadInput::Interest, SpreadInput::Payment},
    LoanAxis,
    PaymentAxis,
    nullptr,
    {SpreadNumberText::Currency, 5, 2, ""},
    {SpreadNumberText::Currency, 10, 0, ""},
    [](const SpreadCentre &centre, double loan, double payment) {
        if (const NoAnswer none = HeadingWithoutAnswer(loan, payment); none != NoAnswer::None)
            return SpreadResult{none};
        // A payment that never pays the loan off has a term of 0.
        const double months = CalcTerm(loan, payment, centre.interest);
        return months == 0 ? SpreadResult{NoAnswer::NeverRepaid} : SpreadResult{NoAnswer::None, months};
    },
    {SpreadNumberText::Fixed, 5, 2, ""},
    true,
};
