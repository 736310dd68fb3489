#pragma once

#include "calc/json_reading.h"
#include "calc/offer.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The offers as a file of their own: a JSON object naming its format and version, the horizon
// and up to MaxOffers offers with their fees and, from version 2 on, the years an offer's rate is
// fixed and the rate after them. Keys are English, numbers are JSON numbers and
// dates ISO 8601, whatever the user's regional settings.

inline constexpr int MaxOffers = 4;
inline constexpr int MaxFeesPerOffer = 12;
// The name under "format" that tells an offers file from any other.
inline const QString OffersFormatName = QStringLiteral("mirelton-offers");
// The suffix an offers file takes, without its dot.
inline const QString OffersFileSuffix = QStringLiteral("mrtoffers");
inline constexpr int OffersFormatVersion = 2;
inline constexpr double MaxOfferLoan = 1e9;
inline constexpr double MaxOfferPercent = 100;
inline constexpr double MaxOfferPoints = 20;
inline constexpr double MaxOfferFee = 1e8;
inline constexpr int MaxHorizonYears = 40;
inline constexpr int MaxOfferNameLength = 60;
// Far more than four offers with every fee take; anything longer is no offers file.
inline constexpr qint64 MaxOffersFileBytes = 1 << 20;

struct OffersDocument
{
    std::vector<Offer> offers;
    int horizonYears = 7;
};

// Why offers cannot be read: a sentence about the bytes, or one naming the file.
class EOffersFile : public Exception
{
public:
    using Exception::Exception;
};

QByteArray OffersJson(const OffersDocument &document);
// Throws EOffersFile (a sentence to follow the file's name) for anything but a whole document
// of this version or older whose values all lie in the ranges the window takes.
OffersDocument ParseOffers(const QByteArray &bytes);

// Reads the file; failures throw EOffersFile with a message that names the file. The window
// saves OffersJson through the save routine of the platform layer.
OffersDocument ReadOffersFile(const QString &path);
