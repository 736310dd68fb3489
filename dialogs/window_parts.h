#pragma once

#include <QRect>

class QAbstractButton;
class QFrame;
class QIcon;
class QLabel;
class QString;
class QToolButton;
class QWidget;

// The parts the small windows are built of, each at its designed place.

// A white panel with a lowered outer and a raised inner bevel, one pixel each.
QFrame *MakeBevelledPanel(const char *name, const QRect &geometry, QWidget *parent);

// A plain-text label in its designed box, with the alignment given; word-wrapped when asked.
QLabel *MakeLabel(const char *name, const QString &text, const QRect &geometry, Qt::Alignment alignment,
                  bool wordWrap, QWidget *parent);

// A flat button with its picture left of its caption; "&" in the caption marks the access key.
QToolButton *MakeFlatButton(const char *name, const QString &caption, const QIcon &icon, const QRect &geometry,
                            QWidget *parent);

// Enter or the keypad's Enter anywhere in `window` clicks `button`, for windows whose one button
// is a flat one, which no dialog takes as its default.
void ClickOnEnter(QWidget &window, QAbstractButton &button);

// A window's font: "Arial" in pixels, so the designed boxes fit whatever the screen's font size.
void SetPixelFont(QWidget &widget, int pixelSize);
