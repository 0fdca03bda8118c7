#pragma once
// The stored form of the 80-bit extended type: a 64-bit significand whose
// leading bit is stored, then 15 exponent bits biased by 16383 and the sign
// bit, little-endian in the first 10 bytes of a long double.

#include <cstdint>
#include <cstring>
#include <limits>

namespace quillo {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended type");

inline constexpr int kExtendedExponentBias = 16383;
inline constexpr int kExtendedSignificandBits = 64;
inline constexpr std::uint16_t kExtendedExponentMask = 0x7FFF;
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;

struct ExtendedParts {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;  // the biased exponent is 0 for zero and subnormals
};

inline ExtendedParts PartsOf(long double value) {
  ExtendedParts parts;
  std::memcpy(&parts.significand, &value, sizeof parts.significand);
  std::memcpy(&parts.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof parts.signAndExponent);
  return parts;
}

inline long double FromParts(ExtendedParts parts) {
  long double value = 0.0L;
  std::memcpy(&value, &parts.significand, sizeof parts.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &parts.signAndExponent,
              sizeof parts.signAndExponent);
  return value;
}

}  // namespace quillo
