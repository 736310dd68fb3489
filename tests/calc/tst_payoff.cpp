/*
 * Checks two calculations built on the amortization schedule: the least extra payment that reaches
 * a payoff goal, and the amount that pays a loan off on a given day. The goal tests run the answer
 * back through Amortize, so the search is judged by the schedule it leads to and not by stored
 * figures. The quote tests compare with one loan worked out by hand and with the rows of the
 * schedule on either side of the day. A function ending in _data fills a table, and QTest runs the
 * test of the same name once for each of its rows.
 */
#include "calc/amortization.h"
#include "calc/payoff_goal.h"
#include "calc/payoff_quote.h"
#include "tests/support/core_test_main.h"

#include <QLocale>
#include <QTest>

// QTest carries the values of a data row as QVariant, so the types used as columns are declared to
// the meta-type system here.
Q_DECLARE_METATYPE(AmortizationTerms)
Q_DECLARE_METATYPE(PayoffGoal)
Q_DECLARE_METATYPE(PayoffGoalResult::Outcome)

namespace {

// 300,000 at 6 % over 30 years. Paid monthly, the loan starts on 15 December 2026 and payment 360
// falls on 15 December 2056; the dates expected below count from these. The length stays 360
// months at other frequencies, so paying every two weeks gives 780 payments.
AmortizationTerms Loan(PaymentFrequency frequency = PaymentFrequency::Monthly, std::vector<RateChange> changes = {},
                       RateChangeRule rule = RateChangeRule::Recast)
{
    AmortizationTerms terms;
    terms.principal = 300000;
    terms.annualPercent = 6;
    terms.months = 360;
    terms.firstDate = QDate(2027, 1, 15);
    terms.frequency = frequency;
    terms.rateChanges = std::move(changes);
    terms.rateChangeRule = rule;
    return terms;
}

// Replaces the regular extra alone: one-offs and the payment the extra starts from stay in force.
// The terms come by value, so the caller's are untouched. Cents become whole units, 12345 giving
// 123.45.
AmortizationSchedule WithExtra(AmortizationTerms terms, Cents extra)
{
    terms.monthlyExtra = double(extra) / 100;
    return Amortize(terms);
}

// A goal is either a date or a number of payments. The half not in use is 0 here and an invalid
// QDate in Within.
PayoffGoal By(QDate date)
{
    return PayoffGoal{date, 0};
}

PayoffGoal Within(int payments)
{
    return PayoffGoal{QDate(), payments};
}

} // namespace

class TestPayoff : public QObject
{
    Q_OBJECT

private slots:
    void goalIsTheLeastCent_data();
    void goalIsTheLeastCent();
    void goalsWithoutAnExtra_data();
    void goalsWithoutAnExtra();
    void quoteByHand();
    void quoteBetweenPayments_data();
    void quoteBetweenPayments();
    void quoteRefusals_data();
    void quoteRefusals();
};

// Each goal lies before the loan's own end, so that some extra is needed: 754 payments every two
// weeks are 26, a year's worth, fewer than the 780 of the full term.
void TestPayoff::goalIsTheLeastCent_data()
{
    QTest::addColumn<AmortizationTerms>("terms");
    QTest::addColumn<PayoffGoal>("goal");
    AmortizationTerms later = Loan();
    // Payments 1 to 24 carry no extra, so the search has only the later ones to work with. The
    // 10,000 with payment 40 belongs to the loan whatever the extra.
    later.monthlyExtraFrom = 25;
    later.oneOffExtras = {OneOffExtra(40, 10000)};
    QTest::newRow("monthly, done by 2045") << Loan() << By(QDate(2045, 1, 1));
    QTest::newRow("monthly, within 200 payments") << Loan() << Within(200);
    QTest::newRow("weekly over 30 years, within 1000 payments") << Loan(PaymentFrequency::Weekly) << Within(1000);
    QTest::newRow("rates recast at each change")
        << Loan(PaymentFrequency::Monthly, {RateChange(61, 7.5), RateChange(121, 5.25)}) << Within(240);
    QTest::newRow("the payment kept at each change")
        << Loan(PaymentFrequency::Monthly, {RateChange(61, 7.5), RateChange(121, 5.25)}, RateChangeRule::KeepPayment)
        << By(QDate(2049, 6, 30));
    QTest::newRow("the extra from payment 25, beside a one-off") << later << Within(180);
    QTest::newRow("every two weeks, within a year of the end") << Loan(PaymentFrequency::Biweekly) << Within(754);
}

