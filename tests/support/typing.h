#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types over a box's text as a person does: the focus taken in as Tab brings it, the text
// selected with End and Shift+Home, the new text typed, and the box left with `leave` (Tab,
// Enter to take it in place, Escape to take it back).
inline void TypeOver(QWidget *box, const QString &text, Qt::Key leave = Qt::Key_Tab)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, leave);
}
