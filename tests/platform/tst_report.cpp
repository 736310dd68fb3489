/*
 * Runs a small report through generation, preview and printing and checks the order of its
 * handlers, its page breaks, its progress windows and what cancelling or a failed printer leads
 * to. LoggedReport builds the report and writes each handler call to its log, which the tests
 * compare after Prepare(). A ReportProgress::Recorder is handed to nothing: being in scope during
 * a run is enough for it to collect the progress windows, and its cancelAtStep stops a run part
 * way.
 */
#include "platform/core/exceptions.h"
#include "platform/print/report.h"
#include "platform/print/report_progress.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/test_main.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A report of `rows` detail lines on a page whose printing area is `areaHeight` units high:
// title 100, page header 20, detail 24, page footer 50. Every handler call is logged.
struct LoggedReport
{
    // The handlers capture `this`, so the object has to stay where it was built: a copy's handlers
    // would still write to the first one's log and count down its rows.
    LoggedReport(int rows, double areaHeight)
        : rowsLeft(rows)
    {
        report.ReportTitle = QStringLiteral("of Results");
        report.ProgressCaption = QStringLiteral("Preparing Page");
        // The page size is given in inches, 96 units to the inch: 1000 units make about 10.42
        // inches. Without margins the whole page is printing area.
        report.PageLayout = QPageLayout(QPageSize(QSizeF(8, areaHeight / 96), QPageSize::Inch), QPageLayout::Portrait,
                                        QMarginsF());
        report.BeforePrint = [this] { log << "report"; };
        report.OnNeedData = [this] {
            log << "data";
            // The row is counted after the comparison, so two rows answer true, true, false and
            // leave rowsLeft at -1. A second run on the same object gets no lines unless rowsLeft
            // is set again.
            return rowsLeft-- > 0;
        };
        auto band = [this](ReportBand::Type type, double height, const char *name) {
            ReportBand &made = report.addBand(type, height);
            made.BeforePrint = [this, name] { log << QLatin1String(name); };
            // The label is 14 units high and so fits the lowest band, the header of 20.
            made.addLabel({QRectF(0, 0, 100, 14), QLatin1String(name), ReportFont(), ReportAlignment::Left, true, false});
        };
        band(ReportBand::Type::Title, 100, "title");
        band(ReportBand::Type::PageHeader, 20, "header");
        band(ReportBand::Type::Detail, 24, "detail");
        band(ReportBand::Type::PageFooter, 50, "footer");
    }

    TQuickRep report{FixedClock(QDate(2026, 12, 22))};
    QStringList log;
    int rowsLeft;
};

} // namespace

class tst_Report : public QObject
{
    Q_OBJECT

private slots:
    void handlersRunInOrder()
    {
        LoggedReport logged(2, 1000);
        ReportProgress::Recorder progress;
        QVERIFY(logged.report.Prepare());
        // One more "data" than "detail": the third call answers false and ends the lines, and the
        // footer follows it.
        QCOMPARE(logged.log, (QStringList{"report", "title", "header", "data", "detail", "data", "detail", "data", "footer"}));
        QCOMPARE(logged.report.PageCount(), 1);
    }

    void pagesFollowTheData_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // 1000 units: 100 + 20 above the lines, 50 for the footer, so 34 lines fill the first
        // page and 38 each further page below its header.
        QTest::newRow("no data") << 0 << 1;
        QTest::newRow("first page full") << 34 << 1;
        QTest::newRow("one line more") << 35 << 2;
        // 73 lines: 34 and 38 fill two pages, and the last one alone opens the third.
        QTest::newRow("three pages") << 34 + 38 + 1 << 3;
    }

    void pagesFollowTheData()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        LoggedReport logged(rows, 1000);
        ReportProgress::Recorder progress;
        QVERIFY(logged.report.Prepare());
        QCOMPARE(logged.report.PageCount(), pages);
        QCOMPARE(logged.log.count(QStringLiteral("footer")), pages);
        QCOMPARE(logged.log.count(QStringLiteral("header")), pages);
        QCOMPARE(logged.log.count(QStringLiteral("title")), 1);
        // No item may reach into the footer's 50 units. The 34th line of the first page starts at
        // 120 + 33 x 24 = 912, so its label ends at 926, above the limit of 950.
        for (int page = 0; page < pages; ++page)
            for (const ReportItem &item : logged.report.page(page).items)
                QVERIFY(item.rect.bottom() <= 1000 - 50);
    }

    void progressWindowsReadTheReportTitle()
    {
        LoggedReport logged(3, 1000);
        ReportProgress::Recorder progress;
        QVERIFY(logged.report.Prepare());
        // Declared before the printer and so destroyed after it: the folder still exists when the
        // printer goes.
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        // Three copies are asked for so that the 1 read back below shows that Print() changed the
        // count.
        printer.setCopyCount(3);
        QVERIFY(logged.report.Print(printer));

        QCOMPARE(progress.windows.size(), 2);
        QCOMPARE(progress.windows[0].caption, QStringLiteral("Preparing Page"));
        QCOMPARE(progress.windows[0].text, QStringLiteral("Preparing report of Results"));
        QCOMPARE(progress.windows[1].caption, QStringLiteral("Preparing Page"));
        QCOMPARE(progress.windows[1].text, QStringLiteral("Printing report of Results"));
        QCOMPARE(printer.docName(), QStringLiteral("of Results"));
        QCOMPARE(printer.copyCount(), 1);
        QVERIFY(QFileInfo(printer.outputFileName()).size() > 0);
    }

    void cancelledGenerationGivesNoPreview()
    {
        LoggedReport logged(12, 1000);
        int previews = 0;
        logged.report.OnPreview = [&] { ++previews; };
        ReportProgress::Recorder progress;
        progress.cancelAtStep = 1;
        logged.report.Preview();
        QCOMPARE(previews, 0);
        QCOMPARE(logged.report.PageCount(), 0);
        QVERIFY(progress.windows.first().cancelled);

        // With 0 the second run is not cancelled. The rows are filled up again because the
        // cancelled run had begun to use them.
        progress.cancelAtStep = 0;
        logged.rowsLeft = 12;
        logged.report.Preview();
        QCOMPARE(previews, 1);
        QCOMPARE(logged.report.PageCount(), 1);
    }

    void printerThatCannotBeOpenedFails()
    {
        LoggedReport logged(1, 1000);
        ReportProgress::Recorder progress;
        QVERIFY(logged.report.Prepare());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/report.pdf"));
        // An output that cannot be opened throws, whereas a cancelled printing returns false, so a
        // caller can tell the two apart.
        QVERIFY_THROWS_EXCEPTION(Exception, logged.report.Print(printer));
    }

    void cancelledPrintingIsNoSuccess()
    {
        LoggedReport logged(1, 1000);
        // Three empty pages are set directly, without Prepare(), so that cancelling at step 2
        // falls in the middle of the printing.
        logged.report.setPages(QList<ReportPage>(3));
        ReportProgress::Recorder progress;
        progress.cancelAtStep = 2;
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        QVERIFY(!logged.report.Print(printer));
    }
};

MRT_TEST_MAIN(tst_Report)
#include "tst_report.moc"
