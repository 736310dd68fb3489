#pragma once

#include "calc/amortization.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QWidget>

class QFontMetricsF;
class QPainter;

// One text of the picture and the box it is drawn in, as wide and high as the text in the font.
struct ChartText
{
    QString text;
    QRectF rect;
};

// A name of the legend and the patch of its colour before it.
struct ChartLegendEntry
{
    ChartText name;
    QRectF swatch;
    QColor color;
};

// Where one of the pictures puts everything: its title, its legend beside the title or, where
// the width has no room for both, on lines of its own below it, the amounts up the left, the
// payments along the bottom, and the frame that the values are drawn in.
struct ChartPanelLayout
{
    ChartText title;
    QList<ChartLegendEntry> legend;
    QList<ChartText> amounts;
    QList<ChartText> months;
    QRectF frame;
    // A bar taller than the scale, clipped at the top, and its amount written there.
    ChartText clipped;
    double xMax = 1;
    double yMax = 1;
    // Where the rate changes, the annual percent at the frame's top for the rate's line over the
    // payments; 0 without one.
    double rateMax = 0;

    QPointF at(double x, double y) const
    {
        return {frame.left() + frame.width() * x / xMax, frame.bottom() - frame.height() * y / yMax};
    }
};

// The pictures of a schedule: above, the balance month by month, of the plain schedule and of
// the one with extras; below, how much of each payment is interest, principal and extra, and
// where the rate changes, a line of the rate over the payments.
struct ScheduleChartLayout
{
    ChartPanelLayout balance;
    ChartPanelLayout payments;
};

// Lays the pictures out in `area` from the measures of the font they are drawn in. Along the
// bottom run the payments, numbered every year (`paymentsPerYear` payments) or every few years.
ScheduleChartLayout LayOutScheduleChart(const QFontMetricsF &metrics, const QRectF &area,
                                        const AmortizationSchedule &plain, const AmortizationSchedule &withExtras,
                                        bool hasExtras, const QLocale &locale, int paymentsPerYear = 12);

// One routine draws them, for the window and for any other painter, in the painter's font.
void DrawScheduleChart(QPainter &painter, const QRectF &area, const AmortizationSchedule &plain,
                       const AmortizationSchedule &withExtras, bool hasExtras, const QLocale &locale,
                       int paymentsPerYear = 12);

class TScheduleChart : public QWidget
{
    Q_OBJECT

public:
    explicit TScheduleChart(const QLocale &locale, QWidget *parent = nullptr);

    void setSchedules(const AmortizationSchedule &plain, const AmortizationSchedule &withExtras, bool hasExtras,
                      int paymentsPerYear = 12);

    // The pictures as this widget lays them out at its present size and font.
    ScheduleChartLayout chartLayout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF chartArea() const;

    QLocale m_locale;
    AmortizationSchedule m_plain;
    AmortizationSchedule m_withExtras;
    bool m_hasExtras = false;
    int m_paymentsPerYear = 12;
};
