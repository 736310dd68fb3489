#pragma once

#include <QString>

class QKeyEvent;

// A key press in the terms the number boxes' rules are written in: typed characters
// (Backspace is character 8, Ctrl+Backspace 127, Ctrl+letter its control character, so Ctrl+C,
// Ctrl+V and Ctrl+X arrive as 3, 22 and 24), the Delete key, the dialog keys, the clipboard
// keys on Insert, and caret movement, which is left to QLineEdit. Anything else goes on to the
// parent unhandled.
struct KeyInput
{
    enum Kind { Characters, DialogKey, DeleteKey, PasteKey, CopyKey, Navigation, Other };
    Kind kind = Other;
    QString characters;
};

KeyInput ReadKey(const QKeyEvent *event);
