#pragma once
// Tables of exact powers, made at compile time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillo {

// base^0 .. base^(Count - 1); exact while they fit Number's significand.
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOf(Number base) {
  std::array<Number, Count> powers{};
  Number power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= base;
  }
  return powers;
}

// 10^0 .. 10^27 in extended, each exact (10^27 = 2^27 * 5^27, 5^27 < 2^64).
inline constexpr auto kExactPowersOfTen = PowersOf<long double, 28>(10);
// 10^0 .. 10^18 as whole numbers.
inline constexpr auto kWholePowersOfTen = PowersOf<std::uint64_t, 19>(10);

}  // namespace quillo
