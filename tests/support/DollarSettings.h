#pragma once
// Regional settings the tests share, built directly rather than read from a
// locale.

#include <cstdlib>
#include <string>

#include "RegionalSettings.h"

namespace quillo {

// The defaults with "$" as the currency string: "$1,060.00", "($10.82)"
// (iCurrency 0, iNegCurr 0, sThousand ",", sDecimal ".", iCurrDigits 2).
inline RegionalSettings DollarSettings() {
  RegionalSettings settings;
  settings.sCurrency = std::string("$");  // not a literal: GCC 12 warns falsely on that
  return settings;
}

// Euros as in France: "1\u202F481,48 \u20AC", with "," as the decimal separator.
inline RegionalSettings EuroSettings() {
  RegionalSettings settings;
  settings.sCurrency = std::string("\u20AC");
  settings.iCurrency = 3;
  settings.sThousand = std::string("\u202F");
  settings.sDecimal = std::string(",");
  return settings;
}

// Money texts that strtold reads: no currency string, no thousands
// separator, a minus sign for negative values ("-1234.50", "1.5E20").
inline RegionalSettings PlainSettings(int currDigits) {
  RegionalSettings settings;
  settings.sThousand = "";
  settings.iNegCurr = 1;
  settings.iCurrDigits = currDigits;
  return settings;
}

// The value of a money text under PlainSettings.
inline long double ValueOf(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

}  // namespace quillo
