#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/radio_click.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include <memory>

namespace {

// The value a number box of either kind holds.
double BoxValue(QLineEdit *edit)
{
    if (auto *money = qobject_cast<TNumEdit *>(edit))
        return double(money->Value());
    return qobject_cast<TFnpNumericEdit *>(edit)->Value();
}

} // namespace

// The program on the desktops of its users: every locale below, with the C library's locale set
// as the session sets it, starts with its start values in the locale's own form, calculates all
// four tables, and keeps a value typed into any box through a visit of the focus.
class tst_Locales : public QObject
{
    Q_OBJECT

private slots:
    void locales_data();
    void startValues_data() { locales_data(); }
    void startValues();
    void everyMode_data() { locales_data(); }
    void everyMode();
    void roundTrip_data();
    void roundTrip();
    void asciiDigitsTyped_data();
    void asciiDigitsTyped();
    void numberForms_data();
    void numberForms();
    void switchAwayFromATextOutOfForm();
    void everyLocaleQtKnows();

private:
    void open(const QString &name);
    void switchMode(int mode);

    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

void tst_Locales::locales_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG", "fa_IR", "bn_BD", "C"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Locales::open(const QString &name)
{
    // The recorder of the row before goes first: recorders nest, so a new one made while the
    // old one lives would hand the seam back to the desktop when the old one goes.
    w.reset();
    boxes.reset();
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(name));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_Locales::switchMode(int mode)
{
    ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
}

// Types text as a keyboard of the locale would: characters beyond Latin-1 come as key events
// that carry their text, as an Arabic layout sends its decimal separator.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The C library's locale of the row's desktop; C runs under C.UTF-8.
#define USE_DESKTOP_LOCALE(name)                                                                   \
    const QByteArray desktop_ = (name == QLatin1String("C") ? QStringLiteral("C") : name).toLatin1() + ".UTF-8"; \
    SystemLocale system_(desktop_.constData());                                                    \
    if (!system_.installed())                                                                      \
        QFAIL(qPrintable(QStringLiteral("The locale %1 is not installed here: run scripts/install-deps.sh") \
                             .arg(QString::fromLatin1(desktop_))));

void tst_Locales::startValues()
{
    QFETCH(QString, locale);
    USE_DESKTOP_LOCALE(locale);
    open(locale);

    // Qt's own texts for the locale are the reference.
    const QLocale l(locale);
    // The loan box has the focus and shows the bare number, grouped as the locale groups.
    QCOMPARE(Child<TNumEdit>(w.get(), "edtLoan")->text(), l.toString(100000.0, 'f', 2));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->text(), l.toString(360));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->text(), l.toString(8.75, 'f', 3));
    QCOMPARE(Child<TNumEdit>(w.get(), "edtPayment")->text(), l.toCurrencyString(786.7, QString(), 2));
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), u' ' + l.toCurrencyString(786.7, QString(), 2));
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(0, 6), u' ' + l.toCurrencyString(100000.0, QString(), 0));
    QVERIFY2(boxes->requests.isEmpty(), qPrintable(boxes->requests.value(0).text));
}

void tst_Locales::everyMode()
{
    QFETCH(QString, locale);
    USE_DESKTOP_LOCALE(locale);
    open(locale);

    const QLocale l(locale);
    const QStringList centres{u' ' + l.toCurrencyString(786.7, QString(), 2),
                              u' ' + l.toCurrencyString(100000.0, QString(), 0),
                              u' ' + l.toString(8.75, 'f', 3) + u'%', u' ' + l.toString(360.0, 'f', 2)};
    for (int mode : {1, 2, 3, 0}) {
        switchMode(mode);
        QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), centres.at(mode));
        // The focus visits of the switch leave every value as it was.
        QCOMPARE(double(Child<TNumEdit>(w.get(), "edtLoan")->Value()), 100000.0);
        QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->Value(), 8.75);
        QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), 360.0);
        QCOMPARE(double(Child<TNumEdit>(w.get(), "edtPayment")->Value()), 786.7);
    }
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(1, 0), QStringLiteral("  ") + l.toString(7.25) + u'%');
    QVERIFY2(boxes->requests.isEmpty(), qPrintable(boxes->requests.value(0).text));
}

