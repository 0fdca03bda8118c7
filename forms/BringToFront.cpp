/*
 * Clears the minimised state before showing, then raises and activates, since raising alone gives
 * no focus.
 */
#include "BringToFront.h"

#include <QWidget>

namespace quillo {

void ClearMinimised(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void BringToFront(QWidget& window) {
  ClearMinimised(window);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace quillo
