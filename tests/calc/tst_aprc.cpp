/*
 * Checks the APRC, the yearly rate that compounds, from the counting of time through the solving
 * to the text shown. Payments are timed from the drawdown in whole months or weeks plus odd days
 * over a year's length, and the rate that discounts them back to the net amount is compared with
 * roots found elsewhere. Further tests pin when no rate exists, how the figure is rounded and
 * written in a locale, and in which regions it comes before the APR. Amounts are cents and rates
 * percent.
 */
#include "calc/amortization.h"
#include "calc/aprc.h"

#include <QTest>

#include <cmath>
#include <vector>

// Makes the enums usable as columns of test data.
Q_DECLARE_METATYPE(AprcPeriod)
Q_DECLARE_METATYPE(EAprcError::Reason)

class TestAprc : public QObject
{
    Q_OBJECT

private slots:
    void timeBetween_data();
    void timeBetween();
    void rootsWorkedOutApart_data();
    void rootsWorkedOutApart();
    void annuityWithoutChargesIsItsEffectiveRate();
    void costsRaiseTheAprcNotTheDrawdown();
    void roundedHalfUp_data();
    void roundedHalfUp();
    void noAprc_data();
    void noAprc();
    void leadByRegion_data();
    void leadByRegion();
};

void TestAprc::timeBetween_data()
{
    QTest::addColumn<QDate>("drawdown");
    QTest::addColumn<QDate>("payment");
    QTest::addColumn<AprcPeriod>("period");
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("yearDays");

    QTest::newRow("whole months") << QDate(2024, 1, 15) << QDate(2025, 1, 15) << AprcPeriod::Month << 12 << 0 << 365;
    // One month back from 1 March is 1 February, 22 days after the drawdown; a second month back
    // would pass it. The odd days therefore lie at the start, before the whole months.
    QTest::newRow("days before the first whole month") << QDate(2023, 1, 10) << QDate(2023, 3, 1) << AprcPeriod::Month
                                                       << 1 << 22 << 365;
    // The days end on 1 March 2024: the year back to 1 March 2023 holds 29 February.
    QTest::newRow("days over 29 February") << QDate(2024, 2, 20) << QDate(2024, 4, 1) << AprcPeriod::Month << 1 << 10
                                           << 366;
    // The same dates as the row above a year earlier: 20 February to 1 March is 9 days here and 10
    // in a leap year, and the year's length changes with it.
    QTest::newRow("days in a common February") << QDate(2023, 2, 20) << QDate(2023, 4, 1) << AprcPeriod::Month << 1 << 9
                                               << 365;
    // In January 2024 the year back from the days' end reaches only into 2023.
    QTest::newRow("days of a leap year before its February") << QDate(2024, 1, 10) << QDate(2024, 3, 20)
                                                             << AprcPeriod::Month << 2 << 10 << 365;
    // A month back from 29 March is 29 February. The year that ends on that day includes it, so
    // the 10 days are counted over 366.
    QTest::newRow("days on 29 February itself") << QDate(2024, 2, 19) << QDate(2024, 3, 29) << AprcPeriod::Month << 1
                                                << 10 << 366;
    // The days end on 1 March 2025, and the year back from there starts just after 29 February
    // 2024, so it has 365 days.
    QTest::newRow("days a year after 29 February") << QDate(2025, 2, 20) << QDate(2025, 4, 1) << AprcPeriod::Month << 1
                                                   << 9 << 365;
    QTest::newRow("weeks and days") << QDate(2024, 1, 1) << QDate(2024, 1, 24) << AprcPeriod::Week << 3 << 2 << 365;
    QTest::newRow("on the drawdown") << QDate(2024, 1, 1) << QDate(2024, 1, 1) << AprcPeriod::Month << 0 << 0 << 365;
}

void TestAprc::timeBetween()
{
    QFETCH(QDate, drawdown);
    QFETCH(QDate, payment);
    QFETCH(AprcPeriod, period);
    QFETCH(int, periods);
    QFETCH(int, days);
    QFETCH(int, yearDays);
    const AprcTime time = AprcTimeBetween(drawdown, payment, period);
    QCOMPARE(time.periods, periods);
    QCOMPARE(time.days, days);
    // Without odd days the year's length divides zero and has no effect on the rate, so it isn't
    // checked; those rows hold 365 just to fill the column.
    if (days > 0)
        QCOMPARE(time.yearDays, yearDays);
}

