/*
 * Drives a real main window through its menus, its grid and its clipboard, and checks what the
 * schedule, offers, copy and save commands produce. A window on a fixed clock and a message box
 * recorder are made anew for a test, and the tests reach widgets by object name. Modal dialogs are
 * handled by callbacks queued in a ModalDriver before the command runs; they copy what they need
 * into local variables, which are compared once the command has returned. File dialogs are
 * answered by a recorder in the same way. Expected money, dates and percentages are in US English
 * form, so both the default locale and the window's locale are set to it.
 */
#include "calc/amortization.h"
#include "calc/table_export.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/string_align_grid.h"
#include "platform/print/report.h"
#include "platform/print/report_progress.h"
#include "offers/offers_report.h"
#include "offers/offers_window.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_window.h"
#include "tests/support/csv_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/home_folder.h"
#include "tests/support/radio_click.h"
#include "tests/support/save_fault.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

// The schedule and export commands of the main window, end to end: where they sit in the
// menus, the schedule of the centre cell and of a double-clicked cell in every mode, the
// table on the clipboard and in a CSV file.
class tst_ScheduleCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test; init and cleanup run around each test
    // function, and around each data row of those that have rows.
    void initTestCase();
    void init();
    void cleanup();
    void menus();
    // Qt Test pairs a slot with the one of the same name plus _data, so the two must be renamed
    // together.
    void scheduleOfTheCentre_data();
    void scheduleOfTheCentre();
    void doubleClickInEveryMode_data();
    void doubleClickInEveryMode();
    void doubleClickOnAnUnsoundLoan();
    void bothWindowsAgreeOnTheDefaults_data();
    void bothWindowsAgreeOnTheDefaults();
    void printedPagesAreDatedByTheClock_data();
    void printedPagesAreDatedByTheClock();
    void copyTable();
    void copyInABoxCopiesItsText();
    void saveTableAs();
    void saveTableRefused();
    void saveTableOverAnOldFile_data();
    void saveTableOverAnOldFile();
    void saveTableAcceptingTheProposalOnAFreshAccount();

private:
    // A main window whose clock stands on `today`.
    void open(QDate today);
    // Clicks the item of the calculation group: 0 solves payments, 1 loan amounts, 2 interest
    // rates, 3 terms.
    void switchMode(int mode);
    // Column first, then row, counted with the headings: (1, 1) is the top left value, (4, 6) the
    // centre and (7, 11) the bottom right one.
    void doubleClickCell(int column, int row);
    // The loan line of the schedule window the next step opens, empty when none opened.
    QString scheduleOpenedBy(const std::function<void()> &step);

    // Declared before the window, so that even by member order the window is destroyed first and
    // the recorder outlives it.
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

void tst_ScheduleCommands::initTestCase()
{
    // Anything that builds a default QLocale now formats in US English, so the expected texts do
    // not depend on the desktop the test runs on.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_ScheduleCommands::init()
{
    // In place before the window exists, so a box raised while the window is being built is
    // recorded too.
    boxes = std::make_unique<MessageBox::Recorder>();
    open(QDate(2026, 12, 22));
}

void tst_ScheduleCommands::open(QDate today)
{
    // Two main windows would hand the application's error handler back and forth.
    w.reset();
    // The assignment alone would build the new window before destroying the old one, which is why
    // the pointer is emptied first. The locale is handed over explicitly, and the clock gives the
    // window its date instead of the computer's.
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates), ProgramFolders{},
                                   FixedClock(today));
    w->show();
    // Focus and keyboard shortcuts work only in an active window, and the copy tests depend on
    // both.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_ScheduleCommands::cleanup()
{
    // The window goes before the recorder, so that nothing it does while closing falls outside the
    // recording.
    w.reset();
    boxes.reset();
}

void tst_ScheduleCommands::switchMode(int mode)
{
    ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
    // Proves that the click took effect; otherwise a test could go on to check the table of the
    // previous mode.
    QCOMPARE(Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex(), mode);
}

