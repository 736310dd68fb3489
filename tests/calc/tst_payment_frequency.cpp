/*
 * Checks the loan schedule calculation across payment frequencies, compounding, timing, balloons,
 * extras and odd first periods. A test fills an AmortizationTerms, usually starting from Loan() or
 * Dated(), hands it to Amortize() and compares the returned schedule with fixed figures in whole
 * cents. Row tables come from the _data() slots, which Qt Test runs before the slot of the same
 * name without the suffix. Amounts go into the terms as doubles in currency units but come back as
 * Cents, so 100000 in the terms is 10000000 in a comparison. Several tests finish with
 * CheckSound(), which takes the schedule and the principal in cents.
 */
#include "calc/amortization.h"
#include "calc/payment_frequency.h"
#include "tests/calc/reference_schedule.h"
#include "tests/calc/sound_schedule.h"
#include "tests/support/core_test_main.h"

#include <QLocale>
#include <QTest>

// Qt keeps test columns in QVariants, so these types are registered for addColumn<T>() and QFETCH.
// The macro specialises a Qt template and therefore has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(EScheduleError::Reason)
Q_DECLARE_METATYPE(PaymentFrequency)

namespace {

// The base loan of most tests: 100,000 at 6 % over 25 years, first payment on 1 January 2027. Its
// level monthly payment is 644.30, a figure several tests rely on, so changing a value here shifts
// their expected cents. No loanDate is set, which makes the first period a whole one.
AmortizationTerms Loan(PaymentFrequency frequency, Compounding compounding = Compounding::WithEachPayment,
                       int months = 300)
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 6;
    terms.months = months;
    terms.firstDate = QDate(2027, 1, 1);
    terms.frequency = frequency;
    terms.compounding = compounding;
    return terms;
}

