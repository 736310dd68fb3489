/*
 * Drives the loan offer comparison window the way a user would, with key presses, clicks and typed
 * text, and checks what comes back in its grid, title, chart, CSV file, PDF and message boxes. A
 * new window and a new message box recorder are built before a test function runs and dropped
 * after it, so no test sees another's offers. Widgets are found by object name, those of an offer
 * by a name ending in the offer's number. Answers to message boxes and file dialogs have to be
 * queued on their recorders before the action that asks for them, and the recorded requests are
 * read afterwards. The tests on printing and on the picture's layout also feed the comparison
 * functions directly, without typing offers into the window.
 */
#include "calc/table_export.h"
#include "offers/core/offers_document.h"
#include "offers/offers_chart.h"
#include "offers/offers_report.h"
#include "offers/offers_window.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/print/report_progress.h"
#include "tests/support/csv_reader.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/pdf_text.h"
#include "tests/support/report_pdf.h"
#include "tests/support/save_fault.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Pins the number, date and currency texts, so that an expected "$1,264.14" does not depend on the
// locale of the machine running the tests.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// The day the windows open on, the offers' loan date.
const QDate Today(2027, 1, 15);

// The offer behind most expected figures: 200,000 at 6.5 percent over 360 months pays 1,264.14 a
// month. It has no points, fees or name, so its APR equals its rate and the window calls it "Offer
// 1". Changing a value here changes the amounts written out in the tests below.
Offer Start()
{
    Offer offer;
    offer.loanAmount = 200000;
    offer.annualPercent = 6.5;
    offer.months = 360;
    offer.loanDate = Today;
    offer.firstDate = QDate(2027, 2, 15);
    return offer;
}

// Four offers whose frequencies and compoundings have the longest names beside each other, and
// whose curves cross: the page's widest columns and the picture's break-evens.
std::vector<Offer> FourOffers()
{
    // Four copies of the start offer, so whatever is not set below stays as it was there: the
    // first keeps 6.5 percent without points. The other three trade points for a lower rate, which
    // is what makes their cost curves cross. Points are a percentage of the loan, so 2 on 200,000
    // is 4,000.
    std::vector<Offer> offers(4, Start());
    offers[0].name = QStringLiteral("First Bank of the Long Name");
    offers[1].annualPercent = 6;
    offers[1].pointsPercent = 2;
    offers[1].frequency = PaymentFrequency::AcceleratedBiweekly;
    offers[1].compounding = Compounding::SemiAnnually;
    offers[2].annualPercent = 5.75;
    offers[2].pointsPercent = 3.5;
    offers[2].frequency = PaymentFrequency::SemiMonthly;
    offers[2].compounding = Compounding::WithEachPayment;
    offers[3].annualPercent = 6.25;
    offers[3].pointsPercent = 1;
    offers[3].frequency = PaymentFrequency::AcceleratedWeekly;
    offers[3].compounding = Compounding::Annually;
    offers[3].fees.push_back({QStringLiteral("Origination"), 1500, true, true});
    return offers;
}

// The pixels of a PDF page near a colour, the page drawn at the screen's resolution beside the PDF.
int PixelsOfColor(const QString &pdf, int page, const QColor &color)
{
    // With -singlefile, pdftoppm adds no page number to the root, so the picture is exactly root +
    // ".png", the name read back below.
    const QString root = pdf + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), QStringLiteral("-singlefile"), pdf, root});
    // A tool that is not installed, fails or needs more than 30 seconds gives -1. The caller asks
    // for more than 300 pixels, so such a run fails the test and does not slip through as an empty
    // page.
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        return -1;
    // A picture that cannot be read is a null image of height 0; the loops then do not run and the
    // count is 0.
    const QImage image(root + QStringLiteral(".png"));
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up, so the softened edge pixels of a thin
            // curve still count. Differences of 20, 20 and 19 make 59 and count; 20, 20 and 20
            // make 60 and do not.
            const int distance =
                std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue());
            pixels += distance < 60 ? 1 : 0;
        }
    return pixels;
}

} // namespace

// Qt Test runs the private slots as test functions, apart from init and cleanup, which it calls
// around them, and the slots ending in _data, which supply rows to the function of the same name.
// With rows, init and cleanup run around each row, so rows do not share a window either.
class tst_OffersWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheStartOffer();
    void addOfferTypePointsAndCompare();
    void horizonSaysOneYearOrMany_data();
    void horizonSaysOneYearOrMany();
    void feesLowerTheAmountFinanced();
    void atMostFourOffers();
    void saveAndOpenAgain();
    void refusedFileKeepsTheWindow();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void csvHoldsTheNumbersShown();
    void offersThatCostTheSame();
    void printedComparison();
    void printedComparisonHoldsItsTexts_data();
    void printedComparisonHoldsItsTexts();
    void everyBoxHasAnAccessibleName();
    void tabWalksTheOffersInOrder();
    void pictureDrawsEachOfferAndNamesTheBreakEven();
    void pictureTextsStayApart_data();
    void pictureTextsStayApart();
    void printPreviewThroughTheButton();
    void titleNamesTheFileAndMarksChanges();
    void escapeInABoxOnlyLeavesIt();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();

private:
    QString cell(const char *caption, int offer) const;
    QWidget *box(const char *name, int offer) const;

    // The window under test. It is rebuilt in init, and closingWithChangesAsks replaces it
    // halfway, so take w.get() afresh after that and keep no older pointer.
    std::unique_ptr<TfrmOffers> w;
    // Stands in for real message boxes while it lives: answers holds the replies to give, requests
    // what was asked. Many tests end by checking that requests is empty, meaning that no box came
    // up.
    std::unique_ptr<MessageBox::Recorder> boxes;
};

