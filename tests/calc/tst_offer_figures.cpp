#include "calc/offer.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <map>

using Offers = std::vector<Offer>;
using Indices = std::vector<std::size_t>;
Q_DECLARE_METATYPE(Offer)
Q_DECLARE_METATYPE(Offers)
Q_DECLARE_METATYPE(Indices)

namespace {

const QDate LoanDate(2027, 1, 15);

Offer MakeOffer(double percent, double points, std::vector<OfferFee> fees = {})
{
    Offer offer;
    offer.name = QStringLiteral("Offer");
    offer.loanAmount = 200000;
    offer.annualPercent = percent;
    offer.months = 360;
    offer.pointsPercent = points;
    offer.fees = std::move(fees);
    offer.loanDate = LoanDate;
    offer.firstDate = LoanDate.addMonths(1);
    return offer;
}

// The lines of data/fixed_then_variable.txt that begin with `kind`, each cut at its "|".
std::vector<std::pair<QList<QByteArray>, QList<QByteArray>>> ReferenceLines(const char *kind)
{
    std::vector<std::pair<QList<QByteArray>, QList<QByteArray>>> lines;
    QFile file(QFINDTESTDATA("data/fixed_then_variable.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no reference offers in %s", qPrintable(file.fileName()));
    while (!file.atEnd()) {
        const QList<QByteArray> halves = file.readLine().trimmed().split('|');
        const QList<QByteArray> in = halves.value(0).trimmed().split(' ');
        if (halves.size() == 2 && in.value(0) == kind)
            lines.push_back({in, halves[1].trimmed().split(' ')});
    }
    return lines;
}

// A reference offer from its line: monthly from a loan of 15 January 2027, one fee that is a
// finance charge.
Offer ReferenceOffer(const QList<QByteArray> &in)
{
    Offer offer;
    offer.name = QString::fromLatin1(in[1]);
    offer.loanAmount = in[2].toDouble() / 100;
    offer.annualPercent = in[3].toDouble() / 1000;
    offer.months = in[4].toInt();
    offer.pointsPercent = in[5].toDouble() / 1000;
    if (in[6].toLongLong() > 0)
        offer.fees = {{QStringLiteral("Fee"), in[6].toDouble() / 100, in[7] == "1", true}};
    offer.fixedYears = in[8].toInt();
    offer.thenPercent = in[9].toDouble() / 1000;
    offer.loanDate = LoanDate;
    offer.firstDate = LoanDate.addMonths(1);
    return offer;
}

std::map<QByteArray, Offer> ReferenceOffers()
{
    std::map<QByteArray, Offer> offers;
    for (const auto &[in, out] : ReferenceLines("offer"))
        offers[in[1]] = ReferenceOffer(in);
    return offers;
}

const int Horizons[] = {60, 84, 120, 360};

} // namespace

class TestOfferFigures : public QObject
{
    Q_OBJECT

private slots:
    void financeCharges();
    void noPointsNoFeesAprIsTheNoteRate();
    void costOverTime();
    void cheapestAndBreakEven();
    void breakEvenNever();
    void ties_data();
    void ties();
    void helpExample();
    void unitPeriodIsThePaymentPeriod();
    void laterFirstPaymentCostsItsInterest();
    void unsoundOffers_data();
    void unsoundOffers();
    void fixedThenVariable_data();
    void fixedThenVariable();
    void fixedAgainstVariableOverTime_data();
    void fixedAgainstVariableOverTime();
};

// $200,000 with a point, a $1,000 origination fee paid, a $500 appraisal paid (no finance
// charge) and an $800 underwriting fee added to the loan.
void TestOfferFigures::financeCharges()
{
    const Offer offer = MakeOffer(6, 1,
                                  {{QStringLiteral("Origination"), 1000, false, true},
                                   {QStringLiteral("Appraisal"), 500, false, false},
                                   {QStringLiteral("Underwriting"), 800, true, true}});
    const OfferFigures figures = FiguresOf(offer, QLocale::c());
    QVERIFY2(figures.sound(), qPrintable(figures.problem));
    QCOMPARE(figures.noteAmount, Cents(20080000));
    QCOMPARE(figures.points, Cents(200000));
    QCOMPARE(figures.paidAtClosing, Cents(350000));
    QCOMPARE(figures.amountFinanced, Cents(19700000));
    QCOMPARE(figures.totalOfPayments, figures.schedule.totalPaid);
    QCOMPARE(figures.financeCharge, figures.totalOfPayments - figures.amountFinanced);
    QCOMPARE(figures.financeCharge, figures.totalInterest + Cents(200000 + 100000 + 80000));
    // The level payment of 200,800 at 6 % over 360 months: 1,203.90.
    QCOMPARE(figures.payment, Cents(120390));
    QVERIFY(figures.apr);
    QVERIFY2(*figures.apr > 6.1 && *figures.apr < 6.2, qPrintable(QString::number(*figures.apr, 'f', 6)));
    // The appraisal is no finance charge: marked as one, it lowers the amount financed.
    Offer charged = offer;
    charged.fees[1].financeCharge = true;
    const OfferFigures chargedFigures = FiguresOf(charged, QLocale::c());
    QCOMPARE(chargedFigures.amountFinanced, Cents(19650000));
    QVERIFY(*chargedFigures.apr > *figures.apr);
}

void TestOfferFigures::noPointsNoFeesAprIsTheNoteRate()
{
    const OfferFigures figures = FiguresOf(MakeOffer(6.5, 0), QLocale::c());
    QVERIFY(figures.apr);
    QVERIFY(std::fabs(*figures.apr - 6.5) < 0.0005);
    QCOMPARE(figures.amountFinanced, figures.noteAmount);
    QCOMPARE(figures.financeCharge, figures.totalInterest);
}

// Month 0 is the loan and what closing cost; month m adds the m payments made and takes the
// balance after them; after the payoff it stays at all the loan ever cost.
void TestOfferFigures::costOverTime()
{
    const OfferFigures figures = FiguresOf(MakeOffer(6, 2, {{QStringLiteral("Fee"), 700, false, true}}), QLocale::c());
    QCOMPARE(figures.costAt(0), Cents(20000000 + 400000 + 70000));
    const AmortizationRow &twelfth = figures.schedule.rows[11];
    QCOMPARE(figures.costAt(12), Cents(470000) + 12 * figures.payment + twelfth.balance);
    QCOMPARE(figures.costByMonth.size(), std::size_t(361));
    QCOMPARE(figures.costAt(360), figures.paidAtClosing + figures.totalOfPayments);
    QCOMPARE(figures.costAt(500), figures.costAt(360));
}

// 6.5 % without points against 6 % with two: the points pay for themselves after a few years.
void TestOfferFigures::cheapestAndBreakEven()
{
    const std::vector<OfferFigures> figures{FiguresOf(MakeOffer(6.5, 0), QLocale::c()),
                                            FiguresOf(MakeOffer(6, 2), QLocale::c())};
    QCOMPARE(CheapestAt(figures, 12), std::vector<std::size_t>{0});
    QCOMPARE(CheapestAt(figures, 360), std::vector<std::size_t>{1});
    const BreakEven breakEven = BreakEvenOf(figures, 0, 1);
    QCOMPARE(breakEven.dearer, std::size_t(1));
    QCOMPARE(breakEven.other, std::size_t(0));
    QVERIFY(breakEven.month);
    const int month = *breakEven.month;
    QVERIFY(figures[1].costAt(month - 1) >= figures[0].costAt(month - 1));
    for (int m = month; m <= 360; ++m)
        QVERIFY(figures[1].costAt(m) < figures[0].costAt(m));
    // The same pair asked the other way round.
    QCOMPARE(BreakEvenOf(figures, 1, 0).month, breakEven.month);
    QCOMPARE(CheapestAt(figures, month), std::vector<std::size_t>{1});
    QCOMPARE(CheapestAt(figures, month - 1), std::vector<std::size_t>{0});
}

void TestOfferFigures::breakEvenNever()
{
    const std::vector<OfferFigures> figures{FiguresOf(MakeOffer(6, 0), QLocale::c()),
                                            FiguresOf(MakeOffer(6.25, 1), QLocale::c())};
    const BreakEven breakEven = BreakEvenOf(figures, 0, 1);
    QCOMPARE(breakEven.dearer, std::size_t(1));
    QVERIFY(!breakEven.month);
}

// Offers that cost the same to the cent are all the cheapest; a pair that costs the same in
// every month says so rather than naming one that never costs less.
void TestOfferFigures::ties_data()
{
    QTest::addColumn<Offers>("offers");
    QTest::addColumn<int>("months");
    QTest::addColumn<Indices>("cheapest");
    QTest::addColumn<bool>("sameCost");
    QTest::addColumn<int>("dearer"); // of the first two

    const Offer plain = MakeOffer(6.5, 0);
    Offer renamed = plain;
    renamed.name = QStringLiteral("Another bank");
    QTest::newRow("two identical offers") << Offers{plain, plain} << 84 << Indices{0, 1} << true << 0;
    QTest::newRow("the same offer under another name") << Offers{plain, renamed} << 360 << Indices{0, 1} << true << 0;
    QTest::newRow("a dearer offer between two the same")
        << Offers{plain, MakeOffer(7, 0), plain} << 84 << Indices{0, 2} << false << 1;
    // Without interest a loan costs what it lends whenever it ends, over any term.
    Offer free = MakeOffer(0, 0);
    Offer shorter = free;
    shorter.months = 180;
    QTest::newRow("no interest over two terms") << Offers{free, shorter} << 84 << Indices{0, 1} << true << 0;
    // Alike at the start, the one dearer later is the dearer.
    QTest::newRow("the same at the start only") << Offers{plain, free} << 0 << Indices{0, 1} << false << 0;
    QTest::newRow("a cent apart") << Offers{plain, MakeOffer(6.5, 0, {{QStringLiteral("Fee"), 0.01, false, true}})} << 84
                                  << Indices{0} << false << 1;
}

void TestOfferFigures::ties()
{
    QFETCH(Offers, offers);
    QFETCH(int, months);
    QFETCH(Indices, cheapest);
    QFETCH(bool, sameCost);
    QFETCH(int, dearer);
    std::vector<OfferFigures> figures;
    for (const Offer &offer : offers)
        figures.push_back(FiguresOf(offer, QLocale::c()));
    QCOMPARE(CheapestAt(figures, months), cheapest);
    const BreakEven breakEven = BreakEvenOf(figures, 0, 1);
    QCOMPARE(breakEven.sameCost, sameCost);
    QCOMPARE(breakEven.dearer, std::size_t(dearer));
    // None of these pairs has the dearer catch up.
    QVERIFY(!breakEven.month);
    const BreakEven reversed = BreakEvenOf(figures, 1, 0);
    QCOMPARE(reversed.sameCost, sameCost);
    if (!sameCost)
        QCOMPARE(reversed.dearer, std::size_t(dearer));
}

// The example the help works through.
void TestOfferFigures::helpExample()
{
    auto helpOffer = [](double percent, double points) {
        Offer offer = MakeOffer(percent, points,
                                {{QStringLiteral("Origination"), 1500, false, true},
                                 {QStringLiteral("Appraisal"), 500, false, false}});
        offer.loanDate = QDate(2027, 4, 1);
        offer.firstDate = QDate(2027, 5, 1);
        return offer;
    };
    const std::vector<OfferFigures> figures{FiguresOf(helpOffer(6.5, 0), QLocale::c()), FiguresOf(helpOffer(6, 2), QLocale::c())};
    QCOMPARE(figures[0].payment, Cents(126414));
    QCOMPARE(figures[0].amountFinanced, Cents(19850000));
    QCOMPARE(QString::number(*figures[0].apr, 'f', 3), QStringLiteral("6.573"));
    QCOMPARE(figures[1].payment, Cents(119910));
    QCOMPARE(figures[1].amountFinanced, Cents(19450000));
    QCOMPARE(QString::number(*figures[1].apr, 'f', 3), QStringLiteral("6.262"));
    QCOMPARE(figures[0].costAt(84), Cents(28901978));
    QCOMPARE(figures[1].costAt(84), Cents(28600327));
    QCOMPARE(BreakEvenOf(figures, 0, 1).month, std::optional<int>(48));
}

// The APR counts in the payment period: every two weeks its unit is two weeks; a rate compounded
// twice a year, paid monthly, has the APR of its monthly rate, 12 ((1 + 0.06/2)^(1/6) - 1).
void TestOfferFigures::unitPeriodIsThePaymentPeriod()
{
    Offer biweekly = MakeOffer(6, 0);
    biweekly.frequency = PaymentFrequency::Biweekly;
    biweekly.firstDate = biweekly.loanDate.addDays(14);
    const OfferFigures every2Weeks = FiguresOf(biweekly, QLocale::c());
    QVERIFY2(every2Weeks.sound(), qPrintable(every2Weeks.problem));
    QVERIFY2(std::fabs(*every2Weeks.apr - 6) < 0.0005, qPrintable(QString::number(*every2Weeks.apr, 'f', 6)));

    Offer canadian = MakeOffer(6, 0);
    canadian.compounding = Compounding::SemiAnnually;
    const OfferFigures semiAnnual = FiguresOf(canadian, QLocale::c());
    const double expected = 1200 * (std::pow(1.03, 1.0 / 6) - 1);
    QVERIFY2(std::fabs(*semiAnnual.apr - expected) < 0.0005, qPrintable(QString::number(*semiAnnual.apr, 'f', 6)));
}

// The same loan paid from a year later: its first year's interest is added to the loan, so it
// is the dearer at every horizon, and its APR stays the note rate.
void TestOfferFigures::laterFirstPaymentCostsItsInterest()
{
    Offer later = MakeOffer(6, 0);
    later.firstDate = LoanDate.addMonths(13);
    const std::vector<OfferFigures> figures{FiguresOf(MakeOffer(6, 0), QLocale::c()), FiguresOf(later, QLocale::c())};
    QVERIFY(figures[1].sound());
    QVERIFY(figures[1].schedule.capitalisedInterest > 0);
    QVERIFY(figures[1].payment > figures[0].payment);
    QVERIFY(figures[1].apr && std::fabs(*figures[1].apr - 6) < 0.0005);
    for (int years : {1, 5, 10, 30, 31})
        QCOMPARE(CheapestAt(figures, 12 * years), Indices{0});
    QCOMPARE(figures[1].financeCharge, figures[1].totalInterest);
}

void TestOfferFigures::unsoundOffers_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("aprProblem");