// Reuses Loan() for the principal and then overrides rate, term and both dates, giving 100,000 at
// 8.75 % over 360 months. The gap between loanDate and firstDate is what the caller varies: it
// decides how much interest has accrued by the first payment.
AmortizationTerms Dated(PaymentFrequency frequency, PaymentTiming timing, QDate loanDate, QDate firstDate)
{
    AmortizationTerms terms = Loan(frequency, Compounding::WithEachPayment, 360);
    terms.annualPercent = 8.75;
    terms.timing = timing;
    terms.loanDate = loanDate;
    terms.firstDate = firstDate;
    return terms;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot and its _data() partner are tied by name alone, so renaming one without the other leaves
// the test without its rows.
class TestPaymentFrequency : public QObject
{
    Q_OBJECT

private slots:
    void referenceSchedules_data();
    void referenceSchedules();
    void canadianMortgageRate_data();
    void canadianMortgageRate();
    void effectiveAnnualRate_data();
    void effectiveAnnualRate();
    void paymentsOfATerm_data();
    void paymentsOfATerm();
    void dates_data();
    void dates();
    void halfCentsRoundUp_data();
    void halfCentsRoundUp();
    void trueTwoWeekPayment();
    void acceleratedEndsEarly();
    void startOfPeriod();
    void balloonOfAShorterTerm();
    void firstPeriodFromTheLoanDate_data();
    void firstPeriodFromTheLoanDate();
    void balloonAgainstClosedForm_data();
    void balloonAgainstClosedForm();
    void interestOnlyMonths();
    void yearlyAndDatedExtras();
    void yearlyExtraFallsOnTheNextPayment_data();
    void yearlyExtraFallsOnTheNextPayment();
    void unsoundChoices_data();
    void unsoundChoices();
    void monthlyBaselineKeepsTheLoansChoices();
};

// Loans of every frequency, compounding and timing with balloons, interest-only months and
// extras, worked out apart from the program in exact fractions by data/frequency_schedules.py.
void TestPaymentFrequency::referenceSchedules_data()
{
    // QFINDTESTDATA looks the file up at run time, so the test does not depend on the directory it
    // is started from.
    AddReferenceRows(QFINDTESTDATA("data/frequency_schedules.txt"));
}

// Takes one row as two space-separated strings: 16 fields that describe the loan and 11 that
// describe the expected schedule. ReferenceTerms() turns the loan fields into terms, and the
// extras in fields 13 to 15 are added here.
void TestPaymentFrequency::referenceSchedules()
{
    QFETCH(QByteArray, loan);
    QFETCH(QByteArray, expected);
    const QList<QByteArray> in = loan.split(' ');
    const QList<QByteArray> out = expected.split(' ');
    // QCOMPARE leaves the function when it fails, so these two checks also guard the fixed indexes
    // used below against a short line.
    QCOMPARE(in.size(), 16);
    QCOMPARE(out.size(), 11);

    AmortizationTerms terms = ReferenceTerms(in);
    // The reference line holds money in cents while the terms take currency units, hence the
    // division by 100 for the extras: 200000 becomes 2000.00. The principal stays in cents because
    // CheckSound() wants it that way.
    const Cents principal = in[4].toLongLong();
    terms.yearlyExtra = in[13].toDouble() / 100;
    terms.yearlyExtraMonth = in[14].toInt();
    // A lone "-" means no one-off extra. Otherwise the field reads when:amount, and a hyphen in
    // the first part tells an ISO date from a payment number: 2027-03-02:500000 is 5,000.00 on a
    // date, 3:10000 is 100.00 with payment 3. One such extra fits in a line.
    if (in[15] != "-") {
        const QList<QByteArray> oneOff = in[15].split(':');
        const double amount = oneOff[1].toDouble() / 100;
        if (oneOff[0].contains('-'))
            terms.oneOffExtras = {OneOffExtra(1, amount, Iso(oneOff[0]))};
        else
            terms.oneOffExtras = {OneOffExtra(oneOff[0].toInt(), amount)};
    }

    // Everything compared from here on comes from this single call, so a failure further down
    // concerns the same schedule as the checks before it.
    const AmortizationSchedule schedule = Amortize(terms);
    // The same fraction, in whatever terms.
    __extension__ typedef __int128 Wide;
    // Both fractions are cross-multiplied instead of compared part by part, so 1/200 and 5/1000
    // count as equal. The products need 128 bits: with a denominator of 10^15 on both sides they
    // reach about 10^30, far beyond the 9.2 x 10^18 a 64-bit integer holds.
    const QList<QByteArray> rate = out[0].split('/');
    QVERIFY(Wide(schedule.rate.numerator) * rate[1].toLongLong() == Wide(schedule.rate.denominator) * rate[0].toLongLong());
    QCOMPARE(schedule.levelPayment, out[1].toLongLong());
    QCOMPARE(schedule.months(), out[2].toInt());
    QCOMPARE(schedule.totalInterest, out[3].toLongLong());
    QCOMPARE(schedule.totalPaid, out[4].toLongLong());
    QCOMPARE(schedule.totalExtra, out[5].toLongLong());
    QCOMPARE(schedule.rows.back().payment, out[6].toLongLong());
    QCOMPARE(schedule.payoffDate(), Iso(out[7]));
    QCOMPARE(schedule.balloon, out[8].toLongLong());
    // Totals alone would miss an amount that sits in the wrong row. Weighting by the payment
    // number shows it: moving one cent of interest from payment 2 to payment 5 leaves
    // totalInterest as it was but raises this sum by 3.
    Cents weightedInterest = 0;
    Cents weightedExtra = 0;
    for (const AmortizationRow &row : schedule.rows) {
        weightedInterest += row.number * row.interest;
        weightedExtra += row.number * row.extra;
    }
    QCOMPARE(weightedInterest, out[9].toLongLong());
    QCOMPARE(weightedExtra, out[10].toLongLong());
    // Exact figures come first, since they point to the field that is off; the general check of
    // the rows follows.
    CheckSound(schedule, principal);
}

void TestPaymentFrequency::canadianMortgageRate_data()
{
    // The numerator is over a fixed denominator of 10^15, so 4938622031197 stands for
    // 0.004938622031197, or 0.4938622031197 % a month.
    QTest::addColumn<double>("percent");
    QTest::addColumn<qlonglong>("numerator");
    QTest::addColumn<Cents>("payment");
    // A Canadian mortgage's rate compounds semi-annually: the monthly rate is (1 + j/2)^(1/6) - 1;
    // 100,000 over 25 years at 6 % is the published 639.81 a month (644.30 compounded monthly).
    QTest::newRow("6 %: 0.4938622031197 %") << 6.0 << qlonglong(4938622031197) << Cents(63981);
    // A second rate, by the same formula: 1.025^(1/6) - 1 gives 0.4123915465144 % a month and a
    // payment of 581.60.
    QTest::newRow("5 %: 0.4123915465144 %") << 5.0 << qlonglong(4123915465144) << Cents(58160);
}

void TestPaymentFrequency::canadianMortgageRate()
{
    QFETCH(double, percent);
    QFETCH(qlonglong, numerator);
    QFETCH(Cents, payment);
    // PeriodicRateOf() takes the annual rate in thousandths of a percent, so 6.0 is passed as
    // 6000. Rounding rather than truncating keeps a double that lies just below its decimal value
    // from losing a unit.
    const PeriodicRate rate = PeriodicRateOf(std::llround(percent * 1000), Compounding::SemiAnnually, PaymentFrequency::Monthly);
    QCOMPARE(rate.numerator, std::int64_t(numerator));
    // The numerator was compared as a bare number, which means something only if the denominator
    // is exactly 10^15.
    QCOMPARE(rate.denominator, std::int64_t(1000000000000000));
    // The same rate is then checked through a whole loan, so that the conversion and its use in
    // the level payment are both covered.
    AmortizationTerms terms = Loan(PaymentFrequency::Monthly, Compounding::SemiAnnually);
    terms.annualPercent = percent;
    QCOMPARE(Amortize(terms).levelPayment, payment);
}

void TestPaymentFrequency::effectiveAnnualRate_data()
{
    // The enums travel as int in this table and are cast back in the test, so the rows need an
    // explicit int() around each of them.
    QTest::addColumn<int>("compounding");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("effective");
    // Compounded with each monthly payment, the year's growth is 1.005^12 - 1 = 6.16778... %.
    QTest::newRow("monthly: 6.1678 %") << int(Compounding::WithEachPayment) << int(PaymentFrequency::Monthly) << 6.16778118645;
    // Here the compounding alone sets the result: 1.03^2 - 1 = 6.09 % exactly, even though
    // payments are weekly.
    QTest::newRow("semi-annually: 6.09 %") << int(Compounding::SemiAnnually) << int(PaymentFrequency::Weekly) << 6.09;
    QTest::newRow("annually: 6 %") << int(Compounding::Annually) << int(PaymentFrequency::Monthly) << 6.0;
    QTest::newRow("weekly with each: 6.1800 %") << int(Compounding::WithEachPayment) << int(PaymentFrequency::Weekly) << 6.17998195494;
}

void TestPaymentFrequency::effectiveAnnualRate()
{
    QFETCH(int, compounding);
    QFETCH(int, frequency);
    QFETCH(double, effective);
    // The effective rate is a floating-point result, unlike the exact periodic fraction, so it is
    // compared within a tolerance well below the digits given in the table.
    QVERIFY(std::fabs(EffectiveAnnualPercent(6, Compounding(compounding), PaymentFrequency(frequency)) - effective) < 1e-9);
}

void TestPaymentFrequency::paymentsOfATerm_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<int>("payments");
    // The count is months x payments a year / 12, rounded up: 360 x 52 / 12 = 1560.
    QTest::newRow("30 years weekly") << 360 << PaymentFrequency::Weekly << 1560;
    QTest::newRow("30 years every two weeks") << 360 << PaymentFrequency::Biweekly << 780;
    QTest::newRow("a month weekly: 4 1/3 up to 5") << 1 << PaymentFrequency::Weekly << 5;
    // Rounding up is what keeps a term shorter than one period from having no payments: 1/12 of a
    // yearly payment becomes 1.
    QTest::newRow("a month yearly: 1") << 1 << PaymentFrequency::Yearly << 1;
    QTest::newRow("13 months quarterly: 5") << 13 << PaymentFrequency::Quarterly << 5;
    QTest::newRow("7 months twice a month") << 7 << PaymentFrequency::SemiMonthly << 14;
    // The upper limit of 999 months gives 999 x 52 / 12 = 4329 without a remainder, so an
    // accelerated weekly loan has as many payments in its term as a plain weekly one.
    QTest::newRow("longest weekly") << MaxScheduleMonths << PaymentFrequency::AcceleratedWeekly << 4329;
}

