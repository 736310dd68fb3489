/*
 * Runs the four spread functions against a fake host and checks the table they leave behind:
 * headings, results, dashes for cells without an answer, increment captions and exceptions. A test
 * sets the fake's inputs, calls run() and then reads cells, the log of input reads and the
 * calculation state from that same fake. The tests expect a fixed order: inputs are recorded, the
 * centre values are read again, then headings and captions are written and the results come last.
 * A failure therefore leaves a known part of the work behind, which the error tests pin down.
 */
#include "calc/cell_loan.h"
#include "calc/spread.h"
#include "platform/core/exceptions.h"
#include "tests/calc/fake_spread_host.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <array>

namespace {

using Spread = void (*)(SpreadInputs &, CalcState &, const QLocale &);
// The position in this array is the mode number, and the tests cast the same number to CalcMode,
// so both orders have to agree: 0 payments, 1 loan amounts, 2 rates, 3 terms.
constexpr std::array<Spread, 4> Spreads{PaymentSpread, LoanSpread, RateSpread, TermSpread};

// The one fake serves as source of the inputs and as owner of the state that takes the results. An
// exception from the spread passes through to the caller, and the fake keeps what was written
// until then.
void run(FakeSpreadHost &host, int mode)
{
    host.mode = mode;
    // at() checks the range: a mode of 4, or -1 which the cast turns into a huge index, throws
    // std::out_of_range instead of calling a stray pointer.
    Spreads.at(std::size_t(mode))(host, host.state, host.locale);
}

// What a cell or caption holds until a spread writes it. U in a data row means that the text has
// to be left alone.
const QString &U = FakeSpreadHost::Untouched;

// The cells a spread has written, in column order, when it stops before the result cell
// (stopColumn, stopRow): every heading (the corner where the mode writes it) and the results
// before that cell in column order.
QStringList writtenBefore(bool corner, int stopColumn = SpreadColumns, int stopRow = 1)
{
    // With the default arguments no column reaches the stop, so the list holds the whole grid
    // apart from the optional corner. With a stop at (3,1) it holds row 0, column 0 and the full
    // columns 1 and 2, while column 3 ends with its heading.
    QStringList cells;
    for (int column = 0; column < SpreadColumns; ++column) {
        for (int row = 0; row < SpreadRows; ++row) {
            const bool heading = column == 0 || row == 0;
            const bool reached = column > stopColumn || (column == stopColumn && row >= stopRow);
            if (column == 0 && row == 0 ? corner : heading || !reached)
                cells << QStringLiteral("%1,%2").arg(column).arg(row);
        }
    }
    return cells;
}

// Turns the dynamic type of an error into a text that a data row can hold and a failed comparison
// can print. It has to get a reference, because copying into an EMathError would lose the derived
// type.
QString mathErrorKind(const EMathError &error)
{
    if (dynamic_cast<const EZeroDivide *>(&error))
        return QStringLiteral("EZeroDivide");
    if (dynamic_cast<const EInvalidOp *>(&error))
        return QStringLiteral("EInvalidOp");
    if (dynamic_cast<const EOverflow *>(&error))
        return QStringLiteral("EOverflow");
    // A plain EMathError or a kind not tested above gets the base name, which no data row expects,
    // so it shows up as a mismatch.
    return QStringLiteral("EMathError");
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one with the same
// name plus _data. QFETCH finds a column by its variable's name and needs the type given to
// addColumn.
class tst_Spreads : public QObject
{
    Q_OBJECT

private slots:
    void headings_data();
    void headings();
    void startValues_data();
    void startValues();
    void leadingBlanks_data();
    void leadingBlanks();
    void stepsInOrder_data();
    void stepsInOrder();
    void incrementTexts_data();
    void incrementTexts();
    void conversionErrorChangesNoCell_data();
    void conversionErrorChangesNoCell();
    void termModeIgnoresFractionalTerm();
    void arithmeticErrorKeepsCellsWritten_data();
    void arithmeticErrorKeepsCellsWritten();
    void edgeCases_data();
    void edgeCases();
    void cellsWithoutAnswer_data();
    void cellsWithoutAnswer();
    void incrementCaptionsInTheLocale_data();
    void incrementCaptionsInTheLocale();
    void termBelowOneMonthHasNoAnswer_data();
    void termBelowOneMonthHasNoAnswer();
};

// The centre is column 4, row 6, and headings step away from it by the increment. At the start
// values column 1 is 8.75 - 3 * 0.5 = 7.25, row 1 is 100,000 - 5 * 1,000 = 95,000, and payments
// begin at 786.70 - 3 * 75 = 561.70 across but at 786.70 - 5 * 75 = 411.70 down.
void tst_Spreads::headings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QStringList>("columnHeadings");
    QTest::addColumn<QStringList>("rowHeadings");

    const QStringList rates{"  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"};
    const QStringList loans{" $95,000",  " $96,000",  " $97,000", " $98,000",  " $99,000", " $100,000",
                            " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
    const QStringList payments{"  $561.70", "  $636.70", "  $711.70", "  $786.70",
                               "  $861.70", "  $936.70", "  $1,011.70"};
    const QStringList paymentRows{" $411.70", " $486.70", " $561.70",   " $636.70",   " $711.70",  " $786.70",
                                  " $861.70", " $936.70", " $1,011.70", " $1,086.70", " $1,161.70"};

    QTest::newRow("payments: loans down, rates across, corner written") << 0 << " Loan / Rate" << rates << loans;
    QTest::newRow("loan amounts: payments down, rates across, corner kept") << 1 << U << rates << paymentRows;
    QTest::newRow("rates: loans down, payments across, corner kept") << 2 << U << payments << loans;
    QTest::newRow("terms: loans down, payments across, corner kept") << 3 << U << payments << loans;
}

void tst_Spreads::headings()
{
    QFETCH(int, mode);
    QFETCH(QString, corner);
    QFETCH(QStringList, columnHeadings);
    QFETCH(QStringList, rowHeadings);

    FakeSpreadHost host;
    run(host, mode);

    QCOMPARE(host.cell(0, 0), corner);
    QStringList columns, rows;
    for (int column = 1; column < SpreadColumns; ++column)
        columns << host.cell(column, 0);
    for (int row = 1; row < SpreadRows; ++row)
        rows << host.cell(0, row);
    QCOMPARE(columns, columnHeadings);
    QCOMPARE(rows, rowHeadings);
}

void tst_Spreads::startValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    QTest::newRow("payments: centre") << 0 << 4 << 6 << " $786.70";
    QTest::newRow("payments: top left") << 0 << 1 << 1 << " $648.07";
    QTest::newRow("payments: bottom right") << 0 << 7 << 11 << " $940.91";
    QTest::newRow("loan amounts: centre 99999.95 without decimals") << 1 << 4 << 6 << " $100,000";
    QTest::newRow("loan amounts: top left") << 1 << 1 << 1 << " $60,351";
    QTest::newRow("rates: centre") << 2 << 4 << 6 << " 8.750%";
    QTest::newRow("rates: top left") << 2 << 1 << 1 << " 5.871%";
    QTest::newRow("rates: bottom right") << 2 << 7 << 11 << " 11.148%";
    QTest::newRow("terms: centre") << 3 << 4 << 6 << " 360.00";
    // The monthly interest on 95,000 is 95,000 * 8.75 / 1200 = 692.71. A payment of 711.70 leaves
    // about 19 for the loan in the first month, hence a term far beyond 360 months.
    QTest::newRow("terms: 95,000 at 711.70") << 3 << 3 << 1 << " 498.77";
    // 561.70 and 636.70 a month do not cover the interest: never paid off.
    QTest::newRow("terms: column 1 top, a dash without leading blank") << 3 << 1 << 1 << "\u2014";
    QTest::newRow("terms: column 1 bottom, a dash without leading blank") << 3 << 1 << 11 << "\u2014";
    QTest::newRow("terms: column 2 top, a dash") << 3 << 2 << 1 << " \u2014";
    QTest::newRow("terms: column 2 bottom, a dash") << 3 << 2 << 11 << " \u2014";
}

void tst_Spreads::startValues()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);

    FakeSpreadHost host;
    run(host, mode);
    QCOMPARE(host.cell(column, row), text);
}

