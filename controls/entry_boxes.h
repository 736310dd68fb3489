#pragma once

#include <QDate>

#include <functional>

class QDateEdit;
class QLocale;
class QString;
class QWidget;
class TFnpNumericEdit;
class TNumEdit;

// The boxes a loan is typed into, set up alike in every window that takes one.

// An amount of money: up to twelve digits grouped by thousands and two decimals, rounded to the
// cent when it is left; a text that is no amount is mended rather than reported.
TNumEdit *MakeMoneyBox(const char *name, QWidget *parent);

// A number with `decimals` places, centred, from `low` to `high`; no more digits can be typed
// before the separator than `high` has.
TFnpNumericEdit *MakeNumberBox(const char *name, int decimals, double low, double high, QWidget *parent);

// A whole number of months (or payments), centred, from `low` to `high`; no more digits can be
// typed than `high` has.
TFnpNumericEdit *MakeMonthBox(const char *name, int low, int high, QWidget *parent);

// The number in the box held to its range; a text that is no number (only code setting the text
// makes one) counts as the least.
double NumberIn(const TFnpNumericEdit *edit);

// A number outside the box's range, when the box is left, is refused with the text `message`
// makes of the range's ends (in the box's locale, with its places), and the focus stays in the
// box. The ends are read then, so a range that changes is told as it stands.
void RefuseOutsideRange(TFnpNumericEdit *edit, std::function<QString(const QString &low, const QString &high)> message);

// A date with its calendar, in the locale's form with the year in full.
QDateEdit *MakeDateBox(const char *name, QDate date, const QLocale &locale, QWidget *parent);