void tst_ScheduleCommands::doubleClickCell(int column, int row)
{
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    // item() takes the row first, the reverse of this helper's arguments. The rectangle is in
    // viewport coordinates, so the events below go to the viewport and not to the grid itself.
    const QRect cell = grdLS->visualItemRect(grdLS->item(row, column));
    // What a window system delivers for a double-click: a click, then a press with the double
    // click, then the release.
    QWidget *viewport = grdLS->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cell.center());
}

// Runs the step with a driver waiting and returns the schedule's loan line. A failed check inside
// the dialog replaces that line with a short message, so the caller's single comparison fails and
// shows the reason. The dates are fixed to the clock that init sets, so a test that reopens the
// window on another day cannot use this helper.
QString tst_ScheduleCommands::scheduleOpenedBy(const std::function<void()> &step)
{
    QString loan;
    ModalDriver driver;
    // The dialog is modal, so this runs while step() is still executing; the locals captured by
    // reference are alive for that whole time.
    driver.steps << [&](QDialog &dialog) {
        auto *schedule = qobject_cast<TfrmSchedule *>(&dialog);
        // A dialog of another kind leaves the loan line empty.
        if (!schedule)
            return;
        // The loan starts on the clock's day and its first payment falls a month later: a whole
        // month, the main window's payment.
        if (Child<QDateEdit>(schedule, "dteLoanDate")->date() != QDate(2026, 12, 22)
            || Child<QDateEdit>(schedule, "dteFirstPayment")->date() != QDate(2027, 1, 22)) {
            loan = QStringLiteral("wrong dates");
            return;
        }
        // Copied out now, because the label belongs to the dialog and may be gone once step()
        // returns.
        loan = Child<QLabel>(schedule, "lblLoan")->text();
        // The table ends at 0.00.
        const QAbstractItemModel *model = Child<QTableView>(schedule, "grdSchedule")->model();
        // Reads column 6 of the last row as displayed text, so the currency form counts as well as
        // the amount.
        if (model->data(model->index(model->rowCount() - 1, 6)).toString() != QLatin1String("$0.00"))
            loan = QStringLiteral("no end at 0.00");
    };
    step();
    // After a schedule was read, any further dialog makes the list differ, and its name is
    // returned in place of the loan line.
    if (!loan.isEmpty() && driver.shown != QStringList{QStringLiteral("frmSchedule")})
        return QStringLiteral("shown: ") + driver.shown.join(u',');
    return loan;
}

void tst_ScheduleCommands::menus()
{
    QStringList file;
    // Separators become "-", so that the grouping of the entries is compared along with their
    // texts.
    for (QAction *action : Child<QMenu>(w.get(), "mnuFile")->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    const qsizetype schedule = file.indexOf(QStringLiteral("Amortization &Schedule..."));
    // Neither -1 (missing) nor 0 will do: the next check starts at the entry before the schedule,
    // which has to exist.
    QVERIFY2(schedule > 0, qPrintable(file.join(u'|')));
    // The slice runs from that separator to the end of the menu, so an entry added, moved or
    // renamed anywhere in this stretch needs a change here.
    QCOMPARE(file.mid(schedule - 1), (QStringList{"-", "Amortization &Schedule...", "&Compare Offers...", "Save Table &As...", "-",
                                                  "Open &Loan...", "Recent &Files", "-", "E&xit"}));

    QStringList bar;
    for (QAction *action : Child<QMenuBar>(w.get(), "MainMenu1")->actions())
        bar << action->text();
    QCOMPARE(bar.indexOf(QStringLiteral("&Edit")), bar.indexOf(QStringLiteral("&File")) + 1);
    auto *mnuEditCopy = Child<QAction>(w.get(), "mnuEditCopy");
    // Compares the whole list: Copy Table is the Edit menu's only action.
    QCOMPARE(Child<QMenu>(w.get(), "mnuEdit")->actions(), QList<QAction *>{mnuEditCopy});
    QCOMPARE(mnuEditCopy->text(), QStringLiteral("&Copy Table"));
    QCOMPARE(mnuEditCopy->shortcut(), QKeySequence(QKeySequence::Copy));

    const QList<QAction *> pop = Child<QMenu>(w.get(), "mnuPop")->actions();
    // Only the neighbourhood is fixed: the schedule comes directly after Print, wherever the pair
    // stands in the pop-up.
    QCOMPARE(pop.indexOf(Child<QAction>(w.get(), "mnuPopSchedule")),
             pop.indexOf(Child<QAction>(w.get(), "mnuPopPrint")) + 1);
    QCOMPARE(Child<QAction>(w.get(), "mnuPopSchedule")->text(), QStringLiteral("Amortization &Schedule..."));
}

void tst_ScheduleCommands::scheduleOfTheCentre_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("File menu") << false;
    QTest::newRow("pop-up menu") << true;
}

