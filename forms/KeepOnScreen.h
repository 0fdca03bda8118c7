#pragma once
// Windows that open wholly on a small screen (320 x 200, or a laptop at a
// scale factor of 3), moved there rather than made smaller.

#include <QPoint>
#include <QRect>

class QWidget;

namespace quillo {

// Where frame's top-left corner goes so that frame lies within area, moved
// as little as possible. Along a side where frame is larger than area it
// starts where area starts, so its title bar and top-left stay on the
// screen. Examples in a 320 x 200 area at 0, 0: a 167 x 141 frame at 447, 22
// goes to 153, 22; a 298 x 360 frame at 158, 59 goes to 0, 0.
QPoint KeptWithin(const QRect& frame, const QRect& area);

// Each time window is shown, moves it by KeptWithin onto the available area
// of the screen it opens on; once the window manager has framed it, again
// with its frame. Its size is not touched, and a window the user moves later
// stays where the user put it.
void KeepOnScreen(QWidget& window);

}  // namespace quillo
