#pragma once

#include "calc/amortization.h"

#include <QCoreApplication>

// What settles the loan on a given day: the balance after the last payment before that day, and
// the interest run up since, at the rate in force, by the day count the schedule charges its
// periods with (whole periods compounded, the rest of a period as days over the days of one: 30 a
// month, 15 a half month, 90 a quarter, 365 a year, 7 a week, 14 two weeks).

struct PayoffQuote
{
    QDate day;
    int lastPayment = 0; // its number; 0 before the first
    QDate since; // that payment's day, or the loan's start
    Cents balance = 0;
    int days = 0; // calendar days since
    std::int64_t rateThousandths = 0;
    Cents interest = 0;
    Cents dailyInterest = 0; // one day's interest on the balance

    Cents amount() const { return balance + interest; }
};

class EPayoffQuote : public Exception
{
    Q_DECLARE_TR_FUNCTIONS(EPayoffQuote)

public:
    enum class Reason
    {
        BeforeStart, // before the loan's start
        AfterPayoff,
    };

    EPayoffQuote(Reason reason, QDate limit);

    Reason reason;
    QDate limit; // the loan's start or its payoff
};

// The message for the user, its dates in the locale's form.
QString PayoffQuoteErrorText(const EPayoffQuote &error, const QLocale &locale);

// Throws EPayoffQuote for a day before the loan's start or after its last payment.
PayoffQuote QuotePayoff(const AmortizationTerms &terms, const AmortizationSchedule &schedule, QDate day);
