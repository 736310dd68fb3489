#pragma once

#include "calc/amortization.h"

#include <QLocale>
#include <QWidget>

class QPainter;

// The pictures of a schedule: above, the balance month by month, of the plain schedule and of
// the one with extras; below, how much of each payment is interest and how much principal.
// One routine draws them, for the window and for any other painter.
void DrawScheduleChart(QPainter &painter, const QRectF &area, const AmortizationSchedule &plain,
                       const AmortizationSchedule &withExtras, bool hasExtras, const QLocale &locale);

class TScheduleChart : public QWidget
{
    Q_OBJECT

public:
    explicit TScheduleChart(const QLocale &locale, QWidget *parent = nullptr);

    void setSchedules(const AmortizationSchedule &plain, const AmortizationSchedule &withExtras, bool hasExtras);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLocale m_locale;
    AmortizationSchedule m_plain;
    AmortizationSchedule m_withExtras;
    bool m_hasExtras = false;
};
