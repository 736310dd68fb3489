/*
 * Drives the offers window as a user would, with keys and mouse, and checks how it treats an offer
 * whose rate is fixed for some years and then changes. What is typed goes into the document, and
 * the comparison, chart, CSV file, printed report and saved file are each checked against expected
 * figures. The tests all begin from the same fixed offer and the same day, and each one ends by
 * making sure that no message box was requested. In the long first test the steps build on each
 * other, so their order matters.
 */
#include "calc/money_text.h"
#include "offers/core/offers_document.h"
#include "offers/offers_chart.h"
#include "offers/offers_report.h"
#include "offers/offers_window.h"
#include "platform/core/number_text.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "tests/support/csv_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/pdf_text.h"
#include "tests/support/report_pdf.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// $300,000 over 30 years at 6.5 %, fixed for the term.
// The day the windows open on, the offers' loan date.
const QDate Today(2027, 1, 15);

// The first payment falls one month after the loan date, so payment n is due n months after the
// loan. The chart test relies on this when it expects the new rate at payment 61 after five years.
Offer Start()
{
    Offer offer;
    offer.loanAmount = 300000;
    offer.annualPercent = 6.5;
    offer.months = 360;
    offer.loanDate = Today;
    offer.firstDate = QDate(2027, 2, 15);
    return offer;
}

// Offers count from 1 as in the window, columns from 0. A missing row gives a marked text and not
// an empty one, so a check for an empty cell cannot pass just because the row is absent; a cell
// without an item reads as empty.
QString CellOf(const QTableWidget *grid, const QString &caption, int offer)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row)->text() == caption)
            return grid->item(row, offer - 1) ? grid->item(row, offer - 1)->text() : QString();
    return QStringLiteral("<no row %1>").arg(caption);
}

// Tells whether the row exists at all, which an empty result from a cell cannot show.
bool HasRow(const QTableWidget *grid, const QString &caption)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row)->text() == caption)
            return true;
    return false;
}

// Finds a CSV record by its first field. An empty record yields an empty key through value(0)
// instead of an index out of range, and an unknown key gives an empty list that fails the
// comparison.
QStringList RecordOf(const QList<QStringList> &records, const QString &key)
{
    for (const QStringList &record : records)
        if (record.value(0) == key)
            return record;
    return {};
}

} // namespace

class tst_VariableOffers : public QObject
{
    Q_OBJECT

private slots:
    void fixedAgainstVariableByKeys_data();
    void fixedAgainstVariableByKeys();
    void fixedYearsAsLongAsTheTermAreTold_data();
    void fixedYearsAsLongAsTheTermAreTold();
    void pictureMarksWhereTheRateChanges_data();
    void pictureMarksWhereTheRateChanges();
};

void tst_VariableOffers::fixedAgainstVariableByKeys_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QLocale>("locale");
    // No translator is installed for either row, so captions stay English and only the formats of
    // numbers and money differ.
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QLocale(QLocale::German, QLocale::Germany);
}

