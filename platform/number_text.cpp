#include "platform/number_text.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// A magnitude as the decimal a user reads: the shortest digits that give back the double.
// Rounding works on these digits, halves away from zero, so 2.675 shows as 2.68 to two places
// although its binary value lies just below. Qt rounds the binary value, hence this by hand.
struct Decimal
{
    std::string digits; // significant digits without leading or trailing zeros; empty for 0
    int exponent = 0;   // power of ten of the first digit

    static Decimal of(double magnitude)
    {
        Decimal d;
        if (magnitude == 0)
            return d;
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        const std::string text(buffer, result.ptr);
        const auto e = text.find('e');
        for (char c : text.substr(0, e)) {
            if (c != '.')
                d.digits += c;
        }
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exponent);
        d.trim();
        return d;
    }

    bool isZero() const { return digits.empty(); }

    void roundToSignificant(int count)
    {
        if (static_cast<int>(digits.size()) <= count)
            return;
        if (count < 0) {
            digits.clear();
            return;
        }
        const bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
        trim();
    }

    void roundToDecimals(int decimals) { roundToSignificant(exponent + 1 + decimals); }

    // Integer digits and exactly `decimals` decimals, '.' as the point.
    std::string plain(int decimals) const
    {
        std::string integer, fraction;
        for (int position = std::max(exponent, 0); position >= -decimals; --position) {
            const int index = exponent - position;
            const char digit = index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
            (position >= 0 ? integer : fraction) += digit;
        }
        return decimals > 0 ? integer + '.' + fraction : integer;
    }

    int decimalsNeeded() const { return std::max(0, static_cast<int>(digits.size()) - 1 - exponent); }

private:
    void trim()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            exponent = 0;
    }
};

QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString withSign(const QLocale &locale, const std::string &plain, bool negative)
{
    return LocaliseNumber(locale, negative ? '-' + plain : plain);
}

// The value rounded for the fixed and currency forms, once, at whichever limit comes first; or
// nothing when it has more than p integer digits and falls back to the general form.
std::optional<Decimal> roundedFixed(double v, int p, int d)
{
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

} // namespace

QString LocaliseNumber(const QLocale &locale, std::string_view ascii)
{
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString text;
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            const char32_t digit = zero + char32_t(c - '0');
            text.append(QString::fromUcs4(&digit, 1));
        } else if (c == '.') {
            text += locale.decimalPoint();
        } else if (c == '-') {
            text += locale.negativeSign();
        } else if (c == '+') {
            text += locale.positiveSign();
        } else {
            text += QLatin1Char(c);
        }
    }
    return text;
}

QString FormatGeneral(const QLocale &locale, double v, int p)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    Decimal decimal = Decimal::of(std::fabs(v));
    decimal.roundToSignificant(p);
    if (decimal.isZero())
        return LocaliseNumber(locale, "0");
    const bool negative = v < 0;
    if (decimal.exponent >= p || decimal.exponent < -5) {
        std::string mantissa = decimal.digits.substr(0, 1);
        if (decimal.digits.size() > 1)
            mantissa += '.' + decimal.digits.substr(1);
        const int magnitude = std::abs(decimal.exponent);
        char digits[8];
        const char *end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        std::string exponent = decimal.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            exponent += '0';
        exponent.append(digits, static_cast<std::size_t>(end - digits));
        return withSign(locale, mantissa + exponent, negative);
    }
    return withSign(locale, decimal.plain(decimal.decimalsNeeded()), negative);
}

QString FormatFixed(const QLocale &locale, double v, int p, int d)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return FormatGeneral(locale, v, p);
    return withSign(locale, decimal->plain(d), v < 0 && !decimal->isZero());
}

QString FormatCurrency(const QLocale &locale, double v, int p, int d)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return FormatGeneral(locale, v, p);
    // The rounded decimal survives the trip through double: Qt then writes it exactly.
    const std::string plain = decimal->plain(d);
    double rounded = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), rounded);
    if (v < 0 && !decimal->isZero())
        rounded = -rounded;
    return locale.toCurrencyString(rounded, QString(), d);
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