    Offer eaten = MakeOffer(6, 0, {{QStringLiteral("Everything"), 200000, false, true}});
    QTest::newRow("fees eat the loan") << eaten << QString() << QStringLiteral("No APR: the points and fees take");
    Offer negative = MakeOffer(6, 0, {{QStringLiteral("Refund"), -10, false, true}});
    QTest::newRow("negative fee") << negative << QStringLiteral("A fee cannot be negative.") << QString();
    Offer early = MakeOffer(6, 0);
    early.firstDate = LoanDate.addDays(-1);
    QTest::newRow("first payment before the loan")
        << early << QStringLiteral("The first payment cannot come before the loan's date.") << QString();
    Offer noLoan = MakeOffer(6, 0);
    noLoan.loanAmount = 0;
    QTest::newRow("no loan") << noLoan << QStringLiteral("A schedule needs a loan amount") << QString();
    Offer fixedForTheTerm = MakeOffer(6, 0);
    fixedForTheTerm.fixedYears = 30;
    fixedForTheTerm.thenPercent = 7;
    QTest::newRow("fixed years as long as the term")
        << fixedForTheTerm << QStringLiteral("The years at the fixed rate must end before the term does.") << QString();
    Offer negativeYears = MakeOffer(6, 0);
    negativeYears.fixedYears = -1;
    QTest::newRow("negative fixed years")
        << negativeYears << QStringLiteral("The years at the fixed rate must end before the term does.") << QString();
    Offer wildRate = MakeOffer(6, 0);
    wildRate.fixedYears = 5;
    wildRate.thenPercent = 1500;
    QTest::newRow("rate after out of range") << wildRate << QStringLiteral("The change to 1500% from 15 Jan 2032: a rate runs from 0 to 1000 %") << QString();
}