void tst_ScheduleCommands::scheduleOfTheCentre()
{
    QFETCH(bool, popup);
    const QString loan = scheduleOpenedBy([&] {
        (popup ? Child<QAction>(w.get(), "mnuPopSchedule") : Child<QAction>(w.get(), "mnuFileSchedule"))->trigger();
    });
    // With no fees the APR equals the note rate, while the APRC is that rate compounded monthly:
    // (1 + 0.0875 / 12)^12 - 1 is about 9.11 %.
    QCOMPARE(loan, QStringLiteral("Loan Amount: $100,000.00    Interest Rate: 8.75%    APR: 8.750%    APRC: 9.11%    Term: 360 months    Payment: $786.70"));
    QVERIFY(boxes->requests.isEmpty());
}

// Cells are offsets from the centre at column 4, row 6. In the payment mode (1, 1) is five rows up
// and three columns left: 100000 - 5 x 1000 = 95000 and 8.75 - 3 x 0.5 = 7.25 %.
void tst_ScheduleCommands::doubleClickInEveryMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("loan");

    // Start values: loan 100000, 8.75 %, 360 months, payment 786.70; increments 1000, 1/2 %, 75.
    QTest::newRow("payments, top left: 95000 at 7.25 %")
        << 0 << 1 << 1
        << "Loan Amount: $95,000.00    Interest Rate: 7.25%    APR: 7.250%    APRC: 7.50%    Term: 360 months    Payment: $648.07";
    // Here the rows step the payment: 786.70 + 5 x 75 = 1161.70, and column 7 is 8.75 + 3 x 0.5 =
    // 10.25 %. The loan amount is the solved value.
    QTest::newRow("loans, bottom right: 1161.70 at 10.25 %")
        << 1 << 7 << 11
        << "Loan Amount: $129,639.36    Interest Rate: 10.25%    APR: 10.250%    APRC: 10.75%    Term: 360 months    Payment: $1,161.70";
    // The solved rate as its cell shows it, 12.470 %, not its further digits.
    QTest::newRow("rates, top right: 95000 paying 1011.70")
        << 2 << 7 << 1
        << "Loan Amount: $95,000.00    Interest Rate: 12.47%    APR: 12.470%    APRC: 13.21%    Term: 360 months    Payment: $1,011.70";
    // One month more than the 360 entered: the exact payment over 360 months is about 786.7004, so
    // paying 786.70 leaves a remainder of less than a dollar for a 361st month.
    QTest::newRow("terms, centre: 100000 paying 786.70")
        << 3 << 4 << 6
        << "Loan Amount: $100,000.00    Interest Rate: 8.75%    APR: 8.750%    APRC: 9.11%    Term: 361 months    Payment: $786.70";
}

void tst_ScheduleCommands::doubleClickInEveryMode()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, loan);
    // The window starts in mode 0, so only the other modes need the click.
    if (mode != 0)
        switchMode(mode);
    QCOMPARE(scheduleOpenedBy([&] { doubleClickCell(column, row); }), loan);
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleCommands::doubleClickOnAnUnsoundLoan()
{
    // In the term mode 561.70 a month does not cover the interest of 95000 at 8.75 %.
    switchMode(3);
    // The empty string means that no schedule was read. Cell (1, 1) pays 786.70 - 3 x 75 = 561.70
    // on a loan of 95000.
    QCOMPARE(scheduleOpenedBy([&] { doubleClickCell(1, 1); }), QString());
    // Checked before at(0), which must not be called on an empty list.
    QCOMPARE(boxes->requests.size(), 1);
    const MessageBox::Request &box = boxes->requests.at(0);
    QCOMPARE(box.title, QStringLiteral("Amortization Schedule"));
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    // The first month's interest is 95000 x 0.0875 / 12 = 692.708, shown as 692.71.
    QCOMPARE(box.text, QStringLiteral("The monthly payment of $561.70 does not cover the first month's interest of "
                                      "$692.71: the loan would never be paid off."));
}

