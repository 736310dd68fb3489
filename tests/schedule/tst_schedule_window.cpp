/*
 * Drives the schedule window as a user would, with keys, clicks and typed text, and reads the
 * outcome from its labels, grid, lists, chart and saved files. A fresh window on the same loan is
 * opened before each test row; a test that needs another loan calls open again, which replaces the
 * window in w. Message boxes and file dialogs are recorded instead of shown, with answers queued
 * before the action that asks. The picture helpers in the middle return the first fault as text,
 * and an empty text means none was found.
 */
#include "calc/amortization.h"
#include "calc/loan_document.h"
#include "calc/table_export.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/print/preview_window.h"
#include "platform/print/report_progress.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/unsaved_windows.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_window.h"
#include "tests/support/csv_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/home_folder.h"
#include "tests/support/list_texts.h"
#include "tests/support/save_fault.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
// The loan's date starts out as this day and the first payment a month later, on 1 January 2027.
const QDate Today(2026, 12, 1);

// Without a payment it is worked out from the term, 786.70 for 100,000 at 8.75% over 360 months.
// With 0 months and a payment, the payment decides how long the loan runs.
AmortizationTerms Loan(double principal, double percent, int months, std::optional<double> payment = std::nullopt)
{
    AmortizationTerms terms;
    terms.principal = principal;
    terms.annualPercent = percent;
    terms.months = months;
    terms.payment = payment;
    return terms;
}

} // namespace

// QTest makes one object for the whole run, so anything a test changes in the members has to be
// renewed between tests. It calls init and cleanup around each test function and, where there is a
// data function, around each of its rows.
class tst_ScheduleWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnThePlainSchedule();
    void extraEveryMonth();
    void oneOffExtrasAddAndRemove();
    void firstPaymentDate();
    void aprCountsFromTheLoanDate_data();
    void aprCountsFromTheLoanDate();
    void paymentBelowInterestSaysWhy();
    void monthOutOfRange();
    void saveCsv();
    void saveCsvToAFolderThatIsNot();
    void saveCsvOverAnOldFile_data();
    void saveCsvOverAnOldFile();
    void printPreviewPages();
    void pictureShowsBothBalances();
    void keyboardReachesEveryInput();
    void oneOffAfterTheTermIsRefused();
    void oneOffAfterThePayoffSaysSo();
    void monthlyExtraAfterThePayoffSaysSo_data();
    void monthlyExtraAfterThePayoffSaysSo();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void removeOnlyWithAnExtraSelected();
    void extrasListHasACaption();
    void paymentBarsShowTheExtras();
    void pictureTextsFit_data();
    void pictureTextsFit();
    void pictureWithRateChangesFits_data();
    void pictureWithRateChangesFits();
    void windowPictureFitsInEveryLocale_data();
    void windowPictureFitsInEveryLocale();
    void saveCsvAcceptingTheProposalOnAFreshAccount();
    void savedLoanOpensToTheSameSchedule();
    void escapeInABoxOnlyLeavesIt();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void refusedLoanFileKeepsTheWindow();
    void failedLoanSaveKeepsTheOldFile_data();
    void failedLoanSaveKeepsTheOldFile();

private:
    void open(const AmortizationTerms &loan);
    // A loan of millions with 1,000 more each month, for the widest amounts of the picture.
    void openMillionsWithExtra();
    // A one-off extra typed into its boxes and added with a click on Add.
    void addOneOff(const QString &month, const QString &amount);
    // The columns run: number, date, payment, interest, principal, extra, balance, counted from 0.
    // Rows count from 0 too, so row 11 is month 12.
    QString cell(int row, int column) const;

    // Owned here and replaced by open. Pointers taken from Child belong to one window and must be
    // fetched again after another open.
    std::unique_ptr<TfrmSchedule> w;
    // Outlives the window: made before it and released after it, so that a box asked for while the
    // window opens or goes away is still recorded.
    std::unique_ptr<MessageBox::Recorder> boxes;
};

void tst_ScheduleWindow::init()
{
    // The recorder comes first, because open already shows a window that could ask something.
    boxes = std::make_unique<MessageBox::Recorder>();
    open(Loan(100000, 8.75, 360));
}

void tst_ScheduleWindow::cleanup()
{
    // The window goes before the recorder, the reverse of init.
    w.reset();
    boxes.reset();
}

void tst_ScheduleWindow::open(const AmortizationTerms &loan)
{
    // The new window is built before the old one is released, as the assignment drops the old one
    // last.
    w = std::make_unique<TfrmSchedule>(loan, UnitedStates, FixedClock(Today));
    w->show();
    // Keys and focus checks need the active window, so nothing is typed before this wait ends.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_ScheduleWindow::openMillionsWithExtra()
{
    // Replaces the window that init opened, so anything typed earlier in the test is gone.
    open(Loan(2500000, 8.75, 360));
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("1000"));
}

void tst_ScheduleWindow::addOneOff(const QString &month, const QString &amount)
{
    // Goes through the month box, so the one-off must not be set to a date at the time. The amount
    // stays in its box afterwards, and another press of Add adds it once more.
    TypeOver(Child<QWidget>(w.get(), "edtOneOffMonth"), month);
    TypeOver(Child<QWidget>(w.get(), "edtOneOffAmount"), amount);
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
}

QString tst_ScheduleWindow::cell(int row, int column) const
{
    const QAbstractItemModel *model = Child<QTableView>(w.get(), "grdSchedule")->model();
    return model->data(model->index(row, column)).toString();
}

void tst_ScheduleWindow::opensOnThePlainSchedule()
{
    // The [*] is Qt's placeholder for the mark of unsaved changes. windowTitle returns it as it
    // stands, whether or not the mark shows.
    QCOMPARE(w->windowTitle(), QStringLiteral("Amortization Schedule[*]"));
    QVERIFY(!w->isWindowModified());
    QVERIFY(w->isSizeGripEnabled());
    QCOMPARE(Child<QDateEdit>(w.get(), "dteFirstPayment")->date(), QDate(2027, 1, 1));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 360);
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->columnCount(), 9);
    const QStringList first{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5), cell(0, 6)};
    // 100,000 x 8.75% / 12 is 729.17 of interest, 786.70 - 729.17 leaves 57.53 of principal, and
    // the balance falls to 99,942.47. A month without an extra has an empty cell here, where the
    // printed schedule and the CSV show a zero.
    QCOMPARE(first, (QStringList{"1", "1/1/2027", "$786.70", "$729.17", "$57.53", "", "$99,942.47"}));
    // The last payment differs from the others by what rounding to cents has left over, and so
    // brings the balance to exactly zero.
    QCOMPARE(cell(359, 2), QStringLiteral("$787.67"));
    QCOMPARE(cell(359, 6), QStringLiteral("$0.00"));
    // The loan starts today, a month before the first payment: the APR is the note rate.
    QCOMPARE(Child<QLabel>(w.get(), "lblLoan")->text(),
             QStringLiteral("Loan Amount: $100,000.00    Interest Rate: 8.75%    APR: 8.750%    APRC: 9.11%    Term: 360 months    Payment: $786.70"));
    QVERIFY(Child<QLabel>(w.get(), "lblCapitalised")->isHidden());
    // 359 payments of 786.70 and the last of 787.67 make 283,212.97. Less the 100,000 borrowed,
    // that is the interest.
    QCOMPARE(Child<QLabel>(w.get(), "lblTotals")->text(),
             QStringLiteral("Total of payments: $283,212.97    Total interest: $183,212.97"));
    QCOMPARE(Child<QLabel>(w.get(), "lblDates")->text(),
             QStringLiteral("First payment: 1/1/2027    Paid off: 12/1/2056, after 360 months"));
    QCOMPARE(Child<QLabel>(w.get(), "lblSaved")->text(), QStringLiteral("Extra payments: none"));
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isHidden());
    QVERIFY(Child<QPushButton>(w.get(), "btnSaveCsv")->isEnabled());
    QVERIFY(Child<QPushButton>(w.get(), "btnPrintPreview")->isEnabled());
}

