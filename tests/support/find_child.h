#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QString>
#include <QtGlobal>

// The one way tests reach a window's widgets and actions: by the object name the window gives
// them, so the windows keep their members private. A name that is not there is a broken test.
template <typename T>
T *Child(const QObject *window, QAnyStringView name)
{
    const QString wanted = name.toString();
    T *found = window->findChild<T *>(wanted);
    if (!found)
        qFatal("%s has no %s named \"%s\"", qPrintable(window->objectName()),
               T::staticMetaObject.className(), qPrintable(wanted));
    return found;
}
