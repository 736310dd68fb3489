#pragma once

class QGuiApplication;

// Windows mark unsaved changes with Qt's windowModified. Each visible window so marked is closed
// as the user would close it, so it asks about its changes; false as soon as one stays open.
bool CloseModifiedWindows();

// Before the desktop session ends, the windows with unsaved changes ask about them; a window
// kept open cancels the end of the session where the session manager lets the program ask.
void AskAboutUnsavedWorkAtSessionEnd(QGuiApplication &application);
