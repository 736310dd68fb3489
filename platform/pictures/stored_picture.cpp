#include "platform/pictures/stored_picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>

QImage StoredImage(const QString &path)
{
    const QResource stored(path);
    std::int32_t size[2] = {0, 0};
    // Stored without compression: the pixels are where the program holds them.
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression
        || stored.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, stored.data(), sizeof size);
    const qint64 bytes = qint64(size[0]) * size[1] * 4;
    if (size[0] <= 0 || size[1] <= 0 || stored.size() != qint64(sizeof size) + bytes)
        return {};
    const uchar *pixels = stored.data() + sizeof size;
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const qsizetype rowBytes = qsizetype(size[0]) * 4;
    // Used where they are, as the resources last as long as the program and a picture that is
    // drawn on copies itself first: a copy of our own would hold the same pixels twice. QImage
    // takes its pixels on a 32-bit boundary, which the resources do not promise.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0)
        return QImage(pixels, size[0], size[1], rowBytes, format);
    QImage picture(size[0], size[1], format);
    for (int row = 0; row < size[1]; ++row)
        std::memcpy(picture.scanLine(row), pixels + row * rowBytes, size_t(rowBytes));
    return picture;
}

QIcon StoredIcon(const QString &path)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(StoredImage(path)));
    if (qGuiApp->devicePixelRatio() > 1) {
        const QImage doubled = StoredImage(path + QStringLiteral("@2x"));
        if (!doubled.isNull())
            icon.addPixmap(QPixmap::fromImage(doubled));
    }
    return icon;
}
