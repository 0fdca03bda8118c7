#pragma once
// A money value as a plain number: the value money text shows, for programs
// to read (quillo-calc's JSON) and for pasting back as an amount.

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

// The value MoneyText(value, settings) shows, without currency string,
// template or grouping: a leading "-" for a value shown as negative, the
// integer digits ("0" when there are none), then, when iCurrDigits > 0,
// decimalSeparator and exactly iCurrDigits decimals. Never an exponent: a
// value in the general form (10^18 and more) is written in full, its 18
// shown digits followed by zeros. With the defaults:
//   1060 -> "1060.00", -10.8249 -> "-10.82", -0.001 -> "0.00",
//   1e20 + 1e10 -> "100000000010000000000.00";
// with "," as decimalSeparator 1060 -> "1060,00"; with iCurrDigits 0 -> "1060".
// Throws EOverflow "Floating point overflow" for infinities and NaN, as
// MoneyText does.
std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator);

// PlainNumber appended to text; allocates nothing once text is long enough.
void AppendPlainNumber(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text);

}  // namespace quillo
