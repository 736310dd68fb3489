#pragma once

#include <QPixmap>

// The product's artwork (300 x 162 logical pixels): the maker's and the product's names.
QPixmap ProductArtwork(qreal devicePixelRatio);

// The maker's decorative picture (144 x 155 logical pixels).
QPixmap MakerPicture(qreal devicePixelRatio);
