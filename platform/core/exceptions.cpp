#include "platform/core/exceptions.h"

Exception::Exception(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

EInvalidOp::EInvalidOp()
    : EMathError(QStringLiteral("Invalid floating point operation"))
{
}

EZeroDivide::EZeroDivide()
    : EMathError(QStringLiteral("Floating point division by zero"))
{
}

EOverflow::EOverflow()
    : EMathError(QStringLiteral("Floating point overflow"))
{
}

EUnderflow::EUnderflow()
    : EMathError(QStringLiteral("Floating point underflow"))
{
}