// The recorder is made before the window, so it is in place for anything the window does from its
// construction on. Waiting until the window is active matters because the tests send keys and read
// QApplication::focusWidget(), which need an active window.
void tst_OffersWindow::init()
{
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmOffers>(Start(), UnitedStates, FixedClock(Today));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// Undoes init in reverse order, the window going while the recorder still exists. Left to the
// members' own destruction, boxes, declared last, would go first.
void tst_OffersWindow::cleanup()
{
    w.reset();
    boxes.reset();
}

// Finds a widget of one offer by its base name and the offer's number, counted from 1:
// box("edtRate", 2) looks for "edtRate2".
QWidget *tst_OffersWindow::box(const char *name, int offer) const
{
    return Child<QWidget>(w.get(), qPrintable(QLatin1String(name) + QString::number(offer)));
}

// The comparison's cell of a row, by the row's caption.
QString tst_OffersWindow::cell(const char *caption, int offer) const
{
    // Offers count from 1 and grid columns from 0, hence offer - 1. The caption only has to begin
    // with the given text and the first such row wins, so "Cost after" finds the row whatever the
    // horizon is. A cell without an item reads as an empty string, while an unknown caption ends
    // the program through qFatal, which does not return.
    const auto *grid = Child<QTableWidget>(w.get(), "grdComparison");
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row)->text().startsWith(QLatin1String(caption)))
            return grid->item(row, offer - 1) ? grid->item(row, offer - 1)->text() : QString();
    qFatal("no row %s", caption);
}

void tst_OffersWindow::opensOnTheStartOffer()
{
    // windowTitle() gives back the raw title with Qt's "[*]" placeholder, which Qt shows as a
    // change mark when the window is modified and as nothing otherwise. The mark itself is
    // therefore checked through isWindowModified().
    QCOMPARE(w->windowTitle(), QStringLiteral("Compare Offers[*]"));
    QVERIFY(!w->isWindowModified());
    QCOMPARE(Child<QTableWidget>(w.get(), "grdComparison")->columnCount(), 1);
    QCOMPARE(cell("Loan amount", 1), QStringLiteral("$200,000.00"));
    QCOMPARE(cell("Payment", 1), QStringLiteral("$1,264.14"));
    // Without points or fees the amount financed is the whole loan, so the APR is just the note
    // rate.
    QCOMPARE(cell("APR", 1), QStringLiteral("6.500%"));
    QCOMPARE(cell("Amount financed", 1), QStringLiteral("$200,000.00"));
    QCOMPARE(cell("Cheapest", 1), QStringLiteral("Cheapest"));
    // With a single offer left there is nothing that may be removed.
    QVERIFY(!Child<QPushButton>(w.get(), "btnRemoveOffer")->isEnabled());
}

// A second offer by Alt+A, two points and a lower rate typed in: the offer without points is
// the cheaper for a few years, the one with points from its break-even on.
void tst_OffersWindow::addOfferTypePointsAndCompare()
{
    QTest::keyClick(w.get(), Qt::Key_A, Qt::AltModifier);
    // A button's access key clicks it after a short flash.
    QTRY_COMPARE(Child<QTableWidget>(w.get(), "grdComparison")->columnCount(), 2);
    // Adding an offer moves the focus to its name box. The new offer starts as a copy of the one
    // before it, and as that one has no name, typing needs no selecting first.
    QCOMPARE(QApplication::focusWidget(), box("edtName", 2));
    QTest::keyClicks(box("edtName", 2), QStringLiteral("Two points"));
    TypeOver(box("edtRate", 2), QStringLiteral("6"));
    TypeOver(box("edtPoints", 2), QStringLiteral("2"));
    // Two percent of 200,000. Points leave the payment alone: 1,199.10 comes from the lower rate
    // of 6 percent only.
    QCOMPARE(cell("Points", 2), QStringLiteral("$4,000.00"));
    QCOMPARE(cell("Payment", 2), QStringLiteral("$1,199.10"));
    QCOMPARE(w->comparison().names[1], QStringLiteral("Two points"));
    // The 4,000 of points reduce what is financed to 196,000 for the same payments, which lifts
    // the APR above the rate of 6 percent. Only its first digits are checked.
    const QString apr = cell("APR", 2);
    QVERIFY2(apr.startsWith(QStringLiteral("6.1")), qPrintable(apr));

    auto *horizon = Child<QSpinBox>(w.get(), "spnHorizon");
    TypeOver(horizon, QStringLiteral("3"));
    QCOMPARE(horizon->value(), 3);
    QCOMPARE(cell("Cheapest", 1), QStringLiteral("Cheapest"));
    QCOMPARE(cell("Cheapest", 2), QString());
    horizon->setFocus();
    // The arrow key adds one year a press, so 27 presses lead from 3 to 30.
    for (int i = 0; i < 27; ++i)
        QTest::keyClick(horizon, Qt::Key_Up);
    QCOMPARE(horizon->value(), 30);
    QCOMPARE(cell("Cheapest", 2), QStringLiteral("Cheapest"));
    // This compares texts character by character, which puts amounts in the right order when both
    // have the same number of digits, as these two do.
    QVERIFY(cell("Cost after", 2) < cell("Cost after", 1));

    const QString breakEven = Child<QLabel>(w.get(), "lblBreakEven")->text();
    QVERIFY2(breakEven.startsWith(QStringLiteral("Two points catches up with Offer 1 in month ")), qPrintable(breakEven));
    // The words are counted from 0 at each space: in "Two points catches up with Offer 1 in month
    // N" the number is word 9. Another offer name would shift it. A word that is no number gives
    // 0, which the range check below refuses.
    const int month = breakEven.section(u' ', 9, 9).toInt();
    // A month above 12 also makes the shorter horizon below at least one year. The division drops
    // the remainder: for month 50, (50 - 1) / 12 is 4 years, ending at month 48 before the
    // break-even, and one more year ends at month 60, after it. For month 60 the longer horizon
    // ends exactly on it.
    QVERIFY(month > 12 && month < 120);
    // Just before it the first offer is the cheaper, from it on the second.
    TypeOver(horizon, QString::number((month - 1) / 12));
    QCOMPARE(cell("Cheapest", 1), QStringLiteral("Cheapest"));
    TypeOver(horizon, QString::number((month - 1) / 12 + 1));
    QCOMPARE(cell("Cheapest", 2), QStringLiteral("Cheapest"));
    // Every two weeks, chosen with the arrow key, pays about half as much.
    auto *frequency = Child<QWidget>(w.get(), "cmbFrequency2");
    // The new offer is still paid monthly, so one press of the down arrow goes to the next entry,
    // every two weeks. Half of 1,199.10 is about 600, and the payment has to begin with "$5".
    frequency->setFocus();
    QTest::keyClick(frequency, Qt::Key_Down);
    QCOMPARE(cell("Frequency", 2), QStringLiteral("Every two weeks (26 a year)"));
    QVERIFY2(cell("Payment", 2).startsWith(QStringLiteral("$5")), qPrintable(cell("Payment", 2)));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_OffersWindow::horizonSaysOneYearOrMany_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one year") << QStringLiteral("1") << QStringLiteral("1 year") << QStringLiteral("Cost after 1 year");
    QTest::newRow("two years") << QStringLiteral("2") << QStringLiteral("2 years") << QStringLiteral("Cost after 2 years");
    // The value passes through 1 on its way to 15, so the singular wording must neither stay nor
    // get in the way of the second digit.
    QTest::newRow("two digits typed after a one") << QStringLiteral("15") << QStringLiteral("15 years") << QStringLiteral("Cost after 15 years");
}

