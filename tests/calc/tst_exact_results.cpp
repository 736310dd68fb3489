/*
 * Runs the spread calculation on a fake host and checks that cells show the exact value rounded
 * once, half away from zero. Two tables fix chosen figures: one holds results with many digits in
 * several locales, the other results that fall exactly on a half. The sweep instead draws random
 * inputs from a fixed seed and judges every numbered cell by the sign of the exact value minus the
 * half below it and the half above it. Those signs come from long double where the difference is
 * clear and from BigUnsigned integers where it is not, so BigUnsigned has a test of its own
 * against 128-bit arithmetic.
 */
#include "calc/big_unsigned.h"
#include "calc/increments.h"
#include "calc/spread.h"
#include "calc/table_export.h"
#include "tests/calc/fake_spread_host.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <random>

// Every figure of the table is its value rounded once to the places shown, half away from zero:
// no digits cut to a precision and padded, and a result exactly on a half goes up in magnitude
// although its double may lie just below.
class tst_ExactResults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data adds, so the
    // two names of a pair must change together.
    void noPaddedDigits_data();
    void noPaddedDigits();
    void exactTies_data();
    void exactTies();
    void bigUnsigned_data();
    void bigUnsigned();
    void sweepAgainstExactResults_data();
    void sweepAgainstExactResults();
};

namespace {

// Each case runs under all of these, since they differ in how they write a number: 1002.31 has a
// decimal point in en_US and a decimal comma in de_DE.
const char *const Locales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG"};

// The inputs of one run, with interest in percent a year. A 0 for loan or payment marks the figure
// that the mode works out itself. The step of the rates follows from rateIndex: at 3 it is half a
// point, so three columns left of 8.725 stands 7.225.
struct Inputs
{
    double loan;
    double interest;
    int term;
    double payment;
    int rateIndex;
};

// What a text shows: currency, fixed with d decimals, fixed with a percent sign, at most d
// decimals with a percent sign.
enum class Shown { Currency, Fixed, Percent, TrimmedPercent };

// Formats the exact decimal in the locale. The value has no more places than are shown, so this
// formatting has nothing left to round and cannot hide a rounding error of the table.
QString expectedText(const QLocale &locale, const QString &value, int decimals, Shown shown)
{
    // Only the currency texts keep their group separators. Terms and percentages are expected
    // without them, as in 1035.83.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const double v = value.toDouble();
    switch (shown) {
    case Shown::Currency:
        return locale.toCurrencyString(v, QString(), decimals);
    case Shown::Fixed:
        return plain.toString(v, 'f', decimals);
    case Shown::Percent:
        return plain.toString(v, 'f', decimals) + u'%';
    case Shown::TrimmedPercent: {
        // Takes the places from the written value and ignores `decimals`: "8.75" has 4 characters
        // with the point at 1, so 4 - 1 - 1 = 2 places, and "8" has none.
        const qsizetype point = value.indexOf(u'.');
        return plain.toString(v, 'f', point < 0 ? 0 : int(value.size() - point - 1)) + u'%';
    }
    }
    // Reached only by a value outside the enum; each case above returns.
    return QString();
}

} // namespace

// Lets Shown be a column of a test table, which stores its values in a QVariant. The macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(Shown)

