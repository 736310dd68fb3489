#pragma once

#include "calc/spread.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

class TIniFile;

// The settings file keeps the inputs of the last calculation from one run to the next, and the
// rate that marks the offers' lowest.
inline const QString SettingsReadName = QStringLiteral("MrtPro.Ini");
inline const QString SettingsWriteName = QStringLiteral("MrtPro.ini");
inline const QString SettingsSection = QStringLiteral("LastValues");

// One key of the file: its name, the field it feeds and the value when it is missing or no
// value its box would take.
struct StoredValue
{
    const char *key;
    double CalcState::*field;
    double defaultValue;
    bool (*accepts)(double value);
    // Whether the key is written while it holds its default; a choice not yet made is not.
    bool writtenAtDefault;
};

// In the order in which they are read and written.
extern const std::array<StoredValue, 5> StoredValues;

// Sets the fields from the profile. A value in the plain form with a dot, or in the
// locale's form as earlier versions wrote it, is taken; a value that is no finite number, or that
// its box would not take, gives the key's default.
void ReadLastValues(const TIniFile &profile, const QLocale &locale, CalcState &state);

// Writes the fields into the profile as plain numbers ("8.75"), the same in every locale.
void WriteLastValues(TIniFile &profile, const CalcState &state);

// The loan and offers files last opened or saved, the latest first, one key each ("File1").
inline const QString RecentFilesSection = QStringLiteral("RecentFiles");
inline constexpr int MaxRecentFiles = 8;

// The names kept, at most MaxRecentFiles, with no empty one and none twice.
QStringList ReadRecentFiles(const TIniFile &profile);
// Writes the list, emptying the keys of names that have left it.
void WriteRecentFiles(TIniFile &profile, const QStringList &files);
