#pragma once

#include "calc/increments.h"
#include "calc/spread.h"
#include "platform/number_text.h"

#include <QString>
#include <QStringList>

#include <array>

// A main window reduced to what a spread sees: the four inputs at their start values, the three
// increment groups on their fourth item, and a table whose every cell starts as a sentinel.
// Every read and write is logged in the order it happens.
class FakeSpreadHost : public SpreadHost
{
public:
    static inline const QString Untouched = QStringLiteral("untouched");

    FakeSpreadHost()
    {
        for (auto &column : cells)
            column.fill(Untouched);
        state.CalcMode = -1;
        state.LoanIncrementText = state.RateIncrementText = state.PaymentIncrementText = Untouched;
        state.LastLoan = state.LastInterest = state.LastTerm = state.LastPayment = -1;
    }

    CalcState &calcState() override { return state; }
    int calculateIndex() const override { return mode; }

    double loanValue() override
    {
        reads += u'L';
        return loan;
    }
    // Like the range-checked edit: the text is parsed at every read.
    double interestValue() override
    {
        reads += u'I';
        return StrToFloat(interestText);
    }
    double termValue() override
    {
        reads += u'T';
        return StrToFloat(termText);
    }
    double paymentValue() override
    {
        reads += u'P';
        return payment;
    }

    int loanIncrementIndex() const override { return loanIndex; }
    int rateIncrementIndex() const override { return rateIndex; }
    int paymentIncrementIndex() const override { return paymentIndex; }

    void setCell(int column, int row, const QString &text) override
    {
        cells.at(column).at(row) = text;
        log << QStringLiteral("cell %1,%2").arg(column).arg(row);
    }
    void setSelection(int column, int row) override
    {
        log << QStringLiteral("selection %1,%2").arg(column).arg(row);
    }
    void setColorCol(int column, Qt::GlobalColor color) override
    {
        log << QStringLiteral("colorCol %1 %2").arg(column).arg(colorName(color));
    }
    void setColorRow(int row, Qt::GlobalColor color) override
    {
        log << QStringLiteral("colorRow %1 %2").arg(row).arg(colorName(color));
    }
    void AllowPrinting() override { log << QStringLiteral("AllowPrinting"); }

    const QString &cell(int column, int row) const { return cells.at(column).at(row); }

    int mode = 0;
    double loan = 100000;
    QString interestText = QStringLiteral("8.75");
    QString termText = QStringLiteral("360");
    double payment = 786.7;
    int loanIndex = DefaultIncrementIndex;
    int rateIndex = DefaultIncrementIndex;
    int paymentIndex = DefaultIncrementIndex;

    CalcState state;
    QString reads;   // L, I, T, P for each input read
    QStringList log; // cell writes, selection, colours and AllowPrinting

private:
    static QString colorName(Qt::GlobalColor color)
    {
        return color == Qt::yellow ? QStringLiteral("yellow") : QString::number(color);
    }

    std::array<std::array<QString, SpreadRows>, SpreadColumns> cells;
};
