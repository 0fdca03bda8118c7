#pragma once
// The calculator's idle timer: it settles a shown calculation once the user
// has typed nothing for a while. The default runs on a QTimer; tests
// substitute one they fire by hand.

#include <chrono>
#include <functional>
#include <memory>

namespace quillo {

class SettleTimer {
 public:
  virtual ~SettleTimer() = default;
  // Calls onIdle once, `after` from now, unless Stop() or another Start()
  // comes first.
  virtual void Start(std::chrono::milliseconds after, std::function<void()> onIdle) = 0;
  virtual void Stop() = 0;
};

std::unique_ptr<SettleTimer> MakeQtSettleTimer();

}  // namespace quillo
