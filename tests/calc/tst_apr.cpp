/*
 * Checks the APR solver and the date counting under it against figures worked out apart from them.
 * Payment dates become whole unit periods and an odd fraction, the solver finds the rate at which
 * the discounted payments equal the amount financed, and its answer is held against hand-worked
 * roots, a long double bisection or the loan's own periodic rate. The solver takes money in cents
 * and returns percent a year. The sweeps hand the same counted times to solver and reference, so a
 * wrong count shows in the date tables, not there.
 */
#include "calc/amortization.h"
#include "calc/apr.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Test data goes by metatype; the declarations let addColumn and QFETCH carry these enums as
// columns.
Q_DECLARE_METATYPE(UnitPeriod)
Q_DECLARE_METATYPE(EAprError::Reason)

namespace {

// The equation solved apart from the program: every payment discounted on its own with powl,
// the root halved out of [0, 10] per period in long double until the halves are its last bits.
long double ReferenceApr(Cents amountFinanced, const std::vector<AprPayment> &payments, UnitPeriod unit)
{
    // With positive payments the sum does not rise as i grows, which is what lets the root be
    // halved out. For 105000 cents due after one and a half periods, i = 0.032971 gives 105000 /
    // (1.0164855 * 1.032971), about 100000.
    auto presentValue = [&](long double i) {
        long double sum = 0;
        for (const AprPayment &payment : payments)
            sum += static_cast<long double>(payment.amount)
                   / ((1 + static_cast<long double>(payment.time.fraction) * i) * std::pow(1 + i, payment.time.periods));
        return sum;
    };
    long double low = 0;
    // Ten is 1000 % a period, well above what the sweeps reach. A root outside the range is not
    // reported: the halves just close on the nearer end, so callers must first see that the
    // payments exceed the amount financed.
    long double high = 10;
    // 72 halvings bring the width of 10 down to 10 / 2^72, about 2e-21, far below the 1e-9 points
    // the tests allow.
    for (int pass = 0; pass < 72; ++pass) {
        // Payments still worth more than the amount financed mean the rate tried is too low, so
        // the lower end moves up; otherwise the upper end comes down.
        const long double middle = (low + high) / 2;
        (presentValue(middle) > amountFinanced ? low : high) = middle;
    }
    // The rate per period is multiplied by the periods in a year, not compounded, because that is
    // how an APR is stated: 0.5 % a month is 6 %.
    return (low + high) / 2 * 100 * UnitPeriodsPerYear(unit);
}

// A period's length in days or months, to lay payments out one unit period apart.
QDate Step(QDate first, UnitPeriod unit, int index)
{
    switch (unit) {
    case UnitPeriod::Week:
        return first.addDays(7 * index);
    case UnitPeriod::TwoWeeks:
        return first.addDays(14 * index);
    case UnitPeriod::HalfMonth:
        // An odd index adds 15 days after the whole months: index 3 from 25 March is 25 April and
        // 15 days, 10 May.
        return first.addMonths(index / 2).addDays(index % 2 * 15);
    case UnitPeriod::Month:
        // Each date is stepped from the first, not from the one before, so a clipped month end
        // does not stay clipped: 31 January gives 28 February at index 1 and 31 March at index 2.
        return first.addMonths(index);
    case UnitPeriod::Quarter:
        return first.addMonths(3 * index);
    case UnitPeriod::Year:
        return first.addYears(index);
    }
    // Reached only by a value that none of the cases names, so that the function still returns a
    // date.
    return first;
}

// The tenth exists in every month, so stepping whole months from it is not clipped at a month end.
const QDate LoanDate(2027, 3, 10);

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills a
// table first, and the slot of the same name then runs once for each row.
class TestApr : public QObject
{
    Q_OBJECT

private slots:
    void monthsLaterAsAddMonths();
    void periodsBetween_data();
    void periodsBetween();
    void workedExampleByHand();
    void levelLoanWithoutChargesIsItsNoteRate();
    void sweepAgainstReference();
    void scheduleSweepAgainstReference();
    void singlePayment_data();
    void singlePayment();
    void noteRateForEveryFirstDate();
    void noApr_data();
    void noApr();
};

// The quick month steps land where QDate::addMonths does, month ends and leap days included.
void TestApr::monthsLaterAsAddMonths()
{
    // The 731 starting days hold a common and a leap year. Forty months either way reach from
    // September 2023 to April 2032, so the steps cross year ends in both directions and meet the
    // leap Februaries of 2024, 2028 and 2032.
    for (QDate date(2027, 1, 1); date < QDate(2029, 1, 1); date = date.addDays(1))
        for (int months = -40; months <= 40; ++months)
            if (MonthsLater(date.year(), date.month(), date.day(), months) != date.addMonths(months))
                QFAIL(qPrintable(date.toString(Qt::ISODate) + QStringLiteral(" and %1 months").arg(months)));
}

// Whole periods are counted back from the payment, and the days left over lie at the start, next
// to the loan date. The fraction is those days over the period's length, with a month taken as 30
// days.
void TestApr::periodsBetween_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("payment");
    QTest::addColumn<UnitPeriod>("unit");
    QTest::addColumn<int>("dueDay"); // 0: the start's day
    QTest::addColumn<int>("periods");
    QTest::addColumn<double>("fraction");

