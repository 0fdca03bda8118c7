#pragma once
// Locale strings from the codeset their category is encoded in to UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace quillo {

// text, encoded in codeset (a name as nl_langinfo gives it: "UTF-8",
// "ISO-8859-1", "KOI8-R", "EUC-JP", "ANSI_X3.4-1968"), as UTF-8, converted
// by the C library's iconv. UTF-8 text is checked, not converted.
//   ("\xA0", "ISO-8859-1") -> "\u00A0", ("\xA4", "ISO-8859-15") -> "\u20AC",
//   ("\xD2\xD5\xC2", "KOI8-R") -> "\u0440\u0443\u0431" ("руб")
// nullopt, never a partial text, when text holds a sequence that is invalid
// in codeset or cut at its end ("\xA4" in "EUC-JP", "\xC3" in "UTF-8"), when
// iconv knows no such codeset (or codeset is empty) and when it fails
// otherwise.
std::optional<std::string> CodesetToUtf8(std::string_view text, const std::string& codeset);

}  // namespace quillo
