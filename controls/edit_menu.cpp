/*
 * Builds a line edit's context menu from callbacks supplied by the caller; only Select All acts on
 * the edit directly.
 */
#include "controls/edit_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

void addAction(QMenu *menu, const char *objectName, const char *caption, bool enabled,
               const std::function<void()> &run)
{
    // QLineEdit's own captions, so Qt's translations apply.
    QAction *action = menu->addAction(QCoreApplication::translate("QLineEdit", caption));
    action->setObjectName(QString::fromLatin1(objectName));
    action->setEnabled(enabled);
    // The menu is the receiver, so the connection, and the callback copied into it, go when the
    // menu is deleted.
    QObject::connect(action, &QAction::triggered, menu, run);
}

} // namespace

QMenu *CreateEditMenu(QLineEdit *edit, const EditMenuActions &actions)
{
    auto *menu = new QMenu(edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = edit->hasSelectedText();
    const bool writable = !edit->isReadOnly();
    // These states are read once, so the menu should be shown right after it is built. A read-only
    // box can still offer Copy, while Cut, Paste and Delete are greyed.
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    addAction(menu, "edit-cut", "Cu&t", selected && writable, actions.cut);
    addAction(menu, "edit-copy", "&Copy", selected, actions.copy);
    addAction(menu, "edit-paste", "&Paste", writable && clipboardText, actions.paste);
    addAction(menu, "edit-delete", "Delete", selected && writable, actions.remove);
    menu->addSeparator();
    addAction(menu, "select-all", "Select All", !edit->text().isEmpty(),
              [edit] { edit->selectAll(); });
    return menu;
}