// Offers fixed for their term or for some years and then at another rate, against the same
// offers worked out in exact fractions by data/fixed_then_variable.py: the payment in the fixed
// years and after them, the totals, the APR and APRC over the payments as the schedule has them,
// and the cost of ending the loan after 5, 7, 10 and 30 years.
void TestOfferFigures::fixedThenVariable_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QList<QByteArray>>("expected");
    for (const auto &[in, out] : ReferenceLines("offer"))
        QTest::newRow(in[1].constData()) << ReferenceOffer(in) << out;
}

void TestOfferFigures::fixedThenVariable()
{
    QFETCH(Offer, offer);
    QFETCH(QList<QByteArray>, expected);
    QCOMPARE(expected.size(), 13);
    const OfferFigures figures = FiguresOf(offer, QLocale::c());
    QVERIFY2(figures.sound(), qPrintable(figures.problem));
    QCOMPARE(figures.payment, expected[0].toLongLong());
    QCOMPARE(figures.paymentAfter, expected[1].toLongLong());
    QCOMPARE(figures.changePayment, expected[2].toInt());
    QCOMPARE(figures.totalOfPayments, expected[3].toLongLong());
    QCOMPARE(figures.totalInterest, expected[4].toLongLong());
    QCOMPARE(figures.amountFinanced, expected[5].toLongLong());
    QCOMPARE(figures.financeCharge, expected[6].toLongLong());
    QVERIFY(figures.apr && figures.aprc);
    QVERIFY2(std::fabs(*figures.apr - expected[7].toDouble()) < 1e-7, qPrintable(QString::number(*figures.apr, 'f', 9)));
    QVERIFY2(std::fabs(*figures.aprc - expected[8].toDouble()) < 1e-7, qPrintable(QString::number(*figures.aprc, 'f', 9)));
    for (std::size_t i = 0; i < std::size(Horizons); ++i)
        QCOMPARE(figures.costAt(Horizons[i]), expected[int(i) + 9].toLongLong());
    // The schedule shows the rate each payment runs at.
    if (offer.variable()) {
        const AmortizationRow &first = figures.schedule.rows.at(std::size_t(figures.changePayment - 1));
        QVERIFY(first.rateChanged);
        QCOMPARE(first.rateThousandths, std::llround(offer.thenPercent * 1000));
        QCOMPARE(figures.schedule.rows.at(std::size_t(figures.changePayment - 2)).date, offer.loanDate.addYears(offer.fixedYears));
    } else {
        QVERIFY(!figures.schedule.rateChanges());
    }
}

