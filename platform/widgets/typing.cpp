/*
 * Ends a box's visit by taking the focus away and giving it back, so that what the box does on
 * losing focus happens.
 */
#include "platform/widgets/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

void endVisit(QWidget *box)
{
    box->clearFocus();
    // Focus that has moved to another widget stays there.
    if (!QApplication::focusWidget())
        box->setFocus(Qt::OtherFocusReason);
}

} // namespace

void TakeTyping(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && window->isAncestorOf(focus))
        endVisit(focus);
}

bool EnterTakesTyping(QKeyEvent *event, QWidget *box)
{
    if (!box || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    endVisit(box);
    event->accept();
    return true;
}
