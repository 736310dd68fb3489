/*
 * Builds the radio buttons and gives each its item number as id in one button group. A toggle, by
 * hand or through setItemIndex(), reaches the same handler, which first moves the tab stop and
 * then calls OnClick.
 */
#include "controls/radio_group.h"

#include "platform/widgets/event_guard.h"

#include <QGridLayout>

TRadioGroup::TRadioGroup(const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 1, 0, 1);
    grid->setSpacing(0);
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and item 4 lands in row 1, column
    // 1. `columns` must be at least 1.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons.addButton(button, i);
        m_items.append(button);
        grid->addWidget(button, i % rows, i / rows);
    }
    // Changing the item toggles two buttons, one off and one on; testing `checked` makes that one
    // OnClick.
    connect(&m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        updateTabStop();
        if (checked && OnClick)
            RunGuarded(this, [this] { OnClick(this); });
    });
    updateTabStop();
}

// An index without a button, -1 included, leaves the choice as it is.
void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = m_buttons.button(index))
        button->setChecked(true);
}

// Tab enters the group at its checked item, as users of radio groups expect; the arrow keys
// move among the items.
void TRadioGroup::updateTabStop()
{
    for (QAbstractButton *button : m_items)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
