/*
 * Prints the amortization report to a PDF and reads the pages back as text, so the checks cover
 * what lands on paper and not just what the report object holds. A test fills a report with
 * setData, sets its page layout, calls Prepare and then writes the file; the page count is known
 * once Prepare has run. The print time is fixed through the clock handed to the report. The
 * figures are those of one loan, 100,000 at 8.75% over 360 months, with or without 100 more a
 * month, except in the layout test, which loads the loan with extras and rate changes.
 */
#include "calc/amortization.h"
#include "platform/print/report.h"
#include "platform/print/report_progress.h"
#include "schedule/schedule_report.h"
#include "tests/support/pdf_text.h"
#include "tests/support/report_pdf.h"
#include "tests/support/test_main.h"

#include <QBuffer>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

namespace {

// Handed to the reports as their clock, so that the footer's print time does not depend on when
// the test runs.
const QDateTime FixedTime(QDate(2026, 12, 22), QTime(6, 43, 53));
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

// Half an inch off the top and bottom of an 11 inch sheet leaves the 10 inches on which the page
// counts below rest.
QPageLayout Letter()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5),
                       QPageLayout::Inch);
}

// The plain schedule is computed before the monthly extra is set, so the two differ by that extra
// alone. With an extra of 0 both come from the same figures.
ScheduleReportData Data(double monthlyExtra)
{
    ScheduleReportData data;
    data.terms.principal = 100000;
    data.terms.annualPercent = 8.75;
    data.terms.months = 360;
    data.terms.firstDate = QDate(2027, 1, 1);
    data.plain = Amortize(data.terms);
    data.terms.monthlyExtra = monthlyExtra;
    data.schedule = Amortize(data.terms);
    return data;
}

// The report written as a PDF, read back page by page.
QStringList PrintedPages(TQRSchedule &report, QTemporaryDir &folder)
{
    const QString file = folder.filePath(QStringLiteral("schedule.pdf"));
    // A failed write gives an empty list, so callers check the number of pages before they take
    // one by index.
    if (!WriteReportPdf(report.Rep, file))
        return {};
    return PdfPages(file);
}

} // namespace

class tst_ScheduleReport : public QObject
{
    Q_OBJECT

private slots:
    void pagesOfThePlainSchedule_data();
    void pagesOfThePlainSchedule();
    void titleWithTheSavingsOfExtras();
    void everyPaymentOnceInOrder();
    void printedTextsHoldTheirPlaces_data();
    void printedTextsHoldTheirPlaces();
    void totalsByYearAsTheViewShowsThem();
};

// Page sizes and locales vary because both decide what wraps: the same amounts are longer with a
// currency sign after them, and A4 is narrower than Letter.
void tst_ScheduleReport::printedTextsHoldTheirPlaces_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<bool>("rateChanges");
    QTest::newRow("en_US on Letter") << UnitedStates << QPageSize::Letter << false;
    QTest::newRow("en_US on A4") << UnitedStates << QPageSize::A4 << false;
    QTest::newRow("de_DE on A4") << Germany << QPageSize::A4 << false;
    QTest::newRow("fr_FR on A4") << QLocale(QLocale::French, QLocale::France) << QPageSize::A4 << false;
    QTest::newRow("es_ES on A4") << QLocale(QLocale::Spanish, QLocale::Spain) << QPageSize::A4 << false;
    // The rate's column makes room for itself beside amounts of millions.
    QTest::newRow("en_US on Letter, rates that change") << UnitedStates << QPageSize::Letter << true;
    QTest::newRow("de_DE on A4, rates that change") << Germany << QPageSize::A4 << true;
    QTest::newRow("fr_FR on A4, rates that change") << QLocale(QLocale::French, QLocale::France) << QPageSize::A4 << true;
}

