#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "ExtendedFormat.h"

namespace quillo {
namespace {

// Both ways of conversion first find the 19 leading digits: a whole number
// in [10^18, 10^19), which fits 64 bits.
constexpr std::uint64_t kSmallestNineteenDigits = 1'000'000'000'000'000'000;
constexpr std::uint64_t kSmallestTwentyDigits = 10'000'000'000'000'000'000u;
constexpr std::uint64_t kSmallestEighteenDigits = kSmallestNineteenDigits / 10;

// Nine decimal digits: a limb of the long way, and half of the 18 digits.
constexpr std::uint64_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;
static_assert(2 * kLimbDigits == kMaxSignificantDigits);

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
constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, kLargestQuickPowerOfTen + 1> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}();

struct UInt128 {
  std::uint64_t high;
  std::uint64_t low;
};

UInt128 MultiplyFull(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
  const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
  const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLow32);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLow32)};
}

struct Quotient {
  std::uint64_t value;
  bool cut;  // the division left a remainder
};

// number / 2^shift for shift in 0..127, when the quotient fits 64 bits.
std::optional<Quotient> ShiftRight(UInt128 number, int shift) {
  if (shift == 0) {
    if (number.high != 0) {
      return std::nullopt;
    }
    return Quotient{number.low, false};
  }
  if (shift < 64) {
    if ((number.high >> shift) != 0) {
      return std::nullopt;
    }
    return Quotient{(number.low >> shift) | (number.high << (64 - shift)),
                    (number.low << (64 - shift)) != 0};
  }
  if (shift == 64) {
    return Quotient{number.high, number.low != 0};
  }
  return Quotient{number.high >> (shift - 64),
                  number.low != 0 || (number.high << (128 - shift)) != 0};
}

// floor(n * log10(2)), exact for |n| <= 1650 (78913 / 2^18 is log10(2)
// within 8e-7); beyond, it may be one off, which QuickLeadingDigits survives.
int FloorLog10OfPowerOfTwo(int n) { return (n * 78913) >> 18; }

// The leading digits of a value between about 10^-9 and 10^19; nullopt for
// others. The first k is chosen from the binary exponent so that
// floor(value * 10^k) has 18 or 19 digits; with 18, one more power is taken.
// A wrong choice only sends the value the long way.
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
    const auto scaled = ShiftRight(MultiplyFull(value.significand, kPowersOfFive[k]), shift);
    if (!scaled || scaled->value >= kSmallestTwentyDigits) {
      return std::nullopt;
    }
    if (scaled->value >= kSmallestNineteenDigits) {
      return LeadingDigits{scaled->value, scaled->cut, kMaxSignificantDigits + 1 - k};
    }
  }
  return std::nullopt;
}

// The long way holds the exact value as a whole number in base 10^9, least
// significant limb first: significand * 2^e for e >= 0, and
// significand * 5^-e (= value * 10^-e) for e < 0.

// The longest whole number is 2^64 * 5^16445 (the subnormals have 16445
// binary fraction digits): below 10^11514, so 1280 limbs of nine digits.
constexpr std::size_t kMaxLimbs = 1280;

// Factors stay below 2^32 so that limb * factor + carry fits 64 bits.
constexpr int kMaxFiveExponentPerStep = 13;
constexpr int kMaxTwoExponentPerStep = 31;

struct WholeNumber {
  std::array<std::uint32_t, kMaxLimbs> limbs;
  std::size_t size = 0;
};

void Assign(WholeNumber& number, std::uint64_t value) {
  number.size = 0;
  while (value != 0) {
    number.limbs[number.size++] = static_cast<std::uint32_t>(value % kLimbBase);
    value /= kLimbBase;
  }
}

void MultiplyBy(WholeNumber& number, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < number.size; ++i) {
    const std::uint64_t product = number.limbs[i] * factor + carry;
    number.limbs[i] = static_cast<std::uint32_t>(product % kLimbBase);
    carry = product / kLimbBase;
  }
  while (carry != 0) {
    number.limbs[number.size++] = static_cast<std::uint32_t>(carry % kLimbBase);
    carry /= kLimbBase;
  }
}

