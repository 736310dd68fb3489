/*
 * Draws a loan schedule as two stacked charts, the falling balance above and the make-up of each
 * payment below. Work runs in two passes: LayOutScheduleChart measures the texts and picks the
 * scales, and DrawScheduleChart calls it with the painter's font and paints from the positions it
 * returns. Both passes turn a payment number and an amount into a point through
 * ChartPanelLayout::at, so lines, bars, ticks and labels agree. Money is counted in cents and
 * divided by 100 on its way to a scale or a label. The widget holds copies of both schedules and
 * lays them out afresh at each paint.
 */
#include "schedule/schedule_chart.h"

#include "platform/core/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The layout puts these colours in the legends and the drawing uses them for the marks, so a
// choice between them, such as the plain line's, must be made alike in both or the legend names
// the wrong line.
const QColor PlainColor(128, 128, 128);
const QColor ExtrasColor(31, 94, 168);
const QColor InterestColor(214, 110, 30);
const QColor PrincipalColor(60, 150, 80);
const QColor RateColor(150, 20, 60);

// The top of an axis: a round figure at or above the largest value.
double NiceTop(double value)
{
    // A chart without amounts still gets a scale above 0, since ChartPanelLayout::at divides by
    // it.
    if (value <= 0)
        return 1;
    double step = 1;
    // Finds the largest power of ten not above the value, then tries multiples of it: 30,000 gives
    // a step of 10,000, of which 1, 2 and 2.5 fall short, so the top is 50,000. A value below 1
    // keeps the step of 1 and gets a top of 1.
    while (step * 10 <= value)
        step *= 10;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * factor >= value)
            return step * factor;
    return step * 10;
}

// The box a text takes in the font: its advance, or its ink where that is wider.
ChartText TextAt(const QFontMetricsF &metrics, const QString &text, double left, double top)
{
    const double width = std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()));
    return {text, QRectF(left, top, width, metrics.height())};
}

QString AmountText(const QLocale &locale, double amount)
{
    return FormatCurrency(locale, amount, GeneralDigits, 0);
}

// The title at the top left and the legend to its right; where both do not fit on one line,
// the legend takes lines of its own below the title, each as full as the width allows.
double LayOutHeader(ChartPanelLayout &panel, const QFontMetricsF &metrics, const QRectF &area, const QString &title,
                    const QList<std::pair<QString, QColor>> &legend)
{
    const double line = metrics.height();
    // The patch is 0.6 of a line wide and the name starts at 0.9, which leaves 0.3 between them:
    // in a font 20 high, 12, 18 and a gap of 6.
    const double swatch = line * 0.6;
    const double toName = line * 0.9;
    panel.title = TextAt(metrics, title, area.left(), area.top());

    // The entries are measured at the origin first, because their places depend on the widths of
    // all of them together.
    QList<ChartLegendEntry> entries;
    for (const auto &[name, color] : legend)
        entries.append({TextAt(metrics, name, 0, 0), QRectF(0, 0, swatch, line * 0.5), color});
    auto entryWidth = [&](const ChartLegendEntry &entry) { return toName + entry.name.rect.width(); };
    double all = 0;
    for (const ChartLegendEntry &entry : entries)
        all += entryWidth(entry) + (all > 0 ? line : 0);

    // Lines of entries, each laid from the right edge leftwards.
    const bool besideTitle = panel.title.rect.width() + line + all <= area.width();
    QList<QList<int>> lines;
    double used = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const double width = entryWidth(entries[i]);
        // Beside the title all entries share one line. Below it, an entry that no longer fits
        // together with the gap before it starts a new line; one wider than the whole area still
        // gets a line and runs out to the left.
        if (lines.isEmpty() || (!besideTitle && used + line + width > area.width())) {
            lines.append(QList<int>());
            used = width;
        } else {
            used += line + width;
        }
        lines.back().append(i);
    }
    double top = besideTitle ? area.top() : panel.title.rect.bottom();
    for (const QList<int> &indices : lines) {
        double x = area.right();
        // Placed from the last entry to the first, so that the names still read in their given
        // order from left to right.
        for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
            ChartLegendEntry &entry = entries[*it];
            x -= entry.name.rect.width();
            entry.name.rect.moveTopLeft(QPointF(x, top));
            x -= toName;
            entry.swatch.moveTopLeft(QPointF(x, top + line * 0.25));
            x -= line;
        }
        top += line;
    }
    panel.legend = entries;
    // Without legend lines `top` can still be the title's own top, so the title's bottom counts as
    // well.
    return std::max(panel.title.rect.bottom(), top);
}