void tst_ScheduleReport::printedTextsHoldTheirPlaces()
{
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(bool, rateChanges);
    // Many extras and a long loan line: what wraps must stay inside the margins and off the rows.
    ScheduleReportData data = Data(100);
    if (rateChanges) {
        data.terms.principal = 2500000;
        // Two changes are given by payment number alone, and the third carries a date as well, so
        // both forms are printed.
        data.terms.rateChanges = {RateChange(61, 7.125), RateChange(121, 10.375), RateChange(2, 6.5, QDate(2040, 3, 1))};
    }
    data.terms.yearlyExtra = 2500;
    // Months 12, 24 and so on to 120 make ten one-off extras, enough for a long line under the
    // title.
    for (int month = 12; month <= 120; month += 12)
        data.terms.oneOffExtras.push_back(OneOffExtra(month, 1234.56));
    data.terms.interestOnlyMonths = 12;
    data.terms.amortizationMonths = 480;
    // The schedules that Data made belong to the loan before these changes, so both are computed
    // again once the last term is set.
    data.plain = Amortize(data.terms);
    data.schedule = Amortize(data.terms);
    TQRSchedule report([] { return FixedTime; });
    report.setData(data, locale);
    report.Rep.PageLayout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(0, 10, 0, 10), QPageLayout::Millimeter);
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.pdf"));
    QVERIFY(WriteReportPdf(report.Rep, file));
    // A third of an inch at each edge: the bands' sides and the page's margins top and bottom.
    const QStringList faults = PdfLayoutFaults(file, 24);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // One entry of word boxes a page: the check for faults has then seen as many pages as the
    // report prepared.
    QCOMPARE(PdfWordBoxes(file).size(), report.Rep.PageCount());
    // The rate texts must be filled exactly when rates change. Left filled for a fixed rate, they
    // would take room that the other columns need.
    QCOMPARE(report.lblRateChanges->text.isEmpty(), !rateChanges);
    QCOMPARE(report.lblHeading[9]->text.isEmpty(), !rateChanges);
}

void tst_ScheduleReport::totalsByYearAsTheViewShowsThem()
{
    ScheduleReportData data = Data(0);
    // Chosen in the data before setData, which takes it over together with the schedules.
    data.totalsBy = YearKind::Calendar;
    TQRSchedule report([] { return FixedTime; });
    report.setData(data, UnitedStates);
    report.Rep.PageLayout = Letter();
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    const QStringList pages = PrintedPages(report, folder);
    // Thirty yearly lines fit on one page, where the same loan's single payments take seven.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(LineOf({"Year", "From", "To", "Payments", "Paid", "Interest", "Principal", "Extra", "Balance"})),
             qPrintable(pages[0]));
    // A line a year, as many as the window's totals, and no line a payment.
    QVERIFY2(pages[0].contains(QRegularExpression(QStringLiteral("^\\s*2027\\s+1/1/2027\\s+12/1/2027\\s+12\\s+\\$9,440\\.40\\s"),
                                                  QRegularExpression::MultilineOption)),
             qPrintable(pages[0]));
    // Payment 360 would start a line with its number and date; finding none shows that the totals
    // replace the payments.
    QVERIFY2(!pages[0].contains(QRegularExpression(QStringLiteral("^\\s*360\\s+12/1/2056\\s"), QRegularExpression::MultilineOption)),
             qPrintable(pages[0]));
}

void tst_ScheduleReport::pagesOfThePlainSchedule_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pageLoan");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QString>("page");

    // The last payment is 97 cents above the regular 786.70, since it clears what rounding to
    // cents has left: interest of 5.70 on the remaining 781.97 makes 787.67.
    QTest::newRow("en_US") << UnitedStates
                           << QStringLiteral("Amortization Schedule: $100,000.00 at 8.75% over 360 months, $786.70 a month")
                           << QStringList{"360", "12/1/2056", "$787.67", "$5.70", "$781.97", "$0.00", "$183,212.97", "$100,000.00"}
                           << QStringLiteral("Page ");
    // The PDF reads back the blank before the percent sign as a plain one.
    QTest::newRow("de_DE") << Germany
                           << QStringLiteral("Amortization Schedule: 100.000,00 € at 8,75 % over 360 months, 786,70 € a month")
                           << QStringList{"360", "01.12.2056", "787,67 €", "5,70 €", "781,97 €", "0,00 €", "183.212,97 €", "100.000,00 €"}
                           << QStringLiteral("Page ");
}

