/*
 * Follows the main window from start to exit: what it reads from its settings file, what it writes
 * on closing, and how it treats the farewell window, help requests and focus after a modal window.
 * Each test works in its own temporary folder, with message boxes and help calls recorded. init()
 * creates no window, so a test can first put a settings file in place and then call start().
 * Closing goes through the Exit action, and the file is compared byte for byte afterwards.
 */
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "dialogs/farewell.h"
#include "mainwindow/main_window.h"
#include "platform/help/help.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_child.h"
#include "tests/support/radio_click.h"
#include "tests/support/save_fault.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <QComboBox>

#include <memory>

namespace {

// What closing writes when no file existed and no value was changed: LF line ends and numbers in
// their shortest form, so 786.7 and not 786.70.
const QByteArray DefaultsFile("[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n");

} // namespace

// Tests the start and the end of a run, including several runs over one settings file.
class tst_Lifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRun();
    void storedValues_data();
    void storedValues();
    void valuesSurviveAChangeOfLanguage_data();
    void valuesSurviveAChangeOfLanguage();
    void saveKeepsTheRestOfTheFile();
    void farewell_data();
    void farewell();
    void untypedValueNotSaved();
    void unwritableFileAtExit_data();
    void unwritableFileAtExit();
    void focusAfterModalWindow_data();
    void focusAfterModalWindow();
    void helpTopicOfThePreview();
    void offersMarkingRateRemembered();

private:
    void start(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates));
    // Closes the main window with a draw that shows no farewell window.
    void closeWindow();
    // Some tests create the file as MrtPro.Ini instead. Where the file system tells case apart,
    // that is a different name.
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("MrtPro.ini")); }

    // Members are destroyed in reverse order, so the window goes first and the folder it works in
    // goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageBox::Recorder> m_boxes;
    std::unique_ptr<Help::Recorder> m_help;
    std::unique_ptr<TfrmMain> w;
};

void tst_Lifecycle::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_boxes = std::make_unique<MessageBox::Recorder>();
    m_help = std::make_unique<Help::Recorder>();
}

// The window is destroyed while the recorders and the folder still exist, as it may use them until
// its end.
void tst_Lifecycle::cleanup()
{
    w.reset();
    m_help.reset();
    m_boxes.reset();
    m_dir.reset();
}

// Both program folders point to the temporary one, so settings and help file are looked for there.
// On a second call the new window is built before the assignment destroys the old one; a test that
// wants the old one gone first has to reset w itself.
void tst_Lifecycle::start(const QLocale &locale)
{
    const QString folder = m_dir->path() + u'/';
    w = std::make_unique<TfrmMain>(locale, ProgramFolders{folder, folder});
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_Lifecycle::closeWindow()
{
    // A draw of 4 brings no farewell window, while the 0 used in farewell() does. Fixing the draw
    // keeps chance out of the tests.
    w->setFarewellDraw([] { return 4; });
    ModalDriver driver;
    Child<QAction>(w.get(), "mnuFileExit")->trigger();
    // No step was given to the driver, and an empty list shows that no modal window opened on the
    // way out.
    QCOMPARE(driver.shown, QStringList());
}

void tst_Lifecycle::firstRun()
{
    start();
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtLoan")->Value()), 100000.0);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->Value(), 8.75);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), 360.0);
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtPayment")->Value()), 786.7);
    // The payment table of those values, its centre on the entered ones.
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), QStringLiteral(" $786.70"));
    // Column 0 holds the row's loan, so row 6 is the row of the entered 100,000.
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(0, 6), QStringLiteral(" $100,000"));
    // Starting only reads. The file first appears on closing, as the comparison after
    // closeWindow() shows.
    QVERIFY(!QFile::exists(settingsFile()));
    QCOMPARE(w->focusWidget(), Child<TNumEdit>(w.get(), "edtLoan"));

    closeWindow();
    QVERIFY(!w->isVisible());
    QCOMPARE(FileBytes(settingsFile()), DefaultsFile);
    // Closing sends the help system exactly one request, to quit, naming the help file in the
    // program's folder.
    QCOMPARE(m_help->requests.size(), 1);
    QCOMPARE(m_help->requests.first().command, Help::Command::Quit);
    QCOMPARE(m_help->requests.first().file, m_dir->filePath(QStringLiteral("mrtpro.hlp")));
    QVERIFY(m_boxes->requests.isEmpty());
}

