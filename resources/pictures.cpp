#include "resources/pictures.h"

#include "platform/widgets/resource_picture.h"

#include <QString>

namespace {

// The icon holds the "@2x" drawing beside the file and picks the one fitting the density.
QPixmap Picture(const QString &path, QSize size, qreal devicePixelRatio)
{
    return ResourceIcon(path).pixmap(size, devicePixelRatio);
}

} // namespace

QPixmap ProductArtwork(qreal devicePixelRatio)
{
    return Picture(QStringLiteral(":/pictures/product_artwork.png"), QSize(300, 162), devicePixelRatio);
}

QPixmap MakerPicture(qreal devicePixelRatio)
{
    return Picture(QStringLiteral(":/pictures/maker_picture.png"), QSize(144, 155), devicePixelRatio);
}