void TestPaymentFrequency::paymentsOfATerm()
{
    QFETCH(int, months);
    QFETCH(PaymentFrequency, frequency);
    QFETCH(int, payments);
    QCOMPARE(PaymentsIn(months, frequency), payments);
}

void TestPaymentFrequency::dates_data()
{
    // The index counts from zero: index 0 is the first payment's own date and index 1 the payment
    // after it.
    QTest::addColumn<QDate>("first");
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("date");
    QTest::newRow("weekly over the year's end") << QDate(2027, 12, 29) << PaymentFrequency::Weekly << 1 << QDate(2028, 1, 5);
    QTest::newRow("two weeks over a leap day") << QDate(2028, 2, 20) << PaymentFrequency::Biweekly << 1 << QDate(2028, 3, 5);
    QTest::newRow("accelerated weekly by days") << QDate(2027, 1, 31) << PaymentFrequency::AcceleratedWeekly << 4 << QDate(2027, 2, 28);
    // Index 3 follows from 1 January, 16 January, 1 February, 16 February: the second date of each
    // month lies 15 days after the first.
    QTest::newRow("twice a month: the 1st and 16th") << QDate(2027, 1, 1) << PaymentFrequency::SemiMonthly << 3 << QDate(2027, 2, 16);
    QTest::newRow("twice a month: the 15th and 30th") << QDate(2027, 1, 15) << PaymentFrequency::SemiMonthly << 1 << QDate(2027, 1, 30);
    // The 30th does not exist in February, so index 3 falls on the 28th. The next row starts on
    // the 14th, whose partner is the 29th, and a leap February needs no clamping for it.
    QTest::newRow("twice a month: the 30th clamped in February") << QDate(2027, 1, 15) << PaymentFrequency::SemiMonthly << 3 << QDate(2027, 2, 28);
    QTest::newRow("twice a month: the 29th of a leap February") << QDate(2028, 1, 14) << PaymentFrequency::SemiMonthly << 3 << QDate(2028, 2, 29);
    // A start on the 31st pairs each month's last day with the 16th. The sequence runs 31 January,
    // 16 February, 28 February, 16 March, 31 March, 16 April, 30 April, which are the indexes 0 to
    // 6 used in these three rows.
    QTest::newRow("twice a month from the 31st: the 16th after") << QDate(2027, 1, 31) << PaymentFrequency::SemiMonthly << 1 << QDate(2027, 2, 16);
    QTest::newRow("twice a month from the 31st: February's last") << QDate(2027, 1, 31) << PaymentFrequency::SemiMonthly << 2 << QDate(2027, 2, 28);
    QTest::newRow("twice a month from the 31st: April's last") << QDate(2027, 1, 31) << PaymentFrequency::SemiMonthly << 6 << QDate(2027, 4, 30);
    QTest::newRow("monthly: a leap February's last") << QDate(2028, 1, 31) << PaymentFrequency::Monthly << 1 << QDate(2028, 2, 29);
    // Dates have to be counted from the first one and not from the payment before. Stepping on
    // from the clamped 29 February would give 29 March and lose the 31st for the rest of the loan.
    QTest::newRow("monthly: back to the 31st") << QDate(2028, 1, 31) << PaymentFrequency::Monthly << 2 << QDate(2028, 3, 31);
    QTest::newRow("quarterly: November's 30th to February") << QDate(2027, 11, 30) << PaymentFrequency::Quarterly << 1 << QDate(2028, 2, 29);
    QTest::newRow("quarterly: then May's 30th") << QDate(2027, 11, 30) << PaymentFrequency::Quarterly << 2 << QDate(2028, 5, 30);
    QTest::newRow("yearly from a leap day") << QDate(2028, 2, 29) << PaymentFrequency::Yearly << 1 << QDate(2029, 2, 28);
    // The same rule over years: 28 February in 2029, but the 29th again once the year has one.
    QTest::newRow("yearly to the next leap day") << QDate(2028, 2, 29) << PaymentFrequency::Yearly << 4 << QDate(2032, 2, 29);
    // Index 4328 is the last payment of the longest weekly schedule, 30,296 days after the first.
    QTest::newRow("four-digit years far out") << QDate(2027, 1, 1) << PaymentFrequency::Weekly << 4328 << QDate(2109, 12, 13);
}

void TestPaymentFrequency::dates()
{
    QFETCH(QDate, first);
    QFETCH(PaymentFrequency, frequency);
    QFETCH(int, index);
    QFETCH(QDate, date);
    QCOMPARE(PaymentDate(first, frequency, index), date);
}

void TestPaymentFrequency::halfCentsRoundUp_data()
{
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("months");
    QTest::addColumn<Cents>("payment");
    // Each level payment is exactly half a cent: 222,222.06 x 1.25^2 / 2.25 = 154,320.875.
    QTest::newRow("two quarters at 100 %") << PaymentFrequency::Quarterly << 222222.06 << 100.0 << 6 << Cents(15432088);
    // One yearly payment repays 0.10 x 1.05 = 0.105, or 10.5 cents. This row tells rounding half
    // up from rounding half to even, which would give 10; in the row above both give 15432088.
    QTest::newRow("a year at 5 %: 0.105") << PaymentFrequency::Yearly << 0.1 << 5.0 << 1 << Cents(11);
}

void TestPaymentFrequency::halfCentsRoundUp()
{
    QFETCH(PaymentFrequency, frequency);
    QFETCH(double, principal);
    QFETCH(double, percent);
    QFETCH(int, months);
    QFETCH(Cents, payment);
    // The months argument matters as much as the rate: 6 months of quarters make two payments and
    // 1 month of a yearly loan makes one, which is what puts the results exactly on half a cent.
    AmortizationTerms terms = Loan(frequency, Compounding::WithEachPayment, months);
    terms.principal = principal;
    terms.annualPercent = percent;
    QCOMPARE(Amortize(terms).levelPayment, payment);
}