void TestAprc::rootsWorkedOutApart_data()
{
    QTest::addColumn<QDate>("drawdown");
    QTest::addColumn<qlonglong>("net");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<qlonglong>("amount");
    // A last payment of its own lets a row repay the principal at the end, as in a loan that pays
    // interest only.
    QTest::addColumn<qlonglong>("last"); // 0: the amount
    QTest::addColumn<AprcPeriod>("period");
    QTest::addColumn<int>("step"); // months, or days for weeks
    QTest::addColumn<double>("expected");

    // The roots as tests/calc/data/aprc_roots.py finds them in 60-digit decimals, each payment's
    // time an exact fraction of a year counted there on its own.
    QTest::newRow("one payment after a year") << QDate(2024, 1, 15) << 100000LL << QDate(2025, 1, 15) << 1 << 106500LL
                                              << 0LL << AprcPeriod::Month << 12 << 6.5;
    QTest::newRow("six equal months") << QDate(2024, 2, 1) << 100000LL << QDate(2024, 3, 1) << 6 << 17000LL << 0LL
                                      << AprcPeriod::Month << 1 << 7.042475660392521;
    // 5000 on 1000000 is 0.5 % a month, and 1.005^12 - 1 is 6.1678 %. The last payment adds the
    // principal to the interest.
    QTest::newRow("interest only: (1 + r/12)^12 - 1") << QDate(2024, 1, 15) << 1000000LL << QDate(2024, 2, 15) << 12
                                                      << 5000LL << 1005000LL << AprcPeriod::Month << 1
                                                      << 6.167781186449957;
    // The first payment comes 22 days after the drawdown, less than a month, so payment k lies k -
    // 1 whole months and 22 days away.
    QTest::newRow("odd days before the first month") << QDate(2023, 1, 10) << 100000LL << QDate(2023, 2, 1) << 6
                                                     << 17000LL << 0LL << AprcPeriod::Month << 1 << 7.673079002549487;
    QTest::newRow("odd days over 29 February") << QDate(2024, 2, 20) << 100000LL << QDate(2024, 4, 1) << 3 << 34000LL
                                               << 0LL << AprcPeriod::Month << 1 << 10.761139222623425;
    // Same amounts and calendar days as the row above, but 9 days over 365 in place of 10 over
    // 366. The money is out for a shorter time at the same cost, so the rate is higher.
    QTest::newRow("odd days in a common year") << QDate(2023, 2, 20) << 100000LL << QDate(2023, 4, 1) << 3 << 34000LL
                                               << 0LL << AprcPeriod::Month << 1 << 10.919322997361315;
    // 10 January is 9 days after the drawdown, one week and two days; each later payment adds a
    // week and keeps the two days.
    QTest::newRow("weekly with two odd days") << QDate(2024, 1, 1) << 100000LL << QDate(2024, 1, 10) << 8 << 12600LL
                                              << 0LL << AprcPeriod::Week << 7 << 9.053994056449514;
    // Two-week payments are counted in weeks as well, at 2, 4, 6 and so on.
    QTest::newRow("every two weeks") << QDate(2024, 1, 1) << 100000LL << QDate(2024, 1, 15) << 8 << 12600LL << 0LL
                                     << AprcPeriod::Week << 14 << 4.716442701091607;
    // The interest-only loan from above with 20000 less paid out: the same payments now cost 8.40
    // % instead of 6.17 %.
    QTest::newRow("a charge at the start") << QDate(2024, 1, 15) << 980000LL << QDate(2024, 2, 15) << 12 << 5000LL
                                           << 1005000LL << AprcPeriod::Month << 1 << 8.395422418259678;
    // The first payment comes after four months, so the times run from 4 to 9 months, not from 1.
    QTest::newRow("a deferred first payment") << QDate(2024, 1, 15) << 100000LL << QDate(2024, 5, 15) << 6 << 17500LL
                                              << 0LL << AprcPeriod::Month << 1 << 9.442197984667053;
    QTest::newRow("quarterly") << QDate(2024, 1, 15) << 100000LL << QDate(2024, 4, 15) << 4 << 26000LL << 0LL
                               << AprcPeriod::Month << 3 << 6.502812185638378;
}

