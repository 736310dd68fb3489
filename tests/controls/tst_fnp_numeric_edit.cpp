/*
 * Drives a TFnpNumericEdit with key clicks, pastes, input method events and focus moves, and
 * compares its text, caret and notifications with the editing rules. Table-driven tests come in
 * pairs: the slot ending in _data fills the rows, and its namesake runs once per row. Tests that
 * depend on real focus build a window, wait until it is active and then move the focus between the
 * box and a neighbour. The default locale and the clipboard are shared by the whole process, so a
 * test sets them before it makes the box or pastes.
 */
#include "controls/fnp_numeric_edit.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "tests/controls/box_dialog.h"
#include "tests/controls/key_script.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <random>

namespace {

// A window with the box and a second field to move the focus to.
struct Window
{
    // Declared first because the initialisers below pass its address as the parent; its destructor
    // then deletes both fields and the layout.
    QWidget window;
    TFnpNumericEdit *edit = new TFnpNumericEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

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
    // setSelection leaves the cursor at the end of the selection, so the cursor alone would
    // mislead: with "25" selected in "1.25" it stands at 4, while the rows expect 2.
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

} // namespace

// Qt Test calls the private slots in the order they are declared, apart from the specially named
// ones such as initTestCase and cleanup.
class TestFnpNumericEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after each test function and each data row, even one that failed halfway, so a test may
    // change the default locale without putting it back itself.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void construction()
    {
        TFnpNumericEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(edit.DisplayFormat(), QStringLiteral("0.00"));
        QCOMPARE(edit.Alignment(), taRightJustify);
        // QLineEdit keeps horizontal and vertical flags in one value; the mask leaves just the
        // horizontal part to compare.
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(!edit.acceptDrops());
        edit.setAlignment(taCenter);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Each row is one editing rule: a start text, a caret or selection, a key script in the
    // letters of typeScript, and the text and caret that must result.
    void keys_data()
    {
        QTest::addColumn<int>("decimals");
        // A negative minimum is what lets a row type a minus sign.
        QTest::addColumn<double>("minValue");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        // Zero means no selection; selStart is then the plain caret position.
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");

        // decimals, MinValue, text, caret or selection, keys -> text, caret
        QTest::newRow("digit over leading zero") << 2 << 0.0 << "0.00" << 0 << 0 << "5" << "5.00" << 1;
        // The 5 overwrites the lone zero and gives "5.00" with the caret at 1; the 3 is then
        // inserted before the separator.
        QTest::newRow("digits before separator insert") << 2 << 0.0 << "0.00" << 0 << 0 << "53" << "53.00" << 2;
        // The separator key inserts nothing: it takes the caret from 1 to 2, and the 7 overwrites
        // the first place.
        QTest::newRow("separator jumps into decimals") << 2 << 0.0 << "5.00" << 1 << 0 << ".7" << "5.70" << 3;
        QTest::newRow("decimals overwrite") << 2 << 0.0 << "5.00" << 1 << 0 << ".78" << "5.78" << 4;
        // After ".78" the caret is at 4, the end of the text, so the 9 has no place to overwrite.
        QTest::newRow("digit after last place refused") << 2 << 0.0 << "5.00" << 1 << 0 << ".789" << "5.78" << 4;
        QTest::newRow("digit over whole text") << 2 << 0.0 << "1.25" << 0 << 4 << "9" << "9.00" << 1;
        QTest::newRow("digits over whole text") << 2 << 0.0 << "1.25" << 0 << 4 << "95" << "95.00" << 2;
        // Backspace in the decimals writes a zero instead of shortening the text, which keeps the
        // number of places fixed.
        QTest::newRow("backspace last decimal") << 2 << 0.0 << "1.25" << 4 << 0 << "B" << "1.20" << 3;
        QTest::newRow("backspace both decimals") << 2 << 0.0 << "1.25" << 4 << 0 << "BB" << "1.00" << 2;
        QTest::newRow("backspace over separator moves only") << 2 << 0.0 << "1.25" << 4 << 0 << "BBB" << "1.00" << 1;
        // The first two strokes zero the decimals, the third steps over the separator, and the
        // fourth removes the 1, whose place a zero takes with the caret behind it.
        QTest::newRow("backspace last integer digit") << 2 << 0.0 << "1.25" << 4 << 0 << "BBBB" << "0.00" << 1;
        QTest::newRow("delete before separator moves only") << 2 << 0.0 << "1.25" << 1 << 0 << "D" << "1.25" << 2;
        // The later decimals move up and a zero fills the end: "25" becomes "50".
        QTest::newRow("delete first decimal") << 2 << 0.0 << "1.25" << 2 << 0 << "D" << "1.50" << 2;
        QTest::newRow("delete at end does nothing") << 2 << 0.0 << "1.25" << 4 << 0 << "D" << "1.25" << 4;
        QTest::newRow("backspace at start does nothing") << 2 << 0.0 << "1.25" << 0 << 0 << "B" << "1.25" << 0;
        // Accepting it would give "05.00", a leading zero.
        QTest::newRow("zero at start refused") << 2 << 0.0 << "5.00" << 0 << 0 << "0" << "5.00" << 0;
        QTest::newRow("no places: digit over whole text") << 0 << 0.0 << "360" << 0 << 3 << "1" << "1" << 1;
        QTest::newRow("no places: three backspaces") << 0 << 0.0 << "360" << 3 << 0 << "BBB" << "0" << 1;
        QTest::newRow("no places: digit replaces lone zero") << 0 << 0.0 << "0" << 1 << 0 << "7" << "7" << 1;
        QTest::newRow("no places: digit before lone zero") << 0 << 0.0 << "0" << 0 << 0 << "7" << "7" << 1;
        // Delete may leave a leading zero behind; the next row shows that a digit typed there
        // replaces it, so "06" becomes "76".
        QTest::newRow("no places: delete first digit") << 0 << 0.0 << "506" << 0 << 0 << "D" << "06" << 0;
        QTest::newRow("no places: digit over leading zero") << 0 << 0.0 << "506" << 0 << 0 << "D7" << "76" << 1;
        // The text stays as it is, but the caret still goes to the end, from 0 to 2.
        QTest::newRow("no places: separator refused") << 0 << 0.0 << "36" << 0 << 0 << "." << "36" << 2;
        QTest::newRow("minus refused without negative range") << 2 << 0.0 << "5.00" << 0 << 0 << "-" << "5.00" << 0;
        QTest::newRow("minus sets sign") << 2 << -1.0 << "5.00" << 0 << 0 << "-" << "-5.00" << 1;
        // The first minus puts the caret at 1, behind the sign; the second removes the sign and
        // the caret stays at 1, now behind the 5.
        QTest::newRow("minus twice clears sign") << 2 << -1.0 << "5.00" << 0 << 0 << "--" << "5.00" << 1;
        // Position 1 is before the zero and position 2, in the next row, behind it; the 3 replaces
        // the zero from either side.
        QTest::newRow("digit over negative zero at 1") << 2 << -1.0 << "-0.50" << 1 << 0 << "3" << "-3.50" << 2;
        QTest::newRow("digit over negative zero at 2") << 2 << -1.0 << "-0.50" << 2 << 0 << "3" << "-3.50" << 2;
        QTest::newRow("no places: digits after negative zero") << 0 << -1.0 << "-0" << 2 << 0 << "53" << "-53" << 3;
        // The caret is moved behind the sign before the digit goes in, so the 7 lands at index 1.
        QTest::newRow("digit never before minus") << 2 << -1.0 << "-5.00" << 0 << 0 << "7" << "-75.00" << 2;
        QTest::newRow("backspace only digit of negative") << 2 << -1.0 << "-5.00" << 2 << 0 << "B" << "-0.00" << 1;
        // The first Backspace turns the 5 into a zero and stops behind the sign; the second
        // removes the sign.
        QTest::newRow("backspace minus") << 2 << -1.0 << "-5.00" << 2 << 0 << "BB" << "0.00" << 0;
        QTest::newRow("three places over whole text") << 3 << 0.0 << "0.000" << 0 << 5 << "7.5" << "7.500" << 3;
        QTest::newRow("home then digit") << 2 << 0.0 << "1.25" << 4 << 0 << "H5" << "51.25" << 1;
        QTest::newRow("end then digit refused") << 2 << 0.0 << "1.25" << 0 << 0 << "E5" << "1.25" << 4;
        // Two Shift+Left from the end select "25". Removing it leaves "00", and the 9 then
        // overwrites the first place.
        QTest::newRow("shift-selected decimals removed") << 2 << 0.0 << "1.25" << 4 << 0 << "SS9" << "1.90" << 3;
        QTest::newRow("backspace removes just the selection") << 2 << 0.0 << "123.45" << 2 << 1 << "B" << "12.45" << 2;
        QTest::newRow("refused letter keeps the selection") << 2 << 0.0 << "1.25" << 2 << 2 << "x" << "1.25" << 2;
        QTest::newRow("select all then digit") << 2 << 0.0 << "1.25" << 4 << 0 << "A9" << "9.00" << 1;
        // A separator does not replace the selected "12"; it drops the selection and goes to 3,
        // where the 4 overwrites the 2.
        QTest::newRow("separator over selection collapses it") << 2 << 0.0 << "12.25" << 0 << 2 << ".4" << "12.45" << 4;
    }

    // Sets up the box from the row, types the script and checks both the text and the caret, since
    // a rule can be right in one and wrong in the other.
    void keys()
    {
        QFETCH(int, decimals);
        QFETCH(double, minValue);
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);

        TFnpNumericEdit edit;
        // The places and the minimum come before the text, because setDecimals rewrites the text
        // in the new form.
        edit.setDecimals(decimals);
        edit.setMinValue(minValue);
        edit.setText(start);
        if (selLength > 0)
            edit.setSelection(selStart, selLength);
        else
            edit.setCursorPosition(selStart);
        typeScript(&edit, keys);

        QTEST(edit.text(), "text");
        QTEST(caretOf(edit), "caret");
    }