// Every two weeks is the true two-week payment of 26 a year, not 12/26 of the monthly one.
void TestPaymentFrequency::trueTwoWeekPayment()
{
    // Both loans share principal, rate and term, so that the differences below come from the
    // frequency alone.
    const AmortizationSchedule monthly = Amortize(Loan(PaymentFrequency::Monthly));
    const AmortizationSchedule biweekly = Amortize(Loan(PaymentFrequency::Biweekly));
    // 300 months x 26 / 12 = 650 payments, and the plain frequency uses them all, unlike the
    // accelerated one.
    QCOMPARE(biweekly.months(), 650);
    QCOMPARE(biweekly.termPayments, 650);
    // Adding 13, half of 26, before the integer division rounds to the nearest cent: (64430 x 12 +
    // 13) / 26 = 29737. The true two-week payment is 17 cents lower, at 297.20.
    QVERIFY(biweekly.levelPayment != (monthly.levelPayment * 12 + 13) / 26);
    QCOMPARE(biweekly.levelPayment, Cents(29720));
    // Checks the rate exactly as 6000 / 2600000, which is 0.06 / 26, by cross-multiplying so that
    // no division rounds.
    QCOMPARE(biweekly.rate.numerator * 2600000, biweekly.rate.denominator * 6000);
    QCOMPARE(biweekly.rows.front().interest, Cents(23077)); // 100,000 x 0.06 / 26 = 230.769...
    // Principal starts to fall after two weeks instead of a month, so less interest accrues over
    // the same term.
    QVERIFY(biweekly.totalInterest < monthly.totalInterest);
}

// Accelerated payments are a fixed share of the monthly one: 26 halves a year make 13 monthly
// payments instead of 12. The surplus goes to principal, so the loan ends before its term, while
// termPayments and termEndDate keep describing the full term.
void TestPaymentFrequency::acceleratedEndsEarly()
{
    const AmortizationSchedule monthly = Amortize(Loan(PaymentFrequency::Monthly));
    const AmortizationSchedule half = Amortize(Loan(PaymentFrequency::AcceleratedBiweekly));
    QCOMPARE(half.monthlyPayment, monthly.levelPayment);
    QCOMPARE(half.levelPayment, Cents(32215)); // 644.30 / 2
    QCOMPARE(half.termPayments, 650);
    QVERIFY(half.months() < half.termPayments);
    QVERIFY(half.payoffDate() < half.termEndDate);
    // Stated as a bound and not an exact date: the payoff comes more than three years ahead of the
    // monthly loan's.
    QVERIFY(half.payoffDate().addYears(3) < monthly.payoffDate());
    const AmortizationSchedule quarter = Amortize(Loan(PaymentFrequency::AcceleratedWeekly));
    QCOMPARE(quarter.levelPayment, Cents(16108)); // 644.30 / 4 = 161.075, half a cent up
    QVERIFY(quarter.months() < quarter.termPayments);

    // From a given monthly payment, as the main window's payment mode hands it over.
    AmortizationTerms given = Loan(PaymentFrequency::AcceleratedBiweekly);
    // The given payment is the monthly one even for an accelerated loan, and half of 700.01 is
    // 350.005, which rounds up to 350.01.
    given.payment = 700.01;
    QCOMPARE(Amortize(given).levelPayment, Cents(35001));
    // With a balloon the payment is worked out for it, not taken as given.
    given.frequency = PaymentFrequency::Monthly;
    given.balloon = 50000;
    // The 700.01 is still set in these terms, so a result below 644.30 shows that it was not used.
    // That limit is the payment that clears the whole loan; leaving 50,000 to the end must need
    // less.
    QVERIFY(Amortize(given).levelPayment < 64430);
}

void TestPaymentFrequency::startOfPeriod()
{
    AmortizationTerms terms = Loan(PaymentFrequency::Monthly, Compounding::WithEachPayment, 36);
    terms.timing = PaymentTiming::StartOfPeriod;
    // With the loan dated on the first payment's day, no interest has accrued by then, so the
    // whole first payment is principal.
    terms.loanDate = terms.firstDate;
    const AmortizationSchedule schedule = Amortize(terms);
    // P i / ((1 - v^n)(1 + i)): 3,042.19 / 1.005 = 3,027.058...
    QCOMPARE(schedule.levelPayment, Cents(302706));
    QCOMPARE(schedule.rows.front().date, terms.firstDate);
    QCOMPARE(schedule.rows.front().interest, Cents(0));
    QCOMPARE(schedule.rows.front().principal, Cents(302706));
    QCOMPARE(schedule.rows[1].interest, Cents(48486)); // (100,000 - 3,027.06) x 0.005
    QCOMPARE(schedule.months(), 36);
    CheckSound(schedule, 10000000);
}

void TestPaymentFrequency::balloonOfAShorterTerm()
{
    // Five years of a 25-year Canadian amortization: the payment of 25 years, the rest owing at five.
    AmortizationTerms terms = Loan(PaymentFrequency::Monthly, Compounding::SemiAnnually, 60);
    terms.amortizationMonths = 300;
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.levelPayment, Cents(63981));
    QCOMPARE(schedule.months(), 60);
    // After five of 25 years more than 80,000 of the 100,000 is still owing.
    QVERIFY(schedule.balloon > 8000000);
    // A balloon that results from the amortization is simply what is left, so it takes up the
    // rounding and the last payment is level payment plus balloon to the cent.
    QCOMPARE(schedule.rows.back().payment, schedule.levelPayment + schedule.balloon);

    AmortizationTerms given = Loan(PaymentFrequency::Monthly, Compounding::WithEachPayment, 60);
    given.balloon = 50000;
    const AmortizationSchedule withBalloon = Amortize(given);
    QCOMPARE(withBalloon.months(), 60);
    // The balloon as entered; the payment's rounding falls on the last payment.
    QCOMPARE(withBalloon.balloon, Cents(5000000));
    QCOMPARE(withBalloon.rows.back().payment,
             withBalloon.levelPayment + withBalloon.balloon + withBalloon.lastPaymentDifference);
    // Without this, the sum above would also hold if the rounding had been dropped or hidden in
    // the balloon.
    QVERIFY(withBalloon.lastPaymentDifference != 0);
    CheckSound(withBalloon, 10000000);

    // Paid at the start of each period, the rest owing falls one period after the last payment.
    terms.timing = PaymentTiming::StartOfPeriod;
    const AmortizationSchedule inAdvance = Amortize(terms);
    // The terms are those from the top of the test, with the timing changed: 60 level payments and
    // the balloon as payment 61. The first falls on 1 January 2027, so the row at index 60 is
    // dated 1 January 2032.
    QCOMPARE(inAdvance.months(), 61);
    QCOMPARE(inAdvance.rows.back().date, QDate(2032, 1, 1));
    QVERIFY(inAdvance.balloonOwnPayment);
    QCOMPARE(inAdvance.balloon, inAdvance.rows.back().payment);
    // The balance still earns interest between the last level payment and the balloon, so this row
    // cannot be principal alone.
    QVERIFY(inAdvance.rows.back().interest > 0);
    CheckSound(inAdvance, 10000000);
}

