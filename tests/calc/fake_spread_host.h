#pragma once

#include "calc/increments.h"
#include "calc/spread.h"
#include "platform/core/number_text.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// A main window reduced to what a spread sees: the four inputs at their start values, the three
// increment groups on their fourth item, and a table whose every cell and text starts as a
// sentinel. Every read is logged in the order it happens.
class FakeSpreadHost : public SpreadInputs
{
public:
    static inline const QString Untouched = QStringLiteral("untouched");

    FakeSpreadHost()
    {
        for (auto &column : state.table.cells)
            column.fill(Untouched);
        state.table.mode = CalcMode::Terms;
        state.table.LoanIncrementText = state.table.RateIncrementText = state.table.PaymentIncrementText =
            Untouched;
        state.LastLoan = state.LastInterest = state.LastTerm = state.LastPayment = -1;
    }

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
        return StrToFloat(locale, interestText);
    }
    double termValue() override
    {
        reads += u'T';
        return StrToFloat(locale, termText);
    }
    double paymentValue() override
    {
        reads += u'P';
        return payment;
    }

    int loanIncrementIndex() const override { return loanIndex; }
    int rateIncrementIndex() const override { return rateIndex; }
    int paymentIncrementIndex() const override { return paymentIndex; }

    const QString &cell(int column, int row) const { return state.table.cell(column, row); }

    // The cells written, in column order, each as "column,row".
    QStringList written() const
    {
        QStringList cells;
        for (int column = 0; column < SpreadColumns; ++column) {
            for (int row = 0; row < SpreadRows; ++row) {
                if (cell(column, row) != Untouched)
                    cells << QStringLiteral("%1,%2").arg(column).arg(row);
            }
        }
        return cells;
    }

    int mode = 0;
    double loan = 100000;
    QString interestText = QStringLiteral("8.75");
    QString termText = QStringLiteral("360");
    double payment = 786.7;
    int loanIndex = DefaultIncrementIndex;
    int rateIndex = DefaultIncrementIndex;
    int paymentIndex = DefaultIncrementIndex;

    QLocale locale{QLocale::English, QLocale::UnitedStates};

    CalcState state;
    QString reads; // L, I, T, P for each input read
};
