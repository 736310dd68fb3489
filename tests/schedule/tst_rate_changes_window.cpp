/*
 * Opens a real schedule window on one fixed loan, works its boxes by their object names and
 * compares what labels, table, clipboard, CSV, printed report and chart tell with the schedule the
 * window holds. init() puts a message recorder and an American window in place before each test
 * row; tests with a locale column replace that window through open(). The clock is fixed too, so
 * months, dates and cents can be written out: payment n falls n - 1 months after 1 January 2027
 * and stands in row n - 1.
 */
#include "calc/amortization.h"
#include "calc/apr.h"
#include "calc/loan_document.h"
#include "calc/money_text.h"
#include "calc/payoff_goal.h"
#include "calc/payoff_quote.h"
#include "calc/table_export.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/core/number_text.h"
#include "platform/widgets/message_box.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_texts.h"
#include "schedule/schedule_window.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/list_texts.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// The loan's periods count from this day: five years of payments end on 12/1/2031, which is why a
// change from month 61 is shown with that date.
const QDate Today(2026, 12, 1);

// 100,000 at 6 % over 30 years: the first payment on 1 January 2027, 599.55 a month.
AmortizationTerms Loan()
{
    // The dates are left unset here; the window works them out from the clock it is given. In the
    // first month 500.00 of the 599.55 is interest (100,000 x 0.5 %) and 99.55 goes to the
    // balance.
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 6;
    terms.months = 360;
    return terms;
}

} // namespace

// The rate changes, the payoff goal and the payoff quote of the schedule window, driven by the
// keys in an American and a German window.
class tst_RateChangesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addListAndRemoveByKeys_data();
    void addListAndRemoveByKeys();
    void keptPaymentMovesTheTerm_data();
    void keptPaymentMovesTheTerm();
    void keptPaymentBelowTheInterestNamesTheChange();
    void refusalInViewOnASmallScreen_data();
    void refusalInViewOnASmallScreen();
    void wheelScrollsPastTheBoxes_data();
    void wheelScrollsPastTheBoxes();
    void loanLineTellsTheFirstPayment_data();
    void loanLineTellsTheFirstPayment();
    void refusedChangesSaySo_data();
    void refusedChangesSaySo();
    void numberOutOfRangeSaysTheRange_data();
    void numberOutOfRangeSaysTheRange();
    void fixedThenVariable_data();
    void fixedThenVariable();
    void risingRates();
    void datedChangeBeginsAfterItsPayment();
    void everyOutputCarriesTheRate();
    void aprOverThePaymentsShown();
    void payoffGoalFoundAndApplied_data();
    void payoffGoalFoundAndApplied();
    void payoffGoalMessages();
    void payoffQuote_data();
    void payoffQuote();
    void fileKeepsTheChanges();

private:
    void open(const QLocale &locale);
    // A change from a month at a rate, typed and added with Enter in the rate's box.
    void addChange(const QString &month, const QString &rate);
    // The text the table displays, with both indexes counted from 0: payment 61 is row 60.
    QString cell(int row, int column) const;
    // Looked up afresh at each call, because open() replaces the window and a kept pointer would
    // dangle.
    QListWidget *list() const { return Child<QListWidget>(w.get(), "lstRateChanges"); }

    QLocale m_locale;
    std::unique_ptr<TfrmSchedule> w;
    std::unique_ptr<MessageBox::Recorder> boxes;
};

