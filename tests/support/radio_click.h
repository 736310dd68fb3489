#pragma once

#include "controls/radio_group.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Clicks an item of a radio group on its indicator, as a user does.
inline void ClickRadioItem(TRadioGroup *group, int index)
{
    QAbstractButton *button = group->Buttons().at(index);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}
