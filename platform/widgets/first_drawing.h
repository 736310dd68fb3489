#pragma once

#include <functional>

class QWidget;

// Runs work once, just before the widget is first shown.
void BeforeFirstShow(QWidget *widget, std::function<void()> work);

// Runs work once, right after the widget's first drawing has gone to the screen: for what the
// start need not wait for.
void AfterFirstPaint(QWidget *widget, std::function<void()> work);
