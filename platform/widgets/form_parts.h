#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The caption and button of a window's form, made alike in every window.

// A caption whose mnemonic takes the focus to `buddy`.
QLabel *MakeCaption(const QString &text, QWidget *buddy, QWidget *parent);

// A button that Enter does not press from a box: Enter belongs to the boxes, where it takes what
// was typed.
QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent);
