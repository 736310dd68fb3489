#include "app/desktop_identity.h"

#include "program_info.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

void setDesktopIdentity()
{
    const QString id = QStringLiteral(MRT_APP_ID);
    // Wayland compositors and task bars match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(id);

    QIcon builtIn;
    const QDir sizes(QStringLiteral(":/program"));
    for (const QString &size : sizes.entryList(QDir::Dirs))
        builtIn.addFile(sizes.filePath(size + QStringLiteral("/apps/") + id + QStringLiteral(".png")));
    QGuiApplication::setWindowIcon(builtIn);
}

void useThemeWindowIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral(MRT_APP_ID), QIcon());
    if (!themed.isNull())
        QGuiApplication::setWindowIcon(themed);
}
