#include "calc/amortization.h"

#include "calc/money_text.h"
#include "calc/period_interest.h"
#include "calc/unit_period.h"
#include "platform/core/date_text.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The largest amount a schedule takes: its cents times any rate stay within 64 bits.
constexpr double MaxAmount = 1e12;
constexpr std::int64_t MaxBalanceCents = 100000000000000;

using Reason = EScheduleError::Reason;
__extension__ typedef __int128 Wide;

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

// The level payment of n payments at the rate r / d, less a balloon B due at the end of the
// n-th period (with the last payment, or one period after it where payments fall at the start
// of each period, as lenders, leases and a spreadsheet's PMT with a future value have it):
// (P - B v^n) i / (1 - v^n), at the start that divided by 1 + i; the exact payment rounded half
// away from zero to the cent (without interest (P - B) / n so rounded).
Cents LevelPayment(Cents principal, const PeriodicRate &rate, int n, Cents balloon, bool atStart)
{
    if (rate.numerator == 0)
        return RoundedQuotient(principal - balloon, n);
    const long double i = rate.value();
    const long double growth = std::log1p(i);
    const long double balloonNow = balloon * std::exp(-n * growth);
    long double estimate = (principal - balloonNow) * i / -std::expm1(-n * growth);
    if (atStart)
        estimate /= 1 + i;
    const Cents below = Cents(std::floor(estimate));
    const long double fraction = estimate - below;
    // The estimate is good to a few parts in 10^18; only a payment within a part in 10^15 of a
    // half cent needs the exact fraction.
    if (std::fabs(fraction - 0.5L) > 1e-15L * estimate + 1e-9L)
        return fraction > 0.5L ? below + 1 : below;
    // With i = r / d in lowest terms, G = (d + r)^n and D = d^n the payment at the end is
    // (P G - B D) r / (d (G - D)), at the start (P G - B D) r / ((d + r)(G - D)); it reaches
    // below + 1/2 when twice its numerator reaches (2 below + 1) times its denominator.
    const std::int64_t common = std::gcd(rate.numerator, rate.denominator);
    const auto r = std::uint64_t(rate.numerator / common);
    const auto d = std::uint64_t(rate.denominator / common);
    Natural numerator = Power(d + r, n);
    numerator *= std::uint64_t(principal);
    Natural owed = Power(d, n);
    owed *= std::uint64_t(balloon);
    numerator -= owed;
    numerator *= 2 * r;
    Natural denominator = Power(d + r, n);
    denominator -= Power(d, n);
    denominator *= 2 * std::uint64_t(below) + 1;
    denominator *= atStart ? d + r : d;
    return numerator < denominator ? below : below + 1;
}

// How often the payment falls, for a message: "every two weeks".
QString Often(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly: return EScheduleError::tr("every month");
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly: return EScheduleError::tr("every week");
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly: return EScheduleError::tr("every two weeks");
    case PaymentFrequency::SemiMonthly: return EScheduleError::tr("twice a month");
    case PaymentFrequency::Quarterly: return EScheduleError::tr("every quarter");
    case PaymentFrequency::Yearly: return EScheduleError::tr("every year");
    }
    return QString();
}

// The rate change an error names: "the change to 7.5 % from payment 61".
QString ChangeName(const QLocale &locale, const EScheduleError &error)
{
    const QString rate = FormatPercentTrimmed(locale, error.changePercent, 3);
    if (error.changeDate.isValid())
        return EScheduleError::tr("the change to %1 from %2").arg(rate, ShortDateText(locale, error.changeDate));
    return EScheduleError::tr("the change to %1 from payment %2").arg(rate, locale.toString(error.changePayment));
}

