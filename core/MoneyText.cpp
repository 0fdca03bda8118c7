#include "MoneyText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DecimalDigits.h"
#include "Errors.h"
#include "PowersOf.h"
#include "StringTable.h"

namespace quillo {
namespace {

// A decimal exponent above this (a magnitude of 10^18 or more) takes the
// general form.
constexpr int kLargestPlainExponent = 18;

// "$" stands for sCurrency, "*" for the number part.
constexpr std::array<std::string_view, 4> kPositiveTemplates = {"$*", "*$", "$ *", "* $"};
constexpr std::array<std::string_view, 11> kNegativeTemplates = {
    "($*)", "-$*", "$-*", "$*-", "(*$)", "-*$", "*-$", "*$-", "-* $", "-$ *", "$ *-"};

// Every power of ten up to 10^27 is exact in extended (kExactPowersOfTen).
constexpr int kLargestExactPowerOfTen = static_cast<int>(kExactPowersOfTen.size()) - 1;

int CurrDigits(const RegionalSettings& settings) {
  return std::clamp(settings.iCurrDigits, 0, kMaxCurrDigits);
}

// Rounds half up (on the magnitude) so that no digit lies beyond the
// currDigits-th decimal, then drops trailing zeros; may leave no digit.
void RoundAtDecimal(DecimalDigits& decimal, int currDigits) {
  const int kept = decimal.exponent + currDigits;
  if (kept >= decimal.count) {
    return;
  }
  if (kept < 0) {
    decimal.count = 0;
    return;
  }
  const bool roundUp = decimal.digits[kept] >= '5';
  decimal.count = kept;
  if (roundUp) {
    while (decimal.count > 0 && decimal.digits[decimal.count - 1] == '9') {
      --decimal.count;
    }
    if (decimal.count == 0) {
      decimal.digits[0] = '1';
      decimal.count = 1;
      ++decimal.exponent;
    } else {
      ++decimal.digits[decimal.count - 1];
    }
  }
  while (decimal.count > 0 && decimal.digits[decimal.count - 1] == '0') {
    --decimal.count;
  }
}

// What money text shows for a magnitude (finite, above zero), as a whole
// number and a power of ten: shown = whole * 10^power. Below 10^18 it is
// rounded half up at the currDigits-th decimal as RoundAtDecimal rounds the
// characters (the first digit dropped decides), so whole is 0 for a
// magnitude shown as zero and power is at least -currDigits otherwise; from
// 10^18 on (generalForm) it is the 18 digits alone.
struct ShownWhole {
  std::uint64_t whole = 0;
  int power = 0;
  bool generalForm = false;
};

ShownWhole ShownWholeOf(long double magnitude, int currDigits) {
  const DecimalWhole decimal = NearestDecimalWhole(magnitude);
  ShownWhole shown{decimal.digits, decimal.exponent - kMaxSignificantDigits,
                   decimal.exponent > kLargestPlainExponent};
  if (shown.generalForm) {
    return shown;
  }
  const int dropped = -shown.power - currDigits;
  if (dropped > kMaxSignificantDigits) {
    return {};
  }
  if (dropped > 0) {
    const std::uint64_t divisor = kWholePowersOfTen[dropped];
    const bool roundUp = shown.whole % divisor >= divisor / 2;
    shown.whole = shown.whole / divisor + (roundUp ? 1 : 0);
    shown.power += dropped;
  }
  return shown;
}

}  // namespace

ShownMoneyDigits ShownDigits(long double value, const RegionalSettings& settings) {
  if (!std::isfinite(value)) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
  ShownMoneyDigits shown;
  if (value == 0) {
    return shown;
  }
  shown.decimal = NearestDecimalDigits(std::fabs(value));
  if (shown.decimal.exponent > kLargestPlainExponent) {
    shown.generalForm = true;
  } else {
    RoundAtDecimal(shown.decimal, CurrDigits(settings));
  }
  shown.negative = shown.decimal.count > 0 && std::signbit(value);
  return shown;
}

namespace {

void AppendGeneralForm(const ShownMoneyDigits& shown, const RegionalSettings& settings,
                       std::string& text) {
  const DecimalDigits& decimal = shown.decimal;
  if (shown.negative) {
    text += '-';
  }
  text += decimal.digits[0];
  if (decimal.count > 1) {
    text += settings.sDecimal;
    text.append(decimal.digits.data() + 1, decimal.count - 1);
  }
  text += 'E';
  text += std::to_string(decimal.exponent - 1);
}

// Where sThousand goes in the integer part, as bits: bit n set puts it
// before the last n integer digits. Bits from kLargestPlainExponent on
// would never be read.
using GroupBoundaries = std::uint32_t;

constexpr GroupBoundaries kEveryThirdDigit = [] {
  GroupBoundaries bits = 0;
  for (int n = 3; n < kLargestPlainExponent; n += 3) bits |= GroupBoundaries{1} << n;
  return bits;
}();

// sGrouping in the form ReadRegionalSettings leaves it ("3;2;0"; a digit
// that is no size ends the groups). The default "3;0", the common case, is
// told by its two digits alone.
GroupBoundaries GroupBoundariesOf(const std::string& grouping) {
  if (grouping.size() == 3 && grouping[0] == '3' && grouping[2] == '0') return kEveryThirdDigit;
  GroupBoundaries bits = 0;
  int boundary = 0;
  int size = 0;
  for (std::size_t i = 0; i < grouping.size() && boundary < kLargestPlainExponent; i += 2) {
    const int next = grouping[i] - '0';
    if (next < 0 || next > 9) break;
    if (next == 0) {  // the last size repeats
      if (size == 0) break;
      while ((boundary += size) < kLargestPlainExponent) bits |= GroupBoundaries{1} << boundary;
      break;
    }
    size = next;
    boundary += size;
    if (boundary < kLargestPlainExponent) bits |= GroupBoundaries{1} << boundary;
  }
  return bits;
}

// The number part of a value shown below 10^18: its integer digits with
// sThousand between the groups, sDecimal and exactly currDigits decimals.
// Written in place, in one piece, for speed: a batch writes millions.
void AppendNumberPart(const ShownWhole& shown, const RegionalSettings& settings,
                      std::string& text) {
  // shown.whole * 10^power with -currDigits <= power <= 0: at most 10^18
  // even after rounding up, so the integer part has at most 19 digits.
  const int fractionDigits = -shown.power;
  std::uint64_t integer = shown.whole / kWholePowersOfTen[fractionDigits];
  std::uint64_t fraction = shown.whole % kWholePowersOfTen[fractionDigits];
  // The integer digits, the last first.
  std::array<char, kLargestPlainExponent + 1> digits;
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + integer % 10);
    integer /= 10;
  } while (integer != 0);
  // One digit has no place for a separator; bit n is before the last n.
  const GroupBoundaries boundaries =
      count > 1 ? GroupBoundariesOf(settings.sGrouping) & ((GroupBoundaries{1} << count) - 2) : 0;
  const int currDigits = CurrDigits(settings);
  const std::size_t start = text.size();
  text.resize(
      start + static_cast<std::size_t>(count) +
      static_cast<std::size_t>(std::popcount(boundaries)) * settings.sThousand.size() +
      (currDigits > 0 ? settings.sDecimal.size() + static_cast<std::size_t>(currDigits) : 0));
  char* out = text.data() + start;
  for (int i = count - 1; i >= 0; --i) {
    *out++ = digits[static_cast<std::size_t>(i)];
    if (((boundaries >> i) & 1) != 0) {
      out = std::copy(settings.sThousand.begin(), settings.sThousand.end(), out);
    }
  }
  if (currDigits > 0) {
    out = std::copy(settings.sDecimal.begin(), settings.sDecimal.end(), out);
    for (int i = fractionDigits - 1; i >= 0; --i) {
      out[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    std::fill(out + fractionDigits, out + currDigits, '0');
  }
}

// Settings beyond the last template act as the last one.
std::string_view Template(bool negative, const RegionalSettings& settings) {
  if (negative) {
    const int last = static_cast<int>(kNegativeTemplates.size()) - 1;
    return kNegativeTemplates[std::clamp(settings.iNegCurr, 0, last)];
  }
  const int last = static_cast<int>(kPositiveTemplates.size()) - 1;
  return kPositiveTemplates[std::clamp(settings.iCurrency, 0, last)];
}

}  // namespace

std::string MoneyText(long double value, const RegionalSettings& settings) {
  std::string text;
  AppendMoneyText(value, settings, text);
  return text;
}

void AppendMoneyText(long double value, const RegionalSettings& settings, std::string& text) {
  if (!std::isfinite(value)) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
  const ShownWhole shown =
      value == 0 ? ShownWhole{} : ShownWholeOf(std::fabs(value), CurrDigits(settings));
  if (shown.generalForm) {
    AppendGeneralForm(ShownDigits(value, settings), settings, text);
    return;
  }
  // A value shown as zero is not negative; others are finite and not zero,
  // so value < 0 is their sign (and quicker than signbit on extended).
  for (const char part : Template(shown.whole != 0 && value < 0, settings)) {
    if (part == '$') {
      text += settings.sCurrency;
    } else if (part == '*') {
      AppendNumberPart(shown, settings, text);
    } else {
      text += part;
    }
  }
}

long double ShownMoneyValue(long double value, const RegionalSettings& settings) {
  if (!std::isfinite(value)) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
  if (value == 0) {
    return 0.0L;
  }
  // The 18 digits as one whole number (below 2^63, exact in extended):
  // the value shown is whole * 10^power.
  const ShownWhole shown = ShownWholeOf(std::fabs(value), CurrDigits(settings));
  const std::uint64_t whole = shown.whole;
  const int power = shown.power;
  if (whole == 0) {
    return 0.0L;  // shown as zero, which is not negative
  }
  // With both factors exact, one multiplication or division rounds once, to
  // nearest. The shown value has at most 18 decimals (power >= -18), so only
  // the general form can need a power beyond 10^27; strtold rounds those
  // correctly too.
  long double magnitude = 0.0L;
  if (power > kLargestExactPowerOfTen) {
    const std::string text = std::to_string(whole) + 'e' + std::to_string(power);
    magnitude = std::strtold(text.c_str(), nullptr);
  } else if (power >= 0) {
    magnitude = static_cast<long double>(whole) * kExactPowersOfTen[power];
  } else {
    magnitude = static_cast<long double>(whole) / kExactPowersOfTen[-power];
  }
  return value < 0 ? -magnitude : magnitude;  // value is finite and not zero
}

}  // namespace quillo