void tst_ExactResults::noPaddedDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("interest");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value"); // the exact decimal shown
    QTest::addColumn<int>("decimals");
    QTest::addColumn<Shown>("shown");

    // Column 0 and row 0 are the headings, and column 4, row 6 is the centre cell, worked out from
    // the inputs as they stand.
    struct Case
    {
        const char *name;
        int mode;
        Inputs inputs;
        int column, row;
        const char *value;
        int decimals;
        Shown shown;
    };
    // The values have more digits than a short precision holds: 1002.31 cut to five digits and
    // padded would read 1002.30. The long terms come from payments barely above the interest:
    // 100,000 at 8.75 % costs 100,000 * 8.75 / 1200 = 729.17 a month, so 729.56 repays only 39
    // cents at first and takes 1035.83 months.
    const Case cases[] = {
        {"rates: payment heading of five digits keeps its cents", 2, {100000, 8.75, 360, 1002.31, 3}, 4, 0,
         "1002.31", 2, Shown::Currency},
        {"terms: payment heading of five digits keeps its cents", 3, {100000, 8.75, 360, 1002.31, 3}, 4, 0,
         "1002.31", 2, Shown::Currency},
        {"terms: a term of four digits keeps its last decimal", 3, {100000, 8.75, 360, 729.56, 3}, 4, 6, "1035.83", 2,
         Shown::Fixed},
        {"terms: 1375.479 months", 3, {100000, 8.75, 360, 729.20, 3}, 4, 6, "1375.48", 2, Shown::Fixed},
        {"rates: a rate of six digits keeps its last decimal", 2, {100000, 8.75, 12, 120.70, 3}, 4, 6, "-457.345", 3,
         Shown::Percent},
        {"payments: a payment of a hundred million keeps its cents", 0, {15e9, 8.75, 360, 0, 3}, 4, 6,
         "118005060.84", 2, Shown::Currency},
        {"payments: a loan heading of eleven digits in full", 0, {15e9, 8.75, 360, 0, 3}, 0, 6, "15000000000", 0,
         Shown::Currency},
        {"loan amounts: a payment heading of eleven digits in full", 1, {0, 8.75, 360, 12345678901.25, 3}, 0, 6,
         "12345678901.25", 2, Shown::Currency},
        {"payments: the designed payment", 0, {100000, 8.75, 360, 0, 3}, 4, 6, "786.70", 2, Shown::Currency},
        {"payments: the designed rate heading", 0, {100000, 8.75, 360, 0, 3}, 4, 0, "8.75", 3,
         Shown::TrimmedPercent},
        {"payments: a rate heading of three decimals", 0, {100000, 8.125, 360, 0, 0}, 4, 0, "8.125", 3,
         Shown::TrimmedPercent},
        {"payments: a whole rate heading", 0, {100000, 8.125, 360, 0, 0}, 3, 0, "8", 3, Shown::TrimmedPercent},
        {"payments: a rate heading of six digits", 0, {100000, 112.125, 360, 0, 0}, 4, 0, "112.125", 3,
         Shown::TrimmedPercent},
        {"loan amounts: a rate heading stepped from a decimal", 1, {0, 8.725, 360, 786.7, 3}, 1, 0, "7.225", 3,
         Shown::TrimmedPercent},
        {"loan amounts: the designed loan", 1, {0, 8.75, 360, 786.7, 3}, 4, 6, "100000", 0, Shown::Currency},
        {"rates: the designed rate", 2, {100000, 8.75, 360, 786.7, 3}, 4, 6, "8.750", 3, Shown::Percent},
        {"terms: the designed term", 3, {100000, 8.75, 360, 786.7, 3}, 4, 6, "360.00", 2, Shown::Fixed},
    };
    for (const char *locale : Locales) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", locale, c.name)
                << QString::fromLatin1(locale) << c.mode << c.inputs.loan << c.inputs.interest << c.inputs.term
                << c.inputs.payment << c.inputs.rateIndex << c.column << c.row << QString::fromLatin1(c.value)
                << c.decimals << c.shown;
        }
    }
}

