/*
 * Checks how ResponseTo turns a caught exception into a user message and a decision whether to
 * reset the inputs. Each data row carries a callable that throws one exception; the test runs it,
 * catches the result as std::exception and compares both parts of the response. Arithmetic errors
 * get the invalid results text and a reset, the other failures listed the unidentified error text
 * and no reset.
 */
#include "mainwindow/error_policy.h"
#include "platform/core/exceptions.h"
#include "tests/support/core_test_main.h"

#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Compared character for character, including the line breaks written as \n\r.
const QString InvalidResults = QStringLiteral("Valid results cannot be calculated using\n\r"
                                              "the variables you have entered.\n\r\n\r"
                                              "Please try again with reasonable values.");
const QString Unidentified = QStringLiteral("An unidentified error has occurred.");

using Thrower = std::function<void()>;

} // namespace

// Lets a test data column hold a std::function. The macro must stand at global scope, outside the
// unnamed namespace, and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(Thrower)

class tst_ErrorPolicy : public QObject
{
    Q_OBJECT

private slots:
    void responses_data();
    void responses();
};

void tst_ErrorPolicy::responses_data()
{
    QTest::addColumn<Thrower>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reset");

    // Captured by value in the lambdas, since they run in responses() after this function has
    // returned.
    const QString text = QStringLiteral("whatever the formula said");
    QTest::newRow("division by zero resets the inputs")
        << Thrower([] { throw EZeroDivide(); }) << InvalidResults << true;
    QTest::newRow("overflow resets the inputs") << Thrower([] { throw EOverflow(); }) << InvalidResults << true;
    QTest::newRow("invalid operation resets the inputs")
        << Thrower([] { throw EInvalidOp(); }) << InvalidResults << true;
    QTest::newRow("underflow resets the inputs")
        << Thrower([] { throw EUnderflow(); }) << InvalidResults << true;
    // Thrown as EMathError itself, so the reset does not hinge on one of the four specific types
    // above.
    QTest::newRow("any arithmetic error resets the inputs")
        << Thrower([text] { throw EMathError(text); }) << InvalidResults << true;
    QTest::newRow("a text that is no number keeps them")
        << Thrower([text] { throw EConvertError(text); }) << Unidentified << false;
    QTest::newRow("a failed download keeps them")
        << Thrower([text] { throw EHttpException(text); }) << Unidentified << false;
    QTest::newRow("the program's own error keeps them")
        << Thrower([text] { throw Exception(text); }) << Unidentified << false;
    QTest::newRow("a standard library error keeps them")
        << Thrower([] { throw std::runtime_error("out of range"); }) << Unidentified << false;
    QTest::newRow("memory running out keeps them") << Thrower([] { throw std::bad_alloc(); }) << Unidentified << false;
}

void tst_ErrorPolicy::responses()
{
    QFETCH(Thrower, failure);
    QFETCH(QString, message);
    QFETCH(bool, reset);
    try {
        // QFAIL is reached only if the callable returns normally, so a row that throws nothing
        // cannot pass.
        failure();
        QFAIL("nothing was thrown");
    } catch (const std::exception &error) {
        // Caught by reference, which keeps the thrown type for ResponseTo to tell apart; a copy
        // would be cut down to std::exception.
        const ErrorResponse response = ResponseTo(error);
        // The error's own text is no message for the user.
        QCOMPARE(response.message, message);
        QCOMPARE(response.resetInputs, reset);
    }
}

MRT_CORE_TEST_MAIN(tst_ErrorPolicy)

#include "tst_error_policy.moc"