// The first letter of a sentence in capitals.
QString Sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString ErrorText(const QLocale &locale, const EScheduleError &error)
{
    const Cents payment = error.payment;
    const Cents interest = error.interest;
    const int months = error.months;
    const PaymentFrequency frequency = error.frequency;
    switch (error.reason) {
    case Reason::NoPrincipal:
        return EScheduleError::tr("A schedule needs a loan amount above %1.").arg(MoneyText(locale, 0));
    case Reason::RateOutOfRange:
        return EScheduleError::tr("A schedule needs an interest rate from %1 to %2 %.")
            .arg(locale.toString(0), locale.toString(1000));
    case Reason::NegativeExtra:
        return EScheduleError::tr("An extra payment cannot be negative.");
    case Reason::TooLarge:
        return EScheduleError::tr("The amounts are too large for a schedule.");
    case Reason::PaymentBelowInterest:
        if (frequency == PaymentFrequency::Monthly)
            return EScheduleError::tr("The monthly payment of %1 does not cover the first month's interest of %2: "
                                  "the loan would never be paid off.")
                .arg(MoneyText(locale, payment), MoneyText(locale, interest));
        return EScheduleError::tr("A payment of %1 %2 does not cover the first period's interest of %3: "
                              "the loan would never be paid off.")
            .arg(MoneyText(locale, payment), Often(frequency), MoneyText(locale, interest));
    case Reason::BelowOneCent:
        return EScheduleError::tr("The loan is too small for a monthly payment of at least %1.").arg(MoneyText(locale, 1));
    case Reason::TermOutOfRange:
        return EScheduleError::tr("A schedule runs from %1 to %2 months; this loan would take %3.")
            .arg(locale.toString(1), locale.toString(MaxScheduleMonths),
                 months < 1 ? EScheduleError::tr("no months at all")
                                  : EScheduleError::tr("%1 month(s)", nullptr, months).arg(locale.toString(months)));
    case Reason::InterestOnlyTooLong:
        return EScheduleError::tr("The interest-only months must end before the term does: the term has %1 month(s).",
                                  nullptr, months)
            .arg(locale.toString(months));
    case Reason::BalloonOutOfRange:
        return EScheduleError::tr("A balloon payment runs from %1 to the loan amount of %2.")
            .arg(MoneyText(locale, 0), MoneyText(locale, payment));
    case Reason::AmortizationShorterThanTerm:
        return EScheduleError::tr("The amortization period runs from the term of %1 months to %2 months.")
            .arg(locale.toString(months), locale.toString(MaxScheduleMonths));
    case Reason::BalloonAndAmortization:
        return EScheduleError::tr("Give either a balloon amount or an amortization period longer than the term, not both.");
    case Reason::FirstBeforeLoanDate:
        return EScheduleError::tr("The first payment cannot fall before the loan's date.");
    case Reason::InterestOnlyAtStart:
        return EScheduleError::tr("Interest-only months need payments at the end of each period, when the interest is due.");
    case Reason::ChangeRateOutOfRange:
        return EScheduleError::tr("%1: a rate runs from %2 to %3 %, from the second payment on.")
            .arg(Sentence(ChangeName(locale, error)), locale.toString(0), locale.toString(1000));
    case Reason::ChangeAfterPayoff:
        return EScheduleError::tr("%1 comes after the loan's last payment.").arg(Sentence(ChangeName(locale, error)));
    case Reason::ChangesOnOnePayment:
        return EScheduleError::tr("%1 falls on a payment that another change of the rate has.")
            .arg(Sentence(ChangeName(locale, error)));
    case Reason::ChangeBelowInterest:
        return EScheduleError::tr("With %1, the payment of %2 kept does not cover the interest of %3: "
                                  "the loan would never be paid off.")
            .arg(ChangeName(locale, error), MoneyText(locale, payment), MoneyText(locale, interest));
    case Reason::ChangeTooLong:
        return EScheduleError::tr("With %1, the payment kept would take more than %2 payments.")
            .arg(ChangeName(locale, error), locale.toString(months));
    }
    return QString();
}

} // namespace

EScheduleError::EScheduleError(Reason why, Cents paymentCents, Cents interestCents, int termPayments,
                               PaymentFrequency paidEvery)
    : EScheduleError(why, paymentCents, interestCents, termPayments, paidEvery, 0, 0, QDate())
{
}

EScheduleError::EScheduleError(Reason why, Cents paymentCents, Cents interestCents, int termPayments,
                               PaymentFrequency paidEvery, int firstChangedPayment, double changedPercent,
                               QDate changedFrom)
    : Exception(QString())
    , reason(why)
    , payment(paymentCents)
    , interest(interestCents)
    , months(termPayments)
    , frequency(paidEvery)
    , changePayment(firstChangedPayment)
    , changePercent(changedPercent)
    , changeDate(changedFrom)
{
    // The message names the figures, so it is made once they are in place.
    static_cast<Exception &>(*this) = Exception(ErrorText(QLocale::c(), *this));
}

