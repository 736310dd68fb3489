#pragma once

#include "controls/notify_event.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

// A frame of radio buttons in columns, filled column by column, with the number of the checked
// item. OnClick follows every change of the checked item.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    // -1 while no item is checked.
    int ItemIndex() const { return m_buttons.checkedId(); }
    void setItemIndex(int index);

    const QList<QAbstractButton *> &Buttons() const { return m_items; }

    TNotifyEvent OnClick;

private:
    void updateTabStop();

    QButtonGroup m_buttons;
    QList<QAbstractButton *> m_items;
};
