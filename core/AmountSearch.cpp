#include "AmountSearch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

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

// A search whose amounts all stay within this many units of zero counts
// them in 64 bits. It lies below the 10^19 units from which amounts can read
// out of order; the steps taken within it sum to at most 2 * 10^18, so the
// step that leaves it is at most 2^60 and its probe lies below 2.2 * 10^18,
// well within 63 bits.
constexpr std::int64_t kNarrowSearchUnits = 1'000'000'000'000'000'000;

// An amount tried: as read and rounded to the six-byte real, its total
// (totalOf) and the total shown, as its nearest extended value; both totals
// are -inf or +inf for an amount the six-byte real cannot hold.
struct Trial {
  long double amount;
  long double total;
  long double shownTotal;
};

// An amount of the narrow search, in units of the last decimal.
struct NarrowProbe {
  std::int64_t units;
  Trial trial;
};

// Two neighbouring amounts: lo short of the target, hi reaching it.
struct NarrowBracket {
  NarrowProbe lo;
  NarrowProbe hi;
};

class AmountSearch {
 public:
  AmountSearch(const TotalOfAmount& totalOf, const RegionalSettings& settings)
      : totalOf_(totalOf),
        settings_(settings),
        decimals_(std::clamp(settings.iCurrDigits, 0, kMaxAmountDecimals)) {}

  // The position of value (in currency units) cut to whole units toward
  // zero: where the search starts.
  WideWhole PositionNear(long double value) const {
    const long double units = std::trunc(value * kExactPowersOfTen[decimals_]);
    return units >= 0 ? kOffset + WholeUnits(units) : kOffset - WholeUnits(-units);
  }

  WideWhole Lowest() const { return WideWhole(); }
  WideWhole Highest() const { return kOffset + kOffset; }

  // The amount at position as one types it: "-1234.50" for two decimals.
  std::string AmountText(const WideWhole& position) const {
    const bool negative = position < kOffset;
    return AmountText(negative, (negative ? kOffset - position : position - kOffset).Digits());
  }

  // The amount at position with what the forward computation gives for it.
  Trial TrialAt(const WideWhole& position) const { return TrialOf(ReadAmountAt(position)); }

  long double ShownTotalAt(const WideWhole& position) const { return TrialAt(position).shownTotal; }

  bool InRange(const WideWhole& position) const { return std::isfinite(ShownTotalAt(position)); }

  FoundAmount FoundAt(const WideWhole& position) const {
    const Trial trial = TrialAt(position);
    return {AmountText(position), trial.amount, trial.total};
  }

  // FirstReaching (below) on amounts counted in 64 bits: the same probes in
  // the same order, so the same bracket, while every probe stays within
  // kNarrowSearchUnits; nullopt once one would not. Each probe's trial is
  // kept, so the answer needs no forward computation of its own.
  std::optional<NarrowBracket> FirstReachingNarrow(long double target, long double estimate) const {
    const long double start = std::trunc(estimate * kExactPowersOfTen[decimals_]);
    if (!(std::fabs(start) <= kNarrowSearchUnits)) return std::nullopt;
    const auto probe = [&](std::int64_t units) -> std::optional<NarrowProbe> {
      if (units < -kNarrowSearchUnits || units > kNarrowSearchUnits) return std::nullopt;
      return NarrowProbe{units, TrialOf(NarrowAmount(units))};
    };
    const auto reaches = [&](const NarrowProbe& at) { return at.trial.shownTotal >= target; };
    std::optional<NarrowProbe> lo = probe(static_cast<std::int64_t>(start));
    std::optional<NarrowProbe> hi = lo;
    std::int64_t step = 1;
    if (reaches(*lo)) {
      do {
        hi = lo;
        lo = probe(lo->units - step);
        if (!lo) return std::nullopt;
        step += step;
      } while (reaches(*lo));
    } else {
      do {
        lo = hi;
        hi = probe(hi->units + step);
        if (!hi) return std::nullopt;
        step += step;
      } while (!reaches(*hi));
    }
    while (hi->units - lo->units > 1) {
      const NarrowProbe middle = *probe(lo->units + (hi->units - lo->units) / 2);
      (reaches(middle) ? hi : lo) = middle;
    }
    return NarrowBracket{*lo, *hi};
  }

  FoundAmount Found(const NarrowProbe& at) const {
    char digits[20];  // 10^18 has 19 digits
    const std::uint64_t magnitude = at.units < 0 ? 0 - static_cast<std::uint64_t>(at.units)
                                                 : static_cast<std::uint64_t>(at.units);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    return {
        AmountText(at.units < 0, std::string_view(digits, static_cast<std::size_t>(end - digits))),
        at.trial.amount, at.trial.total};
  }

