#pragma once

#include "calc/amortization.h"

#include <QLocale>
#include <QString>

// The schedule's lines in words, in the locale's forms: the printed schedule's title lines and
// the window's summary alike.

// A one-off extra: "$5,000.00 in month 12", "$5,000.00 with payment 30", "$5,000.00 on 3/2/2027".
QString OneOffText(const OneOffExtra &extra, bool monthly, const QLocale &locale);
// The extra with each payment: "$100.00 a month from month 13", "$50.00 with each payment from payment 5".
QString MonthlyExtraText(const AmortizationTerms &terms, const QLocale &locale);
// One line of what the extras of a loan are: "$100.00 a month from month 1; $5,000.00 in month 12".
QString ExtrasText(const AmortizationTerms &terms, const QLocale &locale);
// What the extras save against the plain schedule, or an empty text without extras.
QString SavingsText(const AmortizationSchedule &schedule, const AmortizationSchedule &plain, const QLocale &locale);
// The loan in one line: amount, rate and APR (of the plain schedule), months and payment.
QString LoanSummaryText(const AmortizationTerms &terms, const AmortizationSchedule &plain, const QLocale &locale);
// Total of payments and total interest, the balloon and what the last payment differs from it.
QString TotalsText(const AmortizationSchedule &schedule, const QLocale &locale);
// Where the first payment falls more than a period after the loan's date, the interest added to
// the loan before it: "The interest from 3/10/2027 to 3/10/2028, before the first payment, is
// added to the loan: $8,750.00"; empty otherwise.
QString CapitalisedText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
// The first payment's date, the payoff date and the months (or payments) it takes.
QString DatesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
// The periodic and the effective annual rate and the compounding.
QString RateText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
// Where the rate changes, each change as the schedule meets it, with the payment that follows, and
// what a change does to the payment: "Rate changes, the payment recalculated at each: 7.5 % from
// month 61, $2,062.45; 5.25 % from month 121, $1,689.03"; empty without changes.
QString RateChangesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
// For other than monthly payments, how the payment is found and, for accelerated ones, after
// how many of the term's payments they end (given the schedule without extras); empty for monthly payments.
QString PaymentNoteText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
// The interest saved and the payoff gained against monthly payments of the same loan; empty
// without that schedule.
QString ComparisonText(const AmortizationSchedule &schedule, const AmortizationSchedule &monthly, const QLocale &locale);
// The loan in a few words for the header of every printed page: "$100,000.00 at 6 % over 300
// months, $644.30 a month".
QString LoanTitleText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale);
