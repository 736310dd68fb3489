/*
 * Exercises TNumEdit, which shows a formatted, right-aligned number while unfocused and a plain,
 * left-aligned text while it is being edited. Most tests follow one visit: enter the box, type or
 * paste, leave, and then compare the value, the text, the alignment and the order of events.
 * Leaving reads the text back. Text that cannot be accepted either keeps the focus in the box with
 * a message or goes to the exception handler with the old value kept. Message boxes are collected
 * by a recorder, so a test can check how many came and what they said.
 */
#include "controls/num_edit.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
#include "tests/controls/box_dialog.h"
#include "tests/controls/key_script.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QDialog>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// A window with the box and a second field to move the focus to; the focus starts there.
struct Window
{
    QWidget window;
    // Made before the box, which puts it first in the tab order.
    QLineEdit *other = new QLineEdit(&window);
    TNumEdit *edit = new TNumEdit(&window);
    QStringList events;

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(edit);
        // Both handlers append to one list, so a test can check the order of the events as well as
        // their number.
        edit->OnEnter = [this](QObject *) { events << QStringLiteral("enter"); };
        edit->OnExit = [this](QObject *) { events << QStringLiteral("exit"); };
        window.show();
    }
    // The Tab reason makes the box select its whole text, so keys typed next replace it.
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }
};

} // namespace

