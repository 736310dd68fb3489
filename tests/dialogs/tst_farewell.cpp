/*
 * Checks the farewell window that asks whether to quit, and the answer it leaves behind. Before
 * each test init() puts up a small main window that shows the application's hints in its status
 * line; cleanup() removes it and resets the answer. Tests of behaviour call show(), which runs a
 * TfrmClose modally and hands it to their step. The outcome is read from the global
 * FarewellAnswer, not from the modal result: -1 for quit, 0 for return.
 */
#include "dialogs/farewell.h"
#include "platform/widgets/application.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "tests/dialogs/window_checks.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"
#include "web/links/url.h"

#include <QFrame>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// Stands in for the main window: its status line shows the application's hint. It keeps to
// the screen's corner, clear of the farewell window in the middle, because the offscreen
// platform hands the mouse to the first window under it, whichever is on top.
class StandIn : public QMainWindow
{
public:
    StandIn()
    {
        setGeometry(0, 0, 300, 80);
        // The first call creates the status bar, so it is part of the window before any hint
        // arrives.
        statusBar();
        // Setting a handler hands back the one it replaces, which is kept for the destructor. The
        // lambda holds this, so it must not stay installed after the window is gone.
        m_previous = TApplication::instance()->setOnHint(
            [this] { statusBar()->showMessage(GetLongHint(TApplication::instance()->Hint())); });
    }
    // The body runs before QMainWindow is torn down, so the status bar still exists until the old
    // handler is back in place.
    ~StandIn() override { TApplication::instance()->setOnHint(std::move(m_previous)); }

private:
    TApplication::HintHandler m_previous;
};

// Counts the tooltip requests that reach a widget: the application asks the widget under a
// resting mouse once the hint pause is over.
class ToolTipAsked : public QObject
{
public:
    // The filter is not owned by the widget. Qt drops it from the widget when this object is
    // destroyed, so a local variable is enough.
    explicit ToolTipAsked(QWidget *widget) { widget->installEventFilter(this); }
    int times = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++times;
        // False lets the event go on to the widget, so its normal tooltip handling still takes
        // place and the test can see what comes of it.
        return false;
    }
};

} // namespace

