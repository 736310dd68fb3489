/*
 * Drives the real main window with key events, clipboard pastes and mode switches, then checks the
 * recorded messages, the values of the input boxes and the texts of the result grid. init() gives
 * each test and data row its own recorder and window, so rows start from the same values: loan
 * 100,000, term 360, rate 8.75 and payment 786.70. A box takes its new value when it is left or
 * Enter is pressed, which is why the helpers end with Tab. The cell at column 4, row 6 is the
 * grid's centre, calculated from exactly the entered values, and most expected results are read
 * there.
 */
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/core/number_text.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/radio_click.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>

namespace {

// [-]digits[.N digits], the form of a fixed-places box.
QRegularExpression fixedPlaces(int decimals)
{
    // With three places "8.750" matches and "8.75" does not; with none, "360" matches and "360.0"
    // does not.
    return QRegularExpression(decimals == 0 ? QStringLiteral("^-?\\d+$")
                                            : QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(decimals));
}

} // namespace

// Careless and hostile input, as a tester drives the real window with keys and the clipboard:
// at most one message per action, nothing lost without a word, and the table always the one of
// the inputs shown.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pastes_data();
    void pastes();
    void shownIsUsed();
    void cutAndPasteRoundTrip();
    void enterRecalculates_data();
    void enterRecalculates();
    void centreOfTheTable_data();
    void centreOfTheTable();
    void statusLineFollowsTheMode();
    void randomMix();

private:
    QLineEdit *box(const QString &name) const { return Child<QLineEdit>(w.get(), name); }
    double valueOf(const QString &name) const;
    void switchMode(int mode);
    void paste(QLineEdit *edit, const QString &text);
    void type(const char *name, const QString &text);
    void leave(QLineEdit *edit);
    QStringList tableTexts() const;
    void checkTableMatchesInputs();

    // Fixed to US English, because the expected texts contain its dollar sign, grouping commas and
    // decimal point.
    const QLocale us{QLocale::English, QLocale::UnitedStates};
    // Stands before the window, so that even without cleanup() the window would be destroyed
    // first.
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

