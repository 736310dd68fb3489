#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>

// Number texts in a locale's form: its digits, decimal separator, signs and currency patterns.
// The locale is handed in; nothing here reads the C library's locale.

// The significant digits of the general form wherever a value is written "in full".
inline constexpr int GeneralDigits = 15;

// A precision that never cuts: a double's shortest decimal has at most 17 significant digits, so
// the fixed and currency forms round at their decimals alone.
inline constexpr int AllDigits = 17;

// The shortest text of v rounded to at most p significant digits; scientific notation once v
// has more than p integer digits or is below 0.00001 in size.
QString FormatGeneral(const QLocale &locale, double v, int p);

// v rounded once, to p significant digits or d decimals, whichever limit comes first, and
// written with exactly d decimals; falls back to FormatGeneral(v, p) when v has more than p
// integer digits, or is 1e15 or more in size with decimals to show: a double holds no cents there.
QString FormatFixed(const QLocale &locale, double v, int p, int d);

// v rounded once to at most d decimals and written without the zeros that end them, in plain
// notation: 8.75, 8.125, 112.125; from 1e15 on the general form of AllDigits.
QString FormatFixedTrimmed(const QLocale &locale, double v, int d);

// As FormatFixed, with thousands separators and the currency symbol and patterns of the locale.
QString FormatCurrency(const QLocale &locale, double v, int p, int d);

// v with exactly d decimals and digit grouping, followed by the locale's percent sign in its place:
// "6.500%", "6,500 %" in German, "6,500 %" in French.
QString FormatPercent(const QLocale &locale, double v, int d);

// As FormatPercent, rounded to at most d decimals without the zeros that end them: "6,5 %".
QString FormatPercentTrimmed(const QLocale &locale, double v, int d);

// The four functions here share one NumberFormatter while the locale stays the same, so a
// caller writing one number at a time does not read the locale's symbols and patterns anew.

// A number written with ASCII digits, '.', '-', '+' and 'E' in the locale's digits, decimal
// separator and signs.
QString LocaliseNumber(const QLocale &locale, std::string_view ascii);

// The functions above for many numbers in a row, such as a whole table: the locale's symbols
// are read once, its currency patterns and digit grouping once at the first amount.
class NumberFormatter
{
public:
    explicit NumberFormatter(const QLocale &locale);

    QString general(double v, int p) const;
    QString fixed(double v, int p, int d) const;
    QString fixedTrimmed(double v, int d) const;
    QString currency(double v, int p, int d) const;
    // As currency, without thousands separators, as a short caption writes an amount: "$1000".
    QString currencyUngrouped(double v, int p, int d) const;
    QString localise(std::string_view ascii) const;

    const QLocale &locale() const { return m_locale; }

private:
    struct CurrencyForm
    {
        QString positiveBefore, positiveAfter; // around the number
        QString negativeBefore, negativeAfter; // around the magnitude
        int firstGroup = 0;   // digits of the lowest group; 0 without grouping
        int higherGroups = 0; // digits of each group above it
        int leastDigits = 1;  // grouping starts at firstGroup + leastDigits integer digits
    };

    const CurrencyForm &currencyForm() const;
    QString currencyText(double v, int p, int d, bool grouped) const;
    QChar *writeNumber(QChar *out, std::string_view ascii, const CurrencyForm *grouping) const;
    // Room enough for the localised form of an ASCII number.
    qsizetype widthOf(std::string_view ascii) const { return static_cast<qsizetype>(ascii.size()) * m_widestSymbol; }

    QLocale m_locale;
    char32_t m_zero = U'0';
    QString m_point, m_minus, m_plus, m_group;
    qsizetype m_widestSymbol = 0; // a digit or sign with a group separator before it
    mutable std::optional<CurrencyForm> m_currency;
};

// A decimal number in the locale's form, also with ASCII digits as most keyboards type them:
// digits, the locale's decimal separator (no thousands separators), a leading minus, an
// exponent; surrounding blanks and direction marks are allowed. Throws EConvertError for a text
// that is no number or lies beyond the range of a double.
double StrToFloat(const QLocale &locale, const QString &text);

// A signed 32-bit whole number in ASCII digits. Throws EConvertError otherwise.
int StrToInt(const QString &text);
