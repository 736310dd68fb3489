#include "platform/core/decimal_digits.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

// The quick road of the fixed and currency forms must give the digits of the exact road
// wherever it answers. The sweep goes where binary rounding and decimal rounding part: values
// on, just below and just above the halves of every digit, next to powers of ten, and the
// amounts of everyday tables, for every precision and decimal count the forms take.
class tst_DecimalDigits : public QObject
{
    Q_OBJECT

private slots:
    void quickRoadAgreesWithExactRoad_data();
    void quickRoadAgreesWithExactRoad();
};

namespace {

double fromDecimal(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The value and its neighbours a few units in the last place away.
void addWithNeighbours(std::vector<double> &values, double value)
{
    double below = value;
    double above = value;
    values.push_back(value);
    for (int step = 0; step < 3; ++step) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, INFINITY);
        values.push_back(below);
        values.push_back(above);
    }
}

// Decimals ending in 5 at every position, as a user types them: 2.675, 1234.565, 0.5 ...
std::vector<double> nearHalves()
{
    std::vector<double> values;
    std::mt19937_64 random(20261224);
    for (int integerDigits = 1; integerDigits <= 15; ++integerDigits) {
        for (int decimals = 0; integerDigits + decimals <= 16; ++decimals) {
            for (int draw = 0; draw < 8; ++draw) {
                std::string text(1, char('1' + random() % 9));
                for (int digit = 1; digit < integerDigits + decimals; ++digit) {
                    if (digit == integerDigits)
                        text += '.';
                    text += char('0' + random() % 10);
                }
                text += decimals == 0 ? ".5" : "5";
                addWithNeighbours(values, fromDecimal(text));
            }
        }
    }
    return values;
}

// Powers of ten, runs of nines below them, and the edges of the quick road's guard around them.
std::vector<double> nearPowersOfTen()
{
    std::vector<double> values;
    for (int exponent = 0; exponent <= 15; ++exponent) {
        const double power = std::pow(10.0, exponent);
        addWithNeighbours(values, power);
        addWithNeighbours(values, power * (1 + 1e-12));
        addWithNeighbours(values, power * (1 - 1e-12));
        for (int nines = 1; nines <= 16; ++nines)
            addWithNeighbours(values, power - std::pow(10.0, exponent - nines));
        for (int nines = 1; nines <= 16; ++nines)
            addWithNeighbours(values, power - std::pow(10.0, exponent - nines) / 2);
    }
    return values;
}

// Amounts of every size, evenly over their logarithm, and results of the loan arithmetic.
std::vector<double> everyday()
{
    std::vector<double> values;
    std::mt19937_64 random(1611);
    std::uniform_real_distribution<double> exponent(0, 15);
    for (int draw = 0; draw < 5000; ++draw)
        values.push_back(std::pow(10.0, exponent(random)));
    for (double loan = 1000; loan <= 1e6; loan += 997) {
        const double rate = 0.0875 / 12;
        values.push_back(loan * rate / (1 - std::pow(1 + rate, -360.0)));
    }
    return values;
}

} // namespace

void tst_DecimalDigits::quickRoadAgreesWithExactRoad_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::newRow("near halves") << nearHalves();
    QTest::newRow("near powers of ten") << nearPowersOfTen();
    QTest::newRow("everyday amounts") << everyday();
}

void tst_DecimalDigits::quickRoadAgreesWithExactRoad()
{
    QFETCH(std::vector<double>, values);
    long answered = 0;
    long asked = 0;
    for (const double value : values) {
        for (int p = 1; p <= 15; ++p) {
            for (int d = 0; d <= 15; ++d) {
                ++asked;
                const auto quick = RoundedFixedQuickly(value, p, d);
                if (!quick)
                    continue;
                ++answered;
                const auto exact = RoundedFixedExactly(value, p, d);
                const auto shown = [](const std::optional<DecimalDigits> &digits) {
                    return digits ? QStringLiteral("%1e%2")
                                        .arg(QString::fromLatin1(digits->significant().data(),
                                                                 qsizetype(digits->significant().size())))
                                        .arg(digits->exponent)
                                  : QStringLiteral("general form");
                };
                QVERIFY2(exact && quick->significant() == exact->significant() && quick->exponent == exact->exponent,
                         qPrintable(QStringLiteral("%1 to %2 digits, %3 decimals: quick %4, exact %5")
                                        .arg(value, 0, 'g', 17)
                                        .arg(p)
                                        .arg(d)
                                        .arg(shown(quick), shown(exact))));
            }
        }
    }
    // The sweep says something only where the quick road answers.
    QVERIFY2(answered > asked / 4, qPrintable(QStringLiteral("%1 of %2").arg(answered).arg(asked)));
}

QTEST_GUILESS_MAIN(tst_DecimalDigits)
#include "tst_decimal_digits.moc"
