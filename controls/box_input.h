#pragma once

#include <QString>

#include <functional>

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// Routes every way text reaches a number box to the box's own rules, so that no path brings
// anything past them: typed characters one by one; text brought in at once (a paste by key, menu
// or middle click, a composed input-method text) as one change; cut, copy and the Delete key.
// Enter and Escape go on to the window, for its default and cancel buttons.
class BoxInput
{
public:
    struct Rules
    {
        std::function<void(QChar)> type;
        std::function<void(const QString &)> paste; // the text brought in, as it came
        std::function<void()> cut;
        std::function<void()> deleteKey; // empty: QLineEdit's own Delete
        std::function<void()> deleteMenu; // Delete in the box's menu
    };

    BoxInput(QLineEdit *box, Rules rules);

    // False when the key is caret movement or selection, or the Delete key without a rule of the
    // box: QLineEdit's own key handling then takes it. Keys for the window are ignored.
    bool keyPress(QKeyEvent *event);
    void inputMethod(QInputMethodEvent *event);
    // True when the release was a middle-click paste.
    bool mouseRelease(QMouseEvent *event);
    void contextMenu(QContextMenuEvent *event);

private:
    void paste(const QString &clip);

    QLineEdit *m_box;
    Rules m_rules;
};
