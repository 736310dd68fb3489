#include "calc/amortization.h"
#include "calc/table_export.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/print/report_progress.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_window.h"
#include "tests/support/csv_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The schedule's choices beyond monthly, made as a user makes them: with the access keys and
// the arrow keys, and with the mouse in the lists' pop-ups.

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QDate Today(2026, 12, 1);

// The principal is in whole dollars, while the amounts in the computed schedule are in cents:
// 100,000 here, but 64430 for a payment of $644.30.
AmortizationTerms Loan(int months = 300)
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 6;
    terms.months = months;
    return terms;
}

} // namespace

class tst_ScheduleChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnMonthlyPayments();
    void everyTwoWeeksChosenWithKeys();
    void acceleratedChosenWithTheMouse();
    void canadianCompounding();
    void startOfPeriodOnTheLoanDate();
    void firstPaymentBeforeTheLoanDate();
    void fiveYearsOfATwentyFiveYearAmortization();
    void interestOnlyMonths();
    void balloonAboveTheLoan();
    void yearlyTotals();
    void copyTheTable();
    void yearlyExtraAndDatedOneOff();
    void yearlyExtraInAMonthWithoutAPayment();
    void csvAndPrintCarryTheChoices();
    void pictureCountsPayments();
    void paymentNumbersBeyondAMonthBox();

private:
    void open(const AmortizationTerms &loan);
    // Alt and the caption's access key reach the list; the arrow key moves down it.
    void chooseWithKeys(Qt::Key accessKey, int downs);
    // A click opens the list's pop-up, a click on the item chooses it.
    void chooseWithMouse(const char *name, const QString &item);
    void enter(const char *name, const QString &text);
    // The first payment chosen rather than left at its default, which follows the frequency.
    void firstPaymentOn(QDate date);
    QString cell(int row, int column) const;
    QString text(const char *label) const;

    std::unique_ptr<TfrmSchedule> w;
    std::unique_ptr<MessageBox::Recorder> boxes;
};

void tst_ScheduleChoices::init()
{
    // The recorder comes before the window, so a message box raised while the window is being
    // built would be recorded too.
    boxes = std::make_unique<MessageBox::Recorder>();
    open(Loan());
}

void tst_ScheduleChoices::cleanup()
{
    // The window goes first, while the recorder is still there for anything it might show on its
    // way out.
    w.reset();
    boxes.reset();
}

