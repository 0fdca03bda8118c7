#pragma once
// A money value as a plain number: the value money text shows, for programs
// to read (quillo-calc's JSON, the number columns of the tape's CSV, with
// ".") and for the clipboard (with the regional decimal separator, so that a
// paste into the Amount box gives the shown amount).

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

// MoneyText's digits without currency string, template or grouping, and
// never an exponent: a leading "-" for a value shown as negative, the
// integer digits ("0" when there are none), then, when iCurrDigits > 0,
// decimalSeparator and exactly iCurrDigits decimals. A value shown in the
// general form (10^18 and more) is written in full, its 18 shown digits
// followed by zeros. Appended to text; allocates nothing once text is long
// enough. With the defaults:
//   1060 -> "1060.00", -10.8249 -> "-10.82", -0.001 -> "0.00",
//   1e20 + 1e10 -> "100000000010000000000.00", 1e100 -> "1" and 100 zeros ".00";
// with "," as decimalSeparator 1060 -> "1060,00"; with iCurrDigits 0 -> "1060".
// Throws EOverflow "Floating point overflow" for infinities and NaN, as
// MoneyText does.
void AppendPlainDigits(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text);

// The plain digits of value when they read back: below 10^18 always, and in
// the general form when TextToNumber reads the full digits as the extended
// value nearest to the shown digits (ShownMoneyValue); otherwise the general
// form itself, written with decimalSeparator, which reads back as well:
//   1e20 -> "100000000000000000000.00", 1e100 -> "1E100".
// Throws as AppendPlainDigits does.
std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator);

// PlainNumber appended to text; allocates nothing below 10^18 once text is
// long enough.
void AppendPlainNumber(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text);

}  // namespace quillo
