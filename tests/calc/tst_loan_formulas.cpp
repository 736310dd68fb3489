/*
 * Checks CalcPayment, CalcLoanAmount, CalcTerm and CalcRate against fixed figures, expected
 * exceptions and an independent solution for the rate. The tables of figures and errors carry each
 * call as an unevaluated lambda, so the formula runs, and may throw, only in the test body. The
 * rate tests instead pass plain inputs both to CalcRate and to a bisection in long double, and
 * compare the two roots. Units differ between the functions: CalcPayment takes a monthly fraction,
 * the others take or return a yearly percentage, hence the factor 1200 throughout.
 */
#include "calc/loan_formulas.h"
#include "platform/core/exceptions.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {

// (1+r)^n by repeated squaring: no exp or log, so nothing shared with the solver.
long double power(long double base, int n)
{
    long double result = 1;
    // For n = 5, binary 101, the result takes base and then base^4, giving base^5. With n = 0 the
    // loop is skipped and the result is 1.
    for (; n > 0; n >>= 1, base *= base) {
        if (n & 1)
            result *= base;
    }
    return result;
}

// The monthly rate r with P*r / (1 - (1+r)^-n) = A, found by bisection in long double on the
// payment ratio, which rises strictly with r.
long double referenceMonthlyRate(int n, long double principal, long double payment)
{
    // Only the quotient matters, so a negative loan with negative payments has the same root as
    // the positive pair. The principal must not be 0.
    const long double ratio = payment / principal;
    // At r = 0 the formula is 0/0, so its limit 1/n stands in. If the power overflows, its
    // reciprocal becomes 0 and the ratio is r itself, which is the right limit.
    auto paymentRatio = [n](long double r) { return r == 0 ? 1.0L / n : r / (1 - 1 / power(1 + r, n)); };
    // Payments that add up to no more than the loan put the root between -1 and 0. At exactly 1/n
    // the lower end climbs towards 0.
    long double low = -1, high = 0;
    if (ratio > 1.0L / n) {
        low = 0;
        // The payment ratio exceeds r for every positive r, so the root lies below the ratio
        // itself. For 786.7 on 100000 over 360 months the bracket is 0 to 0.007867, around a root
        // near 0.0072916.
        high = ratio;
    }
    // Each pass halves the bracket, so 64 passes shrink it by 2^64, far finer than the tolerances
    // of the tests.
    for (int pass = 0; pass < 64; ++pass) {
        const long double middle = (low + high) / 2;
        (paymentRatio(middle) < ratio ? low : high) = middle;
    }
    return (low + high) / 2;
}

// A table cell can hold a value but not an exception type, so rows name the type through this and
// arithmeticErrors() maps it back.
enum class Error { InvalidOp, ZeroDivide, Overflow };

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. Without it the type could not be a test column.
Q_DECLARE_METATYPE(Error)
Q_DECLARE_METATYPE(std::function<double()>)

class tst_LoanFormulas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row.
    void results_data();
    void results();
    void arithmeticErrors_data();
    void arithmeticErrors();
    void rateIsTheTrueRoot_data();
    void rateIsTheTrueRoot();
    void rateAccuracySweep();
};

using Formula = std::function<double()>;