    // From "8,750" the 1 gives "18,750". The point acts as the decimal key and jumps behind the
    // comma, the comma typed there changes nothing, and 2 and 5 overwrite the first two places.
    void germanSeparator()
    {
        // Set before the box is made, so that the box starts out with the comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TFnpNumericEdit edit;
        edit.setDecimals(3);
        edit.setValue(8.75);
        QCOMPARE(edit.text(), QStringLiteral("8,750"));
        edit.setCursorPosition(0);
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
        QTest::addColumn<QString>("text"); // the start text when refused

        QTest::newRow("de_DE point typed as decimal key") << "de_DE" << 3 << false << "6.5" << "6,500";
        // The first point jumps into the decimals and 5 fills the first place; the second point is
        // dropped, so the 2 goes into the second place.
        QTest::newRow("de_DE second point in the decimals refused") << "de_DE" << 3 << false << "6.5.2" << "6,520";
        // With no places the point has nowhere to go, and the digits around it join up as "240".
        QTest::newRow("de_DE point without places refused") << "de_DE" << 0 << false << "24.0" << "240";
        QTest::newRow("en_US comma typed as decimal key") << "en_US" << 3 << false << "6,5" << "6.500";
        QTest::newRow("fr_FR point typed as decimal key") << "fr_FR" << 3 << false << "6.5" << "6,500";
        QTest::newRow("de_CH comma typed as decimal key") << "de_CH" << 3 << false << "6,5" << "6.500";
        // The keys typed are Latin, but the text shows the digits and the separator of the locale.
        QTest::newRow("ar_EG Latin point typed as decimal key")
            << "ar_EG" << 3 << false << "6.5" << u"\u0666\u066b\u0665\u0660\u0660"_qs;
        QTest::newRow("de_DE pasted point") << "de_DE" << 3 << true << "6.5" << "6,500";
        // Reading the point as a decimal key would turn this into a different number, so the paste
        // is refused whole and the start text stays.
        QTest::newRow("de_DE pasted grouped number refused") << "de_DE" << 3 << true << "1.234,5" << "8,750";
        // Four places do not fit into three, and the box does not round or cut a pasted number.
        QTest::newRow("de_DE pasted places beyond the box refused") << "de_DE" << 3 << true << "6,1255" << "8,750";
        // The start value 8.75 shows as "9" without places, which is the text a refused paste
        // leaves.
        QTest::newRow("en_US pasted thousands refused without places") << "en_US" << 0 << true << "1,000" << "9";
        QTest::newRow("en_US pasted blanks around the number") << "en_US" << 0 << true << " 240 " << "240";
        QTest::newRow("fr_FR pasted grouping refused") << "fr_FR" << 3 << true << u"1\u202f000"_qs << "8,750";
        QTest::newRow("en_US pasted letters still dropped") << "en_US" << 3 << true << "a6.5%" << "6.500";
    }

