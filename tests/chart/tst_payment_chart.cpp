/*
 * Checks a generated payment chart in three forms: as the text of a PDF it was printed to, as the
 * positioned items of its report page, and as the pixels of a rendered image. GeneratedChart does
 * the common set-up from the sample data; tests that need another clock, locale or web address
 * build the TQRPaymentChart themselves. Either way the data is set first, Prepare runs while a
 * ReportProgress::Recorder is alive, and the page is read only after that. The date text is the
 * exception: it is tested by calling ReportDateTimeText directly, without a chart.
 */
#include "chart/payment_chart.h"
#include "platform/print/printer.h"
#include "platform/print/report.h"
#include "platform/print/report_progress.h"
#include "tests/chart/chart_sample.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
// A fixed clock value keeps the footer's date predictable: in the US locale it prints as
// 12/22/2026 6:43:53 AM.
const QDateTime FixedTime(QDate(2026, 12, 22), QTime(6, 43, 53));

// Portrait paper with the same margin on all four sides, given in inches. The default of 0 makes
// the printable area the whole sheet.
QPageLayout Paper(QPageSize::PageSizeId id, double marginInches = 0)
{
    return QPageLayout(QPageSize(id), QPageLayout::Portrait,
                       QMarginsF(marginInches, marginInches, marginInches, marginInches), QPageLayout::Inch);
}

// The chart generated for a mode, as the print command generates it, with the progress window
// answered.
struct GeneratedChart
{
    // The layout and the data must both be in place before Prepare, which builds the page from
    // them. The recorder lives only as long as this constructor, so a test that goes on to print
    // needs one of its own.
    explicit GeneratedChart(CalcMode mode, QPageLayout layout = Paper(QPageSize::Letter))
        : chart([] { return FixedTime; })
    {
        chart.setData(SampleChartData(mode), UnitedStates);
        chart.Rep.PageLayout = layout;
        ReportProgress::Recorder progress;
        // The result is kept for the test to check: a QVERIFY in here would only leave the
        // constructor, and the test would run on.
        generated = chart.Rep.Prepare();
    }

    TQRPaymentChart chart;
    bool generated = false;
};

// Draws the first page at scale 1.0 into an image with as many pixels as the paper has report
// units, so a position in the report is also a pixel position.
QImage RenderAt96Dpi(const TQuickRep &report)
{
    const QSizeF paper = report.paperSize();
    QImage image(qRound(paper.width()), qRound(paper.height()), QImage::Format_RGB32);
    // QImage takes its resolution in dots per metre: 3780 x 0.0254 is 96.01 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A new QImage holds undefined pixels, so without this fill the checks for white would mean
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawReportPage(painter, report.page(0), 1.0, report.printingArea().height());
    return image;
}

