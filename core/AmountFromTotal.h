#pragma once
// Back-calculation: the amount inside a tax-inclusive total. The inverse of
// ComputeTaxAndTotal (SalesTax.h), exact in the sense that matters to the
// user: the amount found gives back, in the calculator, exactly the total
// that was typed.

#include <optional>
#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

// An amount as one types it into the Amount box (optional "-", digits,
// sDecimal, exactly iCurrDigits decimals, no thousands separator) and the
// total money text the calculator shows for it at the rate asked.
struct AmountAndShownTotal {
  std::string amount;
  std::string total;
  // The value that total shows (for PlainNumber).
  long double totalValue = 0;
};

struct AmountFromTotalAnswer {
  // The money text of the typed total, as the calculator would show it,
  // and the total as read.
  std::string total;
  long double totalValue = 0;
  // True when some amount shows exactly that total.
  bool exact = false;
  // When exact: the smallest such amount, and the tax text shown for it.
  std::string amount;
  std::string tax;
  // The unrounded tax that tax shows.
  long double taxValue = 0;
  // When not exact: the largest amount whose shown total is smaller and the
  // next amount (one unit of the last decimal more), whose shown total is
  // larger. Either is absent only where the range of amounts ends.
  std::optional<AmountAndShownTotal> below;
  std::optional<AmountAndShownTotal> above;
};

// The rate (in percent) is read as the calculator reads its boxes; the
// total is read as they are but kept in full extended precision, not
// rounded to the six-byte real, and its money text is the target.
// The amount is the smallest one for which ComputeTaxAndTotal shows the
// typed total, found by a search on the forward computation itself, so it
// inverts whatever that computes. With "$" and the other settings at their
// defaults:
//   ("108.25", "8.25") -> exact, amount "100.00", tax "$8.25", total "$108.25"
//   ("108.26", "8.25") -> not exact, below {"100.00", "$108.25"},
//                         above {"100.01", "$108.27"}
//   ("-108.25", "8.25") -> exact, amount "-100.00", tax "($8.25)"
//   ("0.004", "8.25") -> exact, amount "0.00", total "$0.00" (the total as shown counts)
//   ("-133641974105.90", "8.25") -> exact, total "($133,641,974,105.90)" (as a
//                         six-byte real it would read ...105.875)
// This holds also where amounts of more than 19 digits read out of order
// (each digit read rounds): at 17 decimals ("2282.87000000104308", "20") gives
// "1902.39166666660457838", though "...57858" gives that total too and
// "...57857" does not.
// About a microsecond for totals in cents below 10^9; up to about a
// millisecond at 18 decimals near the top of the six-byte range.
// Throws what ComputeTaxAndTotal throws for a text that is no number or too
// large (the total is read first), and ENegativeRate for a rate below 0.
// A typed total as the back-calculations read it: every digit kept, in
// extended precision, within the six-byte real's range.
//   "133641974105.90" -> 133641974105.9 (the six-byte real holds ...105.875)
// Throws EConvertError for a text that is no number, EOverflow for a total
// of 2^127 or more.
long double ReadTotal(std::string_view totalText, const RegionalSettings& settings);

AmountFromTotalAnswer AmountFromTotal(std::string_view totalText, std::string_view rateText,
                                      const RegionalSettings& settings);

}  // namespace quillo
