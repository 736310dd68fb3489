#include "platform/number_text.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// A magnitude as the decimal a user reads: the shortest digits that give back the double.
// Rounding works on these digits, halves away from zero, so 2.675 shows as 2.68 to two places
// although its binary value lies just below. Qt rounds the binary value, hence this by hand.
struct Decimal
{
    std::array<char, 24> digits{}; // significant digits without leading or trailing zeros
    int count = 0;                 // how many; 0 for 0
    int exponent = 0;              // power of ten of the first digit

    static Decimal of(double magnitude)
    {
        Decimal d;
        if (magnitude == 0)
            return d;
        char buffer[64];
        const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
        const char *c = buffer;
        for (; *c != 'e'; ++c) {
            if (*c != '.')
                d.digits[d.count++] = *c;
        }
        const bool negativeExponent = c[1] == '-';
        for (c += 2; c != end; ++c)
            d.exponent = d.exponent * 10 + (*c - '0');
        if (negativeExponent)
            d.exponent = -d.exponent;
        d.trim();
        return d;
    }

    bool isZero() const { return count == 0; }
    std::string_view significant() const { return {digits.data(), static_cast<std::size_t>(count)}; }

    void roundToSignificant(int keep)
    {
        if (count <= keep)
            return;
        if (keep < 0) {
            count = 0;
            exponent = 0;
            return;
        }
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                count = 1;
                ++exponent;
            }
        }
        trim();
    }

    // Integer digits and exactly `decimals` decimals, '.' as the point, after `text`.
    void appendPlain(std::string &text, int decimals) const
    {
        const int integerDigits = std::max(exponent, 0) + 1;
        std::size_t at = text.size();
        text.resize(at + integerDigits + (decimals > 0 ? decimals + 1 : 0));
        for (int position = integerDigits - 1; position >= -decimals; --position) {
            if (position == -1)
                text[at++] = '.';
            const int index = exponent - position;
            text[at++] = index >= 0 && index < count ? digits[index] : '0';
        }
    }

    int decimalsNeeded() const { return std::max(0, count - 1 - exponent); }

private:
    void trim()
    {
        while (count > 0 && digits[count - 1] == '0')
            --count;
        if (count == 0)
            exponent = 0;
    }
};

QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The quick road of roundedFixed for the everyday amounts of a table: where the value is clearly
// away from a half at the digit it is rounded to, rounding its binary value gives the same digits
// as rounding its shortest decimal, without writing that decimal. Returns false where it cannot
// be sure (near a half, near a power of ten, outside 1 to 1e15, or rounded to the general form).
bool roundQuickly(double magnitude, int p, int d, Decimal &rounded)
{
    if (!(magnitude >= 1 && magnitude < 1e15))
        return false;
    int exponent = 0;
    while (magnitude >= ExactPowersOfTen[exponent + 1])
        ++exponent;
    // So close to a power of ten that the shortest decimal might sit on the other side.
    if (magnitude < ExactPowersOfTen[exponent] * (1 + 1e-12) || magnitude > ExactPowersOfTen[exponent + 1] * (1 - 1e-12))
        return false;
    const int keep = std::min(p, exponent + 1 + d);
    const int decimals = keep - 1 - exponent;
    if (keep <= 0 || keep > 15 || decimals < 0 || decimals > 22)
        return false;
    const double scaled = magnitude * ExactPowersOfTen[decimals];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The product is off by at most an ulp, and so is the shortest decimal: stay well clear.
    if (std::fabs(fraction - 0.5) <= scaled * 1e-15 + 1e-12)
        return false;
    auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (keep == p && digits >= static_cast<std::uint64_t>(ExactPowersOfTen[keep]))
        return false; // carried past p integer digits: the general form decides
    char buffer[24];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const int written = static_cast<int>(end - buffer);
    rounded = Decimal();
    rounded.exponent = exponent + (written - keep);
    while (end > buffer && end[-1] == '0')
        --end;
    for (const char *c = buffer; c != end; ++c)
        rounded.digits[rounded.count++] = *c;
    if (rounded.count == 0)
        rounded.exponent = 0;
    return true;
}

