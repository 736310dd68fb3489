/*
 * Drives the main window through its real controls, with mouse clicks, key presses and direct
 * value changes, and checks what the user then sees along with the calculation state behind it.
 * The fixture gives each test a fresh en_US window in its start state and a recorder that collects
 * message boxes as data. Helpers find controls by object name, click radio items and grid cells,
 * and read the grid as text. Most tests bring the window into a mode, change an input, then
 * compare grid, boxes, focus, printing commands and recorded messages with the expected ones.
 */
#include "calc/loan_formulas.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/core/number_text.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/radio_click.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Compared character for character with the recorded box, so the line breaks, each a newline
// followed by a carriage return, are part of the expected text.
const QString InvalidResultsText = QStringLiteral(
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\r"
    "Please try again with reasonable values.");
const QString UnidentifiedErrorText = QStringLiteral("An unidentified error has occurred.");
const QString TermRangeText = QStringLiteral("The number of months must be between 1 and 999.");
const QString WelcomeText = QStringLiteral(" Welcome to Brannoway Software's Mirelton Pro!");

// Indexed by calculation mode: 0 payments, 1 loans, 2 rates, 3 terms. The leading blank belongs to
// the text, and the same string is expected as the grid's tooltip and in the status line.
const QStringList GridHints{
    QStringLiteral(" Grid is displaying Payment Amounts"), QStringLiteral(" Grid is displaying Loan Amounts"),
    QStringLiteral(" Grid is displaying Interest Rates"), QStringLiteral(" Grid is displaying Term in Months")};

// What each calculation mode shows in the input panel.
struct Arrangement
{
    QStringList edits; // top, middle, bottom, hidden
    QStringList captions; // lbl1, lbl2, lbl3
    QStringList groups; // left, right, hidden
    // No colon here: after a mode switch the captions are expected without the colon that
    // startUpArrangement expects in a window just opened.
    QString leftCaption;
    QString rightCaption;
    QStringList tabWalk; // the focus from the top edit on, Tab after Tab
};

// Indexed by mode, in the order of the items of rgCalculate. The tab order is not simply left to
// right: modes 0 and 1 visit rgInterest, the right group, before the left one, while modes 2 and 3
// visit the left group first.
const std::array<Arrangement, 4> Arrangements{{
    {{"edtLoan", "edtTerm", "edtInterest", "edtPayment"}, {"Loan", "Months", "Rate"},
     {"rgLoan", "rgInterest", "rgPayments"}, "Increment Loan Amounts By", "Increment Interest Rates By",
     {"edtLoan", "edtTerm", "edtInterest", "rgInterest", "rgLoan", "rgCalculate", "edtLoan"}},
    {{"edtPayment", "edtTerm", "edtInterest", "edtLoan"}, {"PMT", "Months", "Rate"},
     {"rgPayments", "rgInterest", "rgLoan"}, "Increment Payments By", "Increment Interest Rates By",
     {"edtPayment", "edtTerm", "edtInterest", "rgInterest", "rgPayments", "rgCalculate", "edtPayment"}},
    {{"edtLoan", "edtTerm", "edtPayment", "edtInterest"}, {"Loan", "Months", "PMT"},
     {"rgLoan", "rgPayments", "rgInterest"}, "Increment Loan Amounts By", "Increment Payments By",
     {"edtLoan", "edtTerm", "edtPayment", "rgLoan", "rgPayments", "rgCalculate", "edtLoan"}},
    {{"edtLoan", "edtInterest", "edtPayment", "edtTerm"}, {"Loan", "Rate", "PMT"},
     {"rgLoan", "rgPayments", "rgInterest"}, "Increment Loan Amounts By", "Increment Payments By",
     {"edtLoan", "edtInterest", "edtPayment", "rgLoan", "rgPayments", "rgCalculate", "edtLoan"}},
}};

using Table = QList<QStringList>;

} // namespace

// Qt Test runs the private slots in the order they are declared, calls a slot ending in _data to
// fill the table of the slot it is named after, and wraps init and cleanup around each row. A row
// therefore can't lean on what an earlier row did to the window.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void startUpArrangement();
    void gridSettings();
    void tooltipsOnlyOnToolBarAndGrid();
    void modeArrangement_data();
    void modeArrangement();
    void termRange_data();
    void termRange();
    void gridClick_data();
    void gridClick();
    void cornerOfLoanPaymentModes_data();
    void cornerOfLoanPaymentModes();
    void arithmeticFailure_data();
    void arithmeticFailure();
    void otherErrorKeepsInputs_data();
    void otherErrorKeepsInputs();
    void gridHint_data();
    void gridHint();
    void statusLineFollowsHint();
    void exitCommandsClose();

private:
    QString focusName() const;
    void clickItem(TRadioGroup *group, int index);
    void switchMode(int mode);
    void clickCell(int col, int row);
    void moveMouseTo(QWidget *widget, QPoint pos = {});
    Table gridTable() const;
    void checkPrinting(bool enabled);

    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<MessageBox::Recorder> boxes;
};

