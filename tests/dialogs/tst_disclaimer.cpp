/*
 * Checks the disclaimer window: its frame, its three notes, its button and the ways to close it.
 * All but the last are read from a TfrmDisclaim that is built and never shown. waysOut() opens the
 * window modally instead, with a ModalDriver step that acts on it, waits for it to disappear and
 * leaves the result code to be compared after the call returns.
 */
#include "dialogs/disclaimer.h"
#include "platform/widgets/modal.h"
#include "tests/dialogs/window_checks.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QFrame>

class tst_Disclaimer : public QObject
{
    Q_OBJECT

private slots:
    void windowFrameAndFace()
    {
        const TfrmDisclaim window;
        QCOMPARE(window.objectName(), QStringLiteral("frmDisclaim"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Disclaimer"));
        QCOMPARE(window.size(), QSize(224, 176));
        CheckDialogFrame(window);
        CheckFace(window, 11);
        CheckCentred(window);
        auto *Panel1 = Child<QFrame>(&window, "Panel1");
        // The panel takes the full width of 224 and 146 of the 176 rows. The 30 rows below it hold
        // the button, which spans 149 to 173.
        QCOMPARE(Panel1->geometry(), QRect(0, 0, 224, 146));
        QCOMPARE(Panel1->frameShape(), QFrame::Box);
        QCOMPARE(Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void notes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("grows");

        // The two black notes need a third line at their designed widths in this face.
        QTest::newRow("note") << "Label1" << "NOTE:  While effort was made to ensure the accuracy of these calculations,"
                              << QRect(16, 8, 191, 26) << QColor(Qt::black) << false << true;
        // The only note that fits its designed box, hence the only row with grows false.
        QTest::newRow("no warranty")
            << "Label2"
            << "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this "
               "information to your particular financial question."
            << QRect(16, 35, 182, 65) << QColor(Qt::red) << true << false;
        QTest::newRow("advice") << "Label3"
                                << "Please consult your own financial advisor before making any financial decision."
                                << QRect(14, 105, 197, 26) << QColor(Qt::black) << false << true;
    }

    // The notes that need more room widen to both sides, unlike the about window's address, which
    // keeps its left edge. Label1 is designed from x 16 to 206, so its middle is (16 + 206) / 2 =
    // 111 and the real one may lie from 110 to 112. The spare pixel covers the rounding when the
    // added width is odd.
    void notes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, designed);
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        QFETCH(bool, grows);

        const TfrmDisclaim window;
        const auto *label = Child<QLabel>(&window, name);
        CheckLabel(label, text, designed, grows);
        // Each text is longer than one line of its box, so without wrapping it would be cut off.
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->font().bold(), bold);
        // Widened about its own middle, so the centred lines stay where they were meant to be.
        QVERIFY(qAbs(label->geometry().center().x() - designed.center().x()) <= 1);
    }

    // The notes are packed closely: Label1 is designed to end at row 33 and Label2 begins at 35,
    // so a label growing downwards by a line would run into the next one.
    void nothingCoversOtherText()
    {
        const TfrmDisclaim window;
        CheckNoTextOverlaps(window);
    }

    void closeButton()
    {
        const TfrmDisclaim window;
        CheckFlatButton(Child<QToolButton>(&window, "btnClose"), QStringLiteral(" &OK"), QRect(55, 149, 115, 25));
    }

    void waysOut_data()
    {
        // Ways are names rather than key codes because they differ in target as well as in key:
        // the click goes to the button, one Enter to the window and another to the focused widget.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");

        QTest::newRow("click") << "click" << int(QDialog::Accepted);
        QTest::newRow("access key") << "alt+o" << int(QDialog::Accepted);
        QTest::newRow("enter") << "enter" << int(QDialog::Accepted);
        QTest::newRow("keypad enter") << "keypad enter" << int(QDialog::Accepted);
        // Sent to whichever widget has the focus, so the key passes through that widget's own
        // handling first. The plain "enter" row delivers it straight to the window.
        QTest::newRow("enter on the focused button") << "enter on button" << int(QDialog::Accepted);
        QTest::newRow("escape") << "escape" << int(QDialog::Rejected);
    }

    void waysOut()
    {
        QFETCH(QString, way);
        QFETCH(int, result);

        ModalDriver driver;
        bool closed = false;
        driver.steps = {[&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // The cast is unchecked. It holds because the modal call below opens a TfrmDisclaim
            // and nothing else is shown here.
            auto &window = static_cast<TfrmDisclaim &>(dialog);
            if (way == "click")
                QTest::mouseClick(Child<QToolButton>(&window, "btnClose"), Qt::LeftButton);
            else if (way == "alt+o")
                QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
            else if (way == "enter")
                QTest::keyClick(&window, Qt::Key_Return);
            else if (way == "keypad enter")
                QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
            else if (way == "enter on button")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClick(&window, Qt::Key_Escape);
            // An access key shows the button going down and up before it clicks.
            QTRY_VERIFY(!window.isVisible());
            // Reached only when the window was active and then really went away, as a failed check
            // above returns from the lambda.
            closed = true;
        }};
        QCOMPARE(ShowModalNew<TfrmDisclaim>(), result);
        QVERIFY(closed);
    }
};

MRT_TEST_MAIN(tst_Disclaimer)
#include "tst_disclaimer.moc"