// $100,000 at 8.75 % over 30 years; interest runs from the loan's date. The figures are
// data/first_periods.py's, in exact fractions.
void TestPaymentFrequency::firstPeriodFromTheLoanDate_data()
{
    // A broken period is charged by its share of the period: days out of 30 for monthly payments,
    // 90 for quarterly, 14 for two weeks and 7 for weekly. If the gap is longer than one period,
    // the interest up to one period before the first payment is added to the loan, and
    // capitalisedUntil is that date. A null date there means nothing was added.
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QDate>("loanDate");
    QTest::addColumn<QDate>("firstDate");
    QTest::addColumn<Cents>("firstInterest");
    QTest::addColumn<Cents>("capitalised");
    QTest::addColumn<QDate>("capitalisedUntil");
    QTest::addColumn<Cents>("level");
    QTest::addColumn<int>("payments");
    QTest::addColumn<Cents>("last");
    const auto monthly = PaymentFrequency::Monthly;
    // The reference case: 100,000 x 0.0875 / 12 = 729.17 of interest for one whole period.
    QTest::newRow("a whole month") << monthly << false << QDate(2027, 1, 1) << QDate(2027, 2, 1) << Cents(72917)
                                   << Cents(0) << QDate() << Cents(78670) << 360 << Cents(78767);
    // 22 December to 1 January is 10 days, so 729.17 x 10 / 30 = 243.06.
    QTest::newRow("ten days: their interest, a payment that ends with the term")
        << monthly << false << QDate(2026, 12, 22) << QDate(2027, 1, 1) << Cents(24306) << Cents(0) << QDate()
        << Cents(78290) << 360 << Cents(78929);
    // The twelve days to 1 January cost 729.17 x 12 / 30 = 291.67. January is then a whole period
    // on 100,291.67, which gives the 731.29 of first interest.
    QTest::newRow("a month and twelve days: the twelve added to the loan")
        << monthly << false << QDate(2026, 12, 20) << QDate(2027, 2, 1) << Cents(73129) << Cents(29167)
        << QDate(2027, 1, 1) << Cents(78899) << 360 << Cents(79732);
    // Twelve whole periods compound: 100,000 x ((1 + 0.0875 / 12)^12 - 1) = 9,109.57, and the
    // first interest of 795.59 is one month on 109,109.57.
    QTest::newRow("thirteen months: twelve months added to the loan")
        << monthly << false << QDate(2026, 12, 1) << QDate(2028, 1, 1) << Cents(79559) << Cents(910957)
        << QDate(2027, 12, 1) << Cents(85837) << 360 << Cents(85009);
    QTest::newRow("from the 31st to February's end: 28 days")
        << monthly << false << QDate(2027, 1, 31) << QDate(2027, 2, 28) << Cents(68056) << Cents(0) << QDate()
        << Cents(78632) << 360 << Cents(78753);
    // The 31 days are 14 + 14 + 3. One period and 3/14 of another are added to the loan, 408.90
    // together, and the last 14 days from 18 December are the first payment's own period.
    QTest::newRow("two weeks after 31 days: one period and 3 days added")
        << PaymentFrequency::Biweekly << false << QDate(2026, 12, 1) << QDate(2027, 1, 1) << Cents(33791)
        << Cents(40890) << QDate(2026, 12, 18) << Cents(36443) << 780 << Cents(36583);
    QTest::newRow("a week after 3 days") << PaymentFrequency::Weekly << false << QDate(2026, 12, 29) << QDate(2027, 1, 1)
                                         << Cents(7212) << Cents(0) << QDate() << Cents(18127) << 1560 << Cents(16407);
    QTest::newRow("a quarter after four weeks: 28 of 90 days")
        << PaymentFrequency::Quarterly << false << QDate(2026, 12, 4) << QDate(2027, 1, 1) << Cents(68056) << Cents(0)
        << QDate() << Cents(232878) << 120 << Cents(232852);
    // Paid in advance, the first payment would carry no interest if it fell on the loan's date.
    // Twenty days later it carries 729.17 x 20 / 30 = 486.11, and nothing is added to the loan
    // because the gap is under a period.
    QTest::newRow("in advance twenty days on: their interest with the first payment")
        << monthly << true << QDate(2026, 12, 1) << QDate(2026, 12, 21) << Cents(48611) << Cents(0) << QDate()
        << Cents(78480) << 360 << Cents(78804);
    // Here the gap is whole periods, so their interest goes to the loan right up to the first
    // payment and that payment itself carries none.
    QTest::newRow("in advance a year on: the year added to the loan")
        << monthly << true << QDate(2026, 12, 1) << QDate(2027, 12, 1) << Cents(0) << Cents(910957)
        << QDate(2027, 12, 1) << Cents(85215) << 360 << Cents(85538);
}

