#include "calc/amortization.h"

#include "calc/loan_formulas.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest amount a schedule takes, so that every sum of cents stays exact in a double.
constexpr double MaxAmount = 1e12;

using Reason = EScheduleError::Reason;

void CheckAmount(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) > MaxAmount)
        throw EScheduleError(Reason::TooLarge);
}

Cents MonthlyInterest(Cents balance, double monthlyRate)
{
    return Cents(std::llround(double(balance) * monthlyRate));
}

QString Money(const QLocale &locale, Cents cents)
{
    return FormatCurrency(locale, double(cents) / 100, 15, 2);
}

QString ErrorText(const QLocale &locale, Reason reason, Cents payment, Cents interest, int months)
{
    switch (reason) {
    case Reason::NoPrincipal:
        return QStringLiteral("A schedule needs a loan amount above %1.").arg(Money(locale, 0));
    case Reason::RateOutOfRange:
        return QStringLiteral("A schedule needs an interest rate from %1 to %2 %.")
            .arg(locale.toString(0), locale.toString(1000));
    case Reason::NegativeExtra:
        return QStringLiteral("An extra payment cannot be negative.");
    case Reason::TooLarge:
        return QStringLiteral("The amounts are too large for a schedule.");
    case Reason::PaymentBelowInterest:
        return QStringLiteral("The monthly payment of %1 does not cover the first month's interest of %2: "
                              "the loan would never be paid off.")
            .arg(Money(locale, payment), Money(locale, interest));
    case Reason::TermOutOfRange:
        return QStringLiteral("A schedule runs from %1 to %2 months; this loan would take %3.")
            .arg(locale.toString(1), locale.toString(MaxScheduleMonths),
                 months < 1 ? QStringLiteral("no months at all")
                                  : locale.toString(months) + QStringLiteral(" months"));
    }
    return QString();
}

} // namespace

EScheduleError::EScheduleError(Reason reason, Cents payment, Cents interest, int months)
    : Exception(ErrorText(QLocale::c(), reason, payment, interest, months))
    , reason(reason)
    , payment(payment)
    , interest(interest)
    , months(months)
{
}

QString ScheduleErrorText(const EScheduleError &error, const QLocale &locale)
{
    return ErrorText(locale, error.reason, error.payment, error.interest, error.months);
}
Cents ToCents(double amount)
{
    return Cents(std::llround(amount * 100));
}

QDate FirstOfNextMonth(QDate today)
{
    const QDate next = today.addMonths(1);
    return QDate(next.year(), next.month(), 1);
}

AmortizationTerms WithoutExtras(AmortizationTerms terms)
{
    terms.monthlyExtra = 0;
    terms.oneOffExtras.clear();
    return terms;
}

AmortizationSchedule Amortize(const AmortizationTerms &terms)
{
    CheckAmount(terms.principal);
    CheckAmount(terms.monthlyExtra);
    if (terms.payment)
        CheckAmount(*terms.payment);
    for (const OneOffExtra &extra : terms.oneOffExtras)
        CheckAmount(extra.amount);
    if (ToCents(terms.principal) <= 0)
        throw EScheduleError(Reason::NoPrincipal);
    if (!std::isfinite(terms.annualPercent) || terms.annualPercent < 0 || terms.annualPercent > 1000)
        throw EScheduleError(Reason::RateOutOfRange);
    if (terms.monthlyExtra < 0
        || std::any_of(terms.oneOffExtras.begin(), terms.oneOffExtras.end(),
                       [](const OneOffExtra &extra) { return extra.amount < 0; }))
        throw EScheduleError(Reason::NegativeExtra);

    const double monthlyRate = terms.annualPercent / MonthsPerYearPercent;
    const Cents principal = ToCents(terms.principal);
    const Cents firstInterest = MonthlyInterest(principal, monthlyRate);

    // A given payment is checked before the term: in the term mode a payment below the interest
    // gives no term at all, and the payment is what the user must hear about.
    AmortizationSchedule schedule;
    if (terms.payment) {
        schedule.levelPayment = ToCents(*terms.payment);
        if (schedule.levelPayment <= firstInterest)
            throw EScheduleError(Reason::PaymentBelowInterest, schedule.levelPayment, firstInterest);
    }
    if (terms.months < 1 || terms.months > MaxScheduleMonths)
        throw EScheduleError(Reason::TermOutOfRange, 0, 0, terms.months);
    if (!terms.payment) {
        const double level = CalcPayment(terms.months, terms.principal, monthlyRate);
        CheckAmount(level);
        schedule.levelPayment = ToCents(level);
        // Over a very long term the level payment can round to no more than the interest, and
        // the last payment would then be nearly the whole loan.
        if (schedule.levelPayment <= firstInterest && terms.months > 1)
            throw EScheduleError(Reason::PaymentBelowInterest, schedule.levelPayment, firstInterest);
    }

    const Cents monthlyExtra = ToCents(terms.monthlyExtra);
    schedule.rows.reserve(std::size_t(terms.months));
    Cents balance = principal;
    for (int month = 1; month <= terms.months && balance > 0; ++month) {
        AmortizationRow row;
        row.number = month;
        row.date = terms.firstDate.addMonths(month - 1);
        row.interest = MonthlyInterest(balance, monthlyRate);
        if (month == terms.months || schedule.levelPayment >= balance + row.interest) {
            row.principal = balance;
        } else {
            row.principal = schedule.levelPayment - row.interest;
            Cents extra = month >= terms.monthlyExtraFrom ? monthlyExtra : 0;
            for (const OneOffExtra &oneOff : terms.oneOffExtras)
                if (oneOff.month == month)
                    extra += ToCents(oneOff.amount);
            row.extra = std::min(extra, balance - row.principal);
        }
        row.payment = row.principal + row.interest;
        balance -= row.principal + row.extra;
        row.balance = balance;
        schedule.totalPaid += row.payment + row.extra;
        schedule.totalInterest += row.interest;
        schedule.rows.push_back(row);
    }
    return schedule;
}
