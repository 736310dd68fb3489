/*
 * Takes JSON bytes apart strictly: the first thing amiss ends the reading with an EDocumentFile
 * whose message is a translated sentence. Root comes first, as it proves the bytes sound, free of
 * repeated keys and of a known format and version, and hands back the top object. The typed
 * readers then take one value each by key, fetching it through Required and checking its type and
 * range before converting it. Choices are matched against the key tables that the writing side
 * uses too. Nothing is filled in by default and no state is kept between calls.
 */
#include "calc/json_reading.h"

#include "calc/loan_choices.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Being noreturn, it lets a function with a result, such as ParseChoice, end on a refusal without
// a return.
[[noreturn]] void Refuse(const QString &reason)
{
    throw EDocumentFile(reason);
}

// The files' keys in the reader's own words, as a message names them; a key not listed is named
// as the file spells it.
const char *const FieldNames[] = {
    QT_TRANSLATE_NOOP("DocumentField", "amortizationMonths"),
    QT_TRANSLATE_NOOP("DocumentField", "amount"),
    QT_TRANSLATE_NOOP("DocumentField", "annualPercent"),
    QT_TRANSLATE_NOOP("DocumentField", "annualPercentAfter"),
    QT_TRANSLATE_NOOP("DocumentField", "balloon"),
    QT_TRANSLATE_NOOP("DocumentField", "compounding"),
    QT_TRANSLATE_NOOP("DocumentField", "date"),
    QT_TRANSLATE_NOOP("DocumentField", "eachPayment"),
    QT_TRANSLATE_NOOP("DocumentField", "eachPaymentFrom"),
    QT_TRANSLATE_NOOP("DocumentField", "extras"),
    QT_TRANSLATE_NOOP("DocumentField", "fees"),
    QT_TRANSLATE_NOOP("DocumentField", "financeCharge"),
    QT_TRANSLATE_NOOP("DocumentField", "financed"),
    QT_TRANSLATE_NOOP("DocumentField", "firstPaymentDate"),
    QT_TRANSLATE_NOOP("DocumentField", "fixedYears"),
    QT_TRANSLATE_NOOP("DocumentField", "frequency"),
    QT_TRANSLATE_NOOP("DocumentField", "horizonYears"),
    QT_TRANSLATE_NOOP("DocumentField", "interestOnlyMonths"),
    QT_TRANSLATE_NOOP("DocumentField", "loanAmount"),
    QT_TRANSLATE_NOOP("DocumentField", "loanDate"),
    QT_TRANSLATE_NOOP("DocumentField", "months"),
    QT_TRANSLATE_NOOP("DocumentField", "name"),
    QT_TRANSLATE_NOOP("DocumentField", "offers"),
    QT_TRANSLATE_NOOP("DocumentField", "oneOff"),
    QT_TRANSLATE_NOOP("DocumentField", "payment"),
    QT_TRANSLATE_NOOP("DocumentField", "pointsPercent"),
    QT_TRANSLATE_NOOP("DocumentField", "rateChanges"),
    QT_TRANSLATE_NOOP("DocumentField", "timing"),
    QT_TRANSLATE_NOOP("DocumentField", "yearly"),
    QT_TRANSLATE_NOOP("DocumentField", "yearlyMonth"),
};

// Searched afresh at each call, so the words follow the translation installed at that moment. A
// key outside the table, such as "version", comes back unchanged.
QString Field(const QString &key)
{
    for (const char *name : FieldNames)
        if (key == QLatin1String(name))
            return QCoreApplication::translate("DocumentField", name);
    return key;
}

QJsonValue Required(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = object.value(key);
    // Only an absent key is undefined. A key given as null passes here and is left to the caller's
    // type check.
    if (value.isUndefined())
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has no \"%2\".").arg(where, Field(key)));
    return value;
}

// A JSON string's text, from its opening quote to its closing one.
QString StringAt(const QByteArray &bytes, qsizetype open, qsizetype close)
{
    // Both quotes are included, so the six bytes of "date" in its quotes give mid(1, 4) below, the
    // bare word.
    const QByteArray quoted = bytes.mid(open, close - open + 1);
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// QJsonDocument keeps only the last of a key given twice, so the bytes it took are scanned
// for them; they are known to be sound JSON, so strings and brackets are all there is to follow.
void RefuseDuplicateKeys(const QByteArray &bytes)
{
    // One bracket still open. The keys are held per level, so two offers in a list may each have a
    // "name", while one offer may not have two.
    struct Level
    {
        bool object = false;
        std::set<QString> keys;
    };
    std::vector<Level> levels;
    // True where the next string would be a key: after an opening brace, or after a comma directly
    // inside an object.
    bool keyNext = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            const qsizetype open = i;
            // A backslash takes the byte after it along, so an escaped quote does not end the
            // string. The loop stops with i on the closing quote, and the outer loop then steps
            // past it.
            for (++i; i < bytes.size() && bytes[i] != '"'; ++i)
                if (bytes[i] == '\\')
                    ++i;
            if (keyNext && !levels.empty()) {
                const QString key = StringAt(bytes, open, i);
                if (!levels.back().keys.insert(key).second)
                    Refuse(QCoreApplication::translate("DocumentFile", "It has the key \"%1\" twice in one object (at byte %2).").arg(Field(key), QString::number(open)));
            }
            // The string after a key is its value; without this reset, {"name": "name"} would be
            // refused as a repeated key.
            keyNext = false;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', {}});
            keyNext = c == '{';
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            // keyNext may still be true here after an empty object. That does no harm, as in sound
            // JSON only a comma or another closing bracket can follow, and the comma sets it anew.
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            // The innermost open bracket decides. In {"a": ["b", "c"], "d": 1} the first comma
            // stands in the list, so "c" is no key; at the second the list is closed and "d" is
            // one.
            keyNext = levels.back().object;
        }
    }
}