void MultiplyByPowerOfFive(WholeNumber& number, int exponent) {
  for (; exponent > 0; exponent -= kMaxFiveExponentPerStep) {
    MultiplyBy(number, kPowersOfFive[std::min(exponent, kMaxFiveExponentPerStep)]);
  }
}

void MultiplyByPowerOfTwo(WholeNumber& number, int exponent) {
  for (; exponent > 0; exponent -= kMaxTwoExponentPerStep) {
    MultiplyBy(number, std::uint64_t{1} << std::min(exponent, kMaxTwoExponentPerStep));
  }
}

int DigitCount(std::uint32_t limb) {
  int count = 1;
  for (; limb >= 10; limb /= 10) {
    ++count;
  }
  return count;
}

LeadingDigits ExactLeadingDigits(BinaryValue value) {
  // Trailing zero bits moved into the exponent keep the number short.
  const int trailingZeros = std::countr_zero(value.significand);
  const std::uint64_t significand = value.significand >> trailingZeros;
  const int binaryExponent = value.binaryExponent + trailingZeros;

  WholeNumber number;
  Assign(number, significand);
  int pointShift = 0;
  if (binaryExponent >= 0) {
    MultiplyByPowerOfTwo(number, binaryExponent);
  } else {
    MultiplyByPowerOfFive(number, -binaryExponent);
    pointShift = -binaryExponent;
  }

  const int topDigits = DigitCount(number.limbs[number.size - 1]);
  LeadingDigits leading{0, false,
                        topDigits + kLimbDigits * static_cast<int>(number.size - 1) - pointShift};
  int taken = 0;
  for (std::size_t i = number.size; i-- > 0;) {
    const int limbDigits = i == number.size - 1 ? topDigits : kLimbDigits;
    std::uint32_t limb = number.limbs[i];
    std::uint32_t unit = 1;
    for (int d = 1; d < limbDigits; ++d) {
      unit *= 10;
    }
    for (; unit != 0 && taken < kMaxSignificantDigits + 1; unit /= 10, ++taken) {
      leading.nineteenDigits = leading.nineteenDigits * 10 + limb / unit;
      limb %= unit;
    }
    if (taken == kMaxSignificantDigits + 1) {
      leading.nonZeroBeyond = limb != 0;
      for (std::size_t j = i; j-- > 0 && !leading.nonZeroBeyond;) {
        leading.nonZeroBeyond = number.limbs[j] != 0;
      }
      return leading;
    }
  }
  for (; taken < kMaxSignificantDigits + 1; ++taken) {
    leading.nineteenDigits *= 10;
  }
  return leading;
}

}  // namespace

DecimalDigits NearestDecimalDigits(long double magnitude) {
  assert(magnitude > 0 && magnitude <= std::numeric_limits<long double>::max());
  const BinaryValue value = Decompose(magnitude);
  const std::optional<LeadingDigits> quick = QuickLeadingDigits(value);
  const LeadingDigits leading = quick ? *quick : ExactLeadingDigits(value);
  assert(leading.nineteenDigits >= kSmallestNineteenDigits &&
         leading.nineteenDigits < kSmallestTwentyDigits);

  std::uint64_t digits = leading.nineteenDigits / 10;
  const std::uint64_t dropped = leading.nineteenDigits % 10;
  DecimalDigits result;
  result.exponent = leading.exponent;
  if (dropped > 5 || (dropped == 5 && (leading.nonZeroBeyond || digits % 2 == 1))) {
    ++digits;
    if (digits == kSmallestNineteenDigits) {
      digits = kSmallestEighteenDigits;
      ++result.exponent;
    }
  }
  // Two halves of nine digits make two short chains of divisions, not one long one.
  auto high = static_cast<std::uint32_t>(digits / kLimbBase);
  auto low = static_cast<std::uint32_t>(digits % kLimbBase);
  for (int i = kLimbDigits - 1; i >= 0; --i) {
    result.digits[i] = static_cast<char>('0' + high % 10);
    result.digits[kLimbDigits + i] = static_cast<char>('0' + low % 10);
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
