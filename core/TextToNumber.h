#pragma once
// Reading typed text as a number.

#include <string_view>

namespace quillo {

// Reads text as an extended value:
//   spaces* [+|-] digits* [decimalSeparator digits*] [(E|e) [+|-] digits*] spaces*
// where at least one digit or the separator stands before the exponent. Only
// the space character is skipped. The digits form one whole number,
// accumulated as value * 10 + digit in extended precision, then multiplied
// by 10^(exponent - fraction digits) (a negative power as one division by
// the positive power). Exponent reading stops once it reaches 500.
// The whole text is examined, in time linear in its length.
//   "100" -> 100, " 1e3 " -> 1000, "." -> 0, "-." -> -0, "1e" -> 1
// Throws EConvertError "'<text>' is not a valid floating point value" for
// anything else ("", "1,000", "e5", "inf", "1\t") and when the value
// overflows the extended range ("1e4999").
long double TextToNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace quillo
