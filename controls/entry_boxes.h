#pragma once

#include <QDate>

class QDateEdit;
class QLocale;
class QWidget;
class TFnpNumericEdit;
class TNumEdit;

// The boxes a loan is typed into, set up alike in every window that takes one.

// An amount of money: up to twelve digits grouped by thousands and two decimals, rounded to the
// cent when it is left; a text that is no amount is mended rather than reported.
TNumEdit *MakeMoneyBox(const char *name, QWidget *parent);

// A whole number of months (or payments), centred, from `low` to `high`; no more digits can be
// typed than `high` has.
TFnpNumericEdit *MakeMonthBox(const char *name, int low, int high, QWidget *parent);

// A date with its calendar, in the locale's form with the year in full.
QDateEdit *MakeDateBox(const char *name, QDate date, const QLocale &locale, QWidget *parent);
