/*
 * Draws each loan offer's cost by month as a line, with a ring where an offer catches up and a
 * dashed line at the horizon. setData stores the figures and asks for a repaint; paintEvent works
 * out scales, legend and axes afresh each time, so a resize needs no extra step. Names, costs and
 * colours share one index per offer, and a Mark refers to its offer by that index. Costs are kept
 * in cents and drawn in dollars.
 */
#include "offers/offers_chart.h"

#include "platform/core/number_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A round step for the amount axis: 1, 2 or 5 times a power of ten.
double NiceStep(double range)
{
    // Aims at about four intervals. A range of 1000 gives raw 250 and power 100; 100 and 200 are
    // too small, so the step is 500. The range must be above zero for the logarithm.
    const double raw = range / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    // Reached when raw exceeds five times the power: a range of 2800 gives raw 700 and a step of
    // 1000.
    return 10 * power;
}

} // namespace

TOffersChart::TOffersChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
{
    setAccessibleName(tr("Cost of each offer over time"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QColor TOffersChart::colorOf(std::size_t offer)
{
    static const QColor colors[] = {QColor(0, 90, 181), QColor(220, 50, 32), QColor(0, 140, 70), QColor(150, 60, 170)};
    // The colours repeat from the fifth offer on.
    return colors[offer % 4];
}

QSize TOffersChart::sizeHint() const
{
    return {460, 300};
}

QSize TOffersChart::minimumSizeHint() const
{
    return {260, 180};
}

void TOffersChart::setData(const std::vector<QString> &names, const std::vector<OfferFigures> &figures,
                           const std::vector<Mark> &breakEvens, int horizonMonths)
{
    m_names = names;
    m_costs.clear();
    // An unsound offer keeps an empty entry. Leaving it out would shift later offers against their
    // names, colours and marks.
    for (const OfferFigures &offer : figures)
        m_costs.push_back(offer.sound() ? offer.costByMonth : std::vector<Cents>());
    m_marks = breakEvens;
    m_horizon = horizonMonths;
    QStringList description;
    for (const Mark &mark : m_marks)
        description << tr("%1 catches up in month %2").arg(m_names[mark.offer], m_locale.toString(mark.month));
    // A screen reader cannot read the painted marks, so they are also given as text.
    setAccessibleDescription(description.join(QStringLiteral("; ")));
    update();
}

void TOffersChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();

    // Starting at 1 keeps at() from dividing by zero when an offer has a cost for month 0 only.
    int months = 1;
    Cents low = 0;
    Cents high = 0;
    bool any = false;
    for (const std::vector<Cents> &costs : m_costs) {
        if (costs.empty())
            continue;
        // Entry 0 is month 0, so 361 costs span 360 months.
        months = std::max(months, int(costs.size()) - 1);
        const auto [least, most] = std::minmax_element(costs.begin(), costs.end());
        // The first offer drawn replaces the initial zeros, so the axis is not forced to include
        // zero.
        low = any ? std::min(low, *least) : *least;
        high = any ? std::max(high, *most) : *most;
        any = true;
    }
    painter.setPen(palette().color(QPalette::Text));
    if (!any) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No offer to draw"));
        return;
    }
    const double step = NiceStep(std::max(1.0, double(high - low) / 100));
    // The ends are rounded outwards to whole steps. Costs from $1,234 to $4,567 give a step of
    // 1000 and an axis from 1000 to 5000. Equal ends are pushed one step apart, since at() divides
    // by their distance.
    const double bottom = std::floor(double(low) / 100 / step) * step;
    const double highest = std::max(bottom + step, std::ceil(double(high) / 100 / step) * step);

    double widest = 0;
    // The half step of tolerance keeps the top amount in the loop despite rounding in the repeated
    // sum.
    for (double amount = bottom; amount <= highest + step / 2; amount += step)
        widest = std::max(widest, metrics.horizontalAdvance(FormatCurrency(m_locale, amount, GeneralDigits, 0)));
    // The legend above, as many lines as the names take; the amounts to the left, the years below.
    double x = 0;
    double legendTop = 0;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_costs[i].empty())
            continue;
        const double nameWidth = metrics.horizontalAdvance(m_names[i]) + 1;
        // A name wider than the whole widget stays on its line if it is the first there; without x
        // > 0 it would leave an empty line above.
        if (x > 0 && x + line + nameWidth > width()) {
            x = 0;
            legendTop += line;
        }
        painter.fillRect(QRectF(x, legendTop + line * 0.3, line * 0.8, line * 0.5), colorOf(i));
        x += line;
        painter.drawText(QRectF(x, legendTop, nameWidth, line), Qt::AlignLeft | Qt::AlignVCenter, m_names[i]);
        x += nameWidth + line;
    }
    const double top = legendTop + line * 2;
    // The two lines kept free below the plot hold the year numbers and their caption.
    const QRectF plot(widest + 12, top, width() - widest - 24, height() - top - line * 2);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    // Turns a month and an amount into a point. Widget y grows downwards, so larger amounts are
    // subtracted from the bottom edge.
    auto at = [&](double month, double dollars) {
        return QPointF(plot.left() + plot.width() * month / months,
                       plot.bottom() - plot.height() * (dollars - bottom) / (highest - bottom));
    };

    const QColor grid = palette().color(QPalette::Mid);
    for (double amount = bottom; amount <= highest + step / 2; amount += step) {
        const QPointF left = at(0, amount);
        painter.setPen(grid);
        painter.drawLine(left, QPointF(plot.right(), left.y()));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(0, left.y() - line / 2, widest + 6, line), Qt::AlignRight | Qt::AlignVCenter,
                         FormatCurrency(m_locale, amount, GeneralDigits, 0));
    }
    // A 360-month axis is labelled every 5 years, a 120-month one every 2.
    const int yearStep = months > 240 ? 5 : months > 96 ? 2 : 1;
    for (int year = 0; year * 12 <= months; year += yearStep) {
        const QPointF foot = at(year * 12, bottom);
        const QString text = m_locale.toString(year);
        const double width = metrics.horizontalAdvance(text);
        painter.drawText(QRectF(foot.x() - width / 2 - 1, plot.bottom() + 2, width + 2, line), Qt::AlignCenter, text);
    }
    const QString years = tr("years");
    painter.drawText(QRectF(plot.left(), plot.bottom() + line, plot.width(), line), Qt::AlignCenter, years);

    // A horizon of zero, or one past the longest offer, gets no line.
    if (m_horizon > 0 && m_horizon <= months) {
        QPen dashed(palette().color(QPalette::Text), 1, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(at(m_horizon, bottom), at(m_horizon, highest));
    }

    for (std::size_t i = 0; i < m_costs.size(); ++i) {
        const std::vector<Cents> &costs = m_costs[i];
        if (costs.empty())
            continue;
        QPainterPath path(at(0, double(costs[0]) / 100));
        for (std::size_t m = 1; m < costs.size(); ++m)
            path.lineTo(at(double(m), double(costs[m]) / 100));
        // A shorter offer runs on level at its final cost to the right edge, so it stays
        // comparable with longer ones.
        if (int(costs.size()) - 1 < months)
            path.lineTo(at(months, double(costs.back()) / 100));
        painter.setPen(QPen(colorOf(i), 2));
        painter.drawPath(path);
    }

    for (const Mark &mark : m_marks) {
        const std::vector<Cents> &costs = m_costs[mark.offer];
        // A month past the offer's last entry takes the final cost, which puts the ring on the
        // level part of the line. The offer must have costs: with an empty vector the index would
        // be -1.
        const double cost = double(costs[std::size_t(std::min(mark.month, int(costs.size()) - 1))]) / 100;
        const QPointF point = at(mark.month, cost);
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(point, line * 0.4, line * 0.4);
        const QString text = tr("month %1").arg(m_locale.toString(mark.month));
        const double width = metrics.horizontalAdvance(text) + 2;
        // Near the right edge the text moves left to end at the plot's border.
        const double left = std::min(point.x() + line * 0.5, plot.right() - width);
        painter.drawText(QRectF(left, point.y() - line * 1.5, width, line), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}