void tst_LoanFormulas::results_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("payment at the start values")
        << Formula([] { return CalcPayment(360, 100000, 8.75 / 1200); }) << 786.7004 << 5e-5;
    QTest::newRow("payment of no months") << Formula([] { return CalcPayment(0, 100000, 0.01); }) << 0.0 << 0.0;
    // Here 1 + r is -4, yet no months still means a payment of 0 and no exception.
    QTest::newRow("payment of no months at an impossible rate")
        << Formula([] { return CalcPayment(0, 100000, -5); }) << 0.0 << 0.0;
    QTest::newRow("payment without interest") << Formula([] { return CalcPayment(360, 100000, 0); })
                                              << 100000.0 / 360 << 0.0;
    QTest::newRow("payment of a negative loan")
        << Formula([] { return CalcPayment(360, -4000, 8.75 / 1200); }) << -31.468 << 5e-4;

    // 786.7 is the payment 786.7004 rounded down, so the loan comes out about 0.05 short of
    // 100000.
    QTest::newRow("loan at the start values") << Formula([] { return CalcLoanAmount(360, 8.75, 786.7); })
                                              << 99999.95 << 5e-3;
    QTest::newRow("loan without interest") << Formula([] { return CalcLoanAmount(360, 0, 786.7); })
                                           << 283212.0 << 1e-9;
    QTest::newRow("loan at a negative rate") << Formula([] { return CalcLoanAmount(12, -12, 100); })
                                             << 1281.781 << 5e-4;
    // (1 + r)^n lies far beyond a double in these, the loan does not.
    QTest::newRow("loan at a high rate over a long term")
        << Formula([] { return CalcLoanAmount(999, 98.5, 786.7); }) << 9584.162436548224 << 1e-8;
    // The monthly rate is about 1.021, so (1 + r)^-999 vanishes and the loan is payment / r. The
    // next row shows it plainly: 786.7 / 100 = 7.867.
    QTest::newRow("loan at a rate beyond 1200 % over a long term")
        << Formula([] { return CalcLoanAmount(999, 1225.25, 786.7); }) << 770.4876555804939 << 1e-9;
    QTest::newRow("loan at a huge rate over a long term")
        << Formula([] { return CalcLoanAmount(999, 120000, 786.7); }) << 7.867 << 1e-12;

    QTest::newRow("term at the start values") << Formula([] { return CalcTerm(100000, 786.7, 8.75); })
                                              << 360.0009 << 5e-5;
    QTest::newRow("term without interest") << Formula([] { return CalcTerm(100000, 786.7, 0); })
                                           << 100000 / 786.7 << 1e-9;
    // A month's interest is 100000 * 8.75 / 1200 = 729.17, more than the 700 paid, so the loan is
    // never repaid. That is answered with 0, not an exception.
    QTest::newRow("term when the payment misses the interest")
        << Formula([] { return CalcTerm(100000, 700, 8.75); }) << 0.0 << 0.0;
    QTest::newRow("term when the payment equals the interest")
        << Formula([] { return CalcTerm(120000, 1000, 10); }) << 0.0 << 0.0;

    QTest::newRow("rate at the start values") << Formula([] { return CalcRate(360, 100000, 786.7); })
                                              << 8.74996 << 5e-5;
    QTest::newRow("rate of no months") << Formula([] { return CalcRate(0, 100000, 786.7); }) << 0.0 << 0.0;
    QTest::newRow("rate of no loan") << Formula([] { return CalcRate(360, 0, 786.7); }) << 0.0 << 0.0;
    QTest::newRow("rate without interest is exactly 0")
        << Formula([] { return CalcRate(400, 100000, 250); }) << 0.0 << 0.0;
    // One payment of 1010 on 1000 is 1 % for the month, so 12 % a year.
    QTest::newRow("rate of one month") << Formula([] { return CalcRate(1, 1000, 1010); }) << 12.0 << 1e-9;
    QTest::newRow("rate of a 12-month loan at 1 %")
        << Formula([] { return CalcRate(12, 100000, CalcPayment(12, 100000, 1.0 / 1200)); }) << 1.0 << 1e-9;
    QTest::newRow("rate of a negative loan paid back by negative payments")
        << Formula([] { return CalcRate(360, -100000, -786.7); }) << 8.74996 << 5e-5;
}

void tst_LoanFormulas::results()
{
    QFETCH(Formula, formula);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    const double actual = formula();
    // QCOMPARE on doubles still allows a relative difference of about 1e-12, but against an
    // expected 0 only 0 passes.
    if (tolerance == 0)
        QCOMPARE(actual, expected);
    else
        QVERIFY2(std::fabs(actual - expected) <= tolerance, qPrintable(QString::number(actual, 'g', 17)));
}

void tst_LoanFormulas::arithmeticErrors_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<Error>("error");

    QTest::newRow("payment at -1200 %") << Formula([] { return CalcPayment(360, 100000, -1); }) << Error::ZeroDivide;
    QTest::newRow("payment below -1200 %") << Formula([] { return CalcPayment(360, 100000, -1.5); })
                                           << Error::InvalidOp;
    // 1 + r is 0.001, and 0.001^-999 is 10^2997, far beyond a double.
    QTest::newRow("payment near -1200 % over a long term")
        << Formula([] { return CalcPayment(999, 100000, -0.999); }) << Error::Overflow;

    QTest::newRow("loan at -1200 %") << Formula([] { return CalcLoanAmount(360, -1200, 786.7); }) << Error::ZeroDivide;
    QTest::newRow("loan below -1200 %") << Formula([] { return CalcLoanAmount(360, -1300, 786.7); })
                                        << Error::InvalidOp;
    // 1 + r is 1/6, and 6^999 is about 10^777. Unlike the loans at high rates, this one is itself
    // out of range.
    QTest::newRow("loan at a deeply negative rate over a long term")
        << Formula([] { return CalcLoanAmount(999, -1000, 786.7); }) << Error::Overflow;

    QTest::newRow("term without payment") << Formula([] { return CalcTerm(100000, 0, 8.75); }) << Error::ZeroDivide;
    QTest::newRow("term without payment or interest") << Formula([] { return CalcTerm(100000, 0, 0); })
                                                      << Error::ZeroDivide;
    // 0 / 0 counts as an invalid operation, whereas a real loan over a payment of 0 is a division
    // by zero.
    QTest::newRow("term of nothing paid by nothing") << Formula([] { return CalcTerm(0, 0, 8.75); })
                                                     << Error::InvalidOp;
    QTest::newRow("term at -1200 %") << Formula([] { return CalcTerm(100000, 786.7, -1200); }) << Error::ZeroDivide;
    QTest::newRow("term below -1200 %") << Formula([] { return CalcTerm(100000, 786.7, -2400); })
                                        << Error::InvalidOp;

    QTest::newRow("rate without payment") << Formula([] { return CalcRate(360, 100000, 0); }) << Error::InvalidOp;
    QTest::newRow("rate with a negative payment") << Formula([] { return CalcRate(360, 100000, -50); })
                                                  << Error::InvalidOp;
    QTest::newRow("rate of a negative loan") << Formula([] { return CalcRate(360, -5000, 786.7); })
                                             << Error::InvalidOp;
    // Both inputs fit a double, but their quotient 1e600 does not.
    QTest::newRow("rate beyond the double range") << Formula([] { return CalcRate(2, 1e-300, 1e300); })
                                                  << Error::Overflow;
}

