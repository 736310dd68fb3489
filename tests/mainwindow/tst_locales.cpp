#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/system_locale.h"
#include "tests/support/radio_click.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QLocale>

#include <memory>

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
    QLineEdit *edit = w->findChild<QLineEdit *>(box);
    QString typed = digits;
    typed.replace(u'.', l.decimalPoint());
    auto valueOf = [&] {
        if (auto *money = qobject_cast<TNumEdit *>(edit))
            return double(money->Value());
        return qobject_cast<TFnpNumericEdit *>(edit)->Value();
    };

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(valueOf(), value);
    const QString shown = edit->text();
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(valueOf(), value);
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