// The recorder comes first, so that a message raised while the window is being built is caught
// too. Waiting for the window to become active is needed because Qt gives keyboard focus only to
// widgets in the active window, and the tests depend on boxes gaining and losing it.
void tst_HostileInput::init()
{
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(us);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// The window goes while the recorder is still in place, so a message during its destruction would
// still be recorded.
void tst_HostileInput::cleanup()
{
    w.reset();
    boxes.reset();
}

// The money boxes are TNumEdit, whose value is converted to double for comparison. A name not
// found as that type is looked up as a TFnpNumericEdit, the type of the rate and term boxes.
double tst_HostileInput::valueOf(const QString &name) const
{
    if (auto *money = w->findChild<TNumEdit *>(name))
        return double(money->Value());
    return Child<TFnpNumericEdit>(w.get(), name)->Value();
}

// The index names the quantity to calculate: 0 payment, 1 loan, 2 rate, 3 term. The other three
// are then the inputs.
void tst_HostileInput::switchMode(int mode)
{
    ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
}

// Into the box, the whole text selected, the clipboard pasted with Ctrl+V.
void tst_HostileInput::paste(QLineEdit *edit, const QString &text)
{
    // Selecting everything first makes the paste replace the old text instead of adding to it. The
    // clipboard is filled only after that, just before the paste reads it.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Tab moves the focus on, and the loss of focus is what makes the box take over its text.
void tst_HostileInput::leave(QLineEdit *edit)
{
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Over the whole text of the box, as typed, then Tab.
void tst_HostileInput::type(const char *name, const QString &text)
{
    QLineEdit *edit = box(QLatin1String(name));
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    leave(edit);
}

// Flattens the grid row by row, headings included, so that two states can be compared as plain
// lists.
QStringList tst_HostileInput::tableTexts() const
{
    const auto *grid = Child<TStringAlignGrid>(w.get(), "grdLS");
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col)
            texts << grid->Cells(col, row);
    return texts;
}

// The table is the one of the values the boxes hold: calculated again from them, by the grid's
// click, it stays as it is. The centre's figures themselves are centreOfTheTable's.
void tst_HostileInput::checkTableMatchesInputs()
{
    // The texts are kept before the recalculation. If a box held 200,000 while the table was still
    // the one for 100,000, the click would change the table and the lists would differ.
    const QStringList shown = tableTexts();
    emit Child<TStringAlignGrid>(w.get(), "grdLS")->click();
    QCOMPARE(tableTexts(), shown);
}

// Each row names the mode, the box, the text to paste, the largest number of messages allowed and
// the value expected after leaving the box. Where that value equals the start value, the paste
// must have had no effect.
void tst_HostileInput::pastes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("maxBoxes");
    QTest::addColumn<double>("value");

    const QString digits(10000, u'7');
    QTest::newRow("10,000 digits into Loan") << 0 << "edtLoan" << digits << 0 << 100000.0;
    QTest::newRow("10,000 digits into Months") << 0 << "edtTerm" << digits << 0 << 360.0;
    // This row and the next mark the limit on length: ten digits never get into the box, whereas
    // nine do. Those nine stay as the value, but a term that large may bring one message.
    QTest::newRow("ten digits into Months, refused") << 0 << "edtTerm" << "1234567890" << 0 << 360.0;
    QTest::newRow("nine digits into Months: the range message") << 0 << "edtTerm" << "123456789" << 1
                                                                << 123456789.0;
    QTest::newRow("10,000 digits into Rate") << 0 << "edtInterest" << digits << 0 << 8.75;
    QTest::newRow("10,000 digits into Payment") << 1 << "edtPayment" << digits << 0 << 786.7;
    QTest::newRow("13 digits into Loan, refused") << 0 << "edtLoan" << "1000000000000" << 0 << 100000.0;
    // Grouping commas are accepted on the way in, so these ten digits give 1e9, whereas the 13
    // digits of the row above leave the loan as it was.
    QTest::newRow("grouped billion into Loan") << 0 << "edtLoan" << "1,000,000,000" << 0 << 1e9;
    QTest::newRow("a lone minus into Loan") << 0 << "edtLoan" << "-" << 0 << 100000.0;
    QTest::newRow("a lone point into Loan, refused") << 0 << "edtLoan" << "." << 0 << 100000.0;
    QTest::newRow("a lone minus into Rate, refused") << 0 << "edtInterest" << "-" << 0 << 8.75;
    QTest::newRow("two points into Payment, refused") << 1 << "edtPayment" << "1.2.3" << 0 << 786.7;
    // The letters make the difference here: the same amount with dollar sign and comma but without
    // "USD" is accepted in the next row as 1234.5.
    QTest::newRow("letters around a number into Loan, refused") << 0 << "edtLoan" << "$1,234.50 USD" << 0 << 100000.0;
    QTest::newRow("the amount as shown into Loan") << 0 << "edtLoan" << "$1,234.50" << 0 << 1234.5;
}

void tst_HostileInput::pastes()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, clip);
    QFETCH(int, maxBoxes);
    QFETCH(double, value);

    // The window starts in mode 0. The payment rows use mode 1, where the payment is an input and
    // not the result.
    if (mode != 0)
        switchMode(mode);
    QLineEdit *edit = box(name);
    paste(edit, clip);
    leave(edit);
    // value(0) returns an empty request when nothing was recorded, so the failure text can be
    // built for an empty list as well.
    QVERIFY2(boxes->requests.size() <= maxBoxes, qPrintable(boxes->requests.value(0).text));
    QCOMPARE(valueOf(name), value);
    // A later recalculation brings no message back.
    const qsizetype seen = boxes->requests.size();
    // The grid's click recalculates; sent without the click's focus change, which would be a
    // leave of the box of its own.
    emit Child<TStringAlignGrid>(w.get(), "grdLS")->click();
    QCOMPARE(boxes->requests.size(), seen);
}

// What the payment box shows is what the table uses, and a visit without a change keeps it.
void tst_HostileInput::shownIsUsed()
{
    // Mode 1 makes the loan the result, so the payment typed below decides the centre of the
    // table.
    switchMode(1);
    QLineEdit *payment = box("edtPayment");
    payment->setFocus(Qt::TabFocusReason);
    QTest::keyClick(payment, Qt::Key_A, Qt::ControlModifier);
    // The two digits after 786.70 tell rounding apart from mere display. Over 360 months at 8.75
    // %, a payment of 786.70 pays off about 99,999.95, shown as $100,000, while 786.70499 would
    // pay off about 100,000.58 and show $100,001.
    QTest::keyClicks(payment, QStringLiteral("786.70499"));
    leave(payment);
    QCOMPARE(payment->text(), QStringLiteral("$786.70"));
    QCOMPARE(valueOf("edtPayment"), 786.7);
    const QString first = Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6);
    QCOMPARE(first, QStringLiteral(" $100,000"));
    // On this second visit nothing is typed, so reading the shown text again must give the same
    // payment and the same loan.
    payment->setFocus(Qt::TabFocusReason);
    leave(payment);
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), first);
}

