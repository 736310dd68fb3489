/*
 * Captures a locale's digits, separators, minus and group sizes once, in the constructor, and
 * works from these stored values afterwards. Single typed characters go through typed() and whole
 * texts through boxText(); both arrive at the box's digits and a plain "-". grouped() tests the
 * separators in a text, groupDigits() puts them in by the same sizes, and ascii() turns an
 * ungrouped text into bytes for parsing.
 */
#include "controls/number_symbols.h"

#include <QStringList>

#include <algorithm>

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
    // Qt has no public grouping-size API, so the sizes are read off how it writes a long number
    // (en_IN: 12,34,56,78,90,123). The leftmost group is read too: where a locale asks for at
    // least two digits before the first separator, Qt writes four there (es_ES: 1234.567).
    QLocale grouping = locale;
    // The caller's locale may carry OmitGroupSeparator, which would leave nothing to measure.
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups = grouping.toString(qlonglong(1234567890123)).split(m_group);
    // en_IN gives primary 3, secondary 2 and leading max(2, 2) = 2; for es_ES the front group
    // "1234" makes leading 4. A single group leaves the sizes at 0.
    if (groups.size() > 1) {
        m_primaryGroup = int(groups.at(groups.size() - 1).size());
        m_secondaryGroup = groups.size() > 2 ? int(groups.at(groups.size() - 2).size()) : m_primaryGroup;
        m_leadingGroup = std::max(m_secondaryGroup, int(groups.front().size()));
    }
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
    if (c.isSpace() && m_group.isSpace())
        return m_group;
    if (c == u'\'' && m_group == u'\u2019')
        return m_group;
    // The minus of the locale's own keyboards is the box's minus.
    if (c == u'\u2212' || QString(c) == m_minus)
        return u'-';
    return c;
}

bool NumberSymbols::grouped(const QString &text) const
{
    QString number;
    for (QChar c : text) {
        if (isDigit(c) || c == m_point || c == m_group)
            number += c;
    }
    const qsizetype point = number.indexOf(m_point);
    if (point >= 0 && (number.indexOf(m_point, point + 1) >= 0 || number.indexOf(m_group, point) >= 0))
        return false;
    const QStringList groups = number.left(point < 0 ? number.size() : point).split(m_group);
    if (groups.size() == 1)
        return true;
    // Where the sizes are 0, a text with separators never fits. In en_IN "1,23,456" passes: 3 at
    // the back, 2 in the middle, 1 in front.
    if (m_primaryGroup == 0 || groups.back().size() != m_primaryGroup)
        return false;
    for (qsizetype i = 1; i + 1 < groups.size(); ++i) {
        if (groups.at(i).size() != m_secondaryGroup)
            return false;
    }
    return !groups.front().isEmpty() && groups.front().size() <= m_leadingGroup;
}

QString NumberSymbols::groupDigits(const QString &digits) const
{
    if (m_primaryGroup == 0 || digits.size() <= std::max(m_primaryGroup, m_leadingGroup))
        return digits;
    QString rest = digits;
    QString grouped = rest.right(m_primaryGroup);
    rest.chop(m_primaryGroup);
    // en_IN, "1234567": 567 is split off, 1234 is longer than 2, so 34 follows and 12 remains,
    // giving 12,34,567.
    while (rest.size() > m_leadingGroup) {
        grouped.prepend(rest.right(m_secondaryGroup) + m_group);
        rest.chop(m_secondaryGroup);
    }
    return rest + m_group + grouped;
}

QString NumberSymbols::boxText(const QString &text) const
{
    QString box;
    // Whole code points, since a digit beyond the Basic Multilingual Plane is two units in a
    // QString. A locale minus made of a direction mark and an ordinary sign comes apart here: the
    // mark is dropped and the sign becomes "-".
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
        // Thousands separators also end as '?', where std::from_chars stops, so they have to be
        // taken out before the call.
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