EScheduleError EScheduleError::OfChange(Reason reason, int changePayment, double changePercent, QDate changeDate,
                                        Cents payment, Cents interest, int payments)
{
    return EScheduleError(reason, payment, interest, payments, PaymentFrequency::Monthly, changePayment, changePercent,
                          changeDate);
}

QString ScheduleErrorText(const EScheduleError &error, const QLocale &locale)
{
    return ErrorText(locale, error);
}

Cents ToCents(double amount)
{
    return Cents(std::llround(amount * 100));
}

AmortizationTerms WithoutExtras(AmortizationTerms terms)
{
    terms.monthlyExtra = 0;
    terms.oneOffExtras.clear();
    terms.yearlyExtra = 0;
    return terms;
}

QDate LoanStart(const AmortizationTerms &terms)
{
    if (terms.loanDate.isValid())
        return terms.loanDate;
    if (terms.timing == PaymentTiming::StartOfPeriod)
        return terms.firstDate;
    return PeriodBefore(terms.firstDate, UnitPeriodOf(terms.frequency));
}

AmortizationTerms MonthlyBaseline(AmortizationTerms terms)
{
    const PaymentFrequency frequency = terms.frequency;
    if (frequency == PaymentFrequency::Monthly)
        return terms;
    const QDate first = terms.firstDate;
    const QDate start = terms.timing == PaymentTiming::StartOfPeriod ? first : PeriodBefore(first, UnitPeriodOf(frequency));
    terms.firstDate = DefaultFirstPayment(start, PaymentFrequency::Monthly, terms.timing);
    terms.frequency = PaymentFrequency::Monthly;
    terms.monthlyExtra = double(RoundedQuotient(ToCents(terms.monthlyExtra) * PaymentsPerYear(frequency), 12)) / 100;
    if (terms.monthlyExtraFrom > 1) {
        const QDate from = PaymentDate(first, frequency, terms.monthlyExtraFrom - 1);
        int month = 1;
        while (PaymentDate(terms.firstDate, PaymentFrequency::Monthly, month - 1) < from)
            ++month;
        terms.monthlyExtraFrom = month;
    }
    for (OneOffExtra &extra : terms.oneOffExtras)
        if (!extra.date.isValid())
            extra.date = PaymentDate(first, frequency, extra.month - 1);
    // A change from payment k begins with the period that payment k - 1 ends: dated on that
    // payment's day, it begins where the same day falls among the monthly payments.
    for (RateChange &change : terms.rateChanges)
        if (!change.date.isValid())
            change.date = PaymentDate(first, frequency, change.payment - 2);
    return terms;
}

