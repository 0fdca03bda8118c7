#pragma once
// Names matched without regard to ASCII case, as profiles match their
// section and key names: "Texas" and "TEXAS" are one name, "é" and "É" two.
//
//   EqualsIgnoringAsciiCase("Rates", "rATES") -> true
//   AsciiFolded("Quebec GST") -> "quebec gst"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillo {

constexpr char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// text with A-Z in lower case: two names are the same but for ASCII case
// exactly when their folded texts are equal, so a hash set of folded names
// finds them in linear time.
inline std::string AsciiFolded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = AsciiLower(c);
  return folded;
}

}  // namespace quillo
