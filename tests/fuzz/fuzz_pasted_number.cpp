// The reading of a pasted number: never a crash, and an accepted text written again in the
// locale's plain form reads back as the same number.
#include "controls/number_symbols.h"
#include "controls/pasted_number.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const std::array<QLocale, 8> locales{
        QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("fr_FR")),
        QLocale(QStringLiteral("de_CH")), QLocale(QStringLiteral("en_IN")), QLocale(QStringLiteral("ar_EG")),
        QLocale(QStringLiteral("fa_IR")), QLocale(QStringLiteral("bn_BD"))};
    // The first byte picks the locale and the form; the rest is the pasted text.
    const QLocale &locale = locales[data[0] % locales.size()];
    const PasteForm form{bool(data[0] & 0x08), bool(data[0] & 0x10), bool(data[0] & 0x20), bool(data[0] & 0x40)};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto number = ReadPastedNumber(locale, text, form);
    if (!number)
        return 0;
    if (number->integer.isEmpty() || (number->integer.size() > 1 && number->integer.front() == '0'))
        std::abort();
    const NumberSymbols symbols(locale);
    QString canonical = number->negative ? QStringLiteral("-") : QString();
    for (char c : number->integer)
        canonical += symbols.digit(c - '0');
    if (!number->fraction.isEmpty()) {
        canonical += symbols.point();
        for (char c : number->fraction)
            canonical += symbols.digit(c - '0');
    }
    const auto again = ReadPastedNumber(locale, canonical, form);
    if (!again || again->ascii() != number->ascii())
        std::abort();
    return 0;
}