void tst_ScheduleChoices::open(const AmortizationTerms &loan)
{
    w = std::make_unique<TfrmSchedule>(loan, UnitedStates, FixedClock(Today));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_ScheduleChoices::chooseWithKeys(Qt::Key accessKey, int downs)
{
    QTest::keyClick(w.get(), accessKey, Qt::AltModifier);
    // The list is taken from the focus, not looked up by name, so the check also proves that the
    // access key leads to a list.
    QWidget *box = QApplication::focusWidget();
    QVERIFY(qobject_cast<QComboBox *>(box));
    // The steps count from the current item, not from the top: a second call with 1 moves one
    // further down, and 0 only brings the focus to the list.
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void tst_ScheduleChoices::chooseWithMouse(const char *name, const QString &item)
{
    auto *box = Child<QComboBox>(w.get(), name);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const int row = box->findText(item);
    QVERIFY2(row >= 0, qPrintable(item));
    const QRect place = view->visualRect(view->model()->index(row, 0));
    // A pop-up takes no click sooner than a double click would end: the hand clicks the item
    // again until the pop-up takes it.
    const auto clickTaken = [&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
        return !view->isVisible();
    };
    QTRY_VERIFY(clickTaken());
    QCOMPARE(box->currentText(), item);
}

// The box of that name typed over and left with Tab.
void tst_ScheduleChoices::enter(const char *name, const QString &typed)
{
    TypeOver(Child<QWidget>(w.get(), name), typed);
}

void tst_ScheduleChoices::firstPaymentOn(QDate date)
{
    auto *first = Child<QDateEdit>(w.get(), "dteFirstPayment");
    first->setFocus(Qt::TabFocusReason);
    first->setDate(date);
}

// Rows and columns count from 0. Payment by payment, the columns are number, date, payment,
// interest, principal, extra, balance and the two sums to date. In the yearly view they are year,
// from, to, payments, paid, interest, principal, extra and balance, so column 3 is interest in one
// view and a count in the other.
QString tst_ScheduleChoices::cell(int row, int column) const
{
    const QAbstractItemModel *model = Child<QTableView>(w.get(), "grdSchedule")->model();
    return model->data(model->index(row, column)).toString();
}

QString tst_ScheduleChoices::text(const char *label) const
{
    return Child<QLabel>(w.get(), label)->text();
}

void tst_ScheduleChoices::opensOnMonthlyPayments()
{
    QCOMPARE(Child<QComboBox>(w.get(), "cmbFrequency")->currentText(), QStringLiteral("Monthly (12 a year)"));
    QCOMPARE(Child<QComboBox>(w.get(), "cmbCompounding")->currentText(), QStringLiteral("With each payment (US loans)"));
    QCOMPARE(Child<QComboBox>(w.get(), "cmbTiming")->currentText(), QStringLiteral("At the end of each period"));
    QCOMPARE(Child<QDateEdit>(w.get(), "dteLoanDate")->date(), Today);
    QCOMPARE(cell(0, 2), QStringLiteral("$644.30"));
    QCOMPARE(text("lblRate"), QStringLiteral("Periodic rate: 0.5% a month    Effective annual rate: 6.168%    "
                                             "Compounding: With each payment (US loans)"));
    QVERIFY(Child<QLabel>(w.get(), "lblNote")->isHidden());
    QVERIFY(Child<QLabel>(w.get(), "lblCompare")->isHidden());
    QCOMPARE(text("lblDates"), QStringLiteral("First payment: 1/1/2027    Paid off: 12/1/2051, after 300 months"));
}

void tst_ScheduleChoices::everyTwoWeeksChosenWithKeys()
{
    chooseWithKeys(Qt::Key_Y, 1);
    firstPaymentOn(QDate(2027, 1, 1));
    QCOMPARE(Child<QComboBox>(w.get(), "cmbFrequency")->currentText(), QStringLiteral("Every two weeks (26 a year)"));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 650);
    // The loan's date a month before the first payment is two periods and three days before it:
    // those days and the first period are added to the loan, and the first payment pays its own
    // period's interest on that. The true two-week payment over 650 payments at 6 % / 26 of
    // 100,000 + 3/14 i + i on it: 100,280.33 (computed in exact fractions).
    QCOMPARE(cell(0, 2), QStringLiteral("$298.03"));
    QCOMPARE(cell(0, 3), QStringLiteral("$231.42"));
    QCOMPARE(text("lblCapitalised"), QStringLiteral("The interest from 12/1/2026 to 12/18/2026, before the first payment, "
                                                    "is added to the loan: $280.33"));
    QVERIFY(Child<QLabel>(w.get(), "lblCapitalised")->isVisible());
    QCOMPARE(cell(1, 1), QStringLiteral("1/15/2027"));
    QCOMPARE(text("lblNote"), QStringLiteral("The level payment of 650 payments at this rate: the true payment every two "
                                             "weeks, not 12/26 of the monthly one."));
    QVERIFY2(text("lblLoan").endsWith(QStringLiteral("Payment: $298.03 every two weeks")), qPrintable(text("lblLoan")));
    // The APR counts the same days: the note rate.
    QVERIFY2(text("lblLoan").contains(QStringLiteral("APR: 6.000%")), qPrintable(text("lblLoan")));
    QVERIFY2(text("lblDates").endsWith(QStringLiteral("after 650 payments")), qPrintable(text("lblDates")));
    const QString compare = text("lblCompare");
    QVERIFY2(compare.startsWith(QStringLiteral("Against monthly payments: $")), qPrintable(compare));
    // Paid monthly the same loan starts its payments a month after the first period's start,
    // 12/18/2026, and pays the days before them too: 650 payments of two weeks end 11/17/2051.
    QVERIFY2(compare.contains(QStringLiteral(" less interest, paid off 1 month and 1 day sooner "
                                             "(11/17/2051 instead of 12/18/2051).")), qPrintable(compare));
    QCOMPARE(text("lblSaved"), QStringLiteral("Extra payments: none"));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleChoices::acceleratedChosenWithTheMouse()
{
    chooseWithMouse("cmbFrequency", QStringLiteral("Accelerated every two weeks (half the monthly payment)"));
    firstPaymentOn(QDate(2027, 1, 1));
    // Half the monthly payment of the balance with the interest before the first payment.
    QCOMPARE(cell(0, 2), QStringLiteral("$323.06"));
    const int rows = Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount();
    QVERIFY(rows < 650);
    const QString note = text("lblNote");
    QVERIFY2(note.startsWith(QStringLiteral("Half the monthly payment of $646.11 every two weeks: paid off after ")
                             + QString::number(rows) + QStringLiteral(" of the term's 650 payments.")),
             qPrintable(note));
    QVERIFY2(text("lblCompare").contains(QStringLiteral(" sooner (")), qPrintable(text("lblCompare")));

    // The note tells what acceleration alone does, whatever extras come on top.
    enter("edtMonthlyExtra", QStringLiteral("50"));
    QCOMPARE(text("lblNote"), note);
    QVERIFY(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount() < rows);

    chooseWithMouse("cmbFrequency", QStringLiteral("Accelerated weekly (a quarter of the monthly payment)"));
    firstPaymentOn(QDate(2027, 1, 1));
    QCOMPARE(cell(0, 2), QStringLiteral("$161.71"));
    QCOMPARE(cell(1, 1), QStringLiteral("1/8/2027"));
}

void tst_ScheduleChoices::canadianCompounding()
{
    chooseWithKeys(Qt::Key_G, 2);
    QCOMPARE(Child<QComboBox>(w.get(), "cmbCompounding")->currentText(), QStringLiteral("Semi-annually (Canadian mortgages)"));
    // The published payment of 100,000 over 25 years at 6 % compounded semi-annually.
    QCOMPARE(cell(0, 2), QStringLiteral("$639.81"));
    QCOMPARE(text("lblRate"), QStringLiteral("Periodic rate: 0.49386% a month    Effective annual rate: 6.09%    "
                                             "Compounding: Semi-annually (Canadian mortgages)"));
    // Monthly payments are compared with nothing but themselves.
    QVERIFY(Child<QLabel>(w.get(), "lblCompare")->isHidden());
}

void tst_ScheduleChoices::startOfPeriodOnTheLoanDate()
{
    chooseWithKeys(Qt::Key_I, 1);
    QCOMPARE(Child<QComboBox>(w.get(), "cmbTiming")->currentText(),
             QStringLiteral("At the start, from the loan's date (as leases pay)"));
    QCOMPARE(Child<QDateEdit>(w.get(), "dteFirstPayment")->date(), Today);
    QCOMPARE(cell(0, 1), QStringLiteral("12/1/2026"));
    QCOMPARE(cell(0, 3), QStringLiteral("$0.00"));
    // 644.3014... / 1.005, the payment a period sooner.
    QCOMPARE(cell(0, 2), QStringLiteral("$641.10"));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 300);
    // A later loan date moves the first payment with it; back at the end of each period, the
    // first payment falls a month after the loan.
    auto *loanDate = Child<QDateEdit>(w.get(), "dteLoanDate");
    loanDate->setFocus(Qt::TabFocusReason);
    loanDate->setDate(QDate(2027, 2, 10));
    QCOMPARE(Child<QDateEdit>(w.get(), "dteFirstPayment")->date(), QDate(2027, 2, 10));
    chooseWithKeys(Qt::Key_I, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(Child<QDateEdit>(w.get(), "dteFirstPayment")->date(), QDate(2027, 3, 10));
    // A whole month from the loan: a month's interest of 500.00.
    QCOMPARE(cell(0, 3), QStringLiteral("$500.00"));
}

void tst_ScheduleChoices::firstPaymentBeforeTheLoanDate()
{
    auto *first = Child<QDateEdit>(w.get(), "dteFirstPayment");
    first->setFocus(Qt::TabFocusReason);
    // One day early is the nearest date that must be refused; the loan date itself is accepted
    // further down.
    first->setDate(Today.addDays(-1));
    QCOMPARE(text("lblMessage"), QStringLiteral("The first payment cannot fall before the loan's date."));
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isVisible());
    // Terms that cannot be computed empty the table instead of leaving the previous figures in it,
    // and the buttons that would pass the table on are disabled with it.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 0);
    QVERIFY(!Child<QPushButton>(w.get(), "btnSaveCsv")->isEnabled());
    QVERIFY(!Child<QPushButton>(w.get(), "btnCopy")->isEnabled());
    first->setDate(Today);
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isHidden());
}

