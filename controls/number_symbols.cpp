#include "controls/number_symbols.h"

namespace {

QChar single(const QString &symbol, QChar fallback)
{
    return symbol.size() == 1 ? symbol.front() : fallback;
}

bool isDirectionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

} // namespace

NumberSymbols::NumberSymbols(const QLocale &locale)
    : m_zero(single(locale.zeroDigit(), u'0'))
    , m_point(single(locale.decimalPoint(), u'.'))
    , m_group(single(locale.groupSeparator(), u','))
    , m_minus(locale.negativeSign())
{
}

int NumberSymbols::digitValue(QChar c) const
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const int value = c.unicode() - m_zero.unicode();
    return value >= 0 && value <= 9 ? value : -1;
}

QChar NumberSymbols::typed(QChar c) const
{
    if (c >= u'0' && c <= u'9')
        return digit(c.unicode() - u'0');
    if (c == u' ' && m_group.isSpace())
        return m_group;
    return c;
}

QString NumberSymbols::boxText(const QString &text) const
{
    QString box;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (const int value = QChar::digitValue(c); value >= 0)
            box += digit(value);
        else if (c == U'-' || c == U'\u2212' || character == m_minus)
            box += u'-';
        else if (!isDirectionMark(c))
            box += character;
    }
    return box;
}

QByteArray NumberSymbols::ascii(const QString &text) const
{
    QByteArray plain;
    for (QChar c : text) {
        if (const int value = digitValue(c); value >= 0)
            plain += char('0' + value);
        else if (c == m_point)
            plain += '.';
        else if (c == u'-')
            plain += '-';
        else
            plain += '?';
    }
    return plain;
}
