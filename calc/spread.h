#pragma once

#include "calc/spread_table.h"

#include <Qt>
#include <QString>

// What the main window keeps of the last calculation.
struct CalcState
{
    int CalcMode = 0; // 0 payments, 1 loan amounts, 2 interest rates, 3 terms
    QString LoanIncrementText = QStringLiteral(" ");
    QString RateIncrementText = QStringLiteral(" ");
    QString PaymentIncrementText = QStringLiteral(" ");
    double LastLoan = 0;
    double LastInterest = 0;
    double LastTerm = 0;
    double LastPayment = 0;
};

// The window a spread reads its inputs from and writes its table into.
class SpreadHost
{
public:
    virtual ~SpreadHost() = default;

    virtual CalcState &calcState() = 0;
    virtual int calculateIndex() const = 0; // rgCalculate.ItemIndex

    // The four inputs. The interest rate and the term parse their box's text at every read and
    // throw EConvertError for a text that is no number.
    virtual double loanValue() = 0;
    virtual double interestValue() = 0;
    virtual double termValue() = 0;
    virtual double paymentValue() = 0;

    virtual int loanIncrementIndex() const = 0;
    virtual int rateIncrementIndex() const = 0;
    virtual int paymentIncrementIndex() const = 0;

    virtual void setCell(int column, int row, const QString &text) = 0;
    virtual void setSelection(int column, int row) = 0;
    virtual void setColorCol(int column, Qt::GlobalColor color) = 0;
    virtual void setColorRow(int row, Qt::GlobalColor color) = 0;
    virtual void AllowPrinting() = 0;
};

void PaymentSpread(SpreadHost &host);
void LoanSpread(SpreadHost &host);
void RateSpread(SpreadHost &host);
void TermSpread(SpreadHost &host);