void tst_Spreads::leadingBlanks_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("payments") << 0;
    QTest::newRow("loan amounts") << 1;
    QTest::newRow("rates") << 2;
    QTest::newRow("terms") << 3;
}

// Column headings have two blanks before the number, row headings and results one; only the
// term mode's first result column has none.
void tst_Spreads::leadingBlanks()
{
    QFETCH(int, mode);

    FakeSpreadHost host;
    run(host, mode);

    // The \S after the blanks makes the count exact: a text with two blanks does not match the
    // pattern for one.
    const QRegularExpression two(QStringLiteral("^  \\S")), one(QStringLiteral("^ \\S")), none(QStringLiteral("^\\S"));
    for (int column = 1; column < SpreadColumns; ++column)
        QVERIFY2(two.match(host.cell(column, 0)).hasMatch(), qPrintable(host.cell(column, 0)));
    for (int row = 1; row < SpreadRows; ++row) {
        QVERIFY2(one.match(host.cell(0, row)).hasMatch(), qPrintable(host.cell(0, row)));
        for (int column = 1; column < SpreadColumns; ++column) {
            const QRegularExpression &expected = mode == 3 && column == 1 ? none : one;
            QVERIFY2(expected.match(host.cell(column, row)).hasMatch(),
                     qPrintable(QStringLiteral("(%1,%2) '%3'").arg(column).arg(row).arg(host.cell(column, row))));
        }
    }
}

