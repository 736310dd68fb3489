/*
 * Builds labels and push buttons that belong to the given parent.
 */
#include "platform/widgets/form_parts.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

QLabel *MakeCaption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Inside a dialog Qt makes push buttons auto-default, which would let Enter press one.
    button->setAutoDefault(false);
    return button;
}
