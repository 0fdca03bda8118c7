#include "AmountSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "MoneyText.h"
#include "PowersOf.h"
#include "SixByteReal.h"
#include "TextToNumber.h"
#include "WideWhole.h"

namespace quillo {
namespace {

// Money text writes at most 18 decimals, so amounts are searched in units
// of 10^-18 at the finest.
constexpr int kMaxAmountDecimals = 18;

// Amounts are counted in units of the last decimal and searched by
// position = units + kOffset, which keeps positions whole and not negative.
// Every amount the six-byte real holds is below 2^127 < 1.8 * 10^38, so
// fewer than 10^57 units: positions 0 and 2 * kOffset lie beyond the range
// at either end.
constexpr int kOffsetExponent = 60;
// Every amount in range has fewer than 10^57 units, so at most 57 digits.
constexpr int kRangeDigits = 57;

class AmountSearch {
 public:
  AmountSearch(const TotalOfAmount& totalOf, const RegionalSettings& settings)
      : totalOf_(totalOf),
        settings_(settings),
        decimals_(std::clamp(settings.iCurrDigits, 0, kMaxAmountDecimals)),
        offset_(WideWhole::PowerOfTen(kOffsetExponent)) {}

  // The position of value (in currency units) cut to whole units toward
  // zero: where the search starts.
  WideWhole PositionNear(long double value) const {
    const long double units = std::trunc(value * std::pow(10.0L, decimals_));
    return units >= 0 ? offset_ + WholeUnits(units) : offset_ - WholeUnits(-units);
  }

  WideWhole Lowest() const { return WideWhole(); }
  WideWhole Highest() const { return offset_ + offset_; }

  // The amount at position as one types it: "-1234.50" for two decimals.
  std::string AmountText(const WideWhole& position) const {
    const bool negative = position < offset_;
    std::string digits = (negative ? offset_ - position : position - offset_).Digits();
    if (decimals_ > 0) {
      const auto wholeDigits =
          std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(digits.size()) - decimals_);
      digits.insert(0, static_cast<std::size_t>(wholeDigits + decimals_) - digits.size(), '0');
      digits.insert(static_cast<std::size_t>(wholeDigits), settings_.sDecimal);
    }
    return negative ? "-" + digits : digits;
  }

  // The total shown for the amount at position, as its nearest extended
  // value (see ShownMoneyValue); -inf or +inf for an amount the six-byte
  // real cannot hold.
  long double ShownTotalAt(const WideWhole& position) const {
    const long double read = ReadAmountAt(position);
    if (std::fabs(read) >= kSixByteOverflowThreshold) {
      return std::copysign(std::numeric_limits<long double>::infinity(), read);
    }
    const long double total = totalOf_(RoundToSixByteReal(read));
    return std::isfinite(total) ? ShownMoneyValue(total, settings_) : total;
  }

  bool InRange(const WideWhole& position) const { return std::isfinite(ShownTotalAt(position)); }

  // Amounts of at most 19 digits read exactly and are then divided once by
  // 10^decimals, so among them the shown total never decreases as the
  // amount grows. Longer digit strings round at every step of value * 10 +
  // digit, and near a six-byte rounding boundary a larger amount can read
  // smaller ("...639" above "...640"): the halving search then finds a
  // boundary, not necessarily the first.
  bool IsWide(const WideWhole& position) const {
    return (position < offset_ ? offset_ - position : position - offset_) >= kLargestNarrow;
  }

  // The first position whose shown total is target or more, over the whole
  // range, whether the shown total keeps its order there or not.
  WideWhole FirstReachingAnywhere(long double target) const {
    if (ShownTotalAt(offset_) >= target) {
      return offset_ - LargestMagnitude(
                           [&](const WideWhole& m) { return ShownTotalAt(offset_ - m) >= target; });
    }
    return offset_ + SmallestMagnitude(
                         [&](const WideWhole& m) { return ShownTotalAt(offset_ + m) >= target; });
  }

  // The last position whose shown total is below target, over the whole
  // range.
  WideWhole LastShortOfAnywhere(long double target) const {
    if (ShownTotalAt(offset_) < target) {
      return offset_ + LargestMagnitude(
                           [&](const WideWhole& m) { return ShownTotalAt(offset_ + m) < target; });
    }
    return offset_ - SmallestMagnitude(
                         [&](const WideWhole& m) { return ShownTotalAt(offset_ - m) < target; });
  }

  // The first position whose shown total is target or more, where the
  // answer is not wide. There the shown total never decreases as the amount
  // grows, so this gallops
  // out from the estimate to a bracket and halves it.
  WideWhole FirstReaching(long double target, const WideWhole& estimate) const {
    const auto reaches = [&](const WideWhole& position) {
      return ShownTotalAt(position) >= target;
    };
    // Invariant from here on: lo does not reach the target, hi does.
    WideWhole lo = estimate;
    WideWhole hi = estimate;
    WideWhole step(1);
    if (reaches(estimate)) {
      do {
        hi = lo;
        lo = lo - step;
        step = step + step;
      } while (lo != Lowest() && reaches(lo));
    } else {
      do {
        lo = hi;
        hi = hi + step;
        step = step + step;
      } while (hi < Highest() && !reaches(hi));
      hi = std::min(hi, Highest());
    }
    while (hi - lo > WideWhole(1)) {
      const WideWhole middle = lo + (hi - lo).Half();
      (reaches(middle) ? hi : lo) = middle;
    }
    return hi;
  }

