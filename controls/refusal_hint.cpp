/*
 * Shows the expected form as a tooltip just below the box.
 */
#include "controls/refusal_hint.h"

#include <QString>
#include <QToolTip>
#include <QWidget>

void ShowRefusalHint(QWidget *box, const QString &form)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), form, box);
}
