#include "calc/amortization.h"
#include "calc/table_export.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/report_progress.h"
#include "print/preview_window.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_window.h"
#include "tests/calc/csv_reader.h"
#include "tests/support/test_main.h"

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
const QDate Today(2026, 12, 22);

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
    void paymentBelowInterestSaysWhy();
    void monthOutOfRange();
    void saveCsv();
    void saveCsvToAFolderThatIsNot();
    void printPreviewPages();
    void pictureShowsBothBalances();
    void keyboardReachesEveryInput();

private:
    void open(const AmortizationTerms &loan);
    void enter(QWidget *edit, const QString &text);
    QString cell(int row, int column) const;

    std::unique_ptr<TfrmSchedule> w;
    std::unique_ptr<MessageBox::Recorder> boxes;
};

void tst_ScheduleWindow::init()
{
    boxes = std::make_unique<MessageBox::Recorder>();
    open(Loan(100000, 8.75, 360));
}

void tst_ScheduleWindow::cleanup()
{
    w.reset();
    boxes.reset();
}

void tst_ScheduleWindow::open(const AmortizationTerms &loan)
{
    w = std::make_unique<TfrmSchedule>(loan, UnitedStates, Today);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// Takes the focus into the box, selects its text, types and leaves with Tab.
void tst_ScheduleWindow::enter(QWidget *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString tst_ScheduleWindow::cell(int row, int column) const
{
    const QAbstractItemModel *model = w->grdSchedule->model();
    return model->data(model->index(row, column)).toString();
}

void tst_ScheduleWindow::opensOnThePlainSchedule()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Amortization Schedule"));
    QVERIFY(w->isSizeGripEnabled());
    QCOMPARE(w->dteFirstPayment->date(), QDate(2027, 1, 1));
    QCOMPARE(w->grdSchedule->model()->rowCount(), 360);
    QCOMPARE(w->grdSchedule->model()->columnCount(), 7);
    const QStringList first{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5), cell(0, 6)};
    QCOMPARE(first, (QStringList{"1", "1/1/2027", "$786.70", "$729.17", "$57.53", "", "$99,942.47"}));
    QCOMPARE(cell(359, 2), QStringLiteral("$787.67"));
    QCOMPARE(cell(359, 6), QStringLiteral("$0.00"));
    QCOMPARE(w->lblLoan->text(),
             QStringLiteral("Loan Amount: $100,000.00    Interest Rate: 8.75%    Term: 360 months    Payment: $786.70"));
    QCOMPARE(w->lblTotals->text(), QStringLiteral("Total of payments: $283,212.97    Total interest: $183,212.97"));
    QCOMPARE(w->lblDates->text(), QStringLiteral("First payment: 1/1/2027    Paid off: 12/1/2056, after 360 months"));
    QCOMPARE(w->lblSaved->text(), QStringLiteral("Extra payments: none"));
    QVERIFY(w->lblMessage->isHidden());
    QVERIFY(w->btnSaveCsv->isEnabled());
    QVERIFY(w->btnPrintPreview->isEnabled());
}

