/*
 * Turns doubles into text in a locale's form and reads such text back. The formatter rounds a
 * value as decimal digits and spells it in plain ASCII first; one writer then swaps in the
 * locale's digits, separator and signs, and groups the digits of amounts. Its symbols are read
 * when it is built, its currency patterns taken apart at the first amount. The free functions keep
 * one formatter per thread and replace it when the locale changes, while percent texts add their
 * sign by a table of languages. Reading goes the other way: the text is mapped to ASCII, then
 * parsed.
 */
#include "platform/core/number_text.h"

#include "platform/core/decimal_digits.h"
#include "platform/core/exceptions.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The words for values without digits, the same in every locale. NaN is tested first because it
// compares false with 0 and would otherwise come out as "-INF".
QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Direction marks that right-to-left locales put around numbers and signs.
bool isDirectionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

void appendCodePoint(QString &text, char32_t c)
{
    // Some scripts have their digits above U+FFFF, where one digit takes two UTF-16 units.
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(char16_t(c));
    }
}

// The digit groups of a plain number as the locale writes them: sizes from the right.
struct Grouping
{
    int first = 0;
    int higher = 0;
};

// Walks from the right end and counts digits until two separators have been met. "1,111,111" gives
// 3 and 3; "1,11,11,111" gives 3 at the first separator and 5 - 3 = 2 at the second. Both sizes
// stay 0 when the text holds no separator.
Grouping groupingOf(QStringView written, QStringView separator)
{
    Grouping grouping;
    if (separator.isEmpty())
        return grouping;
    int digits = 0;
    for (qsizetype i = written.size(); i > 0;) {
        if (written.first(i).endsWith(separator)) {
            if (grouping.first == 0) {
                grouping.first = digits;
            } else {
                grouping.higher = digits - grouping.first;
                break;
            }
            i -= separator.size();
        } else {
            // A digit stored as a surrogate pair counts once, so both halves are stepped over
            // together.
            i -= QChar::isLowSurrogate(written.at(i - 1).unicode()) && i > 1 ? 2 : 1;
            ++digits;
        }
    }
    // With a single separator there is no second group to measure, so the higher groups take the
    // size of the lowest.
    if (grouping.higher == 0)
        grouping.higher = grouping.first;
    return grouping;
}

} // namespace

// The width is computed from the symbols initialised before it, so those members must stay
// declared ahead of m_widestSymbol. Its minimum of 2 is the room for a digit that needs a
// surrogate pair.
NumberFormatter::NumberFormatter(const QLocale &locale)
    : m_locale(locale)
    , m_zero(locale.zeroDigit().toUcs4().value(0, U'0'))
    , m_point(locale.decimalPoint())
    , m_minus(locale.negativeSign())
    , m_plus(locale.positiveSign())
    , m_group(locale.groupSeparator())
    , m_widestSymbol(std::max({qsizetype(2), m_point.size(), m_minus.size(), m_plus.size()}) + m_group.size())
{
}

