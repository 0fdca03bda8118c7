#pragma once
// The regional number, money and date settings, read once at start-up and
// passed by value to whatever formats or reads numbers. Fields are named by
// the keys of the [intl] section they come from.
//
// Texts are UTF-8; a "character" is one Unicode code point. Text fields keep
// at most the stated number of characters; one-character fields hold exactly
// one code point.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

struct RegionalSettings {
  static constexpr std::size_t kCurrencyChars = 7;
  static constexpr std::size_t kShortDateChars = 15;
  static constexpr std::size_t kLongDateChars = 31;
  static constexpr std::size_t kTimeMarkerChars = 7;
  static constexpr std::size_t kShortNameChars = 7;
  static constexpr std::size_t kLongNameChars = 15;
  // Integer keys above this read as this: far above every meaningful value
  // (the largest is iNegCurr's 10), and small enough that arithmetic on a
  // field never overflows.
  static constexpr int kMaxIntegerValue = 32767;
  // Money text has at most 18 integer digits, so at most 17 groups of one
  // digit are ever separated: more sizes could never matter.
  static constexpr std::size_t kMaxGroupSizes = 17;

  std::string sCurrency;        // currency string of money text
  int iCurrency = 0;            // placement of sCurrency for values >= 0 (0..3)
  int iNegCurr = 0;             // pattern of negative money text (0..10)
  std::string sThousand = ",";  // thousands separator
  // Sizes of the digit groups that sThousand separates, the one next to the
  // decimal point first; a last size of 0 repeats the size before it, and
  // without it no groups follow the last size given: "3;0" (the default)
  // gives 1,234,567, "3;2;0" 12,34,567, "3" 1234,567.
  std::string sGrouping = "3;0";
  std::string sDecimal = ".";  // decimal separator, in money text and when reading numbers
  int iCurrDigits = 2;         // decimals in money text
  std::string sDate = "/";     // date separator
  std::string sShortDate = "m/d/yy";
  std::string sLongDate = "mmmm d, yyyy";
  std::string sTime = ":";
  std::string s1159 = "am";
  std::string s2359 = "pm";
  int iTLZero = 0;  // not 0: hours with a leading zero
  int iTime = 0;    // not 0: 24-hour clock

  // Name tables from the string table: months January first, days Sunday first.
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  std::array<std::string, 7> ShortDayNames;
  std::array<std::string, 7> LongDayNames;

  // "h:mm AMPM" (the defaults), "hh:mm" (iTLZero 1, iTime 1) and the like.
  std::string ShortTimeFormat() const;
  // As ShortTimeFormat with ":mm:ss" for ":mm": "h:mm:ss AMPM".
  std::string LongTimeFormat() const;
};

// Gives the raw value of a key of the [intl] section, or nullopt when the
// source has no value for it. Keys are asked as the record's fields spell them.
using KeySource = std::function<std::optional<std::string>(std::string_view key)>;

// Fills the record key by key from source. A missing key or a value that is
// not valid UTF-8 gives the default. Integer keys: an optional sign and
// digits, with spaces and tabs around them allowed ("12abc", "", "1.5" give
// the default); below 0 reads as 0, above kMaxIntegerValue as
// kMaxIntegerValue. Texts are cut to their limits (an empty value stays
// empty); a one-character field takes the first character, and an empty
// value gives the default. The name tables come from the string table.
//
// Values that would make money text or typed numbers read wrongly count as
// missing, so their default applies:
// - sThousand or sDecimal whose character is a digit of any script, "+",
//   "-", U+2212, "e", "E", a combining mark, a control or a format character
//   (U+200B, U+200E, U+00AD...): "0" would make 101,851.82 "1010851.82",
//   "e" as sDecimal would read "1e5" as 1.5;
// - sDecimal that is a space of any width (U+0020, U+00A0, U+202F...),
//   which would read "1 060" as 1.06;
// - sCurrency (after its cut) holding a bidi control (U+061C, U+200E,
//   U+200F, U+202A..U+202E, U+2066..U+2069) or a control character, or
//   beginning with a combining mark, which would sit on the digit before it.
// sGrouping is sizes of 1 to 9 separated by ";" (at most kMaxGroupSizes of
// them), optionally ending in ";0", with spaces and tabs around allowed;
// anything else gives the default. It is kept in its shortest form: a size
// repeated just before the final 0 goes ("3;3;0" -> "3;0", "3;2;2;0" ->
// "3;2;0").
// When sThousand then equals sDecimal (read or default: sDecimal "," with
// sThousand missing), sThousand becomes empty: no grouping, 1060 -> "1060,00".
RegionalSettings ReadRegionalSettings(const KeySource& source);

// Asks each source in turn; the first that has the key wins.
KeySource FirstOf(std::vector<KeySource> sources);

// The [intl] section of an INI file, read once now (missing, unreadable or
// too large: no keys).
KeySource IniFileKeySource(const std::string& path);

// The program's own chain: the INI file at $QUILLO_INTL if set and not
// empty, else intlIniPath; then the POSIX locale; then the defaults.
RegionalSettings ReadSystemRegionalSettings(const std::string& intlIniPath);

}  // namespace quillo
