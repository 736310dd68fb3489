/*
 * Writes a number by a picture: the picture is cut into sections, a section is parsed into tokens
 * and place counts, the magnitude is rounded to exactly those places, and the tokens are walked to
 * put the text together. Digits stay ASCII until render gives them the locale's form. Rounding
 * comes before the zero test, so the rounded digits and not the value decide whether the zero
 * section applies. The splits never see the sign; FormatFloat adds it at the end.
 */
#include "platform/core/format_float.h"

#include "platform/core/number_text.h"

#include <QList>
#include <QLocale>

#include <cmath>
#include <charconv>

namespace {

struct Token
{
    enum Kind { Literal, IntDigit, Point, DecDigit, Exponent };
    Kind kind;
    QString text; // Literal: the text; Exponent: "E" or "e"
    bool alwaysSign = false; // Exponent: "+" shows the sign of a positive exponent too
};

// One parsed section: the tokens keep the order of output, the counts tell the splits how far to
// round. "#,##0.00" gives intPlaces 4, minInt 1, decPlaces 2, minDec 2 and grouping.
struct Picture
{
    QList<Token> tokens;
    int intPlaces = 0;
    int minInt = 0;
    int decPlaces = 0;
    int minDec = 0;
    bool grouping = false;
    bool scientific = false;
    int exponentDigits = 0;
};

// Cuts at semicolons outside quotes. The quotes stay in the sections because parse needs them to
// tell literal text from places. The result is padded to three entries, so callers may index 0 to
// 2 unchecked.
QList<QString> splitSections(const QString &picture)
{
    QList<QString> sections{QString()};
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    while (sections.size() < 3)
        sections.append(QString());
    return sections;
}

Picture parse(const QString &section)
{
    Picture p;
    bool afterPoint = false;
    int firstIntZero = -1;
    // Neighbouring literal characters are joined into one token.
    auto literal = [&p](const QString &text) {
        if (!p.tokens.isEmpty() && p.tokens.last().kind == Token::Literal)
            p.tokens.last().text += text;
        else
            p.tokens.append(Token{Token::Literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype end = section.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section. Otherwise i is left on the closing
            // quote and the loop's own step passes it.
            const qsizetype stop = end < 0 ? section.size() : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if ((c == u'0' || c == u'#') && !p.scientific) {
            if (afterPoint) {
                ++p.decPlaces;
                // The last "0" decides, since a shown place needs those before it: "0.0#0"
                // requires three decimals.
                if (c == u'0')
                    p.minDec = p.decPlaces;
                p.tokens.append(Token{Token::DecDigit, {}});
            } else {
                // Here the first "0" decides, as all places to its right are shown too: "#0#" has
                // firstIntZero 1 and intPlaces 3, so minInt is 2.
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = p.intPlaces;
                ++p.intPlaces;
                p.tokens.append(Token{Token::IntDigit, {}});
            }
        } else if (c == u'.' && !afterPoint && !p.scientific) {
            afterPoint = true;
            p.tokens.append(Token{Token::Point, {}});
        } else if (c == u',' && !afterPoint && !p.scientific) {
            p.grouping = true;
        } else if ((c == u'E' || c == u'e') && !p.scientific && i + 1 < section.size()
                   && (section.at(i + 1) == u'+' || section.at(i + 1) == u'-')) {
            // An E counts only with a sign behind it, else it is literal text. The zeros that
            // follow are consumed here as the exponent's least width; later "0" and "#" are
            // literals.
            p.scientific = true;
            Token t{Token::Exponent, QString(c)};
            t.alwaysSign = section.at(i + 1) == u'+';
            i += 1;
            while (i + 1 < section.size() && section.at(i + 1) == u'0') {
                ++p.exponentDigits;
                ++i;
            }
            p.tokens.append(t);
        } else {
            literal(QString(c));
        }
    }
    p.minInt = firstIntZero < 0 ? 0 : p.intPlaces - firstIntZero;
    return p;
}

// The decimal digits of a non-negative finite value: 21 significant digits (more than a long
// double holds) and the power of ten of the first one.
struct Decimal
{
    QByteArray digits;
    int exponent = 0;
};

// Precision 20 gives one digit before the point and 20 after it. 1234.5 is written as
// "1.2345...e+03"; without the point the digits start "12345" and the exponent is 3.
Decimal decimalOf(long double magnitude)
{
    Decimal d;
    if (magnitude == 0) {
        d.digits = "0";
        return d;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 20);
    const QByteArray text(buffer, result.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    d.digits = text.left(e).replace('.', "");
    d.exponent = text.mid(e + 1).toInt();
    return d;
}

// Adds one at the last digit of `digits`; true when the carry runs out of the front.
bool incrementLast(QByteArray &digits)
{
    // Nines turn to zeros until a digit can take the carry: "199" becomes "200". "999" becomes
    // "1000", one digit longer, which callers have to allow for.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.prepend('1');
    return true;
}

struct Split
{
    QString integer;  // without leading zeros; empty for a zero integer part
    QString fraction; // trailing zeros beyond the required places trimmed
    int exponent = 0;
    bool zero = true;
};

// 1234.567 to two decimals: top is 3 and count 7, the places are "1234567", the last 7 rounds the
// rest up to "123457", and the split is "1234" and "57".
Split fixedSplit(long double magnitude, const Picture &p)
{
    const Decimal d = decimalOf(magnitude);
    // Digit places from 10^top down to 10^-(decPlaces + 1); the last one only decides rounding.
    const int top = std::max(d.exponent, 0);
    const int count = top + p.decPlaces + 2;
    QByteArray places(count, '0');
    for (qsizetype i = 0; i < d.digits.size(); ++i) {
        // Digit i stands for 10^(exponent - i). For 0.05 the exponent is -2 and top 0, so the 5
        // lands at index 2 and the places before it keep their '0'.
        const int index = top - (d.exponent - int(i));
        if (index >= 0 && index < count)
            places[index] = d.digits[i];
    }
    const bool roundUp = places[count - 1] >= '5';
    places.chop(1);
    if (roundUp)
        incrementLast(places);
    // Counted from the right, because a carry may have added a place: 9.96 to one decimal becomes
    // "100", split into "10" and "0".
    const qsizetype intCount = places.size() - p.decPlaces;
    Split s;
    s.integer = QString::fromLatin1(places.left(intCount));
    s.fraction = QString::fromLatin1(places.mid(intCount));
    s.zero = places.count('0') == places.size();
    // Whether a leading zero shows is left to render, which pads to minInt; so 0.5 by "#.0" comes
    // out as ".5".
    while (s.integer.startsWith(u'0'))
        s.integer.remove(0, 1);
    return s;
}

// All integer places are filled, and the exponent is lowered to match: 12345 by "00.0E+0" keeps
// "123" and gives 12.3E+3.
Split scientificSplit(long double magnitude, const Picture &p)
{
    Split s;
    const int intCount = std::max(p.intPlaces, 1);
    const int significant = intCount + p.decPlaces;
    if (magnitude == 0) {
        s.integer = QString(intCount, u'0');
        s.fraction = QString(p.decPlaces, u'0');
        return s;
    }
    Decimal d = decimalOf(magnitude);
    // Padded so that the digit that decides the rounding exists even when the picture asks for
    // more places than decimalOf delivers.
    QByteArray digits = d.digits.leftJustified(significant + 1, '0');
    const bool roundUp = digits[significant] >= '5';
    digits.truncate(significant);
    // A carry out of the front leaves one digit too many, and it is a zero: 9.99 to two digits
    // goes from "99" to "100", is cut to "10", and the exponent rises to 1.
    if (roundUp && incrementLast(digits)) {
        digits.chop(1);
        ++d.exponent;
    }
    s.zero = false;
    s.integer = QString::fromLatin1(digits.left(intCount));
    s.fraction = QString::fromLatin1(digits.mid(intCount));
    s.exponent = d.exponent - (intCount - 1);
    return s;
}

// Takes the split by value, since it trims and pads the digits before walking the tokens.
QString render(const QLocale &locale, const Picture &p, Split s)
{
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    auto digit = [zero](QChar ascii) {
        const char32_t c = zero + char32_t(ascii.unicode() - u'0');
        return QString::fromUcs4(&c, 1);
    };
    // Optional decimals go only from the right: 1.50 by "0.0#" keeps "5". If nothing is left, the
    // point is dropped as well.
    while (s.fraction.size() > p.minDec && s.fraction.endsWith(u'0'))
        s.fraction.chop(1);
    if (!p.scientific && s.integer.size() < p.minInt)
        s.integer = QString(p.minInt - s.integer.size(), u'0') + s.integer;

    const int digitCount = int(s.integer.size());
    const int placeCount = p.intPlaces;
    QString out;
    // Writes the digits from `from` up to but not including `to`. A separator follows a digit when
    // a multiple of three remains: in 1234567 that is after the 1 and after the 4.
    auto emitIntegerDigits = [&](int from, int to) {
        for (int k = std::max(from, 0); k < to; ++k) {
            out += digit(s.integer.at(k));
            const int remaining = digitCount - 1 - k;
            if (p.grouping && !p.scientific && remaining > 0 && remaining % 3 == 0)
                out += locale.groupSeparator();
        }
    };
    int intIndex = 0;
    int decIndex = 0;
    // Without integer places, the integer digits go where the point (or the end) is.
    bool integerDone = placeCount > 0;
    for (const Token &t : p.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::IntDigit: {
            // Digits are aligned to the rightmost place. The first place also writes all surplus
            // digits: 1234 by "0" has shift -3, so digits 0 to 3 come out there. With too few
            // digits `own` is negative and the place writes nothing.
            const int shift = placeCount - digitCount;
            const int own = intIndex - shift;
            emitIntegerDigits(intIndex == 0 ? 0 : own, own + 1);
            ++intIndex;
            break;
        }
        case Token::Point:
            if (!integerDone) {
                emitIntegerDigits(0, digitCount);
                integerDone = true;
            }
            if (!s.fraction.isEmpty())
                out += locale.decimalPoint();
            break;
        case Token::DecDigit:
            if (decIndex < s.fraction.size())
                out += digit(s.fraction.at(decIndex));
            ++decIndex;
            break;
        case Token::Exponent:
            if (!integerDone) {
                emitIntegerDigits(0, digitCount);
                integerDone = true;
            }
            out += t.text;
            if (s.exponent < 0)
                out += u'-';
            else if (t.alwaysSign)
                out += u'+';
            for (QChar c : QStringLiteral("%1").arg(std::abs(s.exponent), p.exponentDigits, 10, QLatin1Char('0')))
                out += digit(c);
            break;
        }
    }
    // A picture without integer places, point or exponent still shows the number, after its
    // literals.
    if (!integerDone)
        emitIntegerDigits(0, digitCount);
    return out;
}

Split splitFor(long double magnitude, const Picture &p)
{
    return p.scientific ? scientificSplit(magnitude, p) : fixedSplit(magnitude, p);
}

} // namespace

QString FormatFloat(const QLocale &locale, const QString &picture, long double v)
{
    if (std::isnan(v) || std::isinf(v) || picture.isEmpty())
        return FormatGeneral(locale, double(v), GeneralDigits);

    const QList<QString> sections = splitSections(picture);
    const bool negative = v < 0;
    const long double magnitude = std::fabs(v);
    // A negative section of its own is in charge of the sign: -1.5 by "0.0;(0.0)" gives "(1.5)"
    // with no minus added.
    const bool ownNegative = negative && !sections.at(1).isEmpty();
    const Picture chosen = parse(sections.at(ownNegative ? 1 : 0));
    const Split split = splitFor(magnitude, chosen);
    // -0.001 by "0.00;(0.00)" rounds to zero in the negative section and is then written by the
    // positive one as "0.00". Zero is split anew because that section may have other places.
    if (split.zero) {
        if (!sections.at(2).isEmpty()) {
            const Picture zero = parse(sections.at(2));
            return render(locale, zero, splitFor(0, zero));
        }
        const Picture positive = parse(sections.at(0));
        return render(locale, positive, splitFor(0, positive));
    }
    const QString text = render(locale, chosen, split);
    return negative && !ownNegative ? locale.negativeSign() + text : text;
}
