/*
 * Turns Qt key, input-method, mouse and menu events into calls on the rules the owning box
 * supplied. Pasted text from every route here meets in paste(), which drops it when the box is
 * read-only or the text empty. The boolean results tell the caller whether to pass the event on to
 * QLineEdit.
 */
#include "controls/box_input.h"

#include "controls/edit_menu.h"
#include "controls/key_input.h"
#include "controls/number_symbols.h"
#include "platform/widgets/event_guard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

BoxInput::BoxInput(QLineEdit *box, Rules rules)
    : m_box(box)
    , m_rules(std::move(rules))
{
}

void BoxInput::paste(const QString &clip)
{
    if (m_box->isReadOnly())
        return;
    if (!clip.isEmpty())
        m_rules.paste(clip);
}

bool BoxInput::keyPress(QKeyEvent *event)
{
    const KeyInput input = ReadKey(event);
    switch (input.kind) {
    case KeyInput::Characters:
        // The keypad's decimal key is the locale's decimal separator, whatever it prints.
        if ((event->modifiers() & Qt::KeypadModifier)
            && (input.characters == u"." || input.characters == u",")) {
            m_rules.type(NumberSymbols(m_box->locale()).point());
            break;
        }
        // Runs on a read-only box too, so the rule has to check that itself, as
        // TCustomNumEdit::keyPress does.
        for (QChar c : input.characters)
            m_rules.type(c);
        break;
    case KeyInput::CopyKey:
        m_box->copy();
        break;
    case KeyInput::CutKey:
        m_rules.cut();
        break;
    case KeyInput::PasteKey:
        paste(QGuiApplication::clipboard()->text());
        break;
    case KeyInput::DeleteKey:
        // TCustomNumEdit leaves this rule empty, so its Delete key ends up in QLineEdit.
        if (!m_rules.deleteKey)
            return false;
        if (!m_box->isReadOnly())
            m_rules.deleteKey();
        break;
    case KeyInput::Navigation:
        return false;
    case KeyInput::DialogKey:
    case KeyInput::Other:
        // Ignoring lets the key travel on to the parent widget, while returning true keeps
        // QLineEdit from handling it first.
        event->ignore();
        return true;
    }
    event->accept();
    return true;
}

void BoxInput::inputMethod(QInputMethodEvent *event)
{
    // What is still being composed stays outside the box; a composed character counts as typed,
    // a longer commit as text brought in at once.
    const QString commit = event->commitString();
    // The size counts UTF-16 units, so one character stored as a surrogate pair has size 2 and
    // goes through paste().
    if (commit.size() == 1)
        m_rules.type(commit.front());
    else if (!commit.isEmpty())
        paste(commit);
    event->accept();
}

bool BoxInput::mouseRelease(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Without a selection clipboard, as on Windows, the middle button stays with QLineEdit.
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection())
        return false;
    paste(clipboard->text(QClipboard::Selection));
    event->accept();
    return true;
}

void BoxInput::contextMenu(QContextMenuEvent *event)
{
    QMenu *menu = CreateEditMenu(m_box, {[this] { RunGuarded(m_box, m_rules.cut); },
                                         [this] { m_box->copy(); },
                                         [this] { RunGuarded(m_box, [this] { paste(QGuiApplication::clipboard()->text()); }); },
                                         [this] { RunGuarded(m_box, m_rules.deleteMenu); }});
    // popup() returns at once; the actions run later, from the event loop.
    menu->popup(event->globalPos());
}