// Each of the four values is judged by itself: one that is missing or unusable falls back to its
// default and does not affect the others. In the row "text", Loan=much gives 100000 while Term=240
// is still taken.
void tst_Lifecycle::storedValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<double>>("values"); // loan, interest, term, payment

    const QList<double> defaults{100000, 8.75, 360, 786.7};
    QTest::newRow("only the term") << "en_US" << QByteArray("[LastValues]\nTerm=240\n")
                                   << QList<double>{100000, 8.75, 240, 786.7};
    QTest::newRow("names in another case") << "en_US" << QByteArray("[LASTVALUES]\nloan=5000\nINTEREST=7.5\n")
                                           << QList<double>{5000, 7.5, 360, 786.7};
    QTest::newRow("another section") << "en_US" << QByteArray("[Other]\nTerm=240\n") << defaults;
    QTest::newRow("text") << "en_US" << QByteArray("[LastValues]\nLoan=much\nTerm=240\n")
                          << QList<double>{100000, 8.75, 240, 786.7};
    QTest::newRow("empty values") << "en_US" << QByteArray("[LastValues]\nLoan=\nInterest=\nTerm=\nPayment=\n")
                                  << defaults;
    // Grouped digits are refused as a whole: 150,000 becomes neither 150000 nor 150, and the
    // default stands.
    QTest::newRow("grouped digits") << "en_US" << QByteArray("[LastValues]\nLoan=150,000\n") << defaults;
    QTest::newRow("nan and inf") << "en_US" << QByteArray("[LastValues]\nLoan=nan\nInterest=inf\nPayment=-inf\n")
                                 << defaults;
    QTest::newRow("beyond a double") << "en_US" << QByteArray("[LastValues]\nLoan=1e400\n") << defaults;
    // The next rows mark out the term's range: 0, 5000, 1e10 and the fraction 360.5 give the
    // default 360, while 999 is accepted.
    QTest::newRow("term of 1e10") << "en_US" << QByteArray("[LastValues]\nTerm=1e10\n") << defaults;
    QTest::newRow("term of 0") << "en_US" << QByteArray("[LastValues]\nTerm=0\n") << defaults;
    QTest::newRow("term of 5000") << "en_US" << QByteArray("[LastValues]\nTerm=5000\n") << defaults;
    QTest::newRow("term of 360.5") << "en_US" << QByteArray("[LastValues]\nTerm=360.5\n") << defaults;
    QTest::newRow("term of 999") << "en_US" << QByteArray("[LastValues]\nTerm=999\n")
                                 << QList<double>{100000, 8.75, 999, 786.7};
    // A decimal comma counts only where the language uses one, so 7,5 is 7.5 in German and
    // unusable in English. The dot form must work in both; in German, 7.5 must not turn into 75
    // through the dot being taken for a grouping mark.
    QTest::newRow("decimal comma in German") << "de_DE" << QByteArray("[LastValues]\nInterest=7,5\n")
                                             << QList<double>{100000, 7.5, 360, 786.7};
    QTest::newRow("plain dot form in German") << "de_DE" << QByteArray("[LastValues]\nInterest=7.5\n")
                                              << QList<double>{100000, 7.5, 360, 786.7};
    QTest::newRow("decimal comma in English") << "en_US" << QByteArray("[LastValues]\nInterest=7,5\n") << defaults;
    QTest::newRow("German file of an earlier version in German")
        << "de_DE" << QByteArray("[LastValues]\nLoan=150000\nInterest=8,75\nPayment=1234,5\n")
        << QList<double>{150000, 8.75, 360, 1234.5};
    QTest::newRow("plain file in German") << "de_DE" << QByteArray("[LastValues]\nInterest=8.75\nPayment=1234.5\n")
                                          << QList<double>{100000, 8.75, 360, 1234.5};
    QTest::newRow("plain file in English") << "en_US" << QByteArray("[LastValues]\nInterest=6.25\nPayment=1234.5\n")
                                           << QList<double>{100000, 6.25, 360, 1234.5};
    QTest::newRow("plain file in Swiss German") << "de_CH" << QByteArray("[LastValues]\nInterest=6.25\n")
                                                << QList<double>{100000, 6.25, 360, 786.7};
}

