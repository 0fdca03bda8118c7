/*
 * Runs the idle timer on one single-shot QTimer; each Start replaces both the callback and the
 * remaining wait.
 */
#include "SettleTimer.h"

#include <QTimer>

namespace quillo {
namespace {

class QtSettleTimer final : public SettleTimer {
 public:
  QtSettleTimer() {
    timer_.setSingleShot(true);
    // Reads onIdle_ at the time it fires, so this one connection serves later Starts.
    QObject::connect(&timer_, &QTimer::timeout, [this] { onIdle_(); });
  }

  void Start(std::chrono::milliseconds after, std::function<void()> onIdle) override {
    onIdle_ = std::move(onIdle);
    timer_.start(after);
  }

  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::function<void()> onIdle_;
};

}  // namespace

std::unique_ptr<SettleTimer> MakeQtSettleTimer() { return std::make_unique<QtSettleTimer>(); }

}  // namespace quillo
