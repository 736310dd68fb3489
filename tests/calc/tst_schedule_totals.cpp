/*
 * Checks the figures drawn from a finished schedule: its totals by year, the span between two
 * dates, and the comparison with the same loan paid monthly. Yearly totals are added up again and
 * held against the schedule they came from, so no amounts need storing. For the comparison,
 * MonthlyBaseline turns the terms into monthly ones, Amortize runs on both, and CompareSchedules
 * takes the two schedules; the last test looks at the converted terms themselves.
 */
#include "calc/amortization.h"
#include "calc/schedule_totals.h"

#include <QTest>

namespace {

// 100,000 at 6 % over 25 years. The extra of 25 is paid with each payment, whatever the frequency:
// a weekly loan pays it every week.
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

// The enums go through the data tables as int and are cast back in the tests, which spares them a
// meta-type declaration.
class TestScheduleTotals : public QObject
{
    Q_OBJECT

private slots:
    void yearsAddUpToTheSchedule_data();
    void yearsAddUpToTheSchedule();
    void loanYearsFromTheFirstPayment();
    void spans_data();
    void spans();
    void comparedWithMonthly_data();
    void comparedWithMonthly();
    void baselineKeepsTheLoansChoices();
};

// The first dates are awkward ones: the 31st, which many months lack, a leap day, and 31 December,
// where the first calendar year holds a single payment because the next falls on 14 January.
void TestScheduleTotals::yearsAddUpToTheSchedule_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("kind");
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
        // The years must follow each other without a gap, and each must begin after the last
        // payment of the one before, so that no payment is counted twice.
        if (i > 0) {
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
    // A year's paid and principal leave the extra out, while the schedule's total has it in. The
    // extra is therefore added to each before comparing, and the principal then comes to the
    // 100,000.00 borrowed.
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
    // A year's from and to are the dates of its first and last payments, not the bounds of the
    // year: the first ends on 30 June, the second begins on 31 July.
    QCOMPARE(monthly[0].to, QDate(2028, 6, 30));
    QCOMPARE(monthly[1].from, QDate(2028, 7, 31));
    const std::vector<YearTotals> weekly =
        YearlyTotals(Amortize(Loan(PaymentFrequency::Weekly, QDate(2028, 2, 29))), YearKind::Loan);
    QCOMPARE(weekly[0].year, 1);
    // The 53rd weekly payment falls 52 weeks after the first, on 27 February 2029, a day before
    // the anniversary, so it still belongs to the first year. The next, on 6 March, opens the
    // second.
    QCOMPARE(weekly[0].payments, 53);
    QCOMPARE(weekly[0].to, QDate(2029, 2, 27));
    QCOMPARE(weekly[1].from, QDate(2029, 3, 6));
    const std::vector<YearTotals> calendar =
        YearlyTotals(Amortize(Loan(PaymentFrequency::Monthly, QDate(2027, 7, 31))), YearKind::Calendar);
    QCOMPARE(calendar[0].year, 2027);
    QCOMPARE(calendar[0].payments, 6);
}

// A span counts whole years, then whole months, then the days left over. An end before the start
// gives an empty span, not a negative one.
void TestScheduleTotals::spans_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    QTest::newRow("same day") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << 0 << 0 << 0;
    QTest::newRow("earlier: nothing") << QDate(2027, 1, 2) << QDate(2027, 1, 1) << 0 << 0 << 0;
    // A month from 31 January ends on 28 February, the last day there is, and one day more reaches
    // 1 March.
    QTest::newRow("from the 31st over February") << QDate(2027, 1, 31) << QDate(2027, 3, 1) << 0 << 1 << 1;
    QTest::newRow("a leap year's day") << QDate(2028, 2, 28) << QDate(2028, 3, 1) << 0 << 0 << 2;
    // Three years lead to 6 December 2050, eleven months to 6 November 2051, and 25 days to 1
    // December.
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

// Figures of 100,000 at 6 % over 25 years computed in exact fractions, payment by payment, with
// the payments and each period's interest rounded half up to the cent; paid monthly, the loan
// starts a month before its first payment (on it, paid at the start).
void TestScheduleTotals::comparedWithMonthly_data()
{
    // A positive saving means less interest than paying monthly, a negative one more. The two end
    // dates are those up to which the loan is paid, which for payments at the start lie a period
    // after the last payment.
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("timing");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<double>("extra");
    QTest::addColumn<Cents>("saved");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("monthlyEnd");
    const int end = int(PaymentTiming::EndOfPeriod);
    // 25 years of weekly payments are 1,300 weeks, or 9,100 days. From 1 January 2027 that reaches
    // 1 December 2051, 31 days short of the full 25 years, which is why the weekly loan ends
    // sooner without paying any extra.
    QTest::newRow("weekly: 156.93 less, a month sooner")
        << int(PaymentFrequency::Weekly) << end << QDate(2027, 1, 8) << 0.0 << Cents(15693) << QDate(2051, 12, 1) << QDate(2052, 1, 1);
    QTest::newRow("every two weeks: 114.14 less")
        << int(PaymentFrequency::Biweekly) << end << QDate(2027, 1, 15) << 0.0 << Cents(11414) << QDate(2051, 12, 1) << QDate(2052, 1, 1);
    QTest::newRow("accelerated every two weeks: four years sooner")
        << int(PaymentFrequency::AcceleratedBiweekly) << end << QDate(2027, 1, 15) << 0.0 << Cents(1719642)
        << QDate(2047, 12, 20) << QDate(2052, 1, 1);
    // 25.00 a week is 108.33 a month.
    QTest::newRow("weekly with 25.00 each payment: the extras on both")
        << int(PaymentFrequency::Weekly) << end << QDate(2027, 1, 8) << 25.0 << Cents(22024) << QDate(2045, 3, 3) << QDate(2045, 4, 1);
    // Both end with the last period paid; the month-end loan of 1/1/2027 ends 1/1/2052.
    QTest::newRow("weekly at the start: 582.39 more, to the end of the periods paid")
        << int(PaymentFrequency::Weekly) << int(PaymentTiming::StartOfPeriod) << QDate(2027, 1, 1) << 0.0 << Cents(-58239)
        << QDate(2051, 12, 1) << QDate(2052, 1, 1);
}

void TestScheduleTotals::comparedWithMonthly()
{
    QFETCH(int, frequency);
    QFETCH(int, timing);
    QFETCH(QDate, first);
    QFETCH(double, extra);
    QFETCH(Cents, saved);
    QFETCH(QDate, end);
    QFETCH(QDate, monthlyEnd);
    AmortizationTerms terms = Loan(PaymentFrequency(frequency), first);
    terms.timing = PaymentTiming(timing);
    terms.monthlyExtra = extra;
    const AmortizationSchedule schedule = Amortize(terms);
    const AmortizationSchedule monthly = Amortize(MonthlyBaseline(terms));
    QCOMPARE(monthly.frequency, PaymentFrequency::Monthly);
    QCOMPARE(schedule.paidUntil(), end);
    QCOMPARE(monthly.paidUntil(), monthlyEnd);
    const ScheduleComparison comparison = CompareSchedules(schedule, monthly);
    QCOMPARE(comparison.interestSaved, saved);
    // No row ends later than its monthly loan, so the later span must be empty throughout, and the
    // sooner one is empty only if both end on the same day.
    QCOMPARE(comparison.sooner.isEmpty(), end == monthlyEnd);
    QVERIFY(comparison.later.isEmpty());
    // With the schedules swapped, the saving must change its sign and the sooner span must come
    // back as the later one.
    const ScheduleComparison back = CompareSchedules(monthly, schedule);
    QCOMPARE(back.interestSaved, -saved);
    QCOMPARE(back.later.years, comparison.sooner.years);
    QCOMPARE(back.later.days, comparison.sooner.days);
}

// The extras, dates and compounding go with the loan; numbered one-offs keep their dates.
void TestScheduleTotals::baselineKeepsTheLoansChoices()
{
    AmortizationTerms terms = Loan(PaymentFrequency::Biweekly, QDate(2027, 1, 15));
    terms.compounding = Compounding::SemiAnnually;
    terms.loanDate = QDate(2027, 1, 1);
    terms.monthlyExtraFrom = 27;
    // The first one-off goes by number and has to be given a date, since payment 3 means another
    // day once the loan is paid monthly. The second has a date of its own, which must stay.
    terms.oneOffExtras = {OneOffExtra(3, 500), OneOffExtra(1, 200, QDate(2030, 6, 1))};
    terms.yearlyExtra = 1000;
    terms.yearlyExtraMonth = 7;
    const AmortizationTerms monthly = MonthlyBaseline(terms);
    QCOMPARE(monthly.frequency, PaymentFrequency::Monthly);
    QCOMPARE(monthly.compounding, Compounding::SemiAnnually);
    QCOMPARE(monthly.loanDate, QDate(2027, 1, 1));
    // The monthly payments begin a month after the loan's date, not on the first date of the
    // two-weekly loan.
    QCOMPARE(monthly.firstDate, QDate(2027, 2, 1));
    // 25.00 every two weeks: 26 x 25 / 12 = 54.1666... a month.
    QCOMPARE(monthly.monthlyExtra, 54.17);
    // Payment 27 falls on 1/14/2028: the month of 2/1/2028 is the 13th.
    QCOMPARE(monthly.monthlyExtraFrom, 13);
    // Payment 3 falls four weeks after 15 January 2027.
    QCOMPARE(monthly.oneOffExtras.at(0).date, QDate(2027, 2, 12));
    QCOMPARE(monthly.oneOffExtras.at(1).date, QDate(2030, 6, 1));
    // The yearly extra does not depend on how often the loan is paid, so it is carried over
    // unscaled, unlike the extra with each payment.
    QCOMPARE(monthly.yearlyExtra, 1000.0);
    QCOMPARE(monthly.yearlyExtraMonth, 7);
}

// These tests need no GUI, so they run under a QCoreApplication. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestScheduleTotals)
#include "tst_schedule_totals.moc"
