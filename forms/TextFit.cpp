#include "TextFit.h"

#include <QTextBoundaryFinder>

namespace textfit {

QString FittingPart(const QString& text, const Width& width, int room, Side side,
                    qsizetype mostUnits) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  if (side == Side::End) {
    characters.toEnd();
  }
  QString part;
  for (;;) {
    const qsizetype at =
        side == Side::Start ? characters.toNextBoundary() : characters.toPreviousBoundary();
    const qsizetype length = side == Side::Start ? at : text.size() - at;
    if (at < 0 || length > mostUnits) {
      return part;
    }
    const QString longer = side == Side::Start ? text.left(at) : text.mid(at);
    if (width(longer) > room) {
      return part;
    }
    part = longer;
  }
}

Fitted FitText(const QString& text, int room, int designedSize, int floorSize,
               const WidthAtSize& width) {
  for (int size = designedSize; size > floorSize; --size) {
    if (width(size, text) <= room) {
      return {size, text};
    }
  }
  const Width widthAtFloor = [&](const QString& part) { return width(floorSize, part); };
  if (widthAtFloor(text) <= room) {
    return {floorSize, text};
  }
  const QString middle = QString(kLeftToRightMark) + kEllipsis + kLeftToRightMark;
  const int left = room - widthAtFloor(middle);
  const QString end = FittingPart(text, widthAtFloor, left / 2, Side::End);
  // The start never reaches into the end, whatever the rounding of widths.
  const QString start = FittingPart(text.left(text.size() - end.size()), widthAtFloor,
                                    left - widthAtFloor(end), Side::Start);
  return {floorSize, start + middle + end};
}

}  // namespace textfit