// Accepts 251 to 255 in each channel, so a trace of smoothing still counts as white, while the
// silver of the cell outlines (192) does not.
bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once before the
// others. A slot whose name ends in _data is not a test itself; it supplies the rows for the slot
// it is named after.
class tst_PaymentChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Code that formats with a default-constructed QLocale then gives the same text whatever
        // the machine's own settings are.
        QLocale::setDefault(UnitedStates);
    }

    // One row for each calculation mode. The header lists labels and values in printed order and
    // leaves out the quantity being charted: the payments chart names loan, rate and term but no
    // payment. The two increment texts name what varies across the columns and down the rows.
    void printedChartReadsBack_data()
    {
        QTest::addColumn<CalcMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("xIncrements");
        QTest::addColumn<QString>("yIncrements");

        QTest::newRow("payments") << CalcMode::Payments << "Chart of Monthly Payments"
                                  << QStringList{"Loan Amount:", "$100,000.00", "Interest Rate:", "8.75%", "Term:", "360 months"}
                                  << "Loan Amounts incremented by $1000" << "Interest Rates incremented by 1/2%";
        QTest::newRow("loan amounts") << CalcMode::LoanAmounts << "Chart of Loan Amounts"
                                      << QStringList{"Term:", "360 months", "Interest Rate:", "8.75%", "Payment:", "$786.70"}
                                      << "Payment Amounts incremented by $75" << "Interest Rates incremented by 1/2%";
        QTest::newRow("rates") << CalcMode::Rates << "Chart of Interest Rates"
                               << QStringList{"Loan Amount:", "$100,000.00", "Payment:", "$786.70", "Term:", "360 months"}
                               << "Loan Amounts incremented by $1000" << "Payment Amounts incremented by $75";
        QTest::newRow("terms") << CalcMode::Terms << "Chart of Terms in Months"
                               << QStringList{"Loan Amount:", "$100,000.00", "Interest Rate:", "8.75%", "Payment:", "$786.70"}
                               << "Loan Amounts incremented by $1000" << "Payment Amounts incremented by $75";
    }

    // Prints the chart to a PDF and searches the extracted text, so it covers generating and
    // printing together.
    void printedChartReadsBack()
    {
        QFETCH(CalcMode, mode);
        QFETCH(QString, title);
        QFETCH(QStringList, header);
        QFETCH(QString, xIncrements);
        QFETCH(QString, yIncrements);

        GeneratedChart generated(mode);
        QVERIFY(generated.generated);
        QCOMPARE(generated.chart.Rep.PageCount(), 1);

        // The folder and the PDF in it are deleted when this object goes. It is declared before
        // the printer, so the printer is destroyed first.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // The printer's layout is set apart from the report's; both are Letter without margins
        // here.
        printer.setPageLayout(Paper(QPageSize::Letter));
        {
            ReportProgress::Recorder progress;
            QVERIFY(generated.chart.Rep.Print(printer));
        }

        const QStringList pages = PdfPages(file);
        QCOMPARE(pages.size(), 1);
        const QString &page = pages.first();
        QVERIFY2(page.contains(LineOf({title})), qPrintable(page));
        QVERIFY2(page.contains(LineOf(header)), qPrintable(page));
        QVERIFY2(page.contains(LineOf({xIncrements, yIncrements})), qPrintable(page));

        // The twelve detail lines, in the grid's order.
        const PaymentChartData data = SampleChartData(mode);
        // Starting at -1 lets a first line at offset 0 pass. Each later line must start after the
        // one before it, so rows that are present but swapped still fail. Cell texts differ by
        // position: row 1 begins 6.25%, $101.25, $102.50.
        qsizetype previous = -1;
        for (int row = 0; row < SpreadRows; ++row) {
            QStringList cells;
            for (int column = 0; column < SpreadColumns; ++column)
                cells << data.table.cell(column, row);
            const QRegularExpressionMatch line = LineOf(cells).match(page);
            QVERIFY2(line.hasMatch(), qPrintable(cells.join(u' ')));
            QVERIFY(line.capturedStart() > previous);
            previous = line.capturedStart();
        }

        QVERIFY2(page.contains(LineOf({"Mirelton Pro, 1.6.11", "Printed at 12/22/2026 6:43:53 AM", "www.brannoway.example"})),
                 qPrintable(page));
        // The pattern takes any run of white space after NOTE:, because text extracted from a PDF
        // need not keep its blanks. The exact blanks are checked on the report items in
        // footerTextsKeepTheirDoubleBlanks.
        QVERIFY(page.contains(QRegularExpression(
            QStringLiteral("NOTE:\\s+While effort was made to ensure the accuracy of these calculations, there is NO "
                           "WARRANTY, expressed or implied, for the accuracy or"))));
        QVERIFY(page.contains(QRegularExpression(
            QStringLiteral("applicability of this information to your particular financial situation.\\s+Please "
                           "consult your own qualified advisor before making financial decisions."))));
        // Checks the reading order, title before header and table before footer. indexOf gives -1
        // for a missing text, which would pass as the smaller value, so this comes after the
        // checks that found these texts.
        QVERIFY(page.indexOf(title) < page.indexOf(header.first()));
        QVERIFY(page.indexOf(QLatin1String("Rate/Loan")) < page.indexOf(QLatin1String("Mirelton Pro, 1.6.11")));
    }

    void footerTextsKeepTheirDoubleBlanks()
    {
        // Reads the footer items themselves, not a PDF, so two blanks after a colon or full stop
        // are compared exactly.
        GeneratedChart generated(CalcMode::Payments);
        QStringList footer;
        for (const ReportItem &item : generated.chart.Rep.page(0).footer)
            footer << item.text;
        QVERIFY(footer.contains(QStringLiteral(
            "NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
            "expressed or implied, for the accuracy or")));
        QVERIFY(footer.contains(QStringLiteral(
            "applicability of this information to your particular financial situation.  Please consult your own "
            "qualified advisor before making financial decisions.")));
        QVERIFY(footer.contains(QStringLiteral("Mirelton Pro, 1.6.11")));
    }

    void webAddressIsASetting()
    {
        // The optional second constructor argument replaces the built-in web address that
        // printedChartReadsBack finds in the footer.
        TQRPaymentChart chart([] { return FixedTime; }, QStringLiteral("loans.example.org"));
        chart.setData(SampleChartData(CalcMode::Payments), UnitedStates);
        ReportProgress::Recorder progress;
        QVERIFY(chart.Rep.Prepare());
        QCOMPARE(chart.lblURL->text, QStringLiteral("loans.example.org"));
    }

    // The time is left out only at exactly 0:00:00; one second later it prints as 12:00:01 AM. The
    // UTC row expects the same text as the local one, so no time zone is added.
    void printDate_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");

        const QDate day(2026, 12, 22);
        QTest::newRow("US morning, no time zone") << UnitedStates << QDateTime(day, QTime(6, 43, 53))
                                                  << "Printed at 12/22/2026 6:43:53 AM";
        QTest::newRow("US afternoon") << UnitedStates << QDateTime(day, QTime(18, 5, 0)) << "Printed at 12/22/2026 6:05:00 PM";
        QTest::newRow("midnight leaves the time out") << UnitedStates << QDateTime(day, QTime(0, 0)) << "Printed at 12/22/2026";
        QTest::newRow("a second after midnight") << UnitedStates << QDateTime(day, QTime(0, 0, 1))
                                                 << "Printed at 12/22/2026 12:00:01 AM";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QDateTime(day, QTime(6, 43, 53))
                                << "Printed at 22.12.2026 06:43:53";
        QTest::newRow("UTC clock") << UnitedStates << QDateTime(day, QTime(6, 43, 53), Qt::UTC)
                                   << "Printed at 12/22/2026 6:43:53 AM";
    }

    void printDate()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(ReportDateTimeText(locale, when), text);
    }

    // No text is cut or wrapped: every text's box holds it, and no two texts overlap.
    void everyTextFitsItsBox_data()
    {
        QTest::addColumn<CalcMode>("mode");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("payments, US") << CalcMode::Payments << UnitedStates;
        QTest::newRow("loan amounts, US") << CalcMode::LoanAmounts << UnitedStates;
        // Only what the chart formats itself follows this locale. The table's cells stay in US
        // form, because SampleChartData formats them with its own locale.
        QTest::newRow("terms, German") << CalcMode::Terms << QLocale(QLocale::German, QLocale::Germany);
    }

    void everyTextFitsItsBox()
    {
        QFETCH(CalcMode, mode);
        QFETCH(QLocale, locale);
        // A two-digit hour makes the printed date one character longer than FixedTime would, which
        // is harder to fit.
        TQRPaymentChart chart([] { return QDateTime(QDate(2026, 12, 22), QTime(10, 43, 53)); });
        chart.setData(SampleChartData(mode), locale);
        ReportProgress::Recorder progress;
        QVERIFY(chart.Rep.Prepare());

        const ReportPage &page = chart.Rep.page(0);
        QList<ReportItem> texts;
        for (const ReportItem &item : page.items)
            if (item.kind == ReportItem::Kind::Text)
                texts << item;
        // Footer positions count from the top of the footer, so they would seem to collide with
        // the page's own items. Moving them down by 1000 keeps the two groups apart: a footer box
        // at y 33 lands at 1033.
        for (ReportItem item : page.footer) {
            item.rect.translate(0, 1000);
            texts << item;
        }
        for (const ReportItem &item : texts) {
            // The small allowance absorbs floating-point rounding where a box is exactly as wide
            // as its text.
            QVERIFY2(item.rect.width() >= ReportTextWidth(item.text, item.font) - 1e-9, qPrintable(item.text));
            // Items are told apart by address, so two with the same text are still compared. Boxes
            // that merely touch do not intersect: the NOTE line ends at 33 + 14 = 47, where the
            // next line starts.
            for (const ReportItem &other : texts)
                if (&other != &item && !item.text.isEmpty() && !other.text.isEmpty())
                    QVERIFY2(!item.rect.intersects(other.rect), qPrintable(item.text + u'/' + other.text));
        }
    }

    // The boxes of the design hold their texts without growing.
    void designedBoxesHoldTheirTexts()
    {
        GeneratedChart generated(CalcMode::Payments);
        const ReportPage &page = generated.chart.Rep.page(0);
        for (const ReportItem &item : page.footer) {
            if (item.text.startsWith(QLatin1String("NOTE:")))
                QCOMPARE(item.rect, QRectF(45, 33, 695, 14));
            if (item.text.startsWith(QLatin1String("applicability")))
                QCOMPARE(item.rect, QRectF(45, 47, 692, 14));
            if (item.text.startsWith(QLatin1String("Printed at"))) {
                // The date's box may vary in width with its text, so it is held to a range, 314 to
                // 470, not to one exact rectangle.
                QVERIFY(item.rect.left() >= 314);
                QVERIFY(item.rect.right() <= 470);
            }
        }
    }

    void pageFitsLetterAndA4_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("Letter") << Paper(QPageSize::Letter);
        QTest::newRow("A4") << Paper(QPageSize::A4);
        QTest::newRow("Letter, quarter-inch margins") << Paper(QPageSize::Letter, 0.25);
        // The tightest width: at 96 units to the inch A4 is about 794 wide, less 48 for the
        // margins leaves about 746, and the title rule and the NOTE line reach 740.
        QTest::newRow("A4, quarter-inch margins") << Paper(QPageSize::A4, 0.25);
    }

    void pageFitsLetterAndA4()
    {
        QFETCH(QPageLayout, layout);
        GeneratedChart generated(CalcMode::Payments, layout);
        QCOMPARE(generated.chart.Rep.PageCount(), 1);
        const QRectF area = generated.chart.Rep.printingArea();
        const ReportPage &page = generated.chart.Rep.page(0);
        // Items are placed relative to the printing area, so the rectangle starts at 0, 0 whatever
        // the margins are.
        const QRectF onPage(0, 0, area.width(), area.height());
        for (const ReportItem &item : page.items)
            QVERIFY2(onPage.contains(item.rect), qPrintable(item.text));
        // The footer sits at the bottom of the area, so its items are shifted down by the area's
        // height less the footer's own before the check.
        for (const ReportItem &item : page.footer)
            QVERIFY2(onPage.contains(item.rect.translated(0, area.height() - page.footerHeight)), qPrintable(item.text));
    }

    void pixelsAt96Dpi()
    {
        GeneratedChart generated(CalcMode::Payments);
        const QImage image = RenderAt96Dpi(generated.chart.Rep);

        // The title rule: a thin black line through the middle of its box at y 124, x 45 to 740.
        const int rule = 126;
        // The rule is 695 wide, so its last pixel is 45 + 695 - 1 = 739 and pixel 740 is already
        // white.
        QVERIFY(!IsWhite(image.pixel(45, rule)));
        QVERIFY(!IsWhite(image.pixel(400, rule)));
        QVERIFY(!IsWhite(image.pixel(739, rule)));
        QVERIFY(IsWhite(image.pixel(44, rule)));
        QVERIFY(IsWhite(image.pixel(740, rule)));
        QCOMPARE(qGray(image.pixel(400, rule)), 0);
        for (int y : {124, 125, 127})
            QVERIFY2(IsWhite(image.pixel(400, y)), qPrintable(QString::number(y)));

        // The first detail cell below title (128) and header (83): a silver outline, 90 wide
        // from x 45, 22 high, one unit before the next cell.
        const int top = 128 + 83;
        const QRgb silver = qRgb(192, 192, 192);
        const int middle = top + 11;
        // With top at 211, the cell covers x 45 to 134 and y 211 to 232. Pixel 135 is the gap and
        // the next cell starts at 136, a step of 91. White at 46 shows that the outline is one
        // pixel thick.
        QCOMPARE(image.pixel(45, middle), silver);
        QCOMPARE(image.pixel(134, middle), silver);
        QCOMPARE(image.pixel(90, top), silver);
        QCOMPARE(image.pixel(90, top + 21), silver);
        QVERIFY(IsWhite(image.pixel(44, middle)));
        QVERIFY(IsWhite(image.pixel(135, middle)));
        QCOMPARE(image.pixel(136, middle), silver);
        QVERIFY(IsWhite(image.pixel(46, middle)));
    }
};

// The test class is declared in a source file, so the output of moc is included after it; without
// that its meta-object would be undefined at link time.
MRT_TEST_MAIN(tst_PaymentChart)
#include "tst_payment_chart.moc"