void tst_ScheduleChoices::fiveYearsOfATwentyFiveYearAmortization()
{
    open(Loan(60));
    chooseWithKeys(Qt::Key_G, 2);
    enter("edtAmortization", QStringLiteral("300"));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 60);
    QCOMPARE(cell(0, 2), QStringLiteral("$639.81"));
    const AmortizationSchedule &schedule = w->schedule();
    QVERIFY(schedule.balloon > 8000000);
    QCOMPARE(cell(59, 2), MoneyText(UnitedStates, schedule.levelPayment + schedule.balloon));
    QVERIFY2(text("lblTotals").endsWith(QStringLiteral("Balloon with the last payment: ") + MoneyText(UnitedStates, schedule.balloon)),
             qPrintable(text("lblTotals")));
    QVERIFY2(text("lblLoan").endsWith(QStringLiteral("Amortization: 300 months")), qPrintable(text("lblLoan")));

    // A balloon given as well is one way too many.
    enter("edtBalloon", QStringLiteral("10000"));
    QCOMPARE(text("lblMessage"),
             QStringLiteral("Give either a balloon amount or an amortization period longer than the term, not both."));
    enter("edtAmortization", QStringLiteral("0"));
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isHidden());
    // The balloon as entered; the cents the rounded payments paid off over the term fall on the
    // last payment: (P - B v^60) i / (1 - v^60) is 1,786.26, the last 11,786.11, by exact fractions.
    QCOMPARE(w->schedule().balloon, Cents(1000000));
    QCOMPARE(cell(59, 2), QStringLiteral("$11,786.11"));
    QVERIFY2(text("lblTotals").endsWith(QStringLiteral("Balloon with the last payment: $10,000.00 (the last payment of "
                                                       "$11,786.11 is $0.15 less than the level payment and the balloon)")),
             qPrintable(text("lblTotals")));
    // Paid at the start of each period from the loan's date, the balloon is due at the end of
    // the term, a payment of its own one period after the last level payment.
    chooseWithKeys(Qt::Key_I, 1);
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 61);
    QCOMPARE(cell(59, 1), QStringLiteral("11/1/2031"));
    QCOMPARE(cell(60, 1), QStringLiteral("12/1/2031"));
    QVERIFY2(text("lblTotals").contains(QStringLiteral("Balloon at the end of the term: $10,000.00")),
             qPrintable(text("lblTotals")));
}