    QTest::newRow("a month to the day") << QDate(2027, 1, 15) << QDate(2027, 2, 15) << UnitPeriod::Month << 0 << 1 << 0.0;
    // One month back from 15 February is 15 January, which leaves the 10 days from the 5th.
    QTest::newRow("a month and ten days") << QDate(2027, 1, 5) << QDate(2027, 2, 15) << UnitPeriod::Month << 0 << 1
                                          << 10.0 / 30;
    // A month back from 1 February is 1 January, before the start, so no whole period fits and all
    // 12 days are odd.
    QTest::newRow("short first month") << QDate(2027, 1, 20) << QDate(2027, 2, 1) << UnitPeriod::Month << 0 << 0
                                       << 12.0 / 30;
    QTest::newRow("month end measured back") << QDate(2027, 1, 31) << QDate(2027, 3, 31) << UnitPeriod::Month << 0 << 2
                                             << 0.0;
    // February's last day stands for a later due day: a month from the 30th of January.
    QTest::newRow("back from February's end") << QDate(2027, 1, 30) << QDate(2027, 2, 28) << UnitPeriod::Month << 0 << 1
                                              << 0.0;
    // Two months back from 28 February would be 28 December, before the loan. Taking the due day
    // as the 31st, from the start, makes it 31 December and two whole months.
    QTest::newRow("month end to month end") << QDate(2026, 12, 31) << QDate(2027, 2, 28) << UnitPeriod::Month << 0 << 2
                                            << 0.0;
    QTest::newRow("a series on the 30th in February") << QDate(2026, 12, 30) << QDate(2027, 2, 28) << UnitPeriod::Month
                                                      << 30 << 2 << 0.0;
    // Here the given due day keeps February's last day from standing for the 31st. One month back
    // is 28 January, two would be 28 December, before the loan, so 28 days are left from 31
    // December.
    QTest::newRow("a series on the 28th after a loan on the 31st")
        << QDate(2026, 12, 31) << QDate(2027, 2, 28) << UnitPeriod::Month << 28 << 1 << 28.0 / 30;
    QTest::newRow("a series on the 29th in a leap February") << QDate(2028, 1, 29) << QDate(2028, 3, 29)
                                                             << UnitPeriod::Month << 29 << 2 << 0.0;
    // The due day holds for quarters too: three months back from 28 February is 30 November, not
    // the 28th.
    QTest::newRow("a quarter from a month end") << QDate(2026, 11, 30) << QDate(2027, 2, 28) << UnitPeriod::Quarter << 30
                                                << 1 << 0.0;
    QTest::newRow("thirty years") << QDate(2027, 1, 1) << QDate(2057, 1, 1) << UnitPeriod::Month << 0 << 360 << 0.0;
    QTest::newRow("weeks and days") << QDate(2027, 1, 1) << QDate(2027, 1, 24) << UnitPeriod::Week << 0 << 3 << 2.0 / 7;
    QTest::newRow("two weeks and days") << QDate(2027, 1, 1) << QDate(2027, 1, 24) << UnitPeriod::TwoWeeks << 0 << 1
                                        << 9.0 / 14;
    // One month back from 20 February is 20 January, 19 days after the start. Those hold one more
    // half month of 15 days, so three periods and 4 days.
    QTest::newRow("half months") << QDate(2027, 1, 1) << QDate(2027, 2, 20) << UnitPeriod::HalfMonth << 0 << 3
                                 << 4.0 / 15;
    // Four months back is 11 January with 10 days left. Three of the months make the quarter; the
    // fourth counts as 30 days, so 40 of 90.
    QTest::newRow("quarter and a month") << QDate(2027, 1, 1) << QDate(2027, 5, 11) << UnitPeriod::Quarter << 0 << 1
                                         << 40.0 / 90;
    // A year's rest counts whole months over 12, else days over 365 (not 30-day months over 360).
    QTest::newRow("year and three months") << QDate(2027, 1, 1) << QDate(2028, 4, 1) << UnitPeriod::Year << 0 << 1
                                           << 3.0 / 12;
    QTest::newRow("a year and ten days") << QDate(2027, 1, 1) << QDate(2028, 1, 11) << UnitPeriod::Year << 0 << 1
                                         << 10.0 / 365;
    // 1 January to 15 June is not a whole number of months, so the actual days count: 151 to the
    // end of May and 14 more.
    QTest::newRow("part of a year in days") << QDate(2027, 1, 1) << QDate(2027, 6, 15) << UnitPeriod::Year << 0 << 0
                                            << 165.0 / 365;
    // The 30th of September stands for the 31st, so this is six whole months and takes the share
    // of 12, not days over 365.
    QTest::newRow("part of a year in months, month end to month end")
        << QDate(2027, 3, 31) << QDate(2027, 9, 30) << UnitPeriod::Year << 0 << 0 << 6.0 / 12;
    QTest::newRow("paid on the loan date") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << UnitPeriod::Month << 0 << 0 << 0.0;
}