void tst_RateChangesWindow::init()
{
    // The recorder comes before the window and, in cleanup(), goes after it, so that a message
    // raised while the window opens or closes still finds it.
    boxes = std::make_unique<MessageBox::Recorder>();
    open(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_RateChangesWindow::cleanup()
{
    w.reset();
    boxes.reset();
    // The default locale belongs to the whole process. A German row would otherwise leave it to
    // whatever runs next.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_RateChangesWindow::open(const QLocale &locale)
{
    // The old window goes first, so that two windows never exist at once and none lives through
    // the change of the default locale. The new one is built after that change and gets the same
    // locale as an argument, so both sources agree.
    w.reset();
    m_locale = locale;
    QLocale::setDefault(locale);
    w = std::make_unique<TfrmSchedule>(Loan(), locale, FixedClock(Today));
    w->show();
    // The tests send keys and read the application's focus widget, which needs an active window;
    // merely being shown is not enough.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_RateChangesWindow::addChange(const QString &month, const QString &rate)
{
    // The month has to be typed first, since Enter in the rate's box adds the change with what
    // both boxes hold. The rate must be spelled as the window's locale has it, "7.5" or "7,5"; a
    // whole number such as "7" serves both.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtChangePayment"), month);
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtChangeRate"), rate, Qt::Key_Return);
}

QString tst_RateChangesWindow::cell(int row, int column) const
{
    const QAbstractItemModel *model = Child<QTableView>(w.get(), "grdSchedule")->model();
    return model->index(row, column).data().toString();
}

void tst_RateChangesWindow::addListAndRemoveByKeys_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_US") << "en_US" << "7.5" << "7.5%";
    // German puts a no-break space before the percent sign. It has to be in the expected text, as
    // a plain space would not compare equal.
    QTest::newRow("de_DE") << "de_DE" << "7,5" << QString::fromUtf8("7,5\u00a0%");
}

void tst_RateChangesWindow::addListAndRemoveByKeys()
{
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QString, shown);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    // Counted before any change, so that the test can tell the rate's column coming with the first
    // change and going with the last.
    const int plainColumns = Child<QTableView>(w.get(), "grdSchedule")->model()->columnCount();
    addChange(QStringLiteral("61"), rate);
    QCOMPARE(ListTexts(list()), QStringList{QStringLiteral("From month 61: ") + shown});
    // A column of the rate, each payment at the rate of its period.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->columnCount(), plainColumns + 1);
    // Row 59 is payment 60, the last at the loan's own 6 %; row 60 is the first at the new rate.
    QCOMPARE(cell(59, TScheduleModel::Rate), FormatPercentTrimmed(m_locale, 6, 3));
    QCOMPARE(cell(60, TScheduleModel::Rate), shown);
    // The schedule keeps rates as whole thousandths of a percent, 7.5 as 7500, so they compare
    // exactly.
    QCOMPARE(w->schedule().rows[60].rateThousandths, std::int64_t(7500));
    // Recast over the months left: 360 payments still, a higher payment from month 61.
    QCOMPARE(w->schedule().months(), 360);
    QVERIFY(w->schedule().rows[60].payment > w->schedule().rows[59].payment);
    QVERIFY(Child<QLabel>(w.get(), "lblRateChanges")->text().startsWith(
        QStringLiteral("Rate changes, the payment recalculated at each: ") + shown + QStringLiteral(" from month 61, ")));

    // A second change goes in the payments' order.
    addChange(QStringLiteral("25"), rate == "7.5" ? QStringLiteral("6.25") : QStringLiteral("6,25"));
    // Typed second but listed first: the order goes by month, 25 before 61, and not by when a
    // change was added.
    QCOMPARE(list()->count(), 2);
    QVERIFY(list()->item(0)->text().startsWith(QStringLiteral("From month 25: ")));

    // The keyboard walks the list, and Remove takes the change it stands on.
    list()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list(), Qt::Key_Home);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Tab);
    auto *remove = Child<QPushButton>(w.get(), "btnRemoveChange");
    QCOMPARE(QApplication::focusWidget(), remove);
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(ListTexts(list()).size(), 1);
    QVERIFY(list()->item(0)->text().startsWith(QStringLiteral("From month 25: ")));
    // Space again without choosing anything in the list: the change that is left must have become
    // the current one, and the button must have kept working, for this to empty the list.
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(list()->count(), 0);
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->columnCount(), plainColumns);
    QVERIFY(Child<QLabel>(w.get(), "lblRateChanges")->isHidden());
    // Adding and removing went through without a single message box.
    QVERIFY(boxes->requests.isEmpty());
}

