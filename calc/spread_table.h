#pragma once

#include "calc/calc_mode.h"

#include <QString>

#include <array>
#include <optional>

// The corner's caption in each mode, in item order: what the rows and the columns hold. The grid
// and the chart show it translated; a file keeps it as it is.
inline constexpr std::array<const char *, CalcModeCount> CornerCaptions{
    QT_TRANSLATE_NOOP("SpreadTable", " Loan / Rate"), QT_TRANSLATE_NOOP("SpreadTable", " Pmt / Rate"),
    QT_TRANSLATE_NOOP("SpreadTable", " Loan / Pmt"), QT_TRANSLATE_NOOP("SpreadTable", " Loan / Pmt")};

// The spread table: 8 columns x 12 rows, column 0 and row 0 the headings, (0, 0) the corner,
// the entered values in column 4 and row 6.
inline constexpr int SpreadColumns = 8;
inline constexpr int SpreadRows = 12;
inline constexpr int SpreadCentreColumn = 4;
inline constexpr int SpreadCentreRow = 6;

// The number behind a heading or result cell, with the precision its text was written in, so
// that an export can write it as a plain number with the same rounding.
struct SpreadNumber
{
    double value = 0;
    int precision = 15;  // significant digits
    int decimals = -1;   // -1: the shortest text of `precision` digits
};

// Why a result cell shows a dash instead of a number: its loan or payment heading is zero or
// less, or its payment never pays its loan off.
enum class NoAnswer { None, NoLoan, NoPayment, NeverRepaid };

// One calculation as the grid shows it and the chart prints it: the texts, the mode they were
// made in and the captions of the increments used.
struct SpreadTable
{
    CalcMode mode = CalcMode::Payments;
    std::array<std::array<QString, SpreadRows>, SpreadColumns> cells{}; // [column][row]
    // Empty for the corner, placeholders and cells a failed spread did not reach.
    std::array<std::array<std::optional<SpreadNumber>, SpreadRows>, SpreadColumns> numbers{};
    std::array<std::array<NoAnswer, SpreadRows>, SpreadColumns> noAnswers{};
    QString LoanIncrementText = QStringLiteral(" ");
    QString RateIncrementText = QStringLiteral(" ");
    QString PaymentIncrementText = QStringLiteral(" ");

    const QString &cell(int column, int row) const { return cells[column][row]; }
    const std::optional<SpreadNumber> &number(int column, int row) const { return numbers[column][row]; }
    NoAnswer noAnswer(int column, int row) const { return noAnswers[column][row]; }
    void setCell(int column, int row, const QString &text, std::optional<SpreadNumber> number = std::nullopt)
    {
        cells[column][row] = text;
        numbers[column][row] = number;
        noAnswers[column][row] = NoAnswer::None;
    }
    void setNoAnswer(int column, int row, const QString &text, NoAnswer why)
    {
        cells[column][row] = text;
        numbers[column][row].reset();
        noAnswers[column][row] = why;
    }
    // Every cell empty, as before a first calculation.
    void clearCells()
    {
        for (auto &column : cells)
            column.fill(QString());
        numbers = {};
        noAnswers = {};
    }
};
