/*
 * Draws the cost of each offer over the months as a curve, with break-even months ringed and rate
 * changes marked by squares. The work has three stages: the comparison's results become plain
 * chart data, a layout computes every position from font metrics and an area, and the drawing only
 * paints that layout. The layout can therefore be examined without painting, and the drawing works
 * on any painter. An offer keeps its index through all stages, and its name, costs, curve and
 * colour are found by it, so an offer without costs keeps an empty place.
 */
#include "offers/offers_chart.h"

#include "offers/core/offers_comparison.h"
#include "platform/core/number_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A round step for the amount axis: 1, 2 or 5 times a power of ten.
double NiceStep(double range)
{
    // Aims at about four steps. For a range of 1000, raw is 250 and power 100; 100 and 200 are too
    // small, so the step is 500. The range must be above zero for the logarithm, which AmountScale
    // sees to by passing at least 1.
    const double raw = range / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    // Reached when raw lies above five times the power: for raw 60 the candidates 10, 20 and 50
    // all fall short, and the step is 100.
    return 10 * power;
}

// The box a text takes in the font: its advance, or its ink where that is wider.
OffersChartText TextAt(const QFontMetricsF &metrics, const QString &text, double left, double top)
{
    const double width = std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()));
    return {text, QRectF(left, top, width, metrics.height())};
}

QString AmountText(const QLocale &locale, double amount)
{
    return FormatCurrency(locale, amount, GeneralDigits, 0);
}

// The amounts the axis runs over, in whole steps around the lowest and the highest cost.
struct AmountScale
{
    double bottom = 0;
    double top = 1;
    double step = 1;

    // Costs from 1200 to 9800 give a step of 5000 and an axis from 0 to 10000. stepAtLeast lets
    // the layout ask for a coarser axis than the range alone would give.
    AmountScale(double low, double high, double stepAtLeast)
        : step(std::max(stepAtLeast, NiceStep(std::max(1.0, high - low))))
    {
        bottom = std::floor(low / step) * step;
        // At least one step high even when all costs are equal, because positions are divided by
        // top minus bottom.
        top = std::max(bottom + step, std::ceil(high / step) * step);
    }
    // Rounded, since the quotient of two doubles can lie just under the whole number and a plain
    // cast would lose a step.
    int steps() const { return int(std::lround((top - bottom) / step)); }
};

// Names a line each as long as the width allows, from the left, each after its colour.
double LayOutLegend(OffersChartLayout &layout, const QFontMetricsF &metrics, const QRectF &area,
                    const OffersChartData &data)
{
    const double line = metrics.height();
    double x = area.left();
    double top = area.top();
    bool any = false;
    for (std::size_t i = 0; i < data.names.size(); ++i) {
        // An offer without costs has no curve and gets no entry, but i still counts it, so the
        // others keep their colours.
        if (data.costs[i].empty())
            continue;
        OffersChartText name = TextAt(metrics, data.names[i], 0, 0);
        // The first test keeps a name wider than the whole area on the line it starts; otherwise
        // it would move down and leave an empty line above it.
        if (x > area.left() && x + line + name.rect.width() > area.right()) {
            x = area.left();
            top += line;
        }
        const QRectF swatch(x, top + line * 0.25, line * 0.8, line * 0.5);
        name.rect.moveTopLeft(QPointF(x + line, top));
        layout.legend.append({name, swatch, i});
        x = name.rect.right() + line;
        any = true;
    }
    // Returns where the legend ends, so the plot can begin below it; without entries it takes no
    // height.
    return any ? top + line : area.top();
}

// A ring's month beside it where it covers no other text: just above or below on either side,
// else as near as the picture has room, further up or down, then further along; none where the
// picture is too small for it.
std::optional<QRectF> PlaceMonth(const QPointF &centre, double radius, QSizeF size, const QRectF &plot, const QList<QRectF> &taken,
                  double line)
{
    auto free = [&](const QRectF &box) {
        return box.top() >= plot.top() && box.bottom() <= plot.bottom() && box.left() >= plot.left()
               && box.right() <= plot.right()
               && std::none_of(taken.begin(), taken.end(), [&box](const QRectF &other) { return box.intersects(other); });
    };
    auto at = [&](double left, double top) {
        // std::clamp needs a lower bound not above the upper one, hence the inner max. A text
        // wider than the plot then starts at the left edge and is turned down by free for sticking
        // out on the right.
        return QRectF(QPointF(std::clamp(left, plot.left() + 2, std::max(plot.left() + 2, plot.right() - size.width())), top), size);
    };
    // The nearest places come first: above before below, right before left, then half a line
    // further away, and only after the full height a line further along. With a line of 20, the
    // first box above spans 30 to 10 over the centre and so clears a ring of radius 8.
    const int steps = int(plot.width() / line) + 1;
    for (int along = 0; along <= steps; ++along)
        for (double away = 0; away <= plot.height(); away += line / 2)
            for (const double top : {centre.y() - line * 1.5 - away, centre.y() + line * 0.5 + away})
                for (const double sign : {1.0, -1.0}) {
                    const double right = centre.x() + radius + 2 + along * line;
                    const double left = centre.x() - radius - 2 - size.width() - along * line;
                    if (const QRectF box = at(sign > 0 ? right : left, top); free(box))
                        return box;
                }
    return std::nullopt;
}

} // namespace

