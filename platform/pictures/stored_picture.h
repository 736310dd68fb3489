#pragma once

#include <QIcon>
#include <QImage>

class QString;

// Pictures stored among the resources with their pixels ready to use (by mrt_add_stored_pictures,
// from PNG files): reading one decodes nothing, so a window's pictures cost its start no zlib,
// no libpng and none of the image plugins that Qt asks about a file of unknown format.

// The picture at a resource path (the PNG's path without ".png"); a null image if there is none.
QImage StoredImage(const QString &path);

// An icon of the picture at a resource path, with its "@2x" drawing where the screens double the
// pixels, as QIcon takes a file's.
QIcon StoredIcon(const QString &path);
