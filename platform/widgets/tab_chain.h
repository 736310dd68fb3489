#pragma once

#include <QList>

class QWidget;

// Tab visits the widgets in the order given, and Shift+Tab goes back the same way.
void ChainTabOrder(const QList<QWidget *> &widgets);
