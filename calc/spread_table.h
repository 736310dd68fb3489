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

// The decimals each result shows; a rate heading shows at most the rate's, as the rate box has.
inline constexpr int PaymentDecimals = 2;
inline constexpr int LoanAmountDecimals = 0;
inline constexpr int RateDecimals = 3;
inline constexpr int TermDecimals = 2;

// The number behind a heading or result cell: as calculated, and as its text shows it, rounded
// once to the text's decimals, so that an export writes the same figures as the grid.
struct SpreadNumber
{
    double value = 0;
    double shown = 0;
    int decimals = 2;
    bool trailingZeros = true; // false: the zeros that end the decimals are left out ("8.75")
};

// Why a result cell shows a dash instead of a number: the term is less than a month, its loan or
// payment heading is zero or less, or its payment never pays its loan off.
enum class NoAnswer { None, NoTerm, NoLoan, NoPayment, NeverRepaid };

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

    const QString &cell(int column, int row) const { return at(cells, column, row); }
    const std::optional<SpreadNumber> &number(int column, int row) const { return at(numbers, column, row); }
    NoAnswer noAnswer(int column, int row) const { return at(noAnswers, column, row); }
    void setCell(int column, int row, const QString &text, std::optional<SpreadNumber> number = std::nullopt)
    {
        at(cells, column, row) = text;
        at(numbers, column, row) = number;
        at(noAnswers, column, row) = NoAnswer::None;
    }
    void setNoAnswer(int column, int row, const QString &text, NoAnswer why)
    {
        at(cells, column, row) = text;
        at(numbers, column, row).reset();
        at(noAnswers, column, row) = why;
    }
    // Every cell empty, as before a first calculation.
    void clearCells()
    {
        for (auto &column : cells)
            column.fill(QString());
        numbers = {};
        noAnswers = {};
    }

private:
    // Every caller holds its column and row within the table.
    template <typename Grid> static auto at(Grid &grid, int column, int row) -> decltype(grid[0][0])
    {
        return grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
};
