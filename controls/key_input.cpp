#include "controls/key_input.h"

#include <QKeyEvent>

KeyInput ReadKey(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return {KeyInput::DialogKey, {}};
    case Qt::Key_Delete:
        return {KeyInput::DeleteKey, {}};
    case Qt::Key_Insert:
        if (modifiers & Qt::ShiftModifier)
            return {KeyInput::PasteKey, {}};
        if (modifiers & Qt::ControlModifier)
            return {KeyInput::CopyKey, {}};
        return {KeyInput::Other, {}};
    case Qt::Key_Backspace:
        return {KeyInput::Characters,
                QString(QChar((modifiers & Qt::ControlModifier) ? 127 : 8))};
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return {KeyInput::Navigation, {}};
    default:
        break;
    }
    // Selecting puts nothing into the text, so the shortcut users expect stays.
    if (event->matches(QKeySequence::SelectAll))
        return {KeyInput::Navigation, {}};
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return {KeyInput::Other, {}};
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {KeyInput::Characters, QString(QChar(key - Qt::Key_A + 1))};
        return {KeyInput::Other, {}};
    }
    if (!event->text().isEmpty())
        return {KeyInput::Characters, event->text()};
    return {KeyInput::Other, {}};
}