// The pairs cross between languages with a decimal comma, German and French, and one with a point.
void tst_Lifecycle::valuesSurviveAChangeOfLanguage_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("German, then English") << "de_DE" << "en_US";
    QTest::newRow("French, then German") << "fr_FR" << "de_DE";
    QTest::newRow("English, then French") << "en_US" << "fr_FR";
}

// Saved under one language, the values come back under another: the file holds plain numbers.
void tst_Lifecycle::valuesSurviveAChangeOfLanguage()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    QVERIFY(WriteBytes(settingsFile(), "[LastValues]\nLoan=150000\nInterest=6.125\nTerm=240\nPayment=1085.42\n"));
    start(QLocale(written));
    // This close writes the file under the first language. A rate written as 6,125 under German
    // would fail the byte comparison below and be unusable under English.
    closeWindow();
    QCOMPARE(FileBytes(settingsFile()),
             QByteArray("[LastValues]\nLoan=150000\nInterest=6.125\nTerm=240\nPayment=1085.42\n"));
    start(QLocale(read));
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtLoan")->Value()), 150000.0);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->Value(), 6.125);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), 240.0);
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtPayment")->Value()), 1085.42);
    QVERIFY(m_boxes->requests.isEmpty());
}

void tst_Lifecycle::storedValues()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, file);
    QFETCH(QList<double>, values);
    // The file must be there before start(), since the window has its values by the time start()
    // returns.
    QVERIFY(WriteBytes(m_dir->filePath(QStringLiteral("MrtPro.Ini")), file));
    start(QLocale(locale));
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtLoan")->Value()), values.at(0));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->Value(), values.at(1));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), values.at(2));
    QCOMPARE(double(Child<TNumEdit>(w.get(), "edtPayment")->Value()), values.at(3));
    // The rest of the start ran: a table, and no message.
    QVERIFY(!Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6).isEmpty());
    QVERIFY(Child<QAction>(w.get(), "mnuFilePrint")->isEnabled());
    QVERIFY(m_boxes->requests.isEmpty());
}

void tst_Lifecycle::saveKeepsTheRestOfTheFile()
{
    // The file has CRLF line ends, a comment, a foreign section, an unknown key and names in
    // another case, and it lacks three of the four values.
    QVERIFY(WriteBytes(m_dir->filePath(QStringLiteral("MrtPro.Ini")),
                       "; my loans\r\n[other]\r\nkeep=this\r\n\r\n[lastvalues]\r\n; the term\r\nTERM=240\r\nextra=1\r\n"));
    start(QLocale(QLocale::German, QLocale::Germany));
    closeWindow();
    // A single entry under the old spelling shows that the existing file was updated and no second
    // one named MrtPro.ini was written beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("MrtPro.Ini")});
    // TERM keeps its spelling and place, and the missing keys follow at the end of the section
    // with the file's own CRLF. The rate is written as 8.75 even though the window runs in German.
    QCOMPARE(FileBytes(m_dir->filePath(QStringLiteral("MrtPro.Ini"))),
             QByteArray("; my loans\r\n[other]\r\nkeep=this\r\n\r\n[lastvalues]\r\n; the term\r\nTERM=240\r\nextra=1\r\n"
                        "Loan=100000\r\nInterest=8.75\r\nPayment=786.7\r\n"));
}

void tst_Lifecycle::farewell_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("return") << false;
    QTest::newRow("quit") << true;
}

