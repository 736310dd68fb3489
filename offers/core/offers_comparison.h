#pragma once

#include "calc/offer.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The offers side by side as texts: a row a figure, a column an offer, in the locale's forms
// for the window and the printed page, and as plain numbers for CSV; the same rounded values
// in both. Beneath them, for each pair, when the offer that costs more at the start catches up.

// The rate by which the lowest-priced offer is marked.
enum class MarkingRate
{
    Apr,
    Aprc,
};

// The region's own: the APRC where its lenders quote it.
MarkingRate DefaultMarkingRate(const QLocale &locale);

struct ComparisonRow
{
    QString caption;
    QString key; // the row's name in CSV
    std::vector<QString> shown;
    std::vector<QString> plain;
};

struct OffersComparison
{
    std::vector<QString> names;
    // The names in CSV: an offer without a name of its own is "Offer n" in English there.
    std::vector<QString> csvNames;
    std::vector<ComparisonRow> rows;
    // The offers that cost least after the horizon: all of them where several cost the same.
    std::vector<std::size_t> cheapest;
    int costRow = -1; // the row of the cost over the horizon
    // The offers whose rate chosen to mark them is lowest as shown, and that rate's row.
    std::vector<std::size_t> lowestRate;
    int rateRow = -1;
    int lowestRateRow = -1; // the row that marks them

    bool isCheapest(std::size_t offer) const;
    bool hasLowestRate(std::size_t offer) const;
    std::vector<BreakEven> pairs; // of the sound offers
    std::vector<QString> breakEvens; // one sentence a pair
    std::vector<QStringList> breakEvenRecords; // dearer, other, month, "never" or "same"
};

// The name an offer goes by: its own, or "Offer n" when it has none.
QString OfferDisplayName(const Offer &offer, std::size_t index);

// The lowest rate is marked by `markedBy`, by the region's own where none is given.
OffersComparison CompareOffers(const std::vector<Offer> &offers, const std::vector<OfferFigures> &figures,
                               int horizonYears, const QLocale &locale,
                               std::optional<MarkingRate> markedBy = std::nullopt);

// The comparison as CSV: a header of the offers' names, a record a row, then the break-evens.
QByteArray ComparisonCsv(const OffersComparison &comparison);

// "4 years 5 months", "7 years", "11 months", in the case a span takes after "after".
QString YearsAndMonthsText(int months);
