#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The characters a number box types, shows and reads in a locale: its digits, decimal separator
// and thousands separator. Where the locale's digits take two UTF-16 units (a few scripts beyond
// the Basic Multilingual Plane), the boxes, whose rules work character by character, use ASCII
// digits instead.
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
    // the thousands separator where that is a kind of blank.
    QChar typed(QChar c) const;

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
};