void tst_Spreads::stepsInOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reads");

    // The four inputs recorded, then the mode's centre values read afresh in its own order.
    QTest::newRow("payments: loan, term, rate") << 0 << "LITP" "LTI";
    QTest::newRow("loan amounts: rate, term, payment") << 1 << "LITP" "ITP";
    QTest::newRow("rates: loan, term, payment") << 2 << "LITP" "LTP";
    // There is no second T, since the term is what this mode solves for.
    // termModeIgnoresFractionalTerm depends on that.
    QTest::newRow("terms: loan, rate, payment") << 3 << "LITP" "LIP";
}

void tst_Spreads::stepsInOrder()
{
    QFETCH(int, mode);
    QFETCH(QString, reads);

    FakeSpreadHost host;
    run(host, mode);

    QCOMPARE(host.reads, reads);
    // The payment mode alone writes the corner, hence the flag. The list covers the whole grid, so
    // a skipped cell fails too.
    QCOMPARE(host.written(), writtenBefore(mode == 0));
    QCOMPARE(host.state.table.mode, CalcMode(mode));
    QCOMPARE(host.state.LastLoan, 100000.0);
    QCOMPARE(host.state.LastInterest, 8.75);
    QCOMPARE(host.state.LastTerm, 360.0);
    QCOMPARE(host.state.LastPayment, 786.7);
}

