#include "DecimalDigits.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "ExtendedFormat.h"
#include "PowersOf.h"

namespace quillo {
namespace {

// The quick way first finds the 19 leading digits: a whole number in
// [10^18, 10^19), which fits 64 bits.
constexpr std::uint64_t kSmallestNineteenDigits = 1'000'000'000'000'000'000;
constexpr std::uint64_t kSmallestTwentyDigits = 10'000'000'000'000'000'000u;
constexpr std::uint64_t kSmallestEighteenDigits = kSmallestNineteenDigits / 10;

// Nine decimal digits: half of the 18 digits.
constexpr std::uint64_t kHalfBase = 1'000'000'000;
constexpr int kHalfDigits = 9;
static_assert(2 * kHalfDigits == kMaxSignificantDigits);

// value = significand * 2^binaryExponent.
struct BinaryValue {
  std::uint64_t significand;
  int binaryExponent;
};

// The 19 leading decimal digits of a value, whether any digit after them is
// not zero, and the value's decimal exponent.
struct LeadingDigits {
  std::uint64_t nineteenDigits;
  bool nonZeroBeyond;
  int exponent;
};

BinaryValue Decompose(long double magnitude) {
  const ExtendedParts parts = PartsOf(magnitude);
  const int biasedExponent = parts.signAndExponent & kExtendedExponentMask;
  // Subnormals scale like biased exponent 1.
  return {parts.significand, (biasedExponent == 0 ? 1 : biasedExponent) - kExtendedExponentBias -
                                 (kExtendedSignificandBits - 1)};
}

// The quick way computes value * 10^k in 128 bits, for k up to 27 (5^27 < 2^63).

constexpr int kLargestQuickPowerOfTen = 27;
constexpr auto kPowersOfFive = PowersOf<std::uint64_t, kLargestQuickPowerOfTen + 1>(5);

__extension__ typedef unsigned __int128 UInt128;

struct Quotient {
  std::uint64_t value;
  bool cut;  // the division left a remainder
};

// number / 2^shift for shift in 0..127, when the quotient fits 64 bits.
std::optional<Quotient> ShiftRight(UInt128 number, int shift) {
  const UInt128 quotient = number >> shift;
  if ((quotient >> 64) != 0) {
    return std::nullopt;
  }
  const UInt128 remainderMask = (UInt128{1} << shift) - 1;
  return Quotient{static_cast<std::uint64_t>(quotient), (number & remainderMask) != 0};
}

// floor(n * log10(2)), exact for |n| <= 1650 (78913 / 2^18 is log10(2)
// within 8e-7); beyond, it may be one off, which QuickLeadingDigits survives.
int FloorLog10OfPowerOfTwo(int n) { return (n * 78913) >> 18; }

// The leading digits of a value between about 10^-9 and 10^19; nullopt for
// others. The first k is chosen from the binary exponent so that
// floor(value * 10^k) has 18 or 19 digits; with 18, one more power is taken.
// A wrong choice only sends the value the printed way.
std::optional<LeadingDigits> QuickLeadingDigits(BinaryValue value) {
  // value lies in [2^p, 2^(p+1)).
  const int p = value.binaryExponent + kExtendedSignificandBits - 1;
  int k = kMaxSignificantDigits - FloorLog10OfPowerOfTwo(p + 1);
  for (int attempt = 0; attempt < 2; ++attempt, ++k) {
    // value * 10^k = significand * 5^k / 2^shift
    const int shift = -(value.binaryExponent + k);
    if (k < 0 || k > kLargestQuickPowerOfTen || shift < 0 || shift > 127) {
      return std::nullopt;
    }
    const auto scaled = ShiftRight(UInt128{value.significand} * kPowersOfFive[k], shift);
    if (!scaled || scaled->value >= kSmallestTwentyDigits) {
      return std::nullopt;
    }
    if (scaled->value >= kSmallestNineteenDigits) {
      return LeadingDigits{scaled->value, scaled->cut, kMaxSignificantDigits + 1 - k};
    }
  }
  return std::nullopt;
}

// Other magnitudes go through glibc's printf, whose conversion is exact:
// 18 significant digits, rounded to nearest with ties to even from the
// exact binary value, in the default rounding mode. The text is
// "d<point>ddddddddddddddddde<sign>n..." where the point is the locale's,
// of one byte or more.
DecimalWhole PrintedDecimalWhole(long double magnitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kMaxSignificantDigits - 1, magnitude);
  DecimalWhole result;
  const char* at = text;
  for (int taken = 0; taken < kMaxSignificantDigits; ++at) {
    if (*at >= '0' && *at <= '9') {
      result.digits = result.digits * 10 + static_cast<std::uint64_t>(*at - '0');
      ++taken;
    }
  }
  result.exponent = std::atoi(std::strchr(at, 'e') + 1) + 1;
  return result;
}

}  // namespace

DecimalWhole NearestDecimalWhole(long double magnitude) {
  assert(magnitude > 0 && magnitude <= std::numeric_limits<long double>::max());
  const std::optional<LeadingDigits> quick = QuickLeadingDigits(Decompose(magnitude));
  if (!quick) {
    return PrintedDecimalWhole(magnitude);
  }
  // Read in place: a copy had the compiler write the flag as a byte and read
  // it back within a word, a stall that cost this hot path a tenth.
  const LeadingDigits& leading = *quick;
  assert(leading.nineteenDigits >= kSmallestNineteenDigits &&
         leading.nineteenDigits < kSmallestTwentyDigits);

  DecimalWhole result{leading.nineteenDigits / 10, leading.exponent};
  const std::uint64_t dropped = leading.nineteenDigits % 10;
  if (dropped > 5 || (dropped == 5 && (leading.nonZeroBeyond || result.digits % 2 == 1))) {
    ++result.digits;
    if (result.digits == kSmallestNineteenDigits) {
      result.digits = kSmallestEighteenDigits;
      ++result.exponent;
    }
  }
  return result;
}

DecimalDigits NearestDecimalDigits(long double magnitude) {
  const DecimalWhole whole = NearestDecimalWhole(magnitude);
  DecimalDigits result;
  result.exponent = whole.exponent;
  // Two halves of nine digits make two short chains of divisions, not one long one.
  auto high = static_cast<std::uint32_t>(whole.digits / kHalfBase);
  auto low = static_cast<std::uint32_t>(whole.digits % kHalfBase);
  for (int i = kHalfDigits - 1; i >= 0; --i) {
    result.digits[i] = static_cast<char>('0' + high % 10);
    result.digits[kHalfDigits + i] = static_cast<char>('0' + low % 10);
    high /= 10;
    low /= 10;
  }
  result.count = kMaxSignificantDigits;
  while (result.digits[result.count - 1] == '0') {
    --result.count;
  }
  return result;
}

}  // namespace quillo