// The text a box itself puts on the clipboard must be accepted when it comes back, with whatever
// signs and separators it carries. The box is empty between the cut and the paste but is not left
// in that state, so no message may appear.
void tst_HostileInput::cutAndPasteRoundTrip()
{
    for (const char *name : {"edtLoan", "edtTerm", "edtInterest"}) {
        QLineEdit *edit = box(QLatin1String(name));
        const double before = valueOf(QLatin1String(name));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        // Without this check, a cut that put nothing on the clipboard would show up only as a
        // puzzling difference in value later.
        QVERIFY2(!QGuiApplication::clipboard()->text().isEmpty(), name);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        leave(edit);
        QCOMPARE(valueOf(QLatin1String(name)), before);
    }
    QVERIFY(boxes->requests.isEmpty());
}

// Each row changes one input and leaves the other two at their start values. Doubling the loan to
// 200,000, for instance, doubles the payment of about 786.70 to 1,573.40.
void tst_HostileInput::enterRecalculates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("centre");
    QTest::newRow("loan") << "edtLoan" << "200000" << " $1,573.40";
    QTest::newRow("term") << "edtTerm" << "180" << " $999.45";
    QTest::newRow("rate") << "edtInterest" << "6" << " $599.55";
}

void tst_HostileInput::enterRecalculates()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, centre);

    QLineEdit *edit = box(name);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    // Read before any change of focus, so the new figure can only come from Enter. The focus check
    // below confirms that the box was not left.
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), centre);
    QVERIFY(edit->hasFocus());
    QVERIFY(boxes->requests.isEmpty());
}

// The three boxes of the mode typed in; the centre worked out apart from the program, to the
// places shown (the payment in cents, the loan in dollars, the rate to 0.001 %, the term to
// 0.01 months). A loan or payment of zero, or a payment below the first month's interest,
// shows a dash.
void tst_HostileInput::centreOfTheTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("centre");

    const QString dash = QStringLiteral(" \u2014");
    QTest::newRow("payment of 200,000 over 360 months at 8.75%")
        << 0 << "200000" << "360" << "8.75" << "" << " $1,573.40";
    QTest::newRow("payment of 250,000 over 180 months at 6.125%")
        << 0 << "250000" << "180" << "6.125" << "" << " $2,126.56";
    // Without interest the annuity formula would divide by zero, so the plain division must apply:
    // 120,000 / 360 = 333.33.
    QTest::newRow("payment without interest: the loan over the months")
        << 0 << "120000" << "360" << "0" << "" << " $333.33";
    QTest::newRow("payment of no loan: a dash") << 0 << "0" << "360" << "8.75" << "" << dash;
    QTest::newRow("loan that 786.70 pays over 360 months at 8.75%")
        << 1 << "" << "360" << "8.75" << "786.70" << " $100,000";
    QTest::newRow("loan that 1,500 pays over 240 months at 5.5%")
        << 1 << "" << "240" << "5.5" << "1500" << " $218,059";
    QTest::newRow("loan without interest: the payments added")
        << 1 << "" << "240" << "0" << "500" << " $120,000";
    QTest::newRow("loan of no payment: a dash") << 1 << "" << "360" << "8.75" << "0" << dash;
    QTest::newRow("rate at which 786.70 pays 100,000 over 360 months")
        << 2 << "100000" << "360" << "" << "786.70" << " 8.750%";
    QTest::newRow("rate at which 1,200 pays 150,000 over 180 months")
        << 2 << "150000" << "180" << "" << "1200" << " 5.176%";
    // 360 payments of 100 make exactly 36,000, the loan itself, which leaves no interest and a
    // rate of zero.
    QTest::newRow("rate of payments that only add up to the loan")
        << 2 << "36000" << "360" << "" << "100" << " 0.000%";
    QTest::newRow("rate of no payment: a dash") << 2 << "100000" << "360" << "" << "0" << dash;
    QTest::newRow("term of 100,000 at 8.75% paid by 1,000")
        << 3 << "100000" << "" << "8.75" << "1000" << " 179.80";
    QTest::newRow("term of 50,000 at 4.5% paid by 600")
        << 3 << "50000" << "" << "4.5" << "600" << " 100.11";
    QTest::newRow("term without interest: the loan over the payment")
        << 3 << "12000" << "" << "0" << "100" << " 120.00";
    // The first month's interest is 100,000 x 8.75 / 1200 = 729.17, so paying 500 lets the debt
    // grow and no term exists. The 1,000 in the first of the term rows lies above that and gives
    // 179.80 months.
    QTest::newRow("term of a payment below the interest: a dash")
        << 3 << "100000" << "" << "8.75" << "500" << dash;
}