  // Amounts of at most 19 digits read exactly and are then divided once by
  // 10^decimals, so among them the shown total never decreases as the
  // amount grows. Longer digit strings round at every step of value * 10 +
  // digit, and near a six-byte rounding boundary a larger amount can read
  // smaller ("...639" above "...640"): the halving search then finds a
  // boundary, not necessarily the first.
  bool IsWide(const WideWhole& position) const {
    return (position < kOffset ? kOffset - position : position - kOffset) >= kLargestNarrow;
  }

  // The first position whose shown total is target or more, over the whole
  // range, whether the shown total keeps its order there or not.
  WideWhole FirstReachingAnywhere(long double target) const {
    if (ShownTotalAt(kOffset) >= target) {
      return kOffset - LargestMagnitude(
                           [&](const WideWhole& m) { return ShownTotalAt(kOffset - m) >= target; });
    }
    return kOffset + SmallestMagnitude(
                         [&](const WideWhole& m) { return ShownTotalAt(kOffset + m) >= target; });
  }

  // The last position whose shown total is below target, over the whole
  // range.
  WideWhole LastShortOfAnywhere(long double target) const {
    if (ShownTotalAt(kOffset) < target) {
      return kOffset + LargestMagnitude(
                           [&](const WideWhole& m) { return ShownTotalAt(kOffset + m) < target; });
    }
    return kOffset - SmallestMagnitude(
                         [&](const WideWhole& m) { return ShownTotalAt(kOffset - m) < target; });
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
  static inline const WideWhole kOffset = WideWhole::PowerOfTen(kOffsetExponent);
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
    const bool negative = position < kOffset;
    const std::optional<std::uint64_t> units =
        (negative ? kOffset - position : position - kOffset).Narrow();
    if (!units) {
      return TextToNumber(AmountText(position), settings_.sDecimal);
    }
    const long double magnitude = NarrowMagnitude(*units);
    return negative ? -magnitude : magnitude;
  }

  // The amount of units within kNarrowSearchUnits, read as ReadAmountAt
  // reads it.
  long double NarrowAmount(std::int64_t units) const {
    const long double magnitude = NarrowMagnitude(units < 0 ? 0 - static_cast<std::uint64_t>(units)
                                                            : static_cast<std::uint64_t>(units));
    return units < 0 ? -magnitude : magnitude;
  }

  long double NarrowMagnitude(std::uint64_t units) const {
    return static_cast<long double>(units) / kExactPowersOfTen[static_cast<std::size_t>(decimals_)];
  }

  // The forward computation for an amount read, before the six-byte real
  // rounds it.
  Trial TrialOf(long double read) const {
    if (std::fabs(read) >= kSixByteOverflowThreshold) {
      const long double beyond = std::copysign(std::numeric_limits<long double>::infinity(), read);
      return {read, beyond, beyond};
    }
    const long double amount = RoundToSixByteReal(read);
    const long double total = totalOf_(amount);
    return {amount, total, std::isfinite(total) ? ShownMoneyValue(total, settings_) : total};
  }

  // The amount of a magnitude's digits (in units, no leading zeros) as one
  // types it: "-1234.50" for "123450" at two decimals.
  std::string AmountText(bool negative, std::string_view digits) const {
    const auto decimals = static_cast<std::size_t>(decimals_);
    std::string text;
    if (negative) text += '-';
    if (decimals == 0) return text.append(digits);
    const bool wholeDigits = digits.size() > decimals;
    text.append(wholeDigits ? digits.substr(0, digits.size() - decimals) : "0");
    text += settings_.sDecimal;
    if (!wholeDigits) text.append(decimals - digits.size(), '0');
    return text.append(wholeDigits ? digits.substr(digits.size() - decimals) : digits);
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
};

}  // namespace

AmountSearchResult SearchAmountForTotal(long double target, long double estimate,
                                        const TotalOfAmount& totalOf,
                                        const RegionalSettings& settings) {
  const AmountSearch search(totalOf, settings);
  AmountSearchResult result;
  if (const std::optional<NarrowBracket> bracket = search.FirstReachingNarrow(target, estimate)) {
    if (bracket->hi.trial.shownTotal == target) {
      result.exact = true;
      result.amount = search.Found(bracket->hi);
      return result;
    }
    for (const auto& [end, found] :
         {std::pair{&bracket->lo, &result.below}, std::pair{&bracket->hi, &result.above}}) {
      if (std::isfinite(end->trial.shownTotal)) *found = search.Found(*end);
    }
    return result;
  }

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

  if (search.ShownTotalAt(first) == target) {
    result.exact = true;
    result.amount = search.FoundAt(first);
    return result;
  }
  const WideWhole below = wide ? search.LastShortOfAnywhere(target) : first - WideWhole(1);
  const auto amountAt = [&](const WideWhole& position) -> std::optional<FoundAmount> {
    if (!search.InRange(position)) return std::nullopt;
    return search.FoundAt(position);
  };
  result.below = amountAt(below);
  result.above = amountAt(below + WideWhole(1));
  return result;
}

}  // namespace quillo