void tst_RateChangesWindow::keptPaymentMovesTheTerm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void tst_RateChangesWindow::keptPaymentMovesTheTerm()
{
    QFETCH(QString, locale);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    // The change is added under the rule the window starts with, and the rule is switched
    // afterwards, so this also checks that switching it works the existing changes through again.
    addChange(QStringLiteral("61"), QStringLiteral("7"));
    auto *rule = Child<QComboBox>(w.get(), "cmbChangeRule");
    rule->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rule, Qt::Key_Down);
    // Each entry of the box carries its rule as a number in its data, so the test does not depend
    // on the entry's wording.
    QCOMPARE(RateChangeRule(rule->currentData().toInt()), RateChangeRule::KeepPayment);
    QCOMPARE(w->terms().rateChangeRule, RateChangeRule::KeepPayment);
    const AmortizationSchedule &schedule = w->schedule();
    // About 93,054 is owed after 60 payments. At 7 % the month's interest rises from about 465 to
    // about 543, so 599.55 still covers it but pays off much less, and the loan runs past month
    // 360.
    QVERIFY(schedule.months() > 360);
    QCOMPARE(schedule.rows[60].payment, schedule.rows[0].payment);
    QVERIFY(Child<QLabel>(w.get(), "lblRateChanges")->text().startsWith(QStringLiteral("Rate changes, the payment kept at each: ")));
}

// Here the rule is set before the change is added. After 120 payments about 83,686 is owed, and 12
// % a year is 1 % a month, so the interest of about 837 exceeds the kept 599.55. The balance would
// grow without end; the window therefore shows an empty table and a message that names the change
// at fault.
void tst_RateChangesWindow::keptPaymentBelowTheInterestNamesTheChange()
{
    auto *rule = Child<QComboBox>(w.get(), "cmbChangeRule");
    rule->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rule, Qt::Key_Down);
    addChange(QStringLiteral("121"), QStringLiteral("12"));
    auto *message = Child<QLabel>(w.get(), "lblMessage");
    QVERIFY(message->isVisibleTo(w.get()));
    // Compared only up to the amount of the interest, which the test does not work out.
    QVERIFY2(message->text().startsWith(QStringLiteral("With the change to 12% from payment 121, the payment of $599.55 "
                                                       "kept does not cover the interest of ")),
             qPrintable(message->text()));
    QVERIFY(w->schedule().rows.empty());
}

void tst_RateChangesWindow::refusalInViewOnASmallScreen_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("en_US, boxes at the change") << "en_US" << false;
    QTest::newRow("de_DE, boxes scrolled to the end") << "de_DE" << true;
}

// The boxes scroll on a small screen; the reason the table is empty stays in view wherever
// they are scrolled to.
void tst_RateChangesWindow::refusalInViewOnASmallScreen()
{
    QFETCH(QString, locale);
    QFETCH(bool, toTheEnd);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    w->resize(1000, 700);
    // Lets the layout settle at the new size before the boxes are used; the same is done again
    // below before the label's position is measured.
    QCoreApplication::processEvents();
    auto *rule = Child<QComboBox>(w.get(), "cmbChangeRule");
    rule->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rule, Qt::Key_Down);
    addChange(QStringLiteral("121"), QStringLiteral("12"));
    // This row gets the boxes scrolled by moving the focus to the quote's date, far from the rate
    // change that caused the refusal.
    if (toTheEnd) {
        auto *quote = Child<QDateEdit>(w.get(), "dteQuote");
        quote->setFocus(Qt::TabFocusReason);
    }
    QCoreApplication::processEvents();
    QVERIFY(w->schedule().rows.empty());
    auto *message = Child<QLabel>(w.get(), "lblMessage");
    QVERIFY(!message->text().isEmpty());
    // isVisible() stays true for a label that is scrolled out of sight or partly covered by its
    // parent's edge. So the part really visible must also span the whole label, and its place,
    // mapped to the window, must lie inside the window.
    QVERIFY(message->isVisible());
    QCOMPARE(message->visibleRegion().boundingRect(), message->rect());
    QVERIFY(w->rect().contains(QRect(message->mapTo(w.get(), QPoint()), message->size())));
}

