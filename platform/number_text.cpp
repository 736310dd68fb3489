#include "platform/number_text.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

// printf gives correctly rounded decimal digits; QLocale then supplies the regional symbols.
struct Rounded
{
    QByteArray digits; // p significant digits, no point
    int exponent = 0;  // decimal exponent of the first digit
};

Rounded roundSignificant(double magnitude, int p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", p - 1, magnitude);
    const QByteArray text(buffer);
    const int e = text.indexOf('e');
    Rounded r;
    r.digits = text.left(e).replace('.', "");
    r.exponent = text.mid(e + 1).toInt();
    return r;
}

QString fixedDigits(double magnitude, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    return QString::fromLatin1(buffer);
}

bool isAllZero(const QString &digits)
{
    for (QChar c : digits) {
        if (c != u'0' && c != u'.')
            return false;
    }
    return true;
}

QString localised(QString plain, bool negative)
{
    plain.replace(u'.', QLocale().decimalPoint());
    if (negative && !isAllZero(plain))
        plain.prepend(u'-');
    return plain;
}

// Decimals to show for a value of at most p significant digits, or -1 when it has too many
// integer digits for plain notation.
int decimalsFor(double magnitude, int p, int d)
{
    if (magnitude == 0)
        return d;
    const int exponent = roundSignificant(magnitude, p).exponent;
    if (exponent >= p)
        return -1;
    return std::min(d, p - 1 - exponent);
}

} // namespace

QString FormatGeneral(double v, int p)
{
    if (v == 0 || std::isnan(v) || std::isinf(v)) {
        if (std::isnan(v))
            return QStringLiteral("NAN");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
        return QStringLiteral("0");
    }
    const bool negative = v < 0;
    const Rounded r = roundSignificant(std::fabs(v), p);
    QByteArray digits = r.digits;
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QString text;
    if (r.exponent >= p || r.exponent < -5) {
        text = QString::fromLatin1(digits.left(1));
        if (digits.size() > 1)
            text += u'.' + QString::fromLatin1(digits.mid(1));
        text += QStringLiteral("E%1%2")
                    .arg(r.exponent < 0 ? u'-' : u'+')
                    .arg(std::abs(r.exponent), 2, 10, QLatin1Char('0'));
    } else if (r.exponent < 0) {
        text = QStringLiteral("0.") + QString(-r.exponent - 1, u'0') + QString::fromLatin1(digits);
    } else if (digits.size() <= r.exponent + 1) {
        text = QString::fromLatin1(digits) + QString(r.exponent + 1 - digits.size(), u'0');
    } else {
        text = QString::fromLatin1(digits.left(r.exponent + 1)) + u'.'
             + QString::fromLatin1(digits.mid(r.exponent + 1));
    }
    return localised(text, negative);
}

QString FormatFixed(double v, int p, int d)
{
    if (std::isnan(v) || std::isinf(v))
        return FormatGeneral(v, p);
    const double magnitude = std::fabs(v);
    const int shown = decimalsFor(magnitude, p, d);
    if (shown < 0)
        return FormatGeneral(v, p);
    QString text = fixedDigits(magnitude, shown);
    if (shown < d)
        text += (shown == 0 ? QStringLiteral(".") : QString()) + QString(d - shown, u'0');
    return localised(text, v < 0);
}

QString FormatCurrency(double v, int p, int d)
{
    if (std::isnan(v) || std::isinf(v))
        return FormatGeneral(v, p);
    const double magnitude = std::fabs(v);
    const int shown = decimalsFor(magnitude, p, d);
    if (shown < 0)
        return FormatGeneral(v, p);
    // Round once at the shown places; the locale then writes exactly d decimals.
    double rounded = fixedDigits(magnitude, shown).toDouble();
    if (v < 0 && rounded != 0)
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