void tst_ScheduleWindow::extraEveryMonth()
{
    TypeOver(Child<TNumEdit>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    // One row for each month still paid, so the number of rows is also the payoff month.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 238);
    QCOMPARE(cell(0, 5), QStringLiteral("$100.00"));
    QCOMPARE(Child<QLabel>(w.get(), "lblSaved")->text(),
             QStringLiteral("The extras save 122 months and $72,330.29 of interest against the plain schedule."));
    QCOMPARE(Child<QLabel>(w.get(), "lblDates")->text(),
             QStringLiteral("First payment: 1/1/2027    Paid off: 10/1/2046, after 238 months"));

    // From month 13 on: the first year has none.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtExtraFrom"), QStringLiteral("13"));
    // Row 11 is month 12, the last without the extra, and row 12 is month 13, the first with it.
    QCOMPARE(cell(11, 5), QString());
    QCOMPARE(cell(12, 5), QStringLiteral("$100.00"));
    // Starting a year later saves less, so the loan must run longer than the 238 months it takes
    // with the extra from month 1.
    QVERIFY(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount() > 238);
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::oneOffExtrasAddAndRemove()
{
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtOneOffMonth"), QStringLiteral("24"));
    auto *edtOneOffAmount = Child<TNumEdit>(w.get(), "edtOneOffAmount");
    TypeOver(edtOneOffAmount, QStringLiteral("200000"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    auto *lstOneOffs = Child<QListWidget>(w.get(), "lstOneOffs");
    QCOMPARE(lstOneOffs->count(), 1);
    QCOMPARE(lstOneOffs->item(0)->text(), QStringLiteral("Month 24: $200,000.00"));
    // More than is owed pays the loan off that month.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 24);
    // The 200,000 is cut to what is still owed after the payment of month 24, so the balance ends
    // at zero and does not go negative. The list keeps the amount as it was typed.
    QCOMPARE(cell(23, 5), QStringLiteral("$98,496.98"));
    QCOMPARE(cell(23, 6), QStringLiteral("$0.00"));

    // Enter in the amount box adds, too; the list keeps month order.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtOneOffMonth"), QStringLiteral("12"));
    // Month 12 is entered after month 24 but must come first in the list, which shows that the
    // order is by month and not by entry.
    TypeOver(edtOneOffAmount, QStringLiteral("5000"), Qt::Key_Return);
    QCOMPARE(lstOneOffs->count(), 2);
    QCOMPARE(lstOneOffs->item(0)->text(), QStringLiteral("Month 12: $5,000.00"));
    QCOMPARE(w->oneOffExtras().size(), std::size_t(2));

    // Row 1 is month 24. Once it is removed, the month 12 entry is selected in its place, so the
    // second click on Remove needs no new choice.
    lstOneOffs->setCurrentRow(1);
    auto *btnRemoveOneOff = Child<QPushButton>(w.get(), "btnRemoveOneOff");
    QTest::mouseClick(btnRemoveOneOff, Qt::LeftButton);
    QCOMPARE(lstOneOffs->count(), 1);
    QCOMPARE(cell(11, 5), QStringLiteral("$5,000.00"));
    QTest::mouseClick(btnRemoveOneOff, Qt::LeftButton);
    QCOMPARE(lstOneOffs->count(), 0);
    QVERIFY(!btnRemoveOneOff->isEnabled());
    // With both extras gone the schedule is back at its full length, so nothing of them stays
    // behind in the terms.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 360);

    // An amount of nothing adds nothing and says so.
    TypeOver(edtOneOffAmount, QStringLiteral("0"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    QCOMPARE(lstOneOffs->count(), 0);
    // This is the first box of the whole test: none of the additions and removals above may have
    // asked anything.
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, QStringLiteral("Enter the amount of the one-off extra payment."));
}

void tst_ScheduleWindow::firstPaymentDate()
{
    Child<QDateEdit>(w.get(), "dteFirstPayment")->setFocus();
    Child<QDateEdit>(w.get(), "dteFirstPayment")->setDate(QDate(2027, 3, 15));
    QCOMPARE(cell(0, 1), QStringLiteral("3/15/2027"));
    // 359 months on from March 2027 is February 2057, and the day of the month stays the 15th.
    QCOMPARE(cell(359, 1), QStringLiteral("2/15/2057"));
}

// Worked through on this loan: ten days charge a third of 729.17, which is 243.06. For two months
// the 729.17 of the first is added to the loan, so the first payment charges interest on
// 100,729.17, which is 734.48, and the payment rises to 792.44.
void tst_ScheduleWindow::aprCountsFromTheLoanDate_data()
{
    QTest::addColumn<QDate>("loanDate");
    QTest::addColumn<QString>("firstInterest");
    QTest::addColumn<QString>("payment");
    // Empty where no interest is added to the loan, in which case the label must be hidden as
    // well.
    QTest::addColumn<QString>("capitalised");
    // The first payment charges the time from the loan's date as the APR counts it, so the APR
    // is the note rate whatever the date. Figures by exact fractions.
    QTest::newRow("a month before") << QDate(2026, 12, 1) << QStringLiteral("$729.17") << QStringLiteral("$786.70")
                                    << QString();
    // Ten days: 10/30 of a month's interest, and the payment of the loan's value a month before
    // the first payment, 100,000 (1 + i/3) / (1 + i), so it ends with the term.
    QTest::newRow("ten days before") << QDate(2026, 12, 22) << QStringLiteral("$243.06") << QStringLiteral("$782.90")
                                     << QString();
    // Two months: the first month's interest is added to the loan, the second is the payment's.
    QTest::newRow("two months before")
        << QDate(2026, 11, 1) << QStringLiteral("$734.48") << QStringLiteral("$792.44")
        << QStringLiteral("The interest from 11/1/2026 to 12/1/2026, before the first payment, is added to the loan: $729.17");
}

void tst_ScheduleWindow::aprCountsFromTheLoanDate()
{
    QFETCH(QDate, loanDate);
    QFETCH(QString, firstInterest);
    QFETCH(QString, payment);
    QFETCH(QString, capitalised);
    auto *date = Child<QDateEdit>(w.get(), "dteLoanDate");
    date->setFocus();
    date->setDate(loanDate);
    // The first payment chosen on 1 January, whatever the loan's date proposes.
    auto *first = Child<QDateEdit>(w.get(), "dteFirstPayment");
    first->setFocus();
    first->setDate(QDate(2027, 1, 1));
    const QString loan = Child<QLabel>(w.get(), "lblLoan")->text();
    QVERIFY2(loan.contains(QStringLiteral("Interest Rate: 8.75%    APR: 8.750%")), qPrintable(loan));
    // The payment ends the line, so matching from the end compares the amount in full.
    QVERIFY2(loan.endsWith(QStringLiteral("Payment: ") + payment), qPrintable(loan));
    QCOMPARE(cell(0, 3), firstInterest);
    // The payment is worked out anew for the loan's date, so the balance still reaches zero with
    // payment 360.
    QCOMPARE(cell(359, 6), QStringLiteral("$0.00"));
    QCOMPARE(Child<QLabel>(w.get(), "lblCapitalised")->text(), capitalised);
    // isVisible and not merely a comparison of texts: an empty label left showing would still take
    // up a line in the window.
    QCOMPARE(Child<QLabel>(w.get(), "lblCapitalised")->isVisible(), !capitalised.isEmpty());
}

void tst_ScheduleWindow::paymentBelowInterestSaysWhy()
{
    // A cell of the term mode where 700 a month does not cover the interest.
    open(Loan(100000, 8.75, 0, 700));
    // 700 a month is less than the first month's 729.17, so the balance would grow with every
    // payment and no schedule can be made.
    QVERIFY(Child<QLabel>(w.get(), "lblMessage")->isVisible());
    QCOMPARE(Child<QLabel>(w.get(), "lblMessage")->text(),
             QStringLiteral("The monthly payment of $700.00 does not cover the first month's "
                            "interest of $729.17: the loan would never be paid off."));
    // With no rows there is nothing to save or print, so both buttons are off. The reason stands
    // in the window, and no box interrupts.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 0);
    QVERIFY(!Child<QPushButton>(w.get(), "btnSaveCsv")->isEnabled());
    QVERIFY(!Child<QPushButton>(w.get(), "btnPrintPreview")->isEnabled());
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::monthOutOfRange()
{
    // The box takes three digits at most, so 0 is the month out of range that can be typed.
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtExtraFrom"), QStringLiteral("0"));
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, QStringLiteral("The month must be between 1 and 999."));
    // Focus goes back to the box at fault, so the user can type another month at once.
    QCOMPARE(QApplication::focusWidget(), Child<TFnpNumericEdit>(w.get(), "edtExtraFrom"));
}

void tst_ScheduleWindow::saveCsv()
{
    TypeOver(Child<TNumEdit>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests.at(0).defaultSuffix, QStringLiteral("csv"));
    // The suggestion is a full path, so the comparison starts at the last slash. The name is put
    // through tr because the proposal is translated, unlike the contents of the file.
    QVERIFY(dialogs.requests.at(0).suggestedName.endsWith(u'/' + TfrmSchedule::tr("Amortization Schedule.csv")));

    // The file speaks English in every language: it is read by programs.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(saved.readAll(), &ok);
    QVERIFY(ok);
    // 238 payments and the header line.
    QCOMPARE(records.size(), 239);
    QCOMPARE(records.at(0), ScheduleCsvHeader());
    // Dates are written year first, and amounts have neither currency sign nor thousands
    // separator, whatever the window's locale shows.
    QCOMPARE(records.at(1), (QStringList{"1", "2027-01-01", "786.70", "729.17", "57.53", "100.00", "99842.47", "729.17", "157.53"}));
    // The running totals end at the whole interest, 110882.68, and the whole loan, 100000.00, with
    // the extras counted as principal.
    QCOMPARE(records.last(), (QStringList{"238", "2046-10-01", "734.78", "5.32", "729.46", "0.00", "0.00", "110882.68", "100000.00"}));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::saveCsvToAFolderThatIsNot()
{
    QTemporaryDir folder;
    // The folder named missing is never created, so the save has to fail on the path itself.
    const QString file = folder.filePath(QStringLiteral("missing/schedule.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QCOMPARE(boxes->requests.size(), 1);
    const MessageBox::Request &box = boxes->requests.at(0);
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Save Schedule as CSV"));
    QCOMPARE(box.text, u'"' + QDir::toNativeSeparators(file) + QStringLiteral("\" could not be saved: The folder does not exist."));
    // The failed save must not create the missing folder or leave a file behind.
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void tst_ScheduleWindow::saveCsvOverAnOldFile_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("full disk") << SaveFault::FullDisk;
    QTest::newRow("unwritable folder") << SaveFault::UnwritableFolder;
}

// The earlier file byte for byte, nothing beside it, and one warning naming it and the reason.
void tst_ScheduleWindow::saveCsvOverAnOldFile()
{
    QFETCH(SaveFault, fault);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.csv"));
    // Contents that no schedule could produce, so that even a partly written file would differ
    // from them.
    const QByteArray old(686, 'o');
    WriteBytes(file, old);
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    // The click is handed over as a function so that it runs while the fault is in force. The file
    // is looked at after SaveUnder has returned.
    SaveUnder(fault, folder.path(),
              [&] { QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton); });
    QCOMPARE(FileBytes(file), old);
    // The old file is the one entry left, so a save that writes to another file first has to clear
    // it away when it fails.
    QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("schedule.csv")});
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).title, QStringLiteral("Save Schedule as CSV"));
    QCOMPARE(boxes->requests.at(0).text, u'"' + QDir::toNativeSeparators(file) + QStringLiteral("\" could not be saved: ")
                                             + SaveFaultReason(fault) + u'.');
}

void tst_ScheduleWindow::printPreviewPages()
{
    // The preview is modal, so the click on its button does not return until the dialog closes.
    // The steps queued here run in the meantime, which is why they must be in place before the
    // click.
    ModalDriver preview;
    QStringList labels;
    bool prevAtFirst = true;
    QString pdfName;
    // Runs while the preview is open. It notes what it sees in the variables outside, and the
    // comparisons follow once the dialog has closed.
    preview.steps << [&](QDialog &dialog) {
        auto &window = *qobject_cast<TfrmPreview *>(&dialog);
        auto *Label1 = Child<QLabel>(&window, "Label1");
        // One label is taken before any key and one after each of the four moves, less the last:
        // start, Page Down, End and Home give four labels in all.
        labels << Label1->text();
        prevAtFirst = Child<QToolButton>(&window, "bbPrev")->isEnabled();
        QTest::keyClick(&window, Qt::Key_PageDown);
        labels << Label1->text();
        QTest::keyClick(&window, Qt::Key_End);
        labels << Label1->text();
        QTest::keyClick(&window, Qt::Key_Home);
        labels << Label1->text();
        // Save as PDF offers the schedule's own name; no answer cancels it.
        FileDialog::Recorder dialogs;
        QTest::mouseClick(Child<QToolButton>(&window, "bbSavePdf"), Qt::LeftButton);
        // value(0) gives an empty request if no dialog was asked for, so the check further down
        // fails with a message and not with a bad index.
        pdfName = dialogs.requests.value(0).suggestedName;
        // Ends the preview. Without it the click that opened the dialog would go on waiting.
        dialog.reject();
    };
    ReportProgress::Recorder progress;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnPrintPreview"), Qt::LeftButton);

    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    QCOMPARE(progress.windows.value(0).caption, QStringLiteral("Preparing Page"));
    // Read after the preview has closed, from the same report that it showed, so the labels are
    // compared with the real number of pages.
    const int pages = w->report().Rep.PageCount();
    QVERIFY(pages >= 6);
    const QString of = QStringLiteral(" of ") + QString::number(pages);
    QCOMPARE(labels, (QStringList{"Page 1" + of, "Page 2" + of, "Page " + QString::number(pages) + of, "Page 1" + of}));
    // On the first page there is nothing to go back to, so the button for it must be off.
    QVERIFY(!prevAtFirst);
    QVERIFY2(pdfName.endsWith(QLatin1String("/Amortization Schedule.pdf")), qPrintable(pdfName));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::pictureShowsBothBalances()
{
    // Without an extra the two schedules would be the same, and the two balance lines would fall
    // on each other.
    TypeOver(Child<TNumEdit>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    QImage image(600, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Drawn straight onto an image of a known size, so the result depends neither on the
        // window's size nor on the screen.
        DrawScheduleChart(painter, QRectF(0, 0, 600, 480), w->plainSchedule(), w->schedule(), true, UnitedStates);
    }
    // The plain balance in grey, the one with extras in blue, and the payment's two parts.
    auto has = [&](QColor color) {
        // Looks for the exact colour. Pixels at smoothed edges are blends with what lies under
        // them, so a part counts as drawn when at least one pixel has its full colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    QVERIFY(has(QColor(128, 128, 128)));
    QVERIFY(has(QColor(31, 94, 168)));
    QVERIFY(has(QColor(214, 110, 30)));
    QVERIFY(has(QColor(60, 150, 80)));
    // The window's own picture draws through the same routine.
    QVERIFY(!Child<TScheduleChart>(w.get(), "chtSchedule")->grab().isNull());
}

void tst_ScheduleWindow::keyboardReachesEveryInput()
{
    // Tab in the date box steps through its day, month and year; from the next box on it walks
    // the inputs in order.
    Child<TNumEdit>(w.get(), "edtMonthlyExtra")->setFocus(Qt::TabFocusReason);
    // Starts with the box that has focus now, so the list holds one name more than there are Tab
    // presses.
    QStringList walk{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    // Six presses give seven names, and the first six are compared. Where focus goes after Add is
    // left open here.
    QCOMPARE(walk.mid(0, 6), (QStringList{"edtMonthlyExtra", "edtExtraFrom", "edtOneOffMonth", "edtOneOffAmount",
                                          "chkOneOffDate", "btnAddOneOff"}));
    // A dated one-off in the order it is filled: its date, then Add.
    auto *byDate = Child<QCheckBox>(w.get(), "chkOneOffDate");
    byDate->setFocus(Qt::TabFocusReason);
    // Space ticks the box, which puts the date in the Tab order between the tick box and Add.
    QTest::keyClick(byDate, Qt::Key_Space);
    QTest::keyClick(byDate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("dteOneOff"));
    // Unticks it again, so that the window is back to asking for a month.
    QTest::keyClick(byDate, Qt::Key_Space);
    // Alt and the access key of a caption reach its box.
    QTest::keyClick(w.get(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Child<TNumEdit>(w.get(), "edtMonthlyExtra"));
    // The access keys follow the captions, so a caption that loses or changes its marked letter
    // fails here.
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Child<QDateEdit>(w.get(), "dteFirstPayment"));
}

namespace {

// What is wrong with a laid-out picture, or an empty text: every text must lie inside the area
// in a box that holds the text as the font measures it, clear of every other text, legend patch
// and plot frame.
QString LayoutFault(const ScheduleChartLayout &layout, const QFontMetricsF &metrics, const QRectF &area)
{
    // A rectangle with a name, so that the fault can say which two things clash: texts go by their
    // wording in quotes, legend patches by the entry they belong to.
    struct Box
    {
        QString what;
        QRectF rect;
    };
    // Both panels fill the same lists before anything is compared, so that a text of the upper
    // panel running into the lower one is found too.
    QList<Box> boxes;
    QList<QRectF> frames;
    for (const ChartPanelLayout *panel : {&layout.balance, &layout.payments}) {
        QList<ChartText> texts{panel->title};
        texts << panel->amounts << panel->months;
        for (const ChartLegendEntry &entry : panel->legend) {
            texts << entry.name;
            boxes.append({QStringLiteral("patch of ") + entry.name.text, entry.swatch});
        }
        for (const ChartText &text : texts) {
            // Both widths are needed: the advance is the room the text takes in a line, while the
            // ink may reach beyond it, for instance with slanted or joined letters.
            const QRectF ink = metrics.boundingRect(text.text);
            if (text.rect.width() < metrics.horizontalAdvance(text.text) || text.rect.width() < ink.width()
                || text.rect.height() < metrics.height())
                return QStringLiteral("\"%1\" is cut").arg(text.text);
            boxes.append({u'"' + text.text + u'"', text.rect});
        }
        // A plot squeezed below three text lines either way is a fault in itself. Without this
        // check a layout could pass by giving all of its room to the texts.
        if (panel->frame.height() < 3 * metrics.height() || panel->frame.width() < 3 * metrics.height())
            return QStringLiteral("the plot under \"%1\" has no room: %2 x %3").arg(panel->title.text).arg(panel->frame.width()).arg(panel->frame.height());
        frames << panel->frame;
    }
    for (const Box &box : boxes) {
        if (!area.contains(box.rect))
            return box.what + QStringLiteral(" leaves the picture");
        // Rectangles that merely share an edge do not intersect, so a label may stand right
        // against the frame.
        for (const QRectF &frame : frames)
            if (frame.intersects(box.rect))
                return box.what + QStringLiteral(" lies on a plot");
    }
    // The inner loop starts after i, so each pair is compared once and no box is compared with
    // itself.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].rect.intersects(boxes[j].rect))
                return boxes[i].what + QStringLiteral(" runs into ") + boxes[j].what;
    return QString();
}

// The picture drawn on a white image at `scale` device pixels a pixel, with a margin around the
// area that nothing may touch; the margin's fault, or an empty text.
QString DrawnOutside(const QSize &size, qreal scale, int margin, const AmortizationSchedule &plain,
                     const AmortizationSchedule &withExtras, bool hasExtras, const QLocale &locale)
{
    // The image has size x scale device pixels, and the ratio set below lets the painter go on
    // working in the unscaled size. At scale 2 a picture of 420 x 360 becomes an image of 840 x
    // 720.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawScheduleChart(painter, QRectF(QPointF(), size).adjusted(margin, margin, -margin, -margin), plain, withExtras,
                          hasExtras, locale);
    }
    // In device pixels, and one fewer than the margin, since smoothing may tint the pixel next to
    // the area's edge. A margin of 6 at scale 2 gives a strip of 11 pixels that has to stay white.
    const int inner = int(margin * scale) - 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < inner || y < inner || x >= image.width() - inner || y >= image.height() - inner)
                && image.pixel(x, y) != qRgb(255, 255, 255))
                return QStringLiteral("ink at %1, %2 outside the picture").arg(x).arg(y);
    return QString();
}

// The layout comes back with the fault so that a test can also check the legend and the axes
// without laying the picture out a second time.
struct PictureCheck
{
    ScheduleChartLayout layout;
    QString fault;
};

// The window's picture laid out and drawn on an image of `size` at `scale` device pixels a
// pixel, 6 pixels in from each edge: its layout, and the first fault of either, or an empty text.
PictureCheck CheckPicture(const TfrmSchedule &window, const QSize &size, qreal scale, bool hasExtras,
                          const QLocale &locale)
{
    // The same inset that the check of the window's own chart uses.
    constexpr int Margin = 6;
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // Measured for the image and not for the screen, so that the widths are those the text has
    // when it is drawn there.
    const QFontMetricsF metrics(QApplication::font(), &image);
    const QRectF area = QRectF(QPointF(), size).adjusted(Margin, Margin, -Margin, -Margin);
    PictureCheck check{LayOutScheduleChart(metrics, area, window.plainSchedule(), window.schedule(), hasExtras, locale),
                       QString()};
    // The layout is checked first because its faults name the texts involved. The picture is drawn
    // only if the layout passes, and then catches what is painted beyond the places laid out.
    check.fault = LayoutFault(check.layout, metrics, area);
    if (check.fault.isEmpty())
        check.fault = DrawnOutside(size, scale, Margin, window.plainSchedule(), window.schedule(), hasExtras, locale);
    return check;
}

} // namespace

void tst_ScheduleWindow::oneOffAfterTheTermIsRefused()
{
    // Month 400 passes the limit of 999 that the box itself sets, so it is the loan's length that
    // refuses it.
    addOneOff(QStringLiteral("400"), QStringLiteral("5000"));
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text,
             QStringLiteral("The loan's last payment is in month 360, so there is no month 400 for an extra payment."));
    QCOMPARE(Child<QListWidget>(w.get(), "lstOneOffs")->count(), 0);
    // The refusal leads back to the month, since that is the value to correct, and leaves the list
    // and the schedule as they were.
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(w.get(), "edtOneOffMonth"));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 360);

    // The last month itself takes an extra.
    addOneOff(QStringLiteral("360"), QStringLiteral("5000"));
    // Still the one box from before: month 360 is the last one allowed and is taken without a
    // word.
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(ListTexts(Child<QListWidget>(w.get(), "lstOneOffs")), QStringList{"Month 360: $5,000.00"});
}