namespace {

// The payment of the frequency's own periods: over the amortization period less the
// interest-only months, less a balloon.
Cents TermPayment(const AmortizationTerms &terms, PaymentFrequency frequency, Cents principal, Cents balloon)
{
    const PeriodicRate rate = PeriodicRateOf(RateThousandths(terms.annualPercent), terms.compounding, frequency);
    const int amortization = std::max(terms.months, terms.amortizationMonths);
    const int interestOnly = terms.interestOnlyMonths > 0 ? PaymentsIn(terms.interestOnlyMonths, frequency) : 0;
    const int n = PaymentsIn(amortization, frequency) - interestOnly;
    return LevelPayment(principal, rate, n, balloon, terms.timing == PaymentTiming::StartOfPeriod);
}

// What the time from the loan's date to the first payment charges, counted as the APR counts it
// (whole unit periods back from the payment, the days left as a fraction of a period).
struct FirstPeriod
{
    Cents capitalised = 0; // the interest added to the balance before the first payment
    QDate capitalisedUntil;
    Cents interest = 0; // the first payment's interest
    Cents levelBase = 0; // the balance the level payment is worked out on, one period before it
};

FirstPeriod FirstPeriodOf(const AmortizationTerms &terms, Cents principal, const PeriodicRate &rate, bool atStart)
{
    FirstPeriod first;
    first.levelBase = principal;
    if (!terms.loanDate.isValid()) {
        first.interest = atStart ? 0 : PeriodInterest(principal, rate);
        return first;
    }
    const UnitPeriod unit = UnitPeriodOf(terms.frequency);
    const PeriodTime time = PeriodsBetween(terms.loanDate, terms.firstDate, unit,
                                           PaymentDueDay(terms.firstDate, terms.frequency, 0));
    // Odd days earn simple interest, and the whole periods after them compound on it, as
    // Appendix J discounts a payment t periods and a fraction f on: (1 + f i)(1 + i)^t.
    const Cents odd = FractionInterest(principal, rate, time.oddNumerator, time.oddDenominator);
    // What runs before the first payment's own period (a deferred start, or days beyond a
    // whole period) is added to the balance, so that the level payment of that balance ends
    // the loan with its term.
    const int before = atStart ? time.periods : time.periods - 1;
    if (time.periods > 0 && (before > 0 || odd > 0)) {
        Cents balance = principal + odd;
        for (int k = 0; k < before; ++k) {
            balance += PeriodInterest(balance, rate);
            if (balance > MaxBalanceCents)
                throw EScheduleError(Reason::TooLarge);
        }
        first.capitalised = balance - principal;
        first.capitalisedUntil = atStart ? terms.firstDate : PeriodBefore(terms.firstDate, unit);
        first.interest = atStart ? 0 : PeriodInterest(balance, rate);
        first.levelBase = balance;
        return first;
    }
    if (time.periods > 0) {
        // Exactly one period.
        first.interest = PeriodInterest(principal, rate);
        return first;
    }
    // Paid within a period of the loan's date, the first payment pays the odd days' interest,
    // and the level payment is that of the loan's value a period before it (on the first
    // payment's day where payments fall at the start of each period), so the loan ends with
    // its term.
    first.interest = odd;
    if (terms.interestOnlyMonths > 0)
        return first;
    if (atStart) {
        first.levelBase = principal + odd;
    } else {
        const long double i = rate.value();
        const long double f = static_cast<long double>(time.oddNumerator) / time.oddDenominator;
        first.levelBase = Cents(std::llround(static_cast<long double>(principal) * (1 + f * i) / (1 + i)));
    }
    return first;
}

// Whether calendar month `month` (1 to 12) begins in the months after `previous` up to `current`.
bool YearlyExtraDue(int previous, int current, int month)
{
    for (int m = previous + 1; m <= current; ++m)
        if (m % 12 == month - 1)
            return true;
    return false;
}

// The amounts and dates a schedule can be built of at all, before its payment is worked out.
void CheckTerms(const AmortizationTerms &terms)
{
    CheckAmount(terms.principal);
    CheckAmount(terms.monthlyExtra);
    CheckAmount(terms.yearlyExtra);
    CheckAmount(terms.balloon);
    if (terms.payment)
        CheckAmount(*terms.payment);
    for (const OneOffExtra &extra : terms.oneOffExtras)
        CheckAmount(extra.amount);
    if (ToCents(terms.principal) <= 0)
        throw EScheduleError(Reason::NoPrincipal);
    if (!std::isfinite(terms.annualPercent) || terms.annualPercent < 0 || terms.annualPercent > 1000)
        throw EScheduleError(Reason::RateOutOfRange);
    if (terms.monthlyExtra < 0 || terms.yearlyExtra < 0
        || std::any_of(terms.oneOffExtras.begin(), terms.oneOffExtras.end(),
                       [](const OneOffExtra &extra) { return extra.amount < 0; }))
        throw EScheduleError(Reason::NegativeExtra);
    const Cents balloon = ToCents(terms.balloon);
    if (balloon < 0 || balloon > ToCents(terms.principal))
        throw EScheduleError(Reason::BalloonOutOfRange, ToCents(terms.principal));
    if (terms.loanDate.isValid() && terms.firstDate < terms.loanDate)
        throw EScheduleError(Reason::FirstBeforeLoanDate);
}

// The level payment and the shape of the term, with the payments the rows are built of.
struct PaymentPlan
{
    Cents principal = 0;
    Cents balloon = 0;
    bool atStart = false;
    PeriodicRate rate;
    FirstPeriod first;
    Cents levelPayment = 0;
    Cents monthlyPayment = 0;
    int interestOnly = 0; // payments
    // The last payment of the term: the balloon's own where it falls a period after the level
    // payments.
    int lastNumber = 0;
    bool endsWithBalloon = false;
    bool balloonOwnPayment = false;
};

PaymentPlan PlanPayment(const AmortizationTerms &terms)
{
    const PaymentFrequency frequency = terms.frequency;
    PaymentPlan plan;
    plan.rate = PeriodicRateOf(RateThousandths(terms.annualPercent), terms.compounding, frequency);
    plan.principal = ToCents(terms.principal);
    plan.balloon = ToCents(terms.balloon);
    plan.atStart = terms.timing == PaymentTiming::StartOfPeriod;
    plan.first = FirstPeriodOf(terms, plan.principal, plan.rate, plan.atStart);
    // The interest of the first whole period: with payments at the start, the first payment
    // falls before it runs, and the second pays it.
    auto firstInterest = [&](Cents payment) {
        const Cents base = plan.first.levelBase;
        return PeriodInterest(plan.atStart ? base - std::min(payment, base) : base, plan.rate);
    };

    // A given payment is checked before the term: in the term mode a payment below the interest
    // gives no term at all, and the payment is what the user must hear about.
    // A balloon, a longer amortization period or interest-only months ask for a payment of their
    // own rather than the monthly payment given.
    const bool givenPayment = terms.payment && (frequency == PaymentFrequency::Monthly || IsAccelerated(frequency))
                              && plan.balloon == 0 && terms.amortizationMonths <= terms.months
                              && terms.interestOnlyMonths == 0;
    if (givenPayment) {
        const Cents monthly = ToCents(*terms.payment);
        plan.levelPayment = IsAccelerated(frequency) ? RoundedQuotient(monthly, AcceleratedDivisor(frequency)) : monthly;
        if (IsAccelerated(frequency))
            plan.monthlyPayment = monthly;
        if (plan.levelPayment <= firstInterest(plan.levelPayment))
            throw EScheduleError(Reason::PaymentBelowInterest, plan.levelPayment, firstInterest(plan.levelPayment), 0,
                                 frequency);
    }
    if (terms.months < 1 || terms.months > MaxScheduleMonths)
        throw EScheduleError(Reason::TermOutOfRange, 0, 0, terms.months);
    if (terms.amortizationMonths != 0
        && (terms.amortizationMonths < terms.months || terms.amortizationMonths > MaxScheduleMonths))
        throw EScheduleError(Reason::AmortizationShorterThanTerm, 0, 0, terms.months);
    if (plan.balloon > 0 && terms.amortizationMonths > terms.months)
        throw EScheduleError(Reason::BalloonAndAmortization);
    const int termPayments = PaymentsIn(terms.months, frequency);
    plan.interestOnly = terms.interestOnlyMonths > 0 ? PaymentsIn(terms.interestOnlyMonths, frequency) : 0;
    if (terms.interestOnlyMonths < 0 || plan.interestOnly >= termPayments)
        throw EScheduleError(Reason::InterestOnlyTooLong, 0, 0, terms.months);
    if (plan.interestOnly > 0 && plan.atStart)
        throw EScheduleError(Reason::InterestOnlyAtStart);
    if (!givenPayment) {
        if (IsAccelerated(frequency)) {
            plan.monthlyPayment = TermPayment(terms, PaymentFrequency::Monthly, plan.first.levelBase, plan.balloon);
            plan.levelPayment = RoundedQuotient(plan.monthlyPayment, AcceleratedDivisor(frequency));
        } else {
            plan.levelPayment = TermPayment(terms, frequency, plan.first.levelBase, plan.balloon);
        }
        if (plan.levelPayment == 0)
            throw EScheduleError(Reason::BelowOneCent);
        // Over a very long term the level payment can round to no more than the interest, and
        // the last payment would then be nearly the whole loan.
        if (plan.levelPayment <= firstInterest(plan.levelPayment) && termPayments - plan.interestOnly > 1
            && plan.balloon == 0)
            throw EScheduleError(Reason::PaymentBelowInterest, plan.levelPayment, firstInterest(plan.levelPayment), 0,
                                 frequency);
    }
    // Paid at the start of each period, what the term leaves owing is due at its end, one
    // period after the last level payment, with that period's interest.
    plan.endsWithBalloon = plan.balloon > 0 || terms.amortizationMonths > terms.months;
    plan.balloonOwnPayment = plan.atStart && plan.endsWithBalloon;
    plan.lastNumber = termPayments + (plan.balloonOwnPayment ? 1 : 0);
    return plan;
}

// The extras a payment pays on top of its principal, before they are held to the balance.
class ExtraPayments
{
public:
    ExtraPayments(const AmortizationTerms &terms, Cents each)
        : m_terms(terms)
        , m_each(each)
        , m_yearly(ToCents(terms.yearlyExtra))
        , m_oneOffPaid(terms.oneOffExtras.size(), false)
    {
        // A payment pays the yearly extra when the chosen month begins after the payment before
        // it, months counted from year 0; before the first, one payment period back, at least a
        // month, but not before the loan's month.
        m_previousMonth = MonthIndex(terms.firstDate) - std::max(1, 12 / PaymentsPerYear(terms.frequency));
        if (terms.loanDate.isValid())
            m_previousMonth = std::max(m_previousMonth, MonthIndex(terms.loanDate) - 1);
    }

