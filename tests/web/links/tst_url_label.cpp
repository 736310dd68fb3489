/*
 * Drives a link label with simulated mouse and keyboard input in a real window and checks its look
 * and what it opens. Each test gets a new form from init(), which waits until the window is
 * active, and cleanup() destroys it again. Addresses and message boxes end up in recorders, which
 * a test must create before it sends the input.
 */
#include "platform/widgets/message_box.h"
#include "platform/widgets/shell.h"
#include "tests/support/test_main.h"
#include "web/links/url_label.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A form with a link and a plain label beside it, to move the mouse away to.
struct Form
{
    // Both labels are children of the window, which deletes them when the form goes; the two
    // pointers only refer to them.
    Form()
    {
        window.resize(300, 100);
        link = new TURLLabel(&window);
        link->setText(QStringLiteral("www.brannoway.example"));
        link->setURL(QStringLiteral("http://www.brannoway.example/"));
        // This label covers heights 10 to 30 and the other 60 to 80, so moving between their
        // centres really leaves the link.
        link->setGeometry(10, 10, 150, 20);
        other = new QLabel(QStringLiteral("elsewhere"), &window);
        other->setGeometry(10, 60, 150, 20);
        window.show();
    }

    QWidget window;
    TURLLabel *link = nullptr;
    QLabel *other = nullptr;
};

} // namespace

class tst_URLLabel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Starts with the mouse outside the link, wherever the test before left it, so that the
        // next move onto the link counts as entering.
        QCursor::setPos(0, 0);
        form = std::make_unique<Form>();
        // Keyboard focus needs an active window. If it does not become active in time, init()
        // fails and the test function is not run.
        QVERIFY(QTest::qWaitForWindowActive(&form->window));
    }

    void cleanup() { form.reset(); }

    void createdBlackAndPlainWithBlueUnderTheMouse()
    {
        const TURLLabel label;
        QCOMPARE(label.FontColor(), QColor(Qt::black));
        QCOMPARE(label.FontStyle(), TFontStyles());
        QCOMPARE(label.MouseOverColor(), QColor(Qt::blue));
        QCOMPARE(label.MouseOverFont(), TFontStyles());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        // Only the scheme of the preset address is checked, so its host can change without
        // touching this test.
        QVERIFY(label.URL().startsWith(QStringLiteral("http://")));
    }

    void enterAndLeaveRestoreThePair_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<TFontStyles>("style");
        QTest::addColumn<QColor>("overColor");
        QTest::addColumn<TFontStyles>("overStyle");

        QTest::newRow("as created") << QColor(Qt::black) << TFontStyles() << QColor(Qt::blue) << TFontStyles();
        QTest::newRow("set by the form after creation")
            << QColor(Qt::blue) << TFontStyles(fsUnderline) << QColor(Qt::red) << TFontStyles(fsUnderline);
        // The two styles have no member in common, so entering must clear bold and italic as well
        // as set the others, and leaving must do the reverse.
        QTest::newRow("every style and back")
            << QColor(Qt::darkGreen) << TFontStyles(fsBold | fsItalic) << QColor(Qt::magenta)
            << TFontStyles(fsUnderline | fsStrikeOut);
    }

    void enterAndLeaveRestoreThePair()
    {
        QFETCH(QColor, color);
        QFETCH(TFontStyles, style);
        QFETCH(QColor, overColor);
        QFETCH(TFontStyles, overStyle);

        TURLLabel *link = form->link;
        link->setFontColor(color);
        link->setFontStyle(style);
        link->setMouseOverColor(overColor);
        link->setMouseOverFont(overStyle);

        // The getters return the look at the moment, not the stored normal one. The second visit
        // would show a label that had taken the mouse-over pair for its normal pair.
        for (int visit = 0; visit < 2; ++visit) {
            QTest::mouseMove(link);
            QCOMPARE(link->FontColor(), overColor);
            QCOMPARE(link->FontStyle(), overStyle);
            QTest::mouseMove(form->other);
            QCOMPARE(link->FontColor(), color);
            QCOMPARE(link->FontStyle(), style);
        }
    }

    void anyButtonOpensOnThePress_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void anyButtonOpensOnThePress()
    {
        QFETCH(Qt::MouseButton, button);
        Shell::Recorder shell;
        QTest::mousePress(form->link, button);
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.first().kind, Shell::Call::Kind::Open);
        QCOMPARE(shell.calls.first().address.toString(), QStringLiteral("http://www.brannoway.example/"));
        // The release must add no second call: the press alone opens the address.
        QTest::mouseRelease(form->link, button);
        QCOMPARE(shell.calls.size(), 1);
    }

    void keyboardReachesAndOpens_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("enter") << Qt::Key_Return;
        QTest::newRow("keypad enter") << Qt::Key_Enter;
        QTest::newRow("space") << Qt::Key_Space;
    }

    void keyboardReachesAndOpens()
    {
        QFETCH(Qt::Key, key);
        Shell::Recorder shell;
        // Focus starts at the window, so one Tab goes to the first child that accepts it. A plain
        // QLabel takes no focus by default, which leaves the link.
        form->window.setFocus();
        QTest::keyClick(&form->window, Qt::Key_Tab);
        QVERIFY(form->link->hasFocus());
        QTest::keyClick(form->link, key);
        // A key click is a press and a release; the count shows that only one of them opens the
        // address.
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.first().address.toString(), QStringLiteral("http://www.brannoway.example/"));
    }

    void refusedLinkSaysNothing()
    {
        MessageBox::Recorder boxes;
        Shell::Recorder shell;
        shell.answers = {false};
        QTest::mousePress(form->link, Qt::LeftButton);
        // Proves that the refusal took place; without it, an empty list of boxes would say
        // nothing.
        QCOMPARE(shell.calls.size(), 1);
        QVERIFY(boxes.requests.isEmpty());
    }

private:
    std::unique_ptr<Form> form;
};

MRT_TEST_MAIN(tst_URLLabel)
#include "tst_url_label.moc"
