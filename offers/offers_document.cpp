/*
 * Turns the offers and their horizon into indented JSON and back again, accepting only a file that
 * is right in every field it reads. Reading goes down in steps: ReadOffersFile bounds the size,
 * ParseOffers checks the JSON, its format and its version, and ParseOffer and ParseFee take the
 * fields through small readers that check type and range. A failure ends in Refuse, which throws
 * EOffersFile, so a caller gets a whole document or none. The `where` handed down the chain begins
 * each reader's message. One pair of tables names the choices for both writing and reading.
 */
#include "offers/offers_document.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

const QString FormatName = QStringLiteral("mirelton-offers");

// Being noreturn, it lets a function such as ParseChoice end in a call to it without returning a
// value.
[[noreturn]] void Refuse(const QString &reason)
{
    throw EOffersFile(reason);
}

// A key that is present but null passes here, since null is not undefined; the type check of the
// reader that called refuses it then.
QJsonValue Required(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has no \"%2\".").arg(where, key));
    return value;
}

// Both bounds are allowed values, so a rate of 0 passes with a low of 0. A number written as a
// text, such as "5", is refused and not converted.
double Number(const QJsonObject &object, const QString &key, double low, double high, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isDouble())
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is not a number.").arg(where, key));
    const double number = value.toDouble();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(number) || number < low || number > high)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" outside %3 to %4.")
                   .arg(where, key, QString::number(low, 'g', 12), QString::number(high, 'g', 12)));
    return number;
}

// Number's range check comes first and its bounds are ints here, so the cast at the end cannot
// overflow. 360 and 360.0 both pass, while 360.5 differs from its floor of 360 and is refused.
int Whole(const QJsonObject &object, const QString &key, int low, int high, const QString &where)
{
    const double number = Number(object, key, low, high, where);
    if (number != std::floor(number))
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is no whole number.").arg(where, key));
    return int(number);
}

QString Text(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    // Tested before the length, since toString() gives an empty text for any other type, which
    // would pass as a name; a name that really is empty is accepted.
    if (!value.isString())
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is not a text.").arg(where, key));
    if (value.toString().size() > MaxOfferNameLength)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is no name of at most %3 characters.")
                   .arg(where, key).arg(MaxOfferNameLength));
    return value.toString();
}

bool Flag(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isBool())
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is neither true nor false.").arg(where, key));
    return value.toBool();
}

QDate Date(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    // A value that is no string gives an empty text and so no valid date. A day the calendar
    // lacks, such as 2023-02-29, is refused in the same way.
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !date.isValid() || date.year() < 1900 || date.year() > 9999)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is no date from 1900 to 9999.").arg(where, key));
    return date;
}

QJsonObject Object(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        Refuse(QCoreApplication::translate("OffersDocument", "%1 is no JSON object.").arg(where));
    return value.toObject();
}

QJsonArray Array(const QJsonObject &object, const QString &key, qsizetype low, qsizetype high, const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    if (!value.isArray() || value.toArray().size() < low || value.toArray().size() > high)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is no list of %3 to %4.").arg(where, key).arg(low).arg(high));
    return value.toArray();
}

// A JSON string's text, from its opening quote to its closing one.
QString StringAt(const QByteArray &bytes, qsizetype open, qsizetype close)
{
    const QByteArray quoted = bytes.mid(open, close - open + 1);
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// QJsonDocument keeps only the last of a key given twice, so the bytes it took are scanned
// for them; they are known to be sound JSON, so strings and brackets are all there is to follow.
void RefuseDuplicateKeys(const QByteArray &bytes)
{
    struct Level
    {
        bool object = false;
        std::set<QString> keys;
    };
    std::vector<Level> levels;
    // True only where the next string is a key: after an opening brace, or after a comma directly
    // inside an object.
    bool keyNext = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            const qsizetype open = i;
            // Skips to the closing quote, stepping over the byte after each backslash so that an
            // escaped quote does not end the string. Brackets and commas within texts are thus
            // never seen by the tests below.
            for (++i; i < bytes.size() && bytes[i] != '"'; ++i)
                if (bytes[i] == '\\')
                    ++i;
            if (keyNext && !levels.empty()) {
                const QString key = StringAt(bytes, open, i);
                // The keys are held per object, so "name" may stand in every offer and fee but
                // only once in each.
                if (!levels.back().keys.insert(key).second)
                    Refuse(QCoreApplication::translate("OffersDocument", "It has the key \"%1\" twice in one object (at byte %2).")
                               .arg(key)
                               .arg(open));
            }
            // What follows the key is its value: in {"name":"name"} the second string must not be
            // taken for a key.
            keyNext = false;
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '{', {}});
            keyNext = c == '{';
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            // With {"a":[1,"a"],"b":2} the comma in the list leaves this false, and the one after
            // the list, back at the outer level, makes it true for "b".
            keyNext = levels.back().object;
        }
    }
}

