#pragma once

#include "RegionalSettings.h"

namespace quillo {

// The defaults with "$" as the currency string: "$1,060.00", "($10.82)".
inline RegionalSettings DollarSettings() {
  RegionalSettings settings;
  settings.sCurrency = "$";
  return settings;
}

}  // namespace quillo
