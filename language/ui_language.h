#pragma once

#include <QString>

class QCoreApplication;

// Installs the program's texts, and Qt's own for its dialogs, in the first language of the
// desktop's list that the program speaks; for English only its plural forms.
// Returns the language installed ("de"), or an empty text for English.
QString InstallUiLanguage(QCoreApplication &app);

// English's plural forms ("1 year", "7 years"): the sources hold a single text for both.
void InstallEnglish(QCoreApplication &app);
