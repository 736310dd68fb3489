#include "resources/pictures.h"

#include "platform/pictures/stored_picture.h"

#include <QString>

namespace {

// The "@2x" drawing where the screens double the pixels, the one fitting the density picked.
QPixmap Picture(const QString &path, QSize size, qreal devicePixelRatio)
{
    return StoredIcon(path).pixmap(size, devicePixelRatio);
}

} // namespace

QPixmap ProductArtwork(qreal devicePixelRatio)
{
    return Picture(QStringLiteral(":/pictures/product_artwork"), QSize(300, 162), devicePixelRatio);
}

QPixmap MakerPicture(qreal devicePixelRatio)
{
    return Picture(QStringLiteral(":/pictures/maker_picture"), QSize(144, 155), devicePixelRatio);
}