// The schedule and the offers window propose the same first payment, one month after the
// loan's date clamped to the month's end, and so show the same APR for the centre's loan.
void tst_ScheduleCommands::bothWindowsAgreeOnTheDefaults_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::newRow("mid-month") << QDate(2026, 12, 22) << QDate(2027, 1, 22);
    // April has no 31st, so the day is clamped to the 30th instead of running over into May.
    QTest::newRow("the 31st before a short month") << QDate(2027, 3, 31) << QDate(2027, 4, 30);
    QTest::newRow("31 January to February's end") << QDate(2027, 1, 31) << QDate(2027, 2, 28);
    QTest::newRow("31 January to a leap day") << QDate(2028, 1, 31) << QDate(2028, 2, 29);
}

void tst_ScheduleCommands::bothWindowsAgreeOnTheDefaults()
{
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    // Replaces the window that init opened on its own day.
    open(today);
    QString scheduleApr;
    QString offersApr;
    QDate scheduleFirst;
    QDate offersFirst;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        auto *schedule = qobject_cast<TfrmSchedule *>(&dialog);
        // QVERIFY leaves only this callback; scheduleApr then stays empty, and the check after
        // both commands notices it.
        QVERIFY(schedule);
        scheduleFirst = Child<QDateEdit>(schedule, "dteFirstPayment")->date();
        const QString loan = Child<QLabel>(schedule, "lblLoan")->text();
        // The colon right after APR keeps the pattern off the "APRC:" part of the same line. From
        // "APR: 8.750%" it captures "8.750%".
        const QRegularExpressionMatch apr = QRegularExpression(QStringLiteral("APR: ([0-9.]+%)")).match(loan);
        scheduleApr = apr.captured(1);
    };
    // The steps are taken in the order the dialogs open: the first one belongs to the schedule,
    // this one to the offers window.
    driver.steps << [&](QDialog &dialog) {
        QVERIFY(qobject_cast<TfrmOffers *>(&dialog));
        offersFirst = Child<QDateEdit>(&dialog, "dteFirstPayment1")->date();
        const auto *grid = Child<QTableWidget>(&dialog, "grdComparison");
        // Stops at the first heading that begins with APR. A heading such as APRC would match as
        // well, so the APR row has to come before it.
        for (int row = 0; row < grid->rowCount() && offersApr.isEmpty(); ++row)
            if (grid->verticalHeaderItem(row)->text().startsWith(QLatin1String("APR")))
                offersApr = grid->item(row, 0)->text();
    };
    Child<QAction>(w.get(), "mnuFileSchedule")->trigger();
    Child<QAction>(w.get(), "mnuFileOffers")->trigger();
    QCOMPARE(driver.shown, (QStringList{"frmSchedule", "frmOffers"}));
    QCOMPARE(scheduleFirst, first);
    QCOMPARE(offersFirst, first);
    // Without this, two texts that were never found would compare equal below.
    QVERIFY(!scheduleApr.isEmpty());
    QCOMPARE(offersApr, scheduleApr);
    // No points or fees: the note rate.
    QCOMPARE(scheduleApr, QStringLiteral("8.750%"));
}

void tst_ScheduleCommands::printedPagesAreDatedByTheClock_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("footer");
    // Days far from any the test may run on, so that the desktop's clock cannot pass for it.
    QTest::newRow("schedule") << "mnuFileSchedule" << QDate(2026, 12, 22) << "Printed at 12/22/2026 12:00:00 PM";
    QTest::newRow("schedule on a leap day") << "mnuFileSchedule" << QDate(2028, 2, 29) << "Printed at 2/29/2028 12:00:00 PM";
    QTest::newRow("comparison of offers") << "mnuFileOffers" << QDate(2031, 7, 4) << "Printed at 7/4/2031 12:00:00 PM";
}