// A second offer at 5.25 % with a point, fixed for five years and then at 7.5 %, typed in with
// Tab from box to box: it pays less in the fixed years and costs less after seven, the fixed
// offer costs less over the whole term; the figures are those worked out in exact fractions
// (tests/calc/data/fixed_then_variable.txt), on screen, in CSV, on paper and through the file.
void tst_VariableOffers::fixedAgainstVariableByKeys()
{
    QFETCH(QByteArray, system);
    QFETCH(QLocale, locale);
    const DesktopLocale desktop(system.constData(), locale);
    QVERIFY2(desktop.installed(), system.constData());
    const MessageBox::Recorder boxes;
    TfrmOffers w(Start(), locale, FixedClock(Today));
    w.show();
    // The window must be active, not just exposed: QApplication::focusWidget() is null while no
    // window of the application has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto *grid = Child<QTableWidget>(&w, "grdComparison");
    // Fixed offers alone have no rows for a rate that changes.
    QVERIFY(!HasRow(grid, QStringLiteral("Rate fixed for")));

    // The shortcut adds the second offer, and its name box is expected to take the focus, from
    // where the Tab walk starts.
    QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(grid->columnCount(), 2);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&w, "edtName2"));
    // Types into whichever box has the focus, so it also tests the tab order. The box is kept in a
    // variable because the Tab must go to the one that was typed into.
    auto typeAndTab = [](const QString &text) {
        QWidget *box = QApplication::focusWidget();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    // Two Tabs lead from the name to the rate; the box between them keeps its value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&w, "edtRate2"));
    // The number is written in the row's locale, "5.25" or "5,25", as the box expects it from a
    // user there.
    typeAndTab(locale.toString(5.25));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&w, "edtFixedYears2"));
    typeAndTab(QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&w, "edtRateAfter2"));
    typeAndTab(locale.toString(7.5));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&w, "edtTerm2"));
    auto *points = Child<QWidget>(&w, "edtPoints2");
    // With the Tab reason a line edit selects its whole text, so the typed digit replaces the old
    // value instead of joining it.
    points->setFocus(Qt::TabFocusReason);
    typeAndTab(QStringLiteral("1"));

    // The document is checked before the grid, which tells a wrongly read entry from a wrong
    // calculation.
    const Offer variable = w.document().offers.at(1);
    QCOMPARE(variable.fixedYears, 5);
    QCOMPARE(variable.thenPercent, 7.5);
    QCOMPARE(variable.annualPercent, 5.25);
    // Expected amounts are given in cents and formatted for the row's locale, so one set of
    // figures serves both.
    auto money = [&](Cents cents) { return MoneyText(locale, cents); };
    QCOMPARE(CellOf(grid, QStringLiteral("Rate fixed for"), 1), QStringLiteral("the whole term"));
    QCOMPARE(CellOf(grid, QStringLiteral("Rate fixed for"), 2), QStringLiteral("5 years"));
    QCOMPARE(CellOf(grid, QStringLiteral("Rate after the fixed years"), 1), QString());
    QCOMPARE(CellOf(grid, QStringLiteral("Rate after the fixed years"), 2), FormatPercentTrimmed(locale, 7.5, 3));
    QCOMPARE(CellOf(grid, QStringLiteral("Payment"), 1), money(189620));
    QCOMPARE(CellOf(grid, QStringLiteral("Payment"), 2), money(165661));
    QCOMPARE(CellOf(grid, QStringLiteral("Payment after the fixed years"), 1), QString());
    // After 60 payments at 5.25 % about 276,446 is still owed; spread over the remaining 300
    // months at 7.5 % it takes 2,042.93 a month.
    QCOMPARE(CellOf(grid, QStringLiteral("Payment after the fixed years"), 2), money(204293));
    // The cost includes the debt still open: the point of 3,000, 60 payments of 1,656.61 and 24 of
    // 2,042.93 make 151,426.92, and the other 268,316.11 is the balance after seven years.
    QCOMPARE(CellOf(grid, QStringLiteral("Cost after 7 years"), 2), money(41974303));
    QCOMPARE(CellOf(grid, QStringLiteral("Cheapest after 7 years"), 2), QStringLiteral("Cheapest"));
    QCOMPARE(CellOf(grid, QStringLiteral("Cheapest after 7 years"), 1), QString());
    // The point costs more at the start, the higher rate after the fixed years more at the end.
    QCOMPARE(Child<QLabel>(&w, "lblBreakEven")->text(), QStringLiteral("Offer 2 never costs less than Offer 1."));
    auto *horizon = Child<QSpinBox>(&w, "spnHorizon");
    horizon->setFocus(Qt::TabFocusReason);
    // The loop starts at 7 because the captions above show that the window opens on that horizon;
    // 23 steps bring it to 30. The CSV and the report below use this horizon too.
    for (int year = 7; year < 30; ++year)
        QTest::keyClick(horizon, Qt::Key_Up);
    QCOMPARE(CellOf(grid, QStringLiteral("Cost after 30 years"), 1), money(68263671));
    // 3,000 for the point, 60 times 1,656.61 and 300 times 2,042.93 make 715,275.60; the expected
    // sum is 24 cents higher, as payments are rounded to cents.
    QCOMPARE(CellOf(grid, QStringLiteral("Cost after 30 years"), 2), money(71527584));
    QCOMPARE(CellOf(grid, QStringLiteral("Cheapest after 30 years"), 1), QStringLiteral("Cheapest"));

    QTemporaryDir folder;
    {
        const QString csv = folder.filePath(QStringLiteral("offers.csv"));
        FileDialog::Recorder dialogs;
        // The answer must be in place before the click, which asks for the file name.
        dialogs.answers = {csv};
        QTest::mouseClick(Child<QPushButton>(&w, "btnSaveCsv"), Qt::LeftButton);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bool ok = false;
        const QList<QStringList> records = ReadCsv(file.readAll(), &ok);
        QVERIFY(ok);
        // The file keeps a decimal point in both locales, and the fixed offer leaves its field
        // empty. Costs are keyed by months, so the horizon of 30 years appears as 360.
        QCOMPARE(RecordOf(records, "fixed years"), (QStringList{"fixed years", "", "5"}));
        QCOMPARE(RecordOf(records, "rate after fixed years %"), (QStringList{"rate after fixed years %", "", "7.5"}));
        QCOMPARE(RecordOf(records, "payment"), (QStringList{"payment", "1896.20", "1656.61"}));
        QCOMPARE(RecordOf(records, "payment after fixed years"), (QStringList{"payment after fixed years", "", "2042.93"}));
        QCOMPARE(RecordOf(records, "cost after 360 months"), (QStringList{"cost after 360 months", "682636.71", "715275.84"}));
    }

    TQROffers &report = w.report();
    // The report gets its data before it is prepared, with the horizon read from the spin box so
    // that paper and screen speak of the same year.
    report.setData(w.comparison(), w.chartData(), horizon->value(), locale);
    QVERIFY(report.Rep.Prepare());
    const QString pdfPath = folder.filePath(QStringLiteral("offers.pdf"));
    QVERIFY(WriteReportPdf(report.Rep, pdfPath));
    // value(0) gives an empty page if the PDF has none, so the checks below fail with a message
    // instead of reading past the end.
    const QString page = PdfPages(pdfPath).value(0);
    QVERIFY2(page.contains(LineOf({"Rate fixed for", "the whole term", "5 years"})), qPrintable(page));
    // A blank within an amount ("2.042,93 €") is one between words on the page.
    QVERIFY2(page.contains(LineOf(QStringList{"Payment after the fixed years"} + money(204293).split(QChar(0xa0)))), qPrintable(page));

    // Saved and opened again, the boxes hold what was typed.
    const QString path = folder.filePath(QStringLiteral("fixed or not.mrtoffers"));
    {
        FileDialog::Recorder dialogs;
        dialogs.answers = {path};
        QTest::mouseClick(Child<QPushButton>(&w, "btnSave"), Qt::LeftButton);
    }
    // The second window starts with one offer, so everything found for offer 2 comes from the
    // file.
    TfrmOffers other(Start(), locale, FixedClock(Today));
    QVERIFY(other.openFile(path));
    QCOMPARE(Child<QLineEdit>(&other, "edtFixedYears2")->text(), QStringLiteral("5"));
    // The box shows three decimals after opening, "7.500" for the 7.5 that was typed.
    QCOMPARE(Child<QLineEdit>(&other, "edtRateAfter2")->text(), locale.toString(7.5, 'f', 3));
    // Zero years stand for a rate fixed over the whole term.
    QCOMPARE(Child<QLineEdit>(&other, "edtFixedYears1")->text(), QStringLiteral("0"));
    // The sizes are compared first because the loop indexes both lists by the rows of the first.
    QCOMPARE(other.comparison().rows.size(), w.comparison().rows.size());
    for (std::size_t row = 0; row < w.comparison().rows.size(); ++row)
        QCOMPARE(other.comparison().rows[row].shown, w.comparison().rows[row].shown);

    // Back in the first window, 0 years make the offer fixed again, and the rows go.
    w.activateWindow();
    // The helper types into the focused widget, so the window has to be active again before the
    // box is given the focus.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *years = Child<QWidget>(&w, "edtFixedYears2");
    years->setFocus(Qt::TabFocusReason);
    typeAndTab(QStringLiteral("0"));
    QVERIFY(!HasRow(grid, QStringLiteral("Rate fixed for")));
    QVERIFY(!HasRow(grid, QStringLiteral("Payment after the fixed years")));
    // The payment stays the same, since the one in the fixed years was already worked out over all
    // 360 months.
    QCOMPARE(CellOf(grid, QStringLiteral("Payment"), 2), money(165661));
    QVERIFY(boxes.requests.isEmpty());
}