// The match is exact, case included. A value that is no string gets the same refusal as an unknown
// word, and that refusal lists every word the table allows.
template <typename Choice, std::size_t N>
Choice ParseChoice(const QJsonObject &object, const QString &key, const std::array<std::pair<Choice, const char *>, N> &keys,
                   const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    for (const auto &[choice, name] : keys)
        if (value.isString() && value.toString() == QLatin1String(name))
            return choice;
    QStringList names;
    for (const auto &[choice, name] : keys)
        names << QStringLiteral("\"") + QLatin1String(name) + QStringLiteral("\"");
    Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is none of %3.").arg(where, Field(key), names.join(QStringLiteral(", "))));
}

} // namespace

namespace JsonReading {

QJsonObject Root(const QByteArray &bytes, const QString &format, int version, const QString &notOurs)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(QCoreApplication::translate("DocumentFile", "It is damaged or cut short (%1 at byte %2).").arg(error.errorString()).arg(error.offset));
    // Must follow the parse, since the scan relies on balanced brackets and closed strings.
    RefuseDuplicateKeys(bytes);
    if (!json.isObject() || json.object().value(QStringLiteral("format")).toString() != format)
        Refuse(notOurs);
    const QJsonObject root = json.object();
    const QJsonValue given = root.value(QStringLiteral("version"));
    // The version has to be a JSON number: 0, 2.5 and "2" in quotes are all refused.
    if (!given.isDouble() || given.toDouble() < 1 || given.toDouble() != std::floor(given.toDouble()))
        Refuse(QCoreApplication::translate("DocumentFile", "It has no version this program knows."));
    // Older versions pass, so a caller whose format has grown must look at the version itself to
    // know which keys to expect.
    if (given.toDouble() > version)
        Refuse(QCoreApplication::translate("DocumentFile", "It was written by a newer version of the program (file version %1; this one reads "
                  "version %2).")
                   .arg(given.toDouble(), 0, 'f', 0)
                   .arg(version));
    return root;
}

// An undefined value is no object either, so a caller may pass value(key) straight in and have a
// missing key refused here.
QJsonObject Object(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        Refuse(QCoreApplication::translate("DocumentFile", "%1 is no JSON object.").arg(where));
    return value.toObject();
}

// Both bounds are allowed values.
double Number(const QJsonObject &object, const QString &key, double low, double high, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isDouble())
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is not a number.").arg(where, Field(key)));
    const double number = value.toDouble();
    // The bounds are printed with up to 12 significant digits, so that 1200000 shows in full; with
    // six it would read 1.2e+06.
    if (!std::isfinite(number) || number < low || number > high)
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" outside %3 to %4.")
                   .arg(where, Field(key), QString::number(low, 'g', 12), QString::number(high, 'g', 12)));
    return number;
}

// 12.0 is taken as 12 and 12.5 is refused. Number has already held the value between two ints, so
// the cast cannot overflow.
int Whole(const QJsonObject &object, const QString &key, int low, int high, const QString &where)
{
    const double number = Number(object, key, low, high, where);
    if (number != std::floor(number))
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is no whole number.").arg(where, Field(key)));
    return int(number);
}

// The length counts UTF-16 units, so a character outside the basic plane counts as two. An empty
// text is accepted.
QString Text(const QJsonObject &object, const QString &key, int longest, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isString())
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is not a text.").arg(where, Field(key)));
    if (value.toString().size() > longest)
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is no name of at most %3 characters.").arg(where, Field(key)).arg(longest));
    return value.toString();
}

// Numbers do not stand in for a flag: 0 and 1 are refused.
bool Flag(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isBool())
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is neither true nor false.").arg(where, Field(key)));
    return value.toBool();
}

// The calendar is checked as well as the form: 2023-02-29 is refused, 2024-02-29 taken.
QDate Date(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !date.isValid() || date.year() < 1900 || date.year() > 9999)
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is no date from 1900 to 9999.").arg(where, Field(key)));
    return date;
}

// Only the number of items is checked, both bounds included; the items are the caller's to check.
// Even with a low of 0 the key must be there, if only with an empty list.
QJsonArray Array(const QJsonObject &object, const QString &key, qsizetype low, qsizetype high, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isArray() || value.toArray().size() < low || value.toArray().size() > high)
        Refuse(QCoreApplication::translate("DocumentFile", "%1 has a \"%2\" that is no list of %3 to %4.").arg(where, Field(key)).arg(low).arg(high));
    return value.toArray();
}

// The table passed in fixes the enum that ParseChoice returns; the next two readers work the same
// way.
PaymentFrequency Frequency(const QJsonObject &object, const QString &key, const QString &where)
{
    return ParseChoice(object, key, FrequencyKeys, where);
}

Compounding CompoundingOf(const QJsonObject &object, const QString &key, const QString &where)
{
    return ParseChoice(object, key, CompoundingKeys, where);
}

PaymentTiming Timing(const QJsonObject &object, const QString &key, const QString &where)
{
    return ParseChoice(object, key, TimingKeys, where);
}

// For display only: on Windows the slashes become backslashes.
QString Named(const QString &path)
{
    return QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
}

} // namespace JsonReading