void tst_ScheduleChoices::interestOnlyMonths()
{
    // 300 is the first number refused, as at least one payment has to be left for paying off the
    // principal.
    enter("edtInterestOnly", QStringLiteral("300"));
    QCOMPARE(text("lblMessage"),
             QStringLiteral("The interest-only months must end before the term does: the term has 300 months."));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 0);
    enter("edtInterestOnly", QStringLiteral("12"));
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isHidden());
    // Interest alone is 100,000 * 0.005 = 500. Row 11 is the twelfth such payment and pays off
    // nothing, so row 12 is the first level payment.
    QCOMPARE(cell(0, 2), QStringLiteral("$500.00"));
    QCOMPARE(cell(11, 4), QStringLiteral("$0.00"));
    // The level payment of the 288 months left.
    QCOMPARE(cell(12, 2), MoneyText(UnitedStates, w->schedule().levelPayment));
    // In cents, $644.30 is what 300 payments would need. The same loan paid off in 288 has to cost
    // more each month.
    QVERIFY(w->schedule().levelPayment > 64430);
}

void tst_ScheduleChoices::balloonAboveTheLoan()
{
    // One cent over the loan amount, the smallest sum past the upper limit.
    enter("edtBalloon", QStringLiteral("100000.01"));
    QCOMPARE(text("lblMessage"), QStringLiteral("A balloon payment runs from $0.00 to the loan amount of $100,000.00."));
    QVERIFY(!Child<QPushButton>(w.get(), "btnPrintPreview")->isEnabled());
}

