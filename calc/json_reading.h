#pragma once

#include "calc/payment_frequency.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The strict reading the program's own JSON files share: a whole document of a known format and
// version, no key twice, every value of its type and in its range. Each refusal is a sentence
// about the bytes (`where` names the part: "The file", "Offer 2"), to follow the file's name.

class EDocumentFile : public Exception
{
public:
    using Exception::Exception;
};

namespace JsonReading {

// The document's object once it is sound JSON without a key twice, names `format` and has a
// version from 1 to `version`; `notOurs` is the sentence for a file of another kind.
QJsonObject Root(const QByteArray &bytes, const QString &format, int version, const QString &notOurs);

QJsonObject Object(const QJsonValue &value, const QString &where);
double Number(const QJsonObject &object, const QString &key, double low, double high, const QString &where);
int Whole(const QJsonObject &object, const QString &key, int low, int high, const QString &where);
QString Text(const QJsonObject &object, const QString &key, int longest, const QString &where);
bool Flag(const QJsonObject &object, const QString &key, const QString &where);
QDate Date(const QJsonObject &object, const QString &key, const QString &where);
QJsonArray Array(const QJsonObject &object, const QString &key, qsizetype low, qsizetype high, const QString &where);
PaymentFrequency Frequency(const QJsonObject &object, const QString &key, const QString &where);
Compounding CompoundingOf(const QJsonObject &object, const QString &key, const QString &where);
PaymentTiming Timing(const QJsonObject &object, const QString &key, const QString &where);

} // namespace JsonReading
