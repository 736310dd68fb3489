/*
 * Drives a numeric edit box through real focus changes, keys, pastes and input method events and
 * checks its text, its value and its refusals. Outside a visit the box shows a formatted amount;
 * entering turns that into plain edit text, and leaving reads the text back into the value. A bad
 * entry ends in a message with the focus kept, or in a conversion error, and the old value stays.
 * The tests share the process-wide default locale, clipboard and tooltip, so these are set or
 * cleared before they are relied on.
 */
#include "controls/num_edit.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
#include "tests/controls/box_dialog.h"
#include "tests/controls/key_script.h"
#include "tests/controls/money_text.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QDialog>
#include <QLocale>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace {

// A window with the box and a second field to move the focus to; the focus starts there.
struct Window
{
    // Declared first because the two fields below take its address as their parent. It owns them,
    // so nothing here deletes the raw pointers.
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);
    TNumEdit *edit = new TNumEdit(&window);
    // Records the visit as the box reports it: "enter" without a following "exit" means the visit
    // is still open or ended without OnExit.
    QStringList events;

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(edit);
        // Both handlers capture this, so they are valid just as long as this object stays where it
        // is.
        edit->OnEnter = [this](QObject *) { events << QStringLiteral("enter"); };
        edit->OnExit = [this](QObject *) { events << QStringLiteral("exit"); };
        window.show();
    }
    // With the tab reason a QLineEdit selects its whole text, so the first key after enter()
    // replaces the old amount. Tests that need a caret or a key at the end must move it
    // themselves.
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }
};

} // namespace

