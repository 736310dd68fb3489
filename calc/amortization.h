#pragma once

#include "platform/exceptions.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The month-by-month schedule of a level-payment loan with optional extra payments, in whole
// cents: each payment is rounded to the cent, the interest is rounded to the cent each month,
// and the last payment is whatever brings the balance to exactly 0.00, as lenders print it.
// The rate counts as the rate box holds it, in thousandths of a percent; every rounding is of
// the exact decimal, half away from zero, in integers, so a half cent always rounds up.

using Cents = std::int64_t;

// The longest schedule there is: the term box's largest term.
inline constexpr int MaxScheduleMonths = 999;

struct OneOffExtra
{
    int month = 1; // the payment number it goes with
    double amount = 0;
};

struct AmortizationTerms
{
    double principal = 0;
    double annualPercent = 0;
    // At most this many payments; the last of them pays what is left.
    int months = 0;
    // The monthly payment; none: the level payment of the principal over the months.
    std::optional<double> payment;
    QDate firstDate;
    // Paid on top of the payment from month `monthlyExtraFrom` on.
    double monthlyExtra = 0;
    int monthlyExtraFrom = 1;
    std::vector<OneOffExtra> oneOffExtras;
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
};

struct AmortizationSchedule
{
    std::vector<AmortizationRow> rows;
    Cents levelPayment = 0;
    Cents totalPaid = 0; // payments and extras
    Cents totalInterest = 0;

    QDate payoffDate() const { return rows.empty() ? QDate() : rows.back().date; }
    int months() const { return int(rows.size()); }
};

// Why a loan has no sound schedule, with the figures a message names.
class EScheduleError : public Exception
{
public:
    enum class Reason
    {
        NoPrincipal, RateOutOfRange, NegativeExtra, TooLarge, PaymentBelowInterest, TermOutOfRange,
        BelowOneCent, // the level payment rounds to no cent at all
    };

    EScheduleError(Reason reason, Cents payment = 0, Cents interest = 0, int months = 0);

    Reason reason;
    Cents payment;
    Cents interest;
    int months;
};

// The message for the user, its numbers in the locale's forms.
QString ScheduleErrorText(const EScheduleError &error, const QLocale &locale);

// Throws EScheduleError when the loan has no sound schedule: no principal, a rate below 0 or
// beyond 1000 %, a negative extra, amounts too large for whole cents, a term outside 1 to
// MaxScheduleMonths months, a level payment that rounds to no cent, or a payment (also one
// rounded to the cent) that does not cover the first month's interest.
AmortizationSchedule Amortize(const AmortizationTerms &terms);

// The same loan without any extra payment.
AmortizationTerms WithoutExtras(AmortizationTerms terms);

// Whole cents of an amount, rounded half away from zero.
Cents ToCents(double amount);

// The first day of the month after `today`: the first payment's date unless the user picks one.
QDate FirstOfNextMonth(QDate today);