    Cents due(int number, QDate date)
    {
        Cents extra = number >= m_terms.monthlyExtraFrom ? m_each : 0;
        if (m_yearly > 0 && YearlyExtraDue(m_previousMonth, MonthIndex(date), m_terms.yearlyExtraMonth))
            extra += m_yearly;
        for (std::size_t i = 0; i < m_terms.oneOffExtras.size(); ++i) {
            const OneOffExtra &oneOff = m_terms.oneOffExtras[i];
            const bool isDue = oneOff.date.isValid() ? !m_oneOffPaid[i] && date >= oneOff.date : oneOff.month == number;
            if (isDue) {
                extra += ToCents(oneOff.amount);
                m_oneOffPaid[i] = true;
            }
        }
        return extra;
    }

    // Every payment, with an extra or not, moves the yearly extra's month on; without a yearly
    // extra no month is counted, which spares a calendar conversion a row.
    void paid(QDate date)
    {
        if (m_yearly > 0)
            m_previousMonth = MonthIndex(date);
    }

private:
    static int MonthIndex(QDate date) { return date.year() * 12 + date.month() - 1; }

    const AmortizationTerms &m_terms;
    Cents m_each;
    Cents m_yearly;
    std::vector<bool> m_oneOffPaid;
    int m_previousMonth = 0;
};

// A rate change as the rows meet it: the first payment at its rate.
struct ScheduledChange
{
    int number = 0;
    std::int64_t rateThousandths = 0;
    PeriodicRate rate;
    RateChange change;
};

EScheduleError ChangeError(Reason reason, const ScheduledChange &change, Cents payment = 0, Cents interest = 0,
                           int payments = 0)
{
    return EScheduleError::OfChange(reason, change.number, change.change.annualPercent, change.change.date, payment,
                                    interest, payments);
}

// The most payments a schedule of this frequency has: its longest term.
int MostPayments(PaymentFrequency frequency)
{
    return PaymentsIn(MaxScheduleMonths, frequency);
}

// The changes in the order the payments meet them. A dated change begins with the payment after
// the first payment on or after its date: the period that payment opens is the first to begin
// at the new rate.
std::vector<ScheduledChange> ScheduleChanges(const AmortizationTerms &terms)
{
    std::vector<ScheduledChange> changes;
    changes.reserve(terms.rateChanges.size());
    const int beyond = MostPayments(terms.frequency) + 1;
    for (const RateChange &change : terms.rateChanges) {
        ScheduledChange scheduled;
        scheduled.change = change;
        scheduled.number = change.payment;
        if (change.date.isValid()) {
            scheduled.number = 2;
            while (scheduled.number <= beyond
                   && PaymentDate(terms.firstDate, terms.frequency, scheduled.number - 2) < change.date)
                ++scheduled.number;
        }
        if (!std::isfinite(change.annualPercent) || change.annualPercent < 0 || change.annualPercent > 1000
            || scheduled.number < 2)
            throw ChangeError(Reason::ChangeRateOutOfRange, scheduled);
        scheduled.rateThousandths = RateThousandths(change.annualPercent);
        scheduled.rate = PeriodicRateOf(scheduled.rateThousandths, terms.compounding, terms.frequency);
        changes.push_back(scheduled);
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const ScheduledChange &a, const ScheduledChange &b) { return a.number < b.number; });
    for (std::size_t i = 1; i < changes.size(); ++i)
        if (changes[i].number == changes[i - 1].number)
            throw ChangeError(Reason::ChangesOnOnePayment, changes[i]);
    return changes;
}