// Feeds one row to the fake host as if typed in that locale, runs the spread and compares both the
// text of the cell and the number behind it.
void tst_ExactResults::noPaddedDigits()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(double, loan);
    QFETCH(double, interest);
    QFETCH(int, term);
    QFETCH(double, payment);
    QFETCH(int, rateIndex);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(Shown, shown);

    const QLocale l(locale);
    // The locale under test is set as the default as well as in the host, so code that builds a
    // plain QLocale() formats alike.
    QLocale::setDefault(l);
    FakeSpreadHost host;
    host.locale = l;
    host.mode = mode;
    host.loan = loan;
    // Written with the locale's own decimal sign, as the run has to read it back under the same
    // locale: 8.75 goes in as "8,750" for de_DE.
    host.interestText = l.toString(interest, 'f', 3);
    host.termText = l.toString(term);
    host.payment = payment;
    host.rateIndex = rateIndex;
    RunSpread(CalcMode(mode), host, host.state, host.locale);
    // Must come before the checks: a failing QCOMPARE returns at once, and the next test would
    // then start with this row's locale as default.
    QLocale::setDefault(QLocale::c());

    // Headings in the top row are led by two blanks, the other cells by one, those of the heading
    // column included.
    const QString blanks = row == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
    QCOMPARE(host.cell(column, row), blanks + expectedText(l, value, decimals, shown));
    // The exports write the same figures.
    QCOMPARE(PlainNumber(*host.state.table.number(column, row)), value);
}

// Inputs whose exact result has a 5 just after the last place shown and nothing behind it. The
// expected texts are in the fake host's own locale, with dollar sign and commas.
void tst_ExactResults::exactTies_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("term");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("text");

    // 530,000 * (1 + 4.875 / 1200) = 532,153.125 exactly.
    QTest::newRow("payment of exactly 532,153.125") << 0 << 530000.0 << "4.875" << "1" << 0.0 << " $532,153.13";
    // With no interest the payment is 1,000.05 / 2 = 500.025, so the branch for a rate of zero has
    // to round in the same way.
    QTest::newRow("payment without interest of exactly 500.025") << 0 << 1000.05 << "0" << "2" << 0.0 << " $500.03";
    // 1,020.51 / 1.02 = 1,000.50 exactly.
    QTest::newRow("loan of exactly 1,000.50 at 24 %") << 1 << 0.0 << "24" << "1" << 1020.51 << " $1,001";
    // 600 % a year is 50 % a month, and 1,500.75 / 1.5 = 1,000.50.
    QTest::newRow("loan of exactly 1,000.50 at 600 %") << 1 << 0.0 << "600" << "1" << 1500.75 << " $1,001";
    // 1200 * (38,410 / 38,400 - 1) = 0.3125 exactly, and the same below.
    QTest::newRow("rate of exactly 0.3125 %") << 2 << 38400.0 << "8.75" << "1" << 38410.0 << " 0.313%";
    // Tells rounding away from zero from rounding up: the latter would give -0.312.
    QTest::newRow("negative rate of exactly -0.3125 % away from zero")
        << 2 << 38400.0 << "8.75" << "1" << 38390.0 << " -0.313%";
    // 200.01 / 2.00 = 100.005. The term of 360 has no part in the result, as this mode works out
    // the term.
    QTest::newRow("term without interest of exactly 100.005 months")
        << 3 << 200.01 << "0" << "360" << 2.0 << " 100.01";
    // 530,000 * 4.874 / 1200 = 2,152.68333, which goes down to 2,152.68: the rule for halves must
    // not lift other values.
    QTest::newRow("just below a half stays below") << 0 << 530000.0 << "4.874" << "1" << 0.0 << " $532,152.68";
}

// Checks only the centre cell, where no increment is added to the inputs and the arithmetic of the
// row holds as written.
void tst_ExactResults::exactTies()
{
    QFETCH(int, mode);
    QFETCH(double, loan);
    QFETCH(QString, interest);
    QFETCH(QString, term);
    QFETCH(double, payment);
    QFETCH(QString, text);

    FakeSpreadHost host;
    host.mode = mode;
    host.loan = loan;
    host.interestText = interest;
    host.termText = term;
    host.payment = payment;
    RunSpread(CalcMode(mode), host, host.state, host.locale);
    QCOMPARE(host.cell(SpreadCentreColumn, SpreadCentreRow), text);
    // The exported number is the shown text without blank, currency sign, commas and percent sign.
    // The minus stays: " -0.313%" becomes "-0.313".
    QString plain = text.trimmed();
    plain.remove(u'$').remove(u',').remove(u'%');
    QCOMPARE(PlainNumber(*host.state.table.number(SpreadCentreColumn, SpreadCentreRow)), plain);
}

