#pragma once
// An up/down spin button: two stacked halves that each raise their own event.

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

namespace quillo {

// The halves of a spin button, and where they lie: the upper half is the top
// height / 2 rows, the lower half the rest (20 of 39 rows).
enum class SpinHalf { kNone, kUp, kDown };
SpinHalf SpinHalfAt(QSize size, QPoint point);
QRect SpinHalfRect(QSize size, SpinHalf half);

// Delivers the repeat ticks of a held half. The default runs on a precise
// QTimer; tests substitute one that advances time by hand.
class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Calls onTick once `first` from now, then every `every`, until Stop() or
  // the next Start().
  virtual void Start(std::chrono::milliseconds first, std::chrono::milliseconds every,
                     std::function<void()> onTick) = 0;
  virtual void Stop() = 0;
};

// A click on a half raises its event once, on release, if the pointer is
// still on that half. Holding a half raises it also kFirstRepeat after the
// press and then every kRepeat while the pointer stays on the half; off the
// half nothing is raised and the half is drawn up. The Up and Down keys raise
// the events of a focused spin button. A hold whose event opens a box (the
// handler's error) ends at the next tick.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kFirstRepeat{400};
  static constexpr std::chrono::milliseconds kRepeat{100};

  explicit TSpinButton(QWidget* parent = nullptr);
  ~TSpinButton() override;

  void SetRepeatTimer(std::unique_ptr<RepeatTimer> timer);

  // The value a screen reader hears for the button (the month or year it
  // steps) and its range; the window keeps it up to date.
  void SetAccessibleValue(int value, int minimum, int maximum);
  int AccessibleValue() const { return accessibleValue_; }
  int AccessibleMinimum() const { return accessibleMinimum_; }
  int AccessibleMaximum() const { return accessibleMaximum_; }
  // Raises the half's event from the event loop, as for an assistive
  // technology's increase or decrease action: what the event raises is
  // reported there, not back to the caller.
  void ClickLater(SpinHalf half);

  QSize sizeHint() const override;

 signals:
  void OnUpClick();
  void OnDownClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Raise(SpinHalf half);
  void RepeatTick();
  void EndHold();

  std::unique_ptr<RepeatTimer> timer_;
  SpinHalf held_ = SpinHalf::kNone;  // the half the mouse button went down on
  bool pointerOnHeld_ = false;
  bool raising_ = false;  // a repeat tick's event is being handled
  int accessibleValue_ = 0;
  int accessibleMinimum_ = 0;
  int accessibleMaximum_ = 0;
};

}  // namespace quillo
