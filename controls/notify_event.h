#pragma once

#include <functional>

class QObject;

// A notification with the object that raised it; an empty function means "not assigned".
using TNotifyEvent = std::function<void(QObject *sender)>;
