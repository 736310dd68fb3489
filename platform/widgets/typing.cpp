#include "platform/widgets/typing.h"

#include <QApplication>
#include <QWidget>

void TakeTyping(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && window->isAncestorOf(focus)) {
        focus->clearFocus();
        if (!QApplication::focusWidget())
            focus->setFocus(Qt::OtherFocusReason);
    }
}