namespace {

// The operations the exact results need, against 128-bit arithmetic where it reaches.
__extension__ typedef unsigned __int128 Wide;

// Builds the number from its two 64-bit halves. The factor 2^64 does not fit in 64 bits, so the
// high half is multiplied by 2^32 twice before the low half is added.
BigUnsigned bigOf(Wide value)
{
    BigUnsigned big(std::uint64_t(value >> 64));
    big *= std::uint64_t(1) << 32;
    big *= std::uint64_t(1) << 32;
    big += BigUnsigned(std::uint64_t(value));
    return big;
}

} // namespace

// A row stands for base^exponent * factor - subtrahend, for example 7^3 * 5 - 1 = 1714. A new row
// must not go below zero and must leave room for one more below 2^128, since the test also forms
// the result plus one.
void tst_ExactResults::bigUnsigned_data()
{
    QTest::addColumn<quint32>("base");
    QTest::addColumn<uint>("exponent");
    QTest::addColumn<quint64>("factor");
    QTest::addColumn<quint64>("subtrahend");

    QTest::newRow("small") << quint32(7) << 3u << quint64(5) << quint64(1);
    QTest::newRow("carry across a limb") << quint32(0xFFFFFFFF) << 2u << quint64(0xFFFFFFFF) << quint64(1);
    QTest::newRow("64-bit factor") << quint32(1200125) << 2u << quint64(0x123456789ABCDEF) << quint64(0xFFFFFFFFFFFF);
    // 2^64 - 1: the low 64 bits are all zero, so the borrow has to run through them to the top
    // bit.
    QTest::newRow("borrow across limbs") << quint32(2) << 64u << quint64(1) << quint64(1);
    QTest::newRow("down to nothing") << quint32(3) << 4u << quint64(1) << quint64(81);
}

void tst_ExactResults::bigUnsigned()
{
    QFETCH(quint32, base);
    QFETCH(uint, exponent);
    QFETCH(quint64, factor);
    QFETCH(quint64, subtrahend);

    // The same steps in 128-bit arithmetic give the reference.
    Wide expected = 1;
    for (uint i = 0; i < exponent; ++i)
        expected *= base;
    expected = expected * factor - subtrahend;

    BigUnsigned big = BigUnsigned::power(base, exponent) * factor;
    big -= BigUnsigned(subtrahend);
    QVERIFY(big == bigOf(expected));
    QVERIFY(big < bigOf(expected + 1));
    QCOMPARE(compare(bigOf(expected + 1), big), 1);
    QVERIFY(bigOf(expected) <= big);
    // At zero, expected - 1 would wrap to the largest value, so that row skips the check. Past 64
    // bits the cast cuts the number, and the second condition lets the check pass.
    if (expected > 0)
        QVERIFY(BigUnsigned(std::uint64_t(expected - 1)) < big || expected - 1 > UINT64_MAX);
}

