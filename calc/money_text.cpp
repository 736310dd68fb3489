#include "calc/money_text.h"

#include "platform/core/number_text.h"

QString MoneyText(const QLocale &locale, Cents cents)
{
    return FormatCurrency(locale, double(cents) / 100, AllDigits, 2);
}
