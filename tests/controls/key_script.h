#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Types a short script into a widget as a person would: upper-case letters stand for the
// editing keys (B Backspace, D Delete, H Home, E End, L Left, R Right, S Shift+Left,
// T Shift+Right, A Ctrl+A, K the keypad's decimal key); every other character is typed as it stands.
// Types one character, also one beyond Latin-1 that QTest's key clicks cannot send.
inline void typeCharacter(QWidget *widget, QChar c)
{
    if (c.unicode() < 0x80) {
        QTest::keyClick(widget, char(c.unicode()));
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
}

inline void typeScript(QWidget *widget, const QString &script)
{
    for (QChar c : script) {
        switch (c.unicode()) {
        case 'B': QTest::keyClick(widget, Qt::Key_Backspace); break;
        case 'D': QTest::keyClick(widget, Qt::Key_Delete); break;
        case 'H': QTest::keyClick(widget, Qt::Key_Home); break;
        case 'E': QTest::keyClick(widget, Qt::Key_End); break;
        case 'L': QTest::keyClick(widget, Qt::Key_Left); break;
        case 'R': QTest::keyClick(widget, Qt::Key_Right); break;
        case 'S': QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier); break;
        case 'T': QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier); break;
        case 'A': QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier); break;
        case 'K': QTest::keyClick(widget, '.', Qt::KeypadModifier); break;
        default: typeCharacter(widget, c); break;
        }
    }
}