// The indexes are the selected items of the loan, rate and payment increment groups. A mode uses
// the two groups that drive its headings and leaves the third caption alone, so a mix-up of groups
// shows in a caption or a heading.
void tst_Spreads::incrementTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("loanIndex");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("paymentIndex");
    QTest::addColumn<QString>("loanText");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("paymentText");
    QTest::addColumn<QString>("firstColumnHeading");
    QTest::addColumn<QString>("firstRowHeading");

    QTest::newRow("payments at start: payment text kept")
        << 0 << 3 << 3 << 3 << "$1000" << "1/2%" << U << "  7.25%" << " $95,000";
    QTest::newRow("loan amounts at start: loan text kept")
        << 1 << 3 << 3 << 3 << U << "1/2%" << "$75" << "  7.25%" << " $411.70";
    QTest::newRow("rates at start: rate text kept")
        << 2 << 3 << 3 << 3 << "$1000" << U << "$75" << "  $561.70" << " $95,000";
    QTest::newRow("terms at start: rate text kept")
        << 3 << 3 << 3 << 3 << "$1000" << U << "$75" << "  $561.70" << " $95,000";

    // Three different indexes tell the groups apart. Rate item 7 is a step of 1 and loan item 0 a
    // step of 100: 8.75 - 3 * 1 = 5.75 and 100,000 - 5 * 100 = 99,500.
    QTest::newRow("payments: each group its own item")
        << 0 << 0 << 7 << 8 << "$100" << "1%" << U << "  5.75%" << " $99,500";
    QTest::newRow("loan amounts: each group its own item")
        << 1 << 8 << 0 << 1 << U << "1/8%" << "$25" << "  8.375%" << " $661.70";
    QTest::newRow("rates: each group its own item")
        << 2 << 8 << 7 << 0 << "$5000" << U << "$10" << "  $756.70" << " $75,000";
    QTest::newRow("terms: each group its own item")
        << 3 << 1 << 7 << 2 << "$250" << U << "$50" << "  $636.70" << " $98,750";

    // An index without an item raises no error: the caption is kept and the step is 0, so row 1
    // shows the centre value, 100,000 - 5 * 0.
    QTest::newRow("payments: loan item beyond the table steps by nothing")
        << 0 << 9 << 3 << 3 << U << "1/2%" << U << "  7.25%" << " $100,000";
    QTest::newRow("loan amounts: rate item 8 is beyond the rate table")
        << 1 << 3 << 8 << 3 << U << U << "$75" << "  8.75%" << " $411.70";
    QTest::newRow("rates: no payment item")
        << 2 << 3 << 3 << -1 << "$1000" << U << U << "  $786.70" << " $95,000";
}

void tst_Spreads::incrementTexts()
{
    QFETCH(int, mode);
    QFETCH(int, loanIndex);
    QFETCH(int, rateIndex);
    QFETCH(int, paymentIndex);
    QFETCH(QString, loanText);
    QFETCH(QString, rateText);
    QFETCH(QString, paymentText);
    QFETCH(QString, firstColumnHeading);
    QFETCH(QString, firstRowHeading);

    FakeSpreadHost host;
    host.loanIndex = loanIndex;
    host.rateIndex = rateIndex;
    host.paymentIndex = paymentIndex;
    run(host, mode);

    QCOMPARE(host.state.table.LoanIncrementText, loanText);
    QCOMPARE(host.state.table.RateIncrementText, rateText);
    QCOMPARE(host.state.table.PaymentIncrementText, paymentText);
    QCOMPARE(host.cell(1, 0), firstColumnHeading);
    QCOMPARE(host.cell(0, 1), firstRowHeading);
}

// There are two points of failure. A text that is no number stops the recording at that field, and
// the later Last values stay at -1. A term that is a number but no whole 32-bit one is recorded
// and fails when the mode reads it again.
void tst_Spreads::conversionErrorChangesNoCell_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("interestText");
    QTest::addColumn<QString>("termText");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<double>("lastInterest");
    QTest::addColumn<double>("lastTerm");
    QTest::addColumn<double>("lastPayment");

    // -1 is the fake's value for a field not recorded.
    QTest::newRow("payments: fractional term") << 0 << "8.75" << "360.5" << "LITP" "LT" << 8.75 << 360.5 << 786.7;
    QTest::newRow("loan amounts: fractional term") << 1 << "8.75" << "360.5" << "LITP" "IT" << 8.75 << 360.5 << 786.7;
    QTest::newRow("rates: fractional term") << 2 << "8.75" << "360.5" << "LITP" "LT" << 8.75 << 360.5 << 786.7;
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds. A double holds it exactly,
    // so it can still be recorded.
    QTest::newRow("payments: term beyond 32 bits")
        << 0 << "8.75" << "2147483648" << "LITP" "LT" << 8.75 << 2147483648.0 << 786.7;
    QTest::newRow("payments: interest no number") << 0 << "8.7x" << "360" << "LI" << -1.0 << -1.0 << -1.0;
    QTest::newRow("rates: hidden interest no number") << 2 << "" << "360" << "LI" << -1.0 << -1.0 << -1.0;
    QTest::newRow("terms: hidden term no number") << 3 << "8.75" << "x" << "LIT" << 8.75 << -1.0 << -1.0;
}

