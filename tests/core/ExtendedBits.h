#pragma once
// The stored bits of an 80-bit extended value, for tests that pin results
// exactly (sign with zero included).

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace quillo {

struct ExtendedBits {
  std::uint16_t signAndExponent = 0;
  std::uint64_t significand = 0;

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits) {
    const auto flags = out.flags();
    out << std::hex << std::uppercase << bits.signAndExponent << ':' << bits.significand;
    out.flags(flags);
    return out;
  }
};

// The significand is stored in bytes 0..7, sign and biased exponent in 8..9.
inline ExtendedBits BitsOf(long double value) {
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, bytes + 8, sizeof bits.signAndExponent);
  return bits;
}

// significand * 2^exponent, exactly (a 64-bit integer fits the significand).
inline long double Extended(std::uint64_t significand, int exponent) {
  return std::ldexp(static_cast<long double>(significand), exponent);
}

}  // namespace quillo