OffersChartData OffersChartDataOf(const OffersComparison &comparison, const std::vector<OfferFigures> &figures,
                                  int horizonMonths)
{
    OffersChartData data;
    data.names = comparison.names;
    // An offer that is not sound gets an empty list and not none at all, so that costs keeps the
    // same indices as names.
    for (const OfferFigures &offer : figures)
        data.costs.push_back(offer.sound() ? offer.costByMonth : std::vector<Cents>());
    // A pair that never breaks even has no month and gets no mark. The mark belongs to the dearer
    // offer, the one whose curve is ringed.
    for (const BreakEven &pair : comparison.pairs)
        if (pair.month)
            data.marks.push_back({pair.dearer, *pair.month});
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (figures[i].sound() && figures[i].changeMonth > 0)
            data.rateChanges.push_back({i, figures[i].changeMonth});
    data.horizonMonths = horizonMonths;
    return data;
}

// Leaves out texts that are empty because they are not shown. LayOutOffersChart calls this before
// it adds the rings, to learn which places are already taken.
QList<OffersChartText> OffersChartLayout::texts() const
{
    QList<OffersChartText> all;
    if (!nothing.text.isEmpty())
        all.append(nothing);
    for (const LegendEntry &entry : legend)
        all.append(entry.name);
    all << amounts << years;
    if (!yearsCaption.text.isEmpty())
        all.append(yearsCaption);
    for (const Ring &ring : rings)
        if (!ring.month.text.isEmpty())
            all.append(ring.month);
    return all;
}

