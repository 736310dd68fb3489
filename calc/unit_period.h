#pragma once

#include "calc/payment_frequency.h"

#include <QDate>

// Time as the APR counts it (Regulation Z, Appendix J): whole unit periods and a fraction of
// one. The schedule charges a first period that is not one payment period long by the same
// count, so that a loan without charges has its note rate as its APR.

// The payment period the APR counts in.
enum class UnitPeriod
{
    Month,
    Week,
    TwoWeeks,
    HalfMonth,
    Quarter,
    Year,
};

int UnitPeriodsPerYear(UnitPeriod unit);

// The unit period of payments so often: the accelerated forms fall weekly or every two weeks.
UnitPeriod UnitPeriodOf(PaymentFrequency frequency);

// One unit period before `date`: where a loan starts whose first payment falls a full period on.
QDate PeriodBefore(QDate date, UnitPeriod unit);

// When a payment falls, counted from the loan's start.
struct PeriodTime
{
    int periods = 0; // whole unit periods
    double fraction = 0; // of one unit period, from 0 up to 1
    // The fraction exactly: days (or months) over the days (or months) of a unit period.
    int oddNumerator = 0;
    int oddDenominator = 1;
};

// The day `months` months after the given one, clamped to the month's end as QDate::addMonths
// does, without its round trips through the day number (a schedule asks this for every payment).
QDate MonthsLater(int year, int month, int day, int months);

// The whole unit periods measured back from `payment` to `start`, and the rest as a fraction:
// a month's rest counts days over 30; a half month, a quarter and a year measure 30 days a
// whole month (a year's rest is its whole months over 12, or else its days over 365); weeks
// count their days. `dueDay` is the day of the month the payment is due on (0: the start's
// day): a payment on a month's last day that stands for a later day, as February's last day
// does for a series due on the 30th, is measured back from that day, so a series due at month
// end counts from month end to month end. A payment on or before the start is at 0.
PeriodTime PeriodsBetween(QDate start, QDate payment, UnitPeriod unit, int dueDay = 0);
