#include "platform/number_text.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <charconv>
#include <optional>
#include <string>
#include <cmath>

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
        d.exponent = std::stoi(text.substr(e + 1));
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

QString localised(const std::string &plain, bool negative)
{
    QString text = QString::fromStdString(plain);
    text.replace(u'.', QLocale().decimalPoint());
    return negative ? u'-' + text : text;
}

QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// The value rounded for the fixed and currency forms, or nothing when it has more than p
// integer digits and falls back to the general form.
std::optional<Decimal> roundedFixed(double v, int p, int d)
{
    Decimal decimal = Decimal::of(std::fabs(v));
    decimal.roundToSignificant(p);
    if (!decimal.isZero() && decimal.exponent >= p)
        return std::nullopt;
    decimal.roundToDecimals(d);
    return decimal;
}

} // namespace

QString FormatGeneral(double v, int p)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    Decimal decimal = Decimal::of(std::fabs(v));
    decimal.roundToSignificant(p);
    if (decimal.isZero())
        return QStringLiteral("0");
    const bool negative = v < 0;
    if (decimal.exponent >= p || decimal.exponent < -5) {
        std::string mantissa = decimal.digits.substr(0, 1);
        if (decimal.digits.size() > 1)
            mantissa += '.' + decimal.digits.substr(1);
        const QString exponent = QStringLiteral("E%1%2")
                                     .arg(QChar(decimal.exponent < 0 ? u'-' : u'+'))
                                     .arg(std::abs(decimal.exponent), 2, 10, QLatin1Char('0'));
        return localised(mantissa, negative) + exponent;
    }
    return localised(decimal.plain(decimal.decimalsNeeded()), negative);
}

QString FormatFixed(double v, int p, int d)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return FormatGeneral(v, p);
    return localised(decimal->plain(d), v < 0 && !decimal->isZero());
}

QString FormatCurrency(double v, int p, int d)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const auto decimal = roundedFixed(v, p, d);
    if (!decimal)
        return FormatGeneral(v, p);
    // The rounded decimal survives the trip through double: Qt then writes it exactly.
    // from_chars, unlike strtod, ignores the C library's locale.
    const std::string plain = decimal->plain(d);
    double rounded = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), rounded);
    if (v < 0 && !decimal->isZero())
        rounded = -rounded;
    return QLocale().toCurrencyString(rounded, QString(), d);
}

double StrToFloat(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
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