// Runs once, before the first init. Expected texts such as "$100,000.00" must not depend on the
// locale of the machine that runs the tests.
void tst_MainWindow::initTestCase()
{
    // The boxes outside the window, as the message boxes, follow the default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_MainWindow::init()
{
    // Each test starts with the mouse away from the window and no hint left by the last one.
    QCursor::setPos(0, 0);
    TApplication::instance()->setHint(QString());
    // The recorder has to exist before the window, because the window calculates its first table
    // while starting. A message raised there lands in the recorder, and startUp can check that
    // there was none.
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    w->show();
    // Focus checks need an active window, since QApplication::focusWidget() reports nothing for an
    // inactive one. A failure here makes Qt Test skip the test function for this row.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_MainWindow::cleanup()
{
    // The reverse order of init: the recorder outlives the window, so a message raised while the
    // window goes would still be recorded.
    w.reset();
    boxes.reset();
}

// Names the control that has the focus in the terms of the Arrangements table, or gives an empty
// string when nothing has it.
QString tst_MainWindow::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QString();
    // Inside a radio group the focus sits on a single button, so the group's name is taken from
    // the button's parent. With the focus on an item of rgLoan the result is "rgLoan".
    if (qobject_cast<QRadioButton *>(focus))
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

void tst_MainWindow::clickItem(TRadioGroup *group, int index)
{
    ClickRadioItem(group, index);
}

// Uses a mouse click rather than setting the index, so that the focus handling of a real switch
// takes part.
void tst_MainWindow::switchMode(int mode)
{
    clickItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
    // QCOMPARE returns only from this helper. After a failure the calling test carries on with its
    // next line, though the test is already marked as failed.
    QCOMPARE(Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex(), mode);
}

// Takes column before row, as Cells does, whereas item() takes row before column: clickCell(2, 3)
// asks for item(3, 2).
void tst_MainWindow::clickCell(int col, int row)
{
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    const QRect cell = grdLS->visualItemRect(grdLS->item(row, col));
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the grid itself.
    QTest::mouseClick(grdLS->viewport(), Qt::LeftButton, {}, cell.center());
}

void tst_MainWindow::moveMouseTo(QWidget *widget, QPoint pos)
{
    // A null point stands for "the centre", which means that (0, 0), the top left corner, can't be
    // asked for.
    if (pos.isNull())
        pos = widget->rect().center();
    QTest::mouseMove(widget, pos);
}

// Copies every cell, headings included, as displayed text, so that two states of the grid can be
// compared with one QCOMPARE. The result is indexed by row and then column, the opposite of
// Cells(col, row).
Table tst_MainWindow::gridTable() const
{
    Table table;
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    for (int row = 0; row < grdLS->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grdLS->columnCount(); ++col)
            cells << grdLS->model()->index(row, col).data(Qt::DisplayRole).toString();
        table << cells;
    }
    return table;
}

// Printing is offered in three places, the tool button, the File menu and the pop-up menu, and
// they must agree.
void tst_MainWindow::checkPrinting(bool enabled)
{
    QCOMPARE(Child<QToolButton>(w.get(), "btnPrint")->isEnabled(), enabled);
    QCOMPARE(Child<QAction>(w.get(), "mnuFilePrint")->isEnabled(), enabled);
    QCOMPARE(Child<QAction>(w.get(), "mnuPopPrint")->isEnabled(), enabled);
}

void tst_MainWindow::startUp()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Mirelton Pro 1.6.11"));
    QCOMPARE(w->centralWidget()->size(), QSize(612, 404));
    // QRect::bottom() is top + height - 1, so one is added to get the edge. The central widget
    // must reach the window's lower edge exactly.
    QCOMPARE(w->centralWidget()->geometry().bottom() + 1, w->height());
    // Equal limits mean that the user can't resize the window, which is what allows the fixed
    // coordinates in these tests.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(Child<QWidget>(w.get(), "pnlToolBar")->geometry(), QRect(0, 0, 612, 32));
    QCOMPARE(Child<QWidget>(w.get(), "Panel1")->geometry(), QRect(0, 32, 612, 97));
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->geometry(), QRect(0, 129, 612, 257));
    // The panels add up as 32 + 97 = 129 for the top of the grid. The grid ends at 129 + 257 =
    // 386, so the status bar, starting at 385, shares one row of pixels with it, and 385 + 19
    // gives the full 404.
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->geometry(), QRect(0, 385, 612, 19));
    QCOMPARE(Child<QToolButton>(w.get(), "btnPrint")->parentWidget(), Child<QWidget>(w.get(), "pnlToolBar"));
    QCOMPARE(Child<QToolButton>(w.get(), "btnPrint")->x(), 10);
    QCOMPARE(w->centralWidget()->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w->centralWidget()->font().pixelSize(), 11);

    // Every control is found by its name.
    for (const char *name : {"edtLoan", "edtTerm", "edtInterest", "edtPayment", "rgCalculate", "rgLoan",
                             "rgInterest", "rgPayments", "grdLS", "btnPrint", "StatusBar1", "Panel1", "lbl1",
                             "lbl2", "lbl3", "lblLeft", "lblRight", "Label1", "Label7", "MainMenu1", "mnuPop"})
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
    for (const char *name : {"mnuFilePrint", "mnuPopPrint"})
        QVERIFY2(w->findChild<QAction *>(QLatin1String(name)), name);
    auto *mnuFile = Child<QMenu>(w.get(), "mnuFile");
    QVERIFY(Child<QMenuBar>(w.get(), "MainMenu1")->actions().contains(mnuFile->menuAction()));
    QCOMPARE(mnuFile->title(), QStringLiteral("&File"));
    QCOMPARE(Child<QAction>(w.get(), "mnuFilePrint")->text(), QStringLiteral("&Print"));
    QCOMPARE(Child<QAction>(w.get(), "mnuPopPrint")->text(), QStringLiteral("&Print Preview"));
    QVERIFY(mnuFile->actions().contains(Child<QAction>(w.get(), "mnuFilePrint")));
    QVERIFY(Child<QMenu>(w.get(), "mnuPop")->actions().contains(Child<QAction>(w.get(), "mnuPopPrint")));

    // The start values, the first table and the state it leaves.
    QCOMPARE(static_cast<double>(Child<TNumEdit>(w.get(), "edtLoan")->Value()), 100000.0);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->Value(), 8.75);
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), 360.0);
    // The payment box is hidden in this mode but holds a start value all the same, the one that
    // the centre cell shows as " $786.70".
    QCOMPARE(static_cast<double>(Child<TNumEdit>(w.get(), "edtPayment")->Value()), 786.7);
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), QStringLiteral(" $786.70"));
    QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(0, 0), QStringLiteral(" Loan / Rate"));
    const CalcState &state = w->calcState();
    QCOMPARE(state.table.mode, CalcMode::Payments);
    QCOMPARE(state.LastLoan, 100000.0);
    QCOMPARE(state.LastInterest, 8.75);
    QCOMPARE(state.LastTerm, 360.0);
    QCOMPARE(state.LastPayment, 786.7);
    // The increment texts follow the checked items. Item 3 is checked in each group at the start,
    // giving $1000 and 1/2%.
    QCOMPARE(state.table.LoanIncrementText, QStringLiteral("$1000"));
    QCOMPARE(state.table.RateIncrementText, QStringLiteral("1/2%"));
    // The payments mode has no payment increment, and its text is a single blank, not an empty
    // string.
    QCOMPARE(state.table.PaymentIncrementText, QStringLiteral(" "));
    checkPrinting(true);
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), WelcomeText);
    QCOMPARE(focusName(), QStringLiteral("edtLoan"));
    QVERIFY(boxes->requests.isEmpty());
}

