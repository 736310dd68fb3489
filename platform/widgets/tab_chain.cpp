/*
 * Links each neighbouring pair; fewer than two widgets change nothing.
 */
#include "platform/widgets/tab_chain.h"

#include <QWidget>

void ChainTabOrder(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}
