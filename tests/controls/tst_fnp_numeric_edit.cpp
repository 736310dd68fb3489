/*
 * Drives a TFnpNumericEdit with keys, pastes, input method commits, menu actions and focus
 * changes, and checks the text, caret, number and notifications that come out. Table tests take
 * their rows from the _data slot of the same name. The default locale, the clipboard and the
 * tooltip are shared by the whole program, so tests set the locale before they make the box and
 * hide an old tooltip before they look for a new one. Tests of entering and leaving first wait for
 * an active window, as focus events depend on it. The random tests print or fix their seeds and
 * judge the box by readers or patterns of their own.
 */
#include "controls/fnp_numeric_edit.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
#include "tests/controls/box_dialog.h"
#include "tests/controls/key_script.h"
#include "tests/controls/money_text.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QToolTip>
#include <QVBoxLayout>

#include <random>

namespace {

// A window with the box and a second field to move the focus to.
struct Window
{
    // Declared first because the two fields below take it as their parent while they are made. It
    // also owns them and deletes them with itself, so nothing here deletes edit or other.
    QWidget window;
    TFnpNumericEdit *edit = new TFnpNumericEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

    // Showing the window does not make it active at once. A test that depends on focus events has
    // to wait for qWaitForWindowActive, and has to set the focus itself, as nothing here says
    // which field gets it.
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
    }
};

// Where the rules put the caret: the start of a selection, else the cursor.
int caretOf(const QLineEdit &edit)
{
    // After setSelection(2, 2) the cursor stands at 4, the end of the selection, while this gives
    // 2. That is why the row with the refused letter expects 2 although its cursor is at 4.
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

} // namespace

class TestFnpNumericEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after each row, not just after each test, so a row that fails halfway in another locale
    // cannot change the separators and digits that later rows expect.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void construction()
    {
        TFnpNumericEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(edit.DisplayFormat(), QStringLiteral("0.00"));
        // Alignment() speaks the box's own constants and alignment() Qt's flags, and both must
        // tell the same setting. Qt's value also carries vertical bits, hence the mask.
        QCOMPARE(edit.Alignment(), taRightJustify);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(!edit.acceptDrops());
        edit.setAlignment(taCenter);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void keys_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minValue");
        QTest::addColumn<QString>("start");
        // The caret when selLength is 0, otherwise the first selected character. The caret column
        // is read by caretOf, so for a selection it also means the start.
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");

        // decimals, MinValue, text, caret or selection, keys -> text, caret
        QTest::newRow("digit over leading zero") << 2 << 0.0 << "0.00" << 0 << 0 << "5" << "5.00" << 1;
        // The first digit replaces the lone zero, giving 5.00 with the caret at 1. The second
        // finds no zero to replace and is inserted, giving 53.00.
        QTest::newRow("digits before separator insert") << 2 << 0.0 << "0.00" << 0 << 0 << "53" << "53.00" << 2;
        QTest::newRow("separator jumps into decimals") << 2 << 0.0 << "5.00" << 1 << 0 << ".7" << "5.70" << 3;
        QTest::newRow("decimals overwrite") << 2 << 0.0 << "5.00" << 1 << 0 << ".78" << "5.78" << 4;
        // Decimals are overwritten in place, so their count never grows: 7 and 8 fill both places,
        // the caret is then at the end, and the 9 has nowhere to go.
        QTest::newRow("digit after last place refused") << 2 << 0.0 << "5.00" << 1 << 0 << ".789" << "5.78" << 4;
        QTest::newRow("digit over whole text") << 2 << 0.0 << "1.25" << 0 << 4 << "9" << "9.00" << 1;
        QTest::newRow("digits over whole text") << 2 << 0.0 << "1.25" << 0 << 4 << "95" << "95.00" << 2;
        QTest::newRow("backspace last decimal") << 2 << 0.0 << "1.25" << 4 << 0 << "B" << "1.20" << 3;
        QTest::newRow("backspace both decimals") << 2 << 0.0 << "1.25" << 4 << 0 << "BB" << "1.00" << 2;
        // Backspace in the decimals writes a zero and steps left: 1.25, then 1.20, then 1.00 with
        // the caret at 2. The third press only steps over the separator, which is never removed.
        // The next row goes on to the 1, whose place is taken by a zero because the integer part
        // may not be empty.
        QTest::newRow("backspace over separator moves only") << 2 << 0.0 << "1.25" << 4 << 0 << "BBB" << "1.00" << 1;
        QTest::newRow("backspace last integer digit") << 2 << 0.0 << "1.25" << 4 << 0 << "BBBB" << "0.00" << 1;
        QTest::newRow("delete before separator moves only") << 2 << 0.0 << "1.25" << 1 << 0 << "D" << "1.25" << 2;
        // Delete pulls the later decimals forward and fills up with a zero, so the 5 moves to the
        // first place and 1.25 becomes 1.50.
        QTest::newRow("delete first decimal") << 2 << 0.0 << "1.25" << 2 << 0 << "D" << "1.50" << 2;
        QTest::newRow("delete at end does nothing") << 2 << 0.0 << "1.25" << 4 << 0 << "D" << "1.25" << 4;
        QTest::newRow("backspace at start does nothing") << 2 << 0.0 << "1.25" << 0 << 0 << "B" << "1.25" << 0;
        QTest::newRow("zero at start refused") << 2 << 0.0 << "5.00" << 0 << 0 << "0" << "5.00" << 0;
        QTest::newRow("no places: digit over whole text") << 0 << 0.0 << "360" << 0 << 3 << "1" << "1" << 1;
        QTest::newRow("no places: three backspaces") << 0 << 0.0 << "360" << 3 << 0 << "BBB" << "0" << 1;
        QTest::newRow("no places: digit replaces lone zero") << 0 << 0.0 << "0" << 1 << 0 << "7" << "7" << 1;
        QTest::newRow("no places: digit before lone zero") << 0 << 0.0 << "0" << 0 << 0 << "7" << "7" << 1;
        // A zero left in front by a deletion stays as it is, so the text may be 06 for a while.
        // The next row shows that a digit typed before that zero replaces it, giving 76 and not
        // 706.
        QTest::newRow("no places: delete first digit") << 0 << 0.0 << "506" << 0 << 0 << "D" << "06" << 0;
        QTest::newRow("no places: digit over leading zero") << 0 << 0.0 << "506" << 0 << 0 << "D7" << "76" << 1;
        QTest::newRow("no places: separator refused") << 0 << 0.0 << "36" << 0 << 0 << "." << "36" << 0;
        QTest::newRow("minus refused without negative range") << 2 << 0.0 << "5.00" << 0 << 0 << "-" << "5.00" << 0;
        // The minus key switches the sign and is let in only by a minimum below zero. The caret
        // moves along when the sign is added, but stays at 1 when the second press takes it away,
        // so it is then behind the 5.
        QTest::newRow("minus sets sign") << 2 << -1.0 << "5.00" << 0 << 0 << "-" << "-5.00" << 1;
        QTest::newRow("minus twice clears sign") << 2 << -1.0 << "5.00" << 0 << 0 << "--" << "5.00" << 1;
        QTest::newRow("digit over negative zero at 1") << 2 << -1.0 << "-0.50" << 1 << 0 << "3" << "-3.50" << 2;
        // The zero after the minus counts as a lone zero from either side: with the caret before
        // it, as in the row above, or behind it, the 3 replaces it.
        QTest::newRow("digit over negative zero at 2") << 2 << -1.0 << "-0.50" << 2 << 0 << "3" << "-3.50" << 2;
        QTest::newRow("no places: digits after negative zero") << 0 << -1.0 << "-0" << 2 << 0 << "53" << "-53" << 3;
        // With the caret in front of the sign the digit is put behind it: 7 into -5.00 gives
        // -75.00 with the caret at 2.
        QTest::newRow("digit never before minus") << 2 << -1.0 << "-5.00" << 0 << 0 << "7" << "-75.00" << 2;
        // The sign outlives the last digit, so the text is -0.00 until a second Backspace takes
        // the minus as well, as the next row shows.
        QTest::newRow("backspace only digit of negative") << 2 << -1.0 << "-5.00" << 2 << 0 << "B" << "-0.00" << 1;
        QTest::newRow("backspace minus") << 2 << -1.0 << "-5.00" << 2 << 0 << "BB" << "0.00" << 0;
        QTest::newRow("three places over whole text") << 3 << 0.0 << "0.000" << 0 << 5 << "7.5" << "7.500" << 3;
        QTest::newRow("home then digit") << 2 << 0.0 << "1.25" << 4 << 0 << "H5" << "51.25" << 1;
        QTest::newRow("end then digit refused") << 2 << 0.0 << "1.25" << 0 << 0 << "E5" << "1.25" << 4;
        // Two presses of Shift+Left select the 25. The 9 first clears both places to zeros and
        // then fills the first one, so 1.90 is left and not 1.9.
        QTest::newRow("shift-selected decimals removed") << 2 << 0.0 << "1.25" << 4 << 0 << "SS9" << "1.90" << 3;
        QTest::newRow("backspace removes just the selection") << 2 << 0.0 << "123.45" << 2 << 1 << "B" << "12.45" << 2;
        QTest::newRow("refused letter keeps the selection") << 2 << 0.0 << "1.25" << 2 << 2 << "x" << "1.25" << 2;
        QTest::newRow("select all then digit") << 2 << 0.0 << "1.25" << 4 << 0 << "A9" << "9.00" << 1;
        // A separator typed over part of the text deletes nothing: the caret goes to the first
        // decimal and the 4 overwrites it, giving 12.45. Over the whole text it starts a new
        // number instead, as the decimal key over a selected rate shows in keysAndLeave_data.
        QTest::newRow("separator over selection collapses it") << 2 << 0.0 << "12.25" << 0 << 2 << ".4" << "12.45" << 4;
    }

    void keys()
    {
        QFETCH(int, decimals);
        QFETCH(double, minValue);
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);

        TFnpNumericEdit edit;
        // The places come before the text because setDecimals writes the text anew, which would
        // undo a start text set earlier.
        edit.setDecimals(decimals);
        edit.setMinValue(minValue);
        edit.setText(start);
        if (selLength > 0)
            edit.setSelection(selStart, selLength);
        else
            edit.setCursorPosition(selStart);
        // The box is never shown here. The keys are sent straight to it, so these rows depend on
        // neither focus nor an active window.
        typeScript(&edit, keys);

        QTEST(edit.text(), "text");
        QTEST(caretOf(edit), "caret");
    }

    void germanSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TFnpNumericEdit edit;
        edit.setDecimals(3);
        edit.setValue(8.75);
        QCOMPARE(edit.text(), QStringLiteral("8,750"));
        edit.setCursorPosition(0);
        // The 1 goes in front of the 8. The point then acts as the decimal key and moves the caret
        // behind the comma, where the typed comma changes nothing, and 2 and 5 overwrite the 7 and
        // the 5: 18,250.
        typeScript(&edit, QStringLiteral("1.,25"));
        QCOMPARE(edit.text(), QStringLiteral("18,250"));
        QCOMPARE(edit.Value(), 18.25);
    }

    // The box shows no grouping: a "." or "," of the other kind is the decimal key while the
    // caret has not reached the decimals, and a paste is one number in the box's form or
    // nothing.
    void separatorsOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("paste"); // over the whole text, otherwise typed over it
        QTest::addColumn<QString>("input");
        // The start is 8.75, which shows as 8,750 or 8.750 with three places and as 9 without any.
        // Those are the texts that refused pastes expect.
        QTest::addColumn<QString>("text"); // the start text when refused
        QTest::addColumn<bool>("hint");    // something refused at once, with the balloon

        QTest::newRow("de_DE point typed as decimal key") << "de_DE" << 3 << false << "6.5" << "6,500" << false;
        QTest::newRow("de_DE second point in the decimals refused") << "de_DE" << 3 << false << "6.5.2" << "6,520" << true;
        // Only the point is refused here, and the digits around it stay, so the box reads 240 as
        // long as it has the focus. What happens on leaving is the matter of keysAndLeave.
        QTest::newRow("de_DE point without places refused") << "de_DE" << 0 << false << "24.0" << "240" << true;
        QTest::newRow("en_US comma typed as decimal key") << "en_US" << 3 << false << "6,5" << "6.500" << false;
        QTest::newRow("fr_FR point typed as decimal key") << "fr_FR" << 3 << false << "6.5" << "6,500" << false;
        QTest::newRow("de_CH comma typed as decimal key") << "de_CH" << 3 << false << "6,5" << "6.500" << false;
        // Latin keys are shown in the digits and with the separator of the locale, so 6.5 comes
        // out in Arabic digits around U+066B.
        QTest::newRow("ar_EG Latin point typed as decimal key")
            << "ar_EG" << 3 << false << "6.5" << u"\u0666\u066b\u0665\u0660\u0660"_qs << false;
        QTest::newRow("de_DE pasted point") << "de_DE" << 3 << true << "6.5" << "6,500" << false;
        // Refused as a whole, since the box reads no grouping. Dropping the point or stopping at
        // it would quietly give another number.
        QTest::newRow("de_DE pasted grouped number refused") << "de_DE" << 3 << true << "1.234,5" << "8,750" << true;
        QTest::newRow("de_DE pasted places beyond the box refused") << "de_DE" << 3 << true << "6,1255" << "8,750" << true;
        QTest::newRow("en_US pasted thousands refused without places") << "en_US" << 0 << true << "1,000" << "9" << true;
        QTest::newRow("en_US pasted blanks around the number") << "en_US" << 0 << true << " 240 " << "240" << false;
        QTest::newRow("fr_FR pasted grouping refused") << "fr_FR" << 3 << true << u"1\u202f000"_qs << "8,750" << true;
        QTest::newRow("en_US pasted letters refused") << "en_US" << 3 << true << "a6.5%" << "8.750" << true;
        QTest::newRow("en_US pasted with the percent sign") << "en_US" << 3 << true << "6.5 %" << "6.500" << false;
    }

    void separatorsOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QLocale::setDefault(QLocale(locale));
        TFnpNumericEdit edit;
        edit.setDecimals(decimals);
        edit.setValue(8.75);
        edit.selectAll();
        // The balloon is the program's one tooltip. Left standing from an earlier row, it would
        // count as a hint of this one.
        QToolTip::hideText();
        bool hinted = false;
        if (paste) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        } else {
            for (QChar c : input) {
                // The typed rows hold ASCII only, so toLatin1 loses nothing. The input with U+202F
                // is pasted.
                QTest::keyClick(&edit, c.toLatin1());
                // Asked after each key, so that a balloon taken away by a later key still counts.
                hinted = hinted || QToolTip::isVisible();
            }
        }
        QTEST(edit.text(), "text");
        QTEST(hinted || QToolTip::isVisible(), "hint");
    }

    // Keys typed and the box left: the number meant, or the entry refused with the message, the
    // old text back and the focus kept.
    void keysAndLeave_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");    // after leaving
        QTest::addColumn<QString>("message"); // empty: left without one

        // A row without a message is one where the box is left normally. With a message, the text
        // column has to be the start number again.
        const auto row = [](const char *name, const char *locale, int decimals, double start, const QString &keys,
                            const QString &text, const QString &message = {}) {
            QTest::newRow(name) << QString::fromLatin1(locale) << decimals << start << keys << text << message;
        };
        // The message shows a sample number with as many places as the box has, without grouping
        // and in the digits and separator of the locale, so the German and Egyptian rows spell out
        // their own.
        const QString months = QStringLiteral("Enter the number as 1234");
        const QString rate = QStringLiteral("Enter the number as 1234.567");
        // The point is refused while typing but the digits stay, so the box would be left with 240
        // for a meant 24.0. One refused key therefore spoils the whole visit, even if the text
        // that remains is a good number.
        row("de_DE 24.0 in a months box refused", "de_DE", 0, 360, "24.0", "360", months);
        row("en_US 36,5 in a months box refused", "en_US", 0, 360, "36,5", "360", months);
        row("en_US own point in a months box refused", "en_US", 0, 360, "24.0", "360", months);
        row("ar_EG own separator in a months box refused", "ar_EG", 0, 360, u"24\u066b0"_qs, u"\u0663\u0666\u0660"_qs,
            u"Enter the number as \u0661\u0662\u0663\u0664"_qs);
        // typeScript turns K into a point with the keypad modifier, which is the decimal key
        // whatever the locale writes. A box without places has to refuse it like a typed
        // separator.
        row("en_US keypad decimal key in a months box refused", "en_US", 0, 360, "24K0", "360", months);
        row("en_US minus without negatives refused", "en_US", 0, 360, "-5", "360", months);
        row("en_US whole months taken", "en_US", 0, 360, "240", "240");
        row("de_DE second separator in a rate refused", "de_DE", 3, 8.75, "6.5.2", "8,750",
            QStringLiteral("Enter the number as 1234,567"));
        row("en_US separator in the decimals refused", "en_US", 3, 8.75, "6.55,", "8.750", rate);
        row("en_US digit past the last place refused", "en_US", 3, 8.75, "6.1255", "8.750", rate);
        row("en_US letter refused", "en_US", 3, 8.75, "6x", "8.750", rate);
        // Tab has selected the whole text, so the separator starts a new number with a zero in
        // front of it.
        row("en_US decimal key over a selected rate", "en_US", 3, 8.75, ".5", "0.500");
        row("en_US keypad decimal key in a rate", "en_US", 3, 8.75, "6K25", "6.250");
        row("de_DE point as the decimal key", "de_DE", 3, 8.75, "6.5", "6,500");
    }

    void keysAndLeave()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(double, start);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(locale));
        // Made before the box gets the focus, so that a message from any later step is found in
        // its requests.
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setDecimals(decimals);
        w.edit->setValue(start);
        QStringList events;
        w.edit->OnExit = [&](QObject *) { events << QStringLiteral("exit"); };
        // The focus goes to the other field first, so that the Tab into the box is a true entry
        // and selects the old number for the first key to replace. The exits noted on the way are
        // then thrown away.
        w.other->setFocus();
        w.edit->setFocus(Qt::TabFocusReason);
        events.clear();
        QToolTip::hideText();
        bool hinted = false;
        for (QChar key : keys) {
            typeScript(w.edit, QString(key));
            // The balloon has to carry the very words that the message box shows later on leaving.
            hinted = hinted || (QToolTip::isVisible() && QToolTip::text() == message);
        }
        QCOMPARE(hinted, !message.isEmpty());
        w.other->setFocus(Qt::TabFocusReason);
        QTEST(w.edit->text(), "text");
        QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
        // A refusal has to do all of it together: one message, the old text back, the focus still
        // in the box and no OnExit. Code that listens to OnExit is thus told only of entries that
        // were taken.
        if (!message.isEmpty()) {
            QCOMPARE(boxes.requests.front().text, message);
            QVERIFY(w.edit->hasFocus());
            QVERIFY(events.isEmpty());
        } else {
            QCOMPARE(events, QStringList{QStringLiteral("exit")});
        }
    }

    // A paste is one number in the box's form as a whole, digits alone into the middle, or
    // refused whole with the text and the number as they were.
    void pastes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("caret"); // -1: over the whole text
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("text"); // after the paste; empty: refused

        const auto row = [](const char *name, const char *locale, int decimals, double start, int caret,
                            const QString &clip, const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(locale) << decimals << start << caret << clip << text;
        };
        // Run together, the two lines would make 84999, so a line break has to refuse the whole
        // paste. The next row asks the same of a paste into the middle.
        row("en_US two lines in a months box refused", "en_US", 0, 84, -1, "84\n999", "");
        row("en_US two lines into the middle refused", "en_US", 0, 84, 2, "84\n999", "");
        row("en_US 24.0 pasted in months refused", "en_US", 0, 360, -1, "24.0", "");
        row("de_DE 36,5 pasted in months refused", "de_DE", 0, 360, -1, "36,5", "");
        row("de_CH a point after whole months refused", "de_CH", 0, 360, -1, "8.", "");
        row("en_US letters keep the rate", "en_US", 3, 8.75, -1, "abc", "");
        row("en_US nothing but a separator refused", "en_US", 3, 8.75, -1, ",", "");
        row("en_US exponent refused", "en_US", 3, 8.75, -1, "1e2", "");
        row("en_US rate with its percent sign", "en_US", 3, 8.75, -1, "7.25%", "7.250");
        // The fourth decimal could only be cut off or rounded away, and a paste does neither
        // without telling.
        row("en_US more places than the rate refused", "en_US", 3, 8.75, -1, "7.2555", "");
        row("en_US negative without negatives refused", "en_US", 3, 8.75, -1, "-7", "");
        // At a caret inside the text only digits are taken, by the same rules as typed ones: the 1
        // goes before the 8. The next row shows that a separator there is refused.
        row("en_US digits into the middle", "en_US", 3, 8.75, 0, "1", "18.750");
        row("en_US separator into the middle refused", "en_US", 3, 8.75, 0, ".5", "");
        row("ar_EG own digits", "ar_EG", 0, 360, -1, u"\u0662\u0664"_qs, u"\u0662\u0664"_qs);
        // ASCII digits are read in any of these locales, but shown in the locale's own.
        row("fa_IR ASCII digits in its own", "fa_IR", 0, 360, -1, "24", u"\u06f2\u06f4"_qs);
    }

    void pastes()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(double, start);
        QFETCH(int, caret);
        QFETCH(QString, clip);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        TFnpNumericEdit edit;
        edit.setDecimals(decimals);
        edit.setValue(start);
        if (caret < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(caret);
        // Read back from the box, so that refused rows need not spell out the start number in each
        // locale.
        const QString before = edit.text();
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), text.isEmpty() ? before : text);
        // The balloon goes with a refusal and only with it: shown when the expected text is empty,
        // hidden when the paste was taken.
        QCOMPARE(QToolTip::isVisible(), text.isEmpty());
    }

    // Random sessions in every locale users have, with and without places: after every leave
    // the number is the exact meaning of the text, or the entry was refused with the message
    // and the text of the visit's start kept.
    void randomSessions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        // These locales differ in separators, in grouping and in digits, the last three writing
        // digits outside ASCII. With and without places this makes sixteen rows.
        for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG", "fa_IR", "bn_BD"}) {
            QTest::addRow("%s months", name) << QString::fromLatin1(name) << 0;
            QTest::addRow("%s rate", name) << QString::fromLatin1(name) << 3;
        }
    }

    void randomSessions()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        const QLocale l(locale);
        QLocale::setDefault(l);
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setDecimals(decimals);
        // Nine integer digits and three places come to 999999999.999 at most, just inside the
        // bounds, so the range is not what decides a leave here. The minimum below zero also lets
        // the minus key in.
        w.edit->setMinValue(-1e9);
        w.edit->setMaxValue(1e9);
        w.edit->setMaxIntegerDigits(9);
        // The same locale and places give the same session again. The seed is printed as well,
        // because qHash need not give the same number in another Qt version.
        const unsigned seed = 20250118u + unsigned(qHash(locale)) + unsigned(decimals);
        qInfo("seed %u", seed);
        std::mt19937 random(seed);
        // Capital letters are the editing keys of typeScript. The locale's own separators join the
        // point and the comma, so that right and wrong ones are both typed often.
        const QStringList keys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "5", ".", ",",
                               l.groupSeparator(), l.decimalPoint(), " ", "-", "B", "D", "H", "E", "L", "R", "S",
                               "T", "A", "K", "x"};
        w.other->setFocus(Qt::TabFocusReason);
        // Good and bad clips are mixed on purpose: numbers with and without places, a percent
        // sign, an exponent, several lines, a tab, a lone separator, nothing at all and a fraction
        // sign that is no digit.
        const QStringList clips{"12", "7.25", "7.25%", "-3", "0.5", l.toString(6.5, 'f', 1), "24.0", "1,000", "1e5",
                                "abc", "84\n999", "250000\t300000", ",", "", u"\u00bd"_qs};
        w.edit->setFocus(Qt::TabFocusReason);
        // The text at the start of the visit, which a refused leave has to bring back.
        QString entered = w.edit->text();
        QString history;
        for (int step = 0; step < 2000; ++step) {
            // There are 29 keys, so of 33 equal chances 29 are keys, two are pastes and two are
            // leaves. In 2000 steps that makes about 120 leaves.
            const int pick = int(random() % std::size_t(keys.size() + 4));
            if (pick < keys.size()) {
                history += keys.at(pick);
                typeScript(w.edit, keys.at(pick));
            } else if (pick < keys.size() + 2) {
                const QString clip = clips.at(int(random() % std::size_t(clips.size())));
                history += QStringLiteral("[v%1]").arg(clip);
                QGuiApplication::clipboard()->setText(clip);
                QTest::keyClick(w.edit, 'v', Qt::ControlModifier);
            } else {
                history += QStringLiteral("[tab]");
                // Taken before the focus moves, because a refusal replaces the text.
                const QString typed = w.edit->text();
                w.other->setFocus(Qt::TabFocusReason);
                const QString context = QStringLiteral("'%1' after ...%2").arg(typed, history.right(60));
                // The focus tells which way the leave went. Still in the box, the entry was
                // refused and the old text has to be back. The visit then simply goes on, so
                // entered stays as it is.
                if (w.edit->hasFocus()) {
                    QVERIFY2(w.edit->text() == entered, qPrintable(context));
                } else {
                    // Read without grouping, as the box shows none. A separator that slipped in
                    // between the digits makes this reader give nothing, and the step fails.
                    const auto ascii = StrictEditText(l, typed, false);
                    QVERIFY2(ascii, qPrintable(context));
                    QVERIFY2(w.edit->text() == typed, qPrintable(context));
                    // Compared exactly, without tolerance: RoundedText works on the decimal digits
                    // and turns them into a double just once, so any slip in the box's own
                    // conversion shows.
                    QVERIFY2(w.edit->Value() == RoundedText(*ascii, decimals, true), qPrintable(context));
                    w.edit->setFocus(Qt::TabFocusReason);
                    entered = w.edit->text();
                }
            }
        }
    }

    // A paste never moves the caret back out of the decimals to write its digits elsewhere.
    void pasteWithinTheDecimals()
    {
        TFnpNumericEdit edit;
        edit.setValue(1.25);
        // The caret is between the 2 and the 5. Taking the separator would mean going back to the
        // first decimal and writing 1.55 there, so the paste is refused instead.
        edit.setCursorPosition(3);
        QGuiApplication::clipboard()->setText(QStringLiteral(".5"));
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.25"));
        // Nor loses a digit past the last place.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        edit.setCursorPosition(4);
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.25"));
        // With the caret at the first decimal the same clip fits and overwrites the 2, which shows
        // that it was the place and not the digit that was refused above.
        edit.setCursorPosition(2);
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.55"));
    }

    void valueAndDecimals()
    {
        TFnpNumericEdit edit;
        edit.setDecimals(0);
        // Halves are rounded away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3.
        // Rounding to even would give 2 and -2.
        edit.setValue(2.5);
        QCOMPARE(edit.text(), QStringLiteral("3"));
        edit.setValue(-2.5);
        QCOMPARE(edit.text(), QStringLiteral("-3"));
        // The places are held between 0 and 9, so 12 becomes 9 and -1 becomes 0. The text shows
        // -3.000000000 and not -2.5: what was rounded off without places does not come back when
        // places are added.
        edit.setDecimals(12);
        QCOMPARE(edit.Decimals(), 9);
        QCOMPARE(edit.text(), QStringLiteral("-3.000000000"));
        edit.setDecimals(-1);
        QCOMPARE(edit.Decimals(), 0);
        QCOMPARE(edit.text(), QStringLiteral("-3"));
        edit.setDecimals(3);
        edit.setValue(8.75);
        QCOMPARE(edit.text(), QStringLiteral("8.750"));
        QCOMPARE(edit.Value(), 8.75);
    }

    void changeNotifications()
    {
        TFnpNumericEdit edit;
        edit.setMaxValue(100);
        int changes = 0;
        int validChanges = 0;
        edit.OnChange = [&](QObject *) { ++changes; };
        edit.OnValidChange = [&](QObject *) { ++validChanges; };

        // Text set from code is reported like an entry: one OnChange, and one OnValidChange
        // because 12.34 is within the range.
        edit.setText(QStringLiteral("12.34"));
        QCOMPARE(changes, 1);
        QCOMPARE(validChanges, 1);

        // Delete over a selection: OnChange once at the end.
        changes = validChanges = 0;
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(changes, 1);
        // The deletion runs in several steps that each test the number, so a handler of
        // OnValidChange may be called more than once for one key. The exact count is left open.
        QVERIFY(validChanges >= 2);

        // Backspace over a selection: only the valid-change tests of the steps.
        edit.setText(QStringLiteral("12.34"));
        // Counted from here, because setText has just raised both notifications itself.
        changes = validChanges = 0;
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        // Unlike Delete, Backspace over a selection raises no OnChange, so a handler of that alone
        // does not hear of it.
        QCOMPARE(changes, 0);
        QVERIFY(validChanges >= 2);

        // Out of range: OnChange but no valid change.
        changes = validChanges = 0;
        edit.setText(QStringLiteral("200.00"));
        QCOMPARE(changes, 1);
        QCOMPARE(validChanges, 0);
    }

    void clipboard()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        edit.setFocus();
        QClipboard *clip = QGuiApplication::clipboard();
        int changes = 0;
        edit.OnChange = [&](QObject *) { ++changes; };

        // A paste over the whole text is one number in the box's form, or nothing.
        clip->setText(QStringLiteral("a1.5"));
        edit.selectAll();
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        clip->setText(QStringLiteral("1.5"));
        // The refused paste has left the whole text selected, so this one replaces it without
        // another selectAll.
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.50"));

        // Cut copies and deletes by the rules, without OnChange.
        changes = 0;
        // Selects the two decimals of 1.50. They cannot be taken out, so the cut puts zeros in
        // their places and leaves 1.00.
        edit.setSelection(2, 2);
        QTest::keyClick(&edit, 'x', Qt::ControlModifier);
        QCOMPARE(clip->text(), QStringLiteral("50"));
        QCOMPARE(edit.text(), QStringLiteral("1.00"));
        QCOMPARE(changes, 0);

        // Shift+Insert pastes by the same rules: two lines or control characters are no number,
        // never their digits run together; digits go into the middle through the key rules.
        clip->setText(QStringLiteral("2\r\n\x16") + QChar(22) + QStringLiteral("7"));
        edit.setCursorPosition(0);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.00"));
        clip->setText(QStringLiteral("27"));
        // The refused paste has not moved the caret from 0, so the 2 and the 7 go in front of the
        // 1 one after the other: 271.00.
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("271.00"));

        // Copy is the box's own.
        edit.setSelection(0, 3);
        QTest::keyClick(&edit, 'c', Qt::ControlModifier);
        QCOMPARE(clip->text(), QStringLiteral("271"));
        QCOMPARE(edit.text(), QStringLiteral("271.00"));
    }

    void contextMenu()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        edit.setFocus();
        int exits = 0;
        edit.OnExit = [&](QObject *) { ++exits; };
        auto runMenu = [&edit](const char *name) {
            // The menu is opened by a made-up mouse event and has to be left open when sendEvent
            // returns, since its actions are triggered only after that. A menu that ran its own
            // event loop would hold the test here.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&edit, &event);
            QMenu *menu = edit.findChild<QMenu *>();
            QVERIFY(menu);
            QAction *action = menu->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
            menu->close();
            // Deleted at once, so that findChild in the next call cannot come upon this old menu.
            delete menu;
        };

        QGuiApplication::clipboard()->setText(QStringLiteral("4.2"));
        edit.selectAll();
        runMenu("edit-paste");
        QCOMPARE(edit.text(), QStringLiteral("4.20"));
        edit.setSelection(0, 4);
        runMenu("edit-cut");
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4.20"));
        edit.setText(QStringLiteral("31.25"));
        // The selection 1.2 runs across the separator. The 3 and the separator stay, and the 5
        // moves up to the first decimal with a zero behind it: 3.50.
        edit.setSelection(1, 3);
        runMenu("edit-delete");
        QCOMPARE(edit.text(), QStringLiteral("3.50"));
        // The menu taking the focus for a while is no exit.
        QCOMPARE(exits, 0);
    }

    void inputMethodTakesTheKeyRules()
    {
        TFnpNumericEdit edit;
        edit.setCursorPosition(0);
        // Text still being composed is not yet an entry, so the lone zero must not be replaced by
        // the 9.
        QInputMethodEvent compose(QStringLiteral("9"), {});
        QApplication::sendEvent(&edit, &compose);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QInputMethodEvent commit;
        // A commit of several characters is taken or refused as one, like a paste. Typed key by
        // key, the 4 would have got in before the x was refused.
        commit.setCommitString(QStringLiteral("4x.5"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        edit.selectAll();
        QInputMethodEvent number;
        number.setCommitString(QStringLiteral("4.5"));
        QApplication::sendEvent(&edit, &number);
        QCOMPARE(edit.text(), QStringLiteral("4.50"));
    }

    void dialogKeys()
    {
        BoxDialog<TFnpNumericEdit> box;
        QDialog &dialog = box.dialog;
        TFnpNumericEdit *edit = box.edit;

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        edit->setText(QStringLiteral("1.25"));
        // Return has to get through the box to the dialog's default action, and must not change
        // the text on its way.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("1.25"));

        // Neither Accepted (1) nor Rejected (0), so the result checked below has to come from
        // Escape and not from the first round.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(edit->text(), QStringLiteral("1.25"));
    }

    void exitTest_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("events");

        // The box alone only reports a number out of range: OnInvalidEntry comes first, then
        // OnExit, and the focus goes on. Keeping the focus is up to the handler.
        QTest::newRow("below range") << 1.0 << 999.0 << "0" << "invalid exit";
        QTest::newRow("above range") << 1.0 << 999.0 << "1000" << "invalid exit";
        QTest::newRow("upper bound") << 1.0 << 999.0 << "999" << "exit";
        // Equal bounds switch the range test off, whatever their value. A box meant to take
        // exactly one number cannot be made this way.
        QTest::newRow("equal bounds test nothing") << 5.0 << 5.0 << "7" << "exit";
        QTest::newRow("zero bounds test nothing") << 0.0 << 0.0 << "7" << "exit";
    }

    void exitTest()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(QString, typed);

        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        edit.setDecimals(0);
        edit.setMinValue(minValue);
        edit.setMaxValue(maxValue);
        QStringList events;
        edit.OnEnter = [&](QObject *) { events << QStringLiteral("enter"); };
        edit.OnInvalidEntry = [&](QObject *) { events << QStringLiteral("invalid"); };
        edit.OnExit = [&](QObject *) { events << QStringLiteral("exit"); };

        // Leaving the box first makes the next setFocus a true entry. Without it the box might
        // have the focus already and no OnEnter would come.
        w.other->setFocus();
        events.clear();
        edit.setFocus(Qt::TabFocusReason);
        QCOMPARE(events, QStringList{QStringLiteral("enter")});
        // Tab selects the whole text, so the typed keys below replace the number instead of adding
        // to it.
        QCOMPARE(edit.selectedText(), edit.text());
        typeScript(&edit, typed);
        // Drops the events of entering and typing, so that only those of the leave are compared,
        // in their order.
        events.clear();
        w.other->setFocus();
        QTEST(events.join(u' '), "events");
    }

    void autoSelect_data()
    {
        QTest::addColumn<bool>("autoSelect");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("selected");

        QTest::newRow("on, by Tab") << true << int(Qt::TabFocusReason) << "1.25";
        QTest::newRow("on, by Shift+Tab") << true << int(Qt::BacktabFocusReason) << "1.25";
        // A plain QLineEdit selects its text on Tab and Shift+Tab by itself, so with the setting
        // off the box has to end up without that selection.
        QTest::newRow("off, by Tab") << false << int(Qt::TabFocusReason) << "";
        QTest::newRow("off, by Shift+Tab") << false << int(Qt::BacktabFocusReason) << "";
        QTest::newRow("off, from code") << false << int(Qt::OtherFocusReason) << "";
    }

    void autoSelect()
    {
        QFETCH(bool, autoSelect);
        QFETCH(int, reason);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setText(QStringLiteral("1.25"));
        w.edit->setAutoSelect(autoSelect);
        w.other->setFocus();
        // The reason is kept as an int in the table and cast back here. It matters, because the
        // selection on entry depends on it.
        w.edit->setFocus(Qt::FocusReason(reason));
        QTEST(w.edit->selectedText(), "selected");
    }

    // While its window is inactive, Qt moves the focus without telling the box.
    void focusMovedWhileInactiveEndsTheVisit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.other->setFocus();
        w.edit->setFocus();
        QStringList events;
        // Set only now, so that the moves above, which put the box into its visit, are not noted.
        w.edit->OnEnter = [&](QObject *) { events << QStringLiteral("enter"); };
        w.edit->OnExit = [&](QObject *) { events << QStringLiteral("exit"); };
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        w.other->setFocus();
        // Neither the window going inactive nor the move of the focus inside it has ended the
        // visit so far.
        QVERIFY(events.isEmpty());
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.other->hasFocus());
        // The box finds out when its window is active again. The missed exit is made up for then,
        // just once and without another OnEnter.
        QCOMPARE(events, QStringList{QStringLiteral("exit")});
    }

    void conversionErrorReachesHandler()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        // The bounds have to differ, since equal ones test nothing and the exit would then not
        // read the number at all.
        edit.setMinValue(1);
        edit.setMaxValue(10);
        QStringList errors;
        // Only EConvertError is noted, so another kind of exception would leave the count short
        // and fail the test.
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &e) {
                if (dynamic_cast<const EConvertError *>(&e))
                    errors << QStringLiteral("convert");
            });
        bool exited = false;
        edit.OnExit = [&](QObject *) { exited = true; };

        edit.setFocus();
        edit.setText(QStringLiteral("abc")); // only code can do this
        QCOMPARE(errors.size(), 1);          // from the change notification
        w.other->setFocus();
        QCOMPARE(errors.size(), 2);          // from the exit test
        // The failed reading breaks the leave off before OnExit is called, although the focus was
        // sent to the other field.
        QVERIFY(!exited);
        // Called directly, Value() throws to its caller and does not go through the handler.
        QVERIFY_THROWS_EXCEPTION(EConvertError, edit.Value());
    }

    // Random keys keep the text in the form [-]digits[separator and N digits].
    void randomKeys_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::newRow("no places") << 0;
        QTest::newRow("two places") << 2;
        QTest::newRow("three places") << 3;
    }

    void randomKeys()
    {
        QFETCH(int, decimals);
        TFnpNumericEdit edit;
        edit.setDecimals(decimals);
        edit.setMinValue(-1e9);
        edit.setMaxValue(1e9);
        // Leading zeros and a negative zero are allowed, as deletions leave them behind. For two
        // places the second pattern ends in {2}, so a missing or an extra decimal both fail.
        const QRegularExpression form(
            decimals == 0 ? QStringLiteral("^-?[0-9]+$")
                          : QStringLiteral("^-?[0-9]+\\.[0-9]{%1}$").arg(decimals));
        std::mt19937 random(20240601u + unsigned(decimals));
        QClipboard *clip = QGuiApplication::clipboard();
        const QString keys = QStringLiteral("0123456789012345.-BDHELRST");
        QString history;
        for (int i = 0; i < 3000; ++i) {
            // With 26 characters in keys there are 29 equal chances: one for each key and one each
            // for select all, paste and cut.
            const int pick = int(random() % std::size_t(keys.size() + 3));
            if (pick < keys.size()) {
                const QChar key = keys.at(pick);
                history += key;
                typeScript(&edit, QString(key));
            } else if (pick == keys.size()) {
                history += u'A';
                edit.selectAll();
            } else if (pick == keys.size() + 1) {
                // Paste a few random characters of the key set.
                QString snippet;
                // Counts down to 0 from 0 to 3, so a snippet has one to four characters and is
                // never empty.
                for (int k = int(random() % 4); k >= 0; --k)
                    snippet += QStringLiteral("0123456789.-x").at(int(random() % 13));
                clip->setText(snippet);
                history += QStringLiteral("[v%1]").arg(snippet);
                QTest::keyClick(&edit, 'v', Qt::ControlModifier);
            } else {
                history += QStringLiteral("[x]");
                QTest::keyClick(&edit, 'x', Qt::ControlModifier);
            }
            // Checked after each step, so the end of the history names the very step that broke
            // the form.
            if (!form.match(edit.text()).hasMatch())
                QFAIL(qPrintable(QStringLiteral("'%1' after %2").arg(edit.text(), history.right(40))));
            bool ok = false;
            // The form alone is not enough: the default locale, en_US here, has to read the text
            // as a number too.
            QLocale().toDouble(edit.text(), &ok);
            QVERIFY2(ok, qPrintable(edit.text()));
        }
    }
};

// The .moc file is included at the end because the class with Q_OBJECT stands in this source file
// and its generated code needs the full definition.
MRT_TEST_MAIN(TestFnpNumericEdit)
#include "tst_fnp_numeric_edit.moc"