void tst_VariableOffers::fixedYearsAsLongAsTheTermAreTold_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<bool>("told");
    // The limit lies at the term itself: 29 years leave twelve payments at the later rate, 30
    // leave none.
    QTest::newRow("29 years of 30") << QStringLiteral("29") << false;
    QTest::newRow("30 years of 30") << QStringLiteral("30") << true;
    QTest::newRow("40 years of 30") << QStringLiteral("40") << true;
}

// Years fixed that leave no payment at the rate after them are the offer's problem, told in the
// panel; the comparison leaves the offer's figures empty.
void tst_VariableOffers::fixedYearsAsLongAsTheTermAreTold()
{
    QFETCH(QString, years);
    QFETCH(bool, told);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const MessageBox::Recorder boxes;
    TfrmOffers w(Start(), us, FixedClock(Today));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *box = Child<QWidget>(&w, "edtFixedYears1");
    // Only the years are entered; in the row with 29 the later rate left as it was must not raise
    // a problem either.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, years);
    QTest::keyClick(box, Qt::Key_Tab);
    auto *problem = Child<QLabel>(&w, "lblProblem1");
    // isVisibleTo() asks whether the label is hidden on its own account or by a parent below the
    // window, which is what the panel decides.
    QCOMPARE(problem->isVisibleTo(&w), told);
    QCOMPARE(problem->text(), told ? QStringLiteral("The years at the fixed rate must end before the term does.") : QString());
    const auto *grid = Child<QTableWidget>(&w, "grdComparison");
    // The payment must be empty exactly when the problem is told.
    QCOMPARE(CellOf(grid, QStringLiteral("Payment"), 1).isEmpty(), told);
    QVERIFY(boxes.requests.isEmpty());
}

