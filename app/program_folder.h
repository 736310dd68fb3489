#pragma once

#include "mainwindow/program_folders.h"

#include <QString>

// The folders of the program started from `executableFolder`. As built (the build's marker
// file lies beside the executable), the settings and the help file lie beside it. Installed,
// the settings go to the user's configuration folder, as a system folder is neither writable
// nor per user, and the help file is read from the program's data folder beside its bin folder.
ProgramFolders ProgramFolder(const QString &executableFolder);