// Built at the first amount and kept for the formatter's life. This const method writes m_currency
// without a lock, so one formatter must not serve two threads at once.
const NumberFormatter::CurrencyForm &NumberFormatter::currencyForm() const
{
    if (m_currency)
        return *m_currency;
    // Qt keeps the patterns to itself: write a one with a marker for the symbol and take the
    // pattern apart around them.
    const QString marker(QChar(0xE000));
    QString symbol = m_locale.currencySymbol();
    if (symbol.isEmpty())
        symbol = m_locale.currencySymbol(QLocale::CurrencyIsoCode);
    QString one;
    appendCodePoint(one, m_zero + 1);
    CurrencyForm form;
    // Writes 1 or -1 without decimals and cuts the text at the locale's digit one: "($1)" becomes
    // "($" and ")". The real symbol replaces the marker only after the cut, so a digit within the
    // symbol cannot be mistaken for the number.
    const auto split = [&](double probe, QString &before, QString &after) {
        const QString written = m_locale.toCurrencyString(probe, marker, 0);
        const qsizetype at = written.indexOf(one);
        before = written.left(at).replace(marker, symbol);
        after = written.mid(at + one.size()).replace(marker, symbol);
    };
    split(1, form.positiveBefore, form.positiveAfter);
    split(-1, form.negativeBefore, form.negativeAfter);

    const Grouping grouping = groupingOf(m_locale.toString(1111111111111111.0, 'f', 0), m_group);
    form.firstGroup = grouping.first;
    form.higherGroups = grouping.higher;
    if (form.firstGroup > 0) {
        // Some locales group only from more digits than one group above the lowest.
        double ones = 0;
        for (int digit = 0; digit < form.firstGroup; ++digit)
            ones = ones * 10 + 1;
        // Starts from one full lowest group, such as 111, and adds a digit per round until a
        // separator shows up. A locale that groups 1111 gives 1; one that leaves 1111 plain but
        // groups 11111 gives 2.
        for (form.leastDigits = 1; form.leastDigits < 4; ++form.leastDigits) {
            ones = ones * 10 + 1;
            if (m_locale.toString(ones, 'f', 0).contains(m_group))
                break;
        }
    }
    return m_currency.emplace(std::move(form));
}

// Writes the localised form at `out` and returns the position after it. The caller must have
// reserved widthOf(ascii) units, as no bound is checked here. With grouping, `ascii` must carry no
// sign: each character before the point counts as an integer digit.
QChar *NumberFormatter::writeNumber(QChar *out, std::string_view ascii, const CurrencyForm *grouping) const
{
    const std::size_t point = std::min(ascii.find('.'), ascii.size());
    const int integerDigits = static_cast<int>(point);
    // Separators go before the digit lastGroup and every group size further left of it, leaving
    // at least leastDigits in front.
    const bool grouped = grouping && grouping->firstGroup > 0
        && integerDigits - grouping->firstGroup >= grouping->leastDigits;
    // For "1234567.89" in groups of three, lastGroup is 7 - 3 = 4 and the loop moves nextGroup
    // back to 1, so separators go before indexes 1 and 4: 1,234,567.89.
    const int lastGroup = grouped ? integerDigits - grouping->firstGroup : 0;
    int nextGroup = lastGroup;
    while (grouped && nextGroup - grouping->higherGroups >= grouping->leastDigits)
        nextGroup -= grouping->higherGroups;
    const auto put = [&out](const QString &piece) { out = std::copy(piece.cbegin(), piece.cend(), out); };
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const char c = ascii[i];
        // nextGroup moves on past lastGroup after the final separator. Without the second test
        // another one would be written at index 7 of the example, right before the point.
        if (grouped && static_cast<int>(i) == nextGroup && nextGroup <= lastGroup) {
            put(m_group);
            nextGroup += grouping->higherGroups;
        }
        if (c >= '0' && c <= '9') {
            const char32_t digit = m_zero + char32_t(c - '0');
            if (QChar::requiresSurrogates(digit)) {
                *out++ = QChar(QChar::highSurrogate(digit));
                *out++ = QChar(QChar::lowSurrogate(digit));
            } else {
                *out++ = QChar(char16_t(digit));
            }
        } else if (c == '.') {
            put(m_point);
        } else if (c == '-') {
            put(m_minus);
        } else if (c == '+') {
            put(m_plus);
        } else {
            *out++ = QLatin1Char(c);
        }
    }
    return out;
}

// Texts are written in place into room enough for them: appending piece by piece took most of
// the time of a table's texts.
QString NumberFormatter::localise(std::string_view ascii) const
{
    // The width is an upper bound, so the text is cut back to what was written.
    QString text(widthOf(ascii), Qt::Uninitialized);
    text.truncate(writeNumber(text.data(), ascii, nullptr) - text.constData());
    return text;
}