// The arrangement before any mode switch differs in details from the one modeArrangement expects:
// the groups sit at y 15 instead of 14, the captions end with a colon, and the hidden rgPayments
// waits at x 276, not 284.
void tst_MainWindow::startUpArrangement()
{
    QCOMPARE(Child<TNumEdit>(w.get(), "edtLoan")->geometry(), QRect(50, 21, 105, 21));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->geometry(), QRect(50, 46, 105, 21));
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->geometry(), QRect(50, 71, 105, 21));
    QVERIFY(!Child<TNumEdit>(w.get(), "edtPayment")->isVisible());
    auto *rgCalculate = Child<TRadioGroup>(w.get(), "rgCalculate");
    QCOMPARE(rgCalculate->geometry(), QRect(165, 15, 102, 78));
    auto *rgLoan = Child<TRadioGroup>(w.get(), "rgLoan");
    QCOMPARE(rgLoan->geometry(), QRect(284, 15, 150, 78));
    auto *rgInterest = Child<TRadioGroup>(w.get(), "rgInterest");
    QCOMPARE(rgInterest->geometry(), QRect(451, 15, 150, 78));
    auto *rgPayments = Child<TRadioGroup>(w.get(), "rgPayments");
    QCOMPARE(rgPayments->geometry(), QRect(276, 15, 150, 78));
    QVERIFY(rgLoan->isVisible() && rgInterest->isVisible());
    QVERIFY(!rgPayments->isVisible());
    QCOMPARE(Child<QLabel>(w.get(), "lblLeft")->text(), QStringLiteral("Increment Loan Amounts By:"));
    QCOMPARE(Child<QLabel>(w.get(), "lblLeft")->pos(), QPoint(284, 2));
    QCOMPARE(Child<QLabel>(w.get(), "lblRight")->text(), QStringLiteral("Increment Interest Rates By:"));
    QCOMPARE(Child<QLabel>(w.get(), "lblRight")->pos(), QPoint(451, 2));
    QCOMPARE(Child<QLabel>(w.get(), "Label1")->text(), QStringLiteral("Loan Variables:"));
    QCOMPARE(Child<QLabel>(w.get(), "Label7")->text(), QStringLiteral("Calculate:"));
    // The labels are aligned by their right edges: whatever their width, they end at x 46, four
    // pixels before the boxes at x 50.
    for (QLabel *label :
         {Child<QLabel>(w.get(), "lbl1"), Child<QLabel>(w.get(), "lbl2"), Child<QLabel>(w.get(), "lbl3")})
        QCOMPARE(label->x() + label->width(), 46);
    QCOMPARE(rgCalculate->ItemIndex(), 0);
    // The doubled ampersand is Qt's way to show a plain "&" on a button; a single one would mark a
    // keyboard shortcut. text() returns it still doubled.
    QCOMPARE(rgCalculate->Buttons().at(0)->text(), QStringLiteral("PMT (P && I)"));
    QCOMPARE(rgLoan->Buttons().at(0)->text(), QStringLiteral("100"));
    QCOMPARE(rgInterest->Buttons().at(7)->text(), QStringLiteral("1 %"));
    for (TRadioGroup *group : {rgLoan, rgInterest, rgPayments})
        QCOMPARE(group->ItemIndex(), 3);
}

