/*
 * Sorts a key press into one kind by testing platform shortcuts first, then fixed keys, then the
 * text the key produces. The order decides the result, since one press can fit several tests.
 */
#include "controls/key_input.h"

#include <QKeyEvent>

KeyInput ReadKey(const QKeyEvent *event)
{
    // Where the platform binds Shift+Delete to Cut, it has to be caught here, or the switch would
    // report it as DeleteKey.
    if (event->matches(QKeySequence::Copy))
        return {KeyInput::CopyKey, {}};
    if (event->matches(QKeySequence::Cut))
        return {KeyInput::CutKey, {}};
    if (event->matches(QKeySequence::Paste))
        return {KeyInput::PasteKey, {}};
    // Selecting puts nothing into the text, so the shortcut users expect stays.
    if (event->matches(QKeySequence::SelectAll))
        return {KeyInput::Navigation, {}};

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return {KeyInput::DialogKey, {}};
    case Qt::Key_Delete:
        return {KeyInput::DeleteKey, {}};
    case Qt::Key_Backspace:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return {KeyInput::Other, {}};
        return {KeyInput::Characters, QString(QChar(8))};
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
    // Shift is not in this set, so capitals and shifted symbols still come through as characters.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {KeyInput::Other, {}};
    if (!event->text().isEmpty())
        return {KeyInput::Characters, event->text()};
    return {KeyInput::Other, {}};
}
