/*
 * Checks the figures drawn from a finished schedule: totals by calendar or loan year, the span
 * between two dates, and how two schedules compare. Each test builds its schedule with Amortize
 * and holds the summary against the schedule's own totals or against dates worked out by hand. The
 * yearly sums keep extras apart from payments and principal, so the tests add them back before
 * comparing.
 */
#include "calc/amortization.h"
#include "calc/schedule_totals.h"

#include <QTest>

namespace {

// The extra of 25 a month keeps the extras from being 0, so a year that dropped them or counted
// them twice would show.
AmortizationTerms Loan(PaymentFrequency frequency, QDate first)
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 6;
    terms.months = 300;
    terms.firstDate = first;
    terms.frequency = frequency;
    terms.monthlyExtra = 25;
    return terms;
}

} // namespace

class TestScheduleTotals : public QObject
{
    Q_OBJECT

private slots:
    void yearsAddUpToTheSchedule_data();
    void yearsAddUpToTheSchedule();
    void loanYearsFromTheFirstPayment();
    void spans_data();
    void spans();
    void comparedWithMonthly();
};

void TestScheduleTotals::yearsAddUpToTheSchedule_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("kind");
    // The first dates sit on awkward days: a month's end, a leap day and a year's last day, where
    // a payment is easily put into the wrong year.
    QTest::newRow("monthly, calendar years") << int(PaymentFrequency::Monthly) << QDate(2027, 7, 31) << int(YearKind::Calendar);
    QTest::newRow("monthly, loan years") << int(PaymentFrequency::Monthly) << QDate(2027, 7, 31) << int(YearKind::Loan);
    QTest::newRow("weekly from a leap day, loan years") << int(PaymentFrequency::Weekly) << QDate(2028, 2, 29) << int(YearKind::Loan);
    QTest::newRow("two weeks, calendar years") << int(PaymentFrequency::Biweekly) << QDate(2027, 12, 31) << int(YearKind::Calendar);
}

// Every payment counts in exactly one year, and the years add up to the schedule's totals.
void TestScheduleTotals::yearsAddUpToTheSchedule()
{
    QFETCH(int, frequency);
    QFETCH(QDate, first);
    QFETCH(int, kind);
    const AmortizationSchedule schedule = Amortize(Loan(PaymentFrequency(frequency), first));
    const std::vector<YearTotals> years = YearlyTotals(schedule, YearKind(kind));
    int payments = 0;
    Cents paid = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const YearTotals &year = years[i];
        if (i > 0) {
            // Years follow one another without gaps, and the next check keeps their dates from
            // overlapping.
            QCOMPARE(year.year, years[i - 1].year + 1);
            QVERIFY(year.from > years[i - 1].to);
        }
        payments += year.payments;
        paid += year.paid;
        interest += year.interest;
        principal += year.principal;
        extra += year.extra;
    }
    QCOMPARE(payments, schedule.months());
    // A year's paid and principal leave the extras out, while the schedule's total includes them.
    QCOMPARE(paid + extra, schedule.totalPaid);
    QCOMPARE(interest, schedule.totalInterest);
    QCOMPARE(principal + extra, Cents(10000000));
    QCOMPARE(extra, schedule.totalExtra);
    QCOMPARE(years.back().balance, Cents(0));
}

void TestScheduleTotals::loanYearsFromTheFirstPayment()
{
    // From 31 July a loan year runs to the end of June; from a leap day to the day before 28
    // February, the leap day's anniversary.
    const std::vector<YearTotals> monthly =
        YearlyTotals(Amortize(Loan(PaymentFrequency::Monthly, QDate(2027, 7, 31))), YearKind::Loan);
    QCOMPARE(monthly[0].payments, 12);
    // from and to are the dates of the year's first and last payments, not the bounds of the year.
    // That is why 30 June is followed by 31 July.
    QCOMPARE(monthly[0].to, QDate(2028, 6, 30));
    QCOMPARE(monthly[1].from, QDate(2028, 7, 31));
    const std::vector<YearTotals> weekly =
        YearlyTotals(Amortize(Loan(PaymentFrequency::Weekly, QDate(2028, 2, 29))), YearKind::Loan);
    QCOMPARE(weekly[0].year, 1);
    // 52 weeks after 29 February 2028 is 27 February 2029, a day before the anniversary, so
    // payment 53 still belongs to the first year.
    QCOMPARE(weekly[0].payments, 53);
    QCOMPARE(weekly[0].to, QDate(2029, 2, 27));
    QCOMPARE(weekly[1].from, QDate(2029, 3, 6));
    const std::vector<YearTotals> calendar =
        YearlyTotals(Amortize(Loan(PaymentFrequency::Monthly, QDate(2027, 7, 31))), YearKind::Calendar);
    // Calendar years carry their own number, loan years count from 1. The six payments run from
    // July to December.
    QCOMPARE(calendar[0].year, 2027);
    QCOMPARE(calendar[0].payments, 6);
}

void TestScheduleTotals::spans_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    QTest::newRow("same day") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << 0 << 0 << 0;
    // Dates in the wrong order give an empty span, not a negative one.
    QTest::newRow("earlier: nothing") << QDate(2027, 1, 2) << QDate(2027, 1, 1) << 0 << 0 << 0;
    // A month after 31 January is cut to 28 February, and one day more reaches 1 March.
    QTest::newRow("from the 31st over February") << QDate(2027, 1, 31) << QDate(2027, 3, 1) << 0 << 1 << 1;
    QTest::newRow("a leap year's day") << QDate(2028, 2, 28) << QDate(2028, 3, 1) << 0 << 0 << 2;
    // Three years lead to 6 December 2050, 11 months to 6 November 2051 and 25 days to 1 December.
    QTest::newRow("years, months and days") << QDate(2047, 12, 6) << QDate(2051, 12, 1) << 3 << 11 << 25;
}

void TestScheduleTotals::spans()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    const DateSpan span = SpanBetween(from, to);
    QCOMPARE(span.years, years);
    QCOMPARE(span.months, months);
    QCOMPARE(span.days, days);
}

void TestScheduleTotals::comparedWithMonthly()
{
    AmortizationTerms terms = Loan(PaymentFrequency::AcceleratedBiweekly, QDate(2027, 1, 1));
    // PlainMonthly drops extras, so they must be off here too, or the comparison would measure
    // more than the change of frequency.
    terms.monthlyExtra = 0;
    const AmortizationSchedule accelerated = Amortize(terms);
    const AmortizationSchedule monthly = Amortize(PlainMonthly(terms));
    const ScheduleComparison comparison = CompareSchedules(accelerated, monthly);
    // The result is seen from the first argument: what it saves against the second, and how much
    // sooner or later it ends.
    QCOMPARE(comparison.interestSaved, monthly.totalInterest - accelerated.totalInterest);
    QVERIFY(comparison.interestSaved > 0);
    QCOMPARE(comparison.sooner.years, 3);
    QVERIFY(comparison.later.isEmpty());
    // Swapping the two turns the sign of the interest and moves the span from sooner to later,
    // leaving the other one empty.
    const ScheduleComparison back = CompareSchedules(monthly, accelerated);
    QCOMPARE(back.interestSaved, -comparison.interestSaved);
    QVERIFY(back.sooner.isEmpty());
    QCOMPARE(back.later.years, 3);
}

QTEST_GUILESS_MAIN(TestScheduleTotals)
#include "tst_schedule_totals.moc"