void tst_RateChangesWindow::wheelScrollsPastTheBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("inIt");
    QTest::newRow("frequency, keyboard elsewhere") << "cmbFrequency" << false;
    QTest::newRow("loan date, keyboard elsewhere") << "dteLoanDate" << false;
    QTest::newRow("rule at a change, keyboard elsewhere") << "cmbChangeRule" << false;
    QTest::newRow("payoff goal by, keyboard elsewhere") << "cmbGoalBy" << false;
    // The one row with the keyboard in the box expects the opposite of the others: the box changes
    // and the scroll bar stays.
    QTest::newRow("rule at a change, keyboard in it") << "cmbChangeRule" << true;
}

// Scrolling the boxes with the wheel changes none that the mouse passes over; a box the
// keyboard is in takes the wheel as its own.
void tst_RateChangesWindow::wheelScrollsPastTheBoxes()
{
    QFETCH(QString, box);
    QFETCH(bool, inIt);
    w->resize(1000, 700);
    QCoreApplication::processEvents();
    auto *target = Child<QWidget>(w.get(), box);
    auto *bar = Child<QScrollArea>(w.get(), "scrTop")->verticalScrollBar();
    if (inIt) {
        target->setFocus(Qt::TabFocusReason);
    } else {
        // The focus goes to the table, outside the boxes, and the bar to its top, so that one step
        // down has room to show.
        Child<QTableView>(w.get(), "grdSchedule")->setFocus(Qt::TabFocusReason);
        bar->setValue(0);
    }
    // Without anything to scroll, the bar could not move and the test would prove nothing.
    QVERIFY(bar->maximum() > 0);
    // Reads the value of either kind of box: the index of a combo box or the date of a date box. A
    // new data row must name one of these two, since the second cast is not checked for null.
    const auto held = [target] {
        if (const auto *combo = qobject_cast<const QComboBox *>(target))
            return QVariant(combo->currentIndex());
        return QVariant(qobject_cast<const QDateEdit *>(target)->date());
    };
    const QVariant before = held();
    const int scrolled = bar->value();
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    // One notch of the wheel downwards, -120 in Qt's eighths of a degree. It is sent to the box
    // itself; if the box ignores it, QApplication passes it on to the parents, and that is how it
    // comes to the scroll area.
    QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    // Exactly one of the two may react: the box when it holds the keyboard, otherwise the scroll
    // bar.
    QCOMPARE(held() != before, inIt);
    QCOMPARE(bar->value() > scrolled, !inIt);
    // Nor does the wheel hand it the keyboard, as Qt does before the box sees the wheel.
    QCOMPARE(target->focusPolicy(), Qt::StrongFocus);
}

void tst_RateChangesWindow::loanLineTellsTheFirstPayment_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("payment");
    // Recast over the 300 months left, the payment becomes about 781 at 9 % and about 491 at 4 %,
    // so the first payment is once the lower and once the higher of the two.
    QTest::newRow("en_US, recast to a higher rate") << "en_US" << "9" << "Payment: $599.55";
    QTest::newRow("de_DE, recast to a lower rate") << "de_DE" << "4" << QString::fromUtf8("Payment: 599,55\u00a0\u20ac");
}

// After a recast the loan line and the printed title tell the payment the loan begins with,
// not the one after the last change.
void tst_RateChangesWindow::loanLineTellsTheFirstPayment()
{
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QString, payment);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    addChange(QStringLiteral("61"), rate);
    const AmortizationSchedule &schedule = w->schedule();
    QCOMPARE(schedule.rows.front().payment, Cents(59955));
    // After a recast levelPayment is no longer the first payment. Were the two equal, the checks
    // below could not tell which of them the texts use.
    QVERIFY(schedule.levelPayment != schedule.rows.front().payment);
    const QString line = Child<QLabel>(w.get(), "lblLoan")->text();
    QVERIFY2(line.contains(payment), qPrintable(line));
    const QString title = LoanTitleText(w->terms(), schedule, m_locale);
    QVERIFY2(title.contains(MoneyText(m_locale, 59955)), qPrintable(title));
    QVERIFY2(!title.contains(MoneyText(m_locale, schedule.levelPayment)), qPrintable(title));
}