void TestPaymentFrequency::firstPeriodFromTheLoanDate()
{
    QFETCH(PaymentFrequency, frequency);
    QFETCH(bool, atStart);
    QFETCH(QDate, loanDate);
    QFETCH(QDate, firstDate);
    QFETCH(Cents, firstInterest);
    QFETCH(Cents, capitalised);
    QFETCH(QDate, capitalisedUntil);
    QFETCH(Cents, level);
    QFETCH(int, payments);
    QFETCH(Cents, last);
    // The table's flag chooses the timing; principal, rate and term stay those of Dated() in all
    // rows.
    const AmortizationSchedule schedule = Amortize(
        Dated(frequency, atStart ? PaymentTiming::StartOfPeriod : PaymentTiming::EndOfPeriod, loanDate, firstDate));
    QCOMPARE(schedule.rows.front().interest, firstInterest);
    QCOMPARE(schedule.capitalisedInterest, capitalised);
    QCOMPARE(schedule.capitalisedUntil, capitalisedUntil);
    QCOMPARE(schedule.levelPayment, level);
    QCOMPARE(schedule.months(), payments);
    // The last payment is checked apart from the level one because it settles what rounding to
    // whole cents has left over many payments, for example 787.67 after level payments of 786.70.
    QCOMPARE(schedule.rows.back().payment, last);
    CheckSound(schedule, 10000000);
}

// The level payment with a balloon B due at the end of the n-th period against the closed form
// (P - B v^n) i / ((1 - v^n)(1 + i)) paid at the start, (P - B v^n) i / (1 - v^n) at the end;
// paid at the start, the balloon is a payment of its own one period after the last level one.
// The figures are data/first_periods.py's, in exact fractions.
void TestPaymentFrequency::balloonAgainstClosedForm_data()
{
    // The payment count and the last payment depend on the timing. In advance there is one row
    // more than the term has periods and the last row is the balloon alone; at the end the last
    // row is level payment plus balloon. Either way it also carries the rounding.
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("balloon");
    QTest::addColumn<Cents>("level");
    QTest::addColumn<int>("payments");
    QTest::addColumn<Cents>("last");
    // 60 level payments and the balloon make 61 rows. The last is 49,999.80, so rounding took 20
    // cents off the 50,000 entered.
    QTest::newRow("monthly in advance") << PaymentFrequency::Monthly << true << 100000.0 << 6.0 << 60 << 50000.0
                                        << Cents(121059) << 61 << Cents(4999980);
    // 48 months hold 16 quarters, and the balloon follows as payment 17.
    QTest::newRow("a lease paid quarterly in advance") << PaymentFrequency::Quarterly << true << 100000.0 << 6.0 << 48
                                                       << 25000.0 << Cents(559840) << 17 << Cents(2500006);
    QTest::newRow("weekly in advance") << PaymentFrequency::Weekly << true << 30000.0 << 4.5 << 36 << 10000.0
                                       << Cents(14564) << 157 << Cents(999949);
    // The level payment and balloon add up to 50,980.43; the last payment is 21 cents less.
    QTest::newRow("monthly at the end") << PaymentFrequency::Monthly << false << 100000.0 << 6.0 << 84 << 50000.0
                                        << Cents(98043) << 84 << Cents(5098022);
    QTest::newRow("a balloon with cents at the end") << PaymentFrequency::Monthly << false << 10000.0 << 7.0 << 36
                                                     << 1234.56 << Cents(27785) << 36 << Cents(151252);
}

void TestPaymentFrequency::balloonAgainstClosedForm()
{
    QFETCH(PaymentFrequency, frequency);
    QFETCH(bool, atStart);
    QFETCH(double, principal);
    QFETCH(double, percent);
    QFETCH(int, months);
    QFETCH(double, balloon);
    QFETCH(Cents, level);
    QFETCH(int, payments);
    QFETCH(Cents, last);
    AmortizationTerms terms = Loan(frequency, Compounding::WithEachPayment, months);
    terms.principal = principal;
    terms.annualPercent = percent;
    terms.balloon = balloon;
    terms.timing = atStart ? PaymentTiming::StartOfPeriod : PaymentTiming::EndOfPeriod;
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.levelPayment, level);
    QCOMPARE(schedule.months(), payments);
    QCOMPARE(schedule.rows.back().payment, last);
    // PaymentDate() counts from zero, hence payments - 1. In advance this also puts the balloon
    // exactly one period after the last level payment.
    QCOMPARE(schedule.rows.back().date, PaymentDate(terms.firstDate, frequency, payments - 1));
    // The balloon shown is the one entered; the last payment says how far it is off.
    QCOMPARE(schedule.balloon, ToCents(balloon));
    QCOMPARE(schedule.balloonOwnPayment, atStart);
    // The expected difference is the last payment less what was due in it. For 10,000 at 7 % that
    // is 151252 - 27785 - 123456 = 11 cents; in advance the level payment is not part of that row,
    // so 0 is subtracted in its place.
    QCOMPARE(schedule.lastPaymentDifference, last - (atStart ? 0 : level) - ToCents(balloon));
    QCOMPARE(schedule.termPayments, payments);
    CheckSound(schedule, ToCents(principal));
}

void TestPaymentFrequency::interestOnlyMonths()
{
    // 312 months less 12 of interest only leave 300, so the payment afterwards has to match that
    // of the base loan.
    AmortizationTerms terms = Loan(PaymentFrequency::Monthly, Compounding::WithEachPayment, 312);
    terms.interestOnlyMonths = 12;
    const AmortizationSchedule schedule = Amortize(terms);
    // Each of these payments is 100,000 x 0.005 = 500.00 of interest, and the balance stays where
    // it was.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(schedule.rows[std::size_t(i)].payment, Cents(50000));
        QCOMPARE(schedule.rows[std::size_t(i)].principal, Cents(0));
    }
    // The level payment of the 300 months left.
    QCOMPARE(schedule.levelPayment, Cents(64430));
    // Index 12 is payment 13, the first that repays principal.
    QCOMPARE(schedule.rows[12].payment, Cents(64430));
    QCOMPARE(schedule.months(), 312);
}

