#pragma once
// A money value as a plain number that reads back as what money text shows:
// for the clipboard (with the regional decimal separator, so that a paste
// into the Amount box gives the shown amount) and for the number columns of
// the tape's CSV (with ".").

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

// MoneyText's digits without currency string, template or grouping: a
// leading "-" for a value shown as negative, the integer digits ("0" when
// there are none), then, when iCurrDigits > 0, decimalSeparator and exactly
// iCurrDigits decimals. A value shown in the general form (10^18 and more)
// is written the same way in full digits when TextToNumber reads those back
// as the extended value nearest to the shown digits (ShownMoneyValue);
// otherwise it is the general form itself, written with decimalSeparator,
// which reads back as well. With the defaults:
//   1060 -> "1060.00", -10.8249 -> "-10.82", -0.001 -> "0.00",
//   1e20 -> "100000000000000000000.00", 1e100 -> "1E100" (no full digits
//   read back as that value);
// with "," as decimalSeparator 1060 -> "1060,00"; with iCurrDigits 0 -> "1060".
// Throws EOverflow "Floating point overflow" for infinities and NaN, as
// MoneyText does.
std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator);

}  // namespace quillo
