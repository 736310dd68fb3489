#include "calc/amortization.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The largest amount a schedule takes, so that every sum of cents stays exact in a double.
constexpr double MaxAmount = 1e12;

// A month's interest is balance x rate / Divisor: the rate in thousandths of a percent, twelve
// months a year.
constexpr std::int64_t Divisor = 1200 * 1000;

using Reason = EScheduleError::Reason;

void CheckAmount(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) > MaxAmount)
        throw EScheduleError(Reason::TooLarge);
}

// The annual rate as the rate box holds it, with its three decimals, in thousandths of a percent.
std::int64_t RateThousandths(double annualPercent)
{
    return std::llround(annualPercent * 1000);
}

// n / d rounded half away from zero, for n >= 0 and d > 0.
Cents RoundedQuotient(Cents n, Cents d)
{
    return n / d + (2 * (n % d) >= d ? 1 : 0);
}

// balance x rate / Divisor to the cent, exactly: the balance splits into whole multiples of the
// divisor and a remainder, so that no product leaves 64 bits (balance <= 1e14, rate <= 1e6).
Cents MonthlyInterest(Cents balance, std::int64_t rate)
{
    return balance / Divisor * rate + RoundedQuotient(balance % Divisor * rate, Divisor);
}

// A natural number of any size, just enough to compare the exact fractions of a payment that a
// long double cannot tell apart from a half cent. The standard library has no big integers.
class Natural
{
public:
    explicit Natural(std::uint64_t value) : m_limbs{value} {}

    Natural &operator*=(std::uint64_t factor)
    {
        Wide carry = 0;
        for (std::uint64_t &limb : m_limbs) {
            carry += Wide(limb) * factor;
            limb = std::uint64_t(carry);
            carry >>= 64;
        }
        if (carry)
            m_limbs.push_back(std::uint64_t(carry));
        return *this;
    }

    // For a minuend not below the subtrahend.
    Natural &operator-=(const Natural &other)
    {
        bool borrow = false;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint64_t subtrahend = i < other.m_limbs.size() ? other.m_limbs[i] : 0;
            const std::uint64_t limb = m_limbs[i];
            m_limbs[i] = limb - subtrahend - (borrow ? 1 : 0);
            borrow = limb < subtrahend || (borrow && limb == subtrahend);
        }
        trim();
        return *this;
    }

    friend bool operator<(const Natural &a, const Natural &b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size();
        return std::lexicographical_compare(a.m_limbs.rbegin(), a.m_limbs.rend(), b.m_limbs.rbegin(), b.m_limbs.rend());
    }

private:
    __extension__ typedef unsigned __int128 Wide;

    void trim()
    {
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint64_t> m_limbs; // least significant first
};

Natural Power(std::uint64_t base, int exponent)
{
    Natural power(1);
    for (int i = 0; i < exponent; ++i)
        power *= base;
    return power;
}

// The level payment is the exact payment P i / (1 - (1 + i)^-n) of the principal in cents, with
// i = rate / Divisor, rounded half away from zero to the cent (without interest: P / n so rounded).
Cents LevelPayment(Cents principal, std::int64_t rate, int months)
{
    if (rate == 0)
        return RoundedQuotient(principal, months);
    const long double i = static_cast<long double>(rate) / Divisor;
    const long double estimate = principal * i / -std::expm1(-months * std::log1p(i));
    const Cents below = Cents(std::floor(estimate));
    const long double fraction = estimate - below;
    // The estimate is good to far better than a millionth of a millionth; only a payment that
    // close to a half cent needs the exact fraction.
    if (std::fabs(fraction - 0.5L) > 1e-12L * estimate + 1e-9L)
        return fraction > 0.5L ? below + 1 : below;
    // With i = r / d in lowest terms the payment is P r (d + r)^n / (d ((d + r)^n - d^n)); it
    // reaches below + 1/2 when 2 P r (d + r)^n >= (2 below + 1) d ((d + r)^n - d^n).
    const std::int64_t common = std::gcd(rate, Divisor);
    const auto r = std::uint64_t(rate / common);
    const auto d = std::uint64_t(Divisor / common);
    const Natural grown = Power(d + r, months);
    Natural twicePayment = grown;
    twicePayment *= 2 * std::uint64_t(principal);
    twicePayment *= r;
    Natural half = grown;
    half -= Power(d, months);
    half *= 2 * std::uint64_t(below) + 1;
    half *= d;
    return twicePayment < half ? below : below + 1;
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
    case Reason::BelowOneCent:
        return QStringLiteral("The loan is too small for a monthly payment of at least %1.").arg(Money(locale, 1));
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

    const std::int64_t rate = RateThousandths(terms.annualPercent);
    const Cents principal = ToCents(terms.principal);
    const Cents firstInterest = MonthlyInterest(principal, rate);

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
        schedule.levelPayment = LevelPayment(principal, rate, terms.months);
        if (schedule.levelPayment == 0)
            throw EScheduleError(Reason::BelowOneCent);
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
        row.interest = MonthlyInterest(balance, rate);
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
