/*
 * Builds a list of candidate corners in order of preference and takes the first that passes a
 * single test for room and overlap.
 */
#include "CompanionPlace.h"

#include <algorithm>

namespace quillo {
namespace {

// QRect's bottom is the last row inside it, so one more is the first row beneath: 22 + 141 - 1 + 1
// = 163.
QPoint Below(const QRect& window) { return window.bottomLeft() + QPoint(0, 1); }

QPoint Beside(const QRect& window) { return window.topRight() + QPoint(1, 0); }

}  // namespace

QPoint CompanionPlace(CompanionSide preferred, const QRect& calculator, const QSize& frame,
                      const QRect& room, const std::vector<QRect>& taken) {
  const QPoint first = preferred == CompanionSide::kBelow ? Below(calculator) : Beside(calculator);
  // The left and upper places subtract one more than the frame's size, which leaves a one-pixel
  // gap.
  std::vector<QPoint> places = {
      first,
      preferred == CompanionSide::kBelow ? Beside(calculator) : Below(calculator),
      calculator.topLeft() - QPoint(frame.width() + 1, 0),
      calculator.topLeft() - QPoint(0, frame.height() + 1),
  };
  for (const QRect& window : taken) {
    places.push_back(Below(window));
    places.push_back(Beside(window));
  }
  const auto isFree = [&](const QPoint& place) {
    const QRect placed(place, frame);
    return room.contains(placed) && !placed.intersects(calculator) &&
           std::none_of(taken.begin(), taken.end(),
                        [&placed](const QRect& window) { return placed.intersects(window); });
  };
  const auto found = std::find_if(places.begin(), places.end(), isFree);
  // The fallback has failed the test, so it may overlap a window or leave room.
  return found != places.end() ? *found : first;
}

}  // namespace quillo