void tst_ScheduleChoices::yearlyTotals()
{
    // The view list starts with the single payments; one step down gives calendar years and two
    // give loan years.
    chooseWithKeys(Qt::Key_W, 1);
    auto *grid = Child<QTableView>(w.get(), "grdSchedule");
    QCOMPARE(grid->model()->columnCount(), 9);
    // January 2027 to December 2051 covers 25 whole calendar years of twelve payments, and 12 *
    // 644.30 = 7,731.60 is paid in the first.
    QCOMPARE(grid->model()->rowCount(), 25);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Year"));
    QCOMPARE(cell(0, 0), QStringLiteral("2027"));
    QCOMPARE(cell(0, 1), QStringLiteral("1/1/2027"));
    QCOMPARE(cell(0, 2), QStringLiteral("12/1/2027"));
    QCOMPARE(cell(0, 3), QStringLiteral("12"));
    QCOMPARE(cell(0, 4), QStringLiteral("$7,731.60"));
    // The interest is added up in cents from the schedule's own rows, so the yearly figure is
    // compared with the exact sum of the rounded monthly ones.
    Cents interest = 0;
    for (int i = 0; i < 12; ++i)
        interest += w->schedule().rows[std::size_t(i)].interest;
    QCOMPARE(cell(0, 5), MoneyText(UnitedStates, interest));
    QCOMPARE(cell(24, 8), QStringLiteral("$0.00"));

    // From 1 July a calendar year has half the payments of a loan year.
    auto *first = Child<QDateEdit>(w.get(), "dteFirstPayment");
    first->setFocus(Qt::TabFocusReason);
    // The payments now run from July 2027 to June 2052. That touches 26 calendar years, the first
    // and the last with six payments each, but still makes 25 loan years.
    first->setDate(QDate(2027, 7, 1));
    QCOMPARE(cell(0, 3), QStringLiteral("6"));
    QCOMPARE(grid->model()->rowCount(), 26);
    // One step down from the calendar years chosen above, so this call reaches the loan years and
    // not the calendar years again.
    chooseWithKeys(Qt::Key_W, 1);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Loan year"));
    QCOMPARE(grid->model()->rowCount(), 25);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 3), QStringLiteral("12"));
    QCOMPARE(cell(0, 2), QStringLiteral("6/1/2028"));
    QCOMPARE(cell(1, 1), QStringLiteral("7/1/2028"));
}

void tst_ScheduleChoices::copyTheTable()
{
    auto *grid = Child<QTableView>(w.get(), "grdSchedule");
    grid->setFocus(Qt::TabFocusReason);
    // Clicking one cell makes it the current one. The copy must still take the whole table and not
    // just that cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 3)).center());
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // A heading, 300 payments and the empty text after the last line break. That empty entry is
    // taken off before the lines are read.
    QCOMPARE(lines.size(), 302);
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.at(0), QStringLiteral("No.\tDate\tPayment\tInterest\tPrincipal\tExtra\tBalance\tInterest to date\tPrincipal to date"));
    // The two tabs in a row hold the place of the empty extra column, so the balance stays in its
    // column when the text is pasted.
    QCOMPARE(lines.at(1), QStringLiteral("1\t1/1/2027\t$644.30\t$500.00\t$144.30\t\t$99,855.70\t$500.00\t$144.30"));
    // Each cell as the table shows it.
    QCOMPARE(lines.at(300).split(u'\t').at(6), cell(299, 6));

    // The yearly totals as shown, with the button.
    chooseWithKeys(Qt::Key_W, 2);
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnCopy"), Qt::LeftButton);
    lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.at(0), QStringLiteral("Loan year\tFrom\tTo\tPayments\tPaid\tInterest\tPrincipal\tExtra\tBalance"));
    // A heading, 25 loan years and the empty text after the last line break.
    QCOMPARE(lines.size(), 27);
}

