/*
 * Loads each picture from the program's embedded resources anew on every call.
 */
#include "dialogs/pictures.h"

#include <QString>

QPixmap ProductArtwork()
{
    return QPixmap(QStringLiteral(":/pictures/product_artwork.png"));
}

QPixmap MakerPicture()
{
    return QPixmap(QStringLiteral(":/pictures/maker_picture.png"));
}