// Works on the magnitude and puts the sign in front later. Zero is tested after rounding and
// returns early, so -0.0 gives "0" without a minus.
QString NumberFormatter::general(double v, int p) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    DecimalDigits decimal = DecimalDigits::of(std::fabs(v));
    decimal.roundToSignificant(p);
    if (decimal.isZero())
        return localise("0");
    const bool negative = v < 0;
    std::string text = negative ? "-" : "";
    // The exponent is that of the rounded digits. At p = 6, 123456 has exponent 5 and stays plain,
    // while 1234567 has exponent 6 and becomes 1.23457E+06. On the small side 0.00001, with
    // exponent -5, is the last power of ten written plainly.
    if (decimal.exponent >= p || decimal.exponent < -5) {
        const std::string_view significant = decimal.significant();
        text += significant.front();
        if (significant.size() > 1)
            text.append(".").append(significant.substr(1));
        const int magnitude = std::abs(decimal.exponent);
        char digits[8];
        const char *end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        text += decimal.exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 6 is written as 06.
        if (magnitude < 10)
            text += '0';
        text.append(digits, static_cast<std::size_t>(end - digits));
    } else {
        decimal.appendPlain(text, decimal.decimalsNeeded());
    }
    return localise(text);
}

QString NumberFormatter::fixed(double v, int p, int d) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = RoundedFixed(v, p, d);
    if (!decimal)
        return general(v, p);
    // The minus depends on the rounded value: -0.004 with two decimals is "0.00", not "-0.00".
    std::string text = v < 0 && !decimal->isZero() ? "-" : "";
    decimal->appendPlain(text, d);
    return localise(text);
}

QString NumberFormatter::fixedTrimmed(double v, int d) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = RoundedFixed(v, AllDigits, d);
    if (!decimal)
        return general(v, AllDigits);
    std::string text = v < 0 && !decimal->isZero() ? "-" : "";
    // d is only the upper limit here: with d = 3, 8.5 needs one decimal and gets one, and a whole
    // number gets no point.
    decimal->appendPlain(text, std::min(d, decimal->decimalsNeeded()));
    return localise(text);
}

QString NumberFormatter::currency(double v, int p, int d) const
{
    return currencyText(v, p, d, true);
}

QString NumberFormatter::currencyUngrouped(double v, int p, int d) const
{
    return currencyText(v, p, d, false);
}

// Shared by both currency forms, which differ only in whether the writer receives the grouping.
// The number itself is written without a sign, since the minus or brackets belong to the texts
// before and after it.
QString NumberFormatter::currencyText(double v, int p, int d, bool grouped) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = RoundedFixed(v, p, d);
    if (!decimal)
        return general(v, p);
    const CurrencyForm &form = currencyForm();
    // An amount that rounds to zero takes the positive pattern, so -0.004 with two decimals shows
    // no minus or brackets.
    const bool negative = v < 0 && !decimal->isZero();
    const QString &before = negative ? form.negativeBefore : form.positiveBefore;
    const QString &after = negative ? form.negativeAfter : form.positiveAfter;
    std::string plain;
    decimal->appendPlain(plain, d);
    QString text(before.size() + widthOf(plain) + after.size(), Qt::Uninitialized);
    QChar *out = std::copy(before.cbegin(), before.cend(), text.data());
    out = writeNumber(out, plain, grouped ? &form : nullptr);
    out = std::copy(after.cbegin(), after.cend(), out);
    text.truncate(out - text.constData());
    return text;
}

namespace {

// Reading a locale's symbols and currency patterns costs several times writing one number.
const NumberFormatter &sharedFormatter(const QLocale &locale)
{
    // One formatter per thread, so its lazily filled currency form needs no lock. The returned
    // reference holds until the same thread asks for another locale, which replaces the object;
    // callers use it at once and do not keep it.
    thread_local std::optional<NumberFormatter> shared;
    if (!shared || shared->locale() != locale)
        shared.emplace(locale);
    return *shared;
}

} // namespace