OffersChartLayout LayOutOffersChart(const QFontMetricsF &metrics, const QRectF &area, const OffersChartData &data,
                                    const QLocale &locale)
{
    OffersChartLayout layout;
    // Never below 1, as horizontal positions are divided by it.
    int months = 1;
    double low = 0;
    double high = 0;
    bool any = false;
    for (const std::vector<Cents> &costs : data.costs) {
        if (costs.empty())
            continue;
        // The list starts at month 0, so 361 costs cover 360 months.
        months = std::max(months, int(costs.size()) - 1);
        const auto [least, most] = std::minmax_element(costs.begin(), costs.end());
        // The first offer with costs sets both bounds, so the axis need not reach down to zero.
        // Costs are in cents, the axis in whole units.
        low = any ? std::min(low, double(*least) / 100) : double(*least) / 100;
        high = any ? std::max(high, double(*most) / 100) : double(*most) / 100;
        any = true;
    }
    if (!any) {
        layout.nothing = TextAt(metrics, TOffersChart::tr("No offer to draw"), 0, 0);
        layout.nothing.rect.moveCenter(area.center());
        return layout;
    }

    const double line = metrics.height();
    const double legendBottom = LayOutLegend(layout, metrics, area, data);
    // Below the plot, the years and their caption; above it, half a line for the top amount.
    const double plotTop = legendBottom + line;
    const double plotBottom = area.bottom() - 3 - 2 * line;
    // As many amounts as the height has lines for.
    AmountScale scale(low, high, 0);
    // Each step needs 1.2 lines. With a line of 20 that is 24: four steps on a height of 60 have
    // 15 each, so the step is doubled; two steps have 30 and stay.
    while (scale.steps() > 1 && (plotBottom - plotTop) / scale.steps() < line * 1.2)
        scale = AmountScale(low, high, scale.step * 2);

    // The left margin depends on the widest amount, so the scale has to be final before this
    // point.
    double widest = 0;
    for (int i = 0; i <= scale.steps(); ++i)
        widest = std::max(widest, TextAt(metrics, AmountText(locale, scale.bottom + i * scale.step), 0, 0).rect.width());
    const double lastYearWidth = TextAt(metrics, locale.toString(months / 12), 0, 0).rect.width();
    const double left = area.left() + widest + 8;
    // The last year number is centred under the plot's right edge, so half of it needs room beyond
    // that edge.
    const double right = area.right() - std::max(2.0, lastYearWidth / 2 + 1);
    // Kept at least one unit wide and high, so that a very small widget still gives a proper
    // rectangle.
    layout.plot = QRectF(QPointF(left, plotTop), QPointF(std::max(left + 1, right), std::max(plotTop + 1, plotBottom)));
    const QRectF plot = layout.plot;
    // Screen coordinates grow downwards, so amounts are taken off the bottom. On an axis from 0 to
    // 10000 and a plot 200 high, 2500 lies 50 above the bottom.
    auto at = [&](double month, double amount) {
        return QPointF(plot.left() + plot.width() * month / months,
                       plot.bottom() - plot.height() * (amount - scale.bottom) / (scale.top - scale.bottom));
    };

    for (int i = 0; i <= scale.steps(); ++i) {
        const double amount = scale.bottom + i * scale.step;
        const double y = at(0, amount).y();
        layout.gridLines.append(y);
        OffersChartText text = TextAt(metrics, AmountText(locale, amount), 0, y - line / 2);
        text.rect.moveRight(plot.left() - 6);
        layout.amounts.append(text);
    }

    // A year number under each year, or every few years where they would crowd.
    const double yearWidth = plot.width() * 12 / months;
    int every = 1;
    // Goes through 1, 2, 5, 10, 20 and so on. For 30 years on a width of 360, a year has 12; a
    // number 14 wide needs 20, so every second year with 24 is labelled.
    while (every * yearWidth < lastYearWidth + 6)
        every = every == 1 ? 2 : every == 2 ? 5 : every * 2;
    for (int year = 0; year * 12 <= months; year += every) {
        OffersChartText text = TextAt(metrics, locale.toString(year), 0, plot.bottom() + 3);
        text.rect.moveLeft(at(year * 12, scale.bottom).x() - text.rect.width() / 2);
        layout.years.append(text);
    }
    layout.yearsCaption = TextAt(metrics, TOffersChart::tr("years"), 0, plot.bottom() + 3 + line);
    layout.yearsCaption.rect.moveLeft(plot.center().x() - layout.yearsCaption.rect.width() / 2);

    // A horizon past the longest offer would lie outside the plot. The line then stays null, which
    // the drawing takes as none.
    if (data.horizonMonths > 0 && data.horizonMonths <= months)
        layout.horizon = QLineF(at(data.horizonMonths, scale.bottom), at(data.horizonMonths, scale.top));

    for (const std::vector<Cents> &costs : data.costs) {
        QPolygonF curve;
        for (std::size_t m = 0; m < costs.size(); ++m)
            curve << at(double(m), double(costs[m]) / 100);
        // An offer that ends sooner costs no more after its end.
        if (!costs.empty() && int(costs.size()) - 1 < months)
            curve << at(months, double(costs.back()) / 100);
        // Appended even when empty, because the drawing takes the colour from the curve's index.
        layout.curves.append(curve);
    }

    QList<QRectF> taken;
    for (const OffersChartText &text : layout.texts())
        taken.append(text.rect);
    const double radius = line * 0.4;
    // A mark sits on its offer's curve, at the last cost where the offer ends before the month.
    auto onCurve = [&](const OffersChartData::Mark &mark) {
        // The offer must have costs. With 181 entries, a mark at month 200 reads entry 180, the
        // same level at which the curve was carried on above.
        const std::vector<Cents> &costs = data.costs[mark.offer];
        return at(mark.month, double(costs[std::size_t(std::min(mark.month, int(costs.size()) - 1))]) / 100);
    };
    for (const OffersChartData::Mark &change : data.rateChanges) {
        const QPointF centre = onCurve(change);
        const QRectF square(centre - QPointF(radius * 0.75, radius * 0.75), QSizeF(radius * 1.5, radius * 1.5));
        layout.rateChanges.append({square, change.offer});
        taken.append(square);
    }
    // All rings are reserved before the first month is placed; in a single loop a month could land
    // where a later ring is drawn.
    for (const OffersChartData::Mark &mark : data.marks) {
        const QPointF centre = onCurve(mark);
        taken.append(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    }
    for (const OffersChartData::Mark &mark : data.marks) {
        const QPointF centre = onCurve(mark);
        OffersChartText month = TextAt(metrics, TOffersChart::tr("month %1").arg(locale.toString(mark.month)), 0, 0);
        if (const std::optional<QRectF> place = PlaceMonth(centre, radius, month.rect.size(), plot, taken, line)) {
            month.rect = *place;
            taken.append(month.rect);
        } else {
            // The ring stays without its month. The empty text is skipped by texts() and by the
            // drawing.
            month = OffersChartText();
        }
        layout.rings.append({centre, radius, month});
    }
    return layout;
}

void DrawOffersChart(QPainter &painter, const QRectF &area, const OffersChartData &data, const QLocale &locale)
{
    // The metrics are made for the painter's own device, so the text boxes fit the resolution it
    // draws at.
    const OffersChartLayout layout = LayOutOffersChart(QFontMetricsF(painter.font(), painter.device()), area, data, locale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    auto text = [&painter](const OffersChartText &item) {
        painter.drawText(item.rect, Qt::AlignCenter | Qt::TextSingleLine, item.text);
    };
    painter.setPen(Qt::black);
    if (!layout.nothing.text.isEmpty()) {
        text(layout.nothing);
        painter.restore();
        return;
    }
    for (const OffersChartLayout::LegendEntry &entry : layout.legend) {
        painter.fillRect(entry.swatch, TOffersChart::colorOf(entry.offer));
        text(entry.name);
    }
    // The grid is painted first, so that the curves and marks lie on top of it.
    painter.setPen(QColor(200, 200, 200));
    for (const double y : layout.gridLines)
        painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right(), y));
    painter.setPen(Qt::black);
    for (const OffersChartText &amount : layout.amounts)
        text(amount);
    for (const OffersChartText &year : layout.years)
        text(year);
    text(layout.yearsCaption);
    if (!layout.horizon.isNull()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(layout.horizon);
    }
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < layout.curves.size(); ++i) {
        painter.setPen(QPen(TOffersChart::colorOf(std::size_t(i)), 2));
        painter.drawPolyline(layout.curves[i]);
    }
    for (const OffersChartLayout::RateChange &change : layout.rateChanges) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(TOffersChart::colorOf(change.offer));
        painter.drawRect(change.square);
    }
    // The squares left a coloured brush behind, which would fill the rings and hide the curves
    // inside them.
    painter.setBrush(Qt::NoBrush);
    for (const OffersChartLayout::Ring &ring : layout.rings) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(ring.centre, ring.radius, ring.radius);
        if (!ring.month.text.isEmpty())
            text(ring.month);
    }
    painter.restore();
}