void tst_MainWindow::gridSettings()
{
    TStringAlignGrid *grid = Child<TStringAlignGrid>(w.get(), "grdLS");
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->rowCount(), 12);
    QCOMPARE(grid->FixedCols(), 1);
    QCOMPARE(grid->FixedRows(), 1);
    // The headings' column grows only as far as its corner's caption needs, taken from the last
    // column, so every column shows whole.
    const int headings = std::max(75, grid->ColWidthFor(grid->Cells(0, 0)));
    // ColWidthFor depends on the font in use, so the expected width is computed here and not
    // written as a number.
    QCOMPARE(grid->ColWidths(0), headings);
    for (int col = 1; col < 7; ++col)
        QCOMPARE(grid->ColWidths(col), 75);
    // What the first column gains, the last one loses, so the total stays headings + 6 * 75 + (150
    // - headings) = 600. With a heading column of 90, for example, the last column has 60.
    QCOMPARE(grid->ColWidths(7), 150 - headings);
    // The narrowed last column must still have room for its own heading.
    QVERIFY(grid->ColWidthFor(grid->Cells(7, 0)) <= grid->ColWidths(7));
    QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
    for (int row = 0; row < 12; ++row)
        QCOMPARE(grid->RowHeights(row), 20);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!(grid->focusPolicy() & Qt::TabFocus));
    // Row 0 and column 0 are headings, so the results fill columns 1 to 7 and rows 1 to 11, with
    // the centre at column 4, row 6. That cell holds the result for the values as entered.
    QCOMPARE(grid->Selection(), (TGridRect{4, 6, 4, 6}));
    QCOMPARE(grid->ColorCol(4), QColor(Qt::yellow));
    QCOMPARE(grid->ColorRow(6), QColor(Qt::yellow));
    // cellColor takes column before row. (4, 1) lies in the centre column and (7, 6) in the centre
    // row, so both are yellow; (3, 5) lies in neither and keeps the normal background.
    QCOMPARE(grid->cellColor(4, 1), QColor(Qt::yellow));
    QCOMPARE(grid->cellColor(7, 6), QColor(Qt::yellow));
    QCOMPARE(grid->cellColor(3, 5), grid->palette().color(QPalette::Base));
    // The headings of the centre keep their button face.
    QCOMPARE(grid->cellColor(4, 0), grid->palette().color(QPalette::Button));
    QCOMPARE(grid->cellColor(0, 6), grid->palette().color(QPalette::Button));
    QCOMPARE(grid->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::yellow));
    QCOMPARE(grid->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::red));
    // The whole table lies within the grid's frame.
    const QRect last = grid->visualItemRect(grid->item(11, 7));
    // item(11, 7) is the bottom right cell, and both rectangles are in viewport coordinates. The
    // viewport has to contain it fully because the scroll bars are switched off.
    QVERIFY(grid->viewport()->rect().contains(last));

    // A typed key never starts an edit.
    grid->setFocus();
    QTest::keyClicks(grid, "12");
    QCOMPARE(grid->Cells(4, 6), QStringLiteral(" $786.70"));
    QVERIFY(!grid->isPersistentEditorOpen(grid->currentIndex()));
}

