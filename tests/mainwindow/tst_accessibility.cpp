/*
 * Reads the main window the way an assistive tool would and compares the answers with the widgets
 * themselves. Each test gets a fresh window from init(). The tests either collect the
 * accessibility tree in a hash keyed by widget or ask one widget for its interface, then check
 * names, descriptions, roles and states. Rows with a mode other than 0 first click a button of
 * rgCalculate, because the mode decides which boxes and groups are on screen. The last test leaves
 * the interfaces aside and compares pictures of each control with and without the focus.
 */
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Every interface under the window, as an assistive tool walks it from the top.
void walk(QAccessibleInterface *node, QHash<QObject *, QAccessibleInterface *> &found)
{
    // An interface without an object gets no entry, but its children are still visited. The hash
    // borrows the interfaces from Qt's accessibility cache, so an entry is good for as long as its
    // widget lives.
    if (node->object())
        found.insert(node->object(), node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            walk(child, found);
    }
}

// Takes off one colon at the end: "Rates:" becomes "Rates", and a caption without a colon comes
// back unchanged. Group names are compared this way, while the boxes are compared with their
// captions as written.
QString withoutColon(QString caption)
{
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

} // namespace

// The window and the message recorder are rebuilt around each test, so a mode chosen in one row
// does not carry over into the next.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void gridIsTable_data();
    void gridIsTable();
    void focusIsVisible();

private:
    QHash<QObject *, QAccessibleInterface *> tree() const;
    void switchMode(int mode);

    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<MessageBox::Recorder> boxes;
};

void tst_Accessibility::init()
{
    // The recorder is there before the window is built and goes after it in cleanup(), so it
    // covers the window's whole life.
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    w->show();
    // Focus and key presses depend on an active window, so no test starts before that.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_Accessibility::cleanup()
{
    w.reset();
    boxes.reset();
}

QHash<QObject *, QAccessibleInterface *> tst_Accessibility::tree() const
{
    QHash<QObject *, QAccessibleInterface *> found;
    // Without an interface for the window the hash stays empty, and the callers then fail on their
    // first lookup, which gives null.
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(w.get());
    if (top)
        walk(top, found);
    return found;
}

// The mode is the position of the button in rgCalculate, counted from 0.
void tst_Accessibility::switchMode(int mode)
{
    QAbstractButton *button = Child<TRadioGroup>(w.get(), "rgCalculate")->Buttons().at(mode);
    // Clicks 6 pixels from the left edge at half height, the side where a left-to-right radio
    // button has its mark, so a button wider than its caption is still hit.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QCOMPARE(Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex(), mode);
}

void tst_Accessibility::namesAndDescriptions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("payments") << 0;
    QTest::newRow("loan amounts") << 1;
    QTest::newRow("interest rates") << 2;
    QTest::newRow("terms") << 3;
}

