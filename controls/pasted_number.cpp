/*
 * Reads a pasted text by peeling it from the outside in: direction marks and outer blanks,
 * parentheses, minus, one currency or percent affix, and then what is left character by character.
 * The digits go into the result as ASCII and, in parallel, into a copy in the locale's characters,
 * which NumberSymbols::grouped() checks at the end. Whatever the steps do not recognise makes the
 * whole reading fail; no partial number is returned.
 */
#include "controls/pasted_number.h"

#include "controls/number_symbols.h"

namespace {

bool isDirectionMark(QChar c)
{
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C';
}

QString withoutMarks(const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (!isDirectionMark(c))
            kept += c;
    }
    return kept;
}

// Takes `affix` off the start (or the end) of `text`, with the blanks between.
bool takeAffix(QString &text, const QString &affix, bool atStart)
{
    // Any text starts with an empty string, so an empty symbol would otherwise count as found.
    if (affix.isEmpty() || !(atStart ? text.startsWith(affix) : text.endsWith(affix)))
        return false;
    text = (atStart ? text.mid(affix.size()) : text.left(text.size() - affix.size())).trimmed();
    return true;
}

bool takeAnyAffix(QString &text, const QStringList &affixes)
{
    for (const QString &affix : affixes) {
        if (takeAffix(text, affix, true) || takeAffix(text, affix, false))
            return true;
    }
    return false;
}

bool takeMinus(QString &text, const QString &localeMinus)
{
    for (const QString &minus : {QStringLiteral("-"), QStringLiteral("\u2212"), localeMinus}) {
        if (takeAffix(text, minus, true))
            return true;
    }
    return false;
}

} // namespace

QByteArray PastedNumber::ascii() const
{
    QByteArray text = negative ? QByteArray("-") : QByteArray();
    text += integer;
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}

std::optional<PastedNumber> ReadPastedNumber(const QLocale &locale, const QString &text, const PasteForm &form)
{
    QString rest = withoutMarks(text).trimmed();
    // One line: a break or tab between two parts is two numbers, never one.
    for (QChar c : rest) {
        // trimmed() has already taken breaks at the ends, so these are inner ones. U+2028 and
        // U+2029 are not control characters and need naming.
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            return std::nullopt;
    }
    PastedNumber number;
    bool parenthesised = false;
    if (form.currency && rest.startsWith(u'(') && rest.endsWith(u')')) {
        parenthesised = true;
        rest = rest.mid(1, rest.size() - 2).trimmed();
    }
    const QString localeMinus = withoutMarks(locale.negativeSign());
    bool minus = takeMinus(rest, localeMinus);
    bool affix = false;
    if (form.currency)
        affix = takeAnyAffix(rest, {withoutMarks(locale.currencySymbol(QLocale::CurrencySymbol)),
                                    locale.currencySymbol(QLocale::CurrencyIsoCode)});
    if (!affix && form.percent)
        affix = takeAnyAffix(rest, {QStringLiteral("%"), withoutMarks(locale.percent())});
    // The minus may stand outside the affix or inside it: "-$5" and "$-5" both read as -5. In
    // "-$-5" the second minus stays and the digit loop refuses it.
    if (affix && !minus)
        minus = takeMinus(rest, localeMinus);
    if (minus && parenthesised)
        return std::nullopt;
    number.negative = minus || parenthesised;

    const NumberSymbols symbols(locale);
    // The other kind of separator is the decimal one only where it cannot be read as grouping.
    QChar point = symbols.point();
    if (form.otherPoint && !rest.contains(point)) {
        for (QChar c : rest) {
            if (symbols.otherSeparator(c)) {
                // With "." as decimal and "," as thousands separator, "12,5" breaks the grouping
                // and reads as 12.5, while "1,234" fits it and is refused instead of guessed at.
                if (symbols.isGroup(c) && symbols.grouped(rest))
                    return std::nullopt;
                point = c;
                break;
            }
        }
    }
    QString box; // the number in the box's own characters, for the grouping test
    bool seenPoint = false;
    for (QChar c : rest) {
        if (symbols.isDigit(c)) {
            const char digit = char('0' + symbols.digitValue(c));
            (seenPoint ? number.fraction : number.integer) += digit;
            box += symbols.digit(digit - '0');
        } else if (c == point && !seenPoint) {
            seenPoint = true;
            number.point = true;
            box += symbols.point();
        } else if (form.grouping && !seenPoint && symbols.isGroup(c) && c != point) {
            box += symbols.group();
        } else {
            return std::nullopt;
        }
    }
    // Must come before the "0" is filled in below, or a lone separator would pass as zero. "12,34"
    // fails here in a locale with groups of three.
    if (number.digits() == 0 || !symbols.grouped(box))
        return std::nullopt;
    while (number.integer.size() > 1 && number.integer.front() == '0')
        number.integer.remove(0, 1);
    if (number.integer.isEmpty())
        number.integer = "0";
    return number;
}
