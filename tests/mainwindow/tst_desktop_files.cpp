/*
 * Drives the main window through files passed to OpenFiles, the recent files menu, the File
 * commands and the settings file, and checks what opens, what is reported and how the recent list
 * ends up. Each slot starts with a fresh temporary folder, message recorder and main window, so
 * list contents never carry over between cases. Dialogs are handled by steps queued on a
 * ModalDriver before the action that opens them; a step reads the dialog's data or clicks a
 * button, then closes it. Afterwards the slots compare the driver's shown names, the recorded
 * message boxes and recentFiles() with the expected outcome.
 */
#include "calc/loan_document.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings_file.h"
#include "offers/core/offers_document.h"
#include "offers/offers_window.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "schedule/schedule_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

// Loan and offers files handed over by the desktop or chosen from the recent files: each opens
// in its window, a missing or foreign one gets a message and the main window goes on; the list
// keeps the last eight, the latest first, from one run to the next.
class tst_DesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFromCommandLine_data();
    void opensFromCommandLine();
    void recentListLatestFirstEightAtMost();
    void filesUsedInTheirWindowsJoinTheList_data();
    void filesUsedInTheirWindowsJoinTheList();
    void missingRecentFileDropped();
    void listKeptAcrossRuns();
    void openLoanFromTheFileMenu();

private:
    // An offers file of one offer of `loan` at `path`.
    static bool writeOffers(const QString &path, double loan);
    // Opens `path` and returns the loan of the first offer shown, or 0 when no window opened.
    double openAndRead(TfrmMain &window, const QString &path);
    // Only builds a path inside the temporary folder; nothing is created, so a test decides itself
    // whether the file exists.
    QString file(const QString &name) const { return dir->filePath(name); }

    // The window is declared last, so even without cleanup() it would be destroyed first, before
    // the recorder and the folder holding its files.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

// Hands the write result back instead of checking it here, because QVERIFY contains a bare return
// and fits only functions returning void; callers wrap the call in QVERIFY.
bool tst_DesktopFiles::writeOffers(const QString &path, double loan)
{
    OffersDocument document;
    Offer offer;
    offer.name = QStringLiteral("Bank");
    offer.loanAmount = loan;
    offer.annualPercent = 6.5;
    offer.loanDate = QDate(2024, 3, 1);
    offer.firstDate = QDate(2024, 4, 1);
    document.offers.push_back(offer);
    return WriteBytes(path, OffersJson(document));
}

// The step has to be queued before OpenFiles, since the loan is read as soon as that call returns.
// If no dialog runs the step, the initial 0 comes back, which is why test files use loans other
// than 0.
double tst_DesktopFiles::openAndRead(TfrmMain &window, const QString &path)
{
    double loan = 0;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        loan = qobject_cast<TfrmOffers *>(&dialog)->document().offers.at(0).loanAmount;
        dialog.accept();
    };
    window.OpenFiles({path});
    return loan;
}

void tst_DesktopFiles::init()
{
    // Both the default locale and the window's own are fixed to US English, so that texts do not
    // vary with the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The recorder is in place before the window exists, so messages raised during its
    // construction would be caught too.
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_DesktopFiles::cleanup()
{
    // Taken down in reverse order of init(): the window goes while the recorder and the folder
    // still exist, and the folder is removed last.
    w.reset();
    boxes.reset();
    dir.reset();
}

void tst_DesktopFiles::opensFromCommandLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: an offers file of 250,000
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::newRow("offers file") << QStringLiteral("house.mrtoffers") << QByteArray() << true << QString();
    QTest::newRow("offers file under another name, told by its content")
        << QStringLiteral("house.json") << QByteArray() << true << QString();
    // The content "-" is a marker, not file data: the test writes nothing for it, so the path
    // stays missing.
    QTest::newRow("missing file") << QStringLiteral("gone.mrtoffers") << QByteArray("-") << false
                                  << QStringLiteral("does not exist");
    QTest::newRow("file that is not ours")
        << QStringLiteral("notes.json") << QByteArray("{\"format\": \"someone-else\", \"version\": 1}") << false
        << QStringLiteral("is neither a loan nor an offers file of Mirelton Pro");
    // The JSON breaks off in the middle of a key. The expected text is just the file name, so the
    // row does not depend on the exact wording of the reader's reason.
    QTest::newRow("damaged offers file, the reader's reason")
        << QStringLiteral("cut.mrtoffers") << QByteArray("{\"format\": \"mirelton-offers\", \"vers") << false
        << QStringLiteral("cut.mrtoffers");
}