void tst_Lifecycle::farewell()
{
    QFETCH(bool, quit);
    start();
    QRect placed;
    // A draw of 0 brings up the farewell window, whose two buttons decide whether the program
    // really ends.
    w->setFarewellDraw([] { return 0; });
    ModalDriver driver;
    // The step must be queued before the action is triggered, because it runs while the modal
    // window is open. The position is taken before the click, as the click closes the window.
    driver.steps << [&](QDialog &dialog) {
        placed = dialog.frameGeometry();
        QTest::mouseClick(Child<QToolButton>(&dialog, quit ? "BtnExit" : "BtnReturn"),
                          Qt::LeftButton);
    };
    Child<QAction>(w.get(), "mnuFileExit")->trigger();
    QCOMPARE(driver.shown, QStringList{QStringLiteral("frmClose")});
    const QRect bounds = w->frameGeometry();
    // The farewell window is centred on the main window, frames included. With a main window 800
    // wide at 100 and a dialog 300 wide, its left edge is at 100 + 500 / 2 = 350.
    QCOMPARE(placed.left(), bounds.left() + (bounds.width() - placed.width()) / 2);
    QCOMPARE(placed.top(), bounds.top() + (bounds.height() - placed.height()) / 2);

    // Returning must leave everything as if Exit had not been chosen: window visible, no file, no
    // help request. Quitting gives the opposite on all three counts.
    QCOMPARE(w->isVisible(), !quit);
    QCOMPARE(QFile::exists(settingsFile()), quit);
    QCOMPARE(m_help->requests.size(), quit ? 1 : 0);
    if (quit)
        QCOMPARE(FileBytes(settingsFile()), DefaultsFile);
}

void tst_Lifecycle::untypedValueNotSaved()
{
    start();
    auto *edtLoan = Child<TNumEdit>(w.get(), "edtLoan");
    edtLoan->setFocus();
    QTest::keyClick(edtLoan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edtLoan, QStringLiteral("5000"));
    QTest::keyClick(Child<TFnpNumericEdit>(w.get(), "edtInterest"), Qt::Key_Tab);
    // Calculated: the term leaves with 120; typed only: the loan's 5000.
    auto *edtTerm = Child<TFnpNumericEdit>(w.get(), "edtTerm");
    edtTerm->setFocus();
    QTest::keyClick(edtTerm, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edtTerm, QStringLiteral("120"));
    QTest::keyClick(edtTerm, Qt::Key_Tab);
    // The 7000 is typed, but the box still has the focus when the window closes. The file must
    // therefore keep 5000, the amount with which the loan box was last left.
    edtLoan->setFocus();
    QTest::keyClick(edtLoan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edtLoan, QStringLiteral("7000"));
    closeWindow();
    QCOMPARE(FileBytes(settingsFile()),
             QByteArray("[LastValues]\nLoan=5000\nInterest=8.75\nTerm=120\nPayment=786.7\n"));
}

void tst_Lifecycle::unwritableFileAtExit_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("full disk") << SaveFault::FullDisk;
    QTest::newRow("unwritable folder") << SaveFault::UnwritableFolder;
}

// The old file byte for byte, nothing beside it, and one warning naming the file and the reason.
void tst_Lifecycle::unwritableFileAtExit()
{
    QFETCH(SaveFault, fault);
    const QByteArray old("; old\n[LastValues]\nTerm=240\n");
    QVERIFY(WriteBytes(settingsFile(), old));
    start();
    // The file and the window are made before the fault applies, so only the save on closing runs
    // into it.
    SaveUnder(fault, m_dir->path(), [this] { closeWindow(); });
    // A failed save must not keep the program open.
    QVERIFY(!w->isVisible());
    QCOMPARE(FileBytes(settingsFile()), old);
    // A leftover temporary file from the attempted save would show up here as a second entry.
    QCOMPARE(FolderEntries(m_dir->path()), QStringList{QStringLiteral("MrtPro.ini")});
    QCOMPARE(m_boxes->requests.size(), 1);
    const MessageBox::Request &box = m_boxes->requests.first();
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    // Passing both arguments to one arg() call replaces them in a single pass, so a "%2" occurring
    // in the folder's path would stay untouched.
    QCOMPARE(box.text, QStringLiteral("Your last values could not be saved in \"%1\": %2.")
                           .arg(settingsFile(), SaveFaultReason(fault)));
}

