#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Saves a file whole or not at all (SaveFile in platform/core/file_save.h); a failure is told
// in one warning box, titled `title`, that names the file and the reason. True when saved.
bool SaveFileOrWarn(const QString &title, const QString &fileName, const QByteArray &bytes);
bool SaveFileOrWarn(const QString &title, const QString &fileName, const std::function<void(QIODevice &)> &writer);
