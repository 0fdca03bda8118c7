#pragma once
// The program's picture, 32 x 32: the window icon and the splash window's
// picture.

#include <QImage>

// Decoded straight from the PNG resource :/quillo.png with libpng. Qt's image
// reader would first ask every image-format plugin whether it can read the
// file, loading those plugins and libjpeg into the start-up path. Decoded
// once; a null image if the resource does not decode.
QImage ProgramPicture();
