/*
 * Fuzzes the settings reader and writer: a value written over arbitrary input must survive being
 * turned into text and parsed again, or the run traps.
 */
#include "platform/core/profile.h"

#include <cstddef>
#include <cstdint>

// Reads and writes keys of an arbitrary settings text, and reads the written text again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TIniFile profile;
    profile.setText(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    for (const char *key : {"Loan", "Interest", "Term", "Payment"})
        profile.ReadString(QStringLiteral("LastValues"), QLatin1String(key), QString());
    // The input may already hold this key, so the write may replace or add; either way 240 must
    // come back.
    profile.WriteString(QStringLiteral("LastValues"), QStringLiteral("Term"), QStringLiteral("240"));
    profile.WriteString(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v"));
    TIniFile again;
    again.setText(profile.text());
    if (again.ReadString(QStringLiteral("LastValues"), QStringLiteral("Term"), QString()) != QStringLiteral("240"))
        __builtin_trap();
    return 0;
}
