/*
 * Checks how a schedule follows changes of the loan's rate, recast or with the payment kept.
 * Amortize is held against reference results from a data file, then against its own rows, its
 * refusals and their messages. The later tests take the terms built by FixedThenVariable,
 * RisingRates and MonthlyBaseline through Amortize as well, so what counts is the schedule they
 * lead to. Throughout, a change covers whole periods: a payment number names the first payment at
 * the new rate, and a date takes effect with the first period to begin on or after it.
 */
#include "calc/amortization.h"
#include "calc/rate_scenarios.h"
#include "tests/calc/reference_schedule.h"
#include "tests/support/core_test_main.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(EScheduleError::Reason)
Q_DECLARE_METATYPE(AmortizationTerms)
Q_DECLARE_METATYPE(PaymentFrequency)
Q_DECLARE_METATYPE(PaymentTiming)

namespace {

// 300,000 at 6 % over 30 years, paid on the 15th from January 2027.
AmortizationTerms Loan(std::vector<RateChange> changes = {}, RateChangeRule rule = RateChangeRule::Recast)
{
    // Payment n falls n - 1 months after 15 January 2027: payment 60 on 15 December 2031, payment
    // 61 on 15 January 2032, payment 360 on 15 December 2056. The expected payment numbers below
    // rest on this.
    AmortizationTerms terms;
    terms.principal = 300000;
    terms.annualPercent = 6;
    terms.months = 360;
    terms.firstDate = QDate(2027, 1, 15);
    terms.rateChanges = std::move(changes);
    terms.rateChangeRule = rule;
    return terms;
}

// The payment number the rate first stands at `thousandths`; 0 where it never does.
int FirstAt(const AmortizationSchedule &schedule, std::int64_t thousandths)
{
    // Rates are compared as whole thousandths of a percent, 7.125 % being 7125, so no rounding of
    // doubles comes in. Payments count from 1, which leaves 0 free for a rate that is not found.
    for (const AmortizationRow &row : schedule.rows)
        if (row.rateThousandths == thousandths)
            return row.number;
    return 0;
}

} // namespace

class TestRateChanges : public QObject
{
    Q_OBJECT

private slots:
    void referenceSchedules_data();
    void referenceSchedules();
    void aChangeWithinAPeriodAppliesFromTheNext_data();
    void aChangeWithinAPeriodAppliesFromTheNext();
    void eachRowCarriesItsRate();
    void unsoundChanges_data();
    void unsoundChanges();
    void aChangePastAPayoffTheExtrasBringForwardDoesNotCome();
    void messagesNameTheChange_data();
    void messagesNameTheChange();
    void fixedThenVariable_data();
    void fixedThenVariable();
    void risingRates_data();
    void risingRates();
    void monthlyComparisonKeepsTheChangesInTime_data();
    void monthlyComparisonKeepsTheChangesInTime();
};

// Loans whose rate changes, recast or with the payment kept, worked out apart from the program in
// exact fractions by data/rate_change_schedules.py.
void TestRateChanges::referenceSchedules_data()
{
    // QFINDTESTDATA looks for the file in several places, the source directory among them, so the
    // test does not depend on the working directory. The rows must come with the columns loan and
    // expected, which the test fetches as byte arrays.
    AddReferenceRows(QFINDTESTDATA("data/rate_change_schedules.txt"));
}

