#pragma once

#include "calc/offer.h"

#include <QLineF>
#include <QList>
#include <QLocale>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

#include <vector>

class QFontMetricsF;
class QPainter;
struct OffersComparison;

// What the picture of the offers shows: the cumulative cost of each offer month by month (what
// ending the loan then would have cost), the horizon, each break-even on the curve that catches
// up, and where the rate of an offer fixed for some years changes.
struct OffersChartData
{
    struct Mark
    {
        std::size_t offer = 0;
        int month = 0;
    };

    std::vector<QString> names;
    // None for an offer that cannot be worked out: it has no curve and no name in the legend.
    std::vector<std::vector<Cents>> costs;
    std::vector<Mark> marks;
    std::vector<Mark> rateChanges;
    int horizonMonths = 0;
};

// The picture of a comparison and the figures it was made from.
OffersChartData OffersChartDataOf(const OffersComparison &comparison, const std::vector<OfferFigures> &figures,
                                  int horizonMonths);

// One text of the picture and the box it is drawn in, as wide and high as the text in the font.
struct OffersChartText
{
    QString text;
    QRectF rect;
};

// Where the picture puts everything: the legend above, the amounts up the left with their
// grid lines, the years along the bottom, the curves, the horizon, the squares where rates
// change and the rings of the break-evens with their months, each month where it covers no other
// text or square.
struct OffersChartLayout
{
    struct LegendEntry
    {
        OffersChartText name;
        QRectF swatch;
        std::size_t offer = 0;
    };
    struct Ring
    {
        QPointF centre;
        double radius = 0;
        // Empty where the picture has no room for it clear of the other texts.
        OffersChartText month;
    };

    // Where no offer can be drawn, the line that says so, and nothing else.
    OffersChartText nothing;
    QList<LegendEntry> legend;
    QList<OffersChartText> amounts;
    QList<double> gridLines;
    QList<OffersChartText> years;
    OffersChartText yearsCaption;
    QRectF plot;
    // The horizon's upright line, where it falls within the months drawn.
    QLineF horizon;
    // A curve an offer, in the offers' order; empty where an offer has none.
    QList<QPolygonF> curves;
    QList<Ring> rings;
    // A square on an offer's curve where its rate changes.
    struct RateChange
    {
        QRectF square;
        std::size_t offer = 0;
    };
    QList<RateChange> rateChanges;

    // Every text the picture draws.
    QList<OffersChartText> texts() const;
};

// Lays the picture out in `area` from the measures of the font it is drawn in.
OffersChartLayout LayOutOffersChart(const QFontMetricsF &metrics, const QRectF &area, const OffersChartData &data,
                                    const QLocale &locale);

// One routine draws it, for the window and for the printed page, in the painter's font.
void DrawOffersChart(QPainter &painter, const QRectF &area, const OffersChartData &data, const QLocale &locale);

class TOffersChart : public QWidget
{
    Q_OBJECT

public:
    explicit TOffersChart(const QLocale &locale, QWidget *parent = nullptr);

    void setData(const OffersChartData &data);
    const OffersChartData &data() const { return m_data; }

    // The picture as this widget lays it out at its present size and font.
    OffersChartLayout chartLayout() const;

    // The colour of an offer's curve, also in the legend.
    static QColor colorOf(std::size_t offer);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF chartArea() const;

    QLocale m_locale;
    OffersChartData m_data;
};