// The value rounded for the fixed and currency forms, once, at whichever limit comes first; or
// nothing when it has more than p integer digits and falls back to the general form.
std::optional<Decimal> roundedFixed(double v, int p, int d)
{
    if (Decimal quick; roundQuickly(std::fabs(v), p, d, quick))
        return quick;
    const Decimal exact = Decimal::of(std::fabs(v));
    Decimal toPrecision = exact;
    toPrecision.roundToSignificant(p);
    if (!toPrecision.isZero() && toPrecision.exponent >= p)
        return std::nullopt;
    Decimal rounded = exact;
    rounded.roundToSignificant(std::min(p, exact.exponent + 1 + d));
    return rounded;
}

// Direction marks that right-to-left locales put around numbers and signs.
bool isDirectionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

void appendCodePoint(QString &text, char32_t c)
{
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
            i -= QChar::isLowSurrogate(written.at(i - 1).unicode()) && i > 1 ? 2 : 1;
            ++digits;
        }
    }
    if (grouping.higher == 0)
        grouping.higher = grouping.first;
    return grouping;
}

} // namespace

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
        for (form.leastDigits = 1; form.leastDigits < 4; ++form.leastDigits) {
            ones = ones * 10 + 1;
            if (m_locale.toString(ones, 'f', 0).contains(m_group))
                break;
        }
    }
    return m_currency.emplace(std::move(form));
}

QChar *NumberFormatter::writeNumber(QChar *out, std::string_view ascii, const CurrencyForm *grouping) const
{
    const std::size_t point = std::min(ascii.find('.'), ascii.size());
    const int integerDigits = static_cast<int>(point);
    // Separators go before the digit lastGroup and every group size further left of it, leaving
    // at least leastDigits in front.
    const bool grouped = grouping && grouping->firstGroup > 0
        && integerDigits - grouping->firstGroup >= grouping->leastDigits;
    const int lastGroup = grouped ? integerDigits - grouping->firstGroup : 0;
    int nextGroup = lastGroup;
    while (grouped && nextGroup - grouping->higherGroups >= grouping->leastDigits)
        nextGroup -= grouping->higherGroups;
    const auto put = [&out](const QString &piece) { out = std::copy(piece.cbegin(), piece.cend(), out); };
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const char c = ascii[i];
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
    QString text(widthOf(ascii), Qt::Uninitialized);
    text.truncate(writeNumber(text.data(), ascii, nullptr) - text.constData());
    return text;
}

QString NumberFormatter::general(double v, int p) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    Decimal decimal = Decimal::of(std::fabs(v));
    decimal.roundToSignificant(p);
    if (decimal.isZero())
        return localise("0");
    const bool negative = v < 0;
    std::string text = negative ? "-" : "";
    if (decimal.exponent >= p || decimal.exponent < -5) {
        const std::string_view significant = decimal.significant();
        text += significant.front();
        if (significant.size() > 1)
            text.append(".").append(significant.substr(1));
        const int magnitude = std::abs(decimal.exponent);
        char digits[8];
        const char *end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        text += decimal.exponent < 0 ? "E-" : "E+";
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
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return general(v, p);
    std::string text = v < 0 && !decimal->isZero() ? "-" : "";
    decimal->appendPlain(text, d);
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

QString NumberFormatter::currencyText(double v, int p, int d, bool grouped) const
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return general(v, p);
    const CurrencyForm &form = currencyForm();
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

QString LocaliseNumber(const QLocale &locale, std::string_view ascii)
{
    return NumberFormatter(locale).localise(ascii);
}

QString FormatGeneral(const QLocale &locale, double v, int p)
{
    return NumberFormatter(locale).general(v, p);
}

QString FormatFixed(const QLocale &locale, double v, int p, int d)
{
    return NumberFormatter(locale).fixed(v, p, d);
}

QString FormatCurrency(const QLocale &locale, double v, int p, int d)
{
    return NumberFormatter(locale).currency(v, p, d);
}

double StrToFloat(const QLocale &locale, const QString &text)
{
    const auto refuse = [&text] {
        return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    std::string ascii;
    for (const char32_t c : text.trimmed().toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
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
    if (begin == end || error != std::errc() || stop != end)
        throw refuse();
    return value;
}
int StrToInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}
