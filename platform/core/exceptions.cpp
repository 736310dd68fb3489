/*
 * Builds the exception objects: each message is kept as a QString for display and as UTF-8 bytes,
 * so that the pointer from what() stays valid as long as the exception itself.
 */
#include "platform/core/exceptions.h"

#include <QCoreApplication>

Exception::Exception(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

EInvalidOp::EInvalidOp()
    : EMathError(QCoreApplication::translate("EMathError", "Invalid floating point operation"))
{
}

EZeroDivide::EZeroDivide()
    : EMathError(QCoreApplication::translate("EMathError", "Floating point division by zero"))
{
}

EOverflow::EOverflow()
    : EMathError(QCoreApplication::translate("EMathError", "Floating point overflow"))
{
}

EUnderflow::EUnderflow()
    : EMathError(QCoreApplication::translate("EMathError", "Floating point underflow"))
{
}
