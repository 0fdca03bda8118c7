#pragma once
// Regional settings drawn from the first bytes of a fuzz input, so that one
// input names both the settings and the texts read under them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RegionalSettings.h"

namespace fuzzing {

constexpr std::size_t kSettingsBytes = 3;

// Byte 0 picks the texts, byte 1 iCurrDigits, byte 2 iCurrency and iNegCurr,
// each reaching past its largest meaningful value.
inline quillo::RegionalSettings SettingsFrom(const std::uint8_t* bytes) {
  constexpr std::string_view kCurrencies[] = {"$", "", "\u20AC", "SFr."};
  constexpr std::string_view kThousands[] = {",", "\u202F", ".", "'"};
  constexpr std::string_view kDecimals[] = {".", ",", "\u066B", " "};
  quillo::RegionalSettings settings;
  settings.sCurrency = kCurrencies[bytes[0] & 3];
  settings.sThousand = kThousands[(bytes[0] >> 2) & 3];
  settings.sDecimal = kDecimals[(bytes[0] >> 4) & 3];
  settings.iCurrDigits = bytes[1] & 31;
  settings.iCurrency = bytes[2] & 7;
  settings.iNegCurr = bytes[2] >> 3;
  return settings;
}

}  // namespace fuzzing
