#pragma once
// Where a window that works beside the calculator (Amount from Total, the
// tape, the rates and taxes windows) first opens: in view with the
// calculator's boxes and the other such windows, none covering another.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace quillo {

enum class CompanionSide { kBelow, kBeside };

// The top-left corner for a frame of the given size: the first of these
// places at which the frame lies wholly within room and overlaps neither the
// calculator's frame nor any of taken (the frames of the companion windows
// shown):
//   the preferred side of the calculator (just below it, left edges in line;
//   or just beside it on the right, top edges in line),
//   the other of these two sides, then its left side, then above it,
//   below and then beside each of taken in turn.
// When none is free, the preferred side, as if nothing were taken. Examples
// with the calculator's frame at 447, 22, 167 x 141 in a 1024 x 768 room:
// a 294 x 128 frame preferring below, nothing taken -> 447, 163; the same
// with a 564 x 264 frame taken there -> 614, 22 (beside it).
QPoint CompanionPlace(CompanionSide preferred, const QRect& calculator, const QSize& frame,
                      const QRect& room, const std::vector<QRect>& taken);

}  // namespace quillo