void tst_HostileInput::centreOfTheTable()
{
    QFETCH(int, mode);
    QFETCH(QString, loan);
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(QString, payment);
    QFETCH(QString, centre);

    // The mode comes first, so that the values are typed into the boxes that are inputs in that
    // mode.
    switchMode(mode);
    const std::pair<const char *, QString> typed[] = {
        {"edtLoan", loan}, {"edtTerm", term}, {"edtInterest", rate}, {"edtPayment", payment}};
    // Each box is left before the next is filled, so the table may pass through mixtures of old
    // and new values. Only the state after the last box is compared.
    for (const auto &[name, text] : typed)
        if (!text.isEmpty())
            type(name, text);
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), centre);
}

// With the mouse resting over the grid, a switch of mode by keys renames the grid at once.
void tst_HostileInput::statusLineFollowsTheMode()
{
    // The move to the middle of the viewport brings up the grid's text in the status bar. There is
    // no second move, so the later change of text has to come from the mode switch alone.
    QTest::mouseMove(Child<TStringAlignGrid>(w.get(), "grdLS")->viewport(),
                     Child<TStringAlignGrid>(w.get(), "grdLS")->viewport()->rect().center());
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->currentMessage(),
             QStringLiteral(" Grid is displaying Payment Amounts"));
    QAbstractButton *checked = Child<TRadioGroup>(w.get(), "rgCalculate")->Buttons().at(0);
    checked->setFocus(Qt::TabFocusReason);
    // In a group of radio buttons the Down key moves to the next button and checks it, here from
    // index 0 to 1.
    QTest::keyClick(checked, Qt::Key_Down);
    QCOMPARE(Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex(), 1);
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->currentMessage(),
             QStringLiteral(" Grid is displaying Loan Amounts"));
}

// A fixed-seed mix of keys, pastes, Enter and mode switches; after every step: at most one
// message, each unfocused box shows its value in its own form, and the table is the inputs'.
void tst_HostileInput::randomMix()
{
    // With a fixed seed the sequence is the same on each run, so the step number in a failure
    // message is enough to find the spot again.
    QRandomGenerator random(20261222);
    const QStringList names{"edtLoan", "edtTerm", "edtInterest", "edtPayment"};
    // Besides digits there are separators, a minus, a letter and a space, so many entries are
    // malformed.
    const QString keys = QStringLiteral("0123456789.,-x ");
    for (int step = 0; step < 1500; ++step) {
        const qsizetype before = boxes->requests.size();
        // Read afresh in each step, since Tab, a mode switch or a click in the step before may
        // have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        auto *edit = qobject_cast<QLineEdit *>(focus);
        // Out of 100 draws, 3 switch the mode, 7 pick a box, 45 type a character, 10 delete, 10
        // paste, 10 press Enter and 15 press Tab. When no line edit has the focus, any draw from 3
        // up picks a box instead.
        const int action = random.bounded(100);
        if (action < 3) {
            switchMode(random.bounded(4));
        } else if (!edit || action < 10) {
            QLineEdit *next = box(names.at(random.bounded(4)));
            // The box drawn may be hidden in the current mode. The step then does nothing, but the
            // checks after it still run.
            if (next->isVisible())
                next->setFocus(Qt::TabFocusReason);
        } else if (action < 55) {
            QTest::keyClick(edit, keys.at(random.bounded(keys.size())).toLatin1());
        } else if (action < 65) {
            QTest::keyClick(edit, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        } else if (action < 75) {
            QString clip;
            // Half of the pastes are shorter than 20 characters and may be empty; the other half
            // run up to 499.
            const int length = random.bounded(2) ? random.bounded(20) : random.bounded(500);
            for (int i = 0; i < length; ++i)
                clip += keys.at(random.bounded(keys.size()));
            QGuiApplication::clipboard()->setText(clip);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (action < 85) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        // The first new message is at index before, so before + 1 is the one too many, and its
        // text is what the failure shows.
        QVERIFY2(boxes->requests.size() - before <= 1,
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(boxes->requests.value(before + 1).text)));

        focus = QApplication::focusWidget();
        for (const QString &name : names) {
            QLineEdit *shown = box(name);
            // The focused box may hold half-typed text, and a hidden one shows nothing to the
            // user, so neither is held to its final form.
            if (shown == focus || !shown->isVisible())
                continue;
            if (auto *money = qobject_cast<TNumEdit *>(shown))
                QCOMPARE(money->text(), FormatCurrency(us, double(money->Value()), 12, 2));
            else
                QVERIFY2(fixedPlaces(qobject_cast<TFnpNumericEdit *>(shown)->Decimals())
                             .match(shown->text()).hasMatch(),
                         qPrintable(shown->text()));
        }
        // The table follows what was left; a fixed-places box being typed in reads as its text
        // before it is left.
        if (!qobject_cast<TFnpNumericEdit *>(focus))
            checkTableMatchesInputs();
    }
}

MRT_TEST_MAIN(tst_HostileInput)
#include "tst_hostile_input.moc"
