#pragma once

#include "calc/increments.h"
#include "calc/spread.h"
#include "platform/number_text.h"

#include <QString>

#include <array>

// The main window as a spread sees it, at its start values: the rate and term are parsed from
// their texts at every read, as the edit boxes do, and the table keeps every text written.
class BenchSpreadHost : public SpreadHost
{
public:
    explicit BenchSpreadHost(int mode) : mode(mode) {}

    CalcState &calcState() override { return state; }
    int calculateIndex() const override { return mode; }

    double loanValue() override { return 100000; }
    double interestValue() override { return StrToFloat(interestText); }
    double termValue() override { return StrToFloat(termText); }
    double paymentValue() override { return 786.7; }

    int loanIncrementIndex() const override { return DefaultIncrementIndex; }
    int rateIncrementIndex() const override { return DefaultIncrementIndex; }
    int paymentIncrementIndex() const override { return DefaultIncrementIndex; }

    void setCell(int column, int row, const QString &text) override { cells.at(row * SpreadColumns + column) = text; }
    // The centre mark and the print switch cost a call each; nothing to keep.
    void setSelection(int, int) override {}
    void setColorCol(int, Qt::GlobalColor) override {}
    void setColorRow(int, Qt::GlobalColor) override {}
    void AllowPrinting() override {}

    const std::array<QString, SpreadColumns * SpreadRows> &table() const { return cells; }

private:
    int mode;
    QString interestText = QStringLiteral("8.75");
    QString termText = QStringLiteral("360");
    CalcState state;
    std::array<QString, SpreadColumns * SpreadRows> cells;
};