void tst_Locales::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("digits"); // "." for the locale's decimal separator
    QTest::addColumn<double>("value");

    for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG", "fa_IR", "bn_BD", "C"}) {
        const QString locale = QString::fromLatin1(name);
        QTest::addRow("%s loan", name) << locale << 0 << "edtLoan" << "123456.78" << 123456.78;
        QTest::addRow("%s term", name) << locale << 0 << "edtTerm" << "240" << 240.0;
        QTest::addRow("%s rate", name) << locale << 0 << "edtInterest" << "6.125" << 6.125;
        QTest::addRow("%s payment", name) << locale << 1 << "edtPayment" << "1234.5" << 1234.5;
    }
}

// Type the value, leave, come back and leave again: the value stays.
void tst_Locales::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, digits);
    QFETCH(double, value);
    USE_DESKTOP_LOCALE(locale);
    open(locale);
    if (mode != 0)
        switchMode(mode);

    const QLocale l(locale);
    QLineEdit *edit = Child<QLineEdit>(w.get(), box.toLatin1().constData());
    QString typed = digits;
    typed.replace(u'.', l.decimalPoint());

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(BoxValue(edit), value);
    const QString shown = edit->text();
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(BoxValue(edit), value);
    QCOMPARE(edit->text(), shown);
    QVERIFY2(boxes->requests.isEmpty(), qPrintable(boxes->requests.value(0).text));
}

void tst_Locales::asciiDigitsTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("ar_EG") << "ar_EG";
    QTest::newRow("fa_IR") << "fa_IR";
    QTest::newRow("bn_BD") << "bn_BD";
}

// Most keyboards type ASCII digits; the boxes show them in the locale's digits.
void tst_Locales::asciiDigitsTyped()
{
    QFETCH(QString, locale);
    USE_DESKTOP_LOCALE(locale);
    open(locale);

    const QLocale l(locale);
    auto *edtTerm = Child<TFnpNumericEdit>(w.get(), "edtTerm");
    edtTerm->setFocus(Qt::TabFocusReason);
    typeText(edtTerm, QStringLiteral("240"));
    QCOMPARE(edtTerm->text(), l.toString(240));
    QTest::keyClick(edtTerm, Qt::Key_Tab);
    QCOMPARE(edtTerm->Value(), 240.0);
    auto *edtInterest = Child<TFnpNumericEdit>(w.get(), "edtInterest");
    typeText(edtInterest, QStringLiteral("7") + l.decimalPoint() + QStringLiteral("5"));
    QCOMPARE(edtInterest->text(), l.toString(7.5, 'f', 3));
    QTest::keyClick(edtInterest, Qt::Key_Tab);
    QCOMPARE(edtInterest->Value(), 7.5);
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(0, 0), QStringLiteral(" Loan / Rate"));
    QVERIFY2(boxes->requests.isEmpty(), qPrintable(boxes->requests.value(0).text));
}