// Both columns are fields parted by single spaces. The terms start from ReferenceTerms, and the
// last three of the loan's 16 fields are added here: the one-off, the rule and the changes. The
// sizes are checked before the fields are used, so that a malformed row fails instead of being
// read past its end.
void TestRateChanges::referenceSchedules()
{
    QFETCH(QByteArray, loan);
    QFETCH(QByteArray, expected);
    const QList<QByteArray> in = loan.split(' ');
    const QList<QByteArray> out = expected.split(' ');
    QCOMPARE(in.size(), 16);

    AmortizationTerms terms = ReferenceTerms(in);
    const Cents principal = in[4].toLongLong();
    // A one-off is written as payment:cents, with a dash for none: 40:1000000 is 10,000 with
    // payment 40.
    if (in[13] != "-") {
        const QList<QByteArray> oneOff = in[13].split(':');
        terms.oneOffExtras = {OneOffExtra(oneOff[0].toInt(), oneOff[1].toDouble() / 100)};
    }
    terms.rateChangeRule = in[14] == "keep" ? RateChangeRule::KeepPayment : RateChangeRule::Recast;
    // A change is written as when:rate, the rate in thousandths of a percent: 61:7500 is 7.5 %
    // from payment 61. Payment numbers hold no dash, so a dash marks a date. The 2 passed along
    // with a date does not place the change; the date does.
    for (const QByteArray &change : in[15].split(',')) {
        const QList<QByteArray> parts = change.split(':');
        const double percent = parts[1].toDouble() / 1000;
        terms.rateChanges.push_back(parts[0].contains('-') ? RateChange(2, percent, Iso(parts[0]))
                                                           : RateChange(parts[0].toInt(), percent));
    }

    // A refused loan has the payment of the offending change as its second field. The one refusal
    // expected from the reference loans is a kept payment that falls short of the new interest.
    if (out[0] == "refused") {
        try {
            Amortize(terms);
            QFAIL("a kept payment below the new interest gave a schedule");
        } catch (const EScheduleError &error) {
            QCOMPARE(error.reason, EScheduleError::Reason::ChangeBelowInterest);
            QCOMPARE(error.changePayment, out[1].toInt());
        }
        return;
    }
    QCOMPARE(out.size(), 9);
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.months(), out[0].toInt());
    QCOMPARE(schedule.totalInterest, out[1].toLongLong());
    QCOMPARE(schedule.totalPaid, out[2].toLongLong());
    QCOMPARE(schedule.totalExtra, out[3].toLongLong());
    QCOMPARE(schedule.rows.back().payment, out[4].toLongLong());
    QCOMPARE(schedule.payoffDate(), Iso(out[5]));
    // Plain totals miss an error that moves a cent from one payment to another. Weighting each
    // amount by its payment number shows it: a cent moved from payment 10 to payment 11 leaves the
    // total alone but raises the weighted sum by 1.
    Cents weightedInterest = 0;
    Cents weightedPayment = 0;
    QList<QByteArray> atChanges;
    for (const AmortizationRow &row : schedule.rows) {
        weightedInterest += row.number * row.interest;
        weightedPayment += row.number * row.payment;
        // The payments at the changes, in order, tell a recast from a kept payment and show that
        // each change came.
        if (row.rateChanged)
            atChanges.append(QByteArray::number(row.payment));
    }
    QCOMPARE(weightedInterest, out[6].toLongLong());
    QCOMPARE(weightedPayment, out[7].toLongLong());
    QCOMPARE(atChanges.join(','), out[8]);
    QCOMPARE(schedule.rows.back().balance, Cents(0));
    // The total paid includes the extras, so it must equal the principal and the interest with
    // nothing added for them.
    QCOMPARE(schedule.totalPaid, principal + schedule.totalInterest);
}

void TestRateChanges::aChangeWithinAPeriodAppliesFromTheNext_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstAtTheNewRate");
    // Payments fall on the 15th: payment 30 on 15 June 2029, 31 on 15 July.
    QTest::newRow("on a payment's day: from the next payment") << QDate(2029, 6, 15) << 31;
    QTest::newRow("the day after a payment: a period later") << QDate(2029, 6, 16) << 32;
    QTest::newRow("the day before a payment: from the one after it") << QDate(2029, 7, 14) << 32;
    QTest::newRow("before the first payment: from the second") << QDate(2026, 1, 1) << 2;
}

void TestRateChanges::aChangeWithinAPeriodAppliesFromTheNext()
{
    QFETCH(QDate, date);
    QFETCH(int, firstAtTheNewRate);
    const AmortizationSchedule schedule = Amortize(Loan({RateChange(2, 7.125, date)}));
    QCOMPARE(FirstAt(schedule, 7125), firstAtTheNewRate);
    // Payment n is at index n - 1, and the one before it at n - 2. The earliest change comes with
    // payment 2, so both rows exist.
    const AmortizationRow &first = schedule.rows[std::size_t(firstAtTheNewRate - 1)];
    QVERIFY(first.rateChanged);
    const AmortizationRow &before = schedule.rows[std::size_t(firstAtTheNewRate - 2)];
    // The period before runs wholly at the old rate, the one that begins at the change at the new.
    QCOMPARE(before.interest, PeriodInterest(before.balance + before.principal, PeriodicRate{6000, 1200000}));
    // A periodic rate is a fraction: 6000 / 1200000 = 0.005, half a percent a month, and 7125 /
    // 1200000 = 0.0059375. The opening balance of the earlier period is its closing balance plus
    // the principal paid, which holds because this loan has no extras.
    QCOMPARE(first.interest, PeriodInterest(before.balance, PeriodicRate{7125, 1200000}));
}