// The file's names of the choices, apart from the names the window shows.
const std::pair<PaymentFrequency, const char *> FrequencyKeys[] = {
    {PaymentFrequency::Monthly, "monthly"},
    {PaymentFrequency::Weekly, "weekly"},
    {PaymentFrequency::Biweekly, "biweekly"},
    {PaymentFrequency::SemiMonthly, "semimonthly"},
    {PaymentFrequency::Quarterly, "quarterly"},
    {PaymentFrequency::Yearly, "yearly"},
    {PaymentFrequency::AcceleratedBiweekly, "accelerated biweekly"},
    {PaymentFrequency::AcceleratedWeekly, "accelerated weekly"},
};
// Saved files hold these spellings, so changing one makes files that use it refused. A choice
// without an entry would be written as an empty text, which ParseChoice does not accept.
const std::pair<Compounding, const char *> CompoundingKeys[] = {
    {Compounding::WithEachPayment, "with each payment"},
    {Compounding::Monthly, "monthly"},
    {Compounding::SemiAnnually, "semiannually"},
    {Compounding::Annually, "annually"},
};

// Compares exactly, capitals included, and returns the first match. The table's type and length
// are deduced, so the same code serves both tables and the message lists whichever names that
// table holds.
template <typename Choice, std::size_t N>
Choice ParseChoice(const QJsonObject &object, const QString &key, const std::pair<Choice, const char *> (&keys)[N],
                   const QString &where)
{
    const QJsonValue value = Required(object, key, where);
    for (const auto &[choice, name] : keys)
        if (value.isString() && value.toString() == QLatin1String(name))
            return choice;
    QStringList names;
    for (const auto &[choice, name] : keys)
        names << QStringLiteral("\"") + QLatin1String(name) + QStringLiteral("\"");
    Refuse(QCoreApplication::translate("OffersDocument", "%1 has a \"%2\" that is none of %3.").arg(where, key, names.join(QStringLiteral(", "))));
}

template <typename Choice, std::size_t N>
QString ChoiceKey(Choice choice, const std::pair<Choice, const char *> (&keys)[N])
{
    for (const auto &[each, name] : keys)
        if (each == choice)
            return QLatin1String(name);
    return QString();
}

OfferFee ParseFee(const QJsonValue &value, const QString &where)
{
    const QJsonObject object = Object(value, where);
    OfferFee fee;
    fee.name = Text(object, QStringLiteral("name"), where);
    fee.amount = Number(object, QStringLiteral("amount"), 0, MaxOfferFee, where);
    fee.financed = Flag(object, QStringLiteral("financed"), where);
    fee.financeCharge = Flag(object, QStringLiteral("financeCharge"), where);
    return fee;
}

Offer ParseOffer(const QJsonValue &value, const QString &where)
{
    const QJsonObject object = Object(value, where);
    Offer offer;
    offer.name = Text(object, QStringLiteral("name"), where);
    offer.loanAmount = Number(object, QStringLiteral("loanAmount"), 0.01, MaxOfferLoan, where);
    offer.annualPercent = Number(object, QStringLiteral("annualPercent"), 0, MaxOfferPercent, where);
    offer.months = Whole(object, QStringLiteral("months"), 1, MaxScheduleMonths, where);
    offer.frequency = ParseChoice(object, QStringLiteral("frequency"), FrequencyKeys, where);
    offer.compounding = ParseChoice(object, QStringLiteral("compounding"), CompoundingKeys, where);
    offer.pointsPercent = Number(object, QStringLiteral("pointsPercent"), 0, MaxOfferPoints, where);
    offer.loanDate = Date(object, QStringLiteral("loanDate"), where);
    offer.firstDate = Date(object, QStringLiteral("firstPaymentDate"), where);
    // A first payment on the loan's own date is accepted.
    if (offer.firstDate < offer.loanDate)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has its first payment before the loan's date.").arg(where));
    const QJsonArray fees = Array(object, QStringLiteral("fees"), 0, MaxFeesPerOffer, where);
    // This `where` ends in a comma because the reader's message goes on after it: "Offer 2, fee 1,
    // has no "amount"." Numbers count from 1.
    for (qsizetype i = 0; i < fees.size(); ++i)
        offer.fees.push_back(ParseFee(fees.at(i), QCoreApplication::translate("OffersDocument", "%1, fee %2,").arg(where).arg(i + 1)));
    return offer;
}

