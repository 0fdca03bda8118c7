#pragma once
// Money text: a number written under the regional currency settings.

#include <string>

#include "DecimalDigits.h"
#include "RegionalSettings.h"

namespace quillo {

// At most this many decimals are written; a larger iCurrDigits acts as this.
inline constexpr int kMaxCurrDigits = 18;

// The magnitude is first rounded to 18 significant digits (to nearest, ties
// to even, from its exact binary value), then half up at the iCurrDigits-th
// decimal. A value that rounds to zero is not negative. Below 10^18 the
// number part (sThousand between the digit groups of sGrouping, sDecimal and exactly
// iCurrDigits decimals) goes into the template of iCurrency, or of iNegCurr
// for a negative value; 10^18 and more take the general form, without
// currency or separators. iCurrDigits above 18 acts as 18, iCurrency above
// 3 as 3, iNegCurr above 10 as 10, and any of them below 0 as 0.
// With "$", iCurrency 0, iNegCurr 0, ",", "." and 2 digits:
//   8.2549 -> "$8.25", 1060 -> "$1,060.00", -10.8249 -> "($10.82)",
//   0.125 -> "$0.13", -0.001 -> "$0.00", 1e20 -> "1E20",
//   1e20 + 1e10 -> "1.0000000001E20", -1e20 -> "-1E20"; with sGrouping "3;2;0":
//   1234567.891 -> "$12,34,567.89"
// Throws EOverflow "Floating point overflow" for infinities and NaN.
std::string MoneyText(long double value, const RegionalSettings& settings);

// MoneyText(value, settings) appended to text. A caller that reuses text
// allocates nothing once it is long enough.
void AppendMoneyText(long double value, const RegionalSettings& settings, std::string& text);

// The digits MoneyText shows for value, after both roundings: none for a
// value shown as zero, which is never negative. In the general form
// (generalForm, 10^18 and more) the digits are the 18 significant ones only.
//   8.2549 -> {"825", 1}, -10.8249 -> {"1082", 2} negative, 1e20 -> {"1", 21} general
// Throws EOverflow "Floating point overflow" for infinities and NaN.
struct ShownMoneyDigits {
  DecimalDigits decimal;
  bool negative = false;
  bool generalForm = false;
};
ShownMoneyDigits ShownDigits(long double value, const RegionalSettings& settings);

// The extended value nearest to what MoneyText(value) shows: the same
// 18-digit and iCurrDigits rounding, sign kept (zero is +0). MoneyText of
// the result is MoneyText(value) again. Only values so near the extended
// maximum that their 18 digits exceed it give infinity.
//   8.2549 -> 8.25 (nearest), -0.001 -> +0,
//   1.23456789012345678901e25 -> 1.23456789012345679e25 (nearest)
// Throws EOverflow "Floating point overflow" for infinities and NaN.
long double ShownMoneyValue(long double value, const RegionalSettings& settings);

}  // namespace quillo