 private:
  // 10^19: every whole number of fewer digits is exact in extended.
  static inline const WideWhole kLargestNarrow = WideWhole::PowerOfTen(19);
  static constexpr long double kNarrowLimit = 1e19L;

  // Whole numbers below 10^19 convert exactly as they are; WholePartOf
  // takes the others.
  static WideWhole WholeUnits(long double units) {
    return units < kNarrowLimit ? WideWhole(static_cast<std::uint64_t>(units))
                                : WideWhole::WholePartOf(units);
  }

  // The amount at position as TextToNumber reads AmountText(position). With
  // fewer than 19 digits it gathers them exactly (below 2^64) and divides
  // once by 10^decimals, also exact (10^18 < 2^64): so the amount read is
  // that one quotient, made here without the text.
  long double ReadAmountAt(const WideWhole& position) const {
    const bool negative = position < offset_;
    const std::optional<std::uint64_t> units =
        (negative ? offset_ - position : position - offset_).Narrow();
    if (!units) {
      return TextToNumber(AmountText(position), settings_.sDecimal);
    }
    const long double magnitude =
        static_cast<long double>(*units) / kExactPowersOfTen[static_cast<std::size_t>(decimals_)];
    return negative ? -magnitude : magnitude;
  }

  // Each step of reading, value * 10 + digit rounded, never decreases as
  // either the value so far or the digit grows; so the reading, and with
  // it the shown total, moves one way as any one digit grows, the others
  // kept. That lets the extremes below be chosen digit by digit from the
  // most significant one, over magnitudes 0 .. 10^kRangeDigits - 1 (the
  // largest lies beyond the range at either end).

  // The smallest magnitude for which holds, given that it holds for the
  // largest and keeps holding as any digit grows.
  static WideWhole SmallestMagnitude(const std::function<bool(const WideWhole&)>& holds) {
    WideWhole magnitude;
    for (int place = kRangeDigits - 1; place >= 0; --place) {
      const WideWhole unit = WideWhole::PowerOfTen(place);
      const WideWhole nines = unit - WideWhole(1);
      int lo = -1;  // the digit below 0 fails, 9 holds
      int hi = 9;
      while (hi - lo > 1) {
        const int middle = (lo + hi) / 2;
        (holds(magnitude + Times(unit, middle) + nines) ? hi : lo) = middle;
      }
      magnitude = magnitude + Times(unit, hi);
    }
    return magnitude;
  }

  // The largest magnitude for which holds, given that it holds for 0 and
  // keeps holding as any digit shrinks.
  static WideWhole LargestMagnitude(const std::function<bool(const WideWhole&)>& holds) {
    WideWhole magnitude;
    for (int place = kRangeDigits - 1; place >= 0; --place) {
      const WideWhole unit = WideWhole::PowerOfTen(place);
      int lo = 0;  // 0 holds, the digit above 9 fails
      int hi = 10;
      while (hi - lo > 1) {
        const int middle = (lo + hi) / 2;
        (holds(magnitude + Times(unit, middle)) ? lo : hi) = middle;
      }
      magnitude = magnitude + Times(unit, lo);
    }
    return magnitude;
  }

  static WideWhole Times(const WideWhole& unit, int digit) {
    WideWhole product;
    for (int i = 0; i < digit; ++i) product = product + unit;
    return product;
  }

  const TotalOfAmount& totalOf_;
  const RegionalSettings& settings_;
  int decimals_;
  WideWhole offset_;
};

}  // namespace

AmountSearchResult SearchAmountForTotal(long double target, long double estimate,
                                        const TotalOfAmount& totalOf,
                                        const RegionalSettings& settings) {
  const AmountSearch search(totalOf, settings);
  const WideWhole start = search.PositionNear(estimate);
  // Among wide amounts the halving search may stop at a boundary that is
  // not the first; the digit-by-digit search is right everywhere but slower.
  bool wide = search.IsWide(start);
  WideWhole first =
      wide ? search.FirstReachingAnywhere(target) : search.FirstReaching(target, start);
  if (!wide && (search.IsWide(first) || search.IsWide(first - WideWhole(1)))) {
    wide = true;
    first = search.FirstReachingAnywhere(target);
  }

  AmountSearchResult result;
  if (search.ShownTotalAt(first) == target) {
    result.exact = true;
    result.amount = search.AmountText(first);
    return result;
  }
  const WideWhole below = wide ? search.LastShortOfAnywhere(target) : first - WideWhole(1);
  const auto amountAt = [&](const WideWhole& position) -> std::optional<std::string> {
    if (!search.InRange(position)) return std::nullopt;
    return search.AmountText(position);
  };
  result.below = amountAt(below);
  result.above = amountAt(below + WideWhole(1));
  return result;
}

}  // namespace quillo