TOffersChart::TOffersChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
{
    setAccessibleName(tr("Cost of each offer over time"));
    setBackgroundRole(QPalette::Base);
    // Painting does not clear the background itself; Qt fills it with the Base colour before
    // paintEvent.
    setAutoFillBackground(true);
}

QColor TOffersChart::colorOf(std::size_t offer)
{
    // One colour for each of the MaxOffers offers. The remainder keeps a higher index inside the
    // array, at the price of a repeated colour.
    static const QColor colors[] = {QColor(0, 90, 181), QColor(220, 50, 32), QColor(0, 140, 70), QColor(150, 60, 170)};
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

void TOffersChart::setData(const OffersChartData &data)
{
    m_data = data;
    QStringList description;
    // Puts the marks into words for screen readers, which get nothing from the painted picture.
    // Each mark's offer must be a valid index into the names.
    for (const OffersChartData::Mark &mark : m_data.marks)
        description << tr("%1 catches up in month %2").arg(m_data.names[mark.offer], m_locale.toString(mark.month));
    for (const OffersChartData::Mark &change : m_data.rateChanges)
        description << tr("the rate of %1 changes in month %2").arg(m_data.names[change.offer], m_locale.toString(change.month));
    setAccessibleDescription(description.join(QStringLiteral("; ")));
    update();
}

// Uses the same font, area and data as paintEvent, so the positions are those on the screen.
OffersChartLayout TOffersChart::chartLayout() const
{
    return LayOutOffersChart(QFontMetricsF(font(), this), chartArea(), m_data, m_locale);
}

QRectF TOffersChart::chartArea() const
{
    return QRectF(rect()).adjusted(6, 6, -6, -6);
}

void TOffersChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawOffersChart(painter, chartArea(), m_data, m_locale);
}