// The level payment worked out anew at a change: that of the balance left over the payments the
// term (or the amortization period) has left after the interest-only ones, less the balloon.
// Paid at the start of each period, the balance grows by the period's interest before the
// payment falls. An accelerated payment stays the share of the monthly payment so worked out.
Cents RecastPayment(const AmortizationTerms &terms, const PaymentPlan &plan, Cents balance,
                    const ScheduledChange &change)
{
    const int amortization = std::max(terms.months, terms.amortizationMonths);
    const int paid = change.number - 1;
    if (IsAccelerated(terms.frequency)) {
        const int monthsPaid = paid * 12 / PaymentsPerYear(terms.frequency);
        const int left = std::max(1, amortization - std::max(monthsPaid, terms.interestOnlyMonths));
        const PeriodicRate monthly = PeriodicRateOf(change.rateThousandths, terms.compounding, PaymentFrequency::Monthly);
        const Cents base = plan.atStart ? balance + PeriodInterest(balance, monthly) : balance;
        const Cents payment = LevelPayment(base, monthly, left, plan.balloon, plan.atStart);
        return std::max<Cents>(1, RoundedQuotient(payment, AcceleratedDivisor(terms.frequency)));
    }
    const int left = std::max(1, PaymentsIn(amortization, terms.frequency) - std::max(paid, plan.interestOnly));
    const Cents base = plan.atStart ? balance + PeriodInterest(balance, change.rate) : balance;
    return std::max<Cents>(1, LevelPayment(base, change.rate, left, std::min(plan.balloon, base), plan.atStart));
}

