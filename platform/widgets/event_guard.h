#pragma once

#include <functional>

class QObject;

// Runs a step whose errors must not unwind through Qt's own code (a focus change in progress, a
// signal being emitted; Qt's frames would leave their state and copies behind): an escaping
// exception goes straight to the application's handler.
void RunGuarded(QObject *sender, const std::function<void()> &step);
