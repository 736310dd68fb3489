#pragma once

#include <functional>

class QLineEdit;
class QMenu;

// The edit box's context menu with its own actions, so that cut, paste and delete from the menu
// take the box's rules. Undo is left out: it would put back texts without them.
struct EditMenuActions
{
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> remove;
};

// A menu that deletes itself when closed; the actions are named "edit-cut", "edit-copy",
// "edit-paste", "edit-delete" and "select-all".
QMenu *CreateEditMenu(QLineEdit *edit, const EditMenuActions &actions);