void tst_DesktopFiles::opensFromCommandLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    const QString path = file(name);
    // Three cases: empty content writes a valid offers file of 250,000, "-" leaves the file
    // absent, and anything else is written byte for byte.
    if (content.isEmpty())
        QVERIFY(writeOffers(path, 250000));
    else if (content != "-")
        QVERIFY(WriteBytes(path, content));

    double loan = 0;
    ModalDriver driver;
    // Queued for failing rows as well; there it must stay unused, which the empty driver.shown and
    // the loan of 0 confirm.
    driver.steps << [&](QDialog &dialog) {
        loan = qobject_cast<TfrmOffers *>(&dialog)->document().offers.at(0).loanAmount;
        dialog.accept();
    };
    w->OpenFiles({path});

    QCOMPARE(driver.shown, opens ? QStringList{"frmOffers"} : QStringList{});
    QCOMPARE(loan, opens ? 250000.0 : 0.0);
    // The list holds absolute paths, and a file that failed to open must not enter it.
    QCOMPARE(w->recentFiles(), opens ? QStringList{QFileInfo(path).absoluteFilePath()} : QStringList{});
    if (opens) {
        QVERIFY(boxes->requests.isEmpty());
    } else {
        // The count is checked first because a failed QCOMPARE leaves the slot, so first() below
        // is reached only when there is an entry.
        QCOMPARE(boxes->requests.size(), 1);
        QCOMPARE(boxes->requests.first().icon, MessageBox::Icon::Warning);
        QVERIFY2(boxes->requests.first().text.contains(message), qPrintable(boxes->requests.first().text));
    }
    // The main window goes on with its table.
    QVERIFY(w->isVisible());
}

void tst_DesktopFiles::recentListLatestFirstEightAtMost()
{
    // Each file's loan is its number times 1000, so the value read back proves which file was
    // opened. After ten files the list runs from 10 down to 3, files 1 and 2 having dropped off
    // the end.
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(writeOffers(file(QStringLiteral("offer %1.mrtoffers").arg(i)), i * 1000));
        QCOMPARE(openAndRead(*w, file(QStringLiteral("offer %1.mrtoffers").arg(i))), i * 1000.0);
    }
    // Opened again, the third goes back to the top, and is listed once.
    QCOMPARE(openAndRead(*w, file(QStringLiteral("offer 3.mrtoffers"))), 3000.0);
    // Reopening 3 moves it from last place to first without adding an entry: 3, 10, 9, 8, 7, 6, 5,
    // 4. Had it been added as a duplicate, 4 would have been pushed out.
    const QStringList expected{file("offer 3.mrtoffers"), file("offer 10.mrtoffers"), file("offer 9.mrtoffers"),
                               file("offer 8.mrtoffers"), file("offer 7.mrtoffers"), file("offer 6.mrtoffers"),
                               file("offer 5.mrtoffers"), file("offer 4.mrtoffers")};
    QCOMPARE(w->recentFiles(), expected);

    auto *menu = Child<QMenu>(w.get(), "mnuFileRecent");
    QVERIFY(menu->isEnabled());
    QCOMPARE(menu->actions().size(), MaxRecentFiles);
    // Entry texts carry a mnemonic digit counted from 1 and the bare file name; the full path
    // appears only in the status tip, with native separators.
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 offer 3.mrtoffers"));
    QCOMPARE(menu->actions().at(7)->text(), QStringLiteral("&8 offer 4.mrtoffers"));
    QCOMPARE(menu->actions().at(1)->statusTip(), QDir::toNativeSeparators(file("offer 10.mrtoffers")));

    // Chosen from the menu, an entry opens its file.
    double loan = 0;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        loan = qobject_cast<TfrmOffers *>(&dialog)->document().offers.at(0).loanAmount;
        dialog.accept();
    };
    // Index 4 in the order 3, 10, 9, 8, 7 is offer 7, hence the loan of 7000 below.
    menu->actions().at(4)->trigger();
    // Waits rather than comparing at once, so the test also holds if the file is opened from the
    // event loop after trigger() has returned.
    QTRY_COMPARE(loan, 7000.0);
    QCOMPARE(w->recentFiles().first(), file("offer 7.mrtoffers"));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_DesktopFiles::filesUsedInTheirWindowsJoinTheList_data()
{
    // Each row names the menu action that opens a window, the button to press in it and the file
    // name the file dialog answers with.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("offers saved") << QStringLiteral("mnuFileOffers") << QStringLiteral("btnSave")
                                  << QStringLiteral("saved.mrtoffers");
    QTest::newRow("loan saved from the schedule")
        << QStringLiteral("mnuFileSchedule") << QStringLiteral("btnSave") << QStringLiteral("saved.mrtloan");
    QTest::newRow("loan saved under a new name")
        << QStringLiteral("mnuFileSchedule") << QStringLiteral("btnSaveAs") << QStringLiteral("copy.mrtloan");
    QTest::newRow("loan opened in the schedule")
        << QStringLiteral("mnuFileSchedule") << QStringLiteral("btnOpen") << QStringLiteral("kept.mrtloan");
}

