#pragma once

#include "calc/increments.h"
#include "calc/spread.h"
#include "platform/core/number_text.h"

#include <QLocale>
#include <QString>

// The main window as a spread sees it, at its start values: the rate and term are parsed from
// their texts at every read, as the edit boxes do.
class BenchSpreadHost : public SpreadInputs
{
public:
    explicit BenchSpreadHost(int calculateItem) : mode(calculateItem) {}

    int calculateIndex() const override { return mode; }

    double loanValue() override { return 100000; }
    double interestValue() override { return StrToFloat(locale, interestText); }
    double termValue() override { return StrToFloat(locale, termText); }
    double paymentValue() override { return 786.7; }

    int loanIncrementIndex() const override { return DefaultIncrementIndex; }
    int rateIncrementIndex() const override { return DefaultIncrementIndex; }
    int paymentIncrementIndex() const override { return DefaultIncrementIndex; }

    // The spreads format for the user's locale; measure them under one fixed locale.
    const QLocale locale{QLocale::English, QLocale::UnitedStates};
    CalcState state;

private:
    int mode;
    QString interestText = QStringLiteral("8.75");
    QString termText = QStringLiteral("360");
};
