#pragma once

#include <QDate>
#include <QString>

// How the page's date text becomes a date.
enum class TWfiDateFormat { wfidMonthDayYear, wfidNone };

// A date written as a month name, day and year, such as "June 27, 1999" or "jun 7, 1999": the
// month from its first three letters in any case, the day from the two characters before the
// first comma, the year from the last four characters. Throws EConvertError when the text
// gives no date.
QDate ConvertMonthDayYear(const QString &text);