void tst_LoanFormulas::arithmeticErrors()
{
    QFETCH(Formula, formula);
    QFETCH(Error, error);

    // The macro needs the exception type at compile time, so each value has its own case. The
    // formula must be called inside the macro, or the exception would escape it.
    switch (error) {
    case Error::InvalidOp: QVERIFY_THROWS_EXCEPTION(EInvalidOp, formula()); break;
    case Error::ZeroDivide: QVERIFY_THROWS_EXCEPTION(EZeroDivide, formula()); break;
    case Error::Overflow: QVERIFY_THROWS_EXCEPTION(EOverflow, formula()); break;
    }
}

void tst_LoanFormulas::rateIsTheTrueRoot_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("payment");

    QTest::newRow("start values") << 360 << 100000.0 << 786.7;
    QTest::newRow("payments below the loan: negative rate") << 360 << 100000.0 << 200.0;
    // 360 payments of 277.77 make 99997.20, and of 277.78 in the next row 100000.80, so the two
    // roots lie on either side of 0.
    QTest::newRow("just below no interest") << 360 << 100000.0 << 277.77;
    QTest::newRow("just above no interest") << 360 << 100000.0 << 277.78;
    QTest::newRow("payment equals the loan") << 360 << 100000.0 << 100000.0;
    QTest::newRow("payment far above the loan") << 12 << 1000.0 << 1e6;
    QTest::newRow("tiny payments") << 999 << 100000.0 << 1e-6;
    QTest::newRow("two months") << 2 << 1000.0 << 600.0;
    QTest::newRow("mode 2 top left") << 360 << 95000.0 << 561.7;
    QTest::newRow("mode 2 bottom right") << 360 << 105000.0 << 1011.7;
    // Cents that do not add up exactly in binary: a rate a hair from 0, where the slope's two
    // terms cancel and Newton's step once blew up.
    QTest::newRow("a hair above no interest, 5 months") << 5 << 1.0 << 0.20000000000000062;
    QTest::newRow("a hair below no interest, 4 months") << 4 << 1.0 << 0.24999999999999928;
    QTest::newRow("thirds of cents") << 3 << 99.99 << 33.33;
    QTest::newRow("long term, high rate") << 999 << 1000.0 << 500.0;
    QTest::newRow("short term, low rate") << 2 << 100000.0 << 50000.01;
    QTest::newRow("negative loan heading") << 360 << -10000.0 << -75.0;
    // The payments total 4.0032 times the loan here and 3.9996 times in the next row, so the pair
    // straddles 4.
    QTest::newRow("first guess from the asymptote, just") << 360 << 100000.0 << 1112.0;
    QTest::newRow("first guess from the series, just") << 360 << 100000.0 << 1111.0;
    QTest::newRow("a rate near -100 %") << 24 << 100000.0 << 1.0;
}

void tst_LoanFormulas::rateIsTheTrueRoot()
{
    QFETCH(int, months);
    QFETCH(double, principal);
    QFETCH(double, payment);

    const double expected = 1200 * referenceMonthlyRate(months, principal, payment);
    const double actual = CalcRate(months, principal, payment);
    // The tolerance is absolute up to 1 % and relative above it. The row paying 1e6 on 1000 has a
    // rate near 1200000 %, which allows about 0.12.
    QVERIFY2(std::fabs(actual - expected) <= 1e-7 * std::fmax(1.0, std::fabs(expected)),
             qPrintable(QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void tst_LoanFormulas::rateAccuracySweep()
{
    const double principal = 100000;
    double worst = 0;
    for (int months = 1; months <= 999; ++months) {
        // Rates run from 0.125 % to 36 % in eighths, which a double holds exactly. With 999 terms
        // that makes 287712 cases.
        for (int eighths = 1; eighths <= 36 * 8; ++eighths) {
            const double percent = eighths / 8.0;
            const double payment = CalcPayment(months, principal, percent / 1200);
            // The reference solves for the payment as rounded to a double, not for the percentage
            // it came from, so that rounding is not counted against CalcRate.
            const double expected = 1200 * referenceMonthlyRate(months, principal, payment);
            const double actual = CalcRate(months, principal, payment);
            worst = std::fmax(worst, std::fabs(actual - expected));
            if (std::fabs(actual - expected) > 1e-7)
                QFAIL(qPrintable(QStringLiteral("%1 months at %2 %: %3 instead of %4")
                                     .arg(months).arg(percent).arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        }
    }
    // QFAIL returns from the test, so this line appears only after a complete sweep.
    qInfo("largest deviation from the reference: %g percentage points", worst);
}

// Starts a QCoreApplication, so no display is needed. The .moc include below supplies the
// meta-object of a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_LoanFormulas)
#include "tst_loan_formulas.moc"