void tst_OffersWindow::horizonSaysOneYearOrMany()
{
    QFETCH(QString, typed);
    // QFETCH names the variable after its column, so in this function box is the expected text and
    // hides the member function of that name.
    QFETCH(QString, box);
    QFETCH(QString, caption);
    auto *horizon = Child<QSpinBox>(w.get(), "spnHorizon");
    TypeOver(horizon, typed);
    QCOMPARE(horizon->value(), typed.toInt());
    QCOMPARE(horizon->text(), box);
    const auto *grid = Child<QTableWidget>(w.get(), "grdComparison");
    QStringList captions;
    for (int row = 0; row < grid->rowCount(); ++row)
        captions << grid->verticalHeaderItem(row)->text();
    // Unlike cell(), this wants the whole caption. A match by its beginning would let "Cost after
    // 1 years" pass for "Cost after 1 year".
    QVERIFY2(captions.contains(caption), qPrintable(captions.join(QStringLiteral(" | "))));
}

void tst_OffersWindow::feesLowerTheAmountFinanced()
{
    // The fee's tick boxes are left as they are for this first fee, so it counts as a finance
    // charge paid at closing.
    QTest::keyClicks(box("edtFeeName", 1), QStringLiteral("Origination"));
    TypeOver(box("edtFeeAmount", 1), QStringLiteral("1500"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddFee1"), Qt::LeftButton);
    // An appraisal is no finance charge; Space unticks the box.
    QTest::keyClicks(box("edtFeeName", 1), QStringLiteral("Appraisal"));
    TypeOver(box("edtFeeAmount", 1), QStringLiteral("500"));
    auto *charge = Child<QCheckBox>(w.get(), "chkFeeCharge1");
    charge->setFocus();
    QTest::keyClick(charge, Qt::Key_Space);
    QVERIFY(!charge->isChecked());
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddFee1"), Qt::LeftButton);
    auto *fees = Child<QListWidget>(w.get(), "lstFees1");
    QCOMPARE(fees->count(), 2);
    // The list entry also shows that adding the first fee emptied the name box: the second name
    // was typed without selecting anything, and "Origination" is not in front of it.
    QCOMPARE(fees->item(1)->text(), QStringLiteral("Appraisal: $500.00 (paid at closing, no finance charge)"));
    // Both fees are paid at closing, 1,500 + 500, but only the origination fee is a finance
    // charge, so the amount financed falls by 1,500 to 198,500. That smaller amount for the same
    // payments is what raises the APR.
    QCOMPARE(cell("Paid at closing", 1), QStringLiteral("$2,000.00"));
    QCOMPARE(cell("Amount financed", 1), QStringLiteral("$198,500.00"));
    QVERIFY(cell("APR", 1) > QStringLiteral("6.500%"));

    // Row 0 is the origination fee. The appraisal stays in the list, yet the amount financed
    // returns to the full loan, as that fee is no finance charge.
    fees->setCurrentRow(0);
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnRemoveFee1"), Qt::LeftButton);
    QCOMPARE(fees->count(), 1);
    QCOMPARE(cell("Amount financed", 1), QStringLiteral("$200,000.00"));
}

void tst_OffersWindow::atMostFourOffers()
{
    auto *add = Child<QPushButton>(w.get(), "btnAddOffer");
    // The window opens with one offer, so three clicks reach the limit of four.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(w->document().offers.size(), std::size_t(4));
    QVERIFY(!add->isEnabled());
    // One break-even for each pair of offers: 4 * 3 / 2 = 6.
    QCOMPARE(w->comparison().breakEvens.size(), std::size_t(6));
    // Alt and an offer's number go to its first box.
    QTest::keyClick(w.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box("edtName", 3));
    // Removing the second renumbers the rest.
    box("edtName", 2)->setFocus();
    // The focus was put in the second offer's name box beforehand because the button itself does
    // not say which offer is meant.
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnRemoveOffer"), Qt::LeftButton);
    QCOMPARE(w->document().offers.size(), std::size_t(3));
    // Object names and titles follow an offer's present place, so after the removal the last box
    // is "pnlOffer3", titled "Offer 3".
    QCOMPARE(Child<QGroupBox>(w.get(), "pnlOffer3")->title(), QStringLiteral("Offer 3"));
    QVERIFY(add->isEnabled());
}

void tst_OffersWindow::saveAndOpenAgain()
{
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    TypeOver(box("edtPoints", 2), QStringLiteral("1.25"));
    TypeOver(Child<QSpinBox>(w.get(), "spnHorizon"), QStringLiteral("5"));
    // The folder and what was written into it are deleted when this object goes out of scope, so
    // the tests leave no files behind.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.mrtoffers"));
    {
        // The recorder lives in a block of its own, so the one for saving is gone before the one
        // for opening is made, and its single queued path answers this click.
        FileDialog::Recorder dialogs;
        dialogs.answers = {path};
        QTest::mouseClick(Child<QPushButton>(w.get(), "btnSave"), Qt::LeftButton);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].defaultSuffix, QStringLiteral("mrtoffers"));
    }
    QVERIFY(QFile::exists(path));
    TfrmOffers other(Start(), UnitedStates, FixedClock(Today));
    {
        FileDialog::Recorder dialogs;
        dialogs.answers = {path};
        QTest::mouseClick(Child<QPushButton>(&other, "btnOpen"), Qt::LeftButton);
    }
    QCOMPARE(other.document().offers.size(), std::size_t(2));
    QCOMPARE(other.document().offers[1].pointsPercent, 1.25);
    QCOMPARE(other.document().horizonYears, 5);
    // Comparing the last row as shown goes further than the stored fields: the loaded offers must
    // also lead to the same computed texts in both windows.
    QCOMPARE(other.comparison().rows.back().shown, w->comparison().rows.back().shown);
    QVERIFY(boxes->requests.isEmpty());
}

