/*
 * Checks the about window in two ways. The tests of looks build a TAboutBox on the stack, never
 * show it, and compare frame, texts and places with fixed numbers. The tests of behaviour go
 * through showWith, which gives a ModalDriver one step and then starts the modal call; the step
 * works the window and closes it, and the call's return value tells which way out was taken.
 */
#include "dialogs/about_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "tests/dialogs/window_checks.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"
#include "web/links/url_label.h"

#include <QFrame>

namespace {

// Shows a fresh about window as the program does and hands it to `step`.
int showWith(const ModalDriver::Step &step)
{
    // The steps must be in place before the modal call, which returns only when the window has
    // closed. The lambda may capture by reference because driver and step both outlive that call.
    ModalDriver driver;
    driver.steps = {[&](QDialog &dialog) {
        // Keys and hover need an active window. A failing QVERIFY leaves only this lambda, not the
        // test, so the caller's step is then skipped without the caller being told.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        step(dialog);
    }};
    return ShowModalNew<TAboutBox>();
}

} // namespace

class tst_AboutBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a mouse left on the link by one test cannot give
    // the next one a hovered link to start with.
    void init() { QCursor::setPos(0, 0); }

    void windowFrameAndFace()
    {
        const TAboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About Mirelton Pro 1.6.11"));
        QCOMPARE(box.size(), QSize(332, 306));
        CheckDialogFrame(box);
        CheckFace(box, 11);
        CheckCentred(box);
    }

    void panelAndArtwork()
    {
        const TAboutBox box;
        auto *Panel1 = Child<QFrame>(&box, "Panel1");
        QCOMPARE(Panel1->geometry(), QRect(5, 5, 323, 269));
        QCOMPARE(Panel1->frameShape(), QFrame::Box);
        QCOMPARE(Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(Panel1->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(Child<QLabel>(&box, "ProgramIcon")->geometry(), QRect(11, 11, 300, 162));
        // The picture has exactly the size of its label, so it is neither cropped nor scaled. New
        // artwork of another size means changing both numbers.
        QCOMPARE(Child<QLabel>(&box, "ProgramIcon")->pixmap().size(), QSize(300, 162));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("designed");
        // Alignment travels as a plain int, a type QTest columns already know, and labels() turns
        // it back into Qt::Alignment.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("grows");

        QTest::newRow("maker's word") << "Comments"
                                      << "Brannoway Software creates award-winning financial calculators for consumers, "
                                         "professionals and corporations in the banking, real estate, mortgage and "
                                         "financial services industries."
                                      << QRect(28, 179, 259, 52) << int(Qt::AlignHCenter) << false;
        QTest::newRow("visit caption") << "Label1" << "Visit Brannoway' website at:" << QRect(32, 245, 138, 13)
                                       << int(Qt::AlignRight) << false;
        // The maker's address is longer than its designed box in this face.
        QTest::newRow("maker's address") << "UrlLabel1" << "www.brannoway.example" << QRect(180, 245, 107, 13)
                                         << int(Qt::AlignLeft) << true;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, designed);
        QFETCH(int, alignment);
        QFETCH(bool, grows);

        const TAboutBox box;
        const auto *label = Child<QLabel>(&box, name);
        CheckLabel(label, text, designed, grows);
        // The mask drops the vertical flags: a label set to AlignLeft | AlignVCenter (0x01 | 0x80)
        // is compared as 0x01.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(alignment));
        // The left edge holds even for the label that grows: the address stays at x 180 and takes
        // its extra width on the right.
        QCOMPARE(label->x(), designed.x());
    }

    void nothingCoversOtherText()
    {
        const TAboutBox box;
        CheckNoTextOverlaps(box);
    }

    void closeButton()
    {
        const TAboutBox box;
        // The ampersand makes Alt+O the access key that waysOut() presses.
        CheckFlatButton(Child<QToolButton>(&box, "btnClose"), QStringLiteral(" &OK"), QRect(109, 278, 115, 25));
        QCOMPARE(Child<QToolButton>(&box, "btnClose")->statusTip(), QStringLiteral(" Close About ..."));
    }

    void linkLooksAndOpens()
    {
        // Has to exist before the window opens, so that the request made by the click lands in its
        // calls.
        Shell::Recorder shell;
        const int result = showWith([&](QDialog &dialog) {
            TURLLabel *link = Child<TURLLabel>(&dialog, "UrlLabel1");
            QCOMPARE(link->statusTip(), QStringLiteral(" Click to visit Brannoway Software's website ..."));
            QCOMPARE(link->FontColor(), QColor(Qt::blue));
            QCOMPARE(link->FontStyle(), TFontStyles(fsUnderline));
            QTest::mouseMove(link);
            QCOMPARE(link->FontColor(), QColor(Qt::red));
            QCOMPARE(link->FontStyle(), TFontStyles(fsUnderline));
            // The right button is the only one pressed on the link in this test, so the single
            // recorded call must come from it. Hovering and leaving make no request.
            QTest::mouseClick(link, Qt::RightButton);
            QTest::mouseMove(Child<QLabel>(&dialog, "Comments"));
            QCOMPARE(link->FontColor(), QColor(Qt::blue));
            QVERIFY(dialog.isVisible());
            Child<QToolButton>(&dialog, "btnClose")->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shell.calls.size(), 1);
        // The label shows the bare host name; the scheme is added by the time the address reaches
        // the shell.
        QCOMPARE(shell.calls.first().address.toString(), QStringLiteral("http://www.brannoway.example"));
    }

    void waysOut_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");

        QTest::newRow("access key") << int(Qt::Key_O) << int(Qt::AltModifier) << int(QDialog::Accepted);
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << int(QDialog::Accepted);
        // Qt reports the keypad's Enter as Key_Enter, a different code from the main key's
        // Key_Return, so each needs its own row.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(QDialog::Accepted);
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << int(QDialog::Rejected);
    }

    void waysOut()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);

        // Set at the end of the step. If a check inside the lambda fails and returns early, this
        // stays false and the last QVERIFY fails too.
        bool closed = false;
        QCOMPARE(showWith([&](QDialog &dialog) {
                     QTest::keyClick(&dialog, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                     // An access key shows the button going down and up before it clicks.
                     QTRY_VERIFY(!dialog.isVisible());
                     closed = true;
                 }),
                 result);
        QVERIFY(closed);
    }

    void clickingOkCloses()
    {
        bool closed = false;
        QCOMPARE(showWith([&](QDialog &dialog) {
                     QTest::mouseClick(Child<QToolButton>(&dialog, "btnClose"), Qt::LeftButton);
                     // Read without waiting: a mouse click closes the window before mouseClick
                     // returns, unlike the access key in waysOut().
                     closed = !dialog.isVisible();
                 }),
                 int(QDialog::Accepted));
        QVERIFY(closed);
    }
};

MRT_TEST_MAIN(tst_AboutBox)
#include "tst_about_box.moc"
