#pragma once
// The program's picture: the splash window's 32 x 32 picture, and the window
// icon in every size the desktop files install.

#include <QIcon>
#include <QImage>
#include <array>

namespace quillo {

// The sizes of the picture, in pixels: resources :/icons/quillo-SIZE.png.
inline constexpr std::array<int, 4> kProgramPictureSizes{16, 32, 48, 256};

// Decoded straight from the PNG resource :/icons/quillo-SIZE.png with
// libpng. Qt's image reader would first ask every image-format plugin
// whether it can read the file, loading those plugins and libjpeg into the
// start-up path. A null image if SIZE is not one of kProgramPictureSizes or
// the resource does not decode.
QImage ProgramPicture(int size);

// The window icon: the picture in each of kProgramPictureSizes, so that a
// window manager, a task bar or a dock takes the size it shows unscaled.
QIcon ProgramIcon();

}  // namespace quillo
