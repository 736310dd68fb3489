#include "platform/widgets/resource_picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

QPixmap ResourcePicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ResourceIcon(const QString &path)
{
    QIcon icon;
    icon.addPixmap(ResourcePicture(path));
    // As QIcon does for a file: the larger drawing only where a screen needs it.
    if (qGuiApp->devicePixelRatio() > 1) {
        const QFileInfo file(path);
        const QString doubled = file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
        if (QFileInfo::exists(doubled))
            icon.addPixmap(ResourcePicture(doubled));
    }
    return icon;
}
