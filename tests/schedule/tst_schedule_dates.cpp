/*
 * Checks that a schedule's dates carry a four-digit year in the locale's order, in the window's
 * grid, label and date box and in the texts made for print. QTest runs a test once for each row of
 * its data function, and QFETCH takes the row's values by column name. The window is built over a
 * fixed clock, so the expected dates follow from one known day: 360 monthly payments from 1
 * January 2027 end on 1 December 2056.
 */
#include "calc/amortization.h"
#include "platform/core/date_text.h"
#include "platform/print/report.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_texts.h"
#include "schedule/schedule_window.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/test_main.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

// Every date of the schedule, on screen, in print and in the footer, in the locale's order with
// the year in full: a thirty-year loan must not read "12/1/56".

namespace {

// The window proposes the first payment a month after this day, which gives the 1 January 2027 in
// the rows below.
const QDate Today(2026, 12, 1);

AmortizationTerms Loan()
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 360;
    return terms;
}

// Asks the model and not the painted view, so payment 360 can be read without scrolling to it.
QString Cell(const QTableView *view, int row, int column)
{
    const QAbstractItemModel *model = view->model();
    return model->data(model->index(row, column)).toString();
}

} // namespace

class tst_ScheduleDates : public QObject
{
    Q_OBJECT

private slots:
    void fullYearInEveryLocale_data();
    void fullYearInEveryLocale();
    void typedDateWithItsYear_data();
    void typedDateWithItsYear();
};

void tst_ScheduleDates::fullYearInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // The last date lies 359 months after the first, not 360: 29 years and 11 months from January
    // 2027 is December 2056.
    QTest::newRow("en_US") << "en_US" << "M/d/yyyy" << "1/1/2027" << "12/1/2056";
    QTest::newRow("de_DE") << "de_DE" << "dd.MM.yyyy" << "01.01.2027" << "01.12.2056";
    QTest::newRow("fr_FR, already in full") << "fr_FR" << "dd/MM/yyyy" << "01/01/2027" << "01/12/2056";
    // Arabic-Indic digits, each part followed by a right-to-left mark.
    QTest::newRow("ar_EG") << "ar_EG" << QString::fromUtf8("d\u200f/M\u200f/yyyy")
                           << QString::fromUtf8("\u0661\u200f/\u0661\u200f/\u0662\u0660\u0662\u0667")
                           << QString::fromUtf8("\u0661\u200f/\u0661\u0662\u200f/\u0662\u0660\u0665\u0666");
    QTest::newRow("en_IN") << "en_IN" << "dd/MM/yyyy" << "01/01/2027" << "01/12/2056";
    // Quoted text stays as it is.
    QTest::newRow("bg_BG, with a quoted suffix") << "bg_BG" << QString::fromUtf8("d.MM.yyyy '\u0433'.")
                                                 << QString::fromUtf8("1.01.2027 \u0433.")
                                                 << QString::fromUtf8("1.12.2056 \u0433.");
    QTest::newRow("ko_KR, year first") << "ko_KR" << "yyyy. M. d." << "2027. 1. 1." << "2056. 12. 1.";
}

void tst_ScheduleDates::fullYearInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QLocale regional(locale);
    QCOMPARE(FullYearDateFormat(regional), format);

    TfrmSchedule window(Loan(), regional, FixedClock(Today));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *grid = Child<QTableView>(&window, "grdSchedule");
    QCOMPARE(Cell(grid, 0, 1), first);
    // Rows count from 0, so row 359 is payment 360; column 1 holds the date.
    QCOMPARE(Cell(grid, 359, 1), last);
    QVERIFY2(Child<QLabel>(&window, "lblDates")->text().contains(first), qPrintable(first));
    QVERIFY2(Child<QLabel>(&window, "lblDates")->text().contains(last), qPrintable(last));
    QCOMPARE(Child<QDateEdit>(&window, "dteFirstPayment")->text(), first);

    // The printed schedule's lines and its footer's print date.
    const AmortizationTerms terms = window.terms();
    const AmortizationSchedule schedule = Amortize(terms);
    QVERIFY(DatesText(terms, schedule, regional).contains(last));
    // The comparison is exact: printed at midnight, the text must end with the date and show no
    // time after it.
    QCOMPARE(ReportDateTimeText(regional, QDateTime(QDate(2027, 1, 1), QTime(0, 0))),
             QStringLiteral("Printed at ") + first);
}

void tst_ScheduleDates::typedDateWithItsYear_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // The parts stand in the order the locale's box takes them. 359 months after 15 March 2027 is
    // 15 February 2057.
    QTest::newRow("en_US") << "en_US" << QStringList{"3", "15", "2027"} << "3/15/2027" << "2/15/2057";
    QTest::newRow("de_DE") << "de_DE" << QStringList{"15", "03", "2027"} << "15.03.2027" << "15.02.2057";
}

// The user types the first payment's date as digits, the box moving on as each part is full,
// the year in full as the box shows it.
void tst_ScheduleDates::typedDateWithItsYear()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, sections);
    QFETCH(QString, first);
    QFETCH(QString, last);
    TfrmSchedule window(Loan(), QLocale(locale), FixedClock(Today));
    window.show();
    // Waits for an active window, not merely an exposed one, because the typed keys need keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *date = Child<QDateEdit>(&window, "dteFirstPayment");
    date->setFocus(Qt::TabFocusReason);
    // No separators are typed, so the box has to step to the next part by itself. Checking after
    // each part shows which one went astray, before the later digits change the text again.
    for (const QString &section : sections) {
        QTest::keyClicks(date, section);
        QVERIFY2(date->text().contains(section), qPrintable(date->text()));
    }
    // Tab inside a date box moves to its next part first. Focus leaves on this one Tab because the
    // year, last in both locales, is the current part.
    QTest::keyClick(date, Qt::Key_Tab);
    QVERIFY(!date->hasFocus());
    QCOMPARE(date->date(), QDate(2027, 3, 15));
    const auto *grid = Child<QTableView>(&window, "grdSchedule");
    QCOMPARE(Cell(grid, 0, 1), first);
    QCOMPARE(Cell(grid, 359, 1), last);
}

MRT_TEST_MAIN(tst_ScheduleDates)
#include "tst_schedule_dates.moc"
