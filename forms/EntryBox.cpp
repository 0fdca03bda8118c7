#include "EntryBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <limits>

#include "Beep.h"

namespace quillo {
namespace {

class EntryLengthValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    return text.size() <= kLongestEntryText ? Acceptable : Invalid;
  }
};

// Swallows the key presses with Alt that would type text. Access keys are
// matched before the box sees the press, so an enabled one still works.
class AltKeysTypeNothing final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty();
  }
};

class StartShownOnLeave final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
      // A box whose window is being destroyed loses the focus after its
      // QLineEdit part is gone: it is no QLineEdit any more.
      auto* box = qobject_cast<QLineEdit*>(watched);
      if (box != nullptr && reason != Qt::PopupFocusReason &&
          reason != Qt::ActiveWindowFocusReason) {
        box->setCursorPosition(0);
      }
    }
    return false;
  }
};

}  // namespace

void MakeEntryBox(QLineEdit& box) {
  // Qt's own limit would cut a long paste; the validator refuses it whole.
  box.setMaxLength(std::numeric_limits<int>::max());
  box.setValidator(new EntryLengthValidator(&box));
  QObject::connect(&box, &QLineEdit::inputRejected, &box, [] { Beep(); });
  box.installEventFilter(new AltKeysTypeNothing(&box));
  box.installEventFilter(new StartShownOnLeave(&box));
}

}  // namespace quillo
