#pragma once
// Blanks: the space and the horizontal tab, which INI files, the locale's
// strings and the system's own files put around their values.
//
//   Trim(" \tShip to:  \t") -> "Ship to:"      TrimLeft("  a b ") -> "a b "
//   TrimWhere("\r\n x \x7f", IsControlOrSpace) -> "x"

#include <string_view>

namespace quillo {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// text without the characters at either end for which drop holds.
constexpr std::string_view TrimWhere(std::string_view text, bool (*drop)(char)) {
  while (!text.empty() && drop(text.front())) text.remove_prefix(1);
  while (!text.empty() && drop(text.back())) text.remove_suffix(1);
  return text;
}

// text without the blanks at its start.
constexpr std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// text without the blanks at either end.
constexpr std::string_view Trim(std::string_view text) { return TrimWhere(text, IsBlank); }

}  // namespace quillo
