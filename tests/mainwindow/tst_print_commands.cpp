/*
 * Drives the print commands by button, menu action and keyboard, and checks what comes out. A
 * ModalDriver holds the steps to run inside the preview and a ReportProgress recorder stands in on
 * the progress window; both must exist before the command is given, because the preview is worked
 * and closed while the command is still running. One test reads the printed PDF back, one cancels
 * the generation, and one follows the status line while the mouse passes between the two windows.
 * The main window and the message recorder are made anew for each data row.
 */
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/print/preview_window.h"
#include "platform/print/printer.h"
#include "platform/print/report_progress.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QStatusBar>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

// The three print commands of the main window, end to end: each generates the chart from the
// table on screen and opens the preview, which prints it; a generation cancelled opens nothing.
class tst_PrintCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void cancelGivesNoPreview();
    void statusLineAfterThePreview_data();
    void statusLineAfterThePreview();

private:
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

using Command = std::function<void(TfrmMain &)>;
// QFETCH carries the column values in QVariant, which takes a std::function only once it is
// declared as a metatype.
Q_DECLARE_METATYPE(Command)

void tst_PrintCommands::init()
{
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// The window goes first, so the recorder is still in place while the window is torn down.
void tst_PrintCommands::cleanup()
{
    w.reset();
    boxes.reset();
}

void tst_PrintCommands::commands_data()
{
    QTest::addColumn<Command>("command");
    // The item index of rgCalculate: 0 for payments, 2 for rates, 3 for terms.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("print button, payments")
        << Command([](TfrmMain &window) { QTest::mouseClick(Child<QToolButton>(&window, "btnPrint"), Qt::LeftButton); }) << 0
        << "Chart of Monthly Payments";
    QTest::newRow("File Print, rates") << Command([](TfrmMain &window) { Child<QAction>(&window, "mnuFilePrint")->trigger(); })
                                       << 2 << "Chart of Interest Rates";
    QTest::newRow("pop-up Print Preview, terms")
        << Command([](TfrmMain &window) { Child<QAction>(&window, "mnuPopPrint")->trigger(); }) << 3
        << "Chart of Terms in Months";
}

void tst_PrintCommands::commands()
{
    QFETCH(Command, command);
    QFETCH(int, mode);
    QFETCH(QString, title);

    Child<TRadioGroup>(w.get(), "rgCalculate")->setItemIndex(mode);
    // The chart the preview shows, printed from it into a PDF and read back.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.pdf"));
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(file);
    QString pageLabel;
    ModalDriver preview;
    // Queued before the command is given. The label's text is copied out here, since the dialog is
    // not at hand once the command has returned.
    preview.steps << [&](QDialog &dialog) {
        pageLabel = Child<QLabel>(&dialog, "Label1")->text();
        QTest::mouseClick(Child<QToolButton>(&dialog, "bbPrint"), Qt::LeftButton);
    };
    ReportProgress::Recorder progress;
    command(*w);
    // An empty name ends printing to the file, so that a later print does not aim at a path in the
    // temporary folder, which is removed with this row.
    CurrentPrinter().setOutputFileName(QString());

    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    QCOMPARE(pageLabel, QStringLiteral("Page 1 of 1"));
    // value(0) gives an empty record where no progress window came, so the comparison fails
    // instead of reading past the end.
    QCOMPARE(progress.windows.value(0).caption, QStringLiteral("Preparing Page"));
    const QStringList pages = PdfPages(file);
    // Must come before the calls to first(), which need a page to be there.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().contains(title), qPrintable(pages.first()));
    // The last detail line is the grid's last row, as on screen.
    QStringList lastRow;
    for (int column = 0; column < SpreadColumns; ++column)
        lastRow << Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(column, SpreadRows - 1).trimmed();
    QVERIFY2(LineOf(lastRow).match(pages.first()).hasMatch(), qPrintable(pages.first()));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_PrintCommands::cancelGivesNoPreview()
{
    ModalDriver preview;
    ReportProgress::Recorder progress;
    // The progress window is cancelled at its first step. That exactly one was recorded shows
    // below that the generation did begin, so the missing preview is not due to a command that did
    // nothing.
    progress.cancelAtStep = 1;
    Child<QAction>(w.get(), "mnuFilePrint")->trigger();
    QVERIFY(preview.shown.isEmpty());
    QCOMPARE(progress.windows.size(), 1);
    QVERIFY(boxes->requests.isEmpty());
}

void tst_PrintCommands::statusLineAfterThePreview_data()
{
    QTest::addColumn<bool>("printButtonBelow");
    QTest::addColumn<QString>("status");
    QTest::newRow("the main window's button under the mouse") << true << " Print ...";
    // Here the point put under the mouse lies 200 pixels above the window's top, so the hint must
    // be gone.
    QTest::newRow("nothing of the main window under the mouse") << false << "";
}

void tst_PrintCommands::statusLineAfterThePreview()
{
    QFETCH(bool, printButtonBelow);
    QFETCH(QString, status);
    const auto *statusBar = Child<QStatusBar>(w.get(), "StatusBar1");
    const auto *loan = Child<QWidget>(w.get(), "edtLoan");
    const auto *print = Child<QToolButton>(w.get(), "btnPrint");
    QCursor::setPos(loan->mapToGlobal(loan->rect().center()));
    // The hint follows mouse events, so it is waited for. It also gives the status line a known
    // text that must not come back after the preview.
    QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral(" Enter the amount of the loan"));
    ModalDriver preview;
    preview.steps << [&](QDialog &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *next = Child<QToolButton>(&dialog, "bbNext");
        const QPoint spot = next->mapToGlobal(next->rect().center());
        QCursor::setPos(spot);
        QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral("Display next page"));
        // Where the preview stands, the main window lies below it.
        const QPoint below = printButtonBelow ? print->mapTo(w.get(), print->rect().center())
                                              : QPoint(w->width() / 2, -200);
        // Shifts the window until its own point "below" lies at the mouse. With the window at
        // (100, 100), that point at (130, 150) and the mouse at (500, 400), it moves by (370, 250)
        // to (470, 350).
        w->move(w->pos() + spot - w->mapToGlobal(below));
        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
        // An access key clicks once the button has shown the press.
        QTRY_VERIFY(!dialog.isVisible());
    };
    // The menu is worked by keys, so the mouse stays over the loan box until the preview's step
    // moves it.
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});
    QCOMPARE(statusBar->currentMessage(), status);
}

MRT_TEST_MAIN(tst_PrintCommands)
#include "tst_print_commands.moc"
