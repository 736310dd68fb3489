#pragma once

#include "calc/offer.h"

#include <QLocale>
#include <QWidget>

#include <vector>

// The cumulative cost of each offer month by month (what ending the loan then would have cost),
// the horizon as an upright line, and each break-even as a ring on the curve that catches up.
class TOffersChart : public QWidget
{
    Q_OBJECT

public:
    explicit TOffersChart(const QLocale &locale, QWidget *parent = nullptr);

    struct Mark
    {
        std::size_t offer = 0;
        int month = 0;
    };

    void setData(const std::vector<QString> &names, const std::vector<OfferFigures> &figures,
                 const std::vector<Mark> &breakEvens, int horizonMonths);

    // The colour of an offer's curve, also in the legend.
    static QColor colorOf(std::size_t offer);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLocale m_locale;
    std::vector<QString> m_names;
    std::vector<std::vector<Cents>> m_costs;
    std::vector<Mark> m_marks;
    int m_horizon = 0;
};
