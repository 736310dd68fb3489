#pragma once

class QScrollArea;
class QString;
class QWidget;

// A form of boxes that scrolls where the screen is too small for it: the box the keyboard goes
// to comes into view, and the wheel over a choice or date box the keyboard is not in scrolls the
// form instead of changing what the box holds.
QScrollArea *MakeFormScrollArea(QWidget *form, const QString &name, QWidget *parent);
