#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

class QPrinter;

// The printer the program prints on: the system's default one until the printer setup dialog
// chooses another. One object for the whole run, shared by the printing and the setup dialog.
QPrinter &CurrentPrinter();

// The paper a locale's users have at hand: Letter in the Americas that use it and the
// Philippines, A4 elsewhere.
QPageSize LocalePaper(const QLocale &locale);

// The page a report is laid out on for the printer: its paper and orientation, and its margins
// but never less than 10 mm at the top and bottom. A PDF printer has no margins of its own; the
// reports' bands keep their own room at the sides.
QPageLayout ReportPageLayout(const QPrinter &printer);
