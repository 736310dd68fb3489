#pragma once

#include "calc/calc_mode.h"

#include <QString>

#include <array>

// The spread table: 8 columns x 12 rows, column 0 and row 0 the headings, (0, 0) the corner,
// the entered values in column 4 and row 6.
inline constexpr int SpreadColumns = 8;
inline constexpr int SpreadRows = 12;
inline constexpr int SpreadCentreColumn = 4;
inline constexpr int SpreadCentreRow = 6;

// One calculation as the grid shows it and the chart prints it: the texts, the mode they were
// made in and the captions of the increments used.
struct SpreadTable
{
    CalcMode mode = CalcMode::Payments;
    std::array<std::array<QString, SpreadRows>, SpreadColumns> cells{}; // [column][row]
    QString LoanIncrementText = QStringLiteral(" ");
    QString RateIncrementText = QStringLiteral(" ");
    QString PaymentIncrementText = QStringLiteral(" ");

    const QString &cell(int column, int row) const { return cells[column][row]; }
    void setCell(int column, int row, const QString &text) { cells[column][row] = text; }
};