// QtTest calls the private slots as tests. A slot named like a test with _data at the end fills
// the rows, and the test then runs once per row.
class TestNumEdit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test and each data row, so a locale set by one row does not
    // reach the next. Tests that need another locale set it before they build the box.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Pins the defaults the other tests lean on: currency, two decimals, twelve digits. The
    // amounts in the later tests follow from these unless a test changes them.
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
        edit.setValue(100000);
        QCOMPARE(edit.text(), QStringLiteral("$100,000.00"));
        edit.setValue(-5);
        // A negative amount is shown in parentheses without a minus; the edit text of a visit uses
        // a minus instead.
        QCOMPARE(edit.text(), QStringLiteral("($5.00)"));
    }

    void focusRoundTrip()
    {
        Window w;
        // Qt delivers focus events just to an active window. Without this wait setFocus() would be
        // noted but the box would not start its visit.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setValue(100000);
        // Showing and activating the window may already have moved the focus, so the log starts
        // afresh here.
        w.events.clear();
        w.enter();
        // Entering drops the currency symbol but keeps the group separators and both decimals.
        QCOMPARE(w.edit->text(), QStringLiteral("100,000.00"));
        QCOMPARE(w.edit->selectedText(), w.edit->text());
        QCOMPARE(w.edit->DisplayAlignment(), taLeftJustify);
        w.leave();
        QCOMPARE(w.edit->Value(), 100000.0L);
        QCOMPARE(w.edit->text(), QStringLiteral("$100,000.00"));
        QCOMPARE(w.edit->DisplayAlignment(), taRightJustify);
        // The exact list also proves that neither event came twice.
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
    }

    void roundingOnRoundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("after");

        // 0.25 and 0.75 are exact in binary, so these are true ties. To one decimal they go to the
        // even neighbour: 0.25 to 0.2 and 0.75 to 0.8.
        QTest::newRow("half to even down") << 0.25 << true << "$0.2" << 0.2;
        QTest::newRow("half to even up") << 0.75 << true << "$0.8" << 0.8;
        QTest::newRow("truncation") << 0.79 << false << "$0.7" << 0.7;
        // Cutting drops digits, so -0.79 becomes -0.7; rounding down would have given -0.8.
        QTest::newRow("negative truncation toward zero") << -0.79 << false << "($0.7)" << -0.7;
    }

    void roundingOnRoundTrip()
    {
        QFETCH(double, value);
        QFETCH(bool, rounding);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setDecimals(1);
        w.edit->setUseRounding(rounding);
        w.edit->setValue(value);
        // The display is checked before the visit: formatting alone has rounded the text while the
        // box still has its full value.
        QTEST(w.edit->text(), "shown");
        w.enter();
        w.leave();
        QFETCH(double, after);
        // No key was typed, yet the visit changes the value, because leaving reads the text. 0.25
        // was shown as 0.2, so 0.2 is what comes back.
        QCOMPARE(double(w.edit->Value()), after);
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // empty: the box is left without one

        const int currency = ntCurrency;
        const QString usForm = QStringLiteral("Enter the amount as 1,234.56");
        // A refused key spoils the whole entry, even though the digits left would make a number.
        // On leaving, the text goes back to what stood there on entry, here 0.00, and the message
        // shows the expected form.
        QTest::newRow("minus between digits refused") << "en_US" << currency << "12-34" << 0.0 << "0.00" << usForm;
        QTest::newRow("trailing minus refused") << "en_US" << currency << "12-" << 0.0 << "0.00" << usForm;
        QTest::newRow("second separator refused") << "en_US" << currency << "1.2.5" << 0.0 << "0.00" << usForm;
        QTest::newRow("letters refused") << "en_US" << currency << "4a2" << 0.0 << "0.00" << usForm;
        // B is the backspace of the key script: 129 loses its 9 and reads as 12.
        QTest::newRow("backspace") << "en_US" << currency << "129B" << 12.0 << "$12.00" << "";
        QTest::newRow("select all then digit") << "en_US" << currency << "12A7" << 7.0 << "$7.00" << "";
        // Text without a digit counts as zero here, as does empty text in the next row. A lone
        // minus is different and ends in a conversion error, see conversionErrorKeepsValue().
        QTest::newRow("lone separator reads zero") << "en_US" << currency << "." << 0.0 << "$0.00" << "";
        QTest::newRow("empty reads zero") << "en_US" << currency << "1B" << 0.0 << "$0.00" << "";
        // The box shows percent but holds the fraction: typed 12.5 is stored as 0.125.
        QTest::newRow("percentage stores the fraction") << "en_US" << int(ntPercentage) << "12.5" << 0.125 << "12.5%" << "";
        QTest::newRow("grouped by threes") << "en_US" << currency << "1,234,567.5" << 1234567.5 << "$1,234,567.50" << "";
        // Separators are taken while typing, since 1, may still become 1,234. The grouping is
        // judged on leaving, and then the typed text stays for mending instead of going back to
        // the entry text.
        QTest::newRow("separators between single digits kept back")
            << "en_US" << currency << "1,2,3" << 0.0 << "1,2,3" << "Enter the amount as 1,234.56";
        QTest::newRow("group after the decimal separator kept back")
            << "en_US" << currency << "1.2,3" << 0.0 << "1.2,3" << "Enter the amount as 1,234.56";
        // The example in the message is 1,234.56 in the box's own format. This row runs with one
        // decimal, so it reads 1,234.6.
        QTest::newRow("percentage shows its own form")
            << "en_US" << int(ntPercentage) << "1,2.5" << 0.0 << "1,2.5" << "Enter the number as 1,234.6";
        QTest::newRow("german separators") << "de_DE" << currency << "1.234,5" << 1234.5 << "1.234,50\u00a0€" << "";
        // In German the point is the group separator, so two of them pass the key filter and fail
        // just on leaving. In en_US the second point of 1.2.5 is refused at once.
        QTest::newRow("german point out of place kept back")
            << "de_DE" << currency << "1.2.3" << 0.0 << "1.2.3" << "Enter the amount as 1.234,56";
        // Dropping the point would store 15 and taking it as a decimal separator would store 1.5.
        // The box does neither and asks again.
        QTest::newRow("german 1.5 is neither 15 nor 1,5")
            << "de_DE" << currency << "1.5" << 0.0 << "1.5" << "Enter the amount as 1.234,56";
        // French uses the point neither for groups nor for decimals, so the key itself is refused
        // and the entry text 0,00 returns.
        QTest::newRow("french typed point refused")
            << "fr_FR" << currency << "1234.5" << 0.0 << "0,00" << "Enter the amount as 1\u202f234,56";
        // A typed plain blank stands for the narrow no-break space that French groups with; the
        // next row shows that the edit text then holds U+202F.
        QTest::newRow("french blank groups") << "fr_FR" << currency << "12 345,5" << 12345.5 << "12\u202f345,50\u00a0€" << "";
        QTest::newRow("french blank out of place kept back")
            << "fr_FR" << currency << "1 2" << 0.0 << "1\u202f2" << "Enter the amount as 1\u202f234,56";
        // The keyboard's straight apostrophe is taken for the typographic one that Swiss numbers
        // use.
        QTest::newRow("swiss apostrophe groups") << "de_CH" << currency << "12'345.5" << 12345.5 << "12’345.50\u00a0CHF" << "";
        QTest::newRow("swiss typed comma refused")
            << "de_CH" << currency << "7,25" << 0.0 << "0.00" << "Enter the amount as 1’234.56";
        // Indian grouping has three digits at the end and pairs before them, so 12,34,567 fits.
        // The next row, grouped by threes, does not.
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
        // Comes before the Window, so the box finds this locale from its construction on.
        QLocale::setDefault(QLocale(locale));
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setNumericType(TNumericType(type));
        // One decimal matches the rows, which expect 12.5% and a form ending in .6.
        if (type == ntPercentage)
            w.edit->setDecimals(1);
        w.enter();
        typeScript(w.edit, keys);
        w.leave();
        QFETCH(double, value);
        QCOMPARE(double(w.edit->Value()), value);
        QTEST(w.edit->text(), "shown");
        // Counts the messages as well as their absence; on a mismatch QCOMPARE returns from the
        // test, so front() below has an element to read.
        QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(boxes.requests.front().text, message);
            // The visit goes on, so the text can be mended, and nothing was calculated.
            QVERIFY(w.edit->hasFocus());
            QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        }
    }

    // Whole sessions of keys in a money box: the number meant, or the entry refused with a word.
    void moneyKeys_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("hint");      // a key refused at once, with the balloon
        QTest::addColumn<double>("value");   // after leaving
        QTest::addColumn<QString>("text");   // after leaving: shown, or the old edit text again
        QTest::addColumn<QString>("message"); // on leaving, empty for none

        // The parameters follow the reading order of a row, not the order of the columns. Rounding
        // comes last with a default because a single row turns it off.
        const auto row = [](const char *name, const char *locale, double start, const QString &keys, bool hint,
                            double value, const QString &text, const QString &message = {}, bool rounding = true) {
            // The values must be streamed in the order of the addColumn() calls above, with the
            // same types.
            QTest::newRow(name) << QString::fromLatin1(locale) << start << rounding << keys << hint << value << text
                                << message;
        };
        const QString us = QStringLiteral("Enter the amount as 1,234.56");
        const QString de = QStringLiteral("Enter the amount as 1.234,56");
        const QString fr = u"Enter the amount as 1\u202f234,56"_qs;
        const QString ch = u"Enter the amount as 1\u2019234.56"_qs;
        // The comma is the French decimal separator, so 183,797 is accepted so far and the point
        // after it is refused at once. The entry is not kept as 183.797.
        row("fr_FR US grouping refused", "fr_FR", 0, "183,797.83", true, 0, "0,00", fr);
        row("de_CH German grouping refused", "de_CH", 0, "183.797,83", true, 0, "0.00", ch);
        row("en_US points as groups refused", "en_US", 0, "1.234.567", true, 0, "0.00", us);
        row("de_DE commas as groups refused", "de_DE", 0, "5,54,000", true, 0, "0,00", de);
        // The point is not silently dropped either, which would have turned 250.000 into 250000.
        row("fr_FR point as a group refused", "fr_FR", 0, "250.000", true, 0, "0,00", fr);
        row("de_DE minus in the middle refused", "de_DE", 0, "12-5", true, 0, "0,00", de);
        // H moves the caret to the front of -5, where a second minus would stand before the first.
        row("en_US minus before a minus refused", "en_US", 0, "-5H-", true, 0, "0.00", us);
        // The 99 typed before the bad key is given up too: the value stays 1234.5 and its edit
        // text 1,234.50 returns.
        row("en_US old value back after a refused key", "en_US", 1234.5, "99a", true, 1234.5, "1,234.50", us);
        // K stands for the keypad's decimal key, which gives the decimal separator of the locale:
        // a comma here, a point in the Swiss row below.
        row("fr_FR keypad decimal key", "fr_FR", 0, "1234K5", false, 1234.5, u"1\u202f234,50\u00a0€"_qs);
        row("de_CH keypad decimal key", "de_CH", 0, "7K25", false, 7.25, u"7.25\u00a0CHF"_qs);
        // The minus replaces the selected -5,000.00, so it is judged as the first character of a
        // new number and not as a second minus.
        row("en_US minus over a selected negative", "en_US", -5000, "A-220.5", false, -220.5, "($220.50)");
        row("en_US decimal key over a selected amount", "en_US", 5000, "A.5", false, 0.5, "$0.50");
        // Eleven digits in fourteen characters. The default limit of twelve counts digits, so the
        // separators do not use it up.
        row("en_US twelve digits past the group separators", "en_US", 0, "935,144,207.76", false, 935144207.76,
            "$935,144,207.76");
        row("en_IN lakhs with paise", "en_IN", 0, "1,23,45,678.99", false, 12345678.99, u"\u20b91,23,45,678.99"_qs);
        // The keys are ASCII digits while the display uses Bengali ones, so typed digits need not
        // be those of the locale.
        row("bn_BD crore amount", "bn_BD", 0, "12,34,56,789.99", false, 123456789.99,
            u"\u09e7\u09e8,\u09e9\u09ea,\u09eb\u09ec,\u09ed\u09ee\u09ef.\u09ef\u09ef\u09f3"_qs);
        row("en_US half a cent away from zero", "en_US", 0, "-37.815", false, -37.82, "($37.82)");
        row("de_DE half a cent away from zero", "de_DE", 0, "9,855", false, 9.86, u"9,86\u00a0€"_qs);
        // The double nearest to 0.995 lies just below it and would round to 0.99. The expected
        // 1.00 follows from the digits as typed, with the carry running through both nines.
        row("en_US rounding carries through nines", "en_US", 0, "0.995", false, 1, "$1.00");
        // With rounding off, the third decimal is dropped: -2.679 becomes -2.67, where rounding
        // would give -2.68.
        row("en_US cut without rounding", "en_US", 0, "-2.679", false, -2.67, "($2.67)", {}, false);
        row("en_US the keyboard's own minus sign", "en_US", 0, u"\u221212"_qs, false, -12, "($12.00)");
    }

    void moneyKeys()
    {
        QFETCH(QString, locale);
        QFETCH(double, start);
        QFETCH(bool, rounding);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(locale));
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setUseRounding(rounding);
        w.edit->setValue(start);
        w.enter();
        // A balloon left from an earlier row would otherwise count as a hint for this one.
        QToolTip::hideText();
        bool hinted = false;
        // Keys go in one by one because a balloon may be gone again by the time the session ends;
        // hinted remembers that it was seen.
        for (QChar key : keys) {
            typeScript(w.edit, QString(key));
            if (QToolTip::isVisible() && QToolTip::text() == message)
                hinted = true;
        }
        // A bad key must be answered while typing, before the message that comes on leaving.
        QTEST(hinted, "hint");
        w.leave();
        QTEST(double(w.edit->Value()), "value");
        QTEST(w.edit->text(), "text");
        QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(boxes.requests.front().text, message);
            // A refused entry keeps the focus, and OnExit has not run, so the log below holds just
            // the one enter.
            QVERIFY(w.edit->hasFocus());
            QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        }
    }

    // A paste is one number as a whole, or refused whole.
    void moneyPastes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("start");
        // With -1 the caret is not touched and the paste replaces the text that entering selected.
        QTest::addColumn<int>("caret"); // -1: over the whole text
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("edit"); // after the paste; empty: refused, text as it was
        QTest::addColumn<double>("value"); // after leaving

        const int currency = ntCurrency;
        const auto row = [](const char *name, const char *locale, int type, double start, int caret, const QString &clip,
                            const QString &edit, double value) {
            // An empty edit column stands for a refused paste, which works because none of the
            // accepted pastes leaves the text empty.
            QTest::newRow(name) << QString::fromLatin1(locale) << type << start << caret << clip << edit << value;
        };
        // Read as an exponent, 1e5 would put 100000 in the box, so it is refused instead.
        row("en_US exponent refused", "en_US", currency, 7, -1, "1e5", "", 7);
        row("en_US two cells refused", "en_US", currency, 7, -1, "250000\t300000", "", 7);
        row("en_US two lines refused", "en_US", currency, 7, -1, "84\n999", "", 7);
        row("en_US letters among digits refused", "en_US", currency, 7, -1, "12abc34", "", 7);
        row("en_US scientific refused", "en_US", currency, 7, -1, "2.5E3", "", 7);
        // These digits belong to another locale here. The ar_EG row below takes the same kind of
        // digits.
        row("en_US Arabic-Indic digits refused", "en_US", currency, 7, -1, u"\u0663\u0660\u0662\u0663\u066b\u0665"_qs, "", 7);
        row("en_US letters alone refused", "en_US", currency, 7, -1, "abc", "", 7);
        row("en_US N/A refused", "en_US", currency, 7, -1, "N/A", "", 7);
        row("en_US a half sign refused", "en_US", currency, 7, -1, u"\u00bd"_qs, "", 7);
        // A paste needs a digit, unlike typing, where a lone decimal separator reads as zero.
        row("en_US a lone comma refused", "en_US", currency, 7, -1, ",", "", 7);
        // The accounting form is turned into edit text: the parentheses become a leading minus.
        row("en_US parentheses are negative", "en_US", currency, 7, -1, "(4,079.13)", "-4,079.13", -4079.13);
        row("en_US grouped billion", "en_US", currency, 7, -1, "1,000,000,000", "1,000,000,000", 1e9);
        row("en_US with its symbol", "en_US", currency, 7, -1, " $250,000.00 ", "250,000.00", 250000);
        // The code and the blank go, and the group separator is put in, but the decimals are not
        // filled up: 1234.5 becomes 1,234.5 and not 1,234.50.
        row("en_US with its ISO code", "en_US", currency, 7, -1, "USD 1234.5", "1,234.5", 1234.5);
        row("en_US Unicode minus", "en_US", currency, 7, -1, u"\u22121,234"_qs, "-1,234", -1234);
        // The edit text keeps the third decimal until the box is left. Then the tie goes away from
        // zero to 1234.57; half to even would give 1234.56.
        row("en_US more places rounded on leaving", "en_US", currency, 7, -1, "1,234.565", "1,234.565", 1234.57);
        row("de_DE with its symbol after", "de_DE", currency, 7, -1, u"250.000,50\u00a0€"_qs, "250.000,50", 250000.5);
        row("fr_FR plain blanks as groups", "fr_FR", currency, 7, -1, "250 000,50", u"250\u202f000,50"_qs, 250000.5);
        row("de_CH ASCII apostrophe as groups", "de_CH", currency, 7, -1, "250'000.50", u"250\u2019000.50"_qs, 250000.5);
        row("en_IN lakhs with its symbol", "en_IN", currency, 7, -1, u"\u20b912,34,567.89"_qs, "12,34,567.89", 1234567.89);
        row("ar_EG own digits", "ar_EG", currency, 7, -1, u"\u0662\u0665\u0660\u066c\u0660\u0660\u0660\u066b\u0665"_qs,
            u"\u0662\u0665\u0660\u066c\u0660\u0660\u0660\u066b\u0665"_qs, 250000.5);
        // Its currency sign ends in a direction mark.
        row("ar_EG as the program shows an amount", "ar_EG", currency, 7, -1,
            QLocale(QStringLiteral("ar_EG")).toCurrencyString(133967.43, QString(), 2),
            u"\u0661\u0663\u0663\u066c\u0669\u0666\u0667\u066b\u0664\u0663"_qs, 133967.43);
        row("en_US percentage with its sign", "en_US", int(ntPercentage), 0, -1, "12.5%", "12.5", 0.125);
        // The edit text 1,000.00 has eight characters, so caret 8 is its end. The result 1,000.005
        // rounds to 1000.01.
        row("en_US digits into the decimals", "en_US", currency, 1000, 8, "5", "1,000.005", 1000.01);
        // Caret 2 is just behind the comma, and the 5 would make 1,5000.00 with a group of four. A
        // paste is judged by the text it would produce, so the grouping counts at once.
        row("en_US digits out of the groups refused", "en_US", currency, 1000, 2, "5", "", 1000);
        row("en_US letters into the middle refused", "en_US", currency, 1000, 8, "5x", "", 1000);
        row("en_US second separator into the middle refused", "en_US", currency, 1000, 8, ".5", "", 1000);
    }

    void moneyPastes()
    {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(double, start);
        QFETCH(int, caret);
        QFETCH(QString, clip);
        QFETCH(QString, edit);
        QLocale::setDefault(QLocale(locale));
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The type is set before the value so that the value is shown and edited in the right form
        // from the start.
        w.edit->setNumericType(TNumericType(type));
        w.edit->setValue(start);
        w.enter();
        if (caret >= 0)
            w.edit->setCursorPosition(caret);
        // Taken after the caret was placed and before the paste, as the text that a refusal must
        // leave untouched.
        const QString before = w.edit->text();
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(w.edit, 'v', Qt::ControlModifier);
        QCOMPARE(w.edit->text(), edit.isEmpty() ? before : edit);
        // The balloon must show for a refused paste and must stay away for an accepted one.
        QCOMPARE(QToolTip::isVisible(), edit.isEmpty());
        w.leave();
        QTEST(double(w.edit->Value()), "value");
        // Unlike a refused key, a refused paste does not spoil the entry: the box is left without
        // a message and keeps its starting value.
        QVERIFY(boxes.requests.isEmpty());
    }

    // Random sessions in every locale users have: after every leave the value is the exact
    // meaning of the text as it stood, or the entry was refused with the message and the old
    // value kept; the text shown reads back as the value.
    void randomSessions_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG", "fa_IR", "bn_BD"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void randomSessions()
    {
        QFETCH(QString, locale);
        const QLocale l(locale);
        QLocale::setDefault(l);
        MessageBox::Recorder boxes;
        int errors = 0;
        // Leaving with a lone minus raises an error instead of a message, so errors are counted as
        // a second kind of refusal.
        const auto handler = InstallExceptionHandler([&](QObject *, const std::exception &) { ++errors; });
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The hash gives each locale its own sequence, and the seed is logged so that a failing
        // session can be matched to it.
        const unsigned seed = 20250117u + unsigned(qHash(locale));
        qInfo("seed %u", seed);
        std::mt19937 random(seed);
        const QString group = l.groupSeparator();
        const QString point = l.decimalPoint();
        // 0, 5 and 9 stand twice, which makes ties and carries more frequent. The locale's own
        // separators join the point and the comma, so in each locale some separator keys fit and
        // others may not.
        const QStringList keys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "5", "9", ".", ",", group, point,
                               " ", "-", "B", "D", "H", "E", "L", "R", "S", "A", "K", "x"};
        const QStringList clips{"1234.5", "$1,234.56", "(4,079.13)", l.toString(1234567.891, 'f', 2),
                                l.toCurrencyString(-98765.4), "-12", "0.5", "7", "1e5", "abc", "12abc34",
                                "250000\t300000", "84\n999", ",", u"\u00bd"_qs, "N/A", ""};
        w.enter();
        // The edit text at the start of the visit, which a refused key brings back on leaving.
        QString entered = w.edit->text();
        QString history;
        for (int step = 0; step < 2500; ++step) {
            // There are 29 keys and 4 extra numbers: two of 33 picks paste and two leave the box.
            // Over 2500 steps that makes about 150 leaves.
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
                // Text, value and both counters are taken before leaving, since the leave may
                // change each of them.
                const QString typed = w.edit->text();
                const long double old = w.edit->Value();
                const qsizetype messages = boxes.requests.size();
                const int errorsBefore = errors;
                w.leave();
                // The last 60 characters of the history go into the failure text, enough to see
                // what led up to it.
                const QString context = QStringLiteral("'%1' after ...%2").arg(typed, history.right(60));
                // A second message in the same action is held back; the focus kept tells the refusal.
                const bool refused = boxes.requests.size() > messages || errors > errorsBefore || w.edit->hasFocus();
                if (refused) {
                    QVERIFY2(w.edit->Value() == old, qPrintable(context));
                    if (w.edit->hasFocus()) {
                        // Two texts are right after a refusal: the typed one when its form was
                        // wrong, or the entry text when a key had been refused.
                        QVERIFY2(w.edit->text() == typed || w.edit->text() == entered, qPrintable(context));
                    }
                } else {
                    // The expected meaning comes from separate helpers and not from the box, so a
                    // mistake in the box cannot hide in the check.
                    const auto ascii = StrictEditText(l, typed, true);
                    // Text that does not pass the strict reading may be accepted in two cases: it
                    // is empty, or it is the entry text left as it was.
                    QVERIFY2(ascii || typed.isEmpty() || typed == entered, qPrintable(context));
                    if (ascii) {
                        const bool digit = std::any_of(ascii->begin(), ascii->end(), [](char c) { return c >= '0' && c <= '9'; });
                        // The 2 matches the box's default decimals. Text without a digit, such as
                        // a lone separator, counts as zero and is not handed to RoundedText().
                        const double meant = digit ? RoundedText(*ascii, 2, true) : 0;
                        QVERIFY2(double(w.edit->Value()) == meant,
                                 qPrintable(context + QStringLiteral(" gave %1").arg(double(w.edit->Value()), 0, 'g', 17)));
                    }
                    // The text shown reads back as the value.
                    QString shown;
                    bool negative = false;
                    for (QChar c : w.edit->text()) {
                        if (c.isDigit() || QString(c) == point)
                            shown += c;
                        else if (c == u'(' || c == u'-' || c == u'\u2212')
                            negative = true;
                    }
                    const auto shownAscii = StrictEditText(l, (negative ? QStringLiteral("-") : QString()) + shown, false);
                    QVERIFY2(shownAscii && RoundedText(*shownAscii, 2, true) == double(w.edit->Value()),
                             qPrintable(w.edit->text()));
                }
                // After an error the focus may have moved away, so the box is entered again in
                // either case. If it kept the focus, this changes nothing.
                w.enter();
                // A refusal leaves the old value, so the old entry text still stands. Just an
                // accepted value gives a new one.
                if (!refused)
                    entered = w.edit->text();
            }
        }
    }

    // A picture groups by threes; the text the box wrote itself reads back in every locale.
    void ownTextReadsBack()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_IN")));
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setNumericType(ntGeneral);
        w.edit->setValue(1234567);
        // The picture groups by threes even in en_IN, where typedValues() expects a typed
        // 1,234,567 to be refused. Left untouched, the text is accepted.
        QCOMPARE(w.edit->text(), QStringLiteral("1,234,567"));
        w.enter();
        w.leave();
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(double(w.edit->Value()), 1234567.0);
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
    }

    void editTextOnEntry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("editText");

        QTest::newRow("parenthesised negative") << "en_US" << int(ntCurrency) << -1234.5 << "-1,234.50";
        QTest::newRow("leading minus") << "de_DE" << int(ntCurrency) << -1234.5 << "-1.234,50";
        // The edit text of a percentage has neither the sign nor parentheses: -0.125 becomes
        // -12.50 with the default two decimals.
        QTest::newRow("percentage") << "en_US" << int(ntPercentage) << -0.125 << "-12.50";
        // The default picture has no decimals, so 2.5 is edited as 3. A visit without typing would
        // therefore store 3.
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

    void pictureMasks()
    {
        TNumEdit edit;
        edit.setNumericType(ntGeneral);
        edit.setDecimals(1);
        edit.setValue(2.5);
        // The picture decides the places, not the one decimal set above. It rounds the tie 2.5 up
        // to 3, where the currency form rounds ties to even.
        QCOMPARE(edit.text(), QStringLiteral("3"));
        edit.setValue(-2);
        // Without a negative mask the positive one is used with a minus in front.
        QCOMPARE(edit.text(), QStringLiteral("-2"));
        edit.Masks().setNegativeMask(QStringLiteral("(#,##0.0)"));
        // Masks() gives access to the box's own masks: changing one there renews the text without
        // a new setValue().
        QCOMPARE(edit.text(), QStringLiteral("(2.0)"));
        edit.Masks().setPositiveMask(QStringLiteral("#,##0.0 'units and far more text'"));
        // The long quoted text is there to reach the length limit; the stored mask has exactly
        // MaxMaskLength characters.
        QCOMPARE(edit.Masks().PositiveMask().size(), TMasks::MaxMaskLength);
        TMasks other;
        other.setZeroMask(QStringLiteral("'none'"));
        edit.setMasks(other);
        edit.setValue(0);
        // The zero mask replaces the number altogether, and its quotes mark literal text that is
        // shown without them.
        QCOMPARE(edit.text(), QStringLiteral("none"));
    }

    void typingLimit()
    {
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setDigits(4);
        w.enter();
        // The limit counts digits: the sign and the separators take none of it.
        typeScript(&edit, QStringLiteral("-1,2.34"));
        // Four digits in seven characters fit the limit of 4. The misplaced comma is no obstacle
        // yet, as the grouping is judged on leaving.
        QCOMPARE(edit.text(), QStringLiteral("-1,2.34"));
        QVERIFY(!QToolTip::isVisible());
        typeScript(&edit, QStringLiteral("A-12.34"));
        QCOMPARE(edit.text(), QStringLiteral("-12.34"));
        // A fifth digit is refused at once, and leaving then refuses the entry.
        typeScript(&edit, QStringLiteral("5"));
        QCOMPARE(edit.text(), QStringLiteral("-12.34"));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Enter the amount as 1,234.56"));
        w.leave();
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY(edit.hasFocus());
        // What was left, -12.34, is a good number, but the refused fifth digit makes the box give
        // up the entry and return to the text from entering.
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QCOMPARE(double(edit.Value()), 0.0);
        // During a visit the typing limit equals Digits. It is back to 0 once the box has really
        // been left, as checked at the end.
        QCOMPARE(edit.TypingLimit(), 4);
        // A paste with more digits than the box holds is refused whole, never cut; thousands
        // separators count as grouping, not as digits.
        edit.selectAll();
        // Five digits against a limit of four; 9,876 below has the same separator but just four
        // digits and fits.
        QGuiApplication::clipboard()->setText(QStringLiteral("98,765"));
        QTest::keyClick(&edit, 'v', Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        QGuiApplication::clipboard()->setText(QStringLiteral("9,876"));
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("9,876"));
        w.leave();
        // Still the one message from before: the earlier refusal does not hang on to the next
        // attempt, and the refused paste adds none.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(edit.TypingLimit(), 0);
        QCOMPARE(double(edit.Value()), 9876.0);
    }

    void inputMethodTakesTheKeyFilter()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Three digits separate the cases below: 12.34 has one too many, 1x2.3 has the right count
        // but a letter, and 12.3 fits.
        w.edit->setDigits(3);
        w.enter();
        // A composed text comes in at once, as a paste does: whole or not at all.
        w.edit->selectAll();
        QInputMethodEvent tooLong;
        tooLong.setCommitString(QStringLiteral("12.34"));
        QApplication::sendEvent(w.edit, &tooLong);
        QCOMPARE(w.edit->text(), QStringLiteral("0.00"));
        QInputMethodEvent letters;
        letters.setCommitString(QStringLiteral("1x2.3"));
        QApplication::sendEvent(w.edit, &letters);
        QCOMPARE(w.edit->text(), QStringLiteral("0.00"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("12.3"));
        QApplication::sendEvent(w.edit, &commit);
        // The refused commits left the selection in place, so this text replaces 0.00 instead of
        // being added to it.
        QCOMPARE(w.edit->text(), QStringLiteral("12.3"));
        w.leave();
        QCOMPARE(double(w.edit->Value()), 12.3);
    }

    void longTextOnEntryStaysWhole()
    {
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setNumericType(ntGeneral);
        edit.Masks().setPositiveMask(QStringLiteral("#,##0.00"));
        edit.setDigits(4);
        edit.setValue(12345.5);
        w.enter();
        // Seven digits stand in a box with a limit of four. The limit holds for what is added;
        // text the box wrote itself is not cut.
        QCOMPARE(edit.text(), QStringLiteral("12,345.50"));
        // Moves the caret behind the text and clears the selection; otherwise the 7 would replace
        // everything and be accepted.
        edit.setCursorPosition(edit.text().size());
        typeScript(&edit, QStringLiteral("7"));
        QCOMPARE(edit.text(), QStringLiteral("12,345.50"));
        w.leave();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(double(edit.Value()), 12345.5);
        // Untouched, the text the box wrote reads back as it was.
        w.enter();
        w.leave();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(double(edit.Value()), 12345.5);
    }

    void refusedValueKeepsFocus()
    {
        MessageBox::Recorder boxes;
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setMin(1);
        edit.setMax(10);
        edit.setValue(5);
        // Validation is switched on last, so the bounds and the starting value are set without a
        // check in between.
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
        // The rejected number stays, fully selected, so the 7 typed next replaces it instead of
        // making 207.
        QCOMPARE(edit.selectedText(), QStringLiteral("20"));
        QCOMPARE(double(edit.Value()), 5.0);
        QCOMPARE(edit.DisplayAlignment(), taLeftJustify);
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        // The visit goes on, so its typing limit, the default twelve digits, stays in force.
        QCOMPARE(edit.TypingLimit(), 12);

        typeScript(&edit, QStringLiteral("7"));
        w.leave();
        QCOMPARE(double(edit.Value()), 7.0);
        QCOMPARE(edit.text(), QStringLiteral("$7.00"));
        // Two attempts to leave but one visit: the second attempt adds the exit and no new enter.
        QCOMPARE(w.events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
        QCOMPARE(edit.DisplayAlignment(), taRightJustify);
        QCOMPARE(boxes.requests.size(), 1);
    }

    void validationSetters()
    {
        MessageBox::Recorder boxes;
        TNumEdit edit;
        int changes = 0;
        edit.OnChange = [&](QObject *) { ++changes; };
        edit.setMax(10);
        edit.setValue(20);
        // A bound alone does nothing; 20 stays above the maximum of 10 until validation is on.
        QCOMPARE(double(edit.Value()), 20.0);
        // Switching validation on with Value above Max puts Min in, silently.
        edit.setMin(2);
        edit.setValidate(true);
        QCOMPARE(double(edit.Value()), 2.0);
        QCOMPARE(edit.text(), QStringLiteral("$2.00"));
        QVERIFY(boxes.requests.isEmpty());
        // A refused value from code keeps the old one.
        edit.setValue(11);
        QCOMPARE(double(edit.Value()), 2.0);
        QCOMPARE(boxes.requests.size(), 1);
        // The same value again: no check, no text.
        changes = 0;
        edit.setValue(2);
        // OnChange stays silent as well, which shows that the text was not set again.
        QCOMPARE(changes, 0);
        QCOMPARE(boxes.requests.size(), 1);
        // Bounds that move past Value carry it along.
        edit.setMin(3);
        QCOMPARE(double(edit.Value()), 3.0);
        // Max is now below Min, and the bound set last decides: the value follows it down to 2.5.
        edit.setMax(2.5);
        QCOMPARE(double(edit.Value()), 2.5);
    }

    void integerViews_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<int>("smallInt");
        QTest::addColumn<int>("longInt");

        // The bounds themselves are outside the small range, and a value outside gives 0 instead
        // of being clamped. The long view still has the number.
        QTest::newRow("small upper bound excluded") << 32767.0 << true << 0 << 32767;
        QTest::newRow("small lower bound excluded") << -32768.0 << true << 0 << -32768;
        QTest::newRow("inside small range") << -32767.0 << true << -32767 << -32767;
        // The long range is tighter at its lower end than the small one: -2147483647 already gives
        // 0, while -32767 above is still inside.
        QTest::newRow("long lower bound excluded") << -2147483647.0 << true << 0 << 0;
        QTest::newRow("long upper bound excluded") << 2147483647.0 << true << 0 << 0;
        QTest::newRow("inside long range") << 2147483646.0 << true << 0 << 2147483646;
        // With rounding on, the tie 2.5 goes to the even 2. With it off, -2.7 loses its fraction
        // and gives -2, not -3.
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
        // The plain text has no symbol and uses a minus, like the edit text of a visit.
        QCOMPARE(edit.GetPlainText(), QStringLiteral("-1,234.50"));
        // The fraction goes and -1234 is left, which cutting and rounding half to even would both
        // give.
        QCOMPARE(edit.GetAsWhole(), -1234.0);
        QCOMPARE(edit.GetAsReal(), -1234.5);
        // Too large to display, but stored.
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, edit.setValue(1.7e38L));
        // The real view answers 0 for a number this large instead of the stored value.
        QCOMPARE(edit.GetAsReal(), 0.0);
    }

    void conversionErrorKeepsValue()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        TNumEdit &edit = *w.edit;
        edit.setValue(42);
        QStringList errors;
        const auto handler = InstallExceptionHandler(
            [&](QObject *sender, const std::exception &e) {
                // Counts just conversion errors that come from this box, so another error cannot
                // pass for the expected one.
                if (sender == &edit && dynamic_cast<const EConvertError *>(&e))
                    errors << QString::fromUtf8(e.what());
            });
        w.events.clear();
        w.enter();
        // A lone minus is no number; a paste that would make none is refused.
        QGuiApplication::clipboard()->setText(QStringLiteral("1.2.3"));
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("42.00"));
        QTest::keyClick(&edit, Qt::Key_Minus);
        // The minus replaced the selected 42.00. It has to be allowed while typing, since it
        // starts a negative number; whether a number followed is settled on leaving.
        QCOMPARE(edit.text(), QStringLiteral("-"));
        w.leave();

        QCOMPARE(errors.size(), 1);
        QCOMPARE(double(edit.Value()), 42.0);
        // Unlike a refusal with a message, the error ends the visit: limit, display text and
        // alignment are back as checked below, but OnExit is not called.
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        QCOMPARE(edit.TypingLimit(), 0);
        QCOMPARE(edit.text(), QStringLiteral("$42.00"));
        QCOMPARE(edit.DisplayAlignment(), taRightJustify);
        // The next visit works as usual.
        w.enter();
        typeScript(&edit, QStringLiteral("8"));
        w.leave();
        QCOMPARE(double(edit.Value()), 8.0);
    }

    void failingEnterHandlerStillSwitchesFaces()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        int errors = 0;
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &) { ++errors; });
        // Replaces the recording handler of Window, so w.events stays without an enter in this
        // test.
        w.edit->OnEnter = [](QObject *) { throw Exception(QStringLiteral("enter")); };
        w.enter();
        // Kept in a variable so that the alignment during the visit is read before leaving changes
        // it.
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
        // The window is inactive, so the box gets no focus-out event, and the log still holds just
        // the enter.
        w.other->setFocus();
        QCOMPARE(w.events, QStringList{QStringLiteral("enter")});
        // Reactivation is what makes the box notice that the focus has gone. It then ends the
        // visit as a normal leave and reads the typed 12.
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
        // A limit different from the default 0 shows whether the box puts back its own old limit
        // after the visit.
        w.edit->setTypingLimit(5);
        w.enter();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Moves the focus while the window is inactive, so both visits change hands during the
        // activation below.
        second->setFocus();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(second->hasFocus());
        QCOMPARE(w.edit->TypingLimit(), 5);
        w.leave();
        // Back to the second box's own 0. One saved limit shared by both boxes could have given it
        // the 5 of the first.
        QCOMPARE(second->TypingLimit(), 0);
    }

    void moreIntegerDigitsThanDigitsSurviveAVisit()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Fourteen digits before the decimal separator, more than the twelve of Digits. The limit
        // does not shorten a value set from code, and the untouched text reads back whole.
        w.edit->setValue(1e13L);
        QCOMPARE(w.edit->text(), QStringLiteral("$10,000,000,000,000.00"));
        w.enter();
        w.leave();
        QCOMPARE(double(w.edit->Value()), 1e13);
    }

    void tooLargeForDisplayIsAnArithmeticError()
    {
        TNumEdit edit;
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, edit.setValue(1e18L));
        // The value is stored before the text is formatted, so the failed formatting leaves the
        // new value together with the old text.
        QCOMPARE(double(edit.Value()), 1e18);
        QCOMPARE(edit.text(), QStringLiteral("$0.00"));
    }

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
        // Return reaches the dialog and accepts it while the box keeps the focus, so the text is
        // still the typed 5 and not $5.00.
        QCOMPARE(edit->text(), QStringLiteral("5"));
    }

    void displayFaceIsRightAligned()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.edit->setValue(5);
        // The box must be much wider than the short text, so that the text lies clearly in one
        // half.
        w.edit->resize(200, w.edit->height());
        // The ink of the text sits in the right half unfocused, in the left half focused.
        auto inkCentre = [&w] {
            const QImage image = w.edit->grab().toImage();
            // Takes the background from a point near the top edge in the middle, above the text.
            const QRgb base = image.pixel(image.width() / 2, 2);
            qint64 sum = 0;
            qint64 count = 0;
            for (int y = 4; y < image.height() - 4; ++y) {
                for (int x = 4; x < image.width() - 4; ++x) {
                    // Ink is what is clearly darker than the background, by more than 80 of 255
                    // grey levels. The loops leave out 4 pixels on each side, which keeps the
                    // frame from counting.
                    if (qGray(image.pixel(x, y)) < qGray(base) - 80) {
                        sum += x;
                        ++count;
                    }
                }
            }
            // The mean position as a share of the image width, which makes it independent of the
            // screen's pixel ratio. Without ink the result is -1 instead of a division by zero.
            return count ? double(sum) / count / image.width() : -1.0;
        };
        QVERIFY(inkCentre() > 0.6);
        w.enter();
        // Entering selects the text, and the highlight would count in the measurement along with
        // the letters.
        w.edit->deselect();
        QVERIFY(inkCentre() < 0.4);
    }
};

// The class has Q_OBJECT in a source file, so the output of moc has to be included after it, as
// done below.
MRT_TEST_MAIN(TestNumEdit)
#include "tst_num_edit.moc"