void TestRateChanges::eachRowCarriesItsRate()
{
    // The later change is given first on purpose of the check: the schedule must come out in order
    // of payments, whatever the order of the list.
    const AmortizationSchedule schedule = Amortize(Loan({RateChange(121, 5.25), RateChange(61, 7.5)}));
    for (const AmortizationRow &row : schedule.rows) {
        const std::int64_t expected = row.number < 61 ? 6000 : row.number < 121 ? 7500 : 5250;
        QCOMPARE(row.rateThousandths, expected);
        QCOMPARE(row.rateChanged, row.number == 61 || row.number == 121);
    }
    QVERIFY(schedule.rateChanges());
    QVERIFY(!Amortize(Loan()).rateChanges());
    // A recast ends the loan with its term; the payment changes only at the changes.
    QCOMPARE(schedule.months(), 360);
    QCOMPARE(schedule.rows[59].payment, schedule.rows[0].payment);
    // Payment 61 is worked out anew at 7.5 % and must rise. Payment 120, the last before the next
    // change, must still be the same amount.
    QVERIFY(schedule.rows[60].payment > schedule.rows[59].payment);
    QCOMPARE(schedule.rows[119].payment, schedule.rows[60].payment);
}

// Each row is refused for one reason, and changePayment must name the payment at which the
// offending change would take effect, even where the change was given by date.
void TestRateChanges::unsoundChanges_data()
{
    using R = EScheduleError::Reason;
    QTest::addColumn<AmortizationTerms>("terms");
    QTest::addColumn<R>("reason");
    QTest::addColumn<int>("changePayment");
    const RateChangeRule keep = RateChangeRule::KeepPayment;
    // The limit is tested a thousandth of a percent above 1000, the finest step in which rates are
    // held.
    QTest::newRow("a rate above 1000 %") << Loan({RateChange(61, 1000.001)}) << R::ChangeRateOutOfRange << 61;
    QTest::newRow("a negative rate") << Loan({RateChange(61, -0.5)}) << R::ChangeRateOutOfRange << 61;
    QTest::newRow("a rate that is no number") << Loan({RateChange(61, qQNaN())}) << R::ChangeRateOutOfRange << 61;
    // The first period has the loan's own rate, so the earliest payment a change can name is 2.
    QTest::newRow("from the first payment") << Loan({RateChange(1, 7)}) << R::ChangeRateOutOfRange << 1;
    QTest::newRow("after the last payment") << Loan({RateChange(361, 7)}) << R::ChangeAfterPayoff << 361;
    // Payment 360 falls on 15 December 2056. The period running on 1 January 2057 would end with
    // payment 361, and the next would begin on 15 January, so the change would come with payment
    // 362.
    QTest::newRow("dated after the payoff") << Loan({RateChange(2, 7, QDate(2057, 1, 1))}) << R::ChangeAfterPayoff << 362;
    // At 3 % the kept 1,798.65 pays the loan off about 197 payments after payment 60, so payment
    // 300 is never reached. With a recast the loan would still run to payment 360.
    QTest::newRow("after a kept payment's payoff at a lower rate")
        << Loan({RateChange(61, 3), RateChange(300, 6)}, keep) << R::ChangeAfterPayoff << 300;
    QTest::newRow("two changes on one payment") << Loan({RateChange(61, 7), RateChange(61, 8)})
                                                << R::ChangesOnOnePayment << 61;
    // 10 December 2031 lies before payment 60 on the 15th, so the dated change takes effect with
    // payment 61, where the numbered one already is. The clash shows only once the date has been
    // turned into a payment.
    QTest::newRow("a number and a date on one payment")
        << Loan({RateChange(61, 7), RateChange(2, 8, QDate(2031, 12, 10))}) << R::ChangesOnOnePayment << 61;
    QTest::newRow("a kept payment below the new interest") << Loan({RateChange(121, 25)}, keep)
                                                           << R::ChangeBelowInterest << 121;
    // After payment 1 the balance is 299,701.35, and a month at 7.195 % costs 1,796.96. The kept
    // 1,798.65 covers that, so the reason is not ChangeBelowInterest, but the balance falls so
    // slowly that the loan is refused for its length.
    QTest::newRow("a kept payment a cent above the interest runs too long")
        << Loan({RateChange(2, 7.195)}, keep) << R::ChangeTooLong << 2;
}

void TestRateChanges::unsoundChanges()
{
    QFETCH(AmortizationTerms, terms);
    QFETCH(EScheduleError::Reason, reason);
    QFETCH(int, changePayment);
    // The schedule is made inside the try so that a missing refusal fails with the number of
    // payments it led to.
    try {
        const AmortizationSchedule schedule = Amortize(terms);
        QFAIL(qPrintable(QStringLiteral("a schedule of %1 payments").arg(schedule.months())));
    } catch (const EScheduleError &error) {
        QCOMPARE(error.reason, reason);
        QCOMPARE(error.changePayment, changePayment);
    }
}

