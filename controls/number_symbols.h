#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The characters a number box types, shows and reads in a locale: its digits, decimal separator,
// thousands separator and the sizes of its digit groups. Where the locale's digits take two
// UTF-16 units (a few scripts beyond the Basic Multilingual Plane), the boxes, whose rules work
// character by character, use ASCII digits instead.
class NumberSymbols
{
public:
    explicit NumberSymbols(const QLocale &locale);

    QChar zero() const { return m_zero; }
    QChar point() const { return m_point; }
    QChar group() const { return m_group; }

    // ASCII digits count as well: most keyboards type them.
    bool isDigit(QChar c) const { return digitValue(c) >= 0; }
    int digitValue(QChar c) const;
    QChar digit(int value) const { return QChar(m_zero.unicode() + value); }

    // A character as the box takes it when typed: an ASCII digit becomes the locale's, a blank
    // the thousands separator where that is a kind of blank, an ASCII apostrophe the typographic
    // one where that separates the thousands. A "." or "," that is neither of the locale's
    // separators stays what it is: only a keypad's decimal key stands for the decimal separator.
    QChar typed(QChar c) const;

    // Whether `c` is the thousands separator as a text may hold it: any blank where that is a
    // kind of blank, an ASCII apostrophe where it is the typographic one.
    bool isGroup(QChar c) const { return c == m_group || typed(c) == m_group; }

    // A "." or "," that is not the locale's decimal separator, whatever else it is there.
    bool otherSeparator(QChar c) const { return (c == u'.' || c == u',') && c != m_point; }

    // Whether the digits, decimal separator and thousands separators of `text` make one number
    // in the locale's form: at most one decimal separator, thousands separators only between
    // groups of the locale's sizes and none after the decimal separator. Other characters do
    // not count; digits without any separator always fit.
    bool grouped(const QString &text) const;

    // A run of the box's digits with the locale's thousands separators put in, as grouped()
    // takes them.
    QString groupDigits(const QString &digits) const;

    // The text with every decimal digit, of any script, as the box's digit, and the locale's
    // minus sign and direction marks as a plain "-".
    QString boxText(const QString &text) const;

    // A text of the box's digits, at most one decimal separator and an optional leading "-", in
    // ASCII with "." for std::from_chars.
    QByteArray ascii(const QString &text) const;

private:
    QChar m_zero;
    QChar m_point;
    QChar m_group;
    QString m_minus;
    // Digits in the group nearest the decimal separator, in the groups further left, and the most
    // the leftmost group may hold; 0 where the locale writes no grouping.
    int m_primaryGroup = 0;
    int m_secondaryGroup = 0;
    int m_leadingGroup = 0;
};
