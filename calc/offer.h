#pragma once

#include "calc/amortization.h"
#include "calc/apr.h"
#include "calc/aprc.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// One lender's offer for a loan and what it costs: the payment, the APR with its points and
// fees, the finance charge, and what it has cost by any month when the loan is paid off then.

struct OfferFee
{
    QString name;
    double amount = 0;
    // Added to the loan rather than paid at closing.
    bool financed = false;
    // A charge for the credit (an origination or underwriting fee) rather than one the borrower
    // would pay without the loan (an appraisal, a title search).
    bool financeCharge = true;
};

struct Offer
{
    QString name;
    double loanAmount = 0;
    double annualPercent = 0;
    int months = 360;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    Compounding compounding = Compounding::WithEachPayment;
    // A percentage of the loan amount, paid at closing.
    double pointsPercent = 0;
    std::vector<OfferFee> fees;
    QDate loanDate;
    QDate firstDate;
    // Fixed for this many years from the loan's date, then `thenPercent` to the end, the payment
    // worked out anew over the payments left; 0: the note rate for the whole term.
    int fixedYears = 0;
    double thenPercent = 0;

    bool variable() const { return fixedYears > 0; }
};

struct OfferFigures
{
    // Why the offer has no schedule; empty when it has one.
    QString problem;
    AmortizationSchedule schedule;
    Cents noteAmount = 0; // the loan amount and the financed fees
    Cents points = 0;
    Cents paidAtClosing = 0; // points and the fees not financed
    Cents amountFinanced = 0;
    Cents financeCharge = 0;
    Cents totalOfPayments = 0;
    Cents totalInterest = 0;
    Cents payment = 0;
    // Where the rate changes after the fixed years: the payment from then on, and the first
    // payment at the new rate (0 for a fixed offer).
    Cents paymentAfter = 0;
    int changePayment = 0;
    // The month of costByMonth that first holds a payment at the new rate; 0 for a fixed offer.
    int changeMonth = 0;
    // Over the payments as the schedule has them, the new rate's included.
    std::optional<double> apr;
    QString aprProblem; // why there is no APR
    // The European APRC of the same payments: the points and the fees that are finance charges
    // are the borrower's cost of the credit, other fees are not.
    std::optional<double> aprc;
    QString aprcProblem; // why there is no APRC
    // What the loan has cost if it ends m months after its date: everything paid by then,
    // points and fees included, and the balance still owing; from month 0 to the payoff.
    std::vector<Cents> costByMonth;

    bool sound() const { return problem.isEmpty(); }
    // The cost at `months`; after the payoff, all it ever cost.
    Cents costAt(int months) const;
};

// The offer's figures; an offer without a sound schedule says why, in the locale's forms.
OfferFigures FiguresOf(const Offer &offer, const QLocale &locale);

// The offers that cost least when the loan ends after `months`: every one of them where several
// cost the same to the cent; none among unsound offers.
std::vector<std::size_t> CheapestAt(const std::vector<OfferFigures> &figures, int months);

// For two offers, the one that costs more at the start (more points and fees; of two that cost
// the same then, the one that costs more in the first month they differ) and the month from
// which on it stays the cheaper to the end of both.
struct BreakEven
{
    std::size_t dearer = 0;
    std::size_t other = 0;
    std::optional<int> month; // none: it never becomes the cheaper
    // The two cost the same to the cent in every month, to the end of both.
    bool sameCost = false;
};

BreakEven BreakEvenOf(const std::vector<OfferFigures> &figures, std::size_t a, std::size_t b);
