#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

// What a number box takes besides the locale's digits (or ASCII ones), decimal separator and a
// leading minus, when a number is brought in at once.
struct PasteForm
{
    bool grouping = false;   // thousands separators where the locale puts them
    bool currency = false;   // the currency symbol or ISO code before or after, parentheses for a negative
    bool percent = false;    // a percent sign before or after
    bool otherPoint = false; // a "." or "," that cannot be grouping stands for the decimal separator
};

// A number read from a pasted text, in ASCII digits.
struct PastedNumber
{
    bool negative = false;
    QByteArray integer;  // without leading zeros, "0" at least
    QByteArray fraction; // as many places as the text had
    bool point = false;  // a decimal separator, with or without places after it

    int digits() const { return int(integer.size() + fraction.size()); }
    // "-12.5": for std::from_chars, and the canonical form a reading gives back.
    QByteArray ascii() const;
};

// The whole of a pasted text, blanks around it aside, read as one number in the locale's form or
// in the form the boxes show; nothing for anything else: letters, exponents, a second line, a
// separator out of place, no digit at all.
std::optional<PastedNumber> ReadPastedNumber(const QLocale &locale, const QString &text, const PasteForm &form);