void tst_ScheduleReport::pagesOfThePlainSchedule()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pageLoan);
    QFETCH(QStringList, lastRow);

    TQRSchedule report([] { return FixedTime; });
    report.setData(Data(0), locale);
    report.Rep.PageLayout = Letter();
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    // 10 inches of printing area: the payments under the title, 55 on each later page.
    QCOMPARE(report.Rep.PageCount(), 7);

    QTemporaryDir folder;
    const QStringList pages = PrintedPages(report, folder);
    QCOMPARE(pages.size(), 7);
    // The headings are matched as one line in this order, so a column that moved or went missing
    // fails on the page where it happens.
    const QRegularExpression headings = LineOf({"No.", "Date", "Payment", "Interest", "Principal", "Extra", "Balance", "Int. to date", "Prin. to date"});
    for (int i = 0; i < pages.size(); ++i) {
        const QString &page = pages.at(i);
        QVERIFY2(page.contains(LineOf({pageLoan})), qPrintable(page));
        QVERIFY2(page.contains(headings), qPrintable(page));
        // The page number is tied to the end of its line, so that page 1 cannot be satisfied by a
        // longer number such as 12.
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("Mirelton Pro, 1\\.6\\.11\\s+Printed at .*\\s+Page ")
                                                  + QString::number(i + 1) + u'$',
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(page));
        // The title is the first page's alone.
        QCOMPARE(page.contains(QStringLiteral("Total interest:")), i == 0);
    }
    QVERIFY2(pages.last().contains(LineOf(lastRow)), qPrintable(pages.last()));
}

void tst_ScheduleReport::titleWithTheSavingsOfExtras()
{
    TQRSchedule report([] { return FixedTime; });
    // The savings follow from the two schedules: 360 - 238 is 122 months, and 183,212.97 -
    // 110,882.68 is 72,330.29 of interest.
    report.setData(Data(100), UnitedStates);
    report.Rep.PageLayout = Letter();
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    const QStringList pages = PrintedPages(report, folder);
    QVERIFY(!pages.isEmpty());
    const QString &first = pages.first();
    QVERIFY2(first.contains(LineOf({"Amortization Schedule"})), qPrintable(first));
    QVERIFY2(first.contains(LineOf({"Loan Amount: $100,000.00", "Interest Rate: 8.75%", "APR: 8.750%", "APRC: 9.11%", "Term: 360 months",
                                    "Payment: $786.70"})),
             qPrintable(first));
    QVERIFY2(first.contains(LineOf({"First payment: 1/1/2027", "Paid off: 10/1/2046, after 238 months"})), qPrintable(first));
    QVERIFY2(first.contains(LineOf({"Total of payments: $210,882.68", "Total interest: $110,882.68"})), qPrintable(first));
    QVERIFY2(first.contains(LineOf({"Extra payments: $100.00 a month from month 1"})), qPrintable(first));
    QVERIFY2(first.contains(
                 LineOf({"The extras save 122 months and $72,330.29 of interest against the plain schedule."})),
             qPrintable(first));
    // Interest is 100,000 x 8.75% / 12 = 729.17, which leaves 57.53 of the payment for principal.
    // The extra counts as principal in the running total, 157.53, and in the balance, 99,842.47.
    QVERIFY2(first.contains(LineOf({"1", "1/1/2027", "$786.70", "$729.17", "$57.53", "$100.00", "$99,842.47", "$729.17", "$157.53"})),
             qPrintable(first));
    QVERIFY2(pages.last().contains(LineOf({"238", "10/1/2046", "$734.78", "$5.32", "$729.46", "$0.00", "$110,882.68", "$100,000.00"})),
             qPrintable(pages.last()));
}

void tst_ScheduleReport::everyPaymentOnceInOrder()
{
    TQRSchedule report([] { return FixedTime; });
    report.setData(Data(0), UnitedStates);
    report.Rep.PageLayout = Letter();
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    // The pages are joined into one text so that the order is also checked across page breaks.
    const QString text = PrintedPages(report, folder).join(u'\f');
    // Every line that starts with a payment number, in the order printed.
    const QRegularExpression paymentLine(QStringLiteral("^\\s*(\\d+)\\s+\\d+/\\d+/\\d+\\s"),
                                         QRegularExpression::MultilineOption);
    // A number counts only with a date after it, which keeps other lines that start with digits
    // out of the list.
    QList<int> numbers;
    for (auto it = paymentLine.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    // Comparing whole lists finds a payment left out at a page break, one printed twice and two
    // that changed places.
    QList<int> expected(360);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(numbers, expected);
}

MRT_TEST_MAIN(tst_ScheduleReport)
#include "tst_schedule_report.moc"