void tst_ScheduleChoices::yearlyExtraAndDatedOneOff()
{
    chooseWithKeys(Qt::Key_Y, 2); // weekly
    firstPaymentOn(QDate(2027, 1, 1));
    enter("edtYearlyExtra", QStringLiteral("1000"));
    auto *month = Child<QComboBox>(w.get(), "cmbYearlyMonth");
    month->setFocus(Qt::TabFocusReason);
    QTest::keyClick(month, Qt::Key_End);
    QCOMPARE(month->currentText(), QStringLiteral("December"));
    // Weekly from 1 January 2027: 3 December is December's first payment.
    QCOMPARE(cell(48, 1), QStringLiteral("12/3/2027"));
    QCOMPARE(cell(48, 5), QStringLiteral("$1,000.00"));
    QCOMPARE(cell(49, 5), QString());

    QTest::mouseClick(Child<QCheckBox>(w.get(), "chkOneOffDate"), Qt::LeftButton);
    QVERIFY(!Child<QWidget>(w.get(), "edtOneOffMonth")->isEnabled());
    auto *date = Child<QDateEdit>(w.get(), "dteOneOff");
    QVERIFY(date->isEnabled());
    date->setFocus(Qt::TabFocusReason);
    date->setDate(QDate(2027, 3, 3));
    enter("edtOneOffAmount", QStringLiteral("5000"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    QCOMPARE(Child<QListWidget>(w.get(), "lstOneOffs")->item(0)->text(), QStringLiteral("3/3/2027: $5,000.00"));
    QCOMPARE(cell(9, 1), QStringLiteral("3/5/2027"));
    QCOMPARE(cell(9, 5), QStringLiteral("$5,000.00"));
    QVERIFY2(text("lblSaved").startsWith(QStringLiteral("The extras save ")), qPrintable(text("lblSaved")));
    QVERIFY2(text("lblSaved").contains(QStringLiteral(" payments and $")), qPrintable(text("lblSaved")));

    // After the loan's last date there is no payment to go with.
    date->setFocus(Qt::TabFocusReason);
    date->setDate(QDate(2052, 1, 1));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    QCOMPARE(boxes->requests.size(), 1);
    QVERIFY2(boxes->requests.at(0).text.startsWith(QStringLiteral("The loan's last payment is on ")),
             qPrintable(boxes->requests.at(0).text));
}

// Paid quarterly from 1 January, February has no payment: its extra goes with April's.
void tst_ScheduleChoices::yearlyExtraInAMonthWithoutAPayment()
{
    chooseWithKeys(Qt::Key_Y, 4); // quarterly
    firstPaymentOn(QDate(2027, 1, 1));
    enter("edtYearlyExtra", QStringLiteral("1000"));
    auto *month = Child<QComboBox>(w.get(), "cmbYearlyMonth");
    month->setFocus(Qt::TabFocusReason);
    QTest::keyClick(month, Qt::Key_Home);
    QTest::keyClick(month, Qt::Key_Down);
    QCOMPARE(month->currentText(), QStringLiteral("February"));
    const QStringList firstYear{cell(0, 1), cell(0, 5), cell(1, 1), cell(1, 5), cell(2, 5), cell(3, 5)};
    QCOMPARE(firstYear, (QStringList{"1/1/2027", "", "4/1/2027", "$1,000.00", "", ""}));
    QCOMPARE(cell(5, 1), QStringLiteral("4/1/2028"));
    QCOMPARE(cell(5, 5), QStringLiteral("$1,000.00"));
    QVERIFY2(text("lblSaved").startsWith(QStringLiteral("The extras save ")), qPrintable(text("lblSaved")));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleChoices::csvAndPrintCarryTheChoices()
{
    chooseWithKeys(Qt::Key_Y, 1);
    firstPaymentOn(QDate(2027, 1, 1));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("biweekly.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(saved.readAll(), &ok);
    QVERIFY(ok);
    QCOMPARE(records.size(), 652);
    QCOMPARE(records.at(0), ScheduleCsvHeader());
    QCOMPARE(records.at(0).mid(7), (QStringList{"Interest to date", "Principal to date"}));
    // A line 0 carries the interest added to the loan before the first payment.
    QCOMPARE(records.at(1), (QStringList{"0", "2026-12-18", "0.00", "280.33", "-280.33", "0.00", "100280.33", "280.33",
                                         "-280.33"}));
    QCOMPARE(records.at(3).mid(0, 4), (QStringList{"2", "2027-01-15", "298.03", "231.26"}));
    QCOMPARE(records.last().at(7), PlainCents(w->schedule().totalInterest));

    ModalDriver preview;
    preview.steps << [](QDialog &dialog) { dialog.reject(); };
    ReportProgress::Recorder progress;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnPrintPreview"), Qt::LeftButton);
    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    TQRSchedule &report = w->report();
    QCOMPARE(report.lblRate->text, text("lblRate"));
    QCOMPARE(report.lblNote->text, text("lblNote"));
    QCOMPARE(report.lblCompare->text, text("lblCompare"));
    QCOMPARE(report.lblCapitalised->text, text("lblCapitalised"));
    QVERIFY2(report.lblPageLoan->text.endsWith(QStringLiteral("$298.03 every two weeks")), qPrintable(report.lblPageLoan->text));
    QVERIFY(report.Rep.PageCount() > 10);
}

// Weekly, the picture runs along the payments and numbers them a year's 52 at a time.
void tst_ScheduleChoices::pictureCountsPayments()
{
    chooseWithKeys(Qt::Key_Y, 2);
    const ScheduleChartLayout layout = Child<TScheduleChart>(w.get(), "chtSchedule")->chartLayout();
    QCOMPARE(layout.balance.title.text, QStringLiteral("Balance by payment"));
    QCOMPARE(layout.payments.title.text, QStringLiteral("Each payment"));
    // 52 * 25 = 1,300 payments: the axis covers the whole weekly term.
    QCOMPARE(layout.balance.xMax, 1300.0);
    QVERIFY(layout.balance.months.size() >= 3);
    // Starting at -1 lets the first label begin at the very left edge, at 0.
    double right = -1;
    for (const ChartText &label : layout.balance.months) {
        // The label is read with the same locale that wrote it, as numbers from 1,000 up carry a
        // thousands separator.
        const int number = UnitedStates.toInt(label.text);
        QCOMPARE(number % 52, 0);
        QVERIFY(number <= 1300);
        // Apart from each other, left to right.
        QVERIFY(label.rect.left() > right);
        right = label.rect.right();
    }
}

// Weekly, a one-off extra goes with payment numbers far beyond 999 months.
void tst_ScheduleChoices::paymentNumbersBeyondAMonthBox()
{
    chooseWithKeys(Qt::Key_Y, 2);
    // 1,200 lies within the 1,300 weekly payments, so the extra is accepted without a message and
    // lands in row 1199.
    enter("edtOneOffMonth", QStringLiteral("1200"));
    enter("edtOneOffAmount", QStringLiteral("3000"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    QVERIFY(boxes->requests.isEmpty());
    QCOMPARE(Child<QListWidget>(w.get(), "lstOneOffs")->item(0)->text(), QStringLiteral("Payment 1,200: $3,000.00"));
    QCOMPARE(cell(1199, 5), QStringLiteral("$3,000.00"));
    // Beyond the longest weekly term the box says what it takes.
    enter("edtExtraFrom", QStringLiteral("5000"));
    QCOMPARE(boxes->requests.size(), 1);
    // 999 months are 999 * 52 / 12 = 4,329 weeks, which makes the upper limit.
    QCOMPARE(boxes->requests.at(0).text, QStringLiteral("The payment number must be between 1 and 4,329."));
}

MRT_TEST_MAIN(tst_ScheduleChoices)
#include "tst_schedule_choices.moc"