QString LocaliseNumber(const QLocale &locale, std::string_view ascii)
{
    return sharedFormatter(locale).localise(ascii);
}

QString FormatGeneral(const QLocale &locale, double v, int p)
{
    return sharedFormatter(locale).general(v, p);
}

QString FormatFixed(const QLocale &locale, double v, int p, int d)
{
    return sharedFormatter(locale).fixed(v, p, d);
}

QString FormatFixedTrimmed(const QLocale &locale, double v, int d)
{
    return sharedFormatter(locale).fixedTrimmed(v, d);
}

QString FormatCurrency(const QLocale &locale, double v, int p, int d)
{
    return sharedFormatter(locale).currency(v, p, d);
}

namespace {

// QLocale has no percent pattern, so the blank before the sign that CLDR writes is kept here.
QString PercentOf(const QLocale &locale, const QString &number)
{
    // Languages not listed get the sign directly after the number. The blanks are no-break ones,
    // so a line cannot wrap between number and sign; French uses the narrow one.
    switch (locale.language()) {
    case QLocale::French:
        return number + QChar(0x202F) + locale.percent();
    case QLocale::German:
        // Swiss and Liechtenstein German leave the switch and write no blank.
        if (locale.territory() == QLocale::Switzerland || locale.territory() == QLocale::Liechtenstein)
            break;
        return number + QChar::Nbsp + locale.percent();
    case QLocale::Spanish:
    case QLocale::Swedish:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::Finnish:
    case QLocale::Czech:
    case QLocale::Russian:
        return number + QChar::Nbsp + locale.percent();
    case QLocale::Turkish:
        return locale.percent() + number;
    default:
        break;
    }
    return number + locale.percent();
}

} // namespace

// The value is already in percent and is not multiplied: 6.5 gives "6.5%". QLocale's toString
// groups thousands here, while the trimmed form below goes through the formatter without grouping.
QString FormatPercent(const QLocale &locale, double v, int d)
{
    return PercentOf(locale, locale.toString(v, 'f', d));
}

QString FormatPercentTrimmed(const QLocale &locale, double v, int d)
{
    return PercentOf(locale, FormatFixedTrimmed(locale, v, d));
}

// Builds an ASCII copy character by character and parses that, so a German "6,5" becomes "6.5". A
// character that fits no branch is refused, which covers thousands separators and blanks inside
// the number. The error quotes the text as given, before trimming.
double StrToFloat(const QLocale &locale, const QString &text)
{
    const auto refuse = [&text] {
        return EConvertError(
            QCoreApplication::translate("EConvertError", "'%1' is not a valid floating point value").arg(text));
    };
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    std::string ascii;
    for (const char32_t c : text.trimmed().toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // Accepts decimal digits of any script, whatever the locale's own are.
        if (const int digit = QChar::digitValue(c); digit >= 0)
            ascii += char('0' + digit);
        else if (character == point)
            ascii += '.';
        else if (c == U'-' || c == U'\u2212' || character == minus)
            ascii += '-';
        else if (c == U'+' || c == U'e' || c == U'E')
            ascii += char(c);
        else if (!isDirectionMark(c))
            throw refuse();
    }
    // from_chars takes no plus sign in front of the number.
    const char *begin = ascii.data();
    const char *end = begin + ascii.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "1.2.3" stops at the second point and is refused. An empty
    // text, a lone plus and a value out of range fail here too. "inf" and "nan" never get this
    // far, as the loop lets no letter but e through.
    if (begin == end || error != std::errc() || stop != end)
        throw refuse();
    return value;
}
// Blanks around the number are allowed. An overflow such as 2147483648 is refused in the same way
// as a text that is no number.
int StrToInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(
            QCoreApplication::translate("EConvertError", "'%1' is not a valid integer value").arg(text));
    return value;
}
