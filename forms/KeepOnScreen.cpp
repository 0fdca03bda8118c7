#include "KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quillo {
namespace {

// Where a span of length starting at start goes within the area's span.
int KeptStart(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Watches the window it belongs to; see KeepOnScreen.
class OnScreenKeeper final : public QObject {
 public:
  explicit OnScreenKeeper(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (!event->spontaneous()) {
          awaitingFrame_ = true;
          Keep();
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The frame is known once the window manager has framed the window,
        // which it reports with a move of the client area.
        if (awaitingFrame_ && window_.windowHandle() != nullptr &&
            !window_.windowHandle()->frameMargins().isNull()) {
          awaitingFrame_ = false;
          Keep();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Keep() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    const QRect frame = window_.frameGeometry();
    const QPoint kept = KeptWithin(frame, screen->availableGeometry());
    // move() places the frame's top-left corner.
    if (kept != frame.topLeft()) window_.move(kept);
  }

  QWidget& window_;
  bool awaitingFrame_ = false;
};

}  // namespace

QPoint KeptWithin(const QRect& frame, const QRect& area) {
  return {KeptStart(frame.x(), frame.width(), area.x(), area.width()),
          KeptStart(frame.y(), frame.height(), area.y(), area.height())};
}

void KeepOnScreen(QWidget& window) { window.installEventFilter(new OnScreenKeeper(window)); }

}  // namespace quillo