void tst_Spreads::conversionErrorChangesNoCell()
{
    QFETCH(int, mode);
    QFETCH(QString, interestText);
    QFETCH(QString, termText);
    QFETCH(QString, reads);
    QFETCH(double, lastInterest);
    QFETCH(double, lastTerm);
    QFETCH(double, lastPayment);

    FakeSpreadHost host;
    host.interestText = interestText;
    host.termText = termText;
    // The macro fails the test if nothing or another type is thrown. The host is declared outside
    // it, so the partly updated state can be checked afterwards.
    QVERIFY_THROWS_EXCEPTION(EConvertError, run(host, mode));

    QCOMPARE(host.reads, reads);
    QCOMPARE(host.state.table.mode, CalcMode(mode));
    QCOMPARE(host.state.LastLoan, 100000.0);
    QCOMPARE(host.state.LastInterest, lastInterest);
    QCOMPARE(host.state.LastTerm, lastTerm);
    QCOMPARE(host.state.LastPayment, lastPayment);
    QCOMPARE(host.state.table.LoanIncrementText, U);
    QCOMPARE(host.state.table.RateIncrementText, U);
    QCOMPARE(host.state.table.PaymentIncrementText, U);
    QCOMPARE(host.written(), QStringList());
}

// Counterpart of the fractional terms above: 360.5 is recorded as it stands, but the result
// follows from loan, rate and payment, so the centre shows 360.00.
void tst_Spreads::termModeIgnoresFractionalTerm()
{
    FakeSpreadHost host;
    host.termText = QStringLiteral("360.5");
    run(host, 3);

    QCOMPARE(host.state.LastTerm, 360.5);
    QCOMPARE(host.cell(4, 6), QStringLiteral(" 360.00"));
}

// The rows turn on the monthly growth factor 1 + rate / 1200. It is 0 at -1200%, negative below
// that, and a fraction between 0 and 1 for negative rates above it, whose inverse powers grow
// without bound.
void tst_Spreads::arithmeticErrorKeepsCellsWritten_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("interestText");
    QTest::addColumn<QString>("termText");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("paymentIndex");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("failColumn");
    QTest::addColumn<int>("failRow");

    QTest::newRow("terms: rate of exactly -1200%")
        << 3 << 100000.0 << "-1200" << "360" << 786.7 << 3 << "EZeroDivide" << 1 << 1;
    // Payment headings run -75, 0, 75 and on around the centre of 150. A payment of zero or less
    // is settled before the rate is used, so columns 1 and 2 fill with dashes and the error first
    // comes at column 3, row 1.
    QTest::newRow("terms: payment headings -75 and 0 are dashes, the rate fails after them")
        << 3 << 100000.0 << "-1300" << "360" << 150.0 << 3 << "EInvalidOp" << 3 << 1;
    QTest::newRow("payments: rate heading of exactly -1200%")
        << 0 << 100000.0 << "-1198.5" << "360" << 786.7 << 3 << "EZeroDivide" << 1 << 1;
    QTest::newRow("payments: rate heading below -1200%")
        << 0 << 100000.0 << "-1300" << "360" << 786.7 << 3 << "EInvalidOp" << 1 << 1;
    QTest::newRow("loan amounts: rate heading of exactly -1200%")
        << 1 << 100000.0 << "-1198.5" << "360" << 786.7 << 3 << "EZeroDivide" << 1 << 1;
    // Column 1 has -1001.5%, a factor of about 0.1654. Over 999 months its inverse power is near
    // 10^780, while a double ends at about 1.8 * 10^308.
    QTest::newRow("loan amounts: overflow at a deeply negative rate over a long term")
        << 1 << 100000.0 << "-1000" << "999" << 786.7 << 0 << "EOverflow" << 1 << 1;
}