// The box expected to have the focus is an input of the mode. In mode 1 the loan is the result, so
// the payment box takes its place.
void tst_Lifecycle::focusAfterModalWindow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focus");
    QTest::newRow("payments") << 0 << "edtLoan";
    QTest::newRow("loans") << 1 << "edtPayment";
    QTest::newRow("rates") << 2 << "edtLoan";
    QTest::newRow("terms") << 3 << "edtLoan";
}

void tst_Lifecycle::focusAfterModalWindow()
{
    QFETCH(int, mode);
    QFETCH(QString, focus);
    start();
    ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
    QWidget *checked = Child<TRadioGroup>(w.get(), "rgCalculate")->Buttons().at(mode);
    checked->setFocus();
    // Makes sure that the focus starts on the radio button; otherwise the box could have had it
    // all along and the last check would prove nothing.
    QCOMPARE(w->focusWidget(), checked);

    {
        ModalDriver driver;
        QDialog dialog(w.get());
        dialog.setObjectName(QStringLiteral("dialog"));
        // Waits until the dialog is really active, so that the main window loses activation and
        // gains it again on closing.
        driver.steps << [](QDialog &shown) { QVERIFY(QTest::qWaitForWindowActive(&shown)); };
        ShowModal(dialog);
    }
    // Activation and the focus that follows it arrive through the event loop, so both are retried
    // instead of being checked once.
    QTRY_VERIFY(w->isActiveWindow());
    QTRY_COMPARE(w->focusWidget()->objectName(), focus);
}

void tst_Lifecycle::helpTopicOfThePreview()
{
    start();
    ModalDriver driver;
    // F1 goes to the preview itself, so the topic asked for must be the preview's own.
    driver.steps << [](QDialog &preview) { QTest::keyClick(&preview, Qt::Key_F1); };
    Child<QAction>(w.get(), "mnuFilePrint")->trigger();
    QCOMPARE(driver.shown, QStringList{QStringLiteral("frmPreview")});
    // The main window is still open, so the quit request sent on closing is not among these.
    QCOMPARE(m_help->requests.size(), 1);
    QCOMPARE(m_help->requests.first().command, Help::Command::Topic);
    QCOMPARE(m_help->requests.first().topic, 35);
    QCOMPARE(m_help->requests.first().file, m_dir->filePath(QStringLiteral("mrtpro.hlp")));
}

// The rate chosen to mark the offers' lowest comes back in the next showing and the next run; the
// file holds no key for it until a choice is made.
void tst_Lifecycle::offersMarkingRateRemembered()
{
    start();
    QStringList shown;
    auto showOffers = [&](bool change) {
        ModalDriver driver;
        driver.steps << [&](QDialog &offers) {
            auto *choice = Child<QComboBox>(&offers, "cboMarkedBy");
            // The text is noted before any change, so each showing records what it opened with,
            // not what was chosen in it.
            shown << choice->currentText();
            if (change) {
                QTest::keyClick(&offers, Qt::Key_B, Qt::AltModifier);
                QTest::keyClick(choice, Qt::Key_Down);
            }
        };
        Child<QAction>(w.get(), "mnuFileOffers")->trigger();
    };
    showOffers(true);
    showOffers(false);
    closeWindow();
    // The key follows the four values, which are still the defaults. With no choice made, the file
    // equals DefaultsFile alone, as firstRun() checks.
    QCOMPARE(FileBytes(settingsFile()), DefaultsFile + "MarkingRate=2\n");
    // The first window is destroyed before the second is built, so the choice can only come back
    // through the file.
    w.reset();
    start();
    showOffers(false);
    // The first entry is the initial choice, the second the changed one within the same run, and
    // the third the same choice after a restart.
    QCOMPARE(shown, (QStringList{"APR", "APRC", "APRC"}));
    QVERIFY(m_boxes->requests.isEmpty());
}

MRT_TEST_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
