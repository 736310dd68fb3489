#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes as a test reads them back; "<missing>" where there is none to read.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A file of `bytes` put in place as the user or another program would; whether all were written.
inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
