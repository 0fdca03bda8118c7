/*
 * Turns mouse, keyboard and queued requests into up and down events, all of which go out through
 * Raise. A left press stores the half in held_ and starts the repeat timer; moves then only change
 * pointerOnHeld_, which decides both whether a tick raises anything and whether the half is drawn
 * sunken. The hold ends in EndHold, on release or when a tick overlaps a handler that is still
 * running. Hit testing and painting split the height in the same way, so a half reacts exactly
 * where it is drawn.
 */
#include "TSpinButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "AccessibleControls.h"

namespace quillo {
namespace {

// Qt's own auto-repeat timer is coarse (it drifts by 20 ms and more); a
// precise one keeps the 400/500/600 ms schedule.
class PreciseRepeatTimer final : public RepeatTimer {
 public:
  PreciseRepeatTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The timer starts with the longer first delay, and its first timeout switches it to the
      // repeat interval: with 400 and 100 ms, the ticks come at 400, 500 and 600 ms.
      if (timer_.intervalAsDuration() != every_) timer_.setInterval(every_);
      onTick_();
    });
  }

  void Start(std::chrono::milliseconds first, std::chrono::milliseconds every,
             std::function<void()> onTick) override {
    every_ = every;
    onTick_ = std::move(onTick);
    timer_.start(first);
  }

  // Leaves onTick_ in place, because RepeatTick can reach this through EndHold while that very
  // function is running.
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::chrono::milliseconds every_{};
  std::function<void()> onTick_;
};

}  // namespace

SpinHalf SpinHalfAt(QSize size, QPoint point) {
  // The right and bottom edges are exclusive. With a height of 39 the split is at 19: y = 18 is
  // the upper half, y = 19 the lower, y = 39 neither.
  if (point.x() < 0 || point.x() >= size.width() || point.y() < 0 || point.y() >= size.height()) {
    return SpinHalf::kNone;
  }
  return point.y() < size.height() / 2 ? SpinHalf::kUp : SpinHalf::kDown;
}

QRect SpinHalfRect(QSize size, SpinHalf half) {
  const int upHeight = size.height() / 2;
  switch (half) {
    case SpinHalf::kUp:
      return QRect(0, 0, size.width(), upHeight);
    case SpinHalf::kDown:
      return QRect(0, upHeight, size.width(), size.height() - upHeight);
    case SpinHalf::kNone:
      break;
  }
  return QRect();
}

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent), timer_(std::make_unique<PreciseRepeatTimer>()) {
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessibleControls();
}

TSpinButton::~TSpinButton() = default;

// The hold ends first, so that the old timer is stopped before it is destroyed. The new timer must
// not be null by the next left press, which uses it unchecked.
void TSpinButton::SetRepeatTimer(std::unique_ptr<RepeatTimer> timer) {
  EndHold();
  timer_ = std::move(timer);
}

void TSpinButton::SetAccessibleValue(int value, int minimum, int maximum) {
  accessibleMinimum_ = minimum;
  accessibleMaximum_ = maximum;
  // The range is already stored here, so a new range with an unchanged value is kept but sends no
  // event.
  if (value == accessibleValue_) return;
  accessibleValue_ = value;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

void TSpinButton::ClickLater(SpinHalf half) {
  // With this as the context object, Qt drops the queued call if the button is destroyed first.
  QMetaObject::invokeMethod(
      this, [this, half] { Raise(half); }, Qt::QueuedConnection);
}

QSize TSpinButton::sizeHint() const {
  // As wide as a scroll bar's arrow buttons, one such button per half.
  const int side = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return QSize(side, 2 * side);
}

void TSpinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const SpinHalf half : {SpinHalf::kUp, SpinHalf::kDown}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = SpinHalfRect(size(), half);
    const bool down = half == held_ && pointerOnHeld_;
    button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

    QStyleOption arrow = button;
    // A quarter of the half's height on all four sides: a half 20 pixels high leaves an arrow 10
    // high.
    const int inset = button.rect.height() / 4;
    arrow.rect = button.rect.adjusted(inset, inset, -inset, -inset);
    style()->drawPrimitive(
        half == SpinHalf::kUp ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
        &painter, this);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  held_ = SpinHalfAt(size(), event->position().toPoint());
  pointerOnHeld_ = held_ != SpinHalf::kNone;
  if (pointerOnHeld_) timer_->Start(kFirstRepeat, kRepeat, [this] { RepeatTick(); });
  update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* event) {
  if (held_ == SpinHalf::kNone) return QWidget::mouseMoveEvent(event);
  // Leaving the half does not stop the timer. Its ticks just raise nothing, and coming back
  // resumes the same schedule.
  const bool on = SpinHalfAt(size(), event->position().toPoint()) == held_;
  if (on != pointerOnHeld_) {
    pointerOnHeld_ = on;
    update();
  }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || held_ == SpinHalf::kNone) {
    return QWidget::mouseReleaseEvent(event);
  }
  const SpinHalf half = held_;
  const bool on = SpinHalfAt(size(), event->position().toPoint()) == half;
  // The hold ends before the event is raised: a handler that fails must not
  // leave the half pressed.
  EndHold();
  // The release counts on top of the repeats: a half held for 450 ms raises its event twice, at
  // 400 ms and here.
  if (on) Raise(half);
}

void TSpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      return Raise(SpinHalf::kUp);
    case Qt::Key_Down:
      return Raise(SpinHalf::kDown);
    default:
      return QWidget::keyPressEvent(event);
  }
}

void TSpinButton::Raise(SpinHalf half) {
  if (half == SpinHalf::kUp) emit OnUpClick();
  if (half == SpinHalf::kDown) emit OnDownClick();
}

void TSpinButton::RepeatTick() {
  if (!pointerOnHeld_) return;
  // A tick that comes while the handler of the one before still runs finds
  // it showing a box (an error): further ticks would only repeat it behind
  // the box, and the button's release goes to the box, so the hold ends.
  if (raising_) return EndHold();
  raising_ = true;
  Raise(held_);
  raising_ = false;
}

void TSpinButton::EndHold() {
  // Clearing held_ and pointerOnHeld_ as well means that a later RepeatTick returns without
  // raising.
  if (timer_) timer_->Stop();
  held_ = SpinHalf::kNone;
  pointerOnHeld_ = false;
  update();
}

}  // namespace quillo
