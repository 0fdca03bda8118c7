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
          Place();
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
        // The frame is known once the window manager has framed the window,
        // which it reports with a move of the client area, or at the latest
        // by the first painting.
        if (awaitingFrame_ && window_.windowHandle() != nullptr &&
            !window_.windowHandle()->frameMargins().isNull()) {
          awaitingFrame_ = false;
          PlaceFramed();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  const QScreen* Screen() const { return window_.screen(); }

  // Before the window is mapped: its position is its frame's.
  void Place() {
    if (Screen() == nullptr) return;
    placed_ = KeptWithin(window_.frameGeometry(), Screen()->availableGeometry());
    // move() places the frame's top-left corner.
    if (placed_ != window_.frameGeometry().topLeft()) window_.move(placed_);
  }

  // Once framed: a frame that reaches off the screen (the frame's own size,
  // or a place the window passed through while being framed) is put back
  // where the window was placed, moved as far as its frame needs.
  void PlaceFramed() {
    if (Screen() == nullptr) return;
    const QRect area = Screen()->availableGeometry();
    const QRect frame = window_.frameGeometry();
    if (area.contains(frame)) return;
    window_.move(KeptWithin(QRect(placed_, frame.size()), area));
  }

  QWidget& window_;
  bool awaitingFrame_ = false;
  QPoint placed_;  // where the frame's top-left corner was put
};

}  // namespace

QPoint KeptWithin(const QRect& frame, const QRect& area) {
  return {KeptStart(frame.x(), frame.width(), area.x(), area.width()),
          KeptStart(frame.y(), frame.height(), area.y(), area.height())};
}

void KeepOnScreen(QWidget& window) { window.installEventFilter(new OnScreenKeeper(window)); }

}  // namespace quillo
