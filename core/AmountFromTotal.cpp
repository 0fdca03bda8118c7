#include "AmountFromTotal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "StringTable.h"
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

class AmountSearch {
 public:
  AmountSearch(long double rate, const RegionalSettings& settings)
      : rate_(rate),
        settings_(settings),
        decimals_(std::clamp(settings.iCurrDigits, 0, kMaxAmountDecimals)),
        offset_(WideWhole::PowerOfTen(kOffsetExponent)) {}

  // The position of value (in currency units) cut to whole units toward
  // zero: where the search starts.
  WideWhole PositionNear(long double value) const {
    const long double units = std::trunc(value * std::pow(10.0L, decimals_));
    return units >= 0 ? offset_ + WideWhole::WholePartOf(units)
                      : offset_ - WideWhole::WholePartOf(-units);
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
    const long double read = TextToNumber(AmountText(position), settings_.sDecimal);
    if (std::fabs(read) >= kSixByteOverflowThreshold) {
      return std::copysign(std::numeric_limits<long double>::infinity(), read);
    }
    const long double amount = RoundToSixByteReal(read);
    return ShownMoneyValue(ComputeTaxAndTotalValues(amount, rate_, settings_).total, settings_);
  }

  bool InRange(const WideWhole& position) const { return std::isfinite(ShownTotalAt(position)); }

  // The first position whose shown total is target or more. For a rate of
  // 0 or more the shown total never decreases as the amount grows, so this
  // gallops out from the estimate to a bracket and halves it.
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
  long double rate_;
  const RegionalSettings& settings_;
  int decimals_;
  WideWhole offset_;
};

}  // namespace

AmountFromTotalAnswer AmountFromTotal(std::string_view totalText, std::string_view rateText,
                                      const RegionalSettings& settings) {
  const long double total = RoundToSixByteReal(TextToNumber(totalText, settings.sDecimal));
  const long double rate = RoundToSixByteReal(TextToNumber(rateText, settings.sDecimal));
  if (rate < 0) {
    throw ENegativeRate(std::string(LoadStr(StringId::SNegativeRate)));
  }

  AmountFromTotalAnswer answer;
  answer.total = MoneyText(total, settings);
  const AmountSearch search(rate, settings);
  // The estimate lies within a unit or two of the answer but for the
  // largest amounts, where the six-byte real's 40 bits span many units.
  const WideWhole estimate = search.PositionNear(total / (1 + rate / 100));
  const WideWhole first = search.FirstReaching(ShownMoneyValue(total, settings), estimate);

  const auto shownFor = [&](const WideWhole& position) -> std::optional<AmountAndShownTotal> {
    if (!search.InRange(position)) {
      return std::nullopt;
    }
    std::string amount = search.AmountText(position);
    std::string shownTotal = ComputeTaxAndTotal(amount, rateText, settings).total;
    return AmountAndShownTotal{std::move(amount), std::move(shownTotal)};
  };
  answer.above = shownFor(first);
  if (answer.above && answer.above->total == answer.total) {
    answer.exact = true;
    answer.amount = std::move(answer.above->amount);
    answer.tax = ComputeTaxAndTotal(answer.amount, rateText, settings).tax;
    answer.above.reset();
  } else {
    answer.below = shownFor(first - WideWhole(1));
  }
  return answer;
}

}  // namespace quillo