void TestAprc::rootsWorkedOutApart()
{
    QFETCH(QDate, drawdown);
    QFETCH(qlonglong, net);
    QFETCH(QDate, first);
    QFETCH(int, count);
    QFETCH(qlonglong, amount);
    QFETCH(qlonglong, last);
    QFETCH(AprcPeriod, period);
    QFETCH(int, step);
    QFETCH(double, expected);
    std::vector<AprcPayment> payments;
    for (int k = 0; k < count; ++k) {
        // Each date is stepped from the first payment, so a clipped month end would not carry into
        // later months. The step is in days for weeks and in months otherwise.
        const QDate date = period == AprcPeriod::Week ? first.addDays(qint64(step) * k) : first.addMonths(step * k);
        // The last payment differs only where the row gives one; 0 means it equals the others.
        const Cents cents = k == count - 1 && last != 0 ? last : amount;
        payments.push_back({cents, AprcTimeBetween(drawdown, date, period)});
    }
    const double aprc = AnnualPercentageRateOfCharge(net, payments, period);
    // Both figures are printed to 12 decimals, so that a miss near the 1e-9 limit can still be
    // seen.
    if (std::fabs(aprc - expected) > 1e-9)
        QFAIL(qPrintable(QStringLiteral("%1 against %2").arg(aprc, 0, 'f', 12).arg(expected, 0, 'f', 12)));
}

