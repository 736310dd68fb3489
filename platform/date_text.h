#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates in a locale's short form, its order and separators, but always with the year in full:
// a two-digit year cannot tell a schedule's 2056 from 1956.

// The locale's short date format with a two-digit year ("yy") widened to four ("yyyy").
QString FullYearDateFormat(const QLocale &locale);

// A date in that format, in the locale's digits.
QString ShortDateText(const QLocale &locale, QDate date);
