// The errors the program raises. Handlers let them travel; the application shows them.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that should have been a number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A file operation that failed; the message is the system's own description.
class EInOutError : public Exception
{
public:
    using Exception::Exception;
};

// "'<text>' is not a valid integer value", for text that should have been a whole number.
EConvertError NotAnInteger(const QString &text);

// Reads a whole number: optional leading blanks, an optional sign, decimal digits, within 32 bits.
// Anything else raises NotAnInteger(text).
int StrToInt(const QString &text);

// The text an error box shows: a full stop is added unless the message ends in one (or in a lower code).
QString ErrorBoxText(const QString &message);

} // namespace platform