void tst_Accessibility::namesAndDescriptions()
{
    QFETCH(int, mode);
    // Mode 0 is tested as the window starts, without a click, which is why the grid's description
    // may still be empty there.
    if (mode != 0)
        switchMode(mode);
    const auto found = tree();

    // Each box on screen is called what the caption on its left says, in every mode.
    int boxesShown = 0;
    // Four candidates, of which each mode hides one; the hidden one is skipped and the count after
    // the loop must come to 3.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{
             Child<TNumEdit>(w.get(), "edtLoan"), Child<TFnpNumericEdit>(w.get(), "edtTerm"),
             Child<TFnpNumericEdit>(w.get(), "edtInterest"), Child<TNumEdit>(w.get(), "edtPayment")}) {
        if (!edit->isVisible())
            continue;
        ++boxesShown;
        QAccessibleInterface *box = found.value(edit);
        QVERIFY2(box, qPrintable(edit->objectName()));
        QCOMPARE(box->role(), QAccessible::EditableText);
        const QLabel *caption = nullptr;
        for (const QLabel *label :
             {Child<QLabel>(w.get(), "lbl1"), Child<QLabel>(w.get(), "lbl2"), Child<QLabel>(w.get(), "lbl3")}) {
            // A caption belongs to a box when its middle lies between the box's top and bottom: a
            // box from 40 to 60 takes a label centred at 50. geometry() counts from the parent, so
            // labels and boxes must share one.
            if (label->geometry().center().y() >= edit->geometry().top()
                && label->geometry().center().y() <= edit->geometry().bottom())
                caption = label;
        }
        QVERIFY2(caption, qPrintable(edit->objectName()));
        QCOMPARE(box->text(QAccessible::Name), caption->text());
        // Status tips may have a blank in front for the status line; the description is expected
        // without it.
        QCOMPARE(box->text(QAccessible::Description), edit->statusTip().trimmed());
    }
    // Keeps the loop from passing with nothing checked, as it would if all the boxes were hidden.
    QCOMPARE(boxesShown, 3);

    // Each group on screen is called what the caption above it says; its buttons by their own
    // captions, with the group's hint.
    const QList<std::pair<TRadioGroup *, QLabel *>> captions{
        {Child<TRadioGroup>(w.get(), "rgCalculate"), Child<QLabel>(w.get(), "Label7")},
        {nullptr, Child<QLabel>(w.get(), "lblLeft")},
        {nullptr, Child<QLabel>(w.get(), "lblRight")}};
    // A null group means whichever of the three increment groups is on screen under that label.
    // The pair is copied, so filling in group leaves the list as it was.
    for (auto [group, label] : captions) {
        if (!group) {
            for (TRadioGroup *candidate :
                 {Child<TRadioGroup>(w.get(), "rgLoan"), Child<TRadioGroup>(w.get(), "rgInterest"),
                  Child<TRadioGroup>(w.get(), "rgPayments")}) {
                // The label and its group start at the same x, which tells the left group from the
                // right one.
                if (candidate->isVisible() && candidate->x() == label->x())
                    group = candidate;
            }
        }
        QVERIFY2(group, qPrintable(label->text()));
        QAccessibleInterface *frame = found.value(group);
        QVERIFY2(frame, qPrintable(group->objectName()));
        QCOMPARE(frame->text(QAccessible::Name), withoutColon(label->text()));
        QCOMPARE(frame->text(QAccessible::Description), group->statusTip().trimmed());
        for (QAbstractButton *button : group->Buttons()) {
            QAccessibleInterface *item = found.value(button);
            QVERIFY2(item, qPrintable(button->text()));
            QCOMPARE(item->role(), QAccessible::RadioButton);
            // Qt draws "&&" in a caption as one ampersand, so "A && B" has to be read out as "A &
            // B".
            QCOMPARE(item->text(QAccessible::Name), QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
            QCOMPARE(item->text(QAccessible::Description), group->statusTip().trimmed());
            QCOMPARE(item->state().checked, button->isChecked());
        }
    }

    // The tool bar's picture buttons by their commands.
    // The caption without its access key and the dots that promise a window.
    const QMap<QString, QString> names{
        {"btnPrint", "Print"},           {"btnPrinterSetup", "Print Setup"}, {"btnDisclaim", "Disclaimer"},
        {"btnUpdate", "Check for Update"}, {"btnHelp", "Contents"},          {"btnExit", "Exit"},
    };
    const QList<QToolButton *> tools = Child<QWidget>(w.get(), "pnlToolBar")->findChildren<QToolButton *>();
    // Equal counts mean that a button added to the tool bar needs an entry in the map too.
    QCOMPARE(tools.size(), names.size());
    for (QToolButton *tool : tools) {
        QAccessibleInterface *button = found.value(tool);
        QVERIFY2(button, qPrintable(tool->objectName()));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), names.value(tool->objectName()));
        QCOMPARE(button->text(QAccessible::Description), tool->defaultAction()->statusTip().trimmed());
    }

    // The grid says what it shows, as the status line does once a mode has been chosen.
    QAccessibleInterface *grid = found.value(Child<TStringAlignGrid>(w.get(), "grdLS"));
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Spread table"));
    QCOMPARE(grid->text(QAccessible::Description), Child<TStringAlignGrid>(w.get(), "grdLS")->Hint().trimmed());
    // Once a mode has been clicked the hint must hold text; comparing two empty strings above
    // would prove nothing.
    if (mode != 0)
        QVERIFY(!grid->text(QAccessible::Description).isEmpty());

    // Nothing that can take the focus is left without a name.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        QAccessibleInterface *node = it.value();
        // Hidden controls are passed over, since they cannot be reached in the current mode.
        if (node->state().focusable && !node->state().invisible)
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(it.key()->objectName()));
    }
}

void tst_Accessibility::gridIsTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("payments") << 0;
    QTest::newRow("terms") << 3;
}

void tst_Accessibility::gridIsTable()
{
    QFETCH(int, mode);
    if (mode != 0)
        switchMode(mode);

    auto *grdLS = Child<TStringAlignGrid>(w.get(), "grdLS");
    // The grid is asked directly, as the rest of the window does not matter here.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(grdLS);
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), grdLS->columnCount());
    QCOMPARE(table->rowCount(), grdLS->rowCount());
    // The comparisons above would also hold for an empty grid, so the size is fixed as well: 8
    // columns by 12 rows, headings counted.
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->rowCount(), 12);

    // Every cell reads as the grid shows it, headings included; the marked centre is the
    // selected cell.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int col = 0; col < table->columnCount(); ++col) {
            QAccessibleInterface *cell = table->cellAt(row, col);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            // The order of the arguments differs: cellAt() takes row then column, Cells() column
            // then row.
            QCOMPARE(cell->text(QAccessible::Name), grdLS->Cells(col, row));
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), col);
        }
    }
    // The centre is column 4, row 6. It must hold text, or the cell comparison could have passed
    // on a blank table.
    QVERIFY(!grdLS->Cells(4, 6).isEmpty());
    QCOMPARE(table->selectedCellCount(), 1);
    const QList<QAccessibleInterface *> selected = table->selectedCells();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->tableCellInterface()->rowIndex(), 6);
    QCOMPARE(selected.first()->tableCellInterface()->columnIndex(), 4);
}

void tst_Accessibility::focusIsVisible()
{
    // A steady caret, so only the focus makes the difference.
    QApplication::setCursorFlashTime(0);
    // Tab walks the window's controls; each looks different while it holds the focus.
    Child<TNumEdit>(w.get(), "edtLoan")->setFocus(Qt::TabFocusReason);
    // Read back from the application, so the walk ends at the widget that really took the focus.
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    QStringList walked;
    QWidget *focus = first;
    // Each round takes a picture with the focus, presses Tab, then takes the same control again
    // without it; the first picture has to come before the key. The walk stops on returning to the
    // start or after 40 controls, and the check after the loop fails if the circle was not closed.
    do {
        QVERIFY(focus->isVisible());
        const QImage focused = focus->grab().toImage();
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next && next != focus);
        const QImage unfocused = focus->grab().toImage();
        walked << focus->objectName() + u' ' + focus->accessibleName();
        QVERIFY2(focused != unfocused, qPrintable(walked.last()));
        focus = next;
    } while (focus != first && walked.size() < 40);
    QCOMPARE(focus, first);
}

MRT_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
