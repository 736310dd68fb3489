#include "resources/pictures.h"

#include <QIcon>
#include <QString>

namespace {

// QIcon finds the "@2x" drawing beside the file and picks the one fitting the density.
QPixmap Picture(const QString &path, QSize size, qreal devicePixelRatio)
{
    return QIcon(path).pixmap(size, devicePixelRatio);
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