// A fixed offer against ones whose rate changes: which one costs more at the start, when it
// catches up and stays the cheaper, and which is the cheaper after each horizon.
void TestOfferFigures::fixedAgainstVariableOverTime_data()
{
    QTest::addColumn<Offer>("a");
    QTest::addColumn<Offer>("b");
    QTest::addColumn<QList<QByteArray>>("expected");
    const std::map<QByteArray, Offer> offers = ReferenceOffers();
    for (const auto &[in, out] : ReferenceLines("pair"))
        QTest::addRow("%s against %s", in[1].constData(), in[2].constData()) << offers.at(in[1]) << offers.at(in[2]) << out;
}

void TestOfferFigures::fixedAgainstVariableOverTime()
{
    QFETCH(Offer, a);
    QFETCH(Offer, b);
    QFETCH(QList<QByteArray>, expected);
    QCOMPARE(expected.size(), 6);
    const std::vector<OfferFigures> figures{FiguresOf(a, QLocale::c()), FiguresOf(b, QLocale::c())};
    const std::vector<QString> names{a.name, b.name};
    const BreakEven even = BreakEvenOf(figures, 0, 1);
    QCOMPARE(names[even.dearer], QString::fromLatin1(expected[0]));
    QCOMPARE(even.month ? QByteArray::number(*even.month) : QByteArray("never"), expected[1]);
    for (std::size_t i = 0; i < std::size(Horizons); ++i) {
        QStringList cheapest;
        for (std::size_t offer : CheapestAt(figures, Horizons[i]))
            cheapest << names[offer];
        QCOMPARE(cheapest.join(u','), QString::fromLatin1(expected[int(i) + 2]));
    }
}

void TestOfferFigures::unsoundOffers()
{
    QFETCH(Offer, offer);
    QFETCH(QString, problem);
    QFETCH(QString, aprProblem);
    const OfferFigures figures = FiguresOf(offer, QLocale::c());
    QVERIFY2(figures.problem.startsWith(problem) && (problem.isEmpty() == figures.sound()), qPrintable(figures.problem));
    if (!aprProblem.isEmpty()) {
        QVERIFY(!figures.apr);
        QVERIFY2(figures.aprProblem.startsWith(aprProblem), qPrintable(figures.aprProblem));
    }
}

QTEST_APPLESS_MAIN(TestOfferFigures)
#include "tst_offer_figures.moc"