class tst_Farewell : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCursor::setPos(0, 0);
        TApplication::instance()->setHint(QString());
        main = std::make_unique<StandIn>();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }

    void cleanup()
    {
        // Dropped here and not just replaced by the next init(): there make_unique would build the
        // new window first, and the old one's destructor would then put an older handler over the
        // new one.
        main.reset();
        // The answer is global and outlives the window, so a quit in one test would otherwise be
        // the starting value of the next.
        FarewellAnswer = 0;
    }

    void windowFrameAndFace()
    {
        const TfrmClose window(suggest);
        QCOMPARE(window.objectName(), QStringLiteral("frmClose"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Thanks from Brannoway Software!"));
        QCOMPARE(window.size(), QSize(373, 209));
        CheckDialogFrame(window);
        CheckFace(window, 11);
        auto *Panel1 = Child<QFrame>(&window, "Panel1");
        QCOMPARE(Panel1->geometry(), QRect(7, 7, 360, 168));
        QCOMPARE(Panel1->frameShape(), QFrame::Box);
        QCOMPARE(Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(Child<QLabel>(&window, "Image1")->geometry(), QRect(212, 10, 144, 155));
        QCOMPARE(Child<QLabel>(&window, "Image1")->pixmap().size(), QSize(144, 155));
    }

    void invitation()
    {
        const TfrmClose window(suggest);
        auto *Label1 = Child<QLabel>(&window, "Label1");
        CheckLabel(Label1,
                   QStringLiteral("We appreciate and value the information we receive from people who use our products "
                                  "and then take time to share their thoughts about them.  We invite you to offer your "
                                  "opinions ... both positive and negative ... about this product."),
                   QRect(14, 18, 264, 96), false);
        QVERIFY(Label1->wordWrap());
        // The invitation has a larger face than the 11 checked for the window as a whole.
        CheckFace(*Label1, 13);
        CheckNoTextOverlaps(window);
    }

    void buttons()
    {
        const TfrmClose window(suggest);
        CheckFlatButton(Child<QToolButton>(&window, "BtnReturn"), QStringLiteral("  Return"), QRect(42, 181, 123, 25));
        CheckFlatButton(Child<QToolButton>(&window, "BtnExit"), QStringLiteral("  Quit"), QRect(207, 181, 123, 25));
        QCOMPARE(Child<QToolButton>(&window, "BtnReturn")->statusTip(), QStringLiteral(" Return to Mirelton Pro"));
        QCOMPARE(Child<QToolButton>(&window, "BtnExit")->statusTip(), QStringLiteral(" Exit Mirelton Pro"));
        auto *btnSuggestions = Child<QToolButton>(&window, "btnSuggestions");
        QCOMPARE(btnSuggestions->text(), QStringLiteral("Visit Online Suggestion Box"));
        QCOMPARE(btnSuggestions->geometry(), QRect(13, 128, 175, 26));
        QVERIFY(!btnSuggestions->icon().isNull());
        // The button keeps its fixed width of 175, so icon and caption together may not ask for
        // more or they would be cut.
        QVERIFY(btnSuggestions->sizeHint().width() <= 175);
    }

    void answers_data()
    {
        // Each row presets the answer to tell a way that writes it from one that leaves it alone.
        // Return after -1 gives 0, so it writes; Escape after -1 still gives -1 and after 0 still
        // gives 0, so it does not.
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");

        QTest::newRow("quit") << 0 << "quit" << -1;
        QTest::newRow("return") << 0 << "return" << 0;
        QTest::newRow("return after a quit") << -1 << "return" << 0;
        QTest::newRow("escape leaves the last answer") << -1 << "escape" << -1;
        QTest::newRow("close box leaves the last answer") << -1 << "close" << -1;
        QTest::newRow("escape leaves return") << 0 << "escape" << 0;
    }

    void answers()
    {
        QFETCH(int, before);
        QFETCH(QString, way);
        QFETCH(int, answer);

        // Must be set before the window opens, since the buttons write to it while show() is
        // running.
        FarewellAnswer = before;
        bool closed = false;
        show([&](TfrmClose &window) {
            if (way == "quit")
                QTest::mouseClick(Child<QToolButton>(&window, "BtnExit"), Qt::LeftButton);
            else if (way == "return")
                QTest::mouseClick(Child<QToolButton>(&window, "BtnReturn"), Qt::LeftButton);
            else if (way == "escape")
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
            closed = !window.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(FarewellAnswer, answer);
    }

    void suggestionBoxOpensAndTheWindowWaits()
    {
        Shell::Recorder shell;
        shell.answers = {false};
        show([&](TfrmClose &window) {
            QTest::mouseClick(Child<QToolButton>(&window, "btnSuggestions"), Qt::LeftButton);
            QCOMPARE(shell.calls.size(), 1);
            QVERIFY(window.isVisible());
            QTest::mouseClick(Child<QToolButton>(&window, "btnSuggestions"), Qt::LeftButton);
            QVERIFY(window.isVisible());
            QTest::mouseClick(Child<QToolButton>(&window, "BtnExit"), Qt::LeftButton);
        });
        // Two clicks make two requests: the button goes on working after the first, and neither
        // click closes the window.
        QCOMPARE(shell.calls.size(), 2);
        QCOMPARE(shell.calls.first().address.toString(), QStringLiteral("http://www.brannoway.example/suggest.htm"));
        // Comes from BtnExit alone, the answer having started at 0.
        QCOMPARE(FarewellAnswer, -1);
    }

    void hintsReachTheStatusLineWithoutTooltips()
    {
        show([&](TfrmClose &window) {
            QTest::mouseMove(Child<QToolButton>(&window, "BtnExit"));
            QCOMPARE(main->statusBar()->currentMessage(), QStringLiteral(" Exit Mirelton Pro"));
            auto *BtnReturn = Child<QToolButton>(&window, "BtnReturn");
            // Installed before the mouse moves in, so no request is missed, and gone at the end of
            // the step while the button still exists.
            const ToolTipAsked asked(BtnReturn);
            QTest::mouseMove(BtnReturn);
            QCOMPARE(main->statusBar()->currentMessage(), QStringLiteral(" Return to Mirelton Pro"));
            // Waits until the application has really asked for a tooltip. Without this the next
            // check would pass merely because the hint pause was not yet over.
            QTRY_VERIFY(asked.times > 0);
            QVERIFY(!QToolTip::isVisible());
            QVERIFY(BtnReturn->toolTip().isEmpty());
            QVERIFY(Child<QToolButton>(&window, "BtnExit")->toolTip().isEmpty());
            QTest::mouseMove(Child<QLabel>(&window, "Label1"));
            // The label has no hint of its own, so moving onto it must empty the line and not
            // leave the button's text standing.
            QCOMPARE(main->statusBar()->currentMessage(), QString());
            QTest::mouseClick(BtnReturn, Qt::LeftButton);
        });
    }

private:
    // Shows a fresh farewell window as the close query does and hands it to `step`.
    void show(const std::function<void(TfrmClose &)> &step)
    {
        ModalDriver driver;
        driver.steps = {[&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            step(static_cast<TfrmClose &>(dialog));
        }};
        ShowModalNew<TfrmClose>(suggest);
        // Exactly one modal window may have appeared, so an extra message box fails here. A
        // failure returns from show() only; the calling test carries on with its own checks.
        QCOMPARE(driver.shown, QStringList{QStringLiteral("frmClose")});
    }

    const TURL suggest{utHttp, QStringLiteral("www.brannoway.example/suggest.htm")};
    // Lives from init() to cleanup() and is null between tests.
    std::unique_ptr<StandIn> main;
};

MRT_TEST_MAIN(tst_Farewell)
#include "tst_farewell.moc"
