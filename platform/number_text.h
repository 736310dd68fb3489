#pragma once

#include <QString>

// Number texts in the user's regional settings: every call reads the default QLocale, so a
// change of locale takes effect at the next text.

// The shortest text of v rounded to at most p significant digits; scientific notation once v
// has more than p integer digits or is below 0.00001 in size.
QString FormatGeneral(double v, int p);

// v rounded to at most p significant digits and d decimals, written with exactly d decimals;
// falls back to FormatGeneral(v, p) when v has more than p integer digits.
QString FormatFixed(double v, int p, int d);

// As FormatFixed, with thousands separators and the currency symbol and patterns of the locale.
QString FormatCurrency(double v, int p, int d);

// A decimal number with the locale's decimal separator (no thousands separators); surrounding
// blanks are allowed. Throws EConvertError for a text that is no number.
double StrToFloat(const QString &text);

// A signed 32-bit whole number. Throws EConvertError otherwise.
int StrToInt(const QString &text);
