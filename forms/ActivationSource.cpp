#include "ActivationSource.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace quillo {
namespace {

constexpr const char* kNoticeBoxProperty = "quilloNoticeBox";

// What a focus window is to the window that gets the focus after it. The
// answer is taken while the window still exists: a notice box is gone by
// the time the focus comes back.
ActivatedFrom KindOf(const QWindow* window) {
  if (window == nullptr) return ActivatedFrom::kOtherProgram;
  for (const QWidget* topLevel : QApplication::topLevelWidgets()) {
    if (topLevel->windowHandle() == window && topLevel->property(kNoticeBoxProperty).toBool()) {
      return ActivatedFrom::kNoticeBox;
    }
  }
  return ActivatedFrom::kOwnWindow;
}

}  // namespace

void MarkAsNoticeBox(QWidget& box) { box.setProperty(kNoticeBoxProperty, true); }

ActivationSource::ActivationSource(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationSource::FocusWindowChanged);
}

void ActivationSource::FocusWindowChanged(QWindow* now) {
  const ActivatedFrom before = focusWasIn_;
  focusWasIn_ = KindOf(now);
  if (now == nullptr || window_ == nullptr || now != window_->windowHandle()) return;
  const ActivatedFrom from = shown_ ? ActivatedFrom::kShown : before;
  shown_ = false;
  emit Activated(from);
}

}  // namespace quillo
