/*
 * Turns a set of offers into indented JSON and back. Writing goes from the document through each
 * offer to its fees. Reading takes the same path with every value checked on the way, so a caller
 * gets a whole document or an exception, never a half-filled one. The text naming the place
 * ("Offer 2, fee 1,") is handed down from level to level so that a refusal can say where it arose.
 * The keys written and the keys read must stay the same.
 */
#include "offers/core/offers_document.h"

#include "calc/json_reading.h"
#include "calc/loan_choices.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

using namespace JsonReading;

// Being noreturn, it lets ParseOffers end in its catch block without returning a value.
[[noreturn]] void Refuse(const QString &reason)
{
    throw EOffersFile(reason);
}

OfferFee ParseFee(const QJsonValue &value, const QString &where)
{
    const QJsonObject object = Object(value, where);
    OfferFee fee;
    fee.name = Text(object, QStringLiteral("name"), MaxOfferNameLength, where);
    fee.amount = Number(object, QStringLiteral("amount"), 0, MaxOfferFee, where);
    fee.financed = Flag(object, QStringLiteral("financed"), where);
    fee.financeCharge = Flag(object, QStringLiteral("financeCharge"), where);
    return fee;
}

// Version 1 knew only offers whose rate is fixed for the term.
Offer ParseOffer(const QJsonValue &value, int version, const QString &where)
{
    const QJsonObject object = Object(value, where);
    Offer offer;
    offer.name = Text(object, QStringLiteral("name"), MaxOfferNameLength, where);
    // The least amount is one cent, so a loan of zero is refused, while a rate, points or a fee of
    // zero is accepted.
    offer.loanAmount = Number(object, QStringLiteral("loanAmount"), 0.01, MaxOfferLoan, where);
    offer.annualPercent = Number(object, QStringLiteral("annualPercent"), 0, MaxOfferPercent, where);
    offer.months = Whole(object, QStringLiteral("months"), 1, MaxScheduleMonths, where);
    offer.frequency = Frequency(object, QStringLiteral("frequency"), where);
    offer.compounding = CompoundingOf(object, QStringLiteral("compounding"), where);
    offer.pointsPercent = Number(object, QStringLiteral("pointsPercent"), 0, MaxOfferPoints, where);
    offer.loanDate = Date(object, QStringLiteral("loanDate"), where);
    offer.firstDate = Date(object, QStringLiteral("firstPaymentDate"), where);
    // A first payment on the loan's own date passes; only an earlier one is refused.
    if (offer.firstDate < offer.loanDate)
        Refuse(QCoreApplication::translate("OffersDocument", "%1 has its first payment before the loan's date.").arg(where));
    // For a version 1 file both fields keep the values a new Offer starts with, as the file has no
    // keys for them.
    if (version >= 2) {
        offer.fixedYears = Whole(object, QStringLiteral("fixedYears"), 0, MaxScheduleMonths / 12, where);
        offer.thenPercent = Number(object, QStringLiteral("annualPercentAfter"), 0, MaxOfferPercent, where);
        // The rate must change before the term ends: 5 fixed years with 60 months are refused (60
        // >= 60), with 61 months accepted. 0 years passes for any term, as months is at least 1.
        if (offer.fixedYears * 12 >= offer.months)
            Refuse(QCoreApplication::translate("OffersDocument", "%1 has its rate fixed for as long as its term or longer.")
                       .arg(where));
    }
    const QJsonArray fees = Array(object, QStringLiteral("fees"), 0, MaxFeesPerOffer, where);
    // People count from 1, hence i + 1. The text ends in a comma because the rest of the sentence
    // follows it.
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
    // Both fixed-rate keys are written even when fixedYears is 0, since the version written is 2
    // and ParseOffer asks for them from that version on.
    return {{QStringLiteral("name"), offer.name},
            {QStringLiteral("loanAmount"), offer.loanAmount},
            {QStringLiteral("annualPercent"), offer.annualPercent},
            {QStringLiteral("months"), offer.months},
            {QStringLiteral("frequency"), FrequencyKey(offer.frequency)},
            {QStringLiteral("compounding"), CompoundingKey(offer.compounding)},
            {QStringLiteral("pointsPercent"), offer.pointsPercent},
            {QStringLiteral("loanDate"), offer.loanDate.toString(Qt::ISODate)},
            {QStringLiteral("firstPaymentDate"), offer.firstDate.toString(Qt::ISODate)},
            {QStringLiteral("fixedYears"), offer.fixedYears},
            {QStringLiteral("annualPercentAfter"), offer.thenPercent},
            {QStringLiteral("fees"), fees}};
}

} // namespace

QByteArray OffersJson(const OffersDocument &document)
{
    // Nothing is checked here. For ParseOffers to take the result back, the document needs one to
    // MaxOffers offers with their values in the ranges it reads.
    QJsonArray offers;
    for (const Offer &offer : document.offers)
        offers.append(OfferJson(offer));
    const QJsonObject root{{QStringLiteral("format"), OffersFormatName},
                           {QStringLiteral("version"), OffersFormatVersion},
                           {QStringLiteral("horizonYears"), document.horizonYears},
                           {QStringLiteral("offers"), offers}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

OffersDocument ParseOffers(const QByteArray &bytes)
{
    try {
        const QJsonObject root = Root(bytes, OffersFormatName, OffersFormatVersion,
                                      QCoreApplication::translate("OffersDocument", "It is no file of offers."));
        const QString file = QCoreApplication::translate("OffersDocument", "The file");
        // The version decides which keys ParseOffer looks for, so it is read before any offer.
        const int version = root.value(QStringLiteral("version")).toInt();
        OffersDocument document;
        document.horizonYears = Whole(root, QStringLiteral("horizonYears"), 1, MaxHorizonYears, file);
        const QJsonArray offers = Array(root, QStringLiteral("offers"), 1, MaxOffers, file);
        for (qsizetype i = 0; i < offers.size(); ++i)
            document.offers.push_back(
                ParseOffer(offers.at(i), version, QCoreApplication::translate("OffersDocument", "Offer %1").arg(i + 1)));
        return document;
    } catch (const EDocumentFile &error) {
        // Callers then have one exception type to catch. What ParseOffer refuses itself is an
        // EOffersFile already and passes this handler untouched.
        Refuse(error.message());
    }
}

OffersDocument ReadOffersFile(const QString &path)
{
    // The third text leaves its end open for a reason. The sentences ParseOffers throws fit there
    // because they stand alone and do not name the file.
    const FileRefusals refusals{
        QCoreApplication::translate("OffersDocument", "The file %1 cannot be read: %2."),
        QCoreApplication::translate("OffersDocument", "The file %1 cannot be opened as offers. It is far too large for a file of offers."),
        QCoreApplication::translate("OffersDocument", "The file %1 cannot be opened as offers. %2")};
    return ReadFile<EOffersFile>(path, MaxOffersFileBytes, refusals, ParseOffers);
}
