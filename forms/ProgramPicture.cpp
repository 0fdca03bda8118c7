#include "ProgramPicture.h"

#include <png.h>

#include <QByteArray>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace quillo {

QImage ProgramPicture(int size) {
  const QByteArray png =
      QResource(QStringLiteral(":/icons/quillo-%1.png").arg(size)).uncompressedData();
  if (png.isEmpty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.constData(), static_cast<size_t>(png.size()))) {
    return {};
  }
  // Straight (not premultiplied) R, G, B, A bytes: what libpng's RGBA
  // format writes and QImage's RGBA8888 holds.
  image.format = PNG_FORMAT_RGBA;
  QImage pixels(static_cast<int>(image.width), static_cast<int>(image.height),
                QImage::Format_RGBA8888);
  // For 8-bit formats a row stride in components is one in bytes.
  if (pixels.isNull() ||
      !png_image_finish_read(&image, nullptr, pixels.bits(),
                             static_cast<png_int_32>(pixels.bytesPerLine()), nullptr)) {
    png_image_free(&image);
    return {};
  }
  return pixels;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kProgramPictureSizes)
    icon.addPixmap(QPixmap::fromImage(ProgramPicture(size)));
  return icon;
}

}  // namespace quillo