void tst_Spreads::arithmeticErrorKeepsCellsWritten()
{
    QFETCH(int, mode);
    QFETCH(double, loan);
    QFETCH(QString, interestText);
    QFETCH(QString, termText);
    QFETCH(double, payment);
    QFETCH(int, paymentIndex);
    QFETCH(QString, error);
    QFETCH(int, failColumn);
    QFETCH(int, failRow);

    FakeSpreadHost host;
    host.loan = loan;
    host.interestText = interestText;
    host.termText = termText;
    host.payment = payment;
    host.paymentIndex = paymentIndex;

    // Stays null when nothing is thrown, which equals none of the expected names, so a missing
    // exception fails at the comparison.
    QString caught;
    try {
        run(host, mode);
    } catch (const EMathError &e) {
        caught = mathErrorKind(e);
    }
    QCOMPARE(caught, error);

    // Headings and the results before the failing cell stay.
    QCOMPARE(host.written(), writtenBefore(mode == 0, failColumn, failRow));
    QCOMPARE(host.cell(failColumn, failRow), U);
    if (failRow > 1)
        QVERIFY(host.cell(failColumn, failRow - 1) != U);
    // The increment texts were written before the results: two of the three, whatever the mode.
    const QStringList texts{host.state.table.LoanIncrementText, host.state.table.RateIncrementText,
                            host.state.table.PaymentIncrementText};
    QCOMPARE(texts.count(U), 1);
}

void tst_Spreads::edgeCases_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("interestText");
    QTest::addColumn<QString>("termText");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    QTest::newRow("payments: term 0, top left") << 0 << 100000.0 << "8.75" << "0" << 1 << 1 << " \u2014";
    QTest::newRow("payments: term 0, bottom right") << 0 << 100000.0 << "8.75" << "0" << 7 << 11 << " \u2014";
    QTest::newRow("payments: 0% heading") << 0 << 100000.0 << "1.5" << "360" << 1 << 0 << "  0%";
    // Column 1 has a rate of 1.5 - 3 * 0.5 = 0. The annuity formula would divide zero by zero
    // there, so the payment is 100,000 / 360 = 277.78.
    QTest::newRow("payments: 0% column is loan over term") << 0 << 100000.0 << "1.5" << "360" << 1 << 6 << " $277.78";
    QTest::newRow("payments: 0% column, first row") << 0 << 100000.0 << "1.5" << "360" << 1 << 1 << " $263.89";
    // 1,000 - 5 * 1,000 = -4,000. A heading of zero or less is still shown as an amount, while the
    // results beside it are dashes.
    QTest::newRow("payments: negative loan heading") << 0 << 1000.0 << "8.75" << "360" << 0 << 1 << " ($4,000)";
    QTest::newRow("payments: a negative loan has a dash") << 0 << 1000.0 << "8.75" << "360" << 4 << 1 << " \u2014";
    QTest::newRow("payments: first positive loan") << 0 << 1000.0 << "8.75" << "360" << 4 << 6 << " $7.87";
    QTest::newRow("payments: last loan heading") << 0 << 1000.0 << "8.75" << "360" << 0 << 11 << " $6,000";
    QTest::newRow("rates: loan heading 0") << 2 << 5000.0 << "8.75" << "360" << 0 << 1 << " $0";
    QTest::newRow("rates: no loan, a dash") << 2 << 5000.0 << "8.75" << "360" << 1 << 1 << " \u2014";
    QTest::newRow("rates: no loan, highest payment, a dash") << 2 << 5000.0 << "8.75" << "360" << 7 << 1 << " \u2014";
    // At a zero rate the term is a plain quotient: 100,000 / 786.70 = 127.11 here, 95,000 / 561.70
    // = 169.13 at top left and 105,000 / 1,011.70 = 103.79 at bottom right.
    QTest::newRow("terms: rate 0, centre is loan over payment") << 3 << 100000.0 << "0" << "360" << 4 << 6 << " 127.11";
    QTest::newRow("terms: rate 0, column 1") << 3 << 100000.0 << "0" << "360" << 1 << 1 << "169.13";
    QTest::newRow("terms: rate 0, bottom right") << 3 << 100000.0 << "0" << "360" << 7 << 11 << " 103.79";
}

void tst_Spreads::edgeCases()
{
    QFETCH(int, mode);
    QFETCH(double, loan);
    QFETCH(QString, interestText);
    QFETCH(QString, termText);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);

    FakeSpreadHost host;
    host.loan = loan;
    host.interestText = interestText;
    host.termText = termText;
    run(host, mode);

    QCOMPARE(host.cell(column, row), text);
}

