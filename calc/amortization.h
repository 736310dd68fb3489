#pragma once

#include "calc/payment_frequency.h"
#include "platform/core/exceptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The payment-by-payment schedule of a level-payment loan with optional extra payments, in whole
// cents: each payment is rounded to the cent, the interest is rounded to the cent each period,
// and the last payment is whatever brings the balance to exactly 0.00, as lenders print it.
// The rate counts as the rate box holds it, in thousandths of a percent. A period's interest is
// balance x periodic rate (an exact fraction, see PeriodicRateOf) rounded once, half away from
// zero, in integers, so a half cent always rounds up; the level payment is the exact payment
// of that rate so rounded. Monthly payments at the end of each month, interest compounded with
// each, are the plain loan that the main window shows.

using Cents = std::int64_t;

// The longest schedule there is: the term box's largest term.
inline constexpr int MaxScheduleMonths = 999;

struct OneOffExtra
{
    OneOffExtra(int month = 1, double amount = 0, QDate date = QDate()) : month(month), amount(amount), date(date) {}

    int month; // the payment number it goes with, unless it has a date
    double amount;
    QDate date; // where valid: with the first payment on or after it
};

struct AmortizationTerms
{
    double principal = 0;
    double annualPercent = 0;
    // At most this many payments; the last of them pays what is left.
    int months = 0;
    // The monthly payment; none: the level payment of the principal over the months. It counts
    // for monthly payments and for the accelerated ones derived from it, without a balloon, a
    // longer amortization period or interest-only months; otherwise the level payment counts.
    std::optional<double> payment;
    QDate firstDate;
    // Paid on top of each payment from payment number `monthlyExtraFrom` on.
    double monthlyExtra = 0;
    int monthlyExtraFrom = 1;
    std::vector<OneOffExtra> oneOffExtras;
    // Paid on top of the first payment on or after the first day of calendar month
    // `yearlyExtraMonth`, every year: quarterly or yearly payments may have none in that month.
    double yearlyExtra = 0;
    int yearlyExtraMonth = 1;

    PaymentFrequency frequency = PaymentFrequency::Monthly;
    Compounding compounding = Compounding::WithEachPayment;
    PaymentTiming timing = PaymentTiming::EndOfPeriod;
    // Where valid, interest runs from it and no payment may fall before it; otherwise the first
    // payment falls one period after the loan's start (on it, paid at the start of each period).
    QDate loanDate;
    // Longer than the term: the payment is that of these months, and the term's last payment
    // pays the balance owing. 0: the term.
    int amortizationMonths = 0;
    // Due at the end of the term, on top of the level payment, which is worked out for it: with
    // the last payment, or where payments fall at the start of each period, one period after it.
    double balloon = 0;
    // The first months pay only their interest; the level payment is that of the rest.
    int interestOnlyMonths = 0;
};

struct AmortizationRow
{
    int number = 0;
    QDate date;
    Cents payment = 0; // principal and interest of the scheduled payment
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0; // after this payment
    Cents interestToDate = 0;
    Cents principalToDate = 0; // principal and extras so far
};

struct AmortizationSchedule
{
    std::vector<AmortizationRow> rows;
    Cents levelPayment = 0;
    Cents totalPaid = 0; // payments and extras
    Cents totalInterest = 0;
    Cents totalExtra = 0;
    // The monthly payment an accelerated payment is taken from; 0 for the other frequencies.
    Cents monthlyPayment = 0;
    // The balloon entered, or what the last payment pays beyond the level payment where the
    // term ends before the loan would (all of it where it is a payment of its own); 0 otherwise.
    Cents balloon = 0;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    PeriodicRate rate;
    // The payments the term has, and the date of the last of them (the balloon's, where it is a
    // payment of its own).
    int termPayments = 0;
    QDate termEndDate;

    // Where the first payment falls more than a period after the loan's date: the interest up to
    // `capitalisedUntil` added to the balance (and counted in the total interest).
    Cents capitalisedInterest = 0;
    QDate capitalisedUntil;
    // The balloon falls one period after the last level payment, as a payment of its own.
    bool balloonOwnPayment = false;
    bool paidInAdvance = false; // payments at the start of each period
    // What the last payment pays beyond the level payment and the balloon entered (beyond the
    // balloon alone where it is a payment of its own): the cents of the payment's rounding.
    Cents lastPaymentDifference = 0;

    QDate payoffDate() const { return rows.empty() ? QDate() : rows.back().date; }
    // The end of the last period paid: paid in advance, a period after the last payment (the
    // balloon's own payment falls at the end of its period).
    QDate paidUntil() const
    {
        if (rows.empty() || !paidInAdvance || balloonOwnPayment)
            return payoffDate();
        return PaymentDate(rows.front().date, frequency, months());
    }
    // The number of payments (months for monthly payments).
    int months() const { return int(rows.size()); }
};

// Why a loan has no sound schedule, with the figures a message names.
class EScheduleError : public Exception
{
    Q_DECLARE_TR_FUNCTIONS(EScheduleError)

public:
    enum class Reason
    {
        NoPrincipal, RateOutOfRange, NegativeExtra, TooLarge, PaymentBelowInterest, TermOutOfRange,
        BelowOneCent, // the level payment rounds to no cent at all
        InterestOnlyTooLong, // no payment of the term is left to pay the loan off
        BalloonOutOfRange, // below zero or above the loan
        AmortizationShorterThanTerm,
        BalloonAndAmortization, // both ways of a balloon at once
        FirstBeforeLoanDate,
        InterestOnlyAtStart, // a payment in advance has no interest of its own to pay
    };

    EScheduleError(Reason reason, Cents payment = 0, Cents interest = 0, int months = 0,
                   PaymentFrequency frequency = PaymentFrequency::Monthly);

    Reason reason;
    Cents payment;
    Cents interest;
    int months;
    PaymentFrequency frequency;
};

// The message for the user, its numbers in the locale's forms.
QString ScheduleErrorText(const EScheduleError &error, const QLocale &locale);

// Throws EScheduleError when the loan has no sound schedule: no principal, a rate below 0 or
// beyond 1000 %, a negative extra, amounts too large for whole cents, a term or amortization
// period outside 1 to MaxScheduleMonths months or the amortization period shorter than the term,
// a level payment that rounds to no cent, a payment (also one rounded to the cent) that does
// not cover the first period's interest, interest-only months that leave no payment or with
// payments at the start of each period, a balloon
// below zero or above the loan or together with an amortization period, or a first payment
// before the loan's date.
AmortizationSchedule Amortize(const AmortizationTerms &terms);

// The same loan without any extra payment.
AmortizationTerms WithoutExtras(AmortizationTerms terms);

// The same loan paid monthly, to tell what the frequency alone does: its compounding, timing,
// loan date, balloon, amortization period and interest-only months stay. The first payment falls
// a month after the start of the schedule's first period (on it, paid at the start); an extra
// with each payment becomes the same amount a year spread over the months, from the month of
// its first payment; a numbered one-off keeps its payment's date.
AmortizationTerms MonthlyBaseline(AmortizationTerms terms);

// Whole cents of an amount, rounded half away from zero.
Cents ToCents(double amount);