class TestNumEdit : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row; a test that needs another locale sets it
    // afterwards and need not restore it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void construction()
    {
        TNumEdit edit;
        QCOMPARE(edit.NumericType(), ntCurrency);
        QCOMPARE(edit.Decimals(), quint16(2));
        QCOMPARE(edit.Digits(), quint16(12));
        QCOMPARE(edit.Masks().PositiveMask(), QStringLiteral("#,##0"));
        QCOMPARE(edit.text(), QStringLiteral("$0.00"));
        QCOMPARE(edit.DisplayAlignment(), taRightJustify);
        QVERIFY(!edit.acceptDrops());
        // Setting a value on an unfocused box renews the formatted text at once.
        edit.setValue(100000);
        QCOMPARE(edit.text(), QStringLiteral("$100,000.00"));
        edit.setValue(-5);
        QCOMPARE(edit.text(), QStringLiteral("($5.00)"));
    }

    // A visit without typing must leave the value as it was and bring the formatted text and the
    // alignment back.
    void focusRoundTrip()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setValue(100000);
        w.events.clear();
        w.enter();
        // The editing text loses the currency sign but keeps the grouping and the places.
        QCOMPARE(w.edit->text(), QStringLiteral("100,000.00"));
        QCOMPARE(w.edit->selectedText(), w.edit->text());
        QCOMPARE(w.edit->DisplayAlignment(), taLeftJustify);
        w.leave();
        QCOMPARE(w.edit->Value(), 100000.0L);
        QCOMPARE(w.edit->text(), QStringLiteral("$100,000.00"));
        QCOMPARE(w.edit->DisplayAlignment(), taRightJustify);
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
    }

    // The visit reads back the shown text, so the value afterwards is the rounded one: 0.79 cut to
    // one place comes back as 0.7.
    void roundingOnRoundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("after");

        // 0.25 and 0.75 are exact in binary and therefore true halves; they go to the even digit,
        // 2 and 8.
        QTest::newRow("half to even down") << 0.25 << true << "$0.2" << 0.2;
        QTest::newRow("half to even up") << 0.75 << true << "$0.8" << 0.8;
        QTest::newRow("truncation") << 0.79 << false << "$0.7" << 0.7;
        QTest::newRow("negative truncation toward zero") << -0.79 << false << "($0.7)" << -0.7;
    }

    void roundingOnRoundTrip()
    {
        QFETCH(double, value);
        QFETCH(bool, rounding);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Places and rounding mode are set before the value, so the first text already follows
        // them.
        w.edit->setDecimals(1);
        w.edit->setUseRounding(rounding);
        w.edit->setValue(value);
        QTEST(w.edit->text(), "shown");
        w.enter();
        w.leave();
        QFETCH(double, after);
        // The value is a long double; it is narrowed first because 0.2 as a long double differs
        // from 0.2 as a double.
        QCOMPARE(double(w.edit->Value()), after);
    }

    // Each row types a script over the selected text and leaves the box. With a message, the value
    // stays at its initial 0 and the shown text is what was typed.
    void typedValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // empty: the box is left without one

        // QTest checks each value's type against its column, so the enumerator goes into the table
        // as an int.
        const int currency = ntCurrency;
        // The key filter lets the minus in; it is ignored when the text is read because digits
        // follow it. At the end, as in the next row, it makes the number negative.
        QTest::newRow("minus between digits dropped") << "en_US" << currency << "12-34" << 1234.0 << "$1,234.00" << "";
        QTest::newRow("trailing minus") << "en_US" << currency << "12-" << -12.0 << "($12.00)" << "";
        // The second point never gets into the text, which becomes "1.25".
        QTest::newRow("second separator refused") << "en_US" << currency << "1.2.5" << 1.25 << "$1.25" << "";
        QTest::newRow("letters refused") << "en_US" << currency << "4a2" << 42.0 << "$42.00" << "";
        QTest::newRow("backspace") << "en_US" << currency << "129B" << 12.0 << "$12.00" << "";
        QTest::newRow("select all then digit") << "en_US" << currency << "12A7" << 7.0 << "$7.00" << "";
        QTest::newRow("lone separator reads zero") << "en_US" << currency << "." << 0.0 << "$0.00" << "";
        QTest::newRow("empty reads zero") << "en_US" << currency << "1B" << 0.0 << "$0.00" << "";
        // The box shows per cent but stores the fraction, so 12.5 becomes 0.125.
        QTest::newRow("percentage stores the fraction") << "en_US" << int(ntPercentage) << "12.5" << 0.125 << "12.5%" << "";
        QTest::newRow("grouped by threes") << "en_US" << currency << "1,234,567.5" << 1234567.5 << "$1,234,567.50" << "";
        QTest::newRow("separators between single digits kept back")
            << "en_US" << currency << "1,2,3" << 0.0 << "1,2,3" << "Enter the amount as 1,234.56";
        QTest::newRow("group after the decimal separator kept back")
            << "en_US" << currency << "1.2,3" << 0.0 << "1.2,3" << "Enter the amount as 1,234.56";
        // The example in the message follows the box: with one place 1234.56 is shown as
        // "1,234.6", and the wording says number instead of amount.
        QTest::newRow("percentage shows its own form")
            << "en_US" << int(ntPercentage) << "1,2.5" << 0.0 << "1,2.5" << "Enter the number as 1,234.6";
        QTest::newRow("german separators") << "de_DE" << currency << "1.234,5" << 1234.5 << "1.234,50\u00a0€" << "";
        QTest::newRow("german point out of place kept back")
            << "de_DE" << currency << "1.2.3" << 0.0 << "1.2.3" << "Enter the amount as 1.234,56";
        // In German the point is the group separator, and a group of one digit is malformed. The
        // box asks instead of picking a reading.
        QTest::newRow("german 1.5 is neither 15 nor 1,5")
            << "de_DE" << currency << "1.5" << 0.0 << "1.5" << "Enter the amount as 1.234,56";
        // French does not group with a point, so the key can stand for the decimal comma.
        QTest::newRow("french point is the decimal key")
            << "fr_FR" << currency << "1234.5" << 1234.5 << "1\u202f234,50\u00a0€" << "";
        QTest::newRow("french blank groups") << "fr_FR" << currency << "12 345,5" << 12345.5 << "12\u202f345,50\u00a0€" << "";
        // The typed blank shows up as the locale's narrow no-break space, and a single digit
        // behind it is no group.
        QTest::newRow("french blank out of place kept back")
            << "fr_FR" << currency << "1 2" << 0.0 << "1\u202f2" << "Enter the amount as 1\u202f234,56";
        QTest::newRow("swiss apostrophe groups") << "de_CH" << currency << "12'345.5" << 12345.5 << "12’345.50\u00a0CHF" << "";
        QTest::newRow("swiss comma is the decimal key") << "de_CH" << currency << "7,25" << 7.25 << "7.25\u00a0CHF" << "";
        // Indian grouping takes three digits at the right and pairs before them, so the last row,
        // with its groups of three, is refused in the same locale.
        QTest::newRow("indian lakh grouping") << "en_IN" << currency << "12,34,567.5" << 1234567.5 << "₹12,34,567.50" << "";
        QTest::newRow("indian text grouped by threes kept back")
            << "en_IN" << currency << "1,234,567" << 0.0 << "1,234,567" << "Enter the amount as 1,234.56";
    }

    void typedValues()
    {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(locale));
        // Declared before the window and so destroyed after it, which keeps it in place for as
        // long as the box exists.
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The type is set before the visit, because it decides how the text is read on leaving.
        w.edit->setNumericType(TNumericType(type));
        if (type == ntPercentage)
            w.edit->setDecimals(1);
        w.enter();
        typeScript(w.edit, keys);
        w.leave();
        QFETCH(double, value);
        QCOMPARE(double(w.edit->Value()), value);
        QTEST(w.edit->text(), "shown");
        // A malformed text asks once, not again when the focus comes back.
        QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(boxes.requests.front().text, message);
            // The visit goes on, so the text can be mended, and nothing was calculated.
            QVERIFY(w.edit->hasFocus());
            QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        }
    }

    // A picture groups by threes; the text the box wrote itself reads back in every locale.
    void ownTextReadsBack()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The general type writes through a picture, which groups by threes even in this locale.
        // The same text typed into a currency box is refused, so an unchanged text needs to pass
        // here.
        w.edit->setNumericType(ntGeneral);
        w.edit->setValue(1234567);
        QCOMPARE(w.edit->text(), QStringLiteral("1,234,567"));
        w.enter();
        w.leave();
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(double(w.edit->Value()), 1234567.0);
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
    }

    // The editing text holds what can be typed: a leading minus instead of parentheses, and no
    // currency or percent sign.
    void editTextOnEntry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("editText");

        QTest::newRow("parenthesised negative") << "en_US" << int(ntCurrency) << -1234.5 << "-1,234.50";
        QTest::newRow("leading minus") << "de_DE" << int(ntCurrency) << -1234.5 << "-1.234,50";
        // The stored fraction appears multiplied by 100, with the default two places.
        QTest::newRow("percentage") << "en_US" << int(ntPercentage) << -0.125 << "-12.50";
        // The default picture has no decimals, so the editing text is already rounded to 3.
        QTest::newRow("picture mask") << "en_US" << int(ntGeneral) << 2.5 << "3";
    }

    void editTextOnEntry()
    {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setNumericType(TNumericType(type));
        w.edit->setValue(value);
        w.enter();
        QTEST(w.edit->text(), "editText");
    }

    // Covers the masks of the general type, which decide the text in place of the number of
    // places.
    void pictureMasks()
    {
        TNumEdit edit;
        edit.setNumericType(ntGeneral);
        // Has no effect on the text below: the picture has no decimals, so 2.5 still shows as "3".
        edit.setDecimals(1);
        edit.setValue(2.5);
        QCOMPARE(edit.text(), QStringLiteral("3"));
        edit.setValue(-2);
        QCOMPARE(edit.text(), QStringLiteral("-2"));
        // Masks() gives access to the box's own masks, and changing one renews the text without a
        // new setValue.
        edit.Masks().setNegativeMask(QStringLiteral("(#,##0.0)"));
        QCOMPARE(edit.text(), QStringLiteral("(2.0)"));
        edit.Masks().setPositiveMask(QStringLiteral("#,##0.0 'units and far more text'"));
        // A mask that is too long is cut to the maximum length and not refused.
        QCOMPARE(edit.Masks().PositiveMask().size(), TMasks::MaxMaskLength);
        TMasks other;
        other.setZeroMask(QStringLiteral("'none'"));
        edit.setMasks(other);
        edit.setValue(0);
        QCOMPARE(edit.text(), QStringLiteral("none"));
    }

    // Digits limits how much can be typed during a visit; the limit grows for a separator or a
    // minus and is gone after leaving.
    void typingLimit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setDigits(4);
        w.enter();
        typeScript(&edit, QStringLiteral("12345"));
        QCOMPARE(edit.text(), QStringLiteral("1234"));
        // The separator and the minus each raise the limit by one as they are typed.
        typeScript(&edit, QStringLiteral(".5-6"));
        // The point raises the limit from 4 to 5 and uses that place itself, so the 5 is refused.
        // The minus does the same at 6, and the final 6 is refused too.
        QCOMPARE(edit.text(), QStringLiteral("1234.-"));
        // A paste with more digits than the box holds is refused whole, never cut; thousands
        // separators count as grouping, not as digits.
        edit.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("98765\n1"));
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1234.-"));
        // Only the first line of a paste counts: "9,876" has four digits and fits, and the 1
        // behind the line break is dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("9,876\n1"));
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("9,876"));
        w.leave();
        QCOMPARE(edit.TypingLimit(), 0);
        QCOMPARE(double(edit.Value()), 9876.0);
    }

    void inputMethodTakesTheKeyFilter()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The limit of three digits separates the two commits below: "1x2.34" has four digits and
        // is refused, "1x2.3" has three.
        w.edit->setDigits(3);
        w.enter();
        // A composed text comes in at once, as a paste does: whole or not at all.
        w.edit->selectAll();
        QInputMethodEvent tooLong;
        tooLong.setCommitString(QStringLiteral("1x2.34"));
        QApplication::sendEvent(w.edit, &tooLong);
        QCOMPARE(w.edit->text(), QStringLiteral("0.00"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1x2.3"));
        QApplication::sendEvent(w.edit, &commit);
        // The x comes in with the rest of the text; it is left out when the text is read, which
        // gives 12.3.
        QCOMPARE(w.edit->text(), QStringLiteral("1x2.3"));
        // One composed character is typed, through the key filter.
        QInputMethodEvent letter;
        letter.setCommitString(QStringLiteral("y"));
        QApplication::sendEvent(w.edit, &letter);
        QCOMPARE(w.edit->text(), QStringLiteral("1x2.3"));
        w.leave();
        QCOMPARE(double(w.edit->Value()), 12.3);
    }

    // The limit holds back typing only. A text the box writes itself may be longer: nine
    // characters here against four digits.
    void longTextOnEntryStaysWhole()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setNumericType(ntGeneral);
        edit.Masks().setPositiveMask(QStringLiteral("#,##0.00"));
        edit.setDigits(4);
        edit.setValue(12345.5);
        w.enter();
        QCOMPARE(edit.text(), QStringLiteral("12,345.50"));
        // Drops the selection made on entry; otherwise the 7 would replace the whole text instead
        // of meeting the limit.
        edit.setCursorPosition(edit.text().size());
        typeScript(&edit, QStringLiteral("7"));
        QCOMPARE(edit.text(), QStringLiteral("12,345.50"));
        w.leave();
        QCOMPARE(double(edit.Value()), 12345.5);
    }

    // A value outside the bounds must not end the visit: the box keeps the focus, the editing text
    // and the old value until an accepted value is entered.
    void refusedValueKeepsFocus()
    {
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setMin(1);
        edit.setMax(10);
        edit.setValue(5);
        // Switched on last, when the value 5 already lies within the bounds.
        edit.setValidate(true);
        w.events.clear();
        w.enter();
        typeScript(&edit, QStringLiteral("20"));
        w.leave();

        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].title, QStringLiteral("Information"));
        QCOMPARE(boxes.requests[0].text, QStringLiteral("Value must be between 1 and 10"));
        QCOMPARE(boxes.requests[0].icon, MessageBox::Icon::Information);
        QVERIFY(edit.hasFocus());
        // The refused text is selected, so the 7 typed below replaces it.
        QCOMPARE(edit.selectedText(), QStringLiteral("20"));
        QCOMPARE(double(edit.Value()), 5.0);
        QCOMPARE(edit.DisplayAlignment(), taLeftJustify);
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        // The limit is still the one of the running visit, the default 12 digits.
        QCOMPARE(edit.TypingLimit(), 12);

        typeScript(&edit, QStringLiteral("7"));
        w.leave();
        QCOMPARE(double(edit.Value()), 7.0);
        QCOMPARE(edit.text(), QStringLiteral("$7.00"));
        // One entry and one exit for both attempts: the refusal and the return of the focus add no
        // events.
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
        QCOMPARE(edit.DisplayAlignment(), taRightJustify);
        QCOMPARE(boxes.requests.size(), 1);
    }

    // The order of the calls matters: bounds set while validation is off do not touch the value,
    // and later ones correct it.
    void validationSetters()
    {
        MessageBox::Recorder boxes;
        TNumEdit edit;
        int changes = 0;
        edit.OnChange = [&](QObject *) { ++changes; };
        edit.setMax(10);
        // 20 is above the maximum but passes, as validation is still off.
        edit.setValue(20);
        QCOMPARE(double(edit.Value()), 20.0);
        // Switching validation on with Value above Max puts Min in, silently.
        edit.setMin(2);
        edit.setValidate(true);
        QCOMPARE(double(edit.Value()), 2.0);
        QCOMPARE(edit.text(), QStringLiteral("$2.00"));
        QVERIFY(boxes.requests.isEmpty());
        // A refused value from code keeps the old one.
        edit.setValue(11);
        // 11 is above the maximum of 10, so the value stays at 2 and one message appears.
        QCOMPARE(double(edit.Value()), 2.0);
        QCOMPARE(boxes.requests.size(), 1);
        // The same value again: no check, no text.
        changes = 0;
        edit.setValue(2);
        QCOMPARE(changes, 0);
        QCOMPARE(boxes.requests.size(), 1);
        // Bounds that move past Value carry it along.
        edit.setMin(3);
        QCOMPARE(double(edit.Value()), 3.0);
        edit.setMax(2.5);
        // The new maximum is below the minimum of 3 as well; the value goes to the bound that was
        // set last.
        QCOMPARE(double(edit.Value()), 2.5);
    }

    // Outside its range an integer view answers 0 and does not clamp or wrap. The ends of the
    // ranges count as outside.
    void integerViews_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<int>("smallInt");
        QTest::addColumn<int>("longInt");

        QTest::newRow("small upper bound excluded") << 32767.0 << true << 0 << 32767;
        // -32768 would fit into 16 bits but is excluded from the small view; the long view returns
        // it.
        QTest::newRow("small lower bound excluded") << -32768.0 << true << 0 << -32768;
        QTest::newRow("inside small range") << -32767.0 << true << -32767 << -32767;
        QTest::newRow("long lower bound excluded") << -2147483647.0 << true << 0 << 0;
        QTest::newRow("long upper bound excluded") << 2147483647.0 << true << 0 << 0;
        QTest::newRow("inside long range") << 2147483646.0 << true << 0 << 2147483646;
        // 2.5 goes to the even 2; with rounding off, as in the next row, the fraction is cut
        // toward zero.
        QTest::newRow("half rounds to even") << 2.5 << true << 2 << 2;
        QTest::newRow("truncation") << -2.7 << false << -2 << -2;
    }

    void integerViews()
    {
        QFETCH(double, value);
        QFETCH(bool, rounding);
        TNumEdit edit;
        edit.setUseRounding(rounding);
        edit.setValue(value);
        QTEST(edit.GetAsSmallInt(), "smallInt");
        QTEST(edit.GetAsLongInt(), "longInt");
    }

    void otherViews()
    {
        TNumEdit edit;
        edit.setValue(-1234.5);
        QCOMPARE(edit.GetPlainText(), QStringLiteral("-1,234.50"));
        // Cutting the fraction and rounding to even both give -1234 here, so this line does not
        // tell the two modes apart.
        QCOMPARE(edit.GetAsWhole(), -1234.0);
        QCOMPARE(edit.GetAsReal(), -1234.5);
        // Too large to display, but stored.
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, edit.setValue(1.7e38L));
        // The value was stored, yet this view answers 0 for it, much as the integer views do
        // outside their range.
        QCOMPARE(edit.GetAsReal(), 0.0);
    }

    // A text that cannot be converted goes to the handler with the box as sender. The box then
    // shows the old value again and reports no exit.
    void conversionErrorKeepsValue()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setValue(42);
        QStringList errors;
        const auto handler = InstallExceptionHandler(
            [&](QObject *sender, const std::exception &e) {
                // Counts an error only if it comes from this box and is a conversion error.
                if (sender == &edit && dynamic_cast<const EConvertError *>(&e))
                    errors << QString::fromUtf8(e.what());
            });
        w.events.clear();
        w.enter();
        // A lone minus is no number; a paste that would make none is refused.
        QGuiApplication::clipboard()->setText(QStringLiteral("1.2.3"));
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("42.00"));
        // The refused paste has left the whole text selected, so the minus replaces it.
        QTest::keyClick(&edit, Qt::Key_Minus);
        QCOMPARE(edit.text(), QStringLiteral("-"));
        w.leave();

        QCOMPARE(errors.size(), 1);
        QCOMPARE(double(edit.Value()), 42.0);
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        // The visit is cleaned up in spite of the error: the limit is gone and the formatted text
        // and alignment are back.
        QCOMPARE(edit.TypingLimit(), 0);
        QCOMPARE(edit.text(), QStringLiteral("$42.00"));
        QCOMPARE(edit.DisplayAlignment(), taRightJustify);
        // The next visit works as usual.
        w.enter();
        typeScript(&edit, QStringLiteral("8"));
        w.leave();
        QCOMPARE(double(edit.Value()), 8.0);
    }

    // An exception from OnEnter must not keep the box from changing to its editing side, nor from
    // changing back on leaving.
    void failingEnterHandlerStillSwitchesFaces()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        int errors = 0;
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &) { ++errors; });
        w.edit->OnEnter = [](QObject *) { throw Exception(QStringLiteral("enter")); };
        w.enter();
        // Read before leaving, because leaving changes the alignment again.
        const TAlignment focusedFace = w.edit->DisplayAlignment();
        w.leave();

        QCOMPARE(errors, 1);
        QCOMPARE(focusedFace, taLeftJustify);
        QCOMPARE(w.edit->DisplayAlignment(), taRightJustify);
    }

    // While its window is inactive, Qt moves the focus without telling the box.
    void focusMovedWhileInactiveEndsTheVisit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.enter();
        typeScript(w.edit, QStringLiteral("12"));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // No focus event reaches the box here, so the typed 12 is not read yet and only the entry
        // is recorded.
        w.other->setFocus();
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        // Activation gives the focus to the other field, and the box then ends its visit: it reads
        // 12, reports the exit and shows its display side.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
        QCOMPARE(double(w.edit->Value()), 12.0);
        QCOMPARE(w.edit->DisplayAlignment(), taRightJustify);
    }

    // Qt can enter a second box before it ends the first box's visit; each keeps its own limit.
    void typingLimitIsEachBoxsOwn()
    {
        Window w;
        auto *second = new TNumEdit(&w.window);
        w.window.layout()->addWidget(second);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // A visit sets its own limit and puts back the one from before. Different starting limits,
        // 5 here and 0 in the second box, would show if one box restored the other's.
        w.edit->setTypingLimit(5);
        w.enter();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Only noted while the window is inactive; the focus arrives on activation, when the first
        // box has not yet closed its visit.
        second->setFocus();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(second->hasFocus());
        QCOMPARE(w.edit->TypingLimit(), 5);
        w.leave();
        QCOMPARE(second->TypingLimit(), 0);
    }

    void moreIntegerDigitsThanDigitsSurviveAVisit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // 1e13 has 14 integer digits, two more than the default Digits of 12. An unchanged visit
        // must not cut them.
        w.edit->setValue(1e13L);
        QCOMPARE(w.edit->text(), QStringLiteral("$10,000,000,000,000.00"));
        w.enter();
        w.leave();
        QCOMPARE(double(w.edit->Value()), 1e13);
    }

    // The value is stored before the text is made, so after the exception it is already the new
    // one, while the text is still the old.
    void tooLargeForDisplayIsAnArithmeticError()
    {
        TNumEdit edit;
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, edit.setValue(1e18L));
        QCOMPARE(double(edit.Value()), 1e18);
        QCOMPARE(edit.text(), QStringLiteral("$0.00"));
    }

    // Enter accepts the dialog without ending the visit: the text is still the typed "5" and not
    // "$5.00".
    void dialogKeys()
    {
        BoxDialog<TNumEdit> box;
        QDialog &dialog = box.dialog;
        TNumEdit *edit = box.edit;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        typeScript(edit, QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("5"));
    }

    // Checks the alignment on the painted pixels, not just the property.
    void displayFaceIsRightAligned()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setValue(5);
        // A wide box keeps the short text well inside one half.
        w.edit->resize(200, w.edit->height());
        // The ink of the text sits in the right half unfocused, in the left half focused.
        auto inkCentre = [&w] {
            const QImage image = w.edit->grab().toImage();
            // A pixel near the top centre, clear of the text, serves as the background shade to
            // compare with.
            const QRgb base = image.pixel(image.width() / 2, 2);
            qint64 sum = 0;
            qint64 count = 0;
            // The margin of four pixels keeps the frame out of the count.
            for (int y = 4; y < image.height() - 4; ++y) {
                for (int x = 4; x < image.width() - 4; ++x) {
                    // Only pixels clearly darker than the background count as ink, which leaves
                    // out faint edges of the glyphs.
                    if (qGray(image.pixel(x, y)) < qGray(base) - 80) {
                        sum += x;
                        ++count;
                    }
                }
            }
            // The mean column as a share of the width: a mean of 150 in an image 200 wide gives
            // 0.75, the right half.
            return count ? double(sum) / count / image.width() : -1.0;
        };
        QVERIFY(inkCentre() > 0.6);
        w.enter();
        // The highlight of the selection could count as ink and shift the mean.
        w.edit->deselect();
        QVERIFY(inkCentre() < 0.4);
    }
};

// The moc output included below belongs to the Q_OBJECT class declared in this source file.
MRT_TEST_MAIN(TestNumEdit)
#include "tst_num_edit.moc"
