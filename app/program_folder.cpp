#include "app/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

ProgramFolders ProgramFolder(const QString &executableFolder)
{
    if (sameFolder(executableFolder, QStringLiteral(MRT_BUILD_BIN_DIR))) {
        const QString folder = withSeparator(executableFolder);
        return {folder, folder};
    }
    return {withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
            withSeparator(QDir::cleanPath(executableFolder + u'/' + QStringLiteral(MRT_DATA_FROM_BIN_DIR)))};
}
