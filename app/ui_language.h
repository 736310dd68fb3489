#pragma once

#include <QString>

class QCoreApplication;

// Installs the program's texts, and Qt's own for its dialogs, in the first language of the
// desktop's list that the program speaks; English, the language of the sources, needs none.
// Returns the language installed ("de"), or an empty text for English.
QString InstallUiLanguage(QCoreApplication &app);