void tst_RateChangesWindow::refusedChangesSaySo_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("text");
    // Recasting at month 61 keeps the term at 360 payments, so 361 is the first month beyond the
    // loan.
    QTest::newRow("after the last payment") << "361"
                                            << "The loan's last payment is in month 360, so there is no month 361 for a "
                                               "change of the rate.";
    QTest::newRow("on a month that has one") << "61" << "A change of the rate begins with month 61 already.";
}

void tst_RateChangesWindow::refusedChangesSaySo()
{
    QFETCH(QString, month);
    QFETCH(QString, text);
    // This first change is accepted and gives the second row its clash. The one recorded message
    // therefore belongs to the next call, and the list still holds one change after it.
    addChange(QStringLiteral("61"), QStringLiteral("7"));
    addChange(month, QStringLiteral("9"));
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, text);
    QCOMPARE(list()->count(), 1);
    // The focus returns to the month, the entry to correct, although Enter was pressed in the
    // rate's box.
    QCOMPARE(QApplication::focusWidget(), Child<TFnpNumericEdit>(w.get(), "edtChangePayment"));
}

void tst_RateChangesWindow::numberOutOfRangeSaysTheRange_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Each row types a number just outside one end of its box's range, such as 1001 above 1,000 or
    // 51 above 50. The sentences stay English in the German rows; the separators and the decimals
    // follow the locale.
    QTest::newRow("en_US, a rate above 1,000") << "en_US" << "edtChangeRate" << "1001"
                                               << "The value must be between 0.000 and 1,000.000.";
    QTest::newRow("de_DE, a rate above 1.000") << "de_DE" << "edtChangeRate" << "1001"
                                               << "The value must be between 0,000 and 1.000,000.";
    QTest::newRow("en_US, a rise below a thousandth") << "en_US" << "edtRisePoints" << "0"
                                                      << "The value must be between 0.001 and 100.000.";
    QTest::newRow("de_DE, fixed beyond 50 years") << "de_DE" << "edtFixedYears" << "51"
                                                  << "The value must be between 1 and 50.";
    // This box and the next name what they hold, "payment number" and "month", where the others
    // speak of "the value". The 1 is refused because a change can begin with payment 2 at the
    // earliest.
    QTest::newRow("de_DE, a change from the first payment") << "de_DE" << "edtChangePayment" << "1"
                                                            << "The payment number must be between 2 and 4.329.";
    QTest::newRow("de_DE, an extra from month 0") << "de_DE" << "edtExtraFrom" << "0"
                                                  << "The month must be between 1 and 999.";
}

// A number beyond its box's range is refused with the range in the desktop's form, and the focus
// stays in the box to mend it.
void tst_RateChangesWindow::numberOutOfRangeSaysTheRange()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    auto *edit = Child<TFnpNumericEdit>(w.get(), box.toLatin1().constData());
    // No Enter is asked for here, unlike where a change is added: the range is checked without the
    // change, rise or fixed term being applied.
    TypeOver(edit, typed);
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, message);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void tst_RateChangesWindow::fixedThenVariable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("item");
    QTest::newRow("en_US") << "en_US" << "3.875" << "6.5" << "From 12/1/2031 (month 61 on): 6.5%";
    QTest::newRow("de_DE") << "de_DE" << "3,875" << "6,5" << QString::fromUtf8("From 01.12.2031 (month 61 on): 6,5\u00a0%");
}