// The schedule and the comparison opened from the main window print the time of the main
// window's clock in every page's footer.
void tst_ScheduleCommands::printedPagesAreDatedByTheClock()
{
    QFETCH(QString, command);
    QFETCH(QDate, today);
    QFETCH(QString, footer);
    open(today);
    QStringList previews;
    QList<QStringList> footers;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        // A second driver nested in the first one's step: the preview opens from inside the
        // dialog. It has no steps and just notes the names of what was shown.
        ModalDriver preview;
        ReportProgress::Recorder progress;
        QTest::mouseClick(Child<QPushButton>(&dialog, "btnPrintPreview"), Qt::LeftButton);
        // Copied out because the inner driver ends with this step.
        previews = preview.shown;
        // Points into the open dialog's report, so the pages are read here, within the step, and
        // only their texts are kept.
        const TQuickRep *report = nullptr;
        if (auto *schedule = qobject_cast<TfrmSchedule *>(&dialog))
            report = &schedule->report().Rep;
        else if (auto *offers = qobject_cast<TfrmOffers *>(&dialog))
            report = &offers->report().Rep;
        QVERIFY(report);
        for (const ReportPage &page : report->pages()) {
            QStringList texts;
            for (const ReportItem &item : page.footer)
                texts << item.text;
            footers << texts;
        }
    };
    Child<QAction>(w.get(), command)->trigger();
    QCOMPARE(driver.shown.size(), 1);
    QCOMPARE(previews, QStringList{QStringLiteral("frmPreview")});
    // With no pages the loop below would check nothing and still pass.
    QVERIFY(!footers.isEmpty());
    for (const QStringList &texts : footers)
        QVERIFY2(texts.contains(footer), qPrintable(texts.join(QStringLiteral(" | "))));
}

void tst_ScheduleCommands::copyTable()
{
    // Emptied first, so that text left over from an earlier copy cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    Child<TStringAlignGrid>(w.get(), "grdLS")->setFocus();
    // Sent to the focused grid, where the shortcut has to reach Copy Table.
    QTest::keyClick(Child<TStringAlignGrid>(w.get(), "grdLS"), Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, SpreadTableTabText(w->calcState().table));
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.at(0), QStringLiteral("Loan / Rate\t7.25\t7.75\t8.25\t8.75\t9.25\t9.75\t10.25"));
    QCOMPARE(lines.at(6).split(u'\t').at(4), QStringLiteral("786.70"));

    // The menu item does the same in another mode.
    QGuiApplication::clipboard()->clear();
    switchMode(2);
    Child<QAction>(w.get(), "mnuEditCopy")->trigger();
    // The corner text changes with the mode, which shows that the current table was copied and not
    // the one from before the switch.
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').at(0).split(u'\t').at(0), QStringLiteral("Loan / Pmt"));
}

void tst_ScheduleCommands::copyInABoxCopiesItsText()
{
    QGuiApplication::clipboard()->clear();
    auto *edtLoan = Child<TNumEdit>(w.get(), "edtLoan");
    edtLoan->setFocus();
    QTest::keyClick(edtLoan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edtLoan, Qt::Key_C, Qt::ControlModifier);
    // The table's text separates its columns with tabs, so a tab here would mean that Copy Table
    // had taken the key away from the focused box.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(u'\t'));
}