void TestPaymentFrequency::yearlyAndDatedExtras()
{
    AmortizationTerms terms = Loan(PaymentFrequency::Weekly);
    terms.yearlyExtra = 2000;
    terms.yearlyExtraMonth = 12;
    // The first extra has both a number and a date, and the date decides: it lands on payment 10,
    // not on payment 1. The second has no date and goes with payment 3, which is index 2 in the
    // rows.
    terms.oneOffExtras = {OneOffExtra(1, 5000, QDate(2027, 3, 2)), OneOffExtra(3, 100)};
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.rows[2].extra, Cents(10000));
    // Weekly from 1 January 2027: 26 February, then 5 March is the first on or after 2 March.
    QCOMPARE(schedule.rows[9].date, QDate(2027, 3, 5));
    QCOMPARE(schedule.rows[9].extra, Cents(500000));
    // The first payment of each December takes the yearly extra, the others of that month none.
    int decembers = 0;
    for (const AmortizationRow &row : schedule.rows) {
        // Weekly payments put exactly one date in the first seven days of a month, so the day
        // alone identifies the first payment of December. This would not hold for a longer period.
        const bool firstOfDecember = row.date.month() == 12 && row.date.day() <= 7;
        // The final payment is left out, since the balance may run out before a full extra fits.
        if (row.number == schedule.months())
            continue;
        if (firstOfDecember)
            ++decembers;
        // Checks the payments without an extra as well, so one that is paid twice or lands in a
        // neighbouring week fails here.
        QCOMPARE(row.extra, firstOfDecember ? Cents(200000) : row.number == 3 ? Cents(10000) : row.number == 10 ? Cents(500000) : Cents(0));
    }
    // Makes sure the loop really met yearly extras; a schedule cut short could otherwise pass with
    // few or none.
    QVERIFY(decembers > 10);
    QCOMPARE(schedule.rows[48].date, QDate(2027, 12, 3));
}

// A yearly extra goes with the first payment on or after the first of its month, also where
// payments fall quarterly or yearly and none falls in that month; never before the loan's month.
void TestPaymentFrequency::yearlyExtraFallsOnTheNextPayment_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("loanDate");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<QDate>>("paid"); // the first three payments with the extra

    const int quarterly = int(PaymentFrequency::Quarterly);
    const int yearly = int(PaymentFrequency::Yearly);
    // No payment falls in January, so the extra due from 1 January goes with the one on 15
    // February. It counts for the very first payment too, as the period before it covers January.
    QTest::newRow("quarterly, January between November and February")
        << quarterly << QDate(2027, 2, 15) << QDate() << 1
        << QList<QDate>{QDate(2027, 2, 15), QDate(2028, 2, 15), QDate(2029, 2, 15)};
    QTest::newRow("quarterly, in a month with a payment")
        << quarterly << QDate(2027, 2, 15) << QDate() << 5
        << QList<QDate>{QDate(2027, 5, 15), QDate(2028, 5, 15), QDate(2029, 5, 15)};
    QTest::newRow("quarterly, December on the January payment after it")
        << quarterly << QDate(2027, 1, 31) << QDate(2026, 10, 31) << 12
        << QList<QDate>{QDate(2027, 1, 31), QDate(2028, 1, 31), QDate(2029, 1, 31)};
    // July 2026 lies between the loan's date and the first payment, so the first payment in March
    // 2027 already carries the extra.
    QTest::newRow("yearly, July within the first year")
        << yearly << QDate(2027, 3, 1) << QDate(2026, 3, 1) << 7
        << QList<QDate>{QDate(2027, 3, 1), QDate(2028, 3, 1), QDate(2029, 3, 1)};
    // July 2026 is before the loan existed, so the first payment gets nothing. The next July is in
    // 2027, and the payment after it is that of January 2028.
    QTest::newRow("yearly, not before the loan's month")
        << yearly << QDate(2027, 1, 1) << QDate(2026, 12, 22) << 7
        << QList<QDate>{QDate(2028, 1, 1), QDate(2029, 1, 1), QDate(2030, 1, 1)};
    // The loan starts on 22 December, after the first of the month, yet its own month still counts
    // and the payment ten days later takes the extra.
    QTest::newRow("yearly, the loan's own month")
        << yearly << QDate(2027, 1, 1) << QDate(2026, 12, 22) << 12
        << QList<QDate>{QDate(2027, 1, 1), QDate(2028, 1, 1), QDate(2029, 1, 1)};
    // With a payment in every month the extra waits for one in February itself: the loan's own
    // February does not pass it on to 15 March 2027, and the first is in 2028.
    QTest::newRow("monthly, the month's own payment")
        << int(PaymentFrequency::Monthly) << QDate(2027, 3, 15) << QDate(2027, 2, 15) << 2
        << QList<QDate>{QDate(2028, 2, 15), QDate(2029, 2, 15), QDate(2030, 2, 15)};
    QTest::newRow("weekly, the month's first payment")
        << int(PaymentFrequency::Weekly) << QDate(2027, 1, 5) << QDate() << 1
        << QList<QDate>{QDate(2027, 1, 5), QDate(2028, 1, 4), QDate(2029, 1, 2)};
}

void TestPaymentFrequency::yearlyExtraFallsOnTheNextPayment()
{
    QFETCH(int, frequency);
    QFETCH(QDate, first);
    QFETCH(QDate, loanDate);
    QFETCH(int, month);
    QFETCH(QList<QDate>, paid);
    AmortizationTerms terms = Loan(PaymentFrequency(frequency), Compounding::WithEachPayment, 120);
    terms.firstDate = first;
    terms.loanDate = loanDate;
    terms.yearlyExtra = 1000;
    terms.yearlyExtraMonth = month;
    const AmortizationSchedule schedule = Amortize(terms);
    QList<QDate> extras;
    for (const AmortizationRow &row : schedule.rows)
        if (row.extra != 0)
            extras << row.date;
    // mid() yields a shorter list if there are fewer than three extras, so the comparison fails
    // cleanly. Passing it also guarantees that extras is not empty when last() is called below.
    QCOMPARE(extras.mid(0, 3), paid);
    // Once a year, every year until the payoff.
    for (qsizetype i = 1; i < extras.size(); ++i)
        QCOMPARE(extras[i].year(), extras[i - 1].year() + 1);
    // The last extra may be a year before the payoff, because the loan can end before that year's
    // extra falls due.
    QVERIFY(extras.last().year() >= schedule.payoffDate().year() - 1);
}

