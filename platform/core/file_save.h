#pragma once

#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;
class QSaveFile;

// Why a file could not be saved: the file's name and the reason in the user's words ("The disk
// is full", "Permission denied"); the message says both.
class EFileSave : public Exception
{
public:
    EFileSave(const QString &fileName, const QString &reason);
    const QString &fileName() const { return m_fileName; }
    const QString &reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};

// Saves are whole or nothing: the bytes go to a temporary file beside `fileName`, every write,
// the flush and the commit checked, and the temporary takes the file's place only when all of
// them succeeded. On any failure the old file is as it was, no temporary is left, and EFileSave
// says why.
void SaveFile(const QString &fileName, const QByteArray &bytes);
// The same for a writer that writes the file's content into the device it is handed; the
// content is gathered in memory, so a writer that throws an Exception leaves the disk untouched
// (EFileSave then gives its message as the reason).
void SaveFile(const QString &fileName, const std::function<void(QIODevice &)> &writer);

// Flushes and commits a save file whose content has been written, checking each step, so that a
// short write is never renamed over the old file. Throws EFileSave after cancelling it.
void CommitSaveFile(QSaveFile &file);

// The reason of a file device's last failure in the user's words, else the system's text; a
// write cut short with no error of its own is a full disk.
QString FileErrorReason(const QFileDevice &file);
