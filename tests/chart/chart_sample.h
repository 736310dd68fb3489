#pragma once

#include "chart/payment_chart.h"

#include <QLocale>
#include <QString>

// A chart's data as the main window hands it over: the start values (loan 100000, 8.75 %,
// 360 months, payment 786.70), the increments $1000, 1/2 % and $75, and a table whose every
// cell says where it is, so a misplaced cell shows.
inline PaymentChartData SampleChartData(CalcMode mode)
{
    PaymentChartData data;
    data.table.mode = mode;
    data.table.LoanIncrementText = QStringLiteral("$1000");
    data.table.RateIncrementText = QStringLiteral("1/2%");
    data.table.PaymentIncrementText = QStringLiteral("$75");
    data.loan = 100000;
    data.interest = 8.75;
    data.term = 360;
    data.payment = 786.7;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    data.table.setCell(0, 0, QStringLiteral("Rate/Loan"));
    for (int column = 1; column < SpreadColumns; ++column)
        data.table.setCell(column, 0, us.toCurrencyString(97000.0 + 1000 * column));
    for (int row = 1; row < SpreadRows; ++row) {
        data.table.setCell(0, row, QString::number(5.75 + 0.5 * row) + u'%');
        for (int column = 1; column < SpreadColumns; ++column)
            data.table.setCell(column, row, us.toCurrencyString(100.0 * row + column + 0.25 * column));
    }
    return data;
}