// One picture: the header, the frame, the amounts at its foot, middle and top, and the payment
// numbers every year or every few years, at a spacing the width has room for.
ChartPanelLayout LayOutPanel(const QFontMetricsF &metrics, const QRectF &area, const QString &title,
                             const QList<std::pair<QString, QColor>> &legend, double xMax, double yMax,
                             const QLocale &locale, int perYear)
{
    ChartPanelLayout panel;
    // At least one payment wide, as ChartPanelLayout::at divides by it.
    panel.xMax = std::max(1.0, xMax);
    panel.yMax = yMax;
    const double line = metrics.height();
    const double headerBottom = LayOutHeader(panel, metrics, area, title, legend);

    double amountsWidth = 0;
    for (const double y : {0.0, yMax / 2, yMax})
        amountsWidth = std::max(amountsWidth, TextAt(metrics, AmountText(locale, y), 0, 0).rect.width());
    // The whole division drops a part year: 350 payments at 12 a year give 348. This is the
    // largest number that can be written, so its width serves for the spacing of them all.
    const int lastLabel = int(panel.xMax) / perYear * perYear;
    const double monthWidth = TextAt(metrics, locale.toString(lastLabel), 0, 0).rect.width();
    // The first month number stands centred under the axis, clear of the amounts beside it.
    const double toFrame = std::max(4.0, TextAt(metrics, locale.toString(0), 0, 0).rect.width() / 2 + 2);
    const double left = area.left() + amountsWidth + toFrame;
    // The numbers are centred on their ticks, so half of the last one can reach past the frame and
    // needs room on the right.
    const double right = area.right() - std::max(2.0, monthWidth / 2 + 1);
    const double top = headerBottom + line * 0.6;
    // Below the frame 3 is kept for the ticks and one line for the payment numbers. However small
    // the area, the frame stays at least 1 wide and 1 high, which keeps yearWidth above 0 and so
    // lets the loop over `every` end.
    const double bottom = std::max(top + 1, area.bottom() - 3 - line);
    panel.frame = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));

    QList<double> amounts{0.0, yMax};
    // The middle amount is left out where it would run into the ones above and below it.
    if (panel.frame.height() / 2 >= line)
        amounts.insert(1, yMax / 2);
    for (const double y : amounts) {
        ChartText text = TextAt(metrics, AmountText(locale, y), 0, panel.at(0, y).y() - line / 2);
        text.rect.moveRight(left - toFrame);
        panel.amounts.append(text);
    }

    // The spacing goes 1, 5, 10, 20 years and so on until a number and a gap of 6 fit. With 360
    // monthly payments in a frame 300 wide a year takes 10; numbers 20 wide need 26, so they stand
    // every 5 years, at 0, 60, 120 and on.
    const double yearWidth = panel.frame.width() * perYear / panel.xMax;
    int every = 1;
    while (every * yearWidth < monthWidth + 6)
        every *= every == 1 ? 5 : 2;
    for (int year = 0; year * perYear <= panel.xMax; year += every) {
        ChartText text = TextAt(metrics, locale.toString(year * perYear), 0, panel.frame.bottom() + 3);
        text.rect.moveLeft(panel.at(year * perYear, 0).x() - text.rect.width() / 2);
        panel.months.append(text);
    }
    return panel;
}

void DrawText(QPainter &painter, const ChartText &text)
{
    painter.drawText(text.rect, Qt::AlignCenter | Qt::TextSingleLine, text.text);
}