void tst_MainWindow::tooltipsOnlyOnToolBarAndGrid()
{
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    moveMouseTo(grdLS->viewport());
    QList<QWidget *> withTips{grdLS};
    // Every tool button on the bar may have a tip, so a new button there needs no change here. A
    // tip on any other widget of the window fails the loop below, and that includes the grid's own
    // viewport.
    for (QToolButton *button : Child<QWidget>(w.get(), "pnlToolBar")->findChildren<QToolButton *>())
        withTips << button;
    QVERIFY(withTips.contains(Child<QToolButton>(w.get(), "btnPrint")));
    QVERIFY(withTips.contains(Child<QWidget>(w.get(), "btnExit")));
    // The windows it owns, as the preview, have tips of their own.
    for (QWidget *widget : w->findChildren<QWidget *>()) {
        // findChildren searches recursively and also returns the contents of windows owned by the
        // main window, so window() sorts those out.
        if (widget->window() == w.get() && !withTips.contains(widget))
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(Child<QToolButton>(w.get(), "btnPrint")->toolTip(), QStringLiteral(" Print ..."));
    QCOMPARE(grdLS->toolTip(), GridHints[0]);
    QCOMPARE(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

// Each row is a path of switches, and the checks look only at its last mode. Several paths lead to
// the same mode so that leftovers of an earlier arrangement show up.
void tst_MainWindow::modeArrangement_data()
{
    QTest::addColumn<QList<int>>("switches");

    QTest::newRow("payments after loans") << QList<int>{1, 0};
    QTest::newRow("payments after every other") << QList<int>{3, 2, 1, 0};
    QTest::newRow("loans") << QList<int>{1};
    QTest::newRow("loans after rates and back") << QList<int>{1, 2, 1};
    QTest::newRow("loans after every other") << QList<int>{2, 3, 0, 1};
    QTest::newRow("rates") << QList<int>{2};
    QTest::newRow("rates after loans and terms") << QList<int>{1, 3, 2};
    QTest::newRow("rates and back after every other") << QList<int>{2, 0, 1, 3, 2};
    QTest::newRow("terms") << QList<int>{3};
    QTest::newRow("terms after loans") << QList<int>{1, 3};
    QTest::newRow("terms and back after rates") << QList<int>{3, 2, 3};
}

void tst_MainWindow::modeArrangement()
{
    QFETCH(QList<int>, switches);
    for (int mode : switches)
        switchMode(mode);
    const int mode = switches.last();
    const Arrangement &expected = Arrangements.at(std::size_t(mode));
    // The cast relies on CalcMode having the same numbering as the items of rgCalculate.
    QCOMPARE(w->calcState().table.mode, CalcMode(mode));

    // The three visible boxes are 25 pixels apart and 21 high, which leaves a gap of four.
    const QList<int> tops{21, 46, 71};
    for (int i = 0; i < 3; ++i) {
        QWidget *edit = Child<QWidget>(w.get(), expected.edits[i]);
        QVERIFY2(edit->isVisible(), qPrintable(expected.edits[i]));
        QCOMPARE(edit->geometry(), QRect(50, tops[i], 105, 21));
    }
    QVERIFY(!Child<QWidget>(w.get(), expected.edits[3])->isVisible());
    QCOMPARE(Child<QLabel>(w.get(), "lbl1")->text(), expected.captions[0]);
    QCOMPARE(Child<QLabel>(w.get(), "lbl2")->text(), expected.captions[1]);
    QCOMPARE(Child<QLabel>(w.get(), "lbl3")->text(), expected.captions[2]);
    QWidget *left = Child<QWidget>(w.get(), expected.groups[0]);
    QWidget *right = Child<QWidget>(w.get(), expected.groups[1]);
    QVERIFY(left->isVisible() && right->isVisible());
    QCOMPARE(left->geometry(), QRect(284, 14, 150, 78));
    QCOMPARE(right->geometry(), QRect(451, 14, 150, 78));
    QVERIFY(!Child<QWidget>(w.get(), expected.groups[2])->isVisible());
    QCOMPARE(Child<QLabel>(w.get(), "lblLeft")->text(), expected.leftCaption);
    QCOMPARE(Child<QLabel>(w.get(), "lblRight")->text(), expected.rightCaption);
    QCOMPARE(focusName(), expected.edits[0]);

    QStringList walk{focusName()};
    // The expected walk starts and ends with the top edit, which proves that the ring closes.
    // Seven entries take six presses of Tab, each sent to whatever has the focus by then.
    while (walk.size() < expected.tabWalk.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << focusName();
        // Tab enters a radio group at its checked item.
        if (const auto *item = qobject_cast<QRadioButton *>(QApplication::focusWidget()))
            QVERIFY2(item->isChecked(), qPrintable(walk.last() + QLatin1Char(' ') + item->text()));
    }
    QCOMPARE(walk, expected.tabWalk);
    // Passing through the boxes with their values untouched must not raise a message.
    QVERIFY(boxes->requests.isEmpty());
}

// Both limits of the range 1 to 999 and the nearest number outside each of them.
void tst_MainWindow::termRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("message");

    QTest::newRow("zero") << "0" << 0 << true;
    QTest::newRow("one past the range") << "1000" << 1000 << true;
    QTest::newRow("top of the range") << "999" << 999 << false;
    QTest::newRow("bottom of the range") << "1" << 1 << false;
}

void tst_MainWindow::termRange()
{
    QFETCH(QString, typed);
    QFETCH(int, months);
    QFETCH(bool, message);

    const QString startPayment = Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6);
    TypeOver(Child<TFnpNumericEdit>(w.get(), "edtTerm"), typed);
    // A refused number is not replaced: the box goes on holding 0 or 1000 for the user to correct.
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtTerm")->Value(), double(months));
    if (message) {
        QCOMPARE(boxes->requests.size(), 1);
        const MessageBox::Request &box = boxes->requests.first();
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.text, TermRangeText);
        QCOMPARE(box.icon, MessageBox::Icon::Information);
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        // Refusing keeps the focus in the term box, while an accepted term lets it move on to the
        // rate.
        QCOMPARE(focusName(), QStringLiteral("edtTerm"));
    } else {
        QVERIFY(boxes->requests.isEmpty());
        QCOMPARE(focusName(), QStringLiteral("edtInterest"));
    }
    // Recalculated with the months as entered; a refused term never reaches the table, also
    // not when a click on an increment follows.
    if (message) {
        // Item 0 is the step of 100. Had the click recalculated, LoanIncrementText would have
        // changed from "$1000"; it stays, as do the last term and the centre cell.
        clickItem(Child<TRadioGroup>(w.get(), "rgLoan"), 0);
        QCOMPARE(w->calcState().LastTerm, 360.0);
        QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6), startPayment);
        QCOMPARE(w->calcState().table.LoanIncrementText, QStringLiteral("$1000"));
    } else {
        QCOMPARE(w->calcState().LastTerm, double(months));
        // The rate is passed as a monthly fraction: 8.75 percent a year is 8.75 / 100 / 12 = 8.75
        // / 1200, about 0.00729.
        QCOMPARE(Child<TStringAlignGrid>(w.get(), "grdLS")->Cells(4, 6),
                 u' ' + FormatCurrency(w->locale(), CalcPayment(months, 100000, 8.75 / 1200), 10, 2));
    }
    // Printing stays allowed even after a refused term, as the grid still shows the last table
    // that was calculated.
    checkPrinting(true);
}