void tst_ScheduleCommands::saveTableAs()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("table.csv"));
    FileDialog::Recorder dialogs;
    // The path the recorded dialog returns as the user's choice; it has to be queued before the
    // command runs.
    dialogs.answers << file;
    Child<QAction>(w.get(), "mnuFileSaveTable")->trigger();
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests.at(0).caption, TfrmMain::tr("Save Table As"));
    // The slash in front shows that a folder is proposed along with the name.
    QVERIFY(dialogs.requests.at(0).suggestedName.endsWith(u'/' + TfrmMain::tr("Spread Table.csv")));
    // The grid's corner in the language, the file's in English.
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(0, 0),
             QCoreApplication::translate("SpreadTable", " Loan / Rate"));

    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<QStringList> records = ReadCsv(saved.readAll(), &ok);
    QVERIFY(ok);
    // SpreadRows counts the heading row, so the last record is number 11.
    QCOMPARE(records.size(), SpreadRows);
    QCOMPARE(records.at(0), (QStringList{"Loan / Rate", "7.25", "7.75", "8.25", "8.75", "9.25", "9.75", "10.25"}));
    // The centre row in plain form, without currency sign or grouping: 100000, not $100,000. Its
    // fifth field, 786.70, is the centre cell.
    QCOMPARE(records.at(6), (QStringList{"100000", "682.18", "716.41", "751.27", "786.70", "822.68", "859.15", "896.10"}));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_ScheduleCommands::saveTableOverAnOldFile_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("full disk") << SaveFault::FullDisk;
    QTest::newRow("unwritable folder") << SaveFault::UnwritableFolder;
}

// The earlier file byte for byte, nothing beside it, and one warning naming it and the reason.
void tst_ScheduleCommands::saveTableOverAnOldFile()
{
    QFETCH(SaveFault, fault);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("table.csv"));
    // Content that no saved table could have, so a truncated, partly written or replaced file
    // differs from it.
    const QByteArray old(686, 'o');
    WriteBytes(file, old);
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    // The save runs inside SaveUnder with the chosen fault; the checks below look at the folder
    // after it has returned.
    SaveUnder(fault, folder.path(), [&] { Child<QAction>(w.get(), "mnuFileSaveTable")->trigger(); });
    QCOMPARE(FileBytes(file), old);
    // A temporary file left behind by the failed save would show up as a second entry.
    QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("table.csv")});
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).title, TfrmMain::tr("Save Table As"));
    QCOMPARE(boxes->requests.at(0).text, u'"' + QDir::toNativeSeparators(file) + QStringLiteral("\" could not be saved: ")
                                             + SaveFaultReason(fault) + u'.');
}

void tst_ScheduleCommands::saveTableRefused()
{
    QTemporaryDir folder;
    // A folder in the way of the file: nothing can be written there.
    const QString file = folder.filePath(QStringLiteral("table.csv"));
    // A directory cannot be opened as a file for writing, so the save fails without any change of
    // permissions.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("table.csv")));
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    Child<QAction>(w.get(), "mnuFileSaveTable")->trigger();
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).icon, MessageBox::Icon::Warning);
    // Only the beginning is compared; the reason that follows is left open.
    QVERIFY2(boxes->requests.at(0).text.startsWith(u'"' + QDir::toNativeSeparators(file) + QStringLiteral("\" could not")),
             qPrintable(boxes->requests.at(0).text));
    // The failed save must neither remove the folder in its way nor, as the next check shows,
    // leave anything beside it.
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"table.csv"});
}

void tst_ScheduleCommands::saveTableAcceptingTheProposalOnAFreshAccount()
{
    // No documents folder: the one a fresh account lacks until something makes it.
    HomeFolder home;
    QVERIFY(home.isValid());
    FileDialog::Recorder dialogs;
    // The recorder returns the proposed path unchanged, so this test depends on the proposal being
    // a place that can be written to.
    dialogs.acceptProposals = true;
    Child<QAction>(w.get(), "mnuFileSaveTable")->trigger();
    QCOMPARE(dialogs.requests.size(), 1);
    QVERIFY(boxes->requests.isEmpty());
    QFile saved(home.filePath(QStringLiteral("Spread Table.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    bool ok = false;
    // Reading the file back shows that a complete table was written, not merely that a file was
    // created.
    QCOMPARE(ReadCsv(saved.readAll(), &ok).size(), SpreadRows);
    QVERIFY(ok);
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it, as the next line does.
MRT_TEST_MAIN(tst_ScheduleCommands)
#include "tst_schedule_commands.moc"
