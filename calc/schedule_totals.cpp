/*
 * Condenses schedules into yearly sums and into the difference between two of them. YearlyTotals
 * groups the rows in one pass, and CompareSchedules measures the gap between two payoffs with
 * SpanBetween, once in each direction.
 */
#include "calc/schedule_totals.h"

std::vector<YearTotals> YearlyTotals(const AmortizationSchedule &schedule, YearKind kind)
{
    std::vector<YearTotals> years;
    if (schedule.rows.empty())
        return years;
    const QDate first = schedule.rows.front().date;
    auto yearOf = [&](QDate date) {
        if (kind == YearKind::Calendar)
            return date.year();
        // With a first payment on 15 March 2024, 10 March 2025 gives 2 here but falls before the
        // anniversary, so it belongs to year 1.
        int year = date.year() - first.year() + 1;
        // Before the anniversary the date still belongs to the year before.
        if (date < first.addYears(year - 1))
            --year;
        return year;
    };
    for (const AmortizationRow &row : schedule.rows) {
        const int year = yearOf(row.date);
        // Only the latest year is compared, so the rows must come in date order or a year would be
        // split.
        if (years.empty() || years.back().year != year) {
            YearTotals totals;
            totals.year = year;
            totals.from = row.date;
            years.push_back(totals);
        }
        YearTotals &totals = years.back();
        totals.to = row.date;
        ++totals.payments;
        totals.paid += row.payment;
        totals.interest += row.interest;
        totals.principal += row.principal;
        totals.extra += row.extra;
        totals.balance = row.balance;
    }
    return years;
}

DateSpan SpanBetween(QDate from, QDate to)
{
    DateSpan span;
    if (!from.isValid() || !to.isValid() || to <= from)
        return span;
    // From 31 January to 1 March 2025 this gives 2, but 31 March is too late, so 1 month to 28
    // February and 1 day remain.
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    if (from.addMonths(months) > to)
        --months;
    span.years = months / 12;
    span.months = months % 12;
    span.days = int(from.addMonths(months).daysTo(to));
    return span;
}

ScheduleComparison CompareSchedules(const AmortizationSchedule &schedule, const AmortizationSchedule &other)
{
    ScheduleComparison comparison;
    comparison.interestSaved = other.totalInterest - schedule.totalInterest;
    // SpanBetween is empty unless its second date is later, so at most one of the two spans is
    // filled.
    comparison.sooner = SpanBetween(schedule.paidUntil(), other.paidUntil());
    comparison.later = SpanBetween(other.paidUntil(), schedule.paidUntil());
    return comparison;
}
