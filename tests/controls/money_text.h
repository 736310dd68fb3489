#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <charconv>
#include <string>
#include <optional>

// A strict reader of a number box's edit text, apart from the boxes' own code: the locale's (or
// ASCII) digits, one decimal separator, one leading minus, group separators only in the places
// where the locale writes them. Gives the ASCII digits ("-12.5"), or nothing.
inline std::optional<QByteArray> StrictEditText(const QLocale &locale, const QString &text, bool grouping)
{
    const QChar point = locale.decimalPoint().front();
    const QChar group = locale.groupSeparator().front();
    const char16_t zero = locale.zeroDigit().front().unicode();
    QByteArray ascii;
    QString integerShape; // "d" per digit, "g" per separator, before the point
    bool seenPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            ascii += char(c.unicode());
        } else if (c.unicode() >= zero && c.unicode() <= zero + 9) {
            ascii += char('0' + (c.unicode() - zero));
        } else if (c == point && !seenPoint) {
            seenPoint = true;
            ascii += '.';
            continue;
        } else if (c == u'-' && i == 0) {
            ascii += '-';
            continue;
        } else if (c == group && grouping && !seenPoint) {
            integerShape += u'g';
            continue;
        } else {
            return std::nullopt;
        }
        if (!seenPoint)
            integerShape += u'd';
    }
    if (integerShape.contains(u'g')) {
        // The same count of digits as the locale groups it.
        const qsizetype digits = integerShape.count(u'd');
        if (digits > 18)
            return std::nullopt;
        QString shape;
        for (QChar c : locale.toString(qlonglong(std::stoll("1" + std::string(size_t(digits - 1), '0')))))
            shape += c == group ? u'g' : u'd';
        if (shape != integerShape)
            return std::nullopt;
    }
    return ascii;
}

// An ASCII number rounded half away from zero (or cut) to `places` on its digits.
inline double RoundedText(QByteArray ascii, int places, bool rounding)
{
    const bool negative = ascii.startsWith('-');
    if (negative)
        ascii.remove(0, 1);
    if (!ascii.contains('.'))
        ascii += '.';
    ascii += QByteArray(places + 1, '0');
    const qsizetype point = ascii.indexOf('.');
    QByteArray digits = ascii.left(point) + ascii.mid(point + 1, places);
    if (rounding && ascii.at(point + 1 + places) >= '5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == '9')
            digits[i--] = '0';
        if (i < 0)
            digits.prepend('1');
        else
            digits[i] = char(digits.at(i) + 1);
    }
    QByteArray number = "0" + digits.left(digits.size() - places) + "." + digits.right(places);
    if (negative)
        number.prepend('-');
    double value = 0;
    std::from_chars(number.constData(), number.constData() + number.size(), value);
    return value == 0 ? 0 : value;
}