void tst_Spreads::cellsWithoutAnswer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("interestText");
    // Rows 1 to 11, columns 1 to 7: '#' a number, 'L' a dash for a loan of zero or less, 'P' for
    // a payment of zero or less, 'N' for a payment that never pays the loan off.
    QTest::addColumn<QStringList>("cells");

    // QString(7, c) repeats a character and QStringList(n, text) repeats a row, so the counts in
    // each data row have to add up to the 11 result rows.
    const QString numbers(7, u'#');
    QTest::newRow("terms at start: 561.70, 636.70 and 711.70 from 98,000 on never pay off")
        << 3 << 100000.0 << 786.7 << "8.75"
        << (QStringList(3, "NN#####") + QStringList(8, "NNN####"));
    // A payment equal to the interest is not enough: 96,000 at 8.75% bears exactly 700.00 a month,
    // so 700 repays nothing. Row 1 bears 692.71 and still gets a number in column 4.
    QTest::newRow("terms: 700 at the centre of 100000 at 8.75% never pays off")
        << 3 << 100000.0 << 700.0 << "8.75"
        << (QStringList(1, "NNN####") + QStringList(10, "NNNN###"));
    // A payment of zero or less is reported as such and not as never repaid, although it does not
    // cover the interest either.
    QTest::newRow("terms: payments -75 and 0, then 75 below the interest")
        << 3 << 100000.0 << 150.0 << "8.75" << QStringList(11, "PPNNNNN");
    QTest::newRow("terms: at 0% every positive payment pays off")
        << 3 << 100000.0 << 150.0 << "0" << QStringList(11, "PP#####");
    QTest::newRow("payments: a loan of 250 stepped by 1000")
        << 0 << 250.0 << 786.7 << "8.75" << (QStringList(5, "LLLLLLL") + QStringList(6, numbers));
    QTest::newRow("payments: a loan heading of exactly 0")
        << 0 << 5000.0 << 786.7 << "8.75" << (QStringList(1, "LLLLLLL") + QStringList(10, numbers));
    QTest::newRow("loan amounts: payments of 100 stepped by 75")
        << 1 << 100000.0 << 100.0 << "8.75" << (QStringList(4, "PPPPPPP") + QStringList(7, numbers));
    QTest::newRow("rates: negative loans") << 2 << -10000.0 << 786.7 << "8.75" << QStringList(11, "LLLLLLL");
    QTest::newRow("rates: payments -125 and -50")
        << 2 << 150000.0 << 100.0 << "8.75" << QStringList(11, "PP#####");
    // 250 a month for 360 months repays less than 100000: true, negative rates.
    QTest::newRow("rates: payments summing below the loan") << 2 << 100000.0 << 250.0 << "8.75"
                                                            << QStringList(11, numbers);
}

// Turns each table row into seven letters and compares them with the expected pattern, so a
// failure prints the row as a picture. On the way it checks that a cell's reason, its text and the
// presence of a number agree.
void tst_Spreads::cellsWithoutAnswer()
{
    QFETCH(int, mode);
    QFETCH(double, loan);
    QFETCH(double, payment);
    QFETCH(QString, interestText);
    QFETCH(QStringList, cells);

    FakeSpreadHost host;
    host.loan = loan;
    host.payment = payment;
    host.interestText = interestText;
    run(host, mode);

    const QString dash(QChar(0x2014));
    const SpreadTable &table = host.state.table;
    for (int row = 1; row < SpreadRows; ++row) {
        QString shown;
        for (int column = 1; column < SpreadColumns; ++column) {
            const QString &text = table.cell(column, row);
            switch (table.noAnswer(column, row)) {
            case NoAnswer::None:
                QVERIFY2(table.number(column, row) && !text.contains(dash), qPrintable(text));
                shown += u'#';
                break;
            case NoAnswer::NoTerm: shown += u'T'; break;
            case NoAnswer::NoLoan: shown += u'L'; break;
            case NoAnswer::NoPayment: shown += u'P'; break;
            case NoAnswer::NeverRepaid: shown += u'N'; break;
            }
            if (table.noAnswer(column, row) != NoAnswer::None) {
                // The dash takes the leading blank a number would have, so column 1 of the term
                // mode goes without.
                QCOMPARE(text, mode == 3 && column == 1 ? dash : u' ' + dash);
                QVERIFY(!table.number(column, row));
            }
        }
        QVERIFY2(shown == cells.at(row - 1), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(shown)));
    }
    // The headings stay numbers, negative ones too.
    for (int column = 1; column < SpreadColumns; ++column)
        QVERIFY(table.number(column, 0));
    for (int row = 1; row < SpreadRows; ++row)
        QVERIFY(table.number(0, row));
}