void tst_RateChangesWindow::fixedThenVariable()
{
    QFETCH(QString, locale);
    QFETCH(QString, fixed);
    QFETCH(QString, then);
    QFETCH(QString, item);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    // A change the next step has to clear away. If the new one were merely added, the list would
    // show two entries.
    addChange(QStringLiteral("100"), then);
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtFixedYears"), QStringLiteral("5"));
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtFixedRate"), fixed);
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtThenRate"), then, Qt::Key_Return);
    // The list holds the one change, in place of what it had; the loan's rate is the fixed one.
    QCOMPARE(ListTexts(list()), QStringList{item});
    QCOMPARE(w->terms().annualPercent, 3.875);
    // Five years are 60 payments: row 59 is the last at 3.875 % and row 60 the first at 6.5 %. The
    // date in the list, 12/1/2031, is that of payment 60, where the period of payment 61 begins.
    QCOMPARE(w->schedule().rows[59].rateThousandths, std::int64_t(3875));
    QCOMPARE(w->schedule().rows[60].rateThousandths, std::int64_t(6500));
    QVERIFY(Child<QLabel>(w.get(), "lblLoan")->text().contains(FormatPercentTrimmed(m_locale, 3.875, 3)));
}

// From 6 %, one point more every five years gives 7 % from month 61 and 8 % from month 121. The
// next step would be 9 % from month 181, so the cap cuts it to 8.5 %, and with the cap reached no
// further change is listed.
void tst_RateChangesWindow::risingRates()
{
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtRisePoints"), QStringLiteral("1"));
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtRiseYears"), QStringLiteral("5"));
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtRiseCap"), QStringLiteral("8.5"), Qt::Key_Return);
    QCOMPARE(ListTexts(list()), (QStringList{"From 12/1/2031 (month 61 on): 7%", "From 12/1/2036 (month 121 on): 8%",
                                             "From 12/1/2041 (month 181 on): 8.5%"}));
    QCOMPARE(w->schedule().rows.back().rateThousandths, std::int64_t(8500));
}

void tst_RateChangesWindow::datedChangeBeginsAfterItsPayment()
{
    auto *byDate = Child<QCheckBox>(w.get(), "chkChangeDate");
    byDate->setFocus(Qt::TabFocusReason);
    // Space ticks the box, and Tab must then lead to the date, which shows that a change by date
    // can be entered from the keyboard alone.
    QTest::keyClick(byDate, Qt::Key_Space);
    QTest::keyClick(byDate, Qt::Key_Tab);
    auto *date = Child<QDateEdit>(w.get(), "dteChange");
    QCOMPARE(QApplication::focusWidget(), date);
    // Within the period that ends with the payment of 1 July 2029 (month 31): from month 32.
    date->setDate(QDate(2029, 6, 20));
    // The rate proposed is the loan's and a point; Enter in its box adds the change.
    auto *rate = Child<TFnpNumericEdit>(w.get(), "edtChangeRate");
    rate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rate, Qt::Key_Return);
    QCOMPARE(ListTexts(list()), QStringList{"From 6/20/2029 (month 32 on): 7%"});
    // Row 30 is payment 31, whose period was already running on 20 June and keeps 6 %. Row 31 is
    // the first payment at the new rate.
    QCOMPARE(w->schedule().rows[30].rateThousandths, std::int64_t(6000));
    QVERIFY(w->schedule().rows[31].rateChanged);
}

void tst_RateChangesWindow::everyOutputCarriesTheRate()
{
    addChange(QStringLiteral("61"), QStringLiteral("7.5"));
    // The clipboard, as the table shows it.
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY(lines.at(0).endsWith(QStringLiteral("\tRate")));
    QVERIFY(lines.at(61).endsWith(QStringLiteral("\t7.5%")));
    // The CSV.
    QVERIFY(ScheduleCsv(w->schedule()).split('\n').at(0).trimmed().endsWith("Annual rate"));
    // The printed form: the column and the line of the changes.
    TQRSchedule &report = w->report();
    // The report is filled with the window's own terms and schedules, and its labels are read
    // without printing anything.
    report.setData({w->terms(), w->schedule(), w->plainSchedule()}, m_locale);
    QCOMPARE(report.lblHeading[TScheduleModel::Rate]->text, QStringLiteral("Rate"));
    QVERIFY(report.lblRateChanges->text.startsWith(QStringLiteral("Rate changes, the payment recalculated at each: 7.5% "
                                                                  "from month 61, ")));
    // The picture: the rate's line over the payments, named in the legend.
    const ScheduleChartLayout layout = Child<TScheduleChart>(w.get(), "chtSchedule")->chartLayout();
    // The scale must go beyond the highest rate, 7.5, so that the rate's line does not lie on the
    // upper edge. The layout is examined instead of painted pixels.
    QVERIFY(layout.payments.rateMax > 7.5);
    QVERIFY(std::any_of(layout.payments.legend.begin(), layout.payments.legend.end(),
                        [](const ChartLegendEntry &entry) { return entry.name.text == QStringLiteral("Rate, 6% to 7.5%"); }));
}

