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
// the positive power). Exponent reading stops once it reaches 500, so a
// digit after an exponent of 500 or more is left over and fails ("1e5000").
// The whole text is examined, in time linear in its length, and the
// separator may be several bytes long (an empty one never matches).
//   "100" -> 100, " 1e3 " -> 1000, "." -> 0, "-." -> -0, "1e" -> 1,
//   "1,5" with separator "," -> 1.5, "0e4999" -> 0, "1e999" -> 1e999
// For at most 19 digits and a power within -27..27 the result is the
// extended value nearest to the number written (10^n is exact up to 10^27).
// Larger powers of ten are formed by repeated squaring, each product rounded
// to nearest. A divisor beyond the extended range (above 10^4932) is applied
// as successive divisions by 10^4932, so such texts give tiny values or zero.
// Throws EConvertError "'<text>' is not a valid floating point value", with
// the whole text, for anything else ("", "1,000", "e5", "inf", "1\t",
// "1e5000") and when the digits or the result overflow the extended range
// ("1e4999", "1" followed by 5000 zeros).
long double TextToNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace quillo