void tst_ScheduleWindow::oneOffAfterThePayoffSaysSo()
{
    // With 100 a month more the loan is paid off in month 238: an extra in month 300 comes too late.
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    addOneOff(QStringLiteral("300"), QStringLiteral("5000"));
    addOneOff(QStringLiteral("12"), QStringLiteral("1000"));
    auto *list = Child<QListWidget>(w.get(), "lstOneOffs");
    // Month 300 lies within the term of 360, so it is accepted and marked, not refused. The payoff
    // named is 233 and not 238 because the 1,000 in month 12 shortens the loan further, which
    // means that the mark is renewed after later changes.
    QCOMPARE(ListTexts(list),
             (QStringList{"Month 12: $1,000.00", "Month 300: $5,000.00 (after the payoff in month 233)"}));
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 233);
    QVERIFY(boxes->requests.isEmpty());

    // Without the monthly extra it falls within the schedule again.
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("0"));
    QCOMPARE(ListTexts(list), (QStringList{"Month 12: $1,000.00", "Month 300: $5,000.00"}));
    // Row 299 is month 300, and the extra is now really paid there.
    QCOMPARE(cell(299, 5), QStringLiteral("$5,000.00"));
}

// An extra each month from after the payoff is never paid: leaving its boxes says so as Add says
// it of a one-off, and the window goes on saying so while the extra waits past the payoff.
void tst_ScheduleWindow::monthlyExtraAfterThePayoffSaysSo_data()
{
    QTest::addColumn<int>("frequencyDowns"); // from monthly in the list of frequencies
    QTest::addColumn<QString>("oneOffAmount"); // in month 1, or none
    QTest::addColumn<bool>("fromFirst"); // the month typed before the amount
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("note"); // %1: the payoff

    // In this group a start beyond the term brings both a box and a note. The payoff in the note
    // is earlier than the term once the extra stands within it, so it is filled in by the test.
    QTest::newRow("after the last month")
        << 0 << QString() << false << "400"
        << "The loan's last payment is in month 360, so there is no month 400 for an extra payment."
        << "$100.00 a month from month 400 (after the payoff in month %1)";
    QTest::newRow("after the last month, the amount typed last")
        << 0 << QString() << true << "361"
        << "The loan's last payment is in month 360, so there is no month 361 for an extra payment."
        << "$100.00 a month from month 361 (after the payoff in month %1)";
    // Every two weeks means 26 payments a year, so 30 years end with payment 780 and the texts
    // count payments, not months.
    QTest::newRow("after the last payment every two weeks")
        << 1 << QString() << false << "800"
        << "The loan's last payment is payment 780, so there is no payment 800 for an extra payment."
        << "$100.00 with each payment from payment 800 (after the payoff with payment %1)";
    // Month 300 is within the term, so no box appears. The 90,000 paid in month 1 ends the loan
    // long before that, so the note does.
    QTest::newRow("after a one-off pays the loan off")
        << 0 << "90000" << false << "300" << QString()
        << "$100.00 a month from month 300 (after the payoff in month %1)";
    QTest::newRow("within the schedule") << 0 << QString() << false << "13" << QString() << QString();
}