void tst_DesktopFiles::filesUsedInTheirWindowsJoinTheList()
{
    QFETCH(QString, command);
    QFETCH(QString, button);
    QFETCH(QString, name);
    // Only the opening row needs a file beforehand. In the saving rows it must come from the
    // window itself, which makes the later existence check meaningful.
    if (button == QLatin1String("btnOpen")) {
        AmortizationTerms loan;
        loan.principal = 90000;
        loan.annualPercent = 5;
        loan.months = 120;
        loan.loanDate = QDate(2024, 3, 1);
        loan.firstDate = QDate(2024, 4, 1);
        QVERIFY(WriteBytes(file(name), LoanJson(loan)));
    }
    FileDialog::Recorder dialogs;
    // The answer is queued before the button is clicked, so the file dialog the click asks for
    // gets this path without a user.
    dialogs.answers << file(name);
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        QTest::mouseClick(Child<QPushButton>(&dialog, button.toLatin1().constData()), Qt::LeftButton);
        dialog.accept();
    };
    // The checks follow without waiting, so the window must have been opened, used and closed by
    // the time trigger() returns.
    Child<QAction>(w.get(), command.toLatin1().constData())->trigger();
    QVERIFY(QFile::exists(file(name)));
    QCOMPARE(w->recentFiles(), QStringList{file(name)});
    QVERIFY(boxes->requests.isEmpty());
}

void tst_DesktopFiles::missingRecentFileDropped()
{
    QVERIFY(writeOffers(file("kept.mrtoffers"), 1000));
    QVERIFY(writeOffers(file("gone.mrtoffers"), 2000));
    openAndRead(*w, file("kept.mrtoffers"));
    // Opened last, so the file about to be deleted stands at the top of the list.
    openAndRead(*w, file("gone.mrtoffers"));
    QVERIFY(QFile::remove(file("gone.mrtoffers")));

    // Has no steps: choosing the missing file must open no dialog, and driver.shown is checked to
    // be empty.
    ModalDriver driver;
    auto *menu = Child<QMenu>(w.get(), "mnuFileRecent");
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 gone.mrtoffers"));
    menu->actions().at(0)->trigger();
    QTRY_COMPARE(boxes->requests.size(), 1);
    QVERIFY(driver.shown.isEmpty());
    QCOMPARE(boxes->requests.first().icon, MessageBox::Icon::Warning);
    QCOMPARE(boxes->requests.first().text,
             QStringLiteral("The file \"%1\" no longer exists. It is taken off the recent files.")
                 .arg(QDir::toNativeSeparators(file("gone.mrtoffers"))));
    QCOMPARE(w->recentFiles(), QStringList{file("kept.mrtoffers")});
    // The open menu object is updated too: the remaining entry moves up from second place and is
    // renumbered from 2 to 1.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 kept.mrtoffers"));
}