QJsonObject FeeJson(const OfferFee &fee)
{
    return {{QStringLiteral("name"), fee.name},
            {QStringLiteral("amount"), fee.amount},
            {QStringLiteral("financed"), fee.financed},
            {QStringLiteral("financeCharge"), fee.financeCharge}};
}

QJsonObject OfferJson(const Offer &offer)
{
    QJsonArray fees;
    for (const OfferFee &fee : offer.fees)
        fees.append(FeeJson(fee));
    return {{QStringLiteral("name"), offer.name},
            {QStringLiteral("loanAmount"), offer.loanAmount},
            {QStringLiteral("annualPercent"), offer.annualPercent},
            {QStringLiteral("months"), offer.months},
            {QStringLiteral("frequency"), FrequencyKey(offer.frequency)},
            {QStringLiteral("compounding"), CompoundingKey(offer.compounding)},
            {QStringLiteral("pointsPercent"), offer.pointsPercent},
            {QStringLiteral("loanDate"), offer.loanDate.toString(Qt::ISODate)},
            {QStringLiteral("firstPaymentDate"), offer.firstDate.toString(Qt::ISODate)},
            {QStringLiteral("fees"), fees}};
}

QString Named(const QString &path)
{
    return QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
}

} // namespace

QString FrequencyKey(PaymentFrequency frequency)
{
    return ChoiceKey(frequency, FrequencyKeys);
}

QString CompoundingKey(Compounding compounding)
{
    return ChoiceKey(compounding, CompoundingKeys);
}

// The same offers give the same bytes: QJsonObject keeps its keys sorted, whatever order they are
// listed in here. The window relies on that when it compares two of these texts to tell whether
// anything changed.
QByteArray OffersJson(const OffersDocument &document)
{
    QJsonArray offers;
    for (const Offer &offer : document.offers)
        offers.append(OfferJson(offer));
    const QJsonObject root{{QStringLiteral("format"), FormatName},
                           {QStringLiteral("version"), OffersFormatVersion},
                           {QStringLiteral("horizonYears"), document.horizonYears},
                           {QStringLiteral("offers"), offers}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

OffersDocument ParseOffers(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    // Comes first because RefuseDuplicateKeys follows quotes and brackets only and needs JSON
    // already known to be sound.
    if (error.error != QJsonParseError::NoError)
        Refuse(QCoreApplication::translate("OffersDocument", "It is damaged or cut short (%1 at byte %2).").arg(error.errorString()).arg(error.offset));
    RefuseDuplicateKeys(bytes);
    if (!json.isObject() || json.object().value(QStringLiteral("format")).toString() != FormatName)
        Refuse(QCoreApplication::translate("OffersDocument", "It is no file of offers."));
    const QJsonObject root = json.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        Refuse(QCoreApplication::translate("OffersDocument", "It has no version this program knows."));
    // Tested before any offer is read, so a newer file is reported as newer and not as lacking
    // something this version expects.
    if (version.toDouble() > OffersFormatVersion)
        Refuse(QCoreApplication::translate("OffersDocument", "It was written by a newer version of the program (file version %1; this one reads "
                              "version %2).")
                   .arg(version.toDouble(), 0, 'f', 0)
                   .arg(OffersFormatVersion));
    const QString file = QCoreApplication::translate("OffersDocument", "The file");
    OffersDocument document;
    document.horizonYears = Whole(root, QStringLiteral("horizonYears"), 1, MaxHorizonYears, file);
    const QJsonArray offers = Array(root, QStringLiteral("offers"), 1, MaxOffers, file);
    for (qsizetype i = 0; i < offers.size(); ++i)
        document.offers.push_back(ParseOffer(offers.at(i), QCoreApplication::translate("OffersDocument", "Offer %1").arg(i + 1)));
    return document;
}

OffersDocument ReadOffersFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(Named(path) + QCoreApplication::translate("OffersDocument", " cannot be read: ") + file.errorString());
    if (file.size() > MaxOffersFileBytes)
        Refuse(Named(path) + QCoreApplication::translate("OffersDocument", " cannot be opened as offers: it is far too large for a file of offers."));
    // Bounded as well, since a file can grow after its size was asked.
    const QByteArray bytes = file.read(MaxOffersFileBytes + 1);
    try {
        return ParseOffers(bytes);
    } catch (const EOffersFile &error) {
        // ParseOffers knows no path, so its reason is thrown again with the file's name in front.
        // It stays an EOffersFile, the one type a caller has to catch.
        Refuse(Named(path) + QCoreApplication::translate("OffersDocument", " cannot be opened as offers: ") + error.message());
    }
}