void tst_OffersWindow::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<SaveFault>("fault");
    // Two faults times two buttons give four rows. The row names carry the fault, so a failing row
    // can be told from its name.
    for (const auto &[fault, name] : {std::pair{SaveFault::FullDisk, "full disk"},
                                      std::pair{SaveFault::UnwritableFolder, "unwritable folder"}}) {
        // Qt Test stores a bare string literal as a QString, which suits fileName and title. The
        // button column is a QByteArray, passed on as an object name, and so has to be built
        // explicitly.
        QTest::addRow("offers file, %s", name) << QByteArray("btnSave") << "offers.mrtoffers" << "Save Offers As" << fault;
        QTest::addRow("comparison CSV, %s", name)
            << QByteArray("btnSaveCsv") << "offers.csv" << "Save Comparison as CSV" << fault;
    }
}

// Saved over an earlier file that the disk cannot replace: that file byte for byte, nothing
// beside it, and one warning naming the file and the reason.
void tst_OffersWindow::failedSaveKeepsTheOldFile()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(SaveFault, fault);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // Contents that neither an offers file nor a CSV could have, so that a file cut short, partly
    // overwritten or replaced differs from them.
    const QByteArray old(700, 'o');
    WriteBytes(path, old);
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    // The click is handed over as a function because it has to happen while SaveUnder has the
    // fault in place; the checks below run once it has returned.
    SaveUnder(fault, folder.path(), [&] { QTest::mouseClick(Child<QPushButton>(w.get(), button), Qt::LeftButton); });
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(FolderEntries(folder.path()), QStringList{fileName});
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).title, title);
    QCOMPARE(boxes->requests.at(0).icon, MessageBox::Icon::Warning);
    QCOMPARE(boxes->requests.at(0).text, u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" could not be saved: ")
                                             + SaveFaultReason(fault) + u'.');
}

