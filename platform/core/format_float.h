#pragma once

#include <QLocale>
#include <QString>

// v written by a picture in the common format-float language, with the locale's digits and
// separators:
//   "0" a digit always shown, "#" a digit shown when significant, "." the decimal separator,
//   "," (in the integer part) thousands grouping, "E+" / "E-" / "e+" / "e-" then "0"s
//   scientific notation with at least that many exponent digits, text in single or double
//   quotes and any other character literally, ";" between the positive, negative and zero
//   sections.
// An empty negative or zero section falls back to the positive one; a negative value written by
// the positive section gets a leading "-". Digits are rounded half away from zero to the places
// shown, and a value that rounds to zero counts as zero. An empty picture gives the general
// number form of 15 significant digits.
QString FormatFloat(const QLocale &locale, const QString &picture, long double v);