AmortizationSchedule BuildRows(const AmortizationTerms &terms, const PaymentPlan &plan,
                               const std::vector<ScheduledChange> &changes, Cents eachExtra)
{
    AmortizationSchedule schedule;
    schedule.frequency = terms.frequency;
    schedule.rate = plan.rate;
    schedule.levelPayment = plan.levelPayment;
    schedule.startingPayment = plan.levelPayment;
    schedule.monthlyPayment = plan.monthlyPayment;
    schedule.termPayments = plan.lastNumber;
    schedule.termEndDate = PaymentDate(terms.firstDate, terms.frequency, plan.lastNumber - 1);
    schedule.paidInAdvance = plan.atStart;
    schedule.capitalisedInterest = plan.first.capitalised;
    schedule.capitalisedUntil = plan.first.capitalisedUntil;

    ExtraPayments extras(terms, eachExtra);
    schedule.rows.reserve(std::size_t(plan.lastNumber));
    Cents balance = plan.principal + plan.first.capitalised;
    Cents interestToDate = plan.first.capitalised;
    schedule.totalInterest = plan.first.capitalised;
    PeriodicRate rate = plan.rate;
    std::int64_t rateThousandths = RateThousandths(terms.annualPercent);
    auto change = changes.begin();
    const ScheduledChange *inForce = nullptr;
    // A kept payment moves the term's end, unless a balloon or a longer amortization period
    // settles the loan with the term; it runs at most as long as the longest schedule.
    const bool keep = terms.rateChangeRule == RateChangeRule::KeepPayment;
    const bool termMoves = keep && !plan.endsWithBalloon && !changes.empty();
    const int last = termMoves ? MostPayments(terms.frequency) : plan.lastNumber;
    for (int number = 1; number <= last && balance > 0; ++number) {
        AmortizationRow row;
        row.number = number;
        row.date = PaymentDate(terms.firstDate, terms.frequency, number - 1);
        if (change != changes.end() && change->number == number) {
            inForce = &*change++;
            rate = inForce->rate;
            rateThousandths = inForce->rateThousandths;
            row.rateChanged = true;
            if (!keep)
                schedule.levelPayment = RecastPayment(terms, plan, balance, *inForce);
        }
        row.rateThousandths = rateThousandths;
        row.interest = number == 1 ? plan.first.interest : PeriodInterest(balance, rate);
        const bool termEnds = number == plan.lastNumber && !(termMoves && inForce);
        if (termEnds || (number > plan.interestOnly && schedule.levelPayment >= balance + row.interest)) {
            row.principal = balance;
        } else {
            // Kept at a higher rate, the payment must still cover the interest once it pays
            // principal at all.
            if (keep && inForce && number > plan.interestOnly && schedule.levelPayment <= row.interest
                && (row.rateChanged || number == plan.interestOnly + 1))
                throw ChangeError(Reason::ChangeBelowInterest, *inForce, schedule.levelPayment, row.interest);
            row.principal = number > plan.interestOnly ? schedule.levelPayment - row.interest : 0;
            row.extra = std::min(extras.due(number, row.date), balance - row.principal);
        }
        extras.paid(row.date);
        row.payment = row.principal + row.interest;
        balance -= row.principal + row.extra;
        row.balance = balance;
        interestToDate += row.interest;
        row.interestToDate = interestToDate;
        row.principalToDate = plan.principal - balance;
        schedule.totalPaid += row.payment + row.extra;
        schedule.totalInterest += row.interest;
        schedule.totalExtra += row.extra;
        schedule.rows.push_back(row);
    }
    if (balance > 0)
        throw ChangeError(Reason::ChangeTooLong, *inForce, 0, 0, last);
    if (plan.endsWithBalloon && !schedule.rows.empty() && schedule.rows.back().number == plan.lastNumber) {
        // The balloon entered stays as entered; the cents of the payment's rounding fall on the
        // last payment.
        const Cents lastPayment = schedule.rows.back().payment;
        const Cents level = plan.balloonOwnPayment ? 0 : schedule.levelPayment;
        schedule.balloon = plan.balloon > 0 ? plan.balloon : std::max<Cents>(0, lastPayment - level);
        schedule.lastPaymentDifference = plan.balloon > 0 ? lastPayment - level - plan.balloon : 0;
        schedule.balloonOwnPayment = plan.balloonOwnPayment;
    }
    return schedule;
}