void DrawPanel(QPainter &painter, const ChartPanelLayout &panel)
{
    painter.setPen(Qt::black);
    DrawText(painter, panel.title);
    for (const ChartLegendEntry &entry : panel.legend) {
        painter.fillRect(entry.swatch, entry.color);
        DrawText(painter, entry.name);
    }
    // The pale lines go first, so that the black axes cover their ends. The middle one is drawn
    // even where its amount had no room.
    painter.setPen(QColor(220, 220, 220));
    for (const double y : {panel.yMax / 2, panel.yMax})
        painter.drawLine(panel.at(0, y), panel.at(panel.xMax, y));
    painter.setPen(Qt::black);
    painter.drawLine(panel.frame.bottomLeft(), panel.frame.bottomRight());
    painter.drawLine(panel.frame.bottomLeft(), panel.frame.topLeft());
    for (const ChartText &amount : panel.amounts)
        DrawText(painter, amount);
    for (const ChartText &month : panel.months) {
        // The number was centred on its payment during layout, so the middle of its box gives the
        // tick's place back.
        const QPointF tick(month.rect.center().x(), panel.frame.bottom());
        painter.drawLine(tick, tick + QPointF(0, 3));
        DrawText(painter, month);
    }
}

void DrawBalance(QPainter &painter, const ChartPanelLayout &plot, const AmortizationSchedule &schedule,
                 Cents principal, const QColor &color, Qt::PenStyle style)
{
    // The line starts at payment 0 with the whole principal; each row then adds the balance left
    // after it. A schedule that is paid off sooner simply ends further left.
    QPainterPath path(plot.at(0, double(principal) / 100));
    for (const AmortizationRow &row : schedule.rows)
        path.lineTo(plot.at(row.number, double(row.balance) / 100));
    painter.setPen(QPen(color, 2, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The rate as steps over the payments, each level across the payments it charges.
void DrawRate(QPainter &painter, const ChartPanelLayout &parts, const AmortizationSchedule &schedule)
{
    // The rate has its own scale, rateMax at the top of the frame, and so only the x of `at` is
    // used here. With rates of 5 and 6 percent rateMax is about 6.67, which puts them at 0.75 and
    // 0.9 of the height.
    auto height = [&](const AmortizationRow &row) {
        return parts.frame.bottom() - parts.frame.height() * double(row.rateThousandths) / 1000 / parts.rateMax;
    };
    QPainterPath path(QPointF(parts.at(0, 0).x(), height(schedule.rows.front())));
    for (const AmortizationRow &row : schedule.rows) {
        // The first point rises or falls to the new rate at the payment's left edge, the second
        // runs level to its right edge. Where the rate stays the same, the first adds nothing
        // visible.
        path.lineTo(parts.at(row.number - 1, 0).x(), height(row));
        path.lineTo(parts.at(row.number, 0).x(), height(row));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(RateColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Undoes the first payment to get the amount borrowed: a balance of 99,800 after 150 of principal
// and 50 extra gives 100,000. The schedule must have at least one row.
Cents PrincipalOf(const AmortizationSchedule &schedule)
{
    const AmortizationRow &first = schedule.rows.front();
    return first.balance + first.principal + first.extra;
}

// Returns a reference to one of its arguments, which must outlive it.
const AmortizationSchedule &Shown(const AmortizationSchedule &plain, const AmortizationSchedule &withExtras,
                                  bool hasExtras)
{
    return hasExtras ? withExtras : plain;
}

bool AnyExtra(const AmortizationSchedule &schedule)
{
    return std::any_of(schedule.rows.begin(), schedule.rows.end(), [](const AmortizationRow &row) { return row.extra > 0; });
}

} // namespace

ScheduleChartLayout LayOutScheduleChart(const QFontMetricsF &metrics, const QRectF &area,
                                        const AmortizationSchedule &plain, const AmortizationSchedule &withExtras,
                                        bool hasExtras, const QLocale &locale, int paymentsPerYear)
{
    ScheduleChartLayout layout;
    const bool monthly = paymentsPerYear == 12;
    if (plain.rows.empty())
        return layout;
    const double gap = metrics.height();
    // The balance gets 55 percent of the height left after the gap, the payments the rest: 360
    // high with a gap of 16 gives 189.2 and 154.8.
    const QRectF upper(area.left(), area.top(), area.width(), (area.height() - gap) * 0.55);
    const QRectF lower(area.left(), upper.bottom() + gap, area.width(), area.bottom() - upper.bottom() - gap);

    // Alone, the plain schedule takes the colour the one with extras has beside it.
    QList<std::pair<QString, QColor>> balanceLegend{{TScheduleChart::tr("Plain"), hasExtras ? PlainColor : ExtrasColor}};
    if (hasExtras)
        balanceLegend.append({TScheduleChart::tr("With extras"), ExtrasColor});
    // Both pictures run to the plain schedule's last payment, so the time saved by extras shows as
    // empty space at the right.
    layout.balance = LayOutPanel(metrics, upper, monthly ? TScheduleChart::tr("Balance by month") : TScheduleChart::tr("Balance by payment"),
                                 balanceLegend, plain.months(), NiceTop(double(PrincipalOf(plain)) / 100), locale,
                                 paymentsPerYear);

    const AmortizationSchedule &shown = Shown(plain, withExtras, hasExtras);
    // A balloon does not set the scale, or the regular payments would lie flat beneath it.
    const bool balloon = shown.balloon > 0 && shown.rows.size() > 1;
    Cents largest = 0;
    // Adding to `i` rather than taking 1 from the unsigned size leaves the last row out without
    // any risk of wrapping below 0.
    for (std::size_t i = 0; i + (balloon ? 1 : 0) < shown.rows.size(); ++i)
        largest = std::max(largest, shown.rows[i].payment + shown.rows[i].extra);
    QList<std::pair<QString, QColor>> partsLegend{{TScheduleChart::tr("Interest"), InterestColor},
                                                  {TScheduleChart::tr("Principal"), PrincipalColor}};
    if (AnyExtra(shown))
        partsLegend.append({TScheduleChart::tr("Extra"), ExtrasColor});
    // The rate's line runs from the frame's foot (no interest) to a tenth below its top (the
    // highest rate); the legend names the rates it runs between.
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    if (shown.rateChanges()) {
        const auto [low, high] = std::minmax_element(
            shown.rows.begin(), shown.rows.end(),
            [](const AmortizationRow &a, const AmortizationRow &b) { return a.rateThousandths < b.rateThousandths; });
        lowest = low->rateThousandths;
        highest = high->rateThousandths;
        partsLegend.append({TScheduleChart::tr("Rate, %1 to %2")
                                .arg(FormatPercentTrimmed(locale, double(lowest) / 1000, 3),
                                     FormatPercentTrimmed(locale, double(highest) / 1000, 3)),
                            RateColor});
    }
    layout.payments = LayOutPanel(metrics, lower, monthly ? TScheduleChart::tr("Each payment by month") : TScheduleChart::tr("Each payment"),
                                  partsLegend, plain.months(), NiceTop(double(largest) / 100), locale, paymentsPerYear);
    // Dividing by 0.9 puts the highest rate at nine tenths of the frame. Otherwise rateMax stays
    // 0, and DrawScheduleChart takes that as no line to draw.
    if (highest > 0)
        layout.payments.rateMax = double(highest) / 1000 / 0.9;
    const AmortizationRow &last = shown.rows.back();
    // NiceTop rounds up, so a modest balloon may still fit under the top; only one that overshoots
    // gets its amount written.
    if (balloon && double(last.payment + last.extra) / 100 > layout.payments.yMax) {
        ChartText &clipped = layout.payments.clipped;
        clipped = TextAt(metrics, AmountText(locale, double(last.payment + last.extra) / 100), 0,
                         layout.payments.frame.top() + 2);
        // The amount ends 3 short of the last bar, but moves right where it would otherwise begin
        // before the frame's left edge.
        clipped.rect.moveRight(std::max(layout.payments.frame.left() + clipped.rect.width(),
                                        layout.payments.at(last.number - 1, 0).x() - 3));
    }
    return layout;
}

void DrawScheduleChart(QPainter &painter, const QRectF &area, const AmortizationSchedule &plain,
                       const AmortizationSchedule &withExtras, bool hasExtras, const QLocale &locale, int paymentsPerYear)
{
    if (plain.rows.empty())
        return;
    // Measured in the painter's own font and for its device, so the boxes fit on paper as they do
    // on screen.
    const ScheduleChartLayout layout = LayOutScheduleChart(QFontMetricsF(painter.font(), painter.device()), area, plain,
                                                           withExtras, hasExtras, locale, paymentsPerYear);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    DrawPanel(painter, layout.balance);
    const Cents principal = PrincipalOf(plain);
    DrawBalance(painter, layout.balance, plain, principal, hasExtras ? PlainColor : ExtrasColor,
                hasExtras ? Qt::DashLine : Qt::SolidLine);
    if (hasExtras)
        DrawBalance(painter, layout.balance, withExtras, principal, ExtrasColor, Qt::SolidLine);

    // Each payment as a bar: interest at the bottom, principal on it, and any extra on top.
    const ChartPanelLayout &parts = layout.payments;
    DrawPanel(painter, parts);
    // Bars side by side on whole pixels, without the seams that smoothing leaves between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // The clip cuts a bar taller than the scale at the frame's top, so it cannot run into the
    // header or the picture above.
    painter.setClipRect(parts.frame);
    for (const AmortizationRow &row : Shown(plain, withExtras, hasExtras).rows) {
        const double left = parts.at(row.number - 1, 0).x();
        const double right = parts.at(row.number, 0).x();
        double below = 0;
        // Each part starts where the one before ended: 600, 400 and 100 fill 0 to 600, 600 to
        // 1,000 and 1,000 to 1,100.
        for (const auto &[cents, color] :
             {std::pair{row.interest, InterestColor}, {row.principal, PrincipalColor}, {row.extra, ExtrasColor}}) {
            const double above = below + double(cents) / 100;
            painter.fillRect(QRectF(QPointF(left, parts.at(0, above).y()), QPointF(right, parts.at(0, below).y())), color);
            below = above;
        }
    }
    // Drawn after the bars, which would otherwise hide it.
    if (parts.rateMax > 0)
        DrawRate(painter, parts, Shown(plain, withExtras, hasExtras));
    painter.setClipping(false);
    if (!parts.clipped.text.isEmpty()) {
        // Text is drawn with the pen, which is still off here or in the rate's colour.
        painter.setPen(Qt::black);
        DrawText(painter, parts.clipped);
    }
    painter.restore();
}

TScheduleChart::TScheduleChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
{
    // Qt fills the widget with the base colour before each paint, so the drawing need not clear
    // anything.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TScheduleChart::setSchedules(const AmortizationSchedule &plain, const AmortizationSchedule &withExtras,
                                  bool hasExtras, int paymentsPerYear)
{
    // The schedules are copied because painting happens later, when the caller's own may be gone.
    m_plain = plain;
    m_withExtras = withExtras;
    m_hasExtras = hasExtras;
    m_paymentsPerYear = paymentsPerYear;
    update();
}

QSize TScheduleChart::sizeHint() const
{
    return {420, 360};
}

// The height follows the font, 24 lines but at least 260: a font 16 high asks for 384, one 10 high
// for 260.
QSize TScheduleChart::minimumSizeHint() const
{
    // Room in each picture for a header of up to three lines and the three amounts beside it.
    return {260, std::max(260, int(std::ceil(QFontMetricsF(font(), this).height() * 24)))};
}

ScheduleChartLayout TScheduleChart::chartLayout() const
{
    // Takes the same area and font as paintEvent, so the positions returned are those on screen.
    return LayOutScheduleChart(QFontMetricsF(font(), this), chartArea(), m_plain, m_withExtras, m_hasExtras, m_locale,
                               m_paymentsPerYear);
}

QRectF TScheduleChart::chartArea() const
{
    return QRectF(rect()).adjusted(6, 6, -6, -6);
}

void TScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawScheduleChart(painter, chartArea(), m_plain, m_withExtras, m_hasExtras, m_locale, m_paymentsPerYear);
}
