#pragma once
// Bringing a companion window back to the user, whatever state it is in.

class QWidget;

namespace quillo {

// Shows window in front of the program's other windows and makes it the
// active window: hidden, minimised (show() alone would leave it so) or
// behind others alike. A maximised window stays maximised.
void BringToFront(QWidget& window);

// Clears the minimised state of a window about to be shown (a window closed
// while minimised would come back minimised), keeping any other state.
void ClearMinimised(QWidget& window);

}  // namespace quillo