// A click on any result cell recalculates, the corner (7, 11) and the centre included. A click in
// row 0 or column 0, the headings, does not.
void tst_MainWindow::gridClick_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("recalculates");

    QTest::newRow("result cell") << 2 << 3 << true;
    QTest::newRow("last result cell") << 7 << 11 << true;
    QTest::newRow("centre cell") << 4 << 6 << true;
    QTest::newRow("column heading") << 3 << 0 << false;
    QTest::newRow("row heading") << 0 << 9 << false;
}

void tst_MainWindow::gridClick()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, recalculates);

    // The focus goes to the grid first, so only the click itself can recalculate after that.
    clickCell(1, 1);
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    QCOMPARE(QApplication::focusWidget(), grdLS);
    // Setting the value from code does not recalculate by itself, which is why the heading rows
    // can expect the old 8.75 below.
    Child<TFnpNumericEdit>(w.get(), "edtInterest")->setValue(9);

    clickCell(col, row);
    QCOMPARE(w->calcState().LastInterest, recalculates ? 9.0 : 8.75);
    // The heading above the centre column shows the rate entered, so it tells whether the grid
    // itself was redrawn. The two leading blanks are part of the text.
    QCOMPARE(grdLS->Cells(4, 0), recalculates ? QStringLiteral("  9%") : QStringLiteral("  8.75%"));
    // Wherever the click landed, the selection and the current cell have to be back at the centre.
    QCOMPARE(grdLS->Selection(), (TGridRect{4, 6, 4, 6}));
    QCOMPARE(grdLS->currentRow(), 6);
    QCOMPARE(grdLS->currentColumn(), 4);
}

// Modes 2 and 3 both set loans against payments, so they share one corner caption.
void tst_MainWindow::cornerOfLoanPaymentModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("rates") << 2;
    QTest::newRow("terms") << 3;
}

// The caption has to survive each way of recalculating: the switch itself, a typed loan, a new
// step in either group and a click in the grid.
void tst_MainWindow::cornerOfLoanPaymentModes()
{
    QFETCH(int, mode);
    const QString corner = QStringLiteral(" Loan / Pmt");

    switchMode(mode);
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    QCOMPARE(grdLS->Cells(0, 0), corner);
    // Kept to prove that the typed loan did reach the table; otherwise an unchanged corner would
    // say little.
    const QString loanHeading = grdLS->Cells(0, 6);

    TypeOver(Child<TNumEdit>(w.get(), "edtLoan"), QStringLiteral("150000"));
    QCOMPARE(grdLS->Cells(0, 0), corner);
    QVERIFY(grdLS->Cells(0, 6) != loanHeading);

    clickItem(Child<TRadioGroup>(w.get(), "rgPayments"), 0);
    QCOMPARE(w->calcState().table.PaymentIncrementText, QStringLiteral("$10"));
    clickItem(Child<TRadioGroup>(w.get(), "rgLoan"), 8);
    QCOMPARE(w->calcState().table.LoanIncrementText, QStringLiteral("$5000"));
    clickCell(5, 5);
    QCOMPARE(grdLS->Cells(0, 0), corner);
    QVERIFY(boxes->requests.isEmpty());
}