namespace {

// Turns thousandths of a percent a year into a fraction a month: 12 months * 100 percent * 1000. A
// rate of 8.75 % is 8750, and 8750 / 1,200,000 = 0.0072917.
constexpr std::int64_t MonthlyThousandths = 1'200'000;

// The sign of the exact payment minus an amount: a loan of loan cents over n months at a monthly
// rate of rate / rateDenominator against amount / amountDenominator cents. With x = (d + rate)^n
// and y = d^n the payment is loan * rate * x / (d * (x - y)).
int exactPaymentSign(std::uint64_t loan, std::int64_t rate, std::uint32_t rateDenominator, int n,
                     std::uint64_t amount, std::uint32_t amountDenominator)
{
    // Compares without dividing: both sides are multiplied by the two denominators, so left is
    // loan * rate * x * amountDenominator and right is amount * d * (x - y). Nothing is rounded,
    // however long the numbers get.
    BigUnsigned left(loan);
    BigUnsigned right(amount);
    // At a rate of zero x equals y and both sides of the general form would be zero. Here the
    // payment is loan / n, so loan * amountDenominator stands against amount * n.
    if (rate == 0) {
        left *= std::uint64_t(amountDenominator);
        right *= std::uint64_t(n);
    } else {
        // The sum has to be above zero and fit in 32 bits, so a negative rate must stay above -100
        // % a month.
        BigUnsigned x = BigUnsigned::power(std::uint32_t(std::int64_t(rateDenominator) + rate), unsigned(n));
        BigUnsigned y = BigUnsigned::power(rateDenominator, unsigned(n));
        // BigUnsigned has no sign, so the smaller power is taken from the larger. Below zero both
        // rate and x - y are negative and their signs cancel. A loan of 100 at -1/2 for one month
        // has x = 1 and y = 2, which gives 100 * 1 * 1 / (2 * 1) = 50.
        BigUnsigned difference = rate > 0 ? x : y;
        difference -= rate > 0 ? y : x;
        left = x * loan;
        left *= std::uint64_t(std::llabs(rate));
        left *= std::uint64_t(amountDenominator);
        right = difference * amount;
        right *= std::uint64_t(rateDenominator);
    }
    return left < right ? -1 : left == right ? 0 : 1;
}

// The level payment, cents * i / (1 - (1 + i)^-n). expm1 and log1p keep the digits that 1 - (1 +
// i)^-n would lose at a tiny rate, and a rate of zero needs its own branch because the formula
// becomes 0 / 0.
long double payment(long double cents, long double monthlyRate, int n)
{
    if (monthlyRate == 0)
        return cents / n;
    return cents * monthlyRate / -std::expm1(-n * std::log1p(monthlyRate));
}

// The sign of the payment minus an amount, in long double where it is clear, exactly where not.
int paymentSign(std::uint64_t loan, std::int64_t rate, std::uint32_t rateDenominator, int n, std::uint64_t amount,
                std::uint32_t amountDenominator)
{
    const long double difference =
        payment(loan, static_cast<long double>(rate) / rateDenominator, n)
        - static_cast<long double>(amount) / amountDenominator;
    // The margin is relative to the amount: at 100,000,000 cents it is 0.0001 cents. Closer than
    // that, rounding in long double could turn the sign, so the integers decide.
    if (std::fabs(difference) > 1e-12L * amount / amountDenominator)
        return difference < 0 ? -1 : 1;
    return exactPaymentSign(loan, rate, rateDenominator, n, amount, amountDenominator);
}

// The text of a cell in en_US as a whole number of its last place: " ($1,234.50)" is -123450.
std::int64_t unitsOf(QString text)
{
    // A negative amount of money comes in parentheses, a negative percentage with a minus sign.
    const bool negative = text.contains(u'(') || text.contains(u'-');
    QString digits;
    // Drops the point along with the commas, so the unit is right only while a column shows a
    // fixed number of places: " $532,153.13" gives 53215313 cents.
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    const std::int64_t units = digits.toLongLong();
    return negative ? -units : units;
}

// Whether `shown` is the exact value v rounded half away from zero, given the sign of v minus
// each half around it.
bool roundsTo(std::int64_t shown, int belowSign, int aboveSign)
{
    // v in [shown - 1/2, shown + 1/2], the halves themselves only on the side away from zero.
    const bool fromBelow = belowSign > 0 || (belowSign == 0 && shown > 0);
    // The mirror image for negative values: -312.5 lies on the upper half of -313 and on the lower
    // half of -312, and only -313 is accepted. For a shown 0 neither half counts.
    const bool toAbove = aboveSign < 0 || (aboveSign == 0 && shown < 0);
    return fromBelow && toAbove;
}

} // namespace

void tst_ExactResults::sweepAgainstExactResults_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("payments") << 0;
    QTest::newRow("loan amounts") << 1;
    QTest::newRow("rates") << 2;
    QTest::newRow("terms") << 3;
}