// Without the extra the loan runs to payment 360, so a change at payment 300 is sound. The extra
// of 1,000 pays the loan off earlier, and the change is then passed over without the
// ChangeAfterPayoff that a change beyond the plain loan's end gets.
void TestRateChanges::aChangePastAPayoffTheExtrasBringForwardDoesNotCome()
{
    AmortizationTerms terms = Loan({RateChange(61, 7), RateChange(300, 9)});
    terms.monthlyExtra = 1000;
    const AmortizationSchedule schedule = Amortize(terms);
    QVERIFY(schedule.months() < 300);
    QCOMPARE(FirstAt(schedule, 9000), 0);
    QCOMPARE(FirstAt(schedule, 7000), 61);
}

// A message names a change the way it was given, by payment number in the first column and by date
// in the second, though both are held to a payment in the schedule. The 5,230.36 is a month at 25
// % on the balance after payment 120, about 251,057.
void TestRateChanges::messagesNameTheChange_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("belowInterest");
    QTest::addColumn<QString>("twoOnOne");
    QTest::newRow("en_US") << "en_US"
                           << "With the change to 25% from payment 121, the payment of $1,798.65 kept does not cover "
                              "the interest of $5,230.36: the loan would never be paid off."
                           << "The change to 8% from 12/10/2031 falls on a payment that another change of the rate has.";
    // The wording stays English, while numbers, currency and dates follow the locale. The spaces
    // before the percent and euro signs are no-break spaces, written as escapes because they look
    // like plain ones.
    QTest::newRow("de_DE") << "de_DE"
                           << QString::fromUtf8("With the change to 25\u00a0% from payment 121, the payment of "
                                                "1.798,65\u00a0\u20ac kept does not cover the interest of "
                                                "5.230,36\u00a0\u20ac: the loan would never be paid off.")
                           << QString::fromUtf8("The change to 8\u00a0% from 10.12.2031 falls on a payment that another "
                                                "change of the rate has.");
}

void TestRateChanges::messagesNameTheChange()
{
    QFETCH(QString, locale);
    QFETCH(QString, belowInterest);
    QFETCH(QString, twoOnOne);
    try {
        Amortize(Loan({RateChange(121, 25)}, RateChangeRule::KeepPayment));
        QFAIL("no refusal");
    } catch (const EScheduleError &error) {
        QCOMPARE(ScheduleErrorText(error, QLocale(locale)), belowInterest);
    }
    try {
        Amortize(Loan({RateChange(61, 7), RateChange(2, 8, QDate(2031, 12, 10))}));
        QFAIL("no refusal");
    } catch (const EScheduleError &error) {
        QCOMPARE(ScheduleErrorText(error, QLocale(locale)), twoOnOne);
    }
}

// The fixed years count from the loan's start, one period before the first payment when paying at
// the end of the period. Quarterly that is 15 October 2026; five years on is the day of payment
// 20, so the new rate comes with payment 21.
void TestRateChanges::fixedThenVariable_data()
{
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<PaymentTiming>("timing");
    QTest::addColumn<int>("firstAtTheNewRate");
    QTest::newRow("monthly: 60 payments fixed") << PaymentFrequency::Monthly << PaymentTiming::EndOfPeriod << 61;
    QTest::newRow("quarterly: 20 payments fixed") << PaymentFrequency::Quarterly << PaymentTiming::EndOfPeriod << 21;
    // 15 January 2027 less a week is 8 January; five years on, 8 January 2032 is the day of
    // payment 261, so 261 payments stay at the fixed rate.
    QTest::newRow("weekly: five years of weeks") << PaymentFrequency::Weekly << PaymentTiming::EndOfPeriod << 262;
    // Paid in advance, the loan starts on the day of payment 1. Five years on, 15 January 2032 is
    // the day of payment 61, so the new rate comes with payment 62.
    QTest::newRow("monthly in advance: 60 payments fixed") << PaymentFrequency::Monthly << PaymentTiming::StartOfPeriod
                                                           << 62;
}

void TestRateChanges::fixedThenVariable()
{
    QFETCH(PaymentFrequency, frequency);
    QFETCH(PaymentTiming, timing);
    QFETCH(int, firstAtTheNewRate);
    // The change to 9 % must go: FixedThenVariable replaces both the starting rate and the list of
    // changes, which the size of 1 below confirms.
    AmortizationTerms terms = Loan({RateChange(100, 9)});
    terms.frequency = frequency;
    terms.timing = timing;
    terms = FixedThenVariable(terms, 5, 3.875, 6.5);
    QCOMPARE(terms.annualPercent, 3.875);
    QCOMPARE(int(terms.rateChanges.size()), 1);
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.rows.front().rateThousandths, std::int64_t(3875));
    QCOMPARE(FirstAt(schedule, 6500), firstAtTheNewRate);
}

