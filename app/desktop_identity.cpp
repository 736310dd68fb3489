#include "app/desktop_identity.h"

#include "platform/pictures/stored_picture.h"
#include "program_info.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

void setDesktopIdentity()
{
    // Wayland compositors and task bars match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(MRT_APP_ID));
}

void setWindowIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral(MRT_APP_ID), QIcon());
    if (icon.isNull()) {
        // The pictures built into the program, one for each size a window manager draws.
        const QDir sizes(QStringLiteral(":/program"));
        for (const QString &size : sizes.entryList(QDir::Files))
            icon.addPixmap(QPixmap::fromImage(StoredImage(sizes.filePath(size))));
    }
    QGuiApplication::setWindowIcon(icon);
}