// The focus column names the top box of the mode, where the focus must end after the reset. Mode 2
// has no row because the rate is its result and not an input.
void tst_MainWindow::arithmeticFailure_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focus");

    QTest::newRow("payments: rate heading below -1200%") << 0 << "edtLoan";
    QTest::newRow("loans: rate below -1200%") << 1 << "edtPayment";
    QTest::newRow("terms: rate below -1200%") << 3 << "edtLoan";
}

void tst_MainWindow::arithmeticFailure()
{
    QFETCH(int, mode);
    QFETCH(QString, focus);

    if (mode != 0)
        switchMode(mode);
    // Chosen before the table is saved, since the reset restores the inputs but not the step. With
    // 150 in the centre, steps of 50 make the headings 0, 50 and 100 in columns 1 to 3.
    if (mode == 3)
        clickItem(Child<TRadioGroup>(w.get(), "rgPayments"), 2); // steps of $50
    // The table of the start values, which the reset brings back.
    const Table startTable = gridTable();

    auto *edtInterest = Child<TFnpNumericEdit>(w.get(), "edtInterest");
    auto *edtLoan = Child<TNumEdit>(w.get(), "edtLoan");
    auto *edtPayment = Child<TNumEdit>(w.get(), "edtPayment");
    auto *edtTerm = Child<TFnpNumericEdit>(w.get(), "edtTerm");

    // The field the mode calculates is hidden and keeps whatever it holds.
    switch (mode) {
    // The typed loan and term are valid and move the table away from its start, so the reset has
    // something to undo. The click on (1, 1) then takes the focus to the grid, and the click on
    // (2, 2) is what calculates with the bad rate.
    case 0:
        edtPayment->setValue(1234);
        TypeOver(edtLoan, QStringLiteral("150000"));
        TypeOver(edtTerm, QStringLiteral("240"));
        clickCell(1, 1);
        // A minus cannot be typed into the rate box.
        edtInterest->setValue(-1300);
        clickCell(2, 2);
        break;
    case 1:
        // The loan is the hidden field in this mode, so 123456 must still be there after the
        // reset.
        edtLoan->setValue(123456);
        TypeOver(edtPayment, QStringLiteral("900"));
        TypeOver(edtTerm, QStringLiteral("999"));
        clickCell(1, 1);
        edtInterest->setValue(-1300);
        clickCell(2, 2);
        break;
    case 3:
        // The payment headings 0 and 50 show dashes; the rate fails at the first payment after.
        edtTerm->setValue(240);
        TypeOver(edtLoan, QStringLiteral("150000"));
        TypeOver(edtPayment, QStringLiteral("150"));
        edtInterest->setValue(-1300);
        clickCell(2, 2);
        break;
    }

    // One failed calculation gives one message, however many cells could not be worked out.
    QCOMPARE(boxes->requests.size(), 1);
    const MessageBox::Request &box = boxes->requests.first();
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.text, InvalidResultsText);
    QCOMPARE(box.icon, MessageBox::Icon::Information);
    QCOMPARE(box.buttons, MessageBox::Buttons::Ok);

    // The visible boxes return to their start values. The hidden one keeps what was set above:
    // 1234 as the payment in mode 0, 123456 as the loan in mode 1, 240 as the term in mode 3.
    QCOMPARE(static_cast<double>(edtLoan->Value()), mode == 1 ? 123456.0 : 100000.0);
    QCOMPARE(edtInterest->Value(), 8.75);
    QCOMPARE(edtTerm->Value(), mode == 3 ? 240.0 : 360.0);
    QCOMPARE(static_cast<double>(edtPayment->Value()), mode == 0 ? 1234.0 : 786.7);
    QCOMPARE(focusName(), focus);
    QCOMPARE(gridTable(), startTable);
    // The start table is back on the grid, yet printing stays off until another calculation
    // succeeds.
    checkPrinting(false);

    // The next calculation allows printing again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    checkPrinting(true);
    QCOMPARE(boxes->requests.size(), 1);
    if (mode == 0)
        QCOMPARE(edtLoan->text(), QStringLiteral("$100,000.00"));
}

void tst_MainWindow::otherErrorKeepsInputs_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 4; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

