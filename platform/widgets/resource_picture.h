#pragma once

#include <QIcon>
#include <QPixmap>

class QString;

// A PNG picture of the program's resources, read by Qt's own reader: nothing asks the image
// plugins first whether they would read it, which loads every one of them.
QPixmap ResourcePicture(const QString &path);

// An icon of a resource picture, with its "@2x" drawing where a screen doubles the pixels.
QIcon ResourceIcon(const QString &path);