void tst_ScheduleWindow::monthlyExtraAfterThePayoffSaysSo()
{
    QFETCH(int, frequencyDowns);
    QFETCH(QString, oneOffAmount);
    QFETCH(bool, fromFirst);
    QFETCH(QString, from);
    QFETCH(QString, box);
    QFETCH(QString, note);

    auto *frequency = Child<QWidget>(w.get(), "cmbFrequency");
    frequency->setFocus(Qt::TabFocusReason);
    // Each press moves one entry down from monthly, so 1 chooses every two weeks.
    for (int i = 0; i < frequencyDowns; ++i)
        QTest::keyClick(frequency, Qt::Key_Down);
    if (!oneOffAmount.isEmpty())
        addOneOff(QStringLiteral("1"), oneOffAmount);
    auto *extra = Child<QWidget>(w.get(), "edtMonthlyExtra");
    auto *start = Child<QWidget>(w.get(), "edtExtraFrom");
    // The check needs both the amount and the month, so it must work whichever of the two is typed
    // last.
    if (fromFirst) {
        TypeOver(start, from);
        TypeOver(extra, QStringLiteral("100"));
    } else {
        TypeOver(extra, QStringLiteral("100"));
        TypeOver(start, from);
    }
    // The texts are gathered into a list so that a failed comparison prints what was asked, not
    // just how many boxes there were.
    QStringList shown;
    for (const MessageBox::Request &request : boxes->requests)
        shown << request.text;
    QCOMPARE(shown, box.isEmpty() ? QStringList() : QStringList{box});
    // Focus goes to the starting month even when the amount was typed last, because the month is
    // what has to change.
    if (!box.isEmpty())
        QCOMPARE(QApplication::focusWidget(), start);
    // The grid has one row a payment, so the number of rows is the payoff that the note must name.
    const int payoff = Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount();
    auto *message = Child<QLabel>(w.get(), "lblMessage");
    QCOMPARE(message->isVisible(), !note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(message->text(), note.arg(payoff));
    // From within the schedule again, the note goes.
    TypeOver(start, QStringLiteral("1"));
    QVERIFY(message->isHidden());
    // Putting the month right must not bring up another box.
    QCOMPARE(boxes->requests.size(), shown.size());
}

void tst_ScheduleWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<int>("key");
    // One extra is in the list before the key is pressed, so "2 extras" means added, "0 extras"
    // removed and "1 extras" left alone.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Enter on Add adds") << QByteArray("btnAddOneOff") << int(Qt::Key_Return) << "2 extras";
    QTest::newRow("keypad Enter on Add adds") << QByteArray("btnAddOneOff") << int(Qt::Key_Enter) << "2 extras";
    QTest::newRow("Enter on Remove removes") << QByteArray("btnRemoveOneOff") << int(Qt::Key_Return) << "0 extras";
    QTest::newRow("Enter on Save as CSV asks for a file") << QByteArray("btnSaveCsv") << int(Qt::Key_Return)
                                                          << "1 extras, save asked";
    QTest::newRow("Enter on Close closes") << QByteArray("btnClose") << int(Qt::Key_Return) << "1 extras, closed";
    QTest::newRow("Enter in the date box presses no button") << QByteArray("dteFirstPayment") << int(Qt::Key_Return)
                                                             << "1 extras";
}

