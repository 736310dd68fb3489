#pragma once

#include <QLocale>
#include <QPageSize>

class QPrinter;

// The printer the program prints on: the system's default one until the printer setup dialog
// chooses another. One object for the whole run, shared by the printing and the setup dialog.
QPrinter &CurrentPrinter();

// The paper a locale's users have at hand: Letter in the Americas that use it and the
// Philippines, A4 elsewhere.
QPageSize LocalePaper(const QLocale &locale);