void TestApr::periodsBetween()
{
    QFETCH(QDate, start);
    QFETCH(QDate, payment);
    QFETCH(UnitPeriod, unit);
    QFETCH(int, dueDay);
    QFETCH(int, periods);
    QFETCH(double, fraction);
    const PeriodTime time = PeriodsBetween(start, payment, unit, dueDay);
    QCOMPARE(time.periods, periods);
    // QCOMPARE on doubles allows a small relative difference, which shrinks to nothing at zero:
    // the rows with a fraction of 0.0 need exactly zero.
    QCOMPARE(time.fraction, fraction);
    // The fraction is also kept as two whole numbers, which must agree with it. The denominator
    // has to be set even without odd days, since 0 / 0 would fail the comparison.
    QCOMPARE(double(time.oddNumerator) / time.oddDenominator, fraction);
}

// $1,000.00 financed, repaid by $1,050.00 one month and 15 days later: (1 + i/2)(1 + i) = 1.05,
// so i^2 + 3i - 0.1 = 0, i = (sqrt(9.4) - 3) / 2 a month, 12 i a year: 39.5651660107... %.
void TestApr::workedExampleByHand()
{
    // One month back from 16 February is 16 January, 15 days after the loan, half a 30-day month.
    // The two checks below pin that first, so a failure in the rate points at the solving.
    const std::vector<AprPayment> payments{{105000, PeriodsBetween(QDate(2027, 1, 1), QDate(2027, 2, 16), UnitPeriod::Month)}};
    QCOMPARE(payments[0].time.periods, 1);
    QCOMPARE(payments[0].time.fraction, 0.5);
    const double expected = 12 * (std::sqrt(9.4L) - 3) / 2 * 100;
    // Guards the expected value itself: the closed formula must give the digits worked out above
    // before the solver is held to it.
    QVERIFY(std::fabs(expected - 39.5651660107) < 1e-9);
    QVERIFY(std::fabs(AnnualPercentageRate(100000, payments, UnitPeriod::Month) - expected) < 1e-9);
}

// Without points, fees or odd days the APR is the note rate, up to what the payment's cents move.
void TestApr::levelLoanWithoutChargesIsItsNoteRate()
{
    AmortizationTerms terms;
    // The terms take the principal in whole currency units, while the solver below gets the same
    // loan in cents, 10000000.
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 360;
    terms.firstDate = QDate(2027, 2, 1);
    const AmortizationSchedule schedule = Amortize(terms);
    const double apr = AnnualPercentageRate(10000000, SchedulePayments(schedule, QDate(2027, 1, 1), UnitPeriod::Month),
                                            UnitPeriod::Month);
    // Half a unit in the third decimal, the places an APR is shown with; cent rounding of the
    // payments must stay inside it.
    QVERIFY2(std::fabs(apr - 8.75) < 0.0005, qPrintable(QString::number(apr, 'f', 9)));
}