void tst_VariableOffers::pictureMarksWhereTheRateChanges_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<int>("month");
    // Paid monthly from a month after the loan, the payment that first runs at the new rate is
    // the one after the fixed years' last.
    QTest::newRow("five years") << QStringLiteral("5") << 61;
    QTest::newRow("ten years") << QStringLiteral("10") << 121;
    // Month 0 stands for no change at all and sends the test down its early branch.
    QTest::newRow("fixed") << QStringLiteral("0") << 0;
}

// A square on the curve of the offer whose rate changes, where the payments at the new rate
// begin, clear of every text of the picture; screen readers hear of it.
void tst_VariableOffers::pictureMarksWhereTheRateChanges()
{
    QFETCH(QString, years);
    QFETCH(int, month);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const MessageBox::Recorder boxes;
    TfrmOffers w(Start(), us, FixedClock(Today));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(Child<QPushButton>(&w, "btnAddOffer"), Qt::LeftButton);
    // The later rate is typed in the fixed case too: with 0 years it must still leave no mark. The
    // three pairs need one common type for the list to compile.
    for (const auto &[name, text] : {std::pair{"edtRate2", QStringLiteral("5.25")}, std::pair{"edtFixedYears2", years},
                                     std::pair{"edtRateAfter2", QStringLiteral("7.5")}}) {
        QWidget *box = Child<QWidget>(&w, name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    auto *chart = Child<TOffersChart>(&w, "chtOffers");
    const OffersChartLayout layout = chart->chartLayout();
    // The mark has to be absent from the data, the layout and the spoken description alike.
    if (month == 0) {
        QVERIFY(chart->data().rateChanges.empty());
        QVERIFY(layout.rateChanges.isEmpty());
        QVERIFY(!chart->accessibleDescription().contains(QStringLiteral("rate")));
        return;
    }
    QCOMPARE(chart->data().rateChanges.size(), std::size_t(1));
    // The chart counts offers from 0, so index 1 is the one its description calls Offer 2.
    QCOMPARE(chart->data().rateChanges[0].offer, std::size_t(1));
    QCOMPARE(chart->data().rateChanges[0].month, month);
    QCOMPARE(layout.rateChanges.size(), qsizetype(1));
    const QRectF square = layout.rateChanges[0].square;
    // The curve is indexed by month, so for five years the square sits on point 61.
    QCOMPARE(square.center(), layout.curves[1].at(month));
    for (const OffersChartText &text : layout.texts())
        QVERIFY2(!text.rect.intersects(square), qPrintable(text.text));
    QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("the rate of Offer 2 changes in month %1").arg(month)),
             qPrintable(chart->accessibleDescription()));
    // Drawn in the offer's colour inside a black frame.
    const QImage picture = chart->grab().toImage();
    // The centre is sampled because the black frame runs along the edge of the square.
    QCOMPARE(picture.pixelColor(square.center().toPoint()), TOffersChart::colorOf(1));
    QVERIFY(boxes.requests.isEmpty());
}

MRT_TEST_MAIN(tst_VariableOffers)
#include "tst_variable_offers.moc"
