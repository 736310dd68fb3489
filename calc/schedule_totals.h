#pragma once

#include "calc/amortization.h"

#include <QDate>

#include <vector>

// Sums over a schedule: by year, and against another schedule of the same loan.

struct YearTotals
{
    int year = 0; // the calendar year, or the loan year counted from 1
    QDate from; // the first and last payment of the year
    QDate to;
    int payments = 0;
    Cents paid = 0; // the scheduled payments, principal and interest
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0; // after the year's last payment
};

enum class YearKind
{
    Calendar,
    // Twelve months from the first payment's date, and twelve more, and so on.
    Loan,
};

std::vector<YearTotals> YearlyTotals(const AmortizationSchedule &schedule, YearKind kind);

// A span of time in whole years, months and days.
struct DateSpan
{
    int years = 0;
    int months = 0;
    int days = 0;

    bool isEmpty() const { return years == 0 && months == 0 && days == 0; }
};

// From `from` to the later `to`, counted in calendar months and then days; empty where `to` is
// not later.
DateSpan SpanBetween(QDate from, QDate to);

// How a schedule compares with another of the same loan: the interest it saves and how much
// sooner it is paid off, to the end of the last period paid (both negative where it costs more
// or ends later).
struct ScheduleComparison
{
    Cents interestSaved = 0;
    DateSpan sooner;
    DateSpan later;
};

ScheduleComparison CompareSchedules(const AmortizationSchedule &schedule, const AmortizationSchedule &other);
