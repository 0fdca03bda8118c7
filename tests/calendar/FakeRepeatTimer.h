#pragma once
// A repeat timer on a hand-wound clock: Advance(ms) fires every tick that
// falls due within the next ms, in order, as a real timer would.

#include <chrono>
#include <functional>
#include <optional>

#include "TSpinButton.h"

class FakeRepeatTimer final : public quillo::RepeatTimer {
 public:
  void Start(std::chrono::milliseconds first, std::chrono::milliseconds every,
             std::function<void()> onTick) override {
    due_ = now_ + first;
    every_ = every;
    onTick_ = std::move(onTick);
  }

  void Stop() override { due_.reset(); }

  void Advance(std::chrono::milliseconds span) {
    const auto end = now_ + span;
    while (due_ && *due_ <= end) {
      now_ = *due_;
      due_ = now_ + every_;
      onTick_();
    }
    now_ = end;
  }

 private:
  std::chrono::milliseconds now_{};
  std::optional<std::chrono::milliseconds> due_;
  std::chrono::milliseconds every_{};
  std::function<void()> onTick_;
};
