#include "SixByteReal.h"

#include <cstdint>

#include "Errors.h"
#include "ExtendedFormat.h"
#include "StringTable.h"

namespace quillo {
namespace {

constexpr int kSignificantBits = 40;
constexpr int kDroppedBits = kExtendedSignificandBits - kSignificantBits;
constexpr std::uint64_t kCarry = std::uint64_t{1} << kSignificantBits;

// Biased extended exponents of 2^-128 (the smallest magnitude, exponent byte
// 1) and 2^127 (the first magnitude beyond the largest, exponent byte 255).
constexpr int kSmallestExponent = kExtendedExponentBias - 128;
constexpr int kOverflowExponent = kExtendedExponentBias + 127;

}  // namespace

long double RoundToSixByteReal(long double value) {
  const ExtendedParts parts = PartsOf(value);
  int exponent = parts.signAndExponent & kExtendedExponentMask;
  // Infinities and NaN carry the largest exponent, so they overflow too.
  if (exponent >= kOverflowExponent) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
  if (exponent < kSmallestExponent) {
    return 0.0L;
  }
  std::uint64_t kept =
      (parts.significand >> kDroppedBits) + ((parts.significand >> (kDroppedBits - 1)) & 1);
  if (kept == kCarry) {
    kept >>= 1;
    ++exponent;
    if (exponent >= kOverflowExponent) {
      throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
    }
  }
  const auto sign = static_cast<std::uint16_t>(parts.signAndExponent & kExtendedSignBit);
  return FromParts({kept << kDroppedBits, static_cast<std::uint16_t>(sign | exponent)});
}

}  // namespace quillo