void tst_Spreads::incrementCaptionsInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The captions the chart prints: amounts in the locale's currency form without grouping, rates
// with its digits and percent sign.
void tst_Spreads::incrementCaptionsInTheLocale()
{
    QFETCH(QString, locale);
    const QLocale l(locale);
    FakeSpreadHost host;
    host.locale = l;
    // The spread converts these texts in the host's locale, so they have to be written in it: in
    // de_DE the rate is 8,75.
    host.interestText = l.toString(8.75);
    host.termText = l.toString(360);
    host.loanIndex = 8;
    host.rateIndex = 0;
    run(host, 0);
    // A mode writes two of the three captions. The second run on the same host adds the payment
    // caption and leaves the loan caption of the first run in place, so all three can be compared
    // below.
    host.paymentIndex = 3;
    run(host, 1);

    // A null symbol makes QLocale use the locale's own currency, and 0 drops the decimals.
    // Removing the group separator turns $5,000 into $5000.
    const auto amount = [&l](double value) { return l.toCurrencyString(value, QString(), 0).remove(l.groupSeparator()); };
    QCOMPARE(host.state.table.LoanIncrementText, amount(5000));
    QCOMPARE(host.state.table.RateIncrementText, l.toString(1) + u'/' + l.toString(8) + l.percent());
    QCOMPARE(host.state.table.PaymentIncrementText, amount(75));
    // The expectations above are built with QLocale itself; literals check the result without it.
    if (locale == QLatin1String("en_US")) {
        QCOMPARE(host.state.table.LoanIncrementText, QStringLiteral("$5000"));
        QCOMPARE(host.state.table.RateIncrementText, QStringLiteral("1/8%"));
        QCOMPARE(host.state.table.PaymentIncrementText, QStringLiteral("$75"));
    }
    if (locale == QLatin1String("de_DE"))
        QCOMPARE(host.state.table.LoanIncrementText, QStringLiteral("5000\u00A0\u20AC"));
}

// The term mode has no row here because the term is its result.
void tst_Spreads::termBelowOneMonthHasNoAnswer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("termText");

    QTest::newRow("payments: term 0") << 0 << "0";
    QTest::newRow("payments: a negative term") << 0 << "-5";
    QTest::newRow("loan amounts: term 0") << 1 << "0";
    QTest::newRow("rates: term 0") << 2 << "0";
    QTest::newRow("rates: a negative term") << 2 << "-12";
}

// A short term leaves no result in the grid: 7 * 11 cells hold a dash and the reason NoTerm, while
// the headings stay numbers.
void tst_Spreads::termBelowOneMonthHasNoAnswer()
{
    QFETCH(int, mode);
    QFETCH(QString, termText);

    FakeSpreadHost host;
    host.termText = termText;
    run(host, mode);

    const QString dash(QChar(0x2014));
    for (int column = 1; column < SpreadColumns; ++column) {
        QVERIFY(host.state.table.number(column, 0));
        for (int row = 1; row < SpreadRows; ++row) {
            QCOMPARE(host.cell(column, row), u' ' + dash);
            QCOMPARE(host.state.table.noAnswer(column, row), NoAnswer::NoTerm);
            QVERIFY(!host.state.table.number(column, row));
            QCOMPARE(NoAnswerText(host.state, column, row, host.locale),
                     QStringLiteral("A term of less than one month has no payments."));
        }
    }
    for (int row = 1; row < SpreadRows; ++row)
        QVERIFY(host.state.table.number(0, row));
}

// Supplies a main() with a QCoreApplication, so the tests need no display. The .moc include has to
// follow the class because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(tst_Spreads)
#include "tst_spreads.moc"
