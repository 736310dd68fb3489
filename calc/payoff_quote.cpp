/*
 * Works out what pays a loan off on a chosen day. QuotePayoff refuses days outside the schedule,
 * walks the rows to the last payment before the day and adds interest from there at the next
 * payment's rate. A refusal keeps its reason and date, so its message can be built again in
 * another locale.
 */
#include "calc/payoff_quote.h"

#include "calc/unit_period.h"
#include "platform/core/date_text.h"

#include <QLocale>

namespace {

// The days of one unit period, as the odd days of a period count them.
int DaysOfPeriod(UnitPeriod unit)
{
    switch (unit) {
    case UnitPeriod::Week: return 7;
    case UnitPeriod::TwoWeeks: return 14;
    case UnitPeriod::Month: return 30;
    case UnitPeriod::HalfMonth: return 15;
    case UnitPeriod::Quarter: return 90;
    case UnitPeriod::Year: return 365;
    }
    return 30;
}

QString ErrorText(const QLocale &locale, EPayoffQuote::Reason reason, QDate limit)
{
    const QString day = ShortDateText(locale, limit);
    switch (reason) {
    case EPayoffQuote::Reason::BeforeStart:
        return EPayoffQuote::tr("The loan starts on %1: a payoff can be quoted from that day on.").arg(day);
    case EPayoffQuote::Reason::AfterPayoff:
        return EPayoffQuote::tr("The loan is paid off on %1: a payoff can be quoted up to that day.").arg(day);
    }
    return QString();
}

} // namespace

EPayoffQuote::EPayoffQuote(Reason why, QDate startOrPayoff)
    : Exception(ErrorText(QLocale::c(), why, startOrPayoff)), reason(why), limit(startOrPayoff)
{
}

QString PayoffQuoteErrorText(const EPayoffQuote &error, const QLocale &locale)
{
    return ErrorText(locale, error.reason, error.limit);
}

PayoffQuote QuotePayoff(const AmortizationTerms &terms, const AmortizationSchedule &schedule, QDate day)
{
    const QDate start = LoanStart(terms);
    // An invalid day is refused with the same reason as one before the start.
    if (!day.isValid() || day < start)
        throw EPayoffQuote(EPayoffQuote::Reason::BeforeStart, start);
    if (schedule.rows.empty() || day > schedule.payoffDate())
        throw EPayoffQuote(EPayoffQuote::Reason::AfterPayoff, schedule.payoffDate());
    PayoffQuote quote;
    quote.day = day;
    quote.since = start;
    quote.balance = ToCents(terms.principal);
    for (const AmortizationRow &row : schedule.rows) {
        // A payment due on the day itself counts as not yet made, so its period's interest is
        // still owed.
        if (row.date >= day)
            break;
        // Numbers count from 1, so this is also the index of the row after it, read below.
        quote.lastPayment = row.number;
        quote.since = row.date;
        quote.balance = row.balance;
    }
    // The next payment's period runs at the rate it pays.
    const AmortizationRow &next = schedule.rows[std::size_t(quote.lastPayment)];
    quote.rateThousandths = next.rateThousandths;
    const PeriodicRate rate = PeriodicRateOf(next.rateThousandths, terms.compounding, terms.frequency);
    const UnitPeriod unit = UnitPeriodOf(terms.frequency);
    const PeriodTime time = PeriodsBetween(quote.since, day, unit,
                                           PaymentDueDay(terms.firstDate, terms.frequency, quote.lastPayment));
    // For 10000000 cents at 1/200 a month, one month and 10 days add 50000, then 10050000 / 200 x
    // 10 / 30 = 16750: interest of 66750.
    Cents owed = quote.balance;
    for (int k = 0; k < time.periods; ++k)
        owed += PeriodInterest(owed, rate);
    owed += FractionInterest(owed, rate, time.oddNumerator, time.oddDenominator);
    quote.interest = owed - quote.balance;
    quote.days = int(quote.since.daysTo(day));
    // Taken on the balance alone, without the interest run up: 10000000 cents at 1/200 a month
    // give 1667 a day.
    quote.dailyInterest = FractionInterest(quote.balance, rate, 1, DaysOfPeriod(unit));
    return quote;
}
