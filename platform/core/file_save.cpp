#include "platform/core/file_save.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

const char *const DiskFull = QT_TRANSLATE_NOOP("FileSave", "The disk is full");
const char *const PermissionDenied = QT_TRANSLATE_NOOP("FileSave", "Permission denied");
const char *const ReadOnlyDisk = QT_TRANSLATE_NOOP("FileSave", "The disk is read-only");
const char *const NoFolder = QT_TRANSLATE_NOOP("FileSave", "The folder does not exist");
const char *const FolderNamed = QT_TRANSLATE_NOOP("FileSave", "A folder has that name");

struct KnownError
{
    int code;
    const char *words;
};

// A file-size limit stops a save as a full disk does, and the remedy is the same.
const KnownError KnownErrors[] = {
    {ENOSPC, DiskFull},         {EDQUOT, DiskFull},     {EFBIG, DiskFull},  {EACCES, PermissionDenied},
    {EPERM, PermissionDenied},  {EROFS, ReadOnlyDisk},  {ENOENT, NoFolder}, {ENOTDIR, NoFolder},
};

QString Translated(const char *words)
{
    return QCoreApplication::translate("FileSave", words);
}

[[noreturn]] void Fail(QSaveFile &file, const QString &reason)
{
    file.cancelWriting();
    throw EFileSave(file.fileName(), reason);
}

} // namespace

EFileSave::EFileSave(const QString &fileName, const QString &reason)
    : Exception(QCoreApplication::translate("FileSave", "\"%1\" could not be saved: %2")
                    .arg(QDir::toNativeSeparators(fileName), reason.endsWith(u'.') ? reason : reason + u'.'))
    , m_fileName(fileName)
    , m_reason(reason)
{
}

QString FileErrorReason(const QFileDevice &file)
{
    // Qt words a failing system call with qt_error_string, so the same call names the cause.
    const QString system = file.errorString();
    // A write that the disk cut short fails no system call, so Qt has no error or no words for it.
    const bool written = file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError;
    if (file.error() == QFileDevice::NoError
        || (written && system == QFile().errorString()))
        return Translated(DiskFull);
    for (const KnownError &known : KnownErrors) {
        if (system == qt_error_string(known.code))
            return Translated(known.words);
    }
    return system;
}

void CommitSaveFile(QSaveFile &file)
{
    // commit() would rename the file over the old one although its last buffered write failed.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        Fail(file, FileErrorReason(file));
    if (!file.commit())
        Fail(file, FileErrorReason(file));
}

void SaveFile(const QString &fileName, const QByteArray &bytes)
{
    const QFileInfo info(fileName);
    // QSaveFile's own words for these two are no reason a user reads.
    if (info.isDir())
        throw EFileSave(fileName, Translated(FolderNamed));
    if (info.exists() && !info.isWritable())
        throw EFileSave(fileName, Translated(PermissionDenied));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file, FileErrorReason(file));
    if (file.write(bytes) != bytes.size())
        Fail(file, FileErrorReason(file));
    CommitSaveFile(file);
}

void SaveFile(const QString &fileName, const std::function<void(QIODevice &)> &writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    try {
        writer(buffer);
    } catch (const EFileSave &) {
        throw;
    } catch (const Exception &error) {
        throw EFileSave(fileName, error.message());
    }
    buffer.close();
    SaveFile(fileName, bytes);
}
