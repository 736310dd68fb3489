#pragma once

#include "tests/support/file_bytes.h"
#include "tests/support/full_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>

// For the scope, `folder` takes no new file: its mode is read and enter only, and a superuser's
// thread gives up passing over permissions (CAP_DAC_OVERRIDE), so the mode binds it as well.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder)
        : m_folder(folder)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (geteuid() == 0 && syscall(SYS_capget, &m_header, m_saved) == 0) {
            __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
            lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
            m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
        }
    }
    ~UnwritableFolder()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

private:
    QString m_folder;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// The two ways a save meets a disk that will not take it, as test rows name them.
enum class SaveFault { FullDisk, UnwritableFolder };

// Runs `save` while `folder` (where the file goes) cannot take the file.
inline void SaveUnder(SaveFault fault, const QString &folder, const std::function<void()> &save)
{
    if (fault == SaveFault::FullDisk) {
        const FullDisk full(16);
        save();
    } else {
        const UnwritableFolder unwritable(folder);
        save();
    }
}

// The reason the user reads for the fault, in the language of the run.
inline QString SaveFaultReason(SaveFault fault)
{
    return fault == SaveFault::FullDisk ? QCoreApplication::translate("FileSave", "The disk is full")
                                        : QCoreApplication::translate("FileSave", "Permission denied");
}

// Every entry of a folder, hidden ones too, so a temporary left behind shows.
inline QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

Q_DECLARE_METATYPE(SaveFault)