void tst_RateChangesWindow::aprOverThePaymentsShown()
{
    const QString before = Child<QLabel>(w.get(), "lblLoan")->text();
    addChange(QStringLiteral("61"), QStringLiteral("9"));
    const std::optional<double> apr = ScheduleApr(w->terms(), w->plainSchedule());
    // Checked for a value before it is read, as there may be none. Being above 6.2 on a loan that
    // starts at 6 % shows that plainSchedule() carries the rate change as well.
    QVERIFY(apr && *apr > 6.2);
    const QString after = Child<QLabel>(w.get(), "lblLoan")->text();
    QVERIFY2(after.contains(QStringLiteral("APR: ") + AprText(*apr, m_locale)), qPrintable(after));
    QVERIFY(after != before);
}

void tst_RateChangesWindow::payoffGoalFoundAndApplied_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void tst_RateChangesWindow::payoffGoalFoundAndApplied()
{
    QFETCH(QString, locale);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    auto *by = Child<QComboBox>(w.get(), "cmbGoalBy");
    by->setFocus(Qt::TabFocusReason);
    QTest::keyClick(by, Qt::Key_Down);
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtGoalPayments"), QStringLiteral("240"), Qt::Key_Return);
    // Works out the goal apart from the window, by payment number: the date is left null and 240
    // is given. It has to come before Apply, which changes the window's terms. Paying 100,000 off
    // in 240 months takes about 716.43 a month, so the extra is about 117 above the 599.55.
    const PayoffGoalResult expected = FindPayoffGoal(w->terms(), PayoffGoal{QDate(), 240});
    QCOMPARE(expected.outcome, PayoffGoalResult::Outcome::Found);
    const QString goal = Child<QLabel>(w.get(), "lblGoal")->text();
    QVERIFY2(goal.startsWith(QStringLiteral("An extra of ") + MoneyText(m_locale, expected.extra)
                             + QStringLiteral(" with each payment pays the loan off with payment 240 on ")),
             qPrintable(goal));
    QVERIFY(goal.contains(MoneyText(m_locale, expected.interestSaved)));
    // Apply, reached by Tab from Find, puts the extra into the schedule.
    auto *find = Child<QPushButton>(w.get(), "btnFindGoal");
    find->setFocus(Qt::TabFocusReason);
    // Tab passes over disabled buttons, so landing on Apply also shows that finding the goal has
    // enabled it.
    QTest::keyClick(find, Qt::Key_Tab);
    auto *apply = Child<QPushButton>(w.get(), "btnApplyGoal");
    QCOMPARE(QApplication::focusWidget(), apply);
    QTest::keyClick(apply, Qt::Key_Space);
    // The terms hold the extra as an amount in dollars and the result holds it in cents, so it is
    // converted before the comparison.
    QCOMPARE(ToCents(w->terms().monthlyExtra), expected.extra);
    QCOMPARE(w->schedule().months(), 240);
    // Once its extra is in the schedule, the goal found cannot be applied a second time.
    QVERIFY(!apply->isEnabled());
    QVERIFY(boxes->requests.isEmpty());
}