void tst_ScheduleWindow::enterPressesTheFocusedButton()
{
    QFETCH(QByteArray, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);

    addOneOff(QStringLiteral("12"), QStringLiteral("1000"));
    auto *list = Child<QListWidget>(w.get(), "lstOneOffs");
    // Selects the extra with a click, since Remove is off until something is selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // The amount box still holds its amount, so Add adds it once more.
    QWidget *target = Child<QWidget>(w.get(), focus.constData());
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    // Has no answer queued, so a save that is asked for is recorded and then cancelled.
    FileDialog::Recorder dialogs;
    QTest::keyClick(target, Qt::Key(key));

    // The outcome is put together from all that can happen, so a key that also sets off something
    // else fails the comparison too.
    QString happened = QString::number(list->count()) + QStringLiteral(" extras");
    if (!dialogs.requests.isEmpty())
        happened += QStringLiteral(", save asked");
    if (!w->isVisible())
        happened += QStringLiteral(", closed");
    QCOMPARE(happened, outcome);
    // Closing over the extra added asks whether to save it, and nothing else asks.
    QCOMPARE(boxes->requests.size(), w->isVisible() ? 0 : 1);
    for (const MessageBox::Request &request : boxes->requests)
        QCOMPARE(request.buttons, MessageBox::Buttons::SaveDiscardCancel);
}