// Level payments a unit period apart after an odd first period, for every unit period, over terms,
// rates and amounts financed below the loan by points and fees.
void TestApr::sweepAgainstReference()
{
    // The lists below multiply out to 1620 loans, from a single payment up to 520, with charges
    // given as a share of the loan: 0.075 takes 18,750.00 off 250,000.00.
    const UnitPeriod units[] = {UnitPeriod::Month, UnitPeriod::Week, UnitPeriod::TwoWeeks,
                                UnitPeriod::HalfMonth, UnitPeriod::Quarter, UnitPeriod::Year};
    const int counts[] = {1, 2, 12, 60, 360, 520};
    const double rates[] = {0.001, 3.25, 6.875, 29.99, 150};
    const double charges[] = {0, 0.001, 0.075};
    const int oddDays[] = {0, 9, 29};
    double worst = 0;
    for (UnitPeriod unit : units)
        for (int count : counts)
            for (double rate : rates)
                for (double charge : charges)
                    for (int odd : oddDays) {
                        const long double i = rate / 100 / UnitPeriodsPerYear(unit);
                        const Cents loan = 25000000;
                        // The level payment of an annuity. It divides by zero at a rate of 0, so
                        // the lowest rate in the list is just above it. The odd days are left out,
                        // so the rate put in is not the APR expected; the reference supplies that.
                        const long double level =
                            loan * i / (1 - std::pow(1 + i, -count));
                        // The first payment falls one unit period and the odd days after the loan;
                        // the later ones follow it at whole steps.
                        const QDate first = Step(LoanDate, unit, 1).addDays(odd);
                        std::vector<AprPayment> payments;
                        Cents paid = 0;
                        for (int k = 0; k < count; ++k) {
                            // An odd last payment where the cents of the level one add up.
                            const Cents amount = k + 1 < count ? Cents(std::llround(level)) : Cents(std::llround(level * 1.1L)) + 1;
                            // Every payment is timed from the loan date, not from the payment
                            // before, as the discounting needs.
                            payments.push_back({amount, PeriodsBetween(LoanDate, Step(first, unit, k), unit)});
                            paid += amount;
                        }
                        const Cents financed = loan - Cents(std::llround(loan * charge));
                        // Payments that do not exceed the amount financed have no rate above zero:
                        // the solver would throw and the reference would close on 0.
                        if (paid <= financed)
                            continue;
                        const double apr = AnnualPercentageRate(financed, payments, unit);
                        // Both get the same payments with their counted times, so any difference
                        // comes from the solving.
                        const long double reference = ReferenceApr(financed, payments, unit);
                        const double error = double(std::fabs(apr - reference));
                        worst = std::max(worst, error);
                        if (error >= 1e-9)
                            QFAIL(qPrintable(QStringLiteral("%1 payments at %2 %, unit %3, charge %4, %5 odd days: "
                                                            "%6 against %7")
                                                 .arg(count).arg(rate).arg(int(unit)).arg(charge).arg(odd)
                                                 .arg(apr, 0, 'f', 12).arg(double(reference), 0, 'f', 12)));
                    }
    // Printed when every loan passed, to show how much of the 1e-9 allowance is used.
    qInfo("largest difference from the reference: %.3g percentage points", worst);
}

// Real schedules in exact cents, with their odd last payment, dated from a loan date before
// the first payment.
void TestApr::scheduleSweepAgainstReference()
{
    for (int months : {6, 36, 120, 360})
        for (double rate : {0.0, 2.5, 7.125, 18.0})
            for (int oddDays : {0, 14, 25}) {
                AmortizationTerms terms;
                // Uneven cents in the principal make it unlikely that the payments come out even,
                // so the last one differs.
                terms.principal = 187654.32;
                terms.annualPercent = rate;
                terms.months = months;
                terms.firstDate = QDate(2027, 4, 1);
                const AmortizationSchedule schedule = Amortize(terms);
                // The schedule is built without a loan date, so its amounts stay the same. Moving
                // the start back from 1 March to 15 or 4 February only puts odd days before the
                // first whole month.
                const QDate start = QDate(2027, 3, 1).addDays(-oddDays);
                const std::vector<AprPayment> payments = SchedulePayments(schedule, start, UnitPeriod::Month);
                // Charges lower the amount financed and leave the payments as they are, so one
                // list serves all four.
                for (Cents charges : {Cents(0), Cents(1), Cents(375000), Cents(1234567)}) {
                    const Cents financed = ToCents(terms.principal) - charges;
                    // A 0 % loan without charges repays just what was lent and has no APR to find.
                    // One cent of charges is enough to give it one, close to zero.
                    if (schedule.totalPaid <= financed)
                        continue;
                    const double apr = AnnualPercentageRate(financed, payments, UnitPeriod::Month);
                    const long double reference = ReferenceApr(financed, payments, UnitPeriod::Month);
                    QVERIFY2(std::fabs(apr - reference) < 1e-9,
                             qPrintable(QStringLiteral("%1 months at %2 %, %3 odd days, charges %4: %5 against %6")
                                            .arg(months).arg(rate).arg(oddDays).arg(charges)
                                            .arg(apr, 0, 'f', 12).arg(double(reference), 0, 'f', 12)));
                }
            }
}

