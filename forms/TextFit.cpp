#include "TextFit.h"

#include <QTextBoundaryFinder>

namespace quillo {

namespace textfit {

QString FittingPart(const QString& text, const Width& width, int room, Side side,
                    qsizetype mostUnits) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  if (side == Side::kEnd) {
    characters.toEnd();
  }
  QString part;
  for (;;) {
    const qsizetype at =
        side == Side::kStart ? characters.toNextBoundary() : characters.toPreviousBoundary();
    const qsizetype length = side == Side::kStart ? at : text.size() - at;
    if (at < 0 || length > mostUnits) {
      return part;
    }
    const QString longer = side == Side::kStart ? text.left(at) : text.mid(at);
    if (width(longer) > room) {
      return part;
    }
    part = longer;
  }
}

namespace {

constexpr QChar kRightToLeftMark(0x200F);

// A character that takes its direction from its neighbours: a separator,
// a sign, a space.
bool IsNeutral(QChar c) {
  switch (c.direction()) {
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
    case QChar::DirBN:
    case QChar::DirS:
      return true;
    default:
      return false;
  }
}

bool IsRightToLeft(QChar c) {
  return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// start + ellipsis + end, so that it shows as text would with its middle
// left out. In a left-to-right paragraph the marks round the ellipsis keep
// the digits beside it in one run. In a right-to-left one the digits are
// such a run of their own, and a neutral beside the ellipsis would take the
// paragraph's direction and move out of it, so the two ends meet on the
// characters beside the cut; the paragraph keeps the direction of text.
QString JoinedAroundEllipsis(const QString& text, QString start, QString end) {
  if (!text.isRightToLeft()) {
    return start + kLeftToRightMark + kEllipsis + kLeftToRightMark + end;
  }
  while (!start.isEmpty() && IsNeutral(start.back())) start.chop(1);
  while (!end.isEmpty() && IsNeutral(end.front())) end.remove(0, 1);
  const bool insideRightToLeft = !start.isEmpty() && !end.isEmpty() &&
                                 IsRightToLeft(start.back()) && IsRightToLeft(end.front());
  const QChar mark = insideRightToLeft ? kRightToLeftMark : kLeftToRightMark;
  QString joined = start + mark + kEllipsis + mark + end;
  if (!joined.isRightToLeft()) joined.prepend(kRightToLeftMark);
  return joined;
}

}  // namespace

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
  const QString end = FittingPart(text, widthAtFloor, left / 2, Side::kEnd);
  // The start never reaches into the end, whatever the rounding of widths.
  const QString start = FittingPart(text.left(text.size() - end.size()), widthAtFloor,
                                    left - widthAtFloor(end), Side::kStart);
  return {floorSize, JoinedAroundEllipsis(text, start, end)};
}

}  // namespace textfit

}  // namespace quillo