void tst_DesktopFiles::listKeptAcrossRuns()
{
    // The trailing slash matters, as the settings file name is appended directly to this string.
    const QString settings = file("settings") + u'/';
    QVERIFY(QDir().mkpath(settings));
    QVERIFY(WriteBytes(settings + SettingsWriteName,
                       "[LastValues]\nLoan=100000\n[RecentFiles]\nFile1=/old/one.mrtoffers\nFile2=/old/two.mrtloan\n"
                       "File3=/old/three.mrtoffers\n"));
    // Replaces the window from init() with one that reads the prepared settings folder. The /old
    // paths do not exist, yet are listed: loading does not drop missing files.
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates), ProgramFolders{settings, {}});
    QCOMPARE(w->recentFiles(), (QStringList{"/old/one.mrtoffers", "/old/two.mrtloan", "/old/three.mrtoffers"}));
    QVERIFY(writeOffers(file("new.mrtoffers"), 1000));
    openAndRead(*w, file("new.mrtoffers"));
    // A constant draw keeps closing the same from run to run.
    w->setFarewellDraw([] { return 1; });
    QVERIFY(w->close());

    // Built only after close(), so it stands for the next run and can know the new file only
    // through what the first window saved.
    const TfrmMain next(QLocale(QLocale::English, QLocale::UnitedStates), ProgramFolders{settings, {}});
    QCOMPARE(next.recentFiles(),
             (QStringList{file("new.mrtoffers"), "/old/one.mrtoffers", "/old/two.mrtloan", "/old/three.mrtoffers"}));
    QFile kept(settings + SettingsWriteName);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray text = kept.readAll();
    // The new file takes File1 and the former first entry shifts to File2.
    QVERIFY2(text.contains("File1=" + file("new.mrtoffers").toUtf8() + "\nFile2=/old/one.mrtoffers\n"), text);
    // Saving the list must leave values of other sections as they were.
    QVERIFY2(text.contains("Loan=100000"), text);
}

// File, Open Loan...: the file chosen opens in the schedule window and joins the list.
void tst_DesktopFiles::openLoanFromTheFileMenu()
{
    AmortizationTerms loan;
    loan.principal = 123456.78;
    loan.annualPercent = 5.125;
    loan.months = 240;
    loan.loanDate = QDate(2027, 1, 15);
    loan.firstDate = QDate(2027, 2, 15);
    const QString path = file(QStringLiteral("house.mrtloan"));
    QVERIFY(WriteBytes(path, LoanJson(loan)));

    FileDialog::Recorder dialogs;
    dialogs.answers << path;
    double principal = 0;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        principal = qobject_cast<TfrmSchedule *>(&dialog)->terms().principal;
        // The dialog is rejected, not accepted, so the file joins the list by being opened,
        // whatever the way the window is closed.
        dialog.reject();
    };
    Child<QAction>(w.get(), "mnuFileOpenLoan")->trigger();

    QCOMPARE(dialogs.requests.size(), 1);
    // Comes before the other results so that an unexpected message shows its text in the failure.
    // value(0) yields a default entry on an empty list, so the argument may be evaluated even when
    // nothing was recorded.
    QVERIFY2(boxes->requests.isEmpty(), qPrintable(boxes->requests.value(0).text));
    QCOMPARE(driver.shown, QStringList{QStringLiteral("frmSchedule")});
    QCOMPARE(principal, 123456.78);
    QCOMPARE(w->recentFiles(), QStringList{QFileInfo(path).absoluteFilePath()});
    QVERIFY(boxes->requests.isEmpty());
}

MRT_TEST_MAIN(tst_DesktopFiles)
#include "tst_desktop_files.moc"