void tst_ScheduleWindow::removeOnlyWithAnExtraSelected()
{
    auto *remove = Child<QPushButton>(w.get(), "btnRemoveOneOff");
    auto *list = Child<QListWidget>(w.get(), "lstOneOffs");
    QVERIFY(!remove->isEnabled());
    addOneOff(QStringLiteral("12"), QStringLiteral("1000"));
    addOneOff(QStringLiteral("24"), QStringLiteral("2000"));
    // Adding an extra does not select it, so Remove stays off until the user chooses one.
    QVERIFY(!remove->isEnabled());

    // Tab lands on the first extra, and the arrow keys choose another.
    QTest::keyClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->selectedItems().size(), 1);
    // Arriving by Tab selects the first entry, so Remove can be reached from the keyboard alone.
    QCOMPARE(list->row(list->selectedItems().constFirst()), 0);
    QVERIFY(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(remove->isEnabled());
    // Noted before the click, because the item is gone afterwards and its text with it.
    const QString chosen = list->selectedItems().constFirst()->text();
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    QVERIFY(!ListTexts(list).contains(chosen));
    // The one left takes the removed one's place.
    QVERIFY(remove->isEnabled());

    // Ctrl and a click take the choice away.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!remove->isEnabled());
    // A click on the disabled button must do nothing, which is checked both in the list and in the
    // extras the window holds.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    QCOMPARE(w->oneOffExtras().size(), std::size_t(1));
}

void tst_ScheduleWindow::extrasListHasACaption()
{
    auto *list = Child<QListWidget>(w.get(), "lstOneOffs");
    QLabel *caption = nullptr;
    // Found through its buddy and not by an object name, because it is the tie to the list that
    // makes the caption's access key and accessible name work.
    for (QLabel *label : w->findChildren<QLabel *>())
        if (label->buddy() == list)
            caption = label;
    QVERIFY(caption);
    QVERIFY(caption->isVisible());
    // The ampersand marks O as the access key and is not part of the name that a screen reader is
    // given.
    QCOMPARE(caption->text(), QStringLiteral("&One-off extras:"));
    // Beside the list, not hidden under it.
    QVERIFY(!caption->geometry().intersects(list->geometry()));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("One-off extras"));
    QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), list);
}

void tst_ScheduleWindow::paymentBarsShowTheExtras()
{
    // A year's loan, so that each payment's bar is wide.
    open(Loan(10000, 8.75, 12));
    addOneOff(QStringLiteral("6"), QStringLiteral("2000"));
    auto *chart = Child<TScheduleChart>(w.get(), "chtSchedule");
    const ChartPanelLayout parts = chart->chartLayout().payments;
    QStringList legend;
    for (const ChartLegendEntry &entry : parts.legend)
        legend << entry.name.text;
    QCOMPARE(legend, (QStringList{"Interest", "Principal", "Extra"}));
    // Taken from the legend, so the test holds whatever colour the extras have, as long as the
    // bars and the legend agree.
    const QColor extraColor = parts.legend.at(2).color;

    const QImage image = chart->grab().toImage();
    // Rows count from 0, so index 5 is the sixth payment, the one that takes the 2,000.
    const AmortizationRow &sixth = w->schedule().rows.at(5);
    auto colourAt = [&](int month, double amount) {
        // The bar of month 6 runs from 5 to 6 along the axis, so half a month less than its number
        // is its middle.
        const QPointF point = parts.at(month - 0.5, amount);
        return image.pixelColor(point.toPoint());
    };
    // The extra stands on the sixth payment, in the legend's colour; the fifth has none.
    const double paid = double(sixth.payment) / 100;
    // Amounts in the rows are in cents: divided by 100 they are in the axis's units, and divided
    // by 200 they are half of that. For the extra of 2,000 the point lies 1,000 above the payment,
    // in the middle of the extra's part.
    QCOMPARE(colourAt(6, paid + double(sixth.extra) / 200), extraColor);
    QVERIFY(colourAt(5, paid + double(sixth.extra) / 200) != extraColor);
    // Half way up the payment itself is interest or principal, so the extra's colour there would
    // mean that it was drawn over them.
    QVERIFY(colourAt(6, paid / 2) != extraColor);
    // The amount axis reaches above the payment with its extra.
    QVERIFY(parts.yMax >= double(sixth.payment + sixth.extra) / 100);
}

void tst_ScheduleWindow::pictureTextsFit_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    const QLocale germany(QLocale::German, QLocale::Germany);
    // The rows cover digits of several scripts, image scales of 1 and 2, and sizes from narrow to
    // wide, since each of these changes how much room a text needs.
    QTest::newRow("ar_EG") << egypt << qreal(1) << QSize(420, 360);
    QTest::newRow("ar_EG at scale 2") << egypt << qreal(2) << QSize(420, 360);
    QTest::newRow("ar_EG as narrow as the window lets it") << egypt << qreal(1) << QSize(260, 360);
    QTest::newRow("de_DE") << germany << qreal(1) << QSize(420, 360);
    QTest::newRow("de_DE at scale 2") << germany << qreal(2) << QSize(420, 360);
    QTest::newRow("en_US wide") << UnitedStates << qreal(1) << QSize(900, 500);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << qreal(2) << QSize(300, 360);
    QTest::newRow("bn_BD") << QLocale(QLocale::Bengali, QLocale::Bangladesh) << qreal(1) << QSize(300, 360);
}

void tst_ScheduleWindow::pictureTextsFit()
{
    QFETCH(QLocale, locale);
    QFETCH(qreal, scale);
    QFETCH(QSize, size);

    // Both kinds of extra, for all three parts.
    openMillionsWithExtra();
    addOneOff(QStringLiteral("24"), QStringLiteral("100000"));
    QVERIFY(boxes->requests.isEmpty());
    // The same schedules are drawn with and without the extras shown. The legend has interest and
    // principal, and the extra as a third entry when it is shown.
    for (const bool hasExtras : {false, true}) {
        const PictureCheck picture = CheckPicture(*w, size, scale, hasExtras, locale);
        QVERIFY2(picture.fault.isEmpty(), qPrintable(picture.fault));
        QCOMPARE(picture.layout.payments.legend.size(), hasExtras ? 3 : 2);
    }
}

void tst_ScheduleWindow::pictureWithRateChangesFits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ar_EG as narrow as the window lets it") << QLocale(QLocale::Arabic, QLocale::Egypt) << qreal(1)
                                                           << QSize(260, 360);
    QTest::newRow("de_DE at scale 2") << QLocale(QLocale::German, QLocale::Germany) << qreal(2) << QSize(420, 360);
    QTest::newRow("en_US wide") << UnitedStates << qreal(1) << QSize(900, 500);
}