void TestApr::singlePayment_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("payment");
    QTest::addColumn<Cents>("repaid");
    QTest::addColumn<double>("apr");
    // $1,000.00 lent, one payment: the term is the unit period, up to a year.
    // 2 % over a quarter, 12 / 3 of them a year.
    QTest::newRow("three months") << QDate(2027, 1, 31) << QDate(2027, 4, 30) << Cents(102000) << 8.0;
    // 1 % over 45 days, 365 / 45 of them a year: 8.1111... %.
    QTest::newRow("45 days") << QDate(2027, 1, 1) << QDate(2027, 2, 15) << Cents(101000) << 100.0 * 365 / 45 / 100;
    // The longest term that is itself the unit period: 8 % over it, once a year.
    QTest::newRow("a year") << QDate(2027, 1, 1) << QDate(2028, 1, 1) << Cents(108000) << 8.0;
    // Beyond a year the unit period is a year: (1 + i/2)(1 + i) = 1.12, i^2 + 3i - 0.24 = 0,
    // i = (sqrt(9.96) - 3) / 2 = 7.797338380595... %.
    QTest::newRow("eighteen months") << QDate(2027, 1, 1) << QDate(2028, 7, 1) << Cents(112000) << 7.797338380595;
    // (1 + 10 i / 365)(1 + i) = 1.09: 8.739631690112... %.
    QTest::newRow("a year and ten days") << QDate(2027, 1, 1) << QDate(2028, 1, 11) << Cents(109000) << 8.739631690112;
}

void TestApr::singlePayment()
{
    QFETCH(QDate, start);
    QFETCH(QDate, payment);
    QFETCH(Cents, repaid);
    QFETCH(double, apr);
    AmortizationSchedule schedule;
    // The expected figures hold only if the payment's own term sets the unit period, not this
    // frequency. Counted in months, 2 % over three months would give about 7.95 %, not 8.
    schedule.frequency = PaymentFrequency::Monthly;
    AmortizationRow row;
    row.number = 1;
    row.date = payment;
    row.payment = repaid;
    schedule.rows.push_back(row);
    const double found = ScheduleAnnualPercentageRate(100000, schedule, start);
    QVERIFY2(std::fabs(found - apr) < 1e-9, qPrintable(QString::number(found, 'f', 12)));
}

