#pragma once

#include "calc/payment_frequency.h"
#include "calc/period_interest.h"
#include "platform/core/exceptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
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

// The longest schedule there is: the term box's largest term.
inline constexpr int MaxScheduleMonths = 999;

struct OneOffExtra
{
    OneOffExtra(int paymentNumber = 1, double extraAmount = 0, QDate onOrAfter = QDate())
        : month(paymentNumber), amount(extraAmount), date(onOrAfter) {}

    int month; // the payment number it goes with, unless it has a date
    double amount;
    QDate date; // where valid: with the first payment on or after it
};

// A new annual rate from a payment on: the interest of that payment's period and of every later
// one runs at it, under the loan's compounding.
struct RateChange
{
    RateChange(int firstPayment = 2, double newPercent = 0, QDate onOrAfter = QDate())
        : payment(firstPayment), annualPercent(newPercent), date(onOrAfter) {}

    // The first payment at the new rate, unless the change has a date; the loan's own rate holds
    // for at least the first payment.
    int payment;
    double annualPercent;
    // Where valid: the rate changes at the first payment on or after it, and the periods from
    // that payment on run at the new rate, so that a change within a period applies from the next.
    QDate date;
};

// What a rate change does to the payment.
enum class RateChangeRule
{
    Recast, // worked out anew over the payments left, so the term stays
    KeepPayment, // kept, so the term moves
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
    std::vector<RateChange> rateChanges;
    RateChangeRule rateChangeRule = RateChangeRule::Recast;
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
    // The annual rate of this payment's interest, in thousandths of a percent, and whether a
    // change of the rate begins with it.
    std::int64_t rateThousandths = 0;
    bool rateChanged = false;
};

struct AmortizationSchedule
{
    std::vector<AmortizationRow> rows;
    // The level payment in force at the end, after any recast at a change of the rate, and the
    // one the loan begins with.
    Cents levelPayment = 0;
    Cents startingPayment = 0;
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
    // Whether a change of the rate begins with one of the payments.
    bool rateChanges() const
    {
        return std::any_of(rows.begin(), rows.end(), [](const AmortizationRow &row) { return row.rateChanged; });
    }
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
        // A rate change (named by its first payment and rate): outside 0 to 1000 % or before the
        // second payment, after the loan's last payment, on a payment another change has, a kept
        // payment that does not cover the new interest, or a kept payment that runs the loan past
        // the longest schedule.
        ChangeRateOutOfRange, ChangeAfterPayoff, ChangesOnOnePayment, ChangeBelowInterest, ChangeTooLong,
    };

    EScheduleError(Reason reason, Cents payment = 0, Cents interest = 0, int months = 0,
                   PaymentFrequency frequency = PaymentFrequency::Monthly);
    // An error of the rate change that begins with payment `changePayment` (its date, where it has
    // one), to `changePercent`; `payments`: the most a schedule has.
    static EScheduleError OfChange(Reason reason, int changePayment, double changePercent, QDate changeDate = QDate(),
                                   Cents payment = 0, Cents interest = 0, int payments = 0);

    Reason reason;
    Cents payment;
    Cents interest;
    int months;
    PaymentFrequency frequency;
    int changePayment;
    double changePercent;
    QDate changeDate;

private:
    EScheduleError(Reason reason, Cents payment, Cents interest, int months, PaymentFrequency frequency,
                   int changePayment, double changePercent, QDate changeDate);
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
// before the loan's date; or a rate change that is out of range, after the loan's last payment
// without its extras, on a payment another change has, or, with the payment kept, whose new
// interest the payment does not cover or that runs the loan past MaxScheduleMonths. A change past
// a payoff that the extras bring forward does not come.
AmortizationSchedule Amortize(const AmortizationTerms &terms);

// The schedules of one loan that differ only in the extra with each payment: checked and planned
// once, each built on its own (a search over the extra builds many).
class EachExtraSchedules
{
public:
    // Throws as Amortize does for the loan as given.
    explicit EachExtraSchedules(const AmortizationTerms &terms);
    ~EachExtraSchedules();
    EachExtraSchedules(const EachExtraSchedules &) = delete;
    EachExtraSchedules &operator=(const EachExtraSchedules &) = delete;

    // The schedule with `extra` on top of each payment from the extra's first payment on; a rate
    // change past its payoff does not come. Throws where a kept payment no longer covers the
    // interest.
    AmortizationSchedule with(Cents extra) const;

private:
    struct Loan;
    std::unique_ptr<Loan> m_loan;
};

// The same loan without any extra payment.
AmortizationTerms WithoutExtras(AmortizationTerms terms);

// Where the loan's periods begin: the loan's date, else one payment period before the first
// payment, or the first payment where payments fall at the start of each period.
QDate LoanStart(const AmortizationTerms &terms);

// The same loan paid monthly, to tell what the frequency alone does: its compounding, timing,
// loan date, balloon, amortization period and interest-only months stay. The first payment falls
// a month after the start of the schedule's first period (on it, paid at the start); an extra
// with each payment becomes the same amount a year spread over the months, from the month of
// its first payment; a numbered one-off keeps its payment's date, and a numbered rate change the
// day its period begins.
AmortizationTerms MonthlyBaseline(AmortizationTerms terms);

// Whole cents of an amount, rounded half away from zero.
Cents ToCents(double amount);
