#pragma once
// Regional settings drawn from the first bytes of a fuzz input, so that one
// input names both the settings and the texts read under them, and the
// split of an input into both.

#include <cstddef>
#include <cstdint>
#include <optional>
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

// An input of the arithmetic's targets: the settings bytes, then
// "text\nrate"; without a line break the rate is a typical one.
struct TextAndRate {
  quillo::RegionalSettings settings;
  std::string_view text;
  std::string_view rate;
};

// The parts of data, or none when it is too short to name the settings.
inline std::optional<TextAndRate> SplitInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsBytes) return std::nullopt;
  const std::string_view body(reinterpret_cast<const char*>(data) + kSettingsBytes,
                              size - kSettingsBytes);
  const std::size_t lineBreak = body.find('\n');
  return TextAndRate{SettingsFrom(data), body.substr(0, lineBreak),
                     lineBreak == std::string_view::npos ? "8.25" : body.substr(lineBreak + 1)};
}

}  // namespace fuzzing
