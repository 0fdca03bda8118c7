/*
 * Watches an entry box through an event filter and puts its cursor at position 0 on leaving, which
 * scrolls the text back and drops the selection.
 */
#include "ShowStartOnLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace quillo {
namespace {

class StartShownOnLeave final : public QObject {
 public:
  // The box is the parent and deletes the filter.
  explicit StartShownOnLeave(QLineEdit& box) : QObject(&box), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        box_.setCursorPosition(0);
      }
    }
    // Lets the box handle the event itself too.
    return false;
  }

 private:
  QLineEdit& box_;
};

}  // namespace

void ShowStartOnLeave(QLineEdit& box) { box.installEventFilter(new StartShownOnLeave(box)); }

}  // namespace quillo
