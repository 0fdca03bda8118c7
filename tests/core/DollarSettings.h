#pragma once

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

}  // namespace quillo