void tst_Locales::numberForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("paste"); // through the clipboard, otherwise typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value"); // after Tab; a refused text leaves the start value
    QTest::addColumn<QString>("message"); // the one message on Tab, empty for none
    QTest::addColumn<bool>("pasteRefused"); // the paste leaves the text as it was
    QTest::addColumn<QString>("centre"); // the table's centre cell after Tab, empty: not checked

    const auto row = [](const char *name, const char *locale, const char *box, bool paste, const QString &input,
                        double value, const QString &message = {}, bool refused = false, int mode = 0,
                        const QString &centre = {}) {
        QTest::newRow(name) << QString::fromLatin1(locale) << mode << QString::fromLatin1(box) << paste << input
                            << value << message << refused << centre;
    };
    const bool typed = false;
    const bool pasted = true;
    const double loan = 100000;
    const double rate = 8.75;

    row("en_US loan typed in threes", "en_US", "edtLoan", typed, "250,000.00", 250000);
    row("en_US loan pasted with its symbol", "en_US", "edtLoan", pasted, "$250,000.00", 250000);
    row("en_US loan pasted in German form refused", "en_US", "edtLoan", pasted, "250.000,50", loan, {}, true);
    row("en_US loan typed out of groups", "en_US", "edtLoan", typed, "25,00.00", loan, "Enter the amount as 1,234.56");
    row("en_US rate comma as the decimal key", "en_US", "edtInterest", typed, "6,5", 6.5);
    row("en_US months comma refused", "en_US", "edtTerm", typed, "24,0", 360, "Enter the number as 1234");
    row("en_US months pasted grouped refused", "en_US", "edtTerm", pasted, "1,000", 360, {}, true);

    row("de_DE rate point as the decimal key", "de_DE", "edtInterest", typed, "6.5", 6.5, {}, false, 0,
        u" 632,07\u00a0€"_qs);
    row("de_DE loan one and a half typed", "de_DE", "edtLoan", typed, "1,5", 1.5);
    row("de_DE rate pasted point", "de_DE", "edtInterest", pasted, "6.5", 6.5);
    row("de_DE rate pasted two separators refused", "de_DE", "edtInterest", pasted, "1.234,5", rate, {}, true);
    row("de_DE rate pasted more places refused", "de_DE", "edtInterest", pasted, "6,1255", rate, {}, true);
    row("de_DE months point refused", "de_DE", "edtTerm", typed, "24.0", 360, "Enter the number as 1234");
    row("de_DE loan typed grouped", "de_DE", "edtLoan", typed, "250.000", 250000);
    row("de_DE loan typed 1.5", "de_DE", "edtLoan", typed, "1.5", loan, "Enter the amount as 1.234,56");
    row("de_DE loan pasted 1.5 refused", "de_DE", "edtLoan", pasted, "1.5", loan, {}, true);
    row("de_DE loan pasted grouped", "de_DE", "edtLoan", pasted, "250.000,50", 250000.5);
    row("de_DE loan pasted in US form refused", "de_DE", "edtLoan", pasted, "250,000.00", loan, {}, true);
    row("de_DE payment typed 1.5", "de_DE", "edtPayment", typed, "1.5", 786.7, "Enter the amount as 1.234,56", false, 1);

    row("fr_FR loan typed blanks", "fr_FR", "edtLoan", typed, "250 000,50", 250000.5);
    row("fr_FR loan typed point refused", "fr_FR", "edtLoan", typed, "1234.5", loan, u"Enter the amount as 1\u202f234,56"_qs);
    row("fr_FR loan pasted no-break blanks", "fr_FR", "edtLoan", pasted, u"250\u00a0000,50"_qs, 250000.5);
    row("fr_FR loan pasted narrow blanks", "fr_FR", "edtLoan", pasted, u"250\u202f000,50"_qs, 250000.5);
    row("fr_FR loan typed out of groups", "fr_FR", "edtLoan", typed, "2 50", loan, u"Enter the amount as 1\u202f234,56"_qs);
    row("fr_FR rate point as the decimal key", "fr_FR", "edtInterest", typed, "6.5", 6.5);

    row("de_CH loan typed apostrophe", "de_CH", "edtLoan", typed, "250'000.50", 250000.5);
    row("de_CH loan pasted typographic apostrophe", "de_CH", "edtLoan", pasted, u"250\u2019000.50"_qs, 250000.5);
    row("de_CH loan pasted in German form refused", "de_CH", "edtLoan", pasted, "250.000,50", loan, {}, true);
    row("de_CH loan typed out of groups", "de_CH", "edtLoan", typed, u"25\u201900"_qs, loan, u"Enter the amount as 1\u2019234.56"_qs);
    row("de_CH rate comma as the decimal key", "de_CH", "edtInterest", typed, "6,5", 6.5);

    row("en_IN loan typed in lakhs", "en_IN", "edtLoan", typed, "12,34,567.89", 1234567.89);
    row("en_IN loan pasted in lakhs", "en_IN", "edtLoan", pasted, u"\u20b912,34,567.89"_qs, 1234567.89);
    row("en_IN loan typed in threes", "en_IN", "edtLoan", typed, "1,234,567.89", loan, "Enter the amount as 1,234.56");
    row("en_IN loan pasted in threes refused", "en_IN", "edtLoan", pasted, "1,234,567.89", loan, {}, true);

    row("ar_EG rate Latin point", "ar_EG", "edtInterest", typed, "6.5", 6.5);
    row("ar_EG months Latin point refused", "ar_EG", "edtTerm", typed, "24.0", 360, u"Enter the number as \u0661\u0662\u0663\u0664"_qs);
    row("ar_EG loan Latin point refused", "ar_EG", "edtLoan", typed, "1234.5", loan,
        u"Enter the amount as \u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0666"_qs);
    row("ar_EG loan typed in its own form", "ar_EG", "edtLoan", typed, u"250\u066c000\u066b50"_qs, 250000.5);
    row("ar_EG loan pasted in Arabic-Indic digits", "ar_EG", "edtLoan", pasted,
        u"\u0662\u0665\u0660\u066c\u0660\u0660\u0660\u066b\u0665\u0660"_qs, 250000.5);
    row("ar_EG loan pasted in Latin form refused", "ar_EG", "edtLoan", pasted, "250,000.00", loan, {}, true);
    row("ar_EG loan typed out of groups", "ar_EG", "edtLoan", typed, u"25\u066c00"_qs, loan,
        u"Enter the amount as \u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0666"_qs);
}