void tst_RateChangesWindow::payoffGoalMessages()
{
    auto *by = Child<QComboBox>(w.get(), "cmbGoalBy");
    by->setCurrentIndex(1);
    // Payment 400 lies beyond the last one, 360, on 12/1/2056, so the loan meets the goal as it
    // is. There is nothing to apply, and Apply stays disabled.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtGoalPayments"), QStringLiteral("400"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnFindGoal"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(w.get(), "lblGoal")->text(),
             QStringLiteral("The loan is paid off by then without an extra with each payment: with payment 360 on "
                            "12/1/2056."));
    QVERIFY(!Child<QPushButton>(w.get(), "btnApplyGoal")->isEnabled());
    // No extra comes before the extra's first month: month 13 cannot end a loan by month 12.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtExtraFrom"), QStringLiteral("13"));
    // Only the regular payments of 599.55 fall in the first 12 months, as the extra starts in
    // month 13, so no amount can reach this goal.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtGoalPayments"), QStringLiteral("12"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnFindGoal"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(w.get(), "lblGoal")->text(),
             QStringLiteral("No extra with each payment below the loan's balance pays it off by then."));
}

void tst_RateChangesWindow::payoffQuote_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // After payment 2 on 1 February 2027 the balance is 99,800.40; 17 days on, 282.77 of interest
    // (99,800.40 x 0.5 % x 17/30), 16.63 a day.
    QTest::newRow("en_US") << "en_US"
                           << "Settled on 2/18/2027: $100,083.17, the balance of $99,800.40 after payment 2 on "
                              "2/1/2027 and $282.77 of interest for 17 days since, $16.63 a day.";
    QTest::newRow("de_DE") << "de_DE"
                           << QString::fromUtf8("Settled on 18.02.2027: 100.083,17\u00a0\u20ac, the balance of "
                                                "99.800,40\u00a0\u20ac after payment 2 on 01.02.2027 and "
                                                "282,77\u00a0\u20ac of interest for 17 days since, 16,63\u00a0\u20ac a day.");
}

// Setting the date is enough to renew the quote; no button is pressed. The interest comes from the
// exact daily share and not from the rounded one: 17 x 16.63 would give 282.71 instead of 282.77.
void tst_RateChangesWindow::payoffQuote()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
    open(QLocale(locale));
    auto *day = Child<QDateEdit>(w.get(), "dteQuote");
    day->setFocus(Qt::TabFocusReason);
    day->setDate(QDate(2027, 2, 18));
    QCOMPARE(Child<QLabel>(w.get(), "lblQuote")->text(), expected);
    // One month after the last payment, 360 on 1 December 2056, nothing is owed any more, so the
    // text tells when the loan was paid off.
    day->setDate(QDate(2057, 1, 1));
    QVERIFY(Child<QLabel>(w.get(), "lblQuote")->text().startsWith(QStringLiteral("The loan is paid off on ")));
}

void tst_RateChangesWindow::fileKeepsTheChanges()
{
    AmortizationTerms loan = Loan();
    // Both dates are given in the file, because the terms read back are compared as a whole at the
    // end.
    loan.loanDate = Today;
    loan.firstDate = QDate(2027, 1, 1);
    // One change goes by month and one by date. The date decides over the 2 given with it: 15
    // December 2036 lies in the period that ends with payment 121, so the change begins with month
    // 122 and is listed after the one from month 61.
    loan.rateChanges = {RateChange(61, 7.25), RateChange(2, 7.75, QDate(2036, 12, 15))};
    loan.rateChangeRule = RateChangeRule::KeepPayment;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Variable.mrtloan"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(LoanJson(loan));
    // Closing writes out what is still buffered, so that the window reads the complete file.
    file.close();
    QVERIFY(w->openFile(path));
    QCOMPARE(ListTexts(list()), (QStringList{"From month 61: 7.25%", "From 12/15/2036 (month 122 on): 7.75%"}));
    QCOMPARE(RateChangeRule(Child<QComboBox>(w.get(), "cmbChangeRule")->currentData().toInt()), RateChangeRule::KeepPayment);
    // Comparing the two JSON texts covers every value the file format keeps in one step, including
    // those the list does not show.
    QCOMPARE(LoanJson(w->terms()), LoanJson(loan));
    // Filling the boxes from a file must not count as an edit by the user, or the window would
    // appear changed right after opening.
    QVERIFY(!w->isWindowModified());
}

MRT_TEST_MAIN(tst_RateChangesWindow)
#include "tst_rate_changes_window.moc"
