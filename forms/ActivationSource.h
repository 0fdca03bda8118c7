#pragma once
// Where a window's activation came from: the user turning to it, or the
// focus only coming back to it.

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace quillo {

// Where the focus was just before a window became the program's active window.
enum class ActivatedFrom {
  kShown,         // nowhere in particular: the first activation since it was shown
  kOwnWindow,     // another of the program's windows
  kNoticeBox,     // the error box or the message dialog, closing
  kOtherProgram,  // no window of the program
};

// Marks box as the error box or the message dialog: closing it hands the
// focus back to the window it came up over, which is no activation of that
// window by the user. Call before the box is shown.
void MarkAsNoticeBox(QWidget& box);

// Follows the program's focus window from its creation on and raises
// Activated each time window becomes the focus window, saying where the
// focus was before. Under X11 the focus passes straight from one of the
// program's windows to another; it passes through no window at all when it
// comes from another program.
class ActivationSource : public QObject {
  Q_OBJECT

 public:
  explicit ActivationSource(QWidget* window);

  // Call when window is shown (not when it comes back from being
  // minimised): its next activation then counts as Shown.
  void WindowShown() { shown_ = true; }

 signals:
  void Activated(ActivatedFrom from);

 private:
  void FocusWindowChanged(QWindow* now);

  QPointer<QWidget> window_;
  ActivatedFrom focusWasIn_ = ActivatedFrom::kOtherProgram;
  bool shown_ = false;
};

}  // namespace quillo
