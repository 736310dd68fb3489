#include "schedule/schedule_chart.h"

#include "platform/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor PlainColor(128, 128, 128);
const QColor ExtrasColor(31, 94, 168);
const QColor InterestColor(214, 110, 30);
const QColor PrincipalColor(60, 150, 80);

// The top of an axis: a round figure at or above the largest value.
double NiceTop(double value)
{
    if (value <= 0)
        return 1;
    double step = 1;
    while (step * 10 <= value)
        step *= 10;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * factor >= value)
            return step * factor;
    return step * 10;
}

struct Plot
{
    QRectF frame;
    double xMax;
    double yMax;

    QPointF at(double x, double y) const
    {
        return {frame.left() + frame.width() * x / xMax, frame.bottom() - frame.height() * y / yMax};
    }
};

// Axes with the top and middle of the amount axis, the month numbers along the bottom every
// year or every few years, and a title with its legend.
Plot DrawAxes(QPainter &painter, const QRectF &area, const QString &title, double xMax, double yMax,
              const QList<std::pair<QString, QColor>> &legend, const QLocale &locale)
{
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const QString topText = FormatCurrency(locale, yMax, GeneralDigits, 0);
    const double left = area.left() + metrics.horizontalAdvance(topText) + 8;
    const QRectF frame(left, area.top() + line * 1.6, area.right() - left - 8, area.height() - line * 3.2);
    Plot plot{frame, std::max(1.0, xMax), yMax};

    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, title);
    double x = area.right();
    for (auto it = legend.rbegin(); it != legend.rend(); ++it) {
        const double width = metrics.horizontalAdvance(it->first);
        x -= width;
        painter.drawText(QRectF(x, area.top(), width, line), Qt::AlignLeft | Qt::AlignVCenter, it->first);
        x -= line * 0.9;
        painter.fillRect(QRectF(x, area.top() + line * 0.25, line * 0.6, line * 0.5), it->second);
        x -= line;
    }

    painter.setPen(QColor(220, 220, 220));
    for (const double y : {yMax / 2, yMax})
        painter.drawLine(plot.at(0, y), plot.at(plot.xMax, y));
    painter.setPen(Qt::black);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topLeft());
    for (const double y : {0.0, yMax / 2, yMax}) {
        const QPointF point = plot.at(0, y);
        painter.drawText(QRectF(area.left(), point.y() - line / 2, left - area.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, FormatCurrency(locale, y, GeneralDigits, 0));
    }
    // A tick a year, labelled at a spacing the width has room for.
    const double yearWidth = frame.width() * 12 / plot.xMax;
    const double labelWidth = metrics.horizontalAdvance(locale.toString(9999)) + 6;
    int every = 1;
    while (every * yearWidth < labelWidth)
        every *= every == 1 ? 5 : 2;
    for (int year = 0; year * 12 <= plot.xMax; year += every) {
        const QPointF point = plot.at(year * 12, 0);
        painter.drawLine(point, point + QPointF(0, 3));
        painter.drawText(QRectF(point.x() - labelWidth / 2, point.y() + 3, labelWidth, line), Qt::AlignCenter,
                         locale.toString(year * 12));
    }
    return plot;
}

void DrawBalance(QPainter &painter, const Plot &plot, const AmortizationSchedule &schedule, Cents principal,
                 const QColor &color, Qt::PenStyle style)
{
    QPainterPath path(plot.at(0, double(principal) / 100));
    for (const AmortizationRow &row : schedule.rows)
        path.lineTo(plot.at(row.number, double(row.balance) / 100));
    painter.setPen(QPen(color, 2, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

void DrawScheduleChart(QPainter &painter, const QRectF &area, const AmortizationSchedule &plain,
                       const AmortizationSchedule &withExtras, bool hasExtras, const QLocale &locale)
{
    if (plain.rows.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Cents principal = plain.rows.front().balance + plain.rows.front().principal + plain.rows.front().extra;
    const double months = plain.months();
    const double gap = QFontMetricsF(painter.font()).height();
    const QRectF upper(area.left(), area.top(), area.width(), (area.height() - gap) * 0.55);
    const QRectF lower(area.left(), upper.bottom() + gap, area.width(), area.bottom() - upper.bottom() - gap);

    // Alone, the plain schedule takes the colour the one with extras has beside it.
    QList<std::pair<QString, QColor>> balanceLegend{{QStringLiteral("Plain"), hasExtras ? PlainColor : ExtrasColor}};
    if (hasExtras)
        balanceLegend.append({QStringLiteral("With extras"), ExtrasColor});
    const Plot balance = DrawAxes(painter, upper, QStringLiteral("Balance by month"), months,
                                  NiceTop(double(principal) / 100), balanceLegend, locale);
    DrawBalance(painter, balance, plain, principal, hasExtras ? PlainColor : ExtrasColor,
                hasExtras ? Qt::DashLine : Qt::SolidLine);
    if (hasExtras)
        DrawBalance(painter, balance, withExtras, principal, ExtrasColor, Qt::SolidLine);

    // Each payment as a bar: interest at the bottom, principal on top.
    const AmortizationSchedule &shown = hasExtras ? withExtras : plain;
    Cents largest = 0;
    for (const AmortizationRow &row : shown.rows)
        largest = std::max(largest, row.payment);
    const Plot parts = DrawAxes(painter, lower, QStringLiteral("Each payment by month"), months,
                                NiceTop(double(largest) / 100),
                                {{QStringLiteral("Interest"), InterestColor}, {QStringLiteral("Principal"), PrincipalColor}},
                                locale);
    painter.setPen(Qt::NoPen);
    for (const AmortizationRow &row : shown.rows) {
        const QPointF base = parts.at(row.number - 1, 0);
        const QPointF interestTop = parts.at(row.number, double(row.interest) / 100);
        const QPointF paymentTop = parts.at(row.number, double(row.payment) / 100);
        painter.fillRect(QRectF(QPointF(base.x(), interestTop.y()), QPointF(interestTop.x(), base.y())), InterestColor);
        painter.fillRect(QRectF(QPointF(base.x(), paymentTop.y()), QPointF(paymentTop.x(), interestTop.y())),
                         PrincipalColor);
    }
    painter.restore();
}

TScheduleChart::TScheduleChart(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TScheduleChart::setSchedules(const AmortizationSchedule &plain, const AmortizationSchedule &withExtras,
                                  bool hasExtras)
{
    m_plain = plain;
    m_withExtras = withExtras;
    m_hasExtras = hasExtras;
    update();
}

QSize TScheduleChart::sizeHint() const
{
    return {420, 360};
}

QSize TScheduleChart::minimumSizeHint() const
{
    return {260, 220};
}

void TScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawScheduleChart(painter, QRectF(rect()).adjusted(6, 6, -6, -6), m_plain, m_withExtras, m_hasExtras, m_locale);
}