void tst_ScheduleWindow::extraEveryMonth()
{
    enter(w->edtMonthlyExtra, QStringLiteral("100"));
    QCOMPARE(w->grdSchedule->model()->rowCount(), 238);
    QCOMPARE(cell(0, 5), QStringLiteral("$100.00"));
    QCOMPARE(w->lblSaved->text(),
             QStringLiteral("The extras save 122 months and $72,330.29 of interest against the plain schedule."));
    QCOMPARE(w->lblDates->text(), QStringLiteral("First payment: 1/1/2027    Paid off: 10/1/2046, after 238 months"));

    // From month 13 on: the first year has none.
    enter(w->edtExtraFrom, QStringLiteral("13"));
    QCOMPARE(cell(11, 5), QString());
    QCOMPARE(cell(12, 5), QStringLiteral("$100.00"));
    QVERIFY(w->grdSchedule->model()->rowCount() > 238);
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::oneOffExtrasAddAndRemove()
{
    enter(w->edtOneOffMonth, QStringLiteral("24"));
    enter(w->edtOneOffAmount, QStringLiteral("200000"));
    QTest::mouseClick(w->btnAddOneOff, Qt::LeftButton);
    QCOMPARE(w->lstOneOffs->count(), 1);
    QCOMPARE(w->lstOneOffs->item(0)->text(), QStringLiteral("Month 24: $200,000.00"));
    // More than is owed pays the loan off that month.
    QCOMPARE(w->grdSchedule->model()->rowCount(), 24);
    QCOMPARE(cell(23, 5), QStringLiteral("$98,496.98"));
    QCOMPARE(cell(23, 6), QStringLiteral("$0.00"));

    // Enter in the amount box adds, too; the list keeps month order.
    enter(w->edtOneOffMonth, QStringLiteral("12"));
    w->edtOneOffAmount->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->edtOneOffAmount, Qt::Key_End);
    QTest::keyClick(w->edtOneOffAmount, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(w->edtOneOffAmount, QStringLiteral("5000"));
    QTest::keyClick(w->edtOneOffAmount, Qt::Key_Return);
    QCOMPARE(w->lstOneOffs->count(), 2);
    QCOMPARE(w->lstOneOffs->item(0)->text(), QStringLiteral("Month 12: $5,000.00"));
    QCOMPARE(w->oneOffExtras().size(), std::size_t(2));

    w->lstOneOffs->setCurrentRow(1);
    QTest::mouseClick(w->btnRemoveOneOff, Qt::LeftButton);
    QCOMPARE(w->lstOneOffs->count(), 1);
    QCOMPARE(cell(11, 5), QStringLiteral("$5,000.00"));
    QTest::mouseClick(w->btnRemoveOneOff, Qt::LeftButton);
    QCOMPARE(w->lstOneOffs->count(), 0);
    QVERIFY(!w->btnRemoveOneOff->isEnabled());
    QCOMPARE(w->grdSchedule->model()->rowCount(), 360);

    // An amount of nothing adds nothing and says so.
    enter(w->edtOneOffAmount, QStringLiteral("0"));
    QTest::mouseClick(w->btnAddOneOff, Qt::LeftButton);
    QCOMPARE(w->lstOneOffs->count(), 0);
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, QStringLiteral("Enter the amount of the one-off extra payment."));
}

void tst_ScheduleWindow::firstPaymentDate()
{
    w->dteFirstPayment->setFocus();
    w->dteFirstPayment->setDate(QDate(2027, 3, 15));
    QCOMPARE(cell(0, 1), QStringLiteral("3/15/2027"));
    QCOMPARE(cell(359, 1), QStringLiteral("2/15/2057"));
}

void tst_ScheduleWindow::paymentBelowInterestSaysWhy()
{
    // A cell of the term mode where 700 a month does not cover the interest.
    open(Loan(100000, 8.75, 0, 700));
    QVERIFY(w->lblMessage->isVisible());
    QCOMPARE(w->lblMessage->text(), QStringLiteral("The monthly payment of $700.00 does not cover the first month's "
                                                   "interest of $729.17: the loan would never be paid off."));
    QCOMPARE(w->grdSchedule->model()->rowCount(), 0);
    QVERIFY(!w->btnSaveCsv->isEnabled());
    QVERIFY(!w->btnPrintPreview->isEnabled());
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::monthOutOfRange()
{
    // The box takes three digits at most, so 0 is the month out of range that can be typed.
    enter(w->edtExtraFrom, QStringLiteral("0"));
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).text, QStringLiteral("The month must be between 1 and 999."));
    QCOMPARE(QApplication::focusWidget(), w->edtExtraFrom);
}