void TestPaymentFrequency::unsoundChoices_data()
{
    // Zero or false in a column leaves that choice out, so each row sets just the combination that
    // has to be refused. The message column is a QString because Qt Test stores a streamed string
    // literal as one.
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("interestOnly");
    QTest::addColumn<double>("balloon");
    QTest::addColumn<int>("amortization");
    QTest::addColumn<double>("payment");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<int>("loanDaysAfterFirst");
    QTest::addColumn<EScheduleError::Reason>("reason");
    QTest::addColumn<QString>("message");

    using R = EScheduleError::Reason;
    const int monthly = int(PaymentFrequency::Monthly);
    QTest::newRow("interest-only as long as the term") << monthly << 300 << 0.0 << 0 << 0.0 << false << 0 << R::InterestOnlyTooLong
        << "The interest-only months must end before the term does: the term has 300 months.";
    // Interest-only months are counted in whole payments, rounded up: 289 / 12 is 24.08, hence 25
    // yearly payments, which is the whole 300-month term.
    QTest::newRow("interest-only rounded up to the whole term") << int(PaymentFrequency::Yearly) << 289 << 0.0 << 0 << 0.0 << false << 0
        << R::InterestOnlyTooLong << "The interest-only months must end before the term does: the term has 300 months.";
    // One cent above the principal, the smallest amount out of range.
    QTest::newRow("balloon above the loan") << monthly << 0 << 100000.01 << 0 << 0.0 << false << 0 << R::BalloonOutOfRange
        << "A balloon payment runs from $0.00 to the loan amount of $100,000.00.";
    QTest::newRow("amortization shorter than the term") << monthly << 0 << 0.0 << 120 << 0.0 << false << 0
        << R::AmortizationShorterThanTerm << "The amortization period runs from the term of 300 months to 999 months.";
    QTest::newRow("balloon and amortization") << monthly << 0 << 1000.0 << 360 << 0.0 << false << 0 << R::BalloonAndAmortization
        << "Give either a balloon amount or an amortization period longer than the term, not both.";
    QTest::newRow("interest-only paid in advance") << monthly << 12 << 0.0 << 0 << 0.0 << true << 0 << R::InterestOnlyAtStart
        << "Interest-only months need payments at the end of each period, when the interest is due.";
    QTest::newRow("first payment before the loan") << monthly << 0 << 0.0 << 0 << 0.0 << true << 1 << R::FirstBeforeLoanDate
        << "The first payment cannot fall before the loan's date.";
    // The test is made on the payment per period, not the monthly one given: half of 400.00 is
    // 200.00, against 100,000 x 0.06 / 26 = 230.77 of interest.
    QTest::newRow("half a monthly payment below two weeks' interest") << int(PaymentFrequency::AcceleratedBiweekly) << 0 << 0.0 << 0
        << 400.0 << false << 0 << R::PaymentBelowInterest
        << "A payment of $200.00 every two weeks does not cover the first period's interest of $230.77: the loan would never be paid off.";
}

void TestPaymentFrequency::unsoundChoices()
{
    QFETCH(int, frequency);
    QFETCH(int, interestOnly);
    QFETCH(double, balloon);
    QFETCH(int, amortization);
    QFETCH(double, payment);
    QFETCH(bool, atStart);
    QFETCH(int, loanDaysAfterFirst);
    QFETCH(EScheduleError::Reason, reason);
    QFETCH(QString, message);
    AmortizationTerms terms = Loan(PaymentFrequency(frequency));
    terms.interestOnlyMonths = interestOnly;
    terms.balloon = balloon;
    terms.amortizationMonths = amortization;
    // A zero from the table must not be stored as a given payment; left untouched, the payment is
    // worked out from the term.
    if (payment > 0)
        terms.payment = payment;
    if (atStart)
        terms.timing = PaymentTiming::StartOfPeriod;
    // Interest runs from the loan's date: the other rows have none, so their first period is a
    // whole one.
    if (loanDaysAfterFirst > 0)
        terms.loanDate = terms.firstDate.addDays(loanDaysAfterFirst);
    // The line after Amortize() is reached only if nothing was thrown, which is the failure this
    // test looks for.
    try {
        Amortize(terms);
        QFAIL("a schedule of an unsound loan");
    } catch (const EScheduleError &error) {
        QCOMPARE(error.reason, reason);
        // The locale is fixed so that the currency sign and separators in the text do not depend
        // on the machine's settings.
        QCOMPARE(ScheduleErrorText(error, QLocale(QLocale::English, QLocale::UnitedStates)), message);
    }
}

// Paid monthly, the loan keeps its compounding and timing: at the start of each period the
// first payment stays on its day, and a quarter of the yearly extras a week is spread over 12.
void TestPaymentFrequency::monthlyBaselineKeepsTheLoansChoices()
{
    // A weekly loan with both kinds of extra, so that each choice can be seen either to survive
    // the change to monthly payments or to be converted.
    AmortizationTerms terms = Loan(PaymentFrequency::Weekly, Compounding::SemiAnnually);
    terms.timing = PaymentTiming::StartOfPeriod;
    terms.monthlyExtra = 10;
    terms.yearlyExtra = 10;
    const AmortizationTerms monthly = MonthlyBaseline(terms);
    QCOMPARE(monthly.frequency, PaymentFrequency::Monthly);
    QCOMPARE(monthly.compounding, Compounding::SemiAnnually);
    QCOMPARE(monthly.timing, PaymentTiming::StartOfPeriod);
    QCOMPARE(monthly.firstDate, QDate(2027, 1, 1));
    // 52 x 10.00 / 12 = 43.333...
    QCOMPARE(monthly.monthlyExtra, 43.33);
    // Due once a year whatever the frequency, so it is carried over without conversion.
    QCOMPARE(monthly.yearlyExtra, 10.0);
    // The Canadian loan's 639.81, a period sooner: 636.662... (divided by 1.0049386...).
    const AmortizationSchedule schedule = Amortize(WithoutExtras(monthly));
    QCOMPARE(schedule.levelPayment, Cents(63666));
}

// Supplies the program's entry point for this class. The moc include after it is needed because a
// class with Q_OBJECT is defined in this .cpp and not in a header; its meta-object code has to be
// compiled where the class is visible.
MRT_CORE_TEST_MAIN(TestPaymentFrequency)
#include "tst_payment_frequency.moc"