// The least extra is shown from both sides: the amount found meets the goal, and one cent less
// does not. This is enough because a larger extra never pays the loan off later.
void TestPayoff::goalIsTheLeastCent()
{
    QFETCH(AmortizationTerms, terms);
    QFETCH(PayoffGoal, goal);
    const PayoffGoalResult result = FindPayoffGoal(terms, goal);
    QCOMPARE(result.outcome, PayoffGoalResult::Outcome::Found);
    const AmortizationSchedule found = WithExtra(terms, result.extra);
    QVERIFY(MeetsGoal(found, goal));
    QVERIFY2(!MeetsGoal(WithExtra(terms, result.extra - 1), goal), "a cent less meets the goal too");
    QCOMPARE(result.payments, found.months());
    QCOMPARE(result.payoffDate, found.payoffDate());
    // The saving is measured against the same loan without the regular extra. One-offs are in both
    // schedules, so what they save is not credited to the extra.
    QCOMPARE(result.interestSaved, WithExtra(terms, 0).totalInterest - found.totalInterest);
    QVERIFY(result.interestSaved > 0);
}

// Two ways to end without an extra. A goal is already met when the loan as it stands reaches it,
// one-offs included; it is out of reach when no extra can act in time, as with 12 payments when
// the extra begins at payment 13.
void TestPayoff::goalsWithoutAnExtra_data()
{
    using O = PayoffGoalResult::Outcome;
    QTest::addColumn<AmortizationTerms>("terms");
    QTest::addColumn<PayoffGoal>("goal");
    QTest::addColumn<O>("outcome");
    AmortizationTerms late = Loan();
    late.monthlyExtraFrom = 13;
    AmortizationTerms paidDown = Loan();
    // 250,000 with payment 2 leaves less than 50,000, which the regular payments clear before
    // payment 100.
    paidDown.oneOffExtras = {OneOffExtra(2, 250000)};
    QTest::newRow("the term itself") << Loan() << Within(360) << O::AlreadyMet;
    QTest::newRow("a date after the last payment") << Loan() << By(QDate(2057, 1, 1)) << O::AlreadyMet;
    QTest::newRow("met by a one-off alone") << paidDown << Within(100) << O::AlreadyMet;
    QTest::newRow("before the extra begins") << late << Within(12) << O::OutOfReach;
    QTest::newRow("before the first payment") << Loan() << By(QDate(2027, 1, 1)) << O::OutOfReach;
}

void TestPayoff::goalsWithoutAnExtra()
{
    QFETCH(AmortizationTerms, terms);
    QFETCH(PayoffGoal, goal);
    QFETCH(PayoffGoalResult::Outcome, outcome);
    const PayoffGoalResult result = FindPayoffGoal(terms, goal);
    QCOMPARE(result.outcome, outcome);
    // The extra is 0 for a goal already met and for one out of reach alike, so only the outcome
    // tells them apart.
    QCOMPARE(result.extra, Cents(0));
}

// 100,000 at 6 % over 30 years, paid on the 1st from February 2027: 599.55 a month. Payment 1
// pays 500.00 interest and 99.55 principal, leaving 99,900.45; payment 2 pays 499.50 (499.50225)
// interest and 100.05 principal, leaving 99,800.40. On 18 March, 17 days on, 99,800.40 x 0.5 % x
// 17/30 = 282.7678, 282.77; one day is 99,800.40 x 0.5 % / 30 = 16.6334, 16.63.
void TestPayoff::quoteByHand()
{
    AmortizationTerms terms = Loan();
    terms.principal = 100000;
    terms.firstDate = QDate(2027, 2, 1);
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.levelPayment, Cents(59955));
    const PayoffQuote quote = QuotePayoff(terms, schedule, QDate(2027, 3, 18));
    QCOMPARE(quote.lastPayment, 2);
    QCOMPARE(quote.since, QDate(2027, 3, 1));
    QCOMPARE(quote.balance, Cents(9980040));
    QCOMPARE(quote.days, 17);
    // Interest is rounded once, from the unrounded 282.7678. Adding up rounded days would give 17
    // x 16.63 = 282.71, six cents less.
    QCOMPARE(quote.interest, Cents(28277));
    QCOMPARE(quote.dailyInterest, Cents(1663));
    QCOMPARE(quote.amount(), Cents(10008317));
}

