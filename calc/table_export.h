#pragma once

#include "calc/amortization.h"
#include "calc/schedule_totals.h"
#include "calc/spread_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The spread table and the schedule as text for other programs. CSV follows RFC 4180 (CRLF line
// ends, a field with a comma, quote or line break in quotes, quotes doubled) in UTF-8, with a
// header row; its numbers are plain (a dot decimal, no grouping, no currency sign), so that
// every spreadsheet reads them back as numbers. Nothing here depends on a locale.

// A number as the grid shows it, with the same figures and decimals, written plainly: "786.70",
// "100000", "8.125", "5.585".
QString PlainNumber(const SpreadNumber &number);
// Cents as an amount with two decimals: "786.70", "-0.05".
QString PlainCents(Cents cents);

// One CSV record, without its line end.
QString CsvRecord(const QStringList &fields);
// Records joined by CRLF, each ending with one, in UTF-8.
QByteArray CsvDocument(const std::vector<QStringList> &records);

// The table tab-separated, one line a row, headings included, so that it pastes into a
// spreadsheet as cells: the corner as text, every heading and result as the plain number the
// grid shows, a cell without a number empty.
QString SpreadTableTabText(const SpreadTable &table);

// The corner and the column headings as the header row, then a row per row heading; cells as
// in SpreadTableTabText.
QByteArray SpreadTableCsv(const SpreadTable &table);

// The schedule's columns, as its CSV header names them; with the annual rate last where the rate
// changes.
QStringList ScheduleCsvHeader(bool rateChanges = false);
// One row a payment: number, ISO date, payment, interest, principal, extra, balance, and the
// interest and the principal (extras included) paid so far; where the rate changes, the annual
// rate in percent of each payment's interest, with three decimals.
QByteArray ScheduleCsv(const AmortizationSchedule &schedule);

// One row a year: the calendar or loan year, the ISO dates of its first and last payment, the
// number of payments, what they paid, the interest, principal and extras, and the balance after.
QByteArray YearTotalsCsv(const std::vector<YearTotals> &totals, YearKind kind);