void tst_OffersWindow::refusedFileKeepsTheWindow()
{
    // The typed rate makes the window modified; without a change there would be no question before
    // opening.
    TypeOver(box("edtRate", 1), QStringLiteral("7.125"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("newer.mrtoffers"));
    QVERIFY(WriteBytes(path, R"({"format": "mirelton-offers", "version": 9, "horizonYears": 7, "offers": []})"));
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    // Opening over the changes asks first; the file refused, the window keeps what it had.
    boxes->answers = {MessageBox::Answer::Discard};
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnOpen"), Qt::LeftButton);
    // First the question about the unsaved changes, answered with Discard, then the warning that
    // the file was refused.
    QCOMPARE(boxes->requests.size(), 2);
    QCOMPARE(boxes->requests[0].buttons, MessageBox::Buttons::SaveDiscardCancel);
    QCOMPARE(boxes->requests[1].title, QStringLiteral("Open Offers"));
    QCOMPARE(boxes->requests[1].icon, MessageBox::Icon::Warning);
    QVERIFY2(boxes->requests[1].text.startsWith(QStringLiteral("The file \"") + path
                                                + QStringLiteral("\" cannot be opened as offers. It was written by a newer")),
             qPrintable(boxes->requests[1].text));
    // Discard lets the opening go ahead but must not throw the offers away by itself. As the file
    // was refused, the window keeps its lack of a file name, its change mark and the typed 7.125.
    QVERIFY(w->fileName().isEmpty());
    QVERIFY(w->isWindowModified());
    QCOMPARE(w->document().offers.at(0).annualPercent, 7.125);
    QCOMPARE(cell("Note rate", 1), QStringLiteral("7.125%"));
}

// Every number of the CSV is the one the window shows, written plainly.
void tst_OffersWindow::csvHoldsTheNumbersShown()
{
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    TypeOver(box("edtPoints", 2), QStringLiteral("1"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offers.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(file.readAll(), &ok);
    QVERIFY(ok);
    // The extra parentheses keep the commas inside the braces from splitting the list into several
    // macro arguments; braces alone do not protect them.
    QCOMPARE(records.at(0), (QStringList{"item", "Offer 1", "Offer 2"}));
    // Returns the first record whose first field is the key. A key that is not there gives an
    // empty list, so the comparison fails with a message and nothing is read out of range.
    auto record = [&](const QString &key) {
        for (const QStringList &r : records)
            if (r.value(0) == key)
                return r;
        return QStringList();
    };
    // One point on the second offer costs 2,000 at closing and leaves the monthly payment
    // unchanged, so both payments are equal.
    QCOMPARE(record("payment"), (QStringList{"payment", "1264.14", "1264.14"}));
    QCOMPARE(record("points"), (QStringList{"points", "0.00", "2000.00"}));
    QCOMPARE(cell("Term", 1), QStringLiteral("360 months"));
    QCOMPARE(record("term months"), (QStringList{"term months", "360", "360"}));
    QCOMPARE(record("frequency"), (QStringList{"frequency", "monthly", "monthly"}));
    // The column's name carries the percent sign, so the values go without it: "6.500%" on screen
    // is "6.500" in the file.
    QCOMPARE(record("apr %").value(1), cell("APR", 1).chopped(1));
    QCOMPARE(record("apr %").value(2), cell("APR", 2).chopped(1));
    // The window opens on a horizon of 7 years, which the file gives as 84 months. Dollar sign and
    // commas are taken off the shown text, leaving the plain number.
    QCOMPARE(record("cost after 84 months").value(2), cell("Cost after", 2).remove(u'$').remove(u','));
    // With the same rate and a point on top, the second offer cannot catch up with the first. The
    // break-evens close the file, so with two offers the last record is their single one.
    QCOMPARE(records.back(), (QStringList{"break-even", "Offer 2", "Offer 1", "never"}));
}

// Two offers alike to the cent are both the cheapest, on screen, on paper and in CSV, and their
// break-even says they cost the same; a third, dearer one is told apart from both.
void tst_OffersWindow::offersThatCostTheSame()
{
    auto *add = Child<QPushButton>(w.get(), "btnAddOffer");
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::keyClicks(box("edtName", 2), QStringLiteral("Other bank"));
    QTest::mouseClick(add, Qt::LeftButton);
    // The third starts as a copy of the second, its name too.
    auto *third = qobject_cast<QLineEdit *>(box("edtName", 3));
    QCOMPARE(third->text(), QStringLiteral("Other bank"));
    // The copied name has to be selected first, or the typing would be added to it.
    third->selectAll();
    QTest::keyClicks(third, QStringLiteral("Third bank"));
    TypeOver(box("edtRate", 3), QStringLiteral("7"));
    for (int offer : {1, 2})
        QCOMPARE(cell("Cheapest", offer), QStringLiteral("Cheapest"));
    QCOMPARE(cell("Cheapest", 3), QString());
    const auto *grid = Child<QTableWidget>(w.get(), "grdComparison");
    // The row comes from the comparison itself, so the check still finds it if rows are added or
    // moved. Bold marks the cheapest cost, and on a tie both cells have it.
    const int costRow = w->comparison().costRow;
    QVERIFY(grid->item(costRow, 0)->font().bold());
    QVERIFY(grid->item(costRow, 1)->font().bold());
    QVERIFY(!grid->item(costRow, 2)->font().bold());
    const QStringList lines = Child<QLabel>(w.get(), "lblBreakEven")->text().split(u'\n');
    // Three offers make three pairs, with one line each.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Offer 1 and Other bank cost the same."));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Third bank never costs less than Offer 1")), qPrintable(lines.at(1)));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offers.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(file.readAll(), &ok);
    QVERIFY(ok);
    QVERIFY(records.contains(QStringList{"cheapest", "yes", "yes", "no"}));
    QVERIFY(records.contains(QStringList{"break-even", "Offer 1", "Other bank", "same"}));

    TQROffers &report = w->report();
    // Order matters here: setData hands over the figures, Prepare lays out the pages and only then
    // is the PDF written. The 7 is the horizon in years and has to fit the comparison passed along
    // with it, which the window made for its opening horizon.
    report.setData(w->comparison(), w->chartData(), 7, UnitedStates);
    QVERIFY(report.Rep.Prepare());
    const QString pdfPath = folder.filePath(QStringLiteral("offers.pdf"));
    QVERIFY(WriteReportPdf(report.Rep, pdfPath));
    // If the PDF had no page this would be an empty string, and the checks on its contents would
    // fail.
    const QString page = PdfPages(pdfPath).value(0);
    QVERIFY(page.contains(LineOf({"Cheapest after 7 years", "Cheapest", "Cheapest"})));
    QVERIFY(page.contains(QStringLiteral("Offer 1 and Other bank cost the same.")));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_OffersWindow::printedComparison()
{
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    QTest::keyClicks(box("edtName", 2), QStringLiteral("A bank whose name is longer than a column"));
    // A rate of 6 percent with two points is the offer also typed in addOfferTypePointsAndCompare,
    // hence the same payment of 1,199.10 below.
    TypeOver(box("edtRate", 2), QStringLiteral("6"));
    TypeOver(box("edtPoints", 2), QStringLiteral("2"));
    TQROffers &report = w->report();
    report.setData(w->comparison(), w->chartData(), 7, UnitedStates);
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offers.pdf"));
    QVERIFY(WriteReportPdf(report.Rep, path));
    const QStringList pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString &page = pages[0];
    QVERIFY(page.contains(QStringLiteral("Loan Offers Compared")));
    // A name too long for a column heading gets a line of its own.
    QVERIFY(page.contains(LineOf({"Offer 2: A bank whose name is longer than a column"})));
    // The column of the long name is headed by the offer's number, which ties it to the line that
    // gives the name in full.
    QVERIFY(page.contains(LineOf({"Offer 1", "Offer 2"})));
    QVERIFY(page.contains(LineOf({"Payment", "$1,264.14", "$1,199.10"})));
    QVERIFY(page.contains(LineOf({"APR", cell("APR", 1), cell("APR", 2)})));
    QVERIFY(page.contains(LineOf({"Cost after 7 years", cell("Cost after", 1), cell("Cost after", 2)})));
    QVERIFY(page.contains(w->comparison().breakEvens.at(0).left(40)));
}

void tst_OffersWindow::printedComparisonHoldsItsTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("en_US on Letter") << UnitedStates << QPageSize::Letter;
    // A4 is narrower than Letter, 210 against 216 millimetres, so the same columns have less room,
    // and the amounts are written the way the locale does it.
    QTest::newRow("de_DE on A4") << QLocale(QLocale::German, QLocale::Germany) << QPageSize::A4;
    QTest::newRow("fr_FR on A4") << QLocale(QLocale::French, QLocale::France) << QPageSize::A4;
    QTest::newRow("es_ES on A4") << QLocale(QLocale::Spanish, QLocale::Spain) << QPageSize::A4;
}

// Four offers on paper: no cell runs into its neighbour or past the margins, and the picture of
// the costs prints below the figures with a curve an offer.
void tst_OffersWindow::printedComparisonHoldsItsTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    const std::vector<Offer> offers = FourOffers();
    // The figures stand in the same order as the offers, one for one, as CompareOffers is given
    // both lists together.
    std::vector<OfferFigures> figures;
    for (const Offer &offer : offers)
        figures.push_back(FiguresOf(offer, locale));
    const int years = 7;
    const OffersComparison comparison = CompareOffers(offers, figures, years, locale);
    // The chart takes its horizon in months, the comparison in years: 7 years are 84 months.
    const OffersChartData chart = OffersChartDataOf(comparison, figures, years * 12);
    // Without marks the loop over them further down would check nothing and still pass.
    QVERIFY(chart.marks.size() >= 2);

    // The report gets a clock that stands still, so the printed page is the same on whatever day
    // the test runs.
    TQROffers report([] { return QDateTime(QDate(2027, 1, 15), QTime(9, 30)); });
    report.setData(comparison, chart, years, locale);
    // Margins are given as left, top, right, bottom: none at the sides, 10 millimetres above and
    // below. The layout must be set before Prepare, which divides the report into pages by it.
    report.Rep.PageLayout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(0, 10, 0, 10), QPageLayout::Millimeter);
    ReportProgress::Recorder progress;
    QVERIFY(report.Rep.Prepare());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offers.pdf"));
    QVERIFY(WriteReportPdf(report.Rep, path));

    // A third of an inch at each edge: the bands' sides and the page's margins top and bottom.
    const QStringList faults = PdfLayoutFaults(path, 24);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QList<PdfWordPage> pages = PdfWordBoxes(path);
    QCOMPARE(pages.size(), report.Rep.PageCount());
    // The picture's texts on the last page: a ring's month, the years along the bottom.
    QStringList words;
    for (const PdfWord &word : pages.last().words)
        words << word.text;
    for (const OffersChartData::Mark &mark : chart.marks)
        QVERIFY2(words.contains(locale.toString(mark.month)), qPrintable(words.join(u' ')));
    // The longest offers run 360 months, so the years from 0 to 30 must stand along the bottom,
    // written as the locale writes them.
    for (int year = 0; year <= 30; ++year)
        QVERIFY2(words.contains(locale.toString(year)), qPrintable(words.join(u' ')));
    QVERIFY2(words.contains(TOffersChart::tr("years")), qPrintable(words.join(u' ')));
    // Colours count offers from 0. Looking at the pixels shows that the curves were really drawn,
    // which the page's words cannot tell.
    for (std::size_t offer = 0; offer < offers.size(); ++offer)
        QVERIFY2(PixelsOfColor(path, int(pages.size()), TOffersChart::colorOf(offer)) > 300, qPrintable(QString::number(offer)));
}

void tst_OffersWindow::everyBoxHasAnAccessibleName()
{
    // Searches the whole tree of children and skips what Tab cannot reach. isVisibleTo also skips
    // widgets hidden within the window, whatever the state of the window itself.
    const QList<QWidget *> widgets = w->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A spin box's own line edit goes by the box's name.
        if (!widget->isVisibleTo(w.get()) || !(widget->focusPolicy() & Qt::TabFocus)
            || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        // The pointer is tested first, as a widget may have no accessible interface. The object
        // name in the message tells which widget failed.
        QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
}

// Tab goes from the buttons at the top through the first offer's boxes, then the second's,
// then to the comparison; a date box takes a Tab for each of its parts on the way.
void tst_OffersWindow::tabWalksTheOffersInOrder()
{
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    Child<QPushButton>(w.get(), "btnSave")->setFocus(Qt::TabFocusReason);
    QStringList walk;
    // The limit ends the walk if Tab never reaches the comparison. The expected way has 36 stops,
    // and the four date boxes with three parts each add 8 more, 44 in all; keep the limit above
    // that when boxes are added.
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        // A spin box's line edit stands for its box.
        if (qobject_cast<QAbstractSpinBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        // A date box keeps the focus for several Tabs, so a name equal to the last one is not
        // written down again.
        if (walk.isEmpty() || walk.last() != focus->objectName())
            walk << focus->objectName();
        if (focus->objectName() == QLatin1String("grdComparison"))
            break;
        // The key goes to the widget that really has the focus, not to focus, which may have been
        // replaced by the spin box around it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expected{"btnSave"};
    for (const char *offer : {"1", "2"})
        for (const char *name : {"edtName", "edtLoan", "edtRate", "edtFixedYears", "edtRateAfter", "edtTerm", "cmbFrequency", "cmbCompounding", "edtPoints", "dteLoan", "dteFirstPayment",
                                 "edtFeeName", "edtFeeAmount", "chkFeeFinanced", "chkFeeCharge", "btnAddFee", "lstFees"})
            expected << QLatin1String(name) + QLatin1String(offer);
    expected << "grdComparison";
    // Joined into one text, a failure shows both walks in full instead of the first difference
    // alone.
    QCOMPARE(walk.join(u' '), expected.join(u' '));
}

// Each offer's curve in its colour, and the break-even told to screen readers as the ring shows it.
void tst_OffersWindow::pictureDrawsEachOfferAndNamesTheBreakEven()
{
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    TypeOver(box("edtRate", 2), QStringLiteral("6"));
    TypeOver(box("edtPoints", 2), QStringLiteral("2"));
    auto *chart = Child<TOffersChart>(w.get(), "chtOffers");
    // grab() paints the widget into a picture of its own, so nothing lying over the window on the
    // screen can get in.
    const QImage picture = chart->grab().toImage();
    // Counts exact matches only, unlike PixelsOfColor: pixels blended at a curve's edge are left
    // out, and the full-coloured ones must be enough by themselves.
    auto count = [&](QColor color) {
        int pixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels += picture.pixelColor(x, y) == color ? 1 : 0;
        return pixels;
    };
    QVERIFY(count(TOffersChart::colorOf(0)) > 200);
    QVERIFY(count(TOffersChart::colorOf(1)) > 200);
    QVERIFY2(chart->accessibleDescription().startsWith(QStringLiteral("Offer 2 catches up in month ")),
             qPrintable(chart->accessibleDescription()));
}

void tst_OffersWindow::pictureTextsStayApart_data()
{
    QTest::addColumn<bool>("smallest");
    QTest::addColumn<QSize>("size");
    // A default QSize is invalid, which the test takes as leaving the chart at the size the window
    // gave it.
    QTest::newRow("as the window opens") << false << QSize();
    QTest::newRow("at its smallest") << true << QSize();
    QTest::newRow("wide and low") << false << QSize(900, 200);
}

// Four offers with their break-evens: every text of the picture inside it, none on another.
void tst_OffersWindow::pictureTextsStayApart()
{
    QFETCH(bool, smallest);
    QFETCH(QSize, size);
    auto *chart = Child<TOffersChart>(w.get(), "chtOffers");
    const std::vector<Offer> offers = FourOffers();
    std::vector<OfferFigures> figures;
    for (const Offer &offer : offers)
        figures.push_back(FiguresOf(offer, UnitedStates));
    // The data goes straight into the chart and the window's own document stays at one offer. The
    // 84 months are the 7 years passed to CompareOffers.
    chart->setData(OffersChartDataOf(CompareOffers(offers, figures, 7, UnitedStates), figures, 84));
    if (smallest)
        chart->resize(chart->minimumSizeHint());
    else if (size.isValid())
        chart->resize(size);
    // Asked for after the resize, so that the positions belong to the size under test.
    const OffersChartLayout layout = chart->chartLayout();
    const QList<OffersChartText> texts = layout.texts();
    // Makes sure there are texts to compare, since the loops below would pass on an empty list.
    QVERIFY(texts.size() > 10);
    QCOMPARE(layout.rings.size(), qsizetype(chart->data().marks.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY2(QRectF(chart->rect()).contains(texts[i].rect), qPrintable(texts[i].text));
        // Starting at i + 1 takes each pair once and keeps a text from being compared with itself.
        // Rectangles that merely touch do not count as intersecting.
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].rect.intersects(texts[j].rect), qPrintable(texts[i].text + QStringLiteral(" / ") + texts[j].text));
    }
}

void tst_OffersWindow::printPreviewThroughTheButton()
{
    ModalDriver preview;
    QString label;
    QString pdfName;
    // The preview is modal, so the click that opens it does not return until it is closed. What is
    // to happen inside has to be queued before that click.
    preview.steps << [&](QDialog &dialog) {
        label = Child<QLabel>(&dialog, "Label1")->text();
        // No answer is queued because only the proposed file name matters here. Had no dialog
        // asked, value(0) would give an empty request and the check on the name would fail.
        FileDialog::Recorder dialogs;
        QTest::mouseClick(Child<QToolButton>(&dialog, "bbSavePdf"), Qt::LeftButton);
        pdfName = dialogs.requests.value(0).suggestedName;
        // Closes the preview, letting the click on the print preview button return.
        dialog.reject();
    };
    ReportProgress::Recorder progress;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnPrintPreview"), Qt::LeftButton);
    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    QCOMPARE(label, QStringLiteral("Page 1 of 1"));
    QVERIFY2(pdfName.endsWith(QStringLiteral("/Loan Offers.pdf")), qPrintable(pdfName));
}

// Saved, the title names the file; a change marks it, and undoing the change clears the mark.
void tst_OffersWindow::titleNamesTheFileAndMarksChanges()
{
    TypeOver(box("edtRate", 1), QStringLiteral("7"));
    QVERIFY(w->isWindowModified());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bank offers.mrtoffers"));
    QStringList used;
    connect(w.get(), &TfrmOffers::fileUsed, this, [&](const QString &file) { used << file; });
    {
        FileDialog::Recorder dialogs;
        dialogs.answers = {path};
        QTest::mouseClick(Child<QPushButton>(w.get(), "btnSave"), Qt::LeftButton);
    }
    // Comparing the whole list also shows that the signal came just once for the save.
    QCOMPARE(used, QStringList{path});
    QVERIFY(!w->isWindowModified());
    QCOMPARE(w->windowTitle(), QStringLiteral("bank offers.mrtoffers[*] - Compare Offers"));
    // The window opened and was saved with a horizon of 7. Going to 10 and back to 7 clears the
    // mark, so it depends on whether the offers differ from the saved ones, not on whether
    // anything was ever typed.
    TypeOver(Child<QSpinBox>(w.get(), "spnHorizon"), QStringLiteral("10"));
    QVERIFY(w->isWindowModified());
    TypeOver(Child<QSpinBox>(w.get(), "spnHorizon"), QStringLiteral("7"));
    QVERIFY(!w->isWindowModified());
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOffer"), Qt::LeftButton);
    QVERIFY(w->isWindowModified());

    // Opened in another window: named and unmarked, and the next Save As proposes its name.
    TfrmOffers other(Start(), UnitedStates, FixedClock(Today));
    // The file holds what was saved before the second offer was added; that later change exists
    // only in the first window.
    QVERIFY(other.openFile(path));
    QCOMPARE(other.windowTitle(), QStringLiteral("bank offers.mrtoffers[*] - Compare Offers"));
    QVERIFY(!other.isWindowModified());
    FileDialog::Recorder dialogs;
    QTest::mouseClick(Child<QPushButton>(&other, "btnSave"), Qt::LeftButton);
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests[0].suggestedName, path);
    QVERIFY(boxes->requests.isEmpty());
}

// Escape while typing leaves the box with what was typed; the next Escape asks about it.
void tst_OffersWindow::escapeInABoxOnlyLeavesIt()
{
    QWidget *rate = box("edtRate", 1);
    // The last argument makes Escape the key that ends the typing.
    TypeOver(rate, QStringLiteral("7.125"), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QVERIFY(!rate->hasFocus());
    QCOMPARE(cell("Note rate", 1), QStringLiteral("7.125%"));
    QVERIFY(w->isWindowModified());
    QVERIFY(boxes->requests.isEmpty());
    boxes->answers = {MessageBox::Answer::Cancel};
    // The first Escape took the focus out of the rate box, so this one goes to whichever widget
    // has it now. There it means closing the window, and the answer Cancel keeps it open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests[0].buttons, MessageBox::Buttons::SaveDiscardCancel);
    QCOMPARE(boxes->requests[0].text, QStringLiteral("The offers have changes that are not saved. Save them?"));
    QVERIFY(w->isVisible());
}

void tst_OffersWindow::closingWithChangesAsks_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("named");
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Three ways of closing times four outcomes give twelve rows. The columns after the way are:
    // whether the window already has a file, the answer given, whether it closes and whether the
    // change reaches the disk.
    for (const char *way : {"escape", "frame", "close button"}) {
        QTest::addRow("%s, save as", way) << QString::fromLatin1(way) << false << MessageBox::Answer::Save << true << true;
        QTest::addRow("%s, save into its file", way)
            << QString::fromLatin1(way) << true << MessageBox::Answer::Save << true << true;
        QTest::addRow("%s, discard", way) << QString::fromLatin1(way) << true << MessageBox::Answer::Discard << true << false;
        QTest::addRow("%s, cancel", way) << QString::fromLatin1(way) << true << MessageBox::Answer::Cancel << false << false;
    }
}

void tst_OffersWindow::closingWithChangesAsks()
{
    QFETCH(QString, way);
    QFETCH(bool, named);
    QFETCH(MessageBox::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offers.mrtoffers"));
    // Captures by reference, so the second call closes the window that has meanwhile been put into
    // w, not the first one.
    auto close = [&] {
        if (way == QLatin1String("escape")) {
            auto *grid = Child<QTableWidget>(w.get(), "grdComparison");
            // Escape is sent to the grid because in an offer's box it would only leave the box.
            grid->setFocus(Qt::TabFocusReason);
            QTest::keyClick(grid, Qt::Key_Escape);
        } else if (way == QLatin1String("frame"))
            w->close();
        else
            QTest::mouseClick(Child<QPushButton>(w.get(), "btnClose"), Qt::LeftButton);
    };
    // Unchanged, it closes without a word.
    close();
    QVERIFY(!w->isVisible());
    QVERIFY(boxes->requests.isEmpty());
    // The unchanged window has been closed, so the part with changes starts on a new one.
    w = std::make_unique<TfrmOffers>(Start(), UnitedStates, FixedClock(Today));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (named) {
        // The file gets the start offer, which has no points. It exists before the closing, so the
        // last check has to look at its contents to tell whether the change was saved.
        WriteBytes(path, OffersJson(w->document()));
        QVERIFY(w->openFile(path));
    }
    // This one change is what the closing must ask about, and 1.5 is the value looked for in the
    // file at the end.
    TypeOver(box("edtPoints", 1), QStringLiteral("1.5"));
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    boxes->answers = {answer};
    close();
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests[0].icon, MessageBox::Icon::Question);
    QCOMPARE(boxes->requests[0].buttons, MessageBox::Buttons::SaveDiscardCancel);
    QCOMPARE(boxes->requests[0].text,
             named ? QStringLiteral("The offers in \"offers.mrtoffers\" have changes that are not saved. Save them?")
                   : QStringLiteral("The offers have changes that are not saved. Save them?"));
    // Only a window without a file asks where to save.
    QCOMPARE(dialogs.requests.size(), saved && !named ? 1 : 0);
    QCOMPARE(w->isVisible(), !closed);
    // The existence test comes first, so a file that was never written is not read. After Discard
    // or Cancel the file is there with its old points, which makes the left side false, as saved
    // is.
    QCOMPARE(QFile::exists(path) && ReadOffersFile(path).offers.at(0).pointsPercent == 1.5, saved);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included here, after the class.
MRT_TEST_MAIN(tst_OffersWindow)
#include "tst_offers_window.moc"
