#pragma once

#include "calc/payment_frequency.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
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

// A file's name as a refusal quotes it.
QString Named(const QString &path);

// What a reader says of a file it does not take, each sentence with the file's name as %1.
struct FileRefusals
{
    QString unreadable; // %2: why the file cannot be read
    QString tooLarge;
    QString notTaken; // %2: the refusal of its bytes
};

// The bytes of the file at `path`, at most `most` of them, handed to `parse`; a file that cannot
// be read, is too large or whose bytes `parse` refuses is refused by an `Error` naming it.
template <typename Error, typename Parse>
auto ReadFile(const QString &path, qint64 most, const FileRefusals &refusals, Parse parse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(refusals.unreadable.arg(Named(path), file.errorString()));
    if (file.size() > most)
        throw Error(refusals.tooLarge.arg(Named(path)));
    const QByteArray bytes = file.read(most + 1);
    try {
        return parse(bytes);
    } catch (const Error &error) {
        throw Error(refusals.notTaken.arg(Named(path), error.message()));
    }
}

} // namespace JsonReading
