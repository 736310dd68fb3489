#include "mainwindow/settings_file.h"

#include "mainwindow/start_values.h"
#include "platform/core/exceptions.h"
#include "platform/core/number_text.h"
#include "platform/core/profile.h"

#include <cmath>
#include <optional>

namespace {

bool isFinite(double value)
{
    return std::isfinite(value);
}

bool isTermInMonths(double value)
{
    // 360.5 fails because its floor is 360; a NaN fails the comparisons.
    return value >= MinTermMonths && value <= MaxTermMonths && value == std::floor(value);
}

// The plain form first, as the file is written; the locale's form is how earlier versions wrote
// it. Neither takes thousands separators, so no text reads as two different numbers.
std::optional<double> toNumber(const QLocale &locale, const QString &text)
{
    for (const QLocale &form : {QLocale::c(), locale}) {
        try {
            return StrToFloat(form, text);
        } catch (const EConvertError &) {
            continue;
        }
    }
    return std::nullopt;
}

bool isMarkingRate(double value)
{
    return value == 0 || value == 1 || value == 2;
}

} // namespace

const std::array<StoredValue, 5> StoredValues{{
    {"Loan", &CalcState::LastLoan, StartLoan, isFinite, true},
    {"Interest", &CalcState::LastInterest, StartInterest, isFinite, true},
    {"Term", &CalcState::LastTerm, StartTerm, isTermInMonths, true},
    {"Payment", &CalcState::LastPayment, StartPayment, isFinite, true},
    {"MarkingRate", &CalcState::OffersMarkingRate, 0, isMarkingRate, false},
}};

void ReadLastValues(const TIniFile &profile, const QLocale &locale, CalcState &state)
{
    for (const StoredValue &stored : StoredValues) {
        const QString text = profile.ReadString(SettingsSection, QLatin1String(stored.key), QString());
        const std::optional<double> value = toNumber(locale, text);
        // Assigned in either case, so no earlier value in state survives.
        state.*stored.field = value && stored.accepts(*value) ? *value : stored.defaultValue;
    }
}

void WriteLastValues(TIniFile &profile, const CalcState &state)
{
    // Plain numbers read back alike whatever language the desktop speaks next; the general form
    // has no thousands separators.
    for (const StoredValue &stored : StoredValues)
        if (stored.writtenAtDefault || state.*stored.field != stored.defaultValue)
            profile.WriteString(SettingsSection, QLatin1String(stored.key),
                                FormatGeneral(QLocale::c(), state.*stored.field, GeneralDigits));
}

namespace {

QString recentKey(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

QStringList ReadRecentFiles(const TIniFile &profile)
{
    QStringList files;
    for (int i = 0; i < MaxRecentFiles; ++i) {
        const QString file = profile.ReadString(RecentFilesSection, recentKey(i), QString());
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void WriteRecentFiles(TIniFile &profile, const QStringList &files)
{
    for (int i = 0; i < MaxRecentFiles; ++i) {
        const QString file = files.value(i);
        // No empty keys in a file that never held a name there.
        if (!file.isEmpty() || !profile.ReadString(RecentFilesSection, recentKey(i), QString()).isEmpty())
            profile.WriteString(RecentFilesSection, recentKey(i), file);
    }
}