// A change past the payoff of the loan without its extras is a mistake; one past a payoff the
// extras bring forward simply does not come.
void CheckChangesBeforePayoff(const AmortizationTerms &terms, const PaymentPlan &plan,
                              const std::vector<ScheduledChange> &changes, const AmortizationSchedule &schedule)
{
    if (changes.empty() || changes.back().number <= schedule.months())
        return;
    const AmortizationTerms plain = WithoutExtras(terms);
    const int payments = BuildRows(plain, plan, changes, 0).months();
    for (const ScheduledChange &change : changes)
        if (change.number > payments)
            throw ChangeError(Reason::ChangeAfterPayoff, change);
}

} // namespace

AmortizationSchedule Amortize(const AmortizationTerms &terms)
{
    CheckTerms(terms);
    const std::vector<ScheduledChange> changes = ScheduleChanges(terms);
    const PaymentPlan plan = PlanPayment(terms);
    AmortizationSchedule schedule = BuildRows(terms, plan, changes, ToCents(terms.monthlyExtra));
    CheckChangesBeforePayoff(terms, plan, changes, schedule);
    return schedule;
}

struct EachExtraSchedules::Loan
{
    explicit Loan(const AmortizationTerms &given) : terms(given) {}

    AmortizationTerms terms;
    std::vector<ScheduledChange> changes;
    PaymentPlan plan;
};

EachExtraSchedules::EachExtraSchedules(const AmortizationTerms &terms) : m_loan(std::make_unique<Loan>(terms))
{
    CheckTerms(m_loan->terms);
    m_loan->changes = ScheduleChanges(m_loan->terms);
    m_loan->plan = PlanPayment(m_loan->terms);
    CheckChangesBeforePayoff(m_loan->terms, m_loan->plan, m_loan->changes,
                             BuildRows(m_loan->terms, m_loan->plan, m_loan->changes, ToCents(terms.monthlyExtra)));
}

EachExtraSchedules::~EachExtraSchedules() = default;

AmortizationSchedule EachExtraSchedules::with(Cents extra) const
{
    return BuildRows(m_loan->terms, m_loan->plan, m_loan->changes, extra);
}
