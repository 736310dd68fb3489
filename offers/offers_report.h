#pragma once

#include "offers/core/offers_comparison.h"
#include "offers/offers_chart.h"
#include "platform/core/clock.h"
#include "platform/print/report.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <functional>

// The comparison on paper: a title with the horizon, a line a figure with the offers in
// columns, the break-evens beneath, the picture of the costs as the window draws it, and a footer with the program's name and version, the
// print date and the page number.
class TQROffers
{
public:
    explicit TQROffers(Clock clock);
    TQROffers(const TQROffers &) = delete;
    TQROffers &operator=(const TQROffers &) = delete;

    void setData(const OffersComparison &comparison, const OffersChartData &chart, int horizonYears,
                 const QLocale &locale);

    TQuickRep Rep;

private:
    bool RepNeedData();

    ReportLabel *lblSubtitle;
    std::array<ReportLabel *, 4> lblName{};
    // The offers' own names, a line each, where they have one: a column heading is too narrow.
    std::array<ReportLabel *, 4> lblOwnName{};
    ReportLabel *lblCaption;
    ReportLabel *lblBreakEven;
    std::array<ReportLabel *, 4> lblValue{};
    ReportLabel *lblPage;

    OffersComparison m_comparison;
    OffersChartData m_chart;
    std::size_t ReportRow = 0;
    int PageNumber = 0;
};
