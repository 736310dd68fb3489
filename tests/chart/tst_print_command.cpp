/*
 * Checks that PrintPaymentChart generates the chart from the data it is given and then asks for a
 * preview through the report's OnPreview. Some tests put a recording handler there, others a real
 * TfrmPreview, shown without blocking or installed as a modal dialog. The handler and a
 * ReportProgress::Recorder have to be in place before the command runs, since both are used during
 * the call.
 */
#include "chart/print_command.h"
#include "platform/print/preview_window.h"
#include "platform/print/report_progress.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/modal.h"
#include "tests/chart/chart_sample.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// The chart with a preview request that notes what the preview would show; the real preview is
// modal and is installed by the main window.
struct CommandFixture
{
    // The handler captures this, so a fixture must stay where it was built and not be copied. It
    // reads the chart at the moment of the preview; if no preview comes, the counts stay 0 and the
    // texts empty.
    CommandFixture()
    {
        chart.Rep.OnPreview = [this] {
            ++previews;
            pageCount = chart.Rep.PageCount();
            title = chart.lblTitle->text;
            corner = chart.Rep.page(0).items.isEmpty() ? QString() : cornerText();
        };
    }

    // Finds the table's top left cell by position: the first text item left of 100 and below 200.
    // The cell starts at x 45, y 211 and its right neighbour at 136. Lower rows match too, so the
    // result depends on the order of the items.
    QString cornerText() const
    {
        for (const ReportItem &item : chart.Rep.page(0).items)
            if (item.kind == ReportItem::Kind::Text && item.rect.left() < 100 && item.rect.top() > 200)
                return item.text;
        return QString();
    }

    TQRPaymentChart chart{FixedClock(QDate(2026, 12, 22))};
    int previews = 0;
    int pageCount = 0;
    QString title;
    QString corner;
};

} // namespace

class tst_PrintCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(UnitedStates);
    }

    void generatesThenPreviews()
    {
        CommandFixture fixture;
        ReportProgress::Recorder progress;
        PrintPaymentChart(fixture.chart, SampleChartData(CalcMode::Payments), UnitedStates);
        QCOMPARE(fixture.previews, 1);
        QCOMPARE(fixture.pageCount, 1);
        QCOMPARE(fixture.title, QStringLiteral("Chart of Monthly Payments"));
        QCOMPARE(fixture.corner, QStringLiteral("Rate/Loan"));
        // A single window shows that the command generated the report just once.
        QCOMPARE(progress.windows.size(), 1);
        QCOMPARE(progress.windows[0].caption, QStringLiteral("Preparing Page"));
        QCOMPARE(progress.windows[0].text, QStringLiteral("Preparing report of Results"));
    }

    // Each command generates anew from the data it is given.
    void eachCommandShowsTheCurrentTable()
    {
        CommandFixture fixture;
        ReportProgress::Recorder progress;
        PrintPaymentChart(fixture.chart, SampleChartData(CalcMode::Payments), UnitedStates);
        PaymentChartData changed = SampleChartData(CalcMode::Terms);
        // The sample's corner reads Rate/Loan in every mode, so it is changed here to prove that
        // the new table is shown, not just the new title.
        changed.table.setCell(0, 0, QStringLiteral("Rate/Pmt"));
        PrintPaymentChart(fixture.chart, changed, UnitedStates);
        QCOMPARE(fixture.previews, 2);
        // Still one page, so the second run replaced the first page and did not add to it.
        QCOMPARE(fixture.pageCount, 1);
        QCOMPARE(fixture.title, QStringLiteral("Chart of Terms in Months"));
        QCOMPARE(fixture.corner, QStringLiteral("Rate/Pmt"));
    }

    void cancelInTheProgressWindowGivesNoPreview()
    {
        CommandFixture fixture;
        ReportProgress::Recorder progress;
        progress.cancelAtStep = 5;
        PrintPaymentChart(fixture.chart, SampleChartData(CalcMode::Payments), UnitedStates);
        QCOMPARE(fixture.previews, 0);
        // Confirms that the cancel really took place, so the missing preview has the cause this
        // test is about.
        QVERIFY(progress.windows.first().cancelled);
    }

    // The preview window shows the generated chart: one page, both paging buttons off.
    void previewWindowShowsTheChart()
    {
        TQRPaymentChart chart(FixedClock(QDate(2026, 12, 22)));
        TfrmPreview preview(chart.Rep);
        QString label;
        // Both flags start as true, so the checks at the end fail if the handler never runs.
        bool prevEnabled = true;
        bool nextEnabled = true;
        chart.Rep.OnPreview = [&] {
            // show() returns at once, unlike a modal run, so the widgets can be read here while
            // the window is open.
            preview.show();
            label = Child<QLabel>(&preview, "Label1")->text();
            prevEnabled = Child<QToolButton>(&preview, "bbPrev")->isEnabled();
            nextEnabled = Child<QToolButton>(&preview, "bbNext")->isEnabled();
            preview.close();
        };
        ReportProgress::Recorder progress;
        PrintPaymentChart(chart, SampleChartData(CalcMode::Rates), UnitedStates);
        QCOMPARE(label, QStringLiteral("Page 1 of 1"));
        QVERIFY(!prevEnabled);
        QVERIFY(!nextEnabled);
    }

    // The preview the main window installs shows the chart modally and proposes its PDF by name.
    void installedPreviewProposesTheChartsPdf()
    {
        TQRPaymentChart chart(FixedClock(QDate(2026, 12, 22)));
        TfrmPreview preview(chart.Rep);
        InstallPreview(chart, preview);
        ModalDriver modal;
        QString proposed;
        // The step has to be queued before the command, which does not return until the modal
        // preview closes; reject() closes it. The file dialog recorder notes the save request made
        // by the click.
        modal.steps << [&proposed](QDialog &dialog) {
            FileDialog::Recorder dialogs;
            QTest::mouseClick(Child<QToolButton>(&dialog, "bbSavePdf"), Qt::LeftButton);
            // value(0) gives an empty request when none was made, so the test then fails on the
            // name and does not read past the list's end.
            proposed = dialogs.requests.value(0).suggestedName;
            dialog.reject();
        };
        ReportProgress::Recorder progress;
        PrintPaymentChart(chart, SampleChartData(CalcMode::Payments), UnitedStates);
        QCOMPARE(modal.shown, QStringList{QStringLiteral("frmPreview")});
        // Only the end of the path is compared, because the proposed folder can differ between
        // machines.
        QVERIFY2(proposed.endsWith(QLatin1String("/Payment Chart.pdf")), qPrintable(proposed));
    }
};

MRT_TEST_MAIN(tst_PrintCommand)
#include "tst_print_command.moc"
