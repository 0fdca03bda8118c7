#pragma once
// Fitting a one-line text into a width: whole in a smaller font, or its
// start and end around an ellipsis. The widths come from a function, so the
// fitting itself depends on no font and no control.

#include <QString>
#include <functional>
#include <limits>

namespace quillo {

namespace textfit {

// The width in pixels that a text takes.
using Width = std::function<int(const QString& text)>;
// The width in pixels that a text takes in the font of the given pixel size.
using WidthAtSize = std::function<int(int pixelSize, const QString& text)>;

enum class Side { kStart, kEnd };

constexpr QChar kEllipsis(0x2026);
constexpr QChar kLeftToRightMark(0x200E);

// The longest start (or end) of text, in whole characters (a letter with its
// marks is one), no wider than room and no longer than mostUnits UTF-16
// units; empty when not even one character fits.
QString FittingPart(const QString& text, const Width& width, int room, Side side,
                    qsizetype mostUnits = std::numeric_limits<qsizetype>::max());

struct Fitted {
  int pixelSize = 0;
  QString shown;  // the text, or its start and end around kEllipsis
  bool operator==(const Fitted&) const = default;
};

// text at the largest pixel size from designedSize down to floorSize at
// which it is no wider than room. When it is too wide even at floorSize: at
// floorSize, its start, an ellipsis and its end, each half of what is left
// of room as far as whole characters allow, so the signs and currency at
// either end of a money text stay. Both ends show where they show in the
// whole text, in either direction: left-to-right marks round the ellipsis
// keep the digits on both sides of it in one run, in reading order; in a
// right-to-left text the separators beside the ellipsis go (they would
// take the paragraph's direction and leave the digits' run), and the
// shortened text keeps the direction of the whole. With each character as
// wide as the pixel size, room 63 and sizes 12 down to 9:
//   "$1.00"       -> 12, "$1.00"
//   "$100.00"     ->  9, "$100.00"
//   "($1,000.00)" ->  9, "($1" LRM "…" LRM "00)"
Fitted FitText(const QString& text, int room, int designedSize, int floorSize,
               const WidthAtSize& width);

}  // namespace textfit

}  // namespace quillo
