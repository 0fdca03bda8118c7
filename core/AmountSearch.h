#pragma once
// The search behind every back-calculation: the amount, as one types it,
// whose shown total is a given one, for any forward computation whose shown
// total never decreases as the amount grows (a tax at a rate of 0 or more,
// or several layered on each other).

#include <functional>
#include <optional>
#include <string>

#include "RegionalSettings.h"

namespace quillo {

// The forward computation searched: the total value (before money text
// rounds it) for an amount already read and rounded to the six-byte real.
// It may give +inf or -inf for an amount whose total leaves the range it
// can compute; it must not throw.
using TotalOfAmount = std::function<long double(long double amount)>;

// An amount the search settled on, as one types it and as the calculator
// then reads it.
struct FoundAmount {
  std::string text;
  // text read as the calculator reads its Amount box (rounded to the
  // six-byte real), and totalOf of that: callers compute the answer's taxes
  // and totals from these without reading text again.
  long double value = 0;
  long double total = 0;
};

struct AmountSearchResult {
  // True when some amount shows the target total; amount is then the
  // smallest one.
  bool exact = false;
  FoundAmount amount;
  // When not exact: the largest amount whose shown total is smaller and the
  // next amount (one unit of the last decimal more), whose shown total is
  // larger. Either is absent only where the range of amounts ends.
  std::optional<FoundAmount> below;
  std::optional<FoundAmount> above;
};

// Amounts are written with iCurrDigits decimals (at most 18) and sDecimal,
// an optional "-" and no thousands separator ("-1234.50"), and read back as
// the calculator reads its Amount box. target is a shown total
// (ShownMoneyValue of a total); estimate an amount near the answer, which
// only makes the search quicker. With the calculator's tax at 8.25 % and
// the defaults: target 108.25 -> exact "100.00" (value 100, total the
// extended 108.25); target 108.26 -> below "100.00" (shows 108.25), above
// "100.01" (shows 108.27).
// An estimate within a unit of the answer costs two forward computations;
// each doubling of the distance adds about two more.
// Where amounts of more than 19 digits read out of order (each digit read
// rounds), the answer is still the first and the neighbours the nearest,
// found digit by digit there.
// Throws nothing that totalOf does not throw.
AmountSearchResult SearchAmountForTotal(long double target, long double estimate,
                                        const TotalOfAmount& totalOf,
                                        const RegionalSettings& settings);

}  // namespace quillo