// The days are calendar days since the last payment, or since the loan's start while lastPayment
// is 0: 15 February to 15 March gives 28, 15 December to 1 January gives 17.
void TestPayoff::quoteBetweenPayments_data()
{
    QTest::addColumn<AmortizationTerms>("terms");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("lastPayment");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("rateThousandths");
    // Whole periods and their odd days, worked out from the rows as the day count has them.
    QTest::newRow("on a payment's day: the whole period's interest") << Loan() << QDate(2027, 3, 15) << 2 << 28 << 6000;
    QTest::newRow("before the first payment, from the loan's start") << Loan() << QDate(2027, 1, 1) << 0 << 17 << 6000;
    QTest::newRow("weekly, three days on") << Loan(PaymentFrequency::Weekly) << QDate(2027, 1, 25) << 2 << 3 << 6000;
    // Payment 59 falls on 15 November 2031 and payment 60 on 15 December. A change from payment 61
    // covers the period that begins with payment 60, so 20 November still has 6 % and 20 December
    // has 7.5 %.
    QTest::newRow("the period before a change, at the old rate")
        << Loan(PaymentFrequency::Monthly, {RateChange(61, 7.5)}) << QDate(2031, 11, 20) << 59 << 5 << 6000;
    QTest::newRow("the first period at the new rate")
        << Loan(PaymentFrequency::Monthly, {RateChange(61, 7.5)}) << QDate(2031, 12, 20) << 60 << 5 << 7500;
}

void TestPayoff::quoteBetweenPayments()
{
    QFETCH(AmortizationTerms, terms);
    QFETCH(QDate, day);
    QFETCH(int, lastPayment);
    QFETCH(int, days);
    QFETCH(int, rateThousandths);
    const AmortizationSchedule schedule = Amortize(terms);
    const PayoffQuote quote = QuotePayoff(terms, schedule, day);
    QCOMPARE(quote.lastPayment, lastPayment);
    QCOMPARE(quote.days, days);
    QCOMPARE(quote.rateThousandths, std::int64_t(rateThousandths));
    // Rows count from 0 and payments from 1, so the index lastPayment gives the payment after it.
    // Before the first payment there is no earlier row, and the balance is the whole principal in
    // cents.
    const AmortizationRow &next = schedule.rows[std::size_t(lastPayment)];
    const Cents balance = lastPayment > 0 ? schedule.rows[std::size_t(lastPayment - 1)].balance : 30000000;
    QCOMPARE(quote.balance, balance);
    // On 15 March the 28 days since 15 February would make less than a month of 30, yet the quote
    // must equal payment 3's interest to the cent. The bounds further down hold only strictly
    // inside a period.
    if (day == next.date) {
        // A whole period, whatever its days.
        QCOMPARE(quote.interest, next.interest);
        return;
    }
    // The tolerance of a cent a day leaves room: over 17 days, half a cent of rounding a day makes
    // 8.5 cents and the rounding of the sum half a cent more, 9 against 17 allowed.
    QVERIFY(quote.interest > 0 && quote.interest < next.interest);
    // Odd days count as days over a period's days, each a day's interest give or take the rounding.
    QVERIFY(qAbs(quote.interest - quote.dailyInterest * days) <= days);
}

// Each day lies just outside the loan, which runs from 15 December 2026 to 15 December 2056; both
// of those days can still be quoted. The wording is English in both columns, and only the date
// follows the locale.
void TestPayoff::quoteRefusals_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("before the loan's start") << QDate(2026, 12, 14) << int(EPayoffQuote::Reason::BeforeStart)
                                             << "The loan starts on 12/15/2026: a payoff can be quoted from that day on."
                                             << "The loan starts on 15.12.2026: a payoff can be quoted from that day on.";
    QTest::newRow("after the last payment") << QDate(2056, 12, 16) << int(EPayoffQuote::Reason::AfterPayoff)
                                            << "The loan is paid off on 12/15/2056: a payoff can be quoted up to that day."
                                            << "The loan is paid off on 15.12.2056: a payoff can be quoted up to that day.";
}

void TestPayoff::quoteRefusals()
{
    QFETCH(QDate, day);
    QFETCH(int, reason);
    QFETCH(QString, english);
    QFETCH(QString, german);
    const AmortizationTerms terms = Loan();
    // QFAIL records a failure and returns, so a quote given for a day outside the loan cannot pass
    // unnoticed.
    try {
        QuotePayoff(terms, Amortize(terms), day);
        QFAIL("a quote outside the loan");
    } catch (const EPayoffQuote &error) {
        QCOMPARE(int(error.reason), reason);
        QCOMPARE(PayoffQuoteErrorText(error, QLocale(QLocale::English, QLocale::UnitedStates)), english);
        QCOMPARE(PayoffQuoteErrorText(error, QLocale(QLocale::German, QLocale::Germany)), german);
    }
}

MRT_CORE_TEST_MAIN(TestPayoff)
#include "tst_payoff.moc"
