/*
 * Tests for a marker file to choose between two folder layouts, and ends both paths with a slash
 * so that a file name can be appended directly.
 */
#include "app/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

ProgramFolders ProgramFolder(const QString &executableFolder)
{
    if (QFileInfo(QDir(executableFolder).filePath(QStringLiteral(MRT_BUILD_MARKER))).isFile()) {
        const QString folder = withSeparator(executableFolder);
        return {folder, folder};
    }
    // AppConfigLocation contains the application name, so that must be set before this call.
    return {withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
            withSeparator(QDir::cleanPath(executableFolder + u'/' + QStringLiteral(MRT_DATA_FROM_BIN_DIR)))};
}
