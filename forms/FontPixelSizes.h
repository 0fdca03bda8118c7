#pragma once
// Font sizes in pixels. The designed geometry of a window is in pixels, so
// its texts must be too: a size in points, all a .ui font can hold, grows
// with the screen's dots per inch while the controls stay put. A control
// whose font size is a number of pixels carries it in the dynamic property
// "fontPixelSize" of its .ui, and the window applies it after setupUi.
// (A style sheet could say the same, but it puts every control of the window
// through Qt's style-sheet engine, the slowest part of making a window.)

class QWidget;

namespace quillo {

// Sets the font pixel size of each descendant of window that has a
// "fontPixelSize", then that of window; the others inherit as usual.
void ApplyFontPixelSizes(QWidget& window);

}  // namespace quillo