// The rate's line and its name in the legend find room beside the parts of each payment.
void tst_ScheduleWindow::pictureWithRateChangesFits()
{
    QFETCH(QLocale, locale);
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    openMillionsWithExtra();
    // The new rate applies from payment 61, the first of the sixth year, and Enter in the rate's
    // box adds the change.
    TypeOver(Child<QWidget>(w.get(), "edtChangePayment"), QStringLiteral("61"));
    TypeOver(Child<QWidget>(w.get(), "edtChangeRate"), QStringLiteral("10.125"), Qt::Key_Return);
    QVERIFY(boxes->requests.isEmpty());
    // Without this check a change that was not taken would leave a plain picture, and the layout
    // would be tested without the rate's line.
    QVERIFY(w->schedule().rateChanges());
    for (const bool hasExtras : {false, true}) {
        const PictureCheck picture = CheckPicture(*w, size, scale, hasExtras, locale);
        QVERIFY2(picture.fault.isEmpty(), qPrintable(picture.fault));
        // One entry more than the picture has without rate changes, for the rate's own line.
        QCOMPARE(picture.layout.payments.legend.size(), hasExtras ? 4 : 3);
        // Strictly above the highest rate, so that its line does not lie on the upper edge of the
        // plot.
        QVERIFY(picture.layout.payments.rateMax > 10.125);
    }
}

void tst_ScheduleWindow::windowPictureFitsInEveryLocale_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QLocale(QLocale::German, QLocale::Germany);
}

void tst_ScheduleWindow::windowPictureFitsInEveryLocale()
{
    QFETCH(QByteArray, system);
    QFETCH(QLocale, locale);
    // Set before the window is built and kept until the test ends, so that everything the window
    // lays out meets this locale.
    SystemLocale desktop(system.constData());
    QVERIFY2(desktop.installed(), "the locale is not installed here: run scripts/install-deps.sh");

    // Built here and not through open, which fixes the locale to that of the United States.
    w = std::make_unique<TfrmSchedule>(Loan(100000, 8.75, 360), locale, FixedClock(Today));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    addOneOff(QStringLiteral("24"), QStringLiteral("5000"));
    auto *chart = Child<TScheduleChart>(w.get(), "chtSchedule");
    // The size it opens with and the smallest its layout allows. Both are read before the first
    // resize.
    for (const QSize size : {w->size(), w->minimumSizeHint()}) {
        w->resize(size);
        // Lets the layout hand the new size on to the chart, which would otherwise still be
        // measured at its old one.
        QApplication::processEvents();
        const QString fault = LayoutFault(chart->chartLayout(), QFontMetricsF(chart->font(), chart),
                                          QRectF(chart->rect()).adjusted(6, 6, -6, -6));
        // The chart's own size is in the message, since it is smaller than the window's and
        // decides whether the texts fit.
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 at %2 x %3").arg(fault).arg(chart->width()).arg(chart->height())));
    }
}

void tst_ScheduleWindow::saveCsvAcceptingTheProposalOnAFreshAccount()
{
    // No documents folder: the one a fresh account lacks until something makes it.
    HomeFolder home;
    QVERIFY(home.isValid());
    FileDialog::Recorder dialogs;
    // Answers with the name the window suggests, so the file lands wherever the program itself
    // would put it.
    dialogs.acceptProposals = true;
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveCsv"), Qt::LeftButton);
    QCOMPARE(dialogs.requests.size(), 1);
    QVERIFY(boxes->requests.isEmpty());
    // With no documents folder the proposal falls back to the home folder, and the save must work
    // there.
    QFile saved(home.filePath(QStringLiteral("Amortization Schedule.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    // 360 payments and the header line.
    QCOMPARE(ReadCsv(saved.readAll(), &ok).size(), 361);
    QVERIFY(ok);
}

// Every choice and each kind of extra set from the keyboard, saved with Ctrl+S, opened with
// Ctrl+O in a fresh window: the same schedule, row for row.
void tst_ScheduleWindow::savedLoanOpensToTheSameSchedule()
{
    // Gives both a term and a payment, so the file has to keep the payment and not leave it to be
    // worked out again.
    open(Loan(250000, 6.5, 300, 1688.05));
    // Counts key presses from the entry shown, so the numbers below depend on the order of the
    // entries and on where each box starts.
    auto choose = [&](const char *name, int downs) {
        auto *box = Child<QComboBox>(w.get(), name);
        box->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    };
    choose("cmbFrequency", 1);
    choose("cmbCompounding", 2);
    choose("cmbTiming", 1);
    Child<QDateEdit>(w.get(), "dteLoanDate")->setDate(QDate(2027, 2, 10));
    TypeOver(Child<QWidget>(w.get(), "edtAmortization"), QStringLiteral("360"));
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("50"));
    TypeOver(Child<QWidget>(w.get(), "edtExtraFrom"), QStringLiteral("12"));
    TypeOver(Child<QWidget>(w.get(), "edtYearlyExtra"), QStringLiteral("1500"));
    choose("cmbYearlyMonth", 5);
    addOneOff(QStringLiteral("30"), QStringLiteral("4000"));
    // From here on the one-off extra is given by date, so the second one takes the other path into
    // the list.
    Child<QCheckBox>(w.get(), "chkOneOffDate")->click();
    Child<QDateEdit>(w.get(), "dteOneOff")->setDate(QDate(2031, 7, 1));
    TypeOver(Child<QWidget>(w.get(), "edtOneOffAmount"), QStringLiteral("2500"));
    QTest::mouseClick(Child<QPushButton>(w.get(), "btnAddOneOff"), Qt::LeftButton);
    // Checked before saving, so that the cleared mark further down is known to come from the save.
    QVERIFY(w->isWindowModified());
    QCOMPARE(w->oneOffExtras().size(), std::size_t(2));
    QVERIFY(!w->schedule().rows.empty());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Our house.mrtloan"));
    {
        FileDialog::Recorder dialogs;
        // The answer is queued before the key is pressed, as the dialog takes it at the moment it
        // is asked for.
        dialogs.answers = {path};
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].caption, QStringLiteral("Save Loan As"));
        QCOMPARE(dialogs.requests[0].defaultSuffix, QStringLiteral("mrtloan"));
    }
    QVERIFY(!w->isWindowModified());
    // After a save the file's name leads the title, with the placeholder for unsaved changes right
    // behind it.
    QCOMPARE(w->windowTitle(), QStringLiteral("Our house.mrtloan[*] - Amortization Schedule"));
    QVERIFY(FileBytes(path).contains("\"format\": \"mirelton-loan\""));
    // The schedule and the terms are copied here because the window they come from is replaced in
    // the next step.
    const QByteArray csv = ScheduleCsv(w->schedule());
    const AmortizationTerms saved = w->terms();

    // A loan unlike the saved one in all its figures, so that a match afterwards can only come
    // from the file.
    open(Loan(1000, 1, 12));
    {
        FileDialog::Recorder dialogs;
        dialogs.answers = {path};
        QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].caption, QStringLiteral("Open Loan"));
    }
    QCOMPARE(w->fileName(), path);
    QVERIFY(!w->isWindowModified());
    // The choices are compared one by one as well, so a failure names the one that was lost, where
    // the CSV would merely show different amounts.
    QCOMPARE(w->terms().frequency, saved.frequency);
    QCOMPARE(w->terms().compounding, saved.compounding);
    QCOMPARE(w->terms().timing, saved.timing);
    QCOMPARE(w->terms().yearlyExtraMonth, saved.yearlyExtraMonth);
    QCOMPARE(w->terms().payment, saved.payment);
    QCOMPARE(Child<QListWidget>(w.get(), "lstOneOffs")->count(), 2);
    QCOMPARE(ScheduleCsv(w->schedule()), csv);
    QVERIFY(boxes->requests.isEmpty());

    // Saved again under its name without a dialog; Ctrl+Shift+S asks for another.
    TypeOver(Child<QWidget>(w.get(), "edtYearlyExtra"), QStringLiteral("1600"));
    {
        FileDialog::Recorder dialogs;
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.requests.isEmpty());
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.requests.size(), 1);
        // Save As starts from the file's present name. The dialog has no answer, so nothing is
        // written under another one.
        QCOMPARE(dialogs.requests[0].suggestedName, path);
    }
    // Read from the disk and not from the window, which shows that the quiet save really wrote the
    // new amount.
    QCOMPARE(ReadLoanFile(path).yearlyExtra, 1600.0);
}