// Rebuilds the inputs of each cell in whole cents and thousandths of a percent, then asks on which
// side of the two neighbouring halves the exact result lies.
void tst_ExactResults::sweepAgainstExactResults()
{
    QFETCH(int, mode);
    // A fixed seed makes a failing spread come back on the next run. The draws share one sequence,
    // so a draw added or moved changes the later inputs.
    std::mt19937_64 random(std::uint64_t(20270101 + mode));
    const auto draw = [&random](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    // One month stands twice to be drawn more often.
    const int terms[] = {1, 1, 2, 3, 12, 60, 360, 480};
    int cells = 0;
    int nearHalves = 0;
    for (int spread = 0; spread < 400; ++spread) {
        // Loans of whole 48 dollars make halves of cents at one month and 1/8 points common.
        const std::int64_t loan = spread % 4 == 0 ? 4800 * draw(1, 2000) : draw(10000, 100000000);
        // Every other spread has a multiple of 1/8 point. Together with a loan of 4800 * k cents
        // for one month, a rate of 125 * m gives interest of 4800k * 125m / 1,200,000 = k * m / 2
        // cents, an exact half when k and m are odd.
        const std::int64_t rate = spread % 2 == 0 ? 125 * draw(0, 160) : draw(0, 30000);
        const int n = spread % 5 == 0 ? int(draw(1, 999)) : terms[draw(0, 7)];
        const long double level = payment(loan, static_cast<long double>(rate) / MonthlyThousandths, n);
        // Between 80 % and 130 % of the level payment, so that rates and terms are tried on both
        // sides of the drawn ones.
        const auto centrePayment = std::int64_t(std::llround(level * (0.8L + draw(0, 50) / 100.0L)));

        FakeSpreadHost host;
        host.mode = mode;
        host.loan = double(loan) / 100;
        host.interestText = QString::number(double(rate) / 1000, 'f', 3);
        host.termText = QString::number(n);
        host.payment = double(std::max<std::int64_t>(centrePayment, 1)) / 100;
        // Both ends of a draw are included, so 8, 7 and 8 must remain valid places in the tables
        // of increments.
        host.loanIndex = int(draw(0, 8));
        host.rateIndex = int(draw(0, 7));
        host.paymentIndex = int(draw(0, 8));
        // An exception is turned into a failure that names the spread, as the row name tells only
        // the mode.
        try {
            RunSpread(CalcMode(mode), host, host.state, host.locale);
        } catch (const Exception &error) {
            QFAIL(qPrintable(QStringLiteral("spread %1: %2").arg(spread).arg(error.message())));
        }

        // These three repeat the layout of the table in integers: a whole-dollar step times 100 is
        // cents, and a step of 0.125 points times 1000 is 125.
        const auto loanAt = [&](int row) {
            return loan + (row - SpreadCentreRow) * std::int64_t(LoanIncrements[std::size_t(host.loanIndex)].step) * 100;
        };
        const auto rateAt = [&](int column) {
            return rate + (column - SpreadCentreColumn) * std::int64_t(RateIncrements[std::size_t(host.rateIndex)].step * 1000);
        };
        // Rounded back to cents because host.payment is a double. The index counts from the
        // centre, by row in the loan table and by column in those of rates and terms.
        const auto paymentAt = [&](int index) {
            return std::int64_t(std::llround(host.payment * 100))
                   + index * std::int64_t(PaymentIncrements[std::size_t(host.paymentIndex)].step) * 100;
        };
        for (int column = 1; column < SpreadColumns; ++column) {
            for (int row = 1; row < SpreadRows; ++row) {
                // A cell may have no number. The count after the loops keeps the test from passing
                // with too few cells judged.
                if (!host.state.table.number(column, row))
                    continue;
                const std::int64_t shown = unitsOf(host.cell(column, row));
                int below = 0, above = 0;
                // A cell with a number has its loan and payment above zero; a payment or a loan
                // shown is above zero too, so the halves around it are.
                switch (mode) {
                // Halves are passed as odd numbers over 2: for 53215313 cents the lower one is
                // 106430625 / 2, which is $532,153.125.
                case 0: { // the payment against the halves of cents around it
                    QVERIFY(shown > 0);
                    const auto loanHere = std::uint64_t(loanAt(row));
                    below = paymentSign(loanHere, rateAt(column), MonthlyThousandths, n, std::uint64_t(2 * shown - 1), 2);
                    above = paymentSign(loanHere, rateAt(column), MonthlyThousandths, n, std::uint64_t(2 * shown + 1), 2);
                    break;
                }
                // A larger loan needs a larger payment, hence the turned sign. Loans show whole
                // dollars, so a half is (2 * shown - 1) * 50 cents: for 1,001 it is 2001 * 50 =
                // 100050.
                case 1: { // the loan lies above a half where the payment on the half falls short
                    QVERIFY(shown > 0);
                    const auto paid = std::uint64_t(paymentAt(row - SpreadCentreRow));
                    const std::int64_t rateHere = rateAt(column);
                    below = -paymentSign(std::uint64_t(2 * shown - 1) * 50, rateHere, MonthlyThousandths, n, paid, 1);
                    above = -paymentSign(std::uint64_t(2 * shown + 1) * 50, rateHere, MonthlyThousandths, n, paid, 1);
                    break;
                }
                // The payment grows with the rate, so the sign is turned here too. The doubled
                // denominator makes room for the half: 313 has 625 / 2,400,000 below it. Rates may
                // be zero or negative, so shown is not checked.
                case 2: { // the rate lies above a half where the payment at the half falls short
                    const auto loanHere = std::uint64_t(loanAt(row));
                    const auto paid = std::uint64_t(paymentAt(column - SpreadCentreColumn));
                    below = -paymentSign(loanHere, 2 * shown - 1, 2 * MonthlyThousandths, n, paid, 1);
                    above = -paymentSign(loanHere, 2 * shown + 1, 2 * MonthlyThousandths, n, paid, 1);
                    break;
                }
                // The term comes from logarithms, which no ratio of integers replaces, so this
                // mode relies on long double alone. The rate is the same over the whole table;
                // loans go by row and payments by column.
                case 3: {
                    const long double i = static_cast<long double>(rate) / MonthlyThousandths;
                    const long double ratio = static_cast<long double>(loanAt(row)) / paymentAt(column - SpreadCentreColumn);
                    const long double months = i == 0 ? ratio : -std::log1p(-i * ratio) / std::log1p(i);
                    const long double hundredths = months * 100;
                    const auto sign = [](long double d) { return std::fabs(d) < 1e-9L ? 0 : d < 0 ? -1 : 1; };
                    below = sign(hundredths - (shown - 0.5L));
                    above = sign(hundredths - (shown + 0.5L));
                    // Where long double cannot tell, either neighbour is sound.
                    if (below == 0 || above == 0)
                        below = 1, above = -1;
                    break;
                }
                }
                if (below == 0 || above == 0 || std::abs(below + above) == 0)
                    ++nearHalves;
                ++cells;
                QVERIFY2(roundsTo(shown, below, above),
                         qPrintable(QStringLiteral("spread %1 cell %2,%3: %4 (%5, %6)")
                                        .arg(spread)
                                        .arg(column)
                                        .arg(row)
                                        .arg(host.cell(column, row))
                                        .arg(below)
                                        .arg(above)));
            }
        }
    }
    // More than forty judged cells a spread on average, so a table that came out nearly empty
    // would fail.
    QVERIFY(cells > 400 * 40);
    if (mode == 0)
        QVERIFY2(nearHalves > 0, "the sweep met no payment of an exact half cent");
}

// Makes a main without a GUI. The moc output is included below because the class with Q_OBJECT is
// declared in this source file.
QTEST_GUILESS_MAIN(tst_ExactResults)
#include "tst_exact_results.moc"