// A loan without points or fees has its periodic rate times its periods a year as its APR (its
// note rate, compounded with each payment) for every frequency, timing, compounding and first
// payment the window takes, to the APR's three decimals: the first period charges what the APR
// counts. Twice a month, Appendix J counts 30 days a month from the loan's day, so halves that
// are not 15 such days apart (a loan on the 14th, payments on the 13th and the 28th) move the
// APR by up to about a hundredth of a point.
void TestApr::noteRateForEveryFirstDate()
{
    const PaymentFrequency frequencies[] = {
        PaymentFrequency::Monthly,   PaymentFrequency::Weekly, PaymentFrequency::Biweekly,
        PaymentFrequency::SemiMonthly, PaymentFrequency::Quarterly, PaymentFrequency::Yearly,
        PaymentFrequency::AcceleratedBiweekly, PaymentFrequency::AcceleratedWeekly};
    const Compounding compoundings[] = {Compounding::WithEachPayment, Compounding::Monthly, Compounding::SemiAnnually,
                                        Compounding::Annually};
    // The 31st is clipped in shorter months, and from 14 December the first payment moves over a
    // year's end and the leap February of 2028.
    const QDate loanDates[] = {QDate(2027, 1, 31), QDate(2027, 12, 14)};
    double worst = 0;
    double worstHalfMonths = 0;
    int checked = 0;
    // First payments are tried daily up to 40 days after the loan, where the odd days matter most,
    // then every 47 days up to 792. That is 57 dates, and 7296 loans over all the choices.
    for (const PaymentFrequency frequency : frequencies)
        for (const Compounding compounding : compoundings)
            for (const PaymentTiming timing : {PaymentTiming::EndOfPeriod, PaymentTiming::StartOfPeriod})
                for (const QDate loanDate : loanDates)
                    for (int days = 0; days <= 800; days += days < 40 ? 1 : 47) {
                        AmortizationTerms terms;
                        terms.principal = 250000;
                        terms.annualPercent = 8.75;
                        // Yearly payments get ten years, since 48 months would hold just four of
                        // them.
                        terms.months = frequency == PaymentFrequency::Yearly ? 120 : 48;
                        terms.frequency = frequency;
                        terms.compounding = compounding;
                        terms.timing = timing;
                        terms.loanDate = loanDate;
                        terms.firstDate = loanDate.addDays(days);
                        const AmortizationSchedule schedule = Amortize(terms);
                        const std::optional<double> apr = ScheduleApr(terms, schedule);
                        // Must come before the dereferences below: an empty result ends the test
                        // here.
                        QVERIFY(apr);
                        // Taken from the schedule's periodic rate, not from 8.75, because
                        // compounding at another interval than the payments changes the rate a
                        // period is charged.
                        const double expected = double(schedule.rate.value()) * PaymentsPerYear(frequency) * 100;
                        const double error = std::fabs(*apr - expected);
                        // Twice-monthly loans keep their own worst figure and limit, so their
                        // wider spread can't hide a drift in the other frequencies.
                        const bool halfMonths = frequency == PaymentFrequency::SemiMonthly;
                        (halfMonths ? worstHalfMonths : worst) = std::max(halfMonths ? worstHalfMonths : worst, error);
                        if (error >= (halfMonths ? 0.015 : 0.0005))
                            QFAIL(qPrintable(QStringLiteral("frequency %1, compounding %2, timing %3, loan %4, first %5: "
                                                            "APR %6 against %7")
                                                 .arg(int(frequency)).arg(int(compounding)).arg(int(timing))
                                                 .arg(loanDate.toString(Qt::ISODate), terms.firstDate.toString(Qt::ISODate))
                                                 .arg(*apr, 0, 'f', 6).arg(expected, 0, 'f', 6)));
                        ++checked;
                    }
    qInfo("%d loans: largest difference %.2g points, twice a month %.2g points", checked, worst, worstHalfMonths);
}

void TestApr::noApr_data()
{
    QTest::addColumn<Cents>("financed");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<EAprError::Reason>("reason");
    QTest::newRow("fees eat the whole loan") << Cents(0) << Cents(10000) << EAprError::Reason::NothingFinanced;
    QTest::newRow("fees beyond the loan") << Cents(-500) << Cents(10000) << EAprError::Reason::NothingFinanced;
    // Twelve payments of 10000 come to 120000, less than the 130000 financed, so even a rate of
    // zero leaves a rest.
    QTest::newRow("payments fall short") << Cents(130000) << Cents(10000) << EAprError::Reason::NeverRepaid;
    // One cent against twelve payments of 1,000,000.00: a root exists, but it lies beyond what the
    // solver will report.
    QTest::newRow("beyond any rate") << Cents(1) << Cents(100000000) << EAprError::Reason::TooHigh;
}

void TestApr::noApr()
{
    QFETCH(Cents, financed);
    QFETCH(Cents, payment);
    QFETCH(EAprError::Reason, reason);
    std::vector<AprPayment> payments;
    // Twelve payments at whole periods 1 to 12 with nothing odd, so the amounts alone decide which
    // reason is given.
    for (int k = 1; k <= 12; ++k)
        payments.push_back({payment, {k, 0}});
    try {
        AnnualPercentageRate(financed, payments, UnitPeriod::Month);
        // Reached when nothing was thrown, which would otherwise let the test pass without a
        // check.
        QFAIL("an APR where the loan has none");
    } catch (const EAprError &error) {
        QCOMPARE(error.reason, reason);
        // Just the opening words are fixed; the rest of the message may change with the reason.
        QVERIFY(error.message().startsWith(QStringLiteral("No APR")));
    }
}

// No application object is made, as nothing here needs an event loop. The moc file must be
// included below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_APPLESS_MAIN(TestApr)
#include "tst_apr.moc"