// The counterpart of arithmeticFailure: text that is no number gives the other message, and
// nothing is reset, so the user finds the inputs as they were.
void tst_MainWindow::otherErrorKeepsInputs()
{
    QFETCH(int, mode);
    if (mode != 0)
        switchMode(mode);
    auto *edtLoan = Child<TNumEdit>(w.get(), "edtLoan");
    TypeOver(edtLoan, QStringLiteral("150000"));
    // With the focus in the grid no box's exit takes part below.
    clickCell(1, 1);
    // Taken after the click, so it shows the last good table, and the comparison at the end finds
    // any cell that the failing calculation touched.
    const Table table = gridTable();
    const QStringList texts{edtLoan->text(), Child<TFnpNumericEdit>(w.get(), "edtTerm")->text(),
                            Child<TNumEdit>(w.get(), "edtPayment")->text()};

    // The box reads its number at every change of its text, which fails already.
    Child<TFnpNumericEdit>(w.get(), "edtInterest")->setText(QStringLiteral("abc"));
    QCOMPARE(boxes->requests.size(), 1);
    // The click calculates, and the calculation reads the same box again. That gives the second
    // message, in mode 2 as well, where the rate box is hidden.
    clickCell(2, 2);

    QCOMPARE(boxes->requests.size(), 2);
    for (const MessageBox::Request &box : std::as_const(boxes->requests)) {
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.text, UnidentifiedErrorText);
        QCOMPARE(box.icon, MessageBox::Icon::Information);
    }
    QCOMPARE(Child<TFnpNumericEdit>(w.get(), "edtInterest")->text(), QStringLiteral("abc"));
    QCOMPARE((QStringList{edtLoan->text(), Child<TFnpNumericEdit>(w.get(), "edtTerm")->text(),
                          Child<TNumEdit>(w.get(), "edtPayment")->text()}),
             texts);
    QCOMPARE(gridTable(), table);
    QCOMPARE(QApplication::focusWidget(), Child<TStringAlignGrid>(w.get(), "grdLS"));
    // The old table remains visible but no longer matches the inputs, and printing is off.
    checkPrinting(false);
}

void tst_MainWindow::gridHint_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 4; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

void tst_MainWindow::gridHint()
{
    QFETCH(int, mode);
    switchMode(mode);
    // A cell with a number in every mode; one with a dash says why instead.
    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    // item() takes row first, so this is row 2 in the centre column.
    moveMouseTo(grdLS->viewport(), grdLS->visualItemRect(grdLS->item(2, 4)).center());
    QCOMPARE(grdLS->toolTip(), GridHints[mode]);
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), GridHints[mode]);
}

// Moves the mouse across the window and reads the status line after each stop. Controls without a
// hint stand between those with one, to show that the line is cleared and that the welcome text
// does not come back.
void tst_MainWindow::statusLineFollowsHint()
{
    auto *StatusBar1 = Child<QStatusBar>(w.get(), "StatusBar1");
    QCOMPARE(StatusBar1->currentMessage(), WelcomeText);

    struct Step
    {
        QWidget *widget;
        QString status;
    };
    // The order matters, since each stop has to replace the text of the one before. A group's hint
    // is expected over its buttons as well as over the group itself, so both kinds of target
    // occur.
    const QList<Step> steps{
        {Child<TNumEdit>(w.get(), "edtLoan"), " Enter the amount of the loan"},
        {Child<TRadioGroup>(w.get(), "rgLoan")->Buttons().at(4),
         " Click the radio button of the loan amount increment to use for calculations"},
        {Child<QLabel>(w.get(), "Label1"), ""},
        {Child<TFnpNumericEdit>(w.get(), "edtTerm"), "Enter the term of the loan in months"},
        {Child<TRadioGroup>(w.get(), "rgCalculate"),
         " Click the radio button of the variable to be calculated and displayed in the grid."},
        {Child<TFnpNumericEdit>(w.get(), "edtInterest"), " Enter the interest rate"},
        {Child<QToolButton>(w.get(), "btnPrint"), " Print ..."},
        {Child<TStringAlignGrid>(w.get(), "grdLS")->viewport(), GridHints[0]},
        {StatusBar1, ""},
        {Child<TRadioGroup>(w.get(), "rgInterest")->Buttons().at(0),
         " Click the radio button of the interest rate increment to use for calculations"},
        {Child<QWidget>(w.get(), "Panel1"), ""},
    };
    for (const Step &step : steps) {
        // The centre of Panel1, about (305, 48), is covered by rgLoan, which spans x 284 to 433
        // and y 15 to 92. The panel is therefore pointed at near its top left corner.
        moveMouseTo(step.widget, step.widget == Child<QWidget>(w.get(), "Panel1") ? QPoint(20, 10) : QPoint());
        QCOMPARE(StatusBar1->currentMessage(), step.status);
    }

    // The payment box and its group are hidden in mode 0, so their hints can only be checked after
    // a switch.
    switchMode(1);
    moveMouseTo(Child<TNumEdit>(w.get(), "edtPayment"));
    QCOMPARE(StatusBar1->currentMessage(), QStringLiteral(" Enter the monthly payment amount"));
    moveMouseTo(Child<TRadioGroup>(w.get(), "rgPayments")->Buttons().at(0));
    QCOMPARE(StatusBar1->currentMessage(),
             QStringLiteral(" Click the radio button of the payment increment to use for calculations"));
}

// Closes the same window by tool button, pop-up menu and File menu in turn. Closing only hides it,
// as the fixture owns the object, so it can be shown again for the next command.
void tst_MainWindow::exitCommandsClose()
{
    // No farewell window on these closes.
    w->setFarewellDraw([] { return 1; });
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnExit"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The pop-up menu ends with Exit.
    Child<QMenu>(w.get(), "mnuPop")->actions().constLast()->trigger();
    QVERIFY(!w->isVisible());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Child<QAction>(w.get(), "mnuFileExit")->trigger();
    QVERIFY(!w->isVisible());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end of that same file.
MRT_TEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
