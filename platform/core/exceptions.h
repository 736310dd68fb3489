#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Failures travel as exceptions; the application object hands every one that escapes an event
// handler to the installed handler, which tells the arithmetic family apart from the rest.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

class EMathError : public Exception
{
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError
{
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError
{
public:
    EZeroDivide();
};

class EOverflow : public EMathError
{
public:
    EOverflow();
};

class EUnderflow : public EMathError
{
public:
    EUnderflow();
};

// A text that is no number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A failure of the HTTP client itself, such as a request while one is under way.
class EHttpException : public Exception
{
public:
    using Exception::Exception;
};