// Cent-rounded payments of a 6 % loan move the root by far less than the two decimals shown.
void TestAprc::annuityWithoutChargesIsItsEffectiveRate()
{
    AmortizationTerms terms;
    terms.principal = 200000;
    terms.annualPercent = 6;
    terms.months = 360;
    terms.firstDate = QDate(2024, 2, 15);
    // Exactly one month before the first payment, so no odd days disturb the comparison with the
    // closed formula.
    terms.loanDate = QDate(2024, 1, 15);
    const AmortizationSchedule schedule = Amortize(terms);
    const std::optional<double> aprc = ScheduleAprc(terms, schedule);
    QVERIFY(aprc);
    // 6 % a year is 0.5 % a month, and twelve months compounded give 6.1678 %.
    const double effective = 100 * (std::pow(1.005, 12) - 1);
    QVERIFY2(std::fabs(*aprc - effective) < 1e-5, qPrintable(QString::number(*aprc, 'f', 10)));
    QCOMPARE(AprcText(*aprc, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("6.17%"));
    // The same schedule stated as an APR: twelve times the monthly rate without compounding, so
    // 6.000 % beside an APRC of 6.17 %, and with three decimals, not two.
    const std::optional<double> apr = ScheduleApr(terms, schedule);
    QVERIFY(apr);
    QCOMPARE(AprText(*apr, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("6.000%"));
}

// A fee the borrower pays for the credit lowers what is drawn against the same payments; the
// APRC solved on the schedule is the one solved on its payments laid out by hand.
void TestAprc::costsRaiseTheAprcNotTheDrawdown()
{
    AmortizationTerms terms;
    terms.principal = 10000;
    terms.annualPercent = 6;
    terms.months = 12;
    terms.firstDate = QDate(2024, 2, 15);
    terms.loanDate = QDate(2024, 1, 15);
    const AmortizationSchedule schedule = Amortize(terms);
    // The first argument is the net amount in cents: the full 10,000.00 here, and 200.00 less in
    // the next call for a fee kept back.
    const double plain = ScheduleAnnualPercentageRateOfCharge(1000000, schedule, terms.loanDate);
    const double charged = ScheduleAnnualPercentageRateOfCharge(980000, schedule, terms.loanDate);
    std::vector<AprcPayment> byHand;
    // With the loan a month before the first payment, the row number is the count of whole months.
    // What the borrower pays is the payment and the extra together; with 0 days, the 365 has no
    // effect.
    for (const AmortizationRow &row : schedule.rows)
        byHand.push_back({row.payment + row.extra, {row.number, 0, 365}});
    QCOMPARE(AnnualPercentageRateOfCharge(980000, byHand, AprcPeriod::Month), charged);
    // A 2 % fee costs more than 2 points a year because the principal is repaid along the way. The
    // payments lie 6.5 months out on average, and 2 / (6.5 / 12) is about 3.7.
    QVERIFY(charged > plain + 3.5);
}

void TestAprc::roundedHalfUp_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");

    // 6.125 is exact in binary, so this is a true half and shows the direction of rounding.
    QTest::newRow("a 5 in the third place rounds up") << 6.125 << QStringLiteral("en_US") << QStringLiteral("6.13%");
    QTest::newRow("a 4 in the third place rounds down") << 6.1249 << QStringLiteral("en_US") << QStringLiteral("6.12%");
    // Together with the row below this bounds the allowance for the solver's error: 1e-10 under a
    // half still rounds up, 1e-6 under it must not.
    QTest::newRow("a half missed by the solver's last bits") << 6.125 - 1e-10 << QStringLiteral("en_US")
                                                             << QStringLiteral("6.13%");
    QTest::newRow("just below a half stays down") << 6.124999 << QStringLiteral("en_US") << QStringLiteral("6.12%");
    QTest::newRow("a round figure keeps two places") << 6.0 << QStringLiteral("en_US") << QStringLiteral("6.00%");
    // 6.995 has no exact double, so the result must not hang on which side of the half the nearest
    // one lies. The carry runs through both decimals.
    QTest::newRow("carried into the units") << 6.995 << QStringLiteral("en_US") << QStringLiteral("7.00%");
    // The blank before the sign is a no-break space, so that number and sign stay on one line; the
    // French row below expects the narrow one.
    QTest::newRow("German decimal comma and blank") << 6.6972 << QStringLiteral("de_DE") << QStringLiteral("6,70\u00a0%");
    QTest::newRow("thousands of percent") << 1234.565 << QStringLiteral("de_DE") << QStringLiteral("1.234,57\u00a0%");
    QTest::newRow("French narrow blank") << 6.6972 << QStringLiteral("fr_FR") << QStringLiteral("6,70\u202f%");
    QTest::newRow("Spanish blank") << 6.6972 << QStringLiteral("es_ES") << QStringLiteral("6,70\u00a0%");
    // The language is German as in the rows above, but the region brings a decimal point and no
    // blank.
    QTest::newRow("Swiss German without blank") << 6.6972 << QStringLiteral("de_CH") << QStringLiteral("6.70%");
}

void TestAprc::roundedHalfUp()
{
    QFETCH(double, percent);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(AprcText(percent, QLocale(language)), text);
}

void TestAprc::noAprc_data()
{
    QTest::addColumn<qlonglong>("net");
    QTest::addColumn<qlonglong>("payment");
    QTest::addColumn<EAprcError::Reason>("reason");

    QTest::newRow("nothing lent") << 0LL << 100000LL << EAprcError::Reason::NothingFinanced;
    // One cent short of the net amount is enough: no rate of zero or more makes the payment worth
    // 100000.
    QTest::newRow("never repaid") << 100000LL << 99999LL << EAprcError::Reason::NeverRepaid;
    // 1.00 lent and 1,000,000,000.00 due a month later grows by 1e9 in a month, 1e108 in a year.
    QTest::newRow("beyond any rate") << 100LL << 100000000000LL << EAprcError::Reason::TooHigh;
}

void TestAprc::noAprc()
{
    QFETCH(qlonglong, net);
    QFETCH(qlonglong, payment);
    QFETCH(EAprcError::Reason, reason);
    // A single payment after one whole month, so whether a rate exists depends on the two amounts
    // alone.
    const std::vector<AprcPayment> payments{{payment, {1, 0, 365}}};
    try {
        AnnualPercentageRateOfCharge(net, payments, AprcPeriod::Month);
        // An answer without an exception has to fail here, or the test would pass with nothing
        // compared.
        QFAIL("an APRC");
    } catch (const EAprcError &error) {
        QCOMPARE(error.reason, reason);
        QVERIFY2(error.message().startsWith(QStringLiteral("No APRC: ")), qPrintable(error.message()));
    }
}

// Pairs that share a language but not a region, such as fr_FR and fr_CA, es_ES and es_MX, or de_DE
// and de_CH, show that the region decides which rate leads, not the language.
void TestAprc::leadByRegion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("aprcLeads");

    QTest::newRow("Germany") << QStringLiteral("de_DE") << true;
    QTest::newRow("France") << QStringLiteral("fr_FR") << true;
    QTest::newRow("Spain") << QStringLiteral("es_ES") << true;
    QTest::newRow("Norway, in the EEA") << QStringLiteral("nb_NO") << true;
    QTest::newRow("the United States") << QStringLiteral("en_US") << false;
    QTest::newRow("Switzerland, outside the EEA") << QStringLiteral("de_CH") << false;
    QTest::newRow("Canada in French") << QStringLiteral("fr_CA") << false;
    QTest::newRow("Mexico in Spanish") << QStringLiteral("es_MX") << false;
}

void TestAprc::leadByRegion()
{
    QFETCH(QString, locale);
    QFETCH(bool, aprcLeads);
    QCOMPARE(AprcLeads(QLocale(locale)), aprcLeads);
}

// Runs with a core application and no user interface, so the tests need no display. The moc file
// has to follow because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAprc)
#include "tst_aprc.moc"
