#pragma once

#include <QString>

// Where the main window finds its files, each folder with a trailing separator. An empty
// folder means none: no settings are read or kept, no help file is set.
struct ProgramFolders
{
    QString settings; // holds the settings file
    QString help;     // holds the help file
};
