#pragma once
// Text for a terminal or file in the locale's codeset: quillo-calc's
// answers are UTF-8 (the core's texts), and a user of an ISO-8859-15 or
// KOI8-R locale reads them in that codeset.

#include <iconv.h>

#include <string>
#include <string_view>

namespace quillo {

class OutputCodeset {
 public:
  // The codeset of the environment's LC_CTYPE locale. It converts nothing
  // (Active() is false) where that is UTF-8, the C or POSIX locale's ASCII
  // (whose output stays UTF-8, as before), not installed, or unknown to
  // iconv.
  OutputCodeset();
  ~OutputCodeset();
  OutputCodeset(const OutputCodeset&) = delete;
  OutputCodeset& operator=(const OutputCodeset&) = delete;

  bool Active() const { return converter_ != kNoConverter; }

  // utf8, whole characters, appended to text in the codeset: a character
  // the codeset lacks is transliterated as iconv does ("€" -> "EUR" in
  // ISO-8859-1) or written "?", and so is a byte that is not UTF-8.
  void Append(std::string_view utf8, std::string& text);

 private:
  static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
  iconv_t converter_ = kNoConverter;
};

}  // namespace quillo
