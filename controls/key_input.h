#pragma once

#include <QString>

class QKeyEvent;

// A key press in the terms the number boxes' rules are written in: typed characters (Backspace
// is character 8), the Delete key, the clipboard keys (Ctrl+C/X/V and their Insert and Delete
// forms), the dialog keys, and caret movement, which is left to QLineEdit. Anything else, other
// shortcuts among them, goes on to the parent unhandled.
struct KeyInput
{
    enum Kind { Characters, DialogKey, DeleteKey, CopyKey, CutKey, PasteKey, Navigation, Other };
    Kind kind = Other;
    QString characters;
};

KeyInput ReadKey(const QKeyEvent *event);
