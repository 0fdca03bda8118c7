/*
 * Holds a number as seven limbs of nine decimal digits each, so that WholePartOf and Digits can
 * move digits in and out without long division. Each operation leaves its limbs below kLimbBase,
 * which the carry, the borrow and the comparison from the top limb down rely on. A sum past the
 * top limb becomes Largest(), and a difference below zero becomes 0.
 */
#include "WideWhole.h"

#include <cmath>
#include <cstdio>

namespace quillo {

WideWhole::WideWhole(std::uint64_t value) {
  for (auto& limb : limbs_) {
    limb = static_cast<std::uint32_t>(value % kLimbBase);
    value /= kLimbBase;
  }
}

WideWhole WideWhole::PowerOfTen(int exponent) {
  WideWhole power;
  std::uint32_t digit = 1;
  for (int i = 0; i < exponent % kLimbDigits; ++i) {
    digit *= 10;
  }
  // For exponent 20, 20 % 9 = 2 makes digit 100 and 20 / 9 = 2 picks the third limb: 100 * 10^18 =
  // 10^20.
  power.limbs_[exponent / kLimbDigits] = digit;
  return power;
}

WideWhole WideWhole::Largest() {
  WideWhole largest;
  largest.limbs_.fill(kLimbBase - 1);
  return largest;
}

WideWhole WideWhole::WholePartOf(long double value) {
  if (!(value >= 1.0L)) {
    return WideWhole();
  }
  // The C library prints a long double's whole part exactly; 4933 digits
  // hold the largest extended value.
  char text[4940];
  const int length = std::snprintf(text, sizeof text, "%.0Lf", std::floor(value));
  if (length <= 0 || length > kMaxDigits) {
    return Largest();
  }
  WideWhole whole;
  for (int i = 0; i < length; ++i) {
    const int position = length - 1 - i;  // counted from the last digit
    std::uint32_t unit = 1;
    for (int d = 0; d < position % kLimbDigits; ++d) {
      unit *= 10;
    }
    // Of ten digits the first has position 9, so it goes to limb 1 with unit 1; the other nine
    // fill limb 0.
    whole.limbs_[position / kLimbDigits] += static_cast<std::uint32_t>(text[i] - '0') * unit;
  }
  return whole;
}

std::string WideWhole::Digits() const {
  std::string text;
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (text.empty() && limbs_[i] == 0) {
      continue;
    }
    char limb[kLimbDigits + 1];
    // Limbs after the first printed one keep their leading zeros: 10^9 + 5 is "1" and "000000005".
    std::snprintf(limb, sizeof limb, text.empty() ? "%u" : "%09u", limbs_[i]);
    text += limb;
  }
  return text.empty() ? "0" : text;
}

std::optional<std::uint64_t> WideWhole::Narrow() const {
  // Below 10^19: the two lowest limbs and a single digit in the third.
  for (int i = 3; i < kLimbs; ++i) {
    if (limbs_[i] != 0) return std::nullopt;
  }
  if (limbs_[2] >= 10) return std::nullopt;
  return (std::uint64_t{limbs_[2]} * kLimbBase + limbs_[1]) * kLimbBase + limbs_[0];
}

WideWhole operator+(const WideWhole& a, const WideWhole& b) {
  WideWhole sum;
  std::uint32_t carry = 0;
  for (int i = 0; i < WideWhole::kLimbs; ++i) {
    const std::uint32_t limb = a.limbs_[i] + b.limbs_[i] + carry;  // below 2^31
    // Two limbs and a carry make at most 1,999,999,999, so the carry is never more than 1.
    carry = limb >= WideWhole::kLimbBase ? 1 : 0;
    sum.limbs_[i] = limb - carry * WideWhole::kLimbBase;
  }
  return carry != 0 ? WideWhole::Largest() : sum;
}

WideWhole operator-(const WideWhole& a, const WideWhole& b) {
  if (a <= b) {
    return WideWhole();
  }
  WideWhole difference;
  std::uint32_t borrow = 0;
  for (int i = 0; i < WideWhole::kLimbs; ++i) {
    const std::uint32_t subtrahend = b.limbs_[i] + borrow;
    borrow = a.limbs_[i] < subtrahend ? 1 : 0;
    // For 10^9 - 1 the lowest limb borrows, 0 + 10^9 - 1 = 999,999,999, and the next becomes 1 - 1
    // = 0. Since a > b here, the top limb never borrows.
    difference.limbs_[i] = a.limbs_[i] + borrow * WideWhole::kLimbBase - subtrahend;
  }
  return difference;
}

WideWhole WideWhole::Half() const {
  WideWhole half;
  std::uint32_t remainder = 0;
  for (int i = kLimbs - 1; i >= 0; --i) {
    const std::uint64_t current = std::uint64_t{remainder} * kLimbBase + limbs_[i];
    half.limbs_[i] = static_cast<std::uint32_t>(current / 2);
    // An odd limb passes 1 down, worth 10^9 in the limb below: half of 10^9 is 500,000,000 there.
    remainder = static_cast<std::uint32_t>(current % 2);
  }
  return half;
}

std::strong_ordering operator<=>(const WideWhole& a, const WideWhole& b) {
  for (int i = WideWhole::kLimbs - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) {
      return a.limbs_[i] <=> b.limbs_[i];
    }
  }
  return std::strong_ordering::equal;
}

}  // namespace quillo