void tst_ScheduleWindow::saveCsv()
{
    enter(w->edtMonthlyExtra, QStringLiteral("100"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("schedule.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    QTest::mouseClick(w->btnSaveCsv, Qt::LeftButton);
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests.at(0).defaultSuffix, QStringLiteral("csv"));
    QVERIFY(dialogs.requests.at(0).suggestedName.endsWith(QLatin1String("/Amortization Schedule.csv")));

    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(saved.readAll(), &ok);
    QVERIFY(ok);
    QCOMPARE(records.size(), 239);
    QCOMPARE(records.at(0), ScheduleCsvHeader());
    QCOMPARE(records.at(1), (QStringList{"1", "2027-01-01", "786.70", "729.17", "57.53", "100.00", "99842.47"}));
    QCOMPARE(records.last(), (QStringList{"238", "2046-10-01", "734.78", "5.32", "729.46", "0.00", "0.00"}));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::saveCsvToAFolderThatIsNot()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("missing/schedule.csv"));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    QTest::mouseClick(w->btnSaveCsv, Qt::LeftButton);
    QCOMPARE(boxes->requests.size(), 1);
    const MessageBox::Request &box = boxes->requests.at(0);
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Save Schedule as CSV"));
    QVERIFY2(box.text.startsWith(u'"' + QDir::toNativeSeparators(file) + QStringLiteral("\" could not be written:\n")),
             qPrintable(box.text));
    QVERIFY(box.text.size() > QDir::toNativeSeparators(file).size() + 25);
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void tst_ScheduleWindow::printPreviewPages()
{
    ModalDriver preview;
    QStringList labels;
    bool prevAtFirst = true;
    QString pdfName;
    preview.steps << [&](QDialog &dialog) {
        auto &window = *qobject_cast<TfrmPreview *>(&dialog);
        labels << window.Label1->text();
        prevAtFirst = window.bbPrev->isEnabled();
        QTest::keyClick(&window, Qt::Key_PageDown);
        labels << window.Label1->text();
        QTest::keyClick(&window, Qt::Key_End);
        labels << window.Label1->text();
        QTest::keyClick(&window, Qt::Key_Home);
        labels << window.Label1->text();
        // Save as PDF offers the schedule's own name; no answer cancels it.
        FileDialog::Recorder dialogs;
        QTest::mouseClick(window.bbSavePdf, Qt::LeftButton);
        pdfName = dialogs.requests.value(0).suggestedName;
        dialog.reject();
    };
    ReportProgress::Recorder progress;
    QTest::mouseClick(w->btnPrintPreview, Qt::LeftButton);

    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    QCOMPARE(progress.windows.value(0).caption, QStringLiteral("Preparing Page"));
    const int pages = w->report().Rep.PageCount();
    QVERIFY(pages >= 6);
    const QString of = QStringLiteral(" of ") + QString::number(pages);
    QCOMPARE(labels, (QStringList{"Page 1" + of, "Page 2" + of, "Page " + QString::number(pages) + of, "Page 1" + of}));
    QVERIFY(!prevAtFirst);
    QVERIFY2(pdfName.endsWith(QLatin1String("/Amortization Schedule.pdf")), qPrintable(pdfName));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleWindow::pictureShowsBothBalances()
{
    enter(w->edtMonthlyExtra, QStringLiteral("100"));
    QImage image(600, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawScheduleChart(painter, QRectF(0, 0, 600, 480), w->plainSchedule(), w->schedule(), true, UnitedStates);
    }
    // The plain balance in grey, the one with extras in blue, and the payment's two parts.
    auto has = [&](QColor color) {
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
    QVERIFY(!w->chtSchedule->grab().isNull());
}

void tst_ScheduleWindow::keyboardReachesEveryInput()
{
    // Tab in the date box steps through its day, month and year; from the next box on it walks
    // the inputs in order.
    w->edtMonthlyExtra->setFocus(Qt::TabFocusReason);
    QStringList walk{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk.mid(0, 6), (QStringList{"edtMonthlyExtra", "edtExtraFrom", "edtOneOffMonth", "edtOneOffAmount",
                                          "btnAddOneOff", "lstOneOffs"}));
    // Alt and the access key of a caption reach its box.
    QTest::keyClick(w.get(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->edtMonthlyExtra);
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->dteFirstPayment);
}

MRT_TEST_MAIN(tst_ScheduleWindow)
#include "tst_schedule_window.moc"
