/*
 * Checks loan schedules to the cent: payments, interest, dates, extras, the errors for loans that
 * have no schedule, and the loans read back from a spread's cells. Most tests build terms with
 * Loan(), change a field or two, run Amortize and compare chosen rows and totals, then pass the
 * schedule to CheckSound for the rules that hold from row to row. ReferenceInterest works in whole
 * numbers, so the expected interest does not share the rounding of doubles. The cell tests run
 * RunSpread on a FakeSpreadHost first, because LoanOfCell reads the state that call fills in. The
 * test class has no data members, so no test depends on another having run.
 */
#include "calc/amortization.h"
#include "calc/cell_loan.h"
#include "calc/spread.h"
#include "tests/calc/fake_spread_host.h"
#include "tests/calc/sound_schedule.h"
#include "tests/support/core_test_main.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <numeric>

// The data tables below carry these enums in their columns, and addColumn and QFETCH pass them as
// metatypes. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(EScheduleError::Reason)
Q_DECLARE_METATYPE(PaymentFrequency)
Q_DECLARE_METATYPE(PaymentTiming)

namespace {

// A fixed first payment date makes the payoff dates below exact: the 360th monthly payment falls
// 359 months later, on 1 December 2056.
const QDate January2027(2027, 1, 1);

// Sets only what most tests vary. The payment stays unset, so Amortize works out the level payment
// itself; tests that need a given payment, extras or other dates set them on the result.
AmortizationTerms Loan(double principal, double percent, int months)
{
    AmortizationTerms terms;
    terms.principal = principal;
    terms.annualPercent = percent;
    terms.months = months;
    terms.firstDate = January2027;
    return terms;
}

// The month's interest worked out apart from the program: balance x rate / 1200000 in 128 bits,
// rounded half away from zero.
Cents ReferenceInterest(Cents balance, std::int64_t rateThousandths)
{
    // __extension__ keeps pedantic builds from warning about __int128, which is not standard C++.
    __extension__ typedef __int128 Wide;
    // The balance is widened before the multiplication, so the product is formed in 128 bits and
    // cannot overflow 64.
    const Wide product = Wide(balance) * rateThousandths;
    // 12 months x 100 for percent x 1000 for thousandths.
    const Wide divisor = 1200000;
    // Division truncates, so a cent is added when twice the remainder reaches the divisor. For
    // 10000000 cents at 8750 the quotient is 72916 with 800000 left; 1600000 >= 1200000 gives
    // 72917. This holds for balances and rates of zero or more, the only ones passed in.
    return Cents(product / divisor + (2 * (product % divisor) >= divisor ? 1 : 0));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the rows for the
// slot of the same name, which then runs once a row. A new test must be declared here to run at
// all.
class TestAmortization : public QObject
{
    Q_OBJECT

private slots:
    void thirtyYearsAtEightAndThreeQuarters();
    void halfCentsRoundUp_data();
    void halfCentsRoundUp();
    void exactCentsOverManyLoans();
    void zeroRate_data();
    void zeroRate();
    void extraEveryMonthFromTheFirst();
    void extraFromALaterMonth();
    void lumpSums_data();
    void lumpSums();
    void longestTerm();
    void unsoundLoans_data();
    void unsoundLoans();
    void messagesInTheLocale();
    void datesFollowTheCalendar();
    void defaultFirstPayment_data();
    void defaultFirstPayment();
    void loanOfEveryModesCell_data();
    void loanOfEveryModesCell();
    void noLoanOfHeadingsOrPlaceholders();
};

void TestAmortization::thirtyYearsAtEightAndThreeQuarters()
{
    const AmortizationSchedule schedule = Amortize(Loan(100000, 8.75, 360));
    // No payment was given, so this is the rounded annuity payment that every row but the last
    // charges.
    QCOMPARE(schedule.levelPayment, Cents(78670));
    QCOMPARE(schedule.months(), 360);
    // 100000.00 x 0.0875 / 12 = 729.1666... -> 729.17; 786.70 - 729.17 = 57.53.
    const AmortizationRow &first = schedule.rows.front();
    QCOMPARE(first.interest, Cents(72917));
    QCOMPARE(first.principal, Cents(5753));
    QCOMPARE(first.balance, Cents(9994247));
    // 99942.47 x 0.0875 / 12 = 728.7471... -> 728.75.
    QCOMPARE(schedule.rows[1].interest, Cents(72875));
    // 786.70 - 728.75 = 57.95 of principal, and 99942.47 - 57.95 = 99884.52.
    QCOMPARE(schedule.rows[1].balance, Cents(9988452));
    // The 360th payment takes the 0.97 that 359 rounded payments left over.
    const AmortizationRow &last = schedule.rows.back();
    // The last payment is whatever is still owed plus its interest: 781.97 + 5.70 = 787.67.
    QCOMPARE(last.payment, Cents(78767));
    QCOMPARE(last.interest, Cents(570));
    QCOMPARE(last.principal, Cents(78197));
    QCOMPARE(last.balance, Cents(0));
    QCOMPARE(schedule.totalInterest, Cents(18321297));
    // 359 x 786.70 + 787.67 = 283212.97, which is the loan of 100000.00 plus the interest above.
    QCOMPARE(schedule.totalPaid, Cents(28321297));
    QCOMPARE(schedule.payoffDate(), QDate(2056, 12, 1));
    // A failed check inside CheckSound returns only from CheckSound: the test is marked failed,
    // but the caller goes on.
    CheckSound(schedule, 10000000);
}

// In cents the first row is 5100000 x 5750 / 1200000 = 24437.5, which must become 24438. Rounding
// the double product instead would give 24437.
void TestAmortization::halfCentsRoundUp_data()
{
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("percent");
    QTest::addColumn<Cents>("firstInterest");

    // Each first interest is exactly half a cent, and its double product lies just below it.
    QTest::newRow("51,000 at 5.75 %: 244.375") << 51000.0 << 5.75 << Cents(24438);
    QTest::newRow("73,000 at 4.35 %: 264.625") << 73000.0 << 4.35 << Cents(26463);
    QTest::newRow("59,400 at 5.05 %: 249.975") << 59400.0 << 5.05 << Cents(24998);
}

void TestAmortization::halfCentsRoundUp()
{
    QFETCH(double, principal);
    QFETCH(double, percent);
    QFETCH(Cents, firstInterest);
    // The long term leaves room for many later balances, while the single month further down puts
    // the half cent into the payment itself.
    const AmortizationSchedule schedule = Amortize(Loan(principal, percent, 360));
    QCOMPARE(schedule.rows.front().interest, firstInterest);
    // Over a single month the payment is the loan and that interest, half a cent included.
    const AmortizationSchedule oneMonth = Amortize(Loan(principal, percent, 1));
    QCOMPARE(oneMonth.levelPayment, ToCents(principal) + firstInterest);
    QCOMPARE(oneMonth.totalPaid, ToCents(principal) + firstInterest);
    // Every later month follows from the balance before it.
    Cents balance = ToCents(principal);
    for (const AmortizationRow &row : schedule.rows) {
        // The percentage is turned into whole thousandths with llround, because a product such as
        // 4.35 x 1000 need not be exactly 4350 in a double, and a plain cast would then drop one.
        QCOMPARE(row.interest, ReferenceInterest(balance, std::llround(percent * 1000)));
        // The next month is checked against the schedule's own balance, so this loop tests the
        // interest alone; CheckSound then tests the balances.
        balance = row.balance;
    }
    CheckSound(schedule, ToCents(principal));
}

// Loans of every size, rate and term, each level payment worked out in exact fractions by
// data/level_payments.py: the payment, every month's interest and the totals to the cent.
void TestAmortization::exactCentsOverManyLoans()
{
    QFile file(QFINDTESTDATA("data/level_payments.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    int loans = 0;
    while (!file.atEnd()) {
        // The fields are the loan in cents, the rate in thousandths of a percent, the months and
        // the level payment in cents. simplified() reduces runs of blanks to one, so the split
        // gives no empty fields.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        QCOMPARE(fields.size(), 4);
        const Cents cents = fields[0].toLongLong();
        const std::int64_t rate = fields[1].toLongLong();
        const int months = fields[2].toInt();
        const Cents level = fields[3].toLongLong();
        // The whole line serves as the failure message, to tell which loan of the file went wrong.
        const QByteArray loan = fields.join(' ');
        const AmortizationTerms terms = Loan(double(cents) / 100, double(rate) / 1000, months);
        const Cents firstInterest = ReferenceInterest(cents, rate);
        // Both outcomes are legitimate here, a schedule or an EScheduleError. Each branch checks
        // that the fixture's figures call for that outcome, so a wrong refusal fails as surely as
        // a wrong schedule.
        try {
            const AmortizationSchedule schedule = Amortize(terms);
            // A schedule may exist only if the first payment covers more than its interest, or if
            // a single payment settles everything.
            QVERIFY2(level > 0 && (level > firstInterest || months == 1), loan.constData());
            QVERIFY2(schedule.levelPayment == level, loan.constData());
            Cents balance = cents;
            for (const AmortizationRow &row : schedule.rows) {
                QVERIFY2(row.interest == ReferenceInterest(balance, rate), loan.constData());
                // The last payment is left out because it absorbs the cents that the rounded
                // payments leave over.
                if (row.number < schedule.months())
                    QVERIFY2(row.payment == level, loan.constData());
                balance = row.balance;
            }
            CheckSound(schedule, cents);
        } catch (const EScheduleError &error) {
            // A level of 0 in the fixture means that the exact payment rounds to no cent at all.
            if (level == 0) {
                QVERIFY2(error.reason == EScheduleError::Reason::BelowOneCent, loan.constData());
            } else {
                QVERIFY2(error.reason == EScheduleError::Reason::PaymentBelowInterest, loan.constData());
                // The error carries the payment it refused, in cents. It has to be the fixture's
                // level payment, and one that leaves nothing to reduce the loan.
                QVERIFY2(error.payment == level && level <= firstInterest, loan.constData());
            }
        }
        ++loans;
    }
    // Without this count an empty file would pass with nothing checked.
    QVERIFY2(loans > 0, "the fixture holds no loan");
}

// At a rate of 0 the annuity formula comes to 0 / 0, so the payment has to be the loan divided by
// the months. 1000.00 / 3 rounds to 333.33, and the last payment takes 1000.00 - 2 x 333.33 =
// 333.34.
void TestAmortization::zeroRate_data()
{
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<Cents>("lastPayment");

    QTest::newRow("divides evenly") << 12000.0 << 12 << Cents(100000) << Cents(100000);
    QTest::newRow("a third: the last takes the cent") << 1000.0 << 3 << Cents(33333) << Cents(33334);
    QTest::newRow("one month") << 500.0 << 1 << Cents(50000) << Cents(50000);
}

void TestAmortization::zeroRate()
{
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(Cents, payment);
    QFETCH(Cents, lastPayment);
    const AmortizationSchedule schedule = Amortize(Loan(principal, 0, months));
    QCOMPARE(schedule.levelPayment, payment);
    QCOMPARE(schedule.months(), months);
    QCOMPARE(schedule.rows.back().payment, lastPayment);
    QCOMPARE(schedule.totalInterest, Cents(0));
    CheckSound(schedule, ToCents(principal));
}

void TestAmortization::extraEveryMonthFromTheFirst()
{
    AmortizationTerms terms = Loan(100000, 8.75, 360);
    terms.monthlyExtra = 100;
    // The same loan without its extra is the baseline for the months and the interest saved.
    const AmortizationSchedule plain = Amortize(WithoutExtras(terms));
    const AmortizationSchedule schedule = Amortize(terms);
    // 886.70 a month pays the loan off in 238 months instead of 360.
    QCOMPARE(schedule.months(), 238);
    QCOMPARE(plain.months() - schedule.months(), 122);
    QCOMPARE(schedule.rows.front().extra, Cents(10000));
    // 100000.00 less 57.53 of principal and 100.00 extra.
    QCOMPARE(schedule.rows.front().balance, Cents(9984247));
    QCOMPARE(schedule.rows.back().payment, Cents(73478));
    // The last payment clears the balance by itself, so no extra is taken with it.
    QCOMPARE(schedule.rows.back().extra, Cents(0));
    QCOMPARE(schedule.totalInterest, Cents(11088268));
    // 183212.97 - 110882.68 = 72330.29 of interest saved.
    QCOMPARE(plain.totalInterest - schedule.totalInterest, Cents(7233029));
    QCOMPARE(schedule.payoffDate(), QDate(2046, 10, 1));
    CheckSound(schedule, 10000000);
}

void TestAmortization::extraFromALaterMonth()
{
    AmortizationTerms terms = Loan(100000, 8.75, 360);
    terms.monthlyExtra = 100;
    // Payments are numbered from 1 and rows indexed from 0, so the first extra belongs to rows[12]
    // and the twelve rows before it have none.
    terms.monthlyExtraFrom = 13;
    const AmortizationSchedule schedule = Amortize(terms);
    for (std::size_t row = 0; row < 12; ++row)
        QCOMPARE(schedule.rows[row].extra, Cents(0));
    QCOMPARE(schedule.rows[12].extra, Cents(10000));
    // A year without extras must take longer than the 238 months of extras from the start, but
    // still less than the full term.
    QVERIFY(schedule.months() > 238 && schedule.months() < 360);
    CheckSound(schedule, 10000000);
}

// "month" is the number of the payment the lump sum comes with, "months" the length of the
// schedule that results. "extraPaid" is what is actually taken, which may be less than "amount".
void TestAmortization::lumpSums_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("months");
    QTest::addColumn<Cents>("extraPaid");
    QTest::addColumn<Cents>("totalInterest");

    // Twelve payments leave 99281.23; 50000 of it at once, and 786.70 pays the rest in 84 more.
    QTest::newRow("half the loan after a year") << 12 << 50000.0 << 96 << Cents(5000000) << Cents(2551759);
    // More than is owed: the extra takes only the balance and the loan ends that month.
    QTest::newRow("more than the balance pays off") << 24 << 200000.0 << 24 << Cents(9849698) << Cents(1737778);
}

void TestAmortization::lumpSums()
{
    QFETCH(int, month);
    QFETCH(double, amount);
    QFETCH(int, months);
    QFETCH(Cents, extraPaid);
    QFETCH(Cents, totalInterest);
    AmortizationTerms terms = Loan(100000, 8.75, 360);
    terms.oneOffExtras = {{month, amount}};
    const AmortizationSchedule schedule = Amortize(terms);
    QCOMPARE(schedule.months(), months);
    // at() throws if the schedule ended before the lump sum's month, where an index would read
    // past the end.
    QCOMPARE(schedule.rows.at(std::size_t(month - 1)).extra, extraPaid);
    // For the loan paid off after 24 months: 24 x 786.70 = 18880.80 paid, of which 100000.00 -
    // 98496.98 = 1503.02 is principal, leaving 17377.78 of interest.
    QCOMPARE(schedule.totalInterest, totalInterest);
    CheckSound(schedule, 10000000);
}

void TestAmortization::longestTerm()
{
    const AmortizationSchedule schedule = Amortize(Loan(100000, 8.75, MaxScheduleMonths));
    // Only 0.51 above the first month's interest of 729.17, so the loan shrinks very slowly at
    // first. Rounding differences grow over the 999 months until the last payment is 149.14 above
    // the level one.
    QCOMPARE(schedule.levelPayment, Cents(72968));
    QCOMPARE(schedule.months(), 999);
    QCOMPARE(schedule.rows.back().payment, Cents(87882));
    CheckSound(schedule, 10000000);
}

void TestAmortization::unsoundLoans_data()
{
    QTest::addColumn<AmortizationTerms>("terms");
    QTest::addColumn<EScheduleError::Reason>("reason");

    using R = EScheduleError::Reason;
    AmortizationTerms belowInterest = Loan(100000, 8.75, 360);
    belowInterest.payment = 700;
    AmortizationTerms equalToInterest = Loan(100000, 8.75, 360);
    // A payment that only equals the interest leaves the balance where it was, so the boundary
    // itself is refused.
    equalToInterest.payment = 729.17;
    // The term mode's cell of a payment below the interest has no term at all.
    AmortizationTerms belowInterestNoTerm = belowInterest;
    // Two things are wrong with this loan, and the row below expects the payment as the reason: it
    // must be reported ahead of the term.
    belowInterestNoTerm.months = 0;
    AmortizationTerms negativeExtra = Loan(100000, 8.75, 360);
    negativeExtra.monthlyExtra = -1;
    AmortizationTerms negativeLump = Loan(100000, 8.75, 360);
    negativeLump.oneOffExtras = {{3, -50}};
    AmortizationTerms hugeExtra = Loan(100000, 8.75, 360);
    // Far beyond any whole number of cents, so it has to be refused before it is converted.
    hugeExtra.monthlyExtra = 1e300;

    QTest::newRow("payment below the interest") << belowInterest << R::PaymentBelowInterest;
    QTest::newRow("payment equal to the interest") << equalToInterest << R::PaymentBelowInterest;
    QTest::newRow("payment below the interest, no term") << belowInterestNoTerm << R::PaymentBelowInterest;
    // At 20 % over 999 months the level payment rounds to the interest itself.
    QTest::newRow("999 months at 20 %") << Loan(100000, 20, 999) << R::PaymentBelowInterest;
    QTest::newRow("a cent over 360 months") << Loan(0.01, 5, 360) << R::BelowOneCent;
    // 100 cents over 999 months is about a tenth of a cent each, which rounds to 0.
    QTest::newRow("a dollar over 999 months, no interest") << Loan(1, 0, 999) << R::BelowOneCent;
    // One month past the longest term that longestTerm() accepts.
    QTest::newRow("1000 months") << Loan(100000, 8.75, 1000) << R::TermOutOfRange;
    QTest::newRow("no months") << Loan(100000, 8.75, 0) << R::TermOutOfRange;
    QTest::newRow("no loan") << Loan(0, 8.75, 360) << R::NoPrincipal;
    QTest::newRow("negative loan") << Loan(-5000, 8.75, 360) << R::NoPrincipal;
    QTest::newRow("negative rate") << Loan(100000, -0.5, 360) << R::RateOutOfRange;
    // Comparisons of NaN with < or > are false, so a range check written only as "below 0 or above
    // the limit" would let it through.
    QTest::newRow("rate not a number") << Loan(100000, qQNaN(), 360) << R::RateOutOfRange;
    QTest::newRow("loan beyond cents") << Loan(1e300, 8.75, 360) << R::TooLarge;
    QTest::newRow("negative extra") << negativeExtra << R::NegativeExtra;
    QTest::newRow("negative lump sum") << negativeLump << R::NegativeExtra;
    QTest::newRow("extra beyond cents") << hugeExtra << R::TooLarge;
}

void TestAmortization::unsoundLoans()
{
    QFETCH(AmortizationTerms, terms);
    QFETCH(EScheduleError::Reason, reason);
    try {
        Amortize(terms);
        // Reached only if Amortize returns; QFAIL records the failure and leaves the test.
        QFAIL("no error");
    } catch (const EScheduleError &error) {
        QCOMPARE(error.reason, reason);
        QVERIFY(!error.message().isEmpty());
    }
}

void TestAmortization::messagesInTheLocale()
{
    AmortizationTerms terms = Loan(100000, 8.75, 360);
    terms.payment = 700;
    try {
        Amortize(terms);
        QFAIL("no error");
    } catch (const EScheduleError &error) {
        // The error holds its figures in cents, apart from any text, so the wording can be made
        // later in whichever locale is asked for.
        QCOMPARE(error.payment, Cents(70000));
        QCOMPARE(error.interest, Cents(72917));
        QCOMPARE(ScheduleErrorText(error, QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("The monthly payment of $700.00 does not cover the first month's interest of "
                                "$729.17: the loan would never be paid off."));
        // Only the figure is compared here, for its decimal comma.
        const QString german = ScheduleErrorText(error, QLocale(QLocale::German, QLocale::Germany));
        QVERIFY2(german.contains(QStringLiteral("729,17")), qPrintable(german));
    }
    try {
        Amortize(Loan(100000, 8.75, 1200));
        QFAIL("no error");
    } catch (const EScheduleError &error) {
        // The sentence stays in English while the number follows the locale, with a dot between
        // the thousands.
        QCOMPARE(ScheduleErrorText(error, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("A schedule runs from 1 to 999 months; this loan would take 1.200 months."));
    }
    try {
        Amortize(Loan(0.01, 5, 360));
        QFAIL("no error");
    } catch (const EScheduleError &error) {
        QCOMPARE(ScheduleErrorText(error, QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("The loan is too small for a monthly payment of at least $0.01."));
        // Both the amount's form and the currency come from the locale: euros here, after a
        // no-break space, where the text above has dollars.
        QCOMPARE(ScheduleErrorText(error, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("The loan is too small for a monthly payment of at least 0,01\u00a0€."));
    }
}

void TestAmortization::datesFollowTheCalendar()
{
    // Without interest this is four payments of 250.00, which leaves the dates as the only thing
    // of interest.
    AmortizationTerms terms = Loan(1000, 0, 4);
    terms.firstDate = QDate(2027, 1, 31);
    const AmortizationSchedule schedule = Amortize(terms);
    // Each date counts from the first, so a short month does not pull the later ones back.
    QCOMPARE(schedule.rows[0].date, QDate(2027, 1, 31));
    QCOMPARE(schedule.rows[1].date, QDate(2027, 2, 28));
    // Stepping on from 28 February would give 28 March here.
    QCOMPARE(schedule.rows[2].date, QDate(2027, 3, 31));
    QCOMPARE(schedule.rows[3].date, QDate(2027, 4, 30));
}

// One payment period after the loan's date, clamped to the month's end; on the loan's date
// where payments fall at the start of each period.
void TestAmortization::defaultFirstPayment_data()
{
    QTest::addColumn<QDate>("loanDate");
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<PaymentTiming>("timing");
    QTest::addColumn<QDate>("first");
    // A first payment clamped to a shorter month has fewer days than a whole period.
    QTest::addColumn<bool>("wholePeriod");
    const PaymentTiming end = PaymentTiming::EndOfPeriod;
    const PaymentTiming start = PaymentTiming::StartOfPeriod;
    // The end-of-period rows step by calendar months for the monthly, quarterly and yearly
    // frequencies, and by a fixed number of days for the others.
    QTest::newRow("monthly, mid-month") << QDate(2026, 12, 22) << PaymentFrequency::Monthly << end << QDate(2027, 1, 22) << true;
    QTest::newRow("monthly, the first of a month") << QDate(2027, 3, 1) << PaymentFrequency::Monthly << end << QDate(2027, 4, 1) << true;
    QTest::newRow("monthly, 31 January to February's end") << QDate(2027, 1, 31) << PaymentFrequency::Monthly << end << QDate(2027, 2, 28) << false;
    QTest::newRow("monthly, 31 January in a leap year") << QDate(2028, 1, 31) << PaymentFrequency::Monthly << end << QDate(2028, 2, 29) << false;
    // Clamped by a day as well, yet 30 days long, so it is expected to charge a whole month,
    // unlike the 28 or 29 days from 31 January.
    QTest::newRow("monthly, 31 March to April's end") << QDate(2027, 3, 31) << PaymentFrequency::Monthly << end << QDate(2027, 4, 30) << true;
    QTest::newRow("monthly, from February's end keeps the 28th") << QDate(2027, 2, 28) << PaymentFrequency::Monthly << end << QDate(2027, 3, 28) << true;
    QTest::newRow("weekly, over February's end") << QDate(2027, 2, 25) << PaymentFrequency::Weekly << end << QDate(2027, 3, 4) << true;
    QTest::newRow("weekly, over a leap day") << QDate(2028, 2, 26) << PaymentFrequency::Weekly << end << QDate(2028, 3, 4) << true;
    QTest::newRow("every two weeks, over the year's end") << QDate(2026, 12, 22) << PaymentFrequency::Biweekly << end << QDate(2027, 1, 5) << true;
    QTest::newRow("accelerated every two weeks") << QDate(2026, 12, 22) << PaymentFrequency::AcceleratedBiweekly << end << QDate(2027, 1, 5) << true;
    QTest::newRow("accelerated weekly") << QDate(2026, 12, 22) << PaymentFrequency::AcceleratedWeekly << end << QDate(2026, 12, 29) << true;
    // Twice a month means 15 days after the loan, not a fixed day of the month: 20 February 2028 +
    // 15 days is 6 March, with the leap day counted.
    QTest::newRow("twice a month, 15 days") << QDate(2027, 3, 1) << PaymentFrequency::SemiMonthly << end << QDate(2027, 3, 16) << true;
    QTest::newRow("twice a month, from the 31st") << QDate(2027, 1, 31) << PaymentFrequency::SemiMonthly << end << QDate(2027, 2, 15) << true;
    QTest::newRow("twice a month, over a leap February") << QDate(2028, 2, 20) << PaymentFrequency::SemiMonthly << end << QDate(2028, 3, 6) << true;
    // 30 November plus three months would be 30 February, so the date is clamped to the 28th and
    // the period falls short.
    QTest::newRow("quarterly, 30 November to February's end") << QDate(2026, 11, 30) << PaymentFrequency::Quarterly << end << QDate(2027, 2, 28) << false;
    QTest::newRow("quarterly, to a leap day") << QDate(2027, 11, 30) << PaymentFrequency::Quarterly << end << QDate(2028, 2, 29) << false;
    QTest::newRow("yearly, mid-month") << QDate(2026, 12, 22) << PaymentFrequency::Yearly << end << QDate(2027, 12, 22) << true;
    // Clamped from the 29th to the 28th, but still 365 days and charged as a whole year.
    QTest::newRow("yearly, from a leap day") << QDate(2028, 2, 29) << PaymentFrequency::Yearly << end << QDate(2029, 2, 28) << true;
    QTest::newRow("at the start, monthly: the loan's date") << QDate(2027, 1, 31) << PaymentFrequency::Monthly << start << QDate(2027, 1, 31) << true;
    QTest::newRow("at the start, every two weeks: the loan's date") << QDate(2028, 2, 29) << PaymentFrequency::Biweekly << start << QDate(2028, 2, 29) << true;
}

void TestAmortization::defaultFirstPayment()
{
    QFETCH(QDate, loanDate);
    QFETCH(PaymentFrequency, frequency);
    QFETCH(PaymentTiming, timing);
    QFETCH(QDate, first);
    QFETCH(bool, wholePeriod);
    QCOMPARE(DefaultFirstPayment(loanDate, frequency, timing), first);
    // Paid at the end, a loan so dated charges one period's interest first (less where the
    // month's end cuts it short), as the APR counts time, and adds nothing to the loan.
    if (timing == PaymentTiming::EndOfPeriod) {
        AmortizationTerms terms;
        terms.principal = 100000;
        terms.annualPercent = 6.5;
        terms.months = 360;
        terms.frequency = frequency;
        terms.loanDate = loanDate;
        terms.firstDate = first;
        const AmortizationSchedule schedule = Amortize(terms);
        // The first payment comes no later than one period after the loan, so there is no earlier
        // interest to add to the principal.
        QCOMPARE(schedule.capitalisedInterest, Cents(0));
        // The loan in cents times the rate for one period. For the monthly rows that is 10000000 x
        // 0.065 / 12 = 54166.67, so 54167.
        const Cents whole = Cents(std::llround(100000.0 * 100 * schedule.rate.value()));
        if (wholePeriod)
            QCOMPARE(schedule.rows.front().interest, whole);
        else
            QVERIFY(schedule.rows.front().interest < whole);
    }
}

void TestAmortization::loanOfEveryModesCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // A principal or percent of -1 marks the value that the mode solves for, which the test then
    // takes from the table instead of from the row.
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("payment"); // 0: the level payment

    // Start values: loan 100000, 8.75 %, 360 months, payment 786.70; increments 1000, 1/2 %, 75.
    QTest::newRow("payments: centre") << 0 << 4 << 6 << 100000.0 << 8.75 << 360 << 0.0;
    // Column 4 and row 6 are the centre. Row 1 is five loan steps up, 100000 - 5 x 1000 = 95000,
    // and column 1 three rate steps left, 8.75 - 3 x 0.5 = 7.25.
    QTest::newRow("payments: top left") << 0 << 1 << 1 << 95000.0 << 7.25 << 360 << 0.0;
    // Here the rows step the payment: 786.70 + 5 x 75 = 1161.70, and the rate is 8.75 + 3 x 0.5 =
    // 10.25.
    QTest::newRow("loans: bottom right") << 1 << 7 << 11 << -1.0 << 10.25 << 360 << 1161.7;
    QTest::newRow("rates: centre") << 2 << 4 << 6 << 100000.0 << -1.0 << 360 << 786.7;
    // With the rate solved, the columns step the payment: 786.70 - 3 x 75 = 561.70.
    QTest::newRow("rates: top left") << 2 << 1 << 1 << 95000.0 << -1.0 << 360 << 561.7;
    // 786.70 a month pays 100000 at 8.75 % in 360.0009 months: a 361st payment of cents.
    QTest::newRow("terms: centre") << 3 << 4 << 6 << 100000.0 << 8.75 << 361 << 786.7;
}

void TestAmortization::loanOfEveryModesCell()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(double, principal);
    QFETCH(double, percent);
    QFETCH(int, months);
    QFETCH(double, payment);

    FakeSpreadHost host;
    host.mode = mode;
    // Fills host.state, which LoanOfCell reads; before this call the table holds only the host's
    // sentinels.
    RunSpread(CalcMode(mode), host, host.state, host.locale);
    const auto terms = LoanOfCell(host.state, column, row);
    QVERIFY(terms);
    const double result = host.state.table.number(column, row)->value;
    // A solved loan is compared with the number kept beside the cell's text. QCOMPARE of doubles
    // allows a tiny relative difference.
    QCOMPARE(terms->principal, principal < 0 ? result : principal);
    // A solved rate, by contrast, is expected as rounded for display, so it is read back from the
    // cell's text without its last character.
    if (percent >= 0)
        QCOMPARE(terms->annualPercent, percent);
    else // the solved rate as its cell shows it
        QCOMPARE(terms->annualPercent, host.locale.toDouble(host.state.table.cell(column, row).trimmed().chopped(1)));
    QCOMPARE(terms->months, months);
    // In the payments mode the terms carry no payment, which leaves Amortize to work out the level
    // one.
    QCOMPARE(terms->payment.has_value(), payment != 0);
    if (payment != 0)
        QCOMPARE(*terms->payment, payment);
    // Every centre cell of the start values has a sound schedule.
    AmortizationTerms dated = *terms;
    dated.firstDate = January2027;
    const AmortizationSchedule schedule = Amortize(dated);
    // A solved loan may hold fractions of a cent, so the starting balance is its rounded value.
    CheckSound(schedule, ToCents(dated.principal));
}

void TestAmortization::noLoanOfHeadingsOrPlaceholders()
{
    FakeSpreadHost host;
    RunSpread(CalcMode::Payments, host, host.state, host.locale);
    // Column 0 and row 0 hold headings, and column 8 lies past the last column of values, 7.
    QVERIFY(!LoanOfCell(host.state, 0, 6));
    QVERIFY(!LoanOfCell(host.state, 4, 0));
    QVERIFY(!LoanOfCell(host.state, 8, 6));
    // Shows that the centre does give a loan at this point, so the refusal below can only come
    // from clearing the numbers.
    QVERIFY(LoanOfCentre(host.state));
    // A table of placeholders carries no numbers.
    host.state.table.numbers = {};
    // The cells still hold their text, so a loan must depend on the numbers and not on what is
    // displayed.
    QVERIFY(!LoanOfCentre(host.state));
}

// Q_OBJECT is used in a .cpp here, so the moc output has to be included after the class for its
// meta-object to be built.
MRT_CORE_TEST_MAIN(TestAmortization)
#include "tst_amortization.moc"
