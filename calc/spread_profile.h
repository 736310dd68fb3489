#pragma once

#include "calc/exact_rounding.h"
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

// A number text: the form, its decimals and what follows the number. Every form rounds once, at
// its decimals; the trimmed form drops the zeros that end them (a rate heading: "8.75", "8.125").
struct SpreadNumberText
{
    enum Form { Trimmed, Fixed, Currency };
    Form form;
    int decimals;
    const char *suffix;

    // The text of a value already rounded to the decimals, as shownValue or a result gives it.
    QString operator()(const NumberFormatter &formatter, double shown) const
    {
        QString text;
        switch (form) {
        case Trimmed:
            text = formatter.fixedTrimmed(shown, decimals);
            break;
        case Fixed:
            text = formatter.fixed(shown, AllDigits, decimals);
            break;
        case Currency:
            text = formatter.currency(shown, AllDigits, decimals);
            break;
        }
        if (*suffix)
            text += QLatin1String(suffix);
        return text;
    }

    double shownValue(double v) const { return ShownValue(v, decimals); }
    SpreadNumber number(double v, double shown) const { return {v, shown, decimals, form != Trimmed}; }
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

// A result cell's number and the number its text shows, or why it has none.
struct SpreadResult
{
    NoAnswer noAnswer = NoAnswer::None;
    double value = 0;
    double shown = 0;
};

// A term of less than a month has no payments, whatever the loan, rate or payment.
inline bool WithoutPayments(const SpreadCentre &centre)
{
    return centre.months < 1;
}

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
    {SpreadNumberText::Trimmed, RateDecimals, "%"},
    {SpreadNumberText::Currency, 0, ""},
    [](const SpreadCentre &centre, double loan, double rate) {
        if (WithoutPayments(centre))
            return SpreadResult{NoAnswer::NoTerm};
        if (!(loan > 0))
            return SpreadResult{NoAnswer::NoLoan};
        const double payment = CalcPayment(centre.months, loan, rate / MonthsPerYearPercent);
        return SpreadResult{NoAnswer::None, payment, ShownPayment(payment, centre.months, loan, rate)};
    },
    {SpreadNumberText::Currency, PaymentDecimals, ""},
    false,
};

inline constexpr SpreadProfile LoanProfile{
    {SpreadInput::Interest, SpreadInput::Term, SpreadInput::Payment},
    PaymentAxis,
    RateAxis,
    nullptr,
    {SpreadNumberText::Trimmed, RateDecimals, "%"},
    {SpreadNumberText::Currency, 2, ""},
    [](const SpreadCentre &centre, double payment, double rate) {
        if (WithoutPayments(centre))
            return SpreadResult{NoAnswer::NoTerm};
        if (!(payment > 0))
            return SpreadResult{NoAnswer::NoPayment};
        const double loan = CalcLoanAmount(centre.months, rate, payment);
        return SpreadResult{NoAnswer::None, loan, ShownLoanAmount(loan, centre.months, rate, payment)};
    },
    {SpreadNumberText::Currency, LoanAmountDecimals, ""},
    false,
};

inline constexpr SpreadProfile RateProfile{
    {SpreadInput::Loan, SpreadInput::Term, SpreadInput::Payment},
    LoanAxis,
    PaymentAxis,
    nullptr,
    {SpreadNumberText::Currency, 2, ""},
    {SpreadNumberText::Currency, 0, ""},
    [](const SpreadCentre &centre, double loan, double payment) {
        if (WithoutPayments(centre))
            return SpreadResult{NoAnswer::NoTerm};
        if (const NoAnswer none = HeadingWithoutAnswer(loan, payment); none != NoAnswer::None)
            return SpreadResult{none};
        const double rate = CalcRate(centre.months, loan, payment);
        return SpreadResult{NoAnswer::None, rate, ShownRate(rate, centre.months, loan, payment)};
    },
    {SpreadNumberText::Fixed, RateDecimals, "%"},
    false,
};

// The term mode has no use for the term, so a fractional one does not stop it.
inline constexpr SpreadProfile TermProfile{
    {SpreadInput::Loan, SpreadInput::Interest, SpreadInput::Payment},
    LoanAxis,
    PaymentAxis,
    nullptr,
    {SpreadNumberText::Currency, 2, ""},
    {SpreadNumberText::Currency, 0, ""},
    [](const SpreadCentre &centre, double loan, double payment) {
        if (const NoAnswer none = HeadingWithoutAnswer(loan, payment); none != NoAnswer::None)
            return SpreadResult{none};
        // A payment that never pays the loan off has a term of 0.
        const double months = CalcTerm(loan, payment, centre.interest);
        if (months == 0)
            return SpreadResult{NoAnswer::NeverRepaid};
        return SpreadResult{NoAnswer::None, months, ShownTerm(months, loan, payment, centre.interest)};
    },
    {SpreadNumberText::Fixed, TermDecimals, ""},
    true,
};