// A number typed or pasted into a box and the box left with Tab: it is read in the locale's
// form or refused whole, never read another way.
void tst_Locales::numberForms()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(bool, pasteRefused);
    USE_DESKTOP_LOCALE(locale);
    open(locale);
    if (mode != 0)
        switchMode(mode);

    QLineEdit *edit = Child<QLineEdit>(w.get(), box.toLatin1().constData());
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const QString before = edit->text();
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text() == before, pasteRefused);
    } else {
        typeText(edit, input);
    }
    QTest::keyClick(edit, Qt::Key_Tab);
    QTEST(BoxValue(edit), "value");
    QFETCH(QString, centre);
    if (!centre.isEmpty())
        QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), centre);
    QCOMPARE(boxes->requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(boxes->requests.front().text, message);
        QVERIFY(edit->hasFocus());
    } else {
        QVERIFY(!edit->hasFocus());
    }
}

// A click on another mode while the loan box holds "1.5" on a German desktop: one message, and
// the box, put out of sight by the switch, keeps the amount it held.
void tst_Locales::switchAwayFromATextOutOfForm()
{
    USE_DESKTOP_LOCALE(QStringLiteral("de_DE"));
    open(QStringLiteral("de_DE"));
    auto *loan = Child<TNumEdit>(w.get(), "edtLoan");
    loan->setFocus(Qt::TabFocusReason);
    typeText(loan, QStringLiteral("1.5"));
    ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), 1);
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.front().text, QStringLiteral("Enter the amount as 1.234,56"));
    QCOMPARE(double(loan->Value()), 100000.0);
    QVERIFY(!loan->isVisible());
    QCOMPARE(loan->text(), QStringLiteral("100.000,00\u00a0€"));
}

// Beyond the table: in every locale Qt knows, the window starts and calculates the four tables
// without a message. Not shown, to keep this quick; the rows above cover the focus visits.
void tst_Locales::everyLocaleQtKnows()
{
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(all.size() > 100);
    MessageBox::Recorder recorder;
    for (const QLocale &l : all) {
        TfrmMain window(l);
        for (int mode : {2, 3, 1, 0})
            Child<TRadioGroup>(&window, "rgCalculate")->setItemIndex(mode);
        QVERIFY2(recorder.requests.isEmpty(), qPrintable(l.name() + u' ' + recorder.requests.value(0).text));
        QCOMPARE(double(Child<TNumEdit>(&window, "edtLoan")->Value()), 100000.0);
        QCOMPARE(Child<TFnpNumericEdit>(&window, "edtInterest")->Value(), 8.75);
        QCOMPARE(Child<TFnpNumericEdit>(&window, "edtTerm")->Value(), 360.0);
        QCOMPARE(Child<TStringAlignGrid>(&window, "grdLS")->Cells(4, 6),
                 u' ' + l.toCurrencyString(786.7, QString(), 2));
    }
}

MRT_TEST_MAIN(tst_Locales)
#include "tst_locales.moc"
