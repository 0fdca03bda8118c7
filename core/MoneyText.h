#pragma once
// Money text: a number written under the regional currency settings.

#include <string>

#include "RegionalSettings.h"

namespace quillo {

// With "$", iCurrency 0, iNegCurr 0, ",", "." and 2 digits:
//   8.2549 -> "$8.25", 1060 -> "$1,060.00", -10.8249 -> "($10.82)",
//   -0.001 -> "$0.00", 1e20 -> "1E20" (10^18 and more: general form).
std::string MoneyText(long double value, const RegionalSettings& settings);

// The extended value nearest to what MoneyText(value) shows: the same
// 18-digit and iCurrDigits rounding, sign kept (zero is +0).
long double ShownMoneyValue(long double value, const RegionalSettings& settings);

}  // namespace quillo
