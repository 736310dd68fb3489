/*
 * Checks how the one TApplication object deals with exceptions that escape an event handler and
 * with the hints carried by status tips. FailingWidget throws on demand inside a directly sent
 * event, and the tests look at which handler or message box receives the error. Handlers and hint
 * belong to the shared instance, so they outlast a test unless they are cleared.
 */
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>

#include <memory>

namespace {

// A widget whose handler of one event fails, as an event handler of the program may. The event
// is sent directly, so nothing but the application object lies between the handler and the
// test: an exception unwinding through Qt's own input handling would leave Qt's copies of the
// event behind.
class FailingWidget : public QWidget
{
public:
    // Must be set before deliver() is called, since calling an empty std::function throws an error
    // of its own.
    std::function<void()> failure;

    void deliver()
    {
        QEvent event(QEvent::User);
        // sendEvent() handles the event before it returns and does not take ownership, so an event
        // on the stack is fine.
        QCoreApplication::sendEvent(this, &event);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            failure();
        return QWidget::event(event);
    }
};

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The handlers capture local variables of the tests by reference. Left in place, they
        // would refer to variables that no longer exist.
        TApplication::instance()->setOnException(nullptr);
        TApplication::instance()->setOnHint(nullptr);
        TApplication::instance()->setHint(QString());
    }

    void escapingErrorReachesTheHandler()
    {
        FailingWidget widget;
        widget.failure = [] { throw EZeroDivide(); };
        QString caught;
        QObject *sender = nullptr;
        TApplication::instance()->setOnException([&](QObject *from, const std::exception &error) {
            sender = from;
            // The cast shows that the error arrives with its real type, not cut down to
            // std::exception; any other type leaves the text empty and fails the test.
            caught = dynamic_cast<const EMathError *>(&error) ? QString::fromUtf8(error.what()) : QString();
        });

        widget.deliver();
        QCOMPARE(caught, QStringLiteral("Floating point division by zero"));
        QCOMPARE(sender, &widget);
    }

    void handlersChain()
    {
        QStringList calls;
        TApplication *app = TApplication::instance();
        app->setOnException([&](QObject *, const std::exception &) { calls << "main window"; });
        TApplication::ExceptionHandler behind;
        // setOnException() returns the handler it replaces, which lets the new one pass errors on.
        // EOverflow stops at the filter, while EConvertError goes on to the main window, giving
        // three calls in all.
        behind = app->setOnException([&](QObject *sender, const std::exception &error) {
            calls << "filter";
            if (!dynamic_cast<const EConvertError *>(&error))
                return;
            behind(sender, error);
        });
        app->handleException(nullptr, EOverflow());
        app->handleException(nullptr, EConvertError(QStringLiteral("'x' is not a valid integer value")));
        QCOMPARE(calls, (QStringList{"filter", "filter", "main window"}));
    }

    void withoutHandlerTheMessageIsShown()
    {
        MessageBox::Recorder boxes;
        FailingWidget widget;
        widget.failure = [] { throw EConvertError(QStringLiteral("'abc' is not a valid floating point value")); };
        widget.deliver();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text, QStringLiteral("'abc' is not a valid floating point value"));
    }

    void failingHandlerDoesNotEndTheProgram()
    {
        MessageBox::Recorder boxes;
        TApplication::instance()->setOnException([](QObject *, const std::exception &) { throw EInvalidOp(); });
        FailingWidget widget;
        widget.failure = [] { throw EOverflow(); };
        widget.deliver();
        QCOMPARE(boxes.requests.size(), 1);
        // The box shows the error thrown by the handler, not the EOverflow that the handler was
        // called for.
        QCOMPARE(boxes.requests.first().text, QStringLiteral("Invalid floating point operation"));
    }

    void hintFollowsStatusTips()
    {
        int changes = 0;
        TApplication *app = TApplication::instance();
        app->setOnHint([&] { ++changes; });
        QLabel label;
        QStatusTipEvent tip(QStringLiteral(" Short| Long"));
        QCoreApplication::sendEvent(&label, &tip);
        QCoreApplication::sendEvent(&label, &tip);
        QCOMPARE(app->Hint(), QStringLiteral(" Short| Long"));
        // The second, identical tip leaves the hint as it was, so the handler is called once for
        // two events.
        QCOMPARE(changes, 1);
        QCOMPARE(GetShortHint(app->Hint()), QStringLiteral(" Short"));
        QCOMPARE(GetLongHint(app->Hint()), QStringLiteral(" Long"));
        // Without a bar the whole text serves as the long hint. The leading spaces are kept in all
        // these cases.
        QCOMPARE(GetLongHint(QStringLiteral(" No bar")), QStringLiteral(" No bar"));
    }

    void hintPause()
    {
        TApplication::instance()->setHintPause(500);
        QCOMPARE(TApplication::instance()->HintPause(), 500);
    }
};

MRT_TEST_MAIN(tst_Application)
#include "tst_application.moc"
