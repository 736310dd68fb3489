#pragma once

#include "calc/period_interest.h"

#include <QLocale>
#include <QString>

// An amount of cents in the locale's currency form with two decimals.
QString MoneyText(const QLocale &locale, Cents cents);