void TestRateChanges::risingRates_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("everyYears");
    QTest::addColumn<double>("cap");
    QTest::addColumn<QList<int>>("rates");
    QTest::addColumn<QList<int>>("firstPayments");
    // A step every two years comes after 24 monthly payments, so the first is at payment 25 and
    // the others follow 24 apart. From 6 % the fourth step reaches the cap of 10 %, and none comes
    // after it.
    QTest::newRow("a point every two years up to 10 %") << 1.0 << 2 << 10.0 << QList<int>{7000, 8000, 9000, 10000}
                                                         << QList<int>{25, 49, 73, 97};
    // The second step would give 9 % but is cut to the cap of 8 %.
    QTest::newRow("the last step stops at the cap") << 1.5 << 5 << 8.0 << QList<int>{7500, 8000}
                                                    << QList<int>{61, 121};
    // A third step would fall on payment 361, after the last of 360. It must be left out, since
    // Amortize refuses a change after the payoff.
    QTest::newRow("steps only while the loan runs") << 0.125 << 10 << 20.0 << QList<int>{6125, 6250}
                                                    << QList<int>{121, 241};
    QTest::newRow("at the cap already: no change") << 1.0 << 2 << 6.0 << QList<int>{} << QList<int>{};
}

void TestRateChanges::risingRates()
{
    QFETCH(double, points);
    QFETCH(int, everyYears);
    QFETCH(double, cap);
    QFETCH(QList<int>, rates);
    QFETCH(QList<int>, firstPayments);
    // The change to 1 % at payment 7 must be dropped by RisingRates; if it stayed, it would show
    // up as an extra entry in the lists collected below.
    const AmortizationTerms terms = RisingRates(Loan({RateChange(7, 1)}), points, everyYears, cap);
    const AmortizationSchedule schedule = Amortize(terms);
    QList<int> seenRates;
    QList<int> seenPayments;
    for (const AmortizationRow &row : schedule.rows) {
        if (row.rateChanged) {
            seenRates.append(int(row.rateThousandths));
            seenPayments.append(row.number);
        }
    }
    QCOMPARE(seenRates, rates);
    QCOMPARE(seenPayments, firstPayments);
}

// Payment 261 of a weekly loan comes after five years, while payment 261 of a monthly one comes
// after more than 21. A change carried over by number would therefore come far too late.
void TestRateChanges::monthlyComparisonKeepsTheChangesInTime_data()
{
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<int>("payment");
    QTest::newRow("weekly, five years on") << PaymentFrequency::Weekly << 261;
    QTest::newRow("every two weeks, ten years on") << PaymentFrequency::Biweekly << 261;
    QTest::newRow("quarterly, three years on") << PaymentFrequency::Quarterly << 13;
    QTest::newRow("accelerated weekly, a year on") << PaymentFrequency::AcceleratedWeekly << 53;
}

// The comparison with monthly payments changes the rate at the same time, not at the same number.
void TestRateChanges::monthlyComparisonKeepsTheChangesInTime()
{
    QFETCH(PaymentFrequency, frequency);
    QFETCH(int, payment);
    AmortizationTerms terms = Loan({RateChange(payment, 8)});
    terms.frequency = frequency;
    const AmortizationSchedule schedule = Amortize(terms);
    const AmortizationSchedule monthly = Amortize(MonthlyBaseline(terms));
    // The period at the new rate begins on the day of the payment before the change.
    const QDate begins = schedule.rows[std::size_t(payment - 2)].date;
    const int first = FirstAt(monthly, 8000);
    // FirstAt gives 0 when the rate never comes. The check must stand before the index first - 2
    // below, which would otherwise be negative before its cast.
    QVERIFY(first > 1);
    const QDate monthlyBegins = monthly.rows[std::size_t(first - 2)].date;
    // The monthly loan can change its rate only where one of its own periods begins, so it may be
    // late by less than a month but not early. Weekly, payment 260 falls on 2 January 2032, and
    // the monthly change must begin from that day up to 1 February.
    QVERIFY2(monthlyBegins >= begins && monthlyBegins < begins.addMonths(1),
             qPrintable(monthlyBegins.toString(Qt::ISODate) + QStringLiteral(" for ") + begins.toString(Qt::ISODate)));
}

MRT_CORE_TEST_MAIN(TestRateChanges)
#include "tst_rate_changes.moc"