    // Types or pastes the input over the whole text of a box that holds 8.75.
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
        // Selecting the whole text makes both ways of input replace it, so a refused paste shows
        // by the old text still standing.
        edit.selectAll();
        if (paste) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        } else {
            // One key click per character; the typed rows hold Latin characters only, so toLatin1
            // loses nothing.
            for (QChar c : input)
                QTest::keyClick(&edit, c.toLatin1());
        }
        QTEST(edit.text(), "text");
    }

    // A paste never moves the caret back out of the decimals to write its digits elsewhere.
    void pasteWithinTheDecimals()
    {
        TFnpNumericEdit edit;
        edit.setValue(1.25);
        // The caret is between the two decimals. Taking ".5" as a separator and a digit would send
        // it back to 2 and overwrite the 2, so nothing is pasted.
        edit.setCursorPosition(3);
        QGuiApplication::clipboard()->setText(QStringLiteral(".5"));
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.25"));
        // Nor loses a digit past the last place.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        edit.setCursorPosition(4);
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.25"));
        // Here the pasted 5 has a place to overwrite, and "1.25" becomes "1.55".
        edit.setCursorPosition(2);
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.55"));
    }

    // Checks how setValue rounds and how setDecimals limits its argument.
    void valueAndDecimals()
    {
        TFnpNumericEdit edit;
        edit.setDecimals(0);
        // An exact half goes away from zero for both signs; rounding to even would give 2 and -2.
        edit.setValue(2.5);
        QCOMPARE(edit.text(), QStringLiteral("3"));
        edit.setValue(-2.5);
        QCOMPARE(edit.text(), QStringLiteral("-3"));
        // Places are held within 0 to 9, so 12 becomes 9 and, further down, -1 becomes 0.
        edit.setDecimals(12);
        QCOMPARE(edit.Decimals(), 9);
        // The box works from the number it shows: -2.5 was rounded to -3 at no places, and more
        // places do not bring the half back.
        QCOMPARE(edit.text(), QStringLiteral("-3.000000000"));
        edit.setDecimals(-1);
        QCOMPARE(edit.Decimals(), 0);
        QCOMPARE(edit.text(), QStringLiteral("-3"));
        edit.setDecimals(3);
        edit.setValue(8.75);
        QCOMPARE(edit.text(), QStringLiteral("8.750"));
        QCOMPARE(edit.Value(), 8.75);
    }

    // OnChange reports a change as a whole, while OnValidChange fires only when the number passes
    // the range test, here up to 100.
    void changeNotifications()
    {
        TFnpNumericEdit edit;
        edit.setMaxValue(100);
        int changes = 0;
        int validChanges = 0;
        edit.OnChange = [&](QObject *) { ++changes; };
        edit.OnValidChange = [&](QObject *) { ++validChanges; };

        edit.setText(QStringLiteral("12.34"));
        QCOMPARE(changes, 1);
        QCOMPARE(validChanges, 1);

        // Delete over a selection: OnChange once at the end.
        changes = validChanges = 0;
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(changes, 1);
        // The deletion goes through the text in steps and each step is tested, hence a lower bound
        // instead of an exact count.
        QVERIFY(validChanges >= 2);

        // Backspace over a selection: only the valid-change tests of the steps.
        edit.setText(QStringLiteral("12.34"));
        // Cleared after setText, which fires both notifications itself.
        changes = validChanges = 0;
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(changes, 0);
        QVERIFY(validChanges >= 2);

        // Out of range: OnChange but no valid change.
        changes = validChanges = 0;
        edit.setText(QStringLiteral("200.00"));
        QCOMPARE(changes, 1);
        QCOMPARE(validChanges, 0);
    }

    // Copy, cut and paste by keyboard, each held to the rules that typed keys follow.
    void clipboard()
    {
        Window w;
        // Focus takes effect only in an active window, so the test waits before it calls setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        edit.setFocus();
        QClipboard *clip = QGuiApplication::clipboard();
        int changes = 0;
        edit.OnChange = [&](QObject *) { ++changes; };

        // Pasting filters through the key rules: the letter goes, the separator moves the caret.
        clip->setText(QStringLiteral("a1.5"));
        edit.selectAll();
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.50"));

        // Cut copies and deletes by the rules, without OnChange.
        changes = 0;
        // Selects "50" in "1.50"; the cut leaves zeros in the places, as Backspace would.
        edit.setSelection(2, 2);
        QTest::keyClick(&edit, 'x', Qt::ControlModifier);
        QCOMPARE(clip->text(), QStringLiteral("50"));
        QCOMPARE(edit.text(), QStringLiteral("1.00"));
        QCOMPARE(changes, 0);

        // Shift+Insert pastes by the same rules; a pasted Enter or control character is dropped.
        clip->setText(QStringLiteral("2\r\n\x16") + QChar(22) + QStringLiteral("7"));
        // From the start of "1.00" only the 2 and the 7 get in: "21.00", then "271.00".
        edit.setCursorPosition(0);
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("271.00"));

        // Copy is the box's own.
        edit.setSelection(0, 3);
        QTest::keyClick(&edit, 'c', Qt::ControlModifier);
        QCOMPARE(clip->text(), QStringLiteral("271"));
        QCOMPARE(edit.text(), QStringLiteral("271.00"));
    }

    // Runs the menu's paste, cut and delete and expects the same results as from the keyboard.
    void contextMenu()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        edit.setFocus();
        int exits = 0;
        edit.OnExit = [&](QObject *) { ++exits; };
        // Opens the menu with a synthetic event, triggers the action with the given object name
        // and deletes the menu, so that the next call cannot find the old one. It returns nothing
        // because QVERIFY leaves with a plain return.
        auto runMenu = [&edit](const char *name) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&edit, &event);
            // The menu is looked up as a child of the box once sendEvent has returned, so it has
            // to open without blocking.
            QMenu *menu = edit.findChild<QMenu *>();
            QVERIFY(menu);
            QAction *action = menu->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
            menu->close();
            delete menu;
        };

        QGuiApplication::clipboard()->setText(QStringLiteral("x4.2"));
        edit.selectAll();
        runMenu("edit-paste");
        QCOMPARE(edit.text(), QStringLiteral("4.20"));
        edit.setSelection(0, 4);
        runMenu("edit-cut");
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4.20"));
        edit.setText(QStringLiteral("31.25"));
        // Selects "1.2" in "31.25". The 1 goes from the integer part and the 2 from the decimals,
        // where the 5 moves up: "3.50".
        edit.setSelection(1, 3);
        runMenu("edit-delete");
        QCOMPARE(edit.text(), QStringLiteral("3.50"));
        // The menu taking the focus for a while is no exit.
        QCOMPARE(exits, 0);
    }

    // Text still being composed must not reach the box; committed text goes in character by
    // character.
    void inputMethodTakesTheKeyRules()
    {
        TFnpNumericEdit edit;
        edit.setCursorPosition(0);
        QInputMethodEvent compose(QStringLiteral("9"), {});
        QApplication::sendEvent(&edit, &compose);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QInputMethodEvent commit;
        // The 4 replaces the zero, the x is dropped, the point jumps into the decimals and the 5
        // fills the first place.
        commit.setCommitString(QStringLiteral("4x.5"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.text(), QStringLiteral("4.50"));
    }

    // Enter and Escape must get through the box to the dialog and leave the text alone.
    void dialogKeys()
    {
        BoxDialog<TFnpNumericEdit> box;
        QDialog &dialog = box.dialog;
        TFnpNumericEdit *edit = box.edit;

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        edit->setText(QStringLiteral("1.25"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("1.25"));

        // Accepted is 1 and Rejected is 0, so -1 makes sure the result read below was set by
        // Escape.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(edit->text(), QStringLiteral("1.25"));
    }

    // The last column lists the handlers called on leaving, in order and joined by blanks. A value
    // out of range is reported first, and the exit still follows.
    void exitTest_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("events");

        QTest::newRow("below range") << 1.0 << 999.0 << "0" << "invalid exit";
        QTest::newRow("above range") << 1.0 << 999.0 << "1000" << "invalid exit";
        QTest::newRow("upper bound") << 1.0 << 999.0 << "999" << "exit";
        // 7 lies outside 5 to 5, yet no invalid entry is reported: equal bounds switch the test
        // off, whatever their value.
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

        // Takes the focus off the box first, so that the setFocus below is a real entry, and drops
        // what was recorded until then.
        w.other->setFocus();
        events.clear();
        edit.setFocus(Qt::TabFocusReason);
        QCOMPARE(events, QStringList{QStringLiteral("enter")});
        // Entering by Tab selects the whole text, so the typed number replaces it.
        QCOMPARE(edit.selectedText(), edit.text());
        typeScript(&edit, typed);
        // Forgets the entry, which leaves only the events of the exit to compare.
        events.clear();
        w.other->setFocus();
        QTEST(events.join(u' '), "events");
    }

    // QLineEdit selects its text by itself on Tab and Shift+Tab, so the rows with the setting off
    // check that the box undoes this.
    void autoSelect_data()
    {
        QTest::addColumn<bool>("autoSelect");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("selected");

        QTest::newRow("on, by Tab") << true << int(Qt::TabFocusReason) << "1.25";
        QTest::newRow("on, by Shift+Tab") << true << int(Qt::BacktabFocusReason) << "1.25";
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
        // setFocus on a field that already has the focus does nothing, so the focus has to start
        // elsewhere.
        w.other->setFocus();
        w.edit->setFocus(Qt::FocusReason(reason));
        QTEST(w.edit->selectedText(), "selected");
    }

    // While its window is inactive, Qt moves the focus without telling the box.
    void focusMovedWhileInactiveEndsTheVisit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.other->setFocus();
        // The box is entered before the handlers are attached, which keeps this entry out of the
        // list.
        w.edit->setFocus();
        QStringList events;
        w.edit->OnEnter = [&](QObject *) { events << QStringLiteral("enter"); };
        w.edit->OnExit = [&](QObject *) { events << QStringLiteral("exit"); };
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // In an inactive window this only notes which field is to get the focus later; no focus
        // event is sent, so the list stays empty.
        w.other->setFocus();
        QVERIFY(events.isEmpty());
        // Activation hands the focus to the other field. The box must then notice that its visit
        // is over and report one exit, with no new entry before it.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.other->hasFocus());
        QCOMPARE(events, QStringList{QStringLiteral("exit")});
    }

    // A text that is no number raises EConvertError. Inside event handling it must end up in the
    // installed handler; a direct call of Value throws to its caller.
    void conversionErrorReachesHandler()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TFnpNumericEdit &edit = *w.edit;
        // Two different bounds switch the range test on, and that test has to read the number.
        edit.setMinValue(1);
        edit.setMaxValue(10);
        QStringList errors;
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
        // Leaving runs the range test, which fails to convert the text before OnExit is reached,
        // so the exit is not reported.
        w.other->setFocus();
        QCOMPARE(errors.size(), 2);          // from the exit test
        QVERIFY(!exited);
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

    // Applies 3000 random steps and checks the form after each one, so a failure points at the
    // step that broke it.
    void randomKeys()
    {
        QFETCH(int, decimals);
        TFnpNumericEdit edit;
        edit.setDecimals(decimals);
        // A negative minimum lets the minus key take part.
        edit.setMinValue(-1e9);
        edit.setMaxValue(1e9);
        const QRegularExpression form(
            decimals == 0 ? QStringLiteral("^-?[0-9]+$")
                          : QStringLiteral("^-?[0-9]+\\.[0-9]{%1}$").arg(decimals));
        // A fixed seed makes each run repeat the same keys; adding the places gives each row its
        // own sequence.
        std::mt19937 random(20240601u + unsigned(decimals));
        QClipboard *clip = QGuiApplication::clipboard();
        // The digits 0 to 5 stand here twice and so come up more often. The capitals are
        // typeScript's editing keys; Ctrl+A is drawn separately below.
        const QString keys = QStringLiteral("0123456789012345.-BDHELRST");
        QString history;
        for (int i = 0; i < 3000; ++i) {
            // The three extra numbers behind the keys stand for select all, paste and cut.
            const int pick = int(random() % (keys.size() + 3));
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
                // Counting down from 0 to 3 through zero gives one to four characters, among them
                // x, which is no part of a number.
                for (int k = int(random() % 4); k >= 0; --k)
                    snippet += QStringLiteral("0123456789.-x").at(int(random() % 13));
                clip->setText(snippet);
                history += QStringLiteral("[v%1]").arg(snippet);
                QTest::keyClick(&edit, 'v', Qt::ControlModifier);
            } else {
                history += QStringLiteral("[x]");
                QTest::keyClick(&edit, 'x', Qt::ControlModifier);
            }
            // The message shows the last 40 characters of the history, enough to replay the final
            // steps by hand.
            if (!form.match(edit.text()).hasMatch())
                QFAIL(qPrintable(QStringLiteral("'%1' after %2").arg(edit.text(), history.right(40))));
            bool ok = false;
            // Beyond its form, the text must also read as a number in the default locale.
            QLocale().toDouble(edit.text(), &ok);
            QVERIFY2(ok, qPrintable(edit.text()));
        }
    }
};

// The include below brings in the moc output for the Q_OBJECT class, which is needed because the
// class is declared in a source file and not in a header.
MRT_TEST_MAIN(TestFnpNumericEdit)
#include "tst_fnp_numeric_edit.moc"
