#pragma once
// Whole numbers of up to 63 decimal digits: the counts of amount units the
// back-calculation searches (an amount below 2^127 at 18 decimals has 57
// digits).

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace quillo {

class WideWhole {
 public:
  static constexpr int kMaxDigits = 63;

  constexpr WideWhole() = default;
  explicit WideWhole(std::uint64_t value);

  // 10^exponent, for exponent 0..62.
  static WideWhole PowerOfTen(int exponent);

  // The whole part of a value in 0 .. 10^63 (exactly, from its binary
  // value); values beyond give 10^63 - 1, negative ones and NaN 0.
  static WideWhole WholePartOf(long double value);

  // The digits without leading zeros: 0 -> "0", 10^20 -> "1" and 20 zeros.
  std::string Digits() const;

  // The value when it is below 10^19, which 64 bits hold; else nullopt.
  std::optional<std::uint64_t> Narrow() const;

  // Sums and differences saturate at 10^63 - 1 and 0.
  friend WideWhole operator+(const WideWhole& a, const WideWhole& b);
  friend WideWhole operator-(const WideWhole& a, const WideWhole& b);
  // Rounded down: 7 -> 3.
  WideWhole Half() const;

  friend std::strong_ordering operator<=>(const WideWhole& a, const WideWhole& b);
  friend bool operator==(const WideWhole& a, const WideWhole& b) = default;

 private:
  static constexpr int kLimbDigits = 9;
  static constexpr std::uint32_t kLimbBase = 1'000'000'000;
  static constexpr int kLimbs = kMaxDigits / kLimbDigits;

  static WideWhole Largest();

  // Least significant limb first.
  std::array<std::uint32_t, kLimbs> limbs_{};
};

}  // namespace quillo
