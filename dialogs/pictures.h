#pragma once

#include <QPixmap>

// The product's artwork (300 x 162): the maker's and the product's names.
QPixmap ProductArtwork();

// The maker's decorative picture (144 x 155).
QPixmap MakerPicture();
