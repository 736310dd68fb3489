#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The one way tests reach a window's widgets and actions: by the object name the window gives
// them, so the windows keep their members private. A name that is not there is a broken test.
template <typename T>
T *Child(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named \"%s\"", qPrintable(window->objectName()),
               T::staticMetaObject.className(), name);
    return found;
}