// Escape while typing leaves the box with what was typed; the next Escape asks about it.
void tst_ScheduleWindow::escapeInABoxOnlyLeavesIt()
{
    auto *extra = Child<QWidget>(w.get(), "edtMonthlyExtra");
    extra->setFocus(Qt::TabFocusReason);
    // The keys are sent singly with no Enter or Tab after them, so the box is still being edited
    // when Escape comes.
    QTest::keyClicks(extra, QStringLiteral("100"));
    QTest::keyClick(extra, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QVERIFY(!extra->hasFocus());
    // The 100 counts, though it was left with Escape: the loan ends after 238 months, as it does
    // when the amount is confirmed.
    QCOMPARE(Child<QTableView>(w.get(), "grdSchedule")->model()->rowCount(), 238);
    QVERIFY(w->isWindowModified());
    QVERIFY(boxes->requests.isEmpty());
    // Queued only now, after the first Escape is known to have asked nothing. Cancel keeps the
    // window open.
    boxes->answers = {MessageBox::Answer::Cancel};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests[0].buttons, MessageBox::Buttons::SaveDiscardCancel);
    QCOMPARE(boxes->requests[0].text, QStringLiteral("The loan has changes that are not saved. Save them?"));
    QVERIFY(w->isVisible());
}

void tst_ScheduleWindow::closingWithChangesAsks_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Four ways to close with three answers each make twelve rows. Save and Discard close the
    // window, Cancel keeps it, and only Save writes the file.
    for (const char *way : {"escape", "frame", "close button", "program's close"}) {
        QTest::addRow("%s, save", way) << QString::fromLatin1(way) << MessageBox::Answer::Save << true << true;
        QTest::addRow("%s, discard", way) << QString::fromLatin1(way) << MessageBox::Answer::Discard << true << false;
        QTest::addRow("%s, cancel", way) << QString::fromLatin1(way) << MessageBox::Answer::Cancel << false << false;
    }
}

void tst_ScheduleWindow::closingWithChangesAsks()
{
    QFETCH(QString, way);
    QFETCH(MessageBox::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("loan.mrtloan"));
    bool allClosed = true; // what the program's close tells
    auto close = [&] {
        // Escape is sent to the grid and not to an input box, where it would just leave the box.
        if (way == QLatin1String("escape"))
            QTest::keyClick(Child<QTableView>(w.get(), "grdSchedule"), Qt::Key_Escape);
        else if (way == QLatin1String("frame"))
            w->close();
        else if (way == QLatin1String("close button"))
            QTest::mouseClick(Child<QPushButton>(w.get(), "btnClose"), Qt::LeftButton);
        else
            allClosed = CloseModifiedWindows();
    };
    // Unchanged, it closes without a word; the program's close leaves it be.
    close();
    // The program's close deals only with windows that hold changes, so an unchanged one is still
    // there afterwards.
    QCOMPARE(w->isVisible(), way == QLatin1String("program's close"));
    QVERIFY(boxes->requests.isEmpty());
    // The first window may be closed by now, so the changes are made in a new one.
    open(Loan(100000, 8.75, 360));
    TypeOver(Child<QWidget>(w.get(), "edtYearlyExtra"), QStringLiteral("1000"));
    FileDialog::Recorder dialogs;
    // Used only where the answer is Save: the loan has no file yet, so saving asks for a name.
    dialogs.answers = {path};
    boxes->answers = {answer};
    close();
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests[0].icon, MessageBox::Icon::Question);
    QCOMPARE(w->isVisible(), !closed);
    // False only when the program's close was cancelled. In the other ways the variable is never
    // set and keeps its first value.
    QCOMPARE(allClosed, closed || way != QLatin1String("program's close"));
    QCOMPARE(QFile::exists(path), saved);
    // The saved file has to hold the change itself, not just exist.
    if (saved)
        QCOMPARE(ReadLoanFile(path).yearlyExtra, 1000.0);
}

void tst_ScheduleWindow::refusedLoanFileKeepsTheWindow()
{
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    const QByteArray csv = ScheduleCsv(w->schedule());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("newer.mrtloan"));
    // The format's name is right and the version is not, so the file is refused for its version
    // and not as something foreign.
    WriteBytes(path, R"({"format": "mirelton-loan", "version": 9})");
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    // Opening over the changes asks first; the file refused, the window keeps what it had.
    boxes->answers = {MessageBox::Answer::Discard};
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
    // The first box asks about the unsaved changes and the second gives the refusal, in that
    // order.
    QCOMPARE(boxes->requests.size(), 2);
    QCOMPARE(boxes->requests[1].title, QStringLiteral("Open Loan"));
    QCOMPARE(boxes->requests[1].icon, MessageBox::Icon::Warning);
    QVERIFY(boxes->requests[1].text.contains(u'"' + QDir::toNativeSeparators(path) + u'"'));
    QVERIFY2(boxes->requests[1].text.contains(QStringLiteral("It was written by a newer version of the program (file "
                                                             "version 9; this one reads version 2).")),
             qPrintable(boxes->requests[1].text));
    // Discard was answered, yet the changes are still there, because the window gives them up only
    // once a file has been read.
    QCOMPARE(ScheduleCsv(w->schedule()), csv);
    // The refused file's name must not stick either, or the next save would go over that file.
    QVERIFY(w->fileName().isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Amortization Schedule[*]"));
}

void tst_ScheduleWindow::failedLoanSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("full disk") << SaveFault::FullDisk;
    QTest::newRow("unwritable folder") << SaveFault::UnwritableFolder;
}

// Saved over an earlier file the disk cannot replace: that file byte for byte, one warning,
// and the window still holds changes not saved.
void tst_ScheduleWindow::failedLoanSaveKeepsTheOldFile()
{
    QFETCH(SaveFault, fault);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("loan.mrtloan"));
    const QByteArray old(686, 'o');
    WriteBytes(path, old);
    // A change is needed here, so that the window has something unsaved to keep after the failure.
    TypeOver(Child<QWidget>(w.get(), "edtMonthlyExtra"), QStringLiteral("100"));
    FileDialog::Recorder dialogs;
    dialogs.answers = {path};
    // Save As asks for a name, so the old file is chosen through the queued answer.
    SaveUnder(fault, folder.path(), [&] { QTest::mouseClick(Child<QPushButton>(w.get(), "btnSaveAs"), Qt::LeftButton); });
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("loan.mrtloan")});
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests[0].title, QStringLiteral("Save Loan As"));
    QCOMPARE(boxes->requests[0].text, u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" could not be saved: ")
                                          + SaveFaultReason(fault) + u'.');
    // Had the mark been cleared, closing the window would lose the changes without asking. With no
    // file name kept, the next save asks for one again.
    QVERIFY(w->isWindowModified());
    QVERIFY(w->fileName().isEmpty());
}

MRT_TEST_MAIN(tst_ScheduleWindow)
#include "tst_schedule_window.moc"
