#pragma once

#include <cstdlib>
#include <string>

#include "RegionalSettings.h"

namespace quillo {

// The defaults with "$" as the currency string: "$1,060.00", "($10.82)".
inline RegionalSettings DollarSettings() {
  RegionalSettings settings;
  settings.sCurrency = "$";
  return settings;
}

// Euros as in France: "1\u202F481,48 \u20AC", with "," as the decimal separator.
inline RegionalSettings EuroSettings() {
  RegionalSettings settings;
  settings.sCurrency = "\u20AC";
  settings.iCurrency = 3;
  settings.sThousand = "\u202F";
  settings.sDecimal = ",";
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
