#pragma once
// The regional number, money and date settings, read once at start-up and
// passed by value to whatever formats or reads numbers. Fields are named by
// the keys of the [intl] section they come from.
//
// Texts are UTF-8; a "character" is one Unicode code point. Text fields keep
// at most the stated number of characters; one-character fields hold exactly
// one code point.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillo {

struct RegionalSettings {
  static constexpr std::size_t kCurrencyChars = 7;
  static constexpr std::size_t kShortDateChars = 15;
  static constexpr std::size_t kLongDateChars = 31;
  static constexpr std::size_t kTimeMarkerChars = 7;
  static constexpr std::size_t kShortNameChars = 7;
  static constexpr std::size_t kLongNameChars = 15;

  std::string sCurrency;            // currency string of money text
  int iCurrency = 0;                // placement of sCurrency for values >= 0 (0..3)
  int iNegCurr = 0;                 // pattern of negative money text (0..10)
  std::string sThousand = ",";      // thousands separator
  std::string sDecimal = ".";       // decimal separator, in money text and when reading numbers
  int iCurrDigits = 2;              // decimals in money text
  std::string sDate = "/";          // date separator
  std::string sShortDate = "m/d/yy";
  std::string sLongDate = "mmmm d, yyyy";
  std::string sTime = ":";
  std::string s1159 = "am";
  std::string s2359 = "pm";
  int iTLZero = 0;                  // not 0: hours with a leading zero
  int iTime = 0;                    // not 0: 24-hour clock

  // Name tables from the string table: months January first, days Sunday first.
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  std::array<std::string, 7> ShortDayNames;
  std::array<std::string, 7> LongDayNames;

  // "h:mm AMPM", "hh:mm" and the like, from iTLZero and iTime.
  std::string ShortTimeFormat() const;
  // As ShortTimeFormat with ":mm:ss" for ":mm".
  std::string LongTimeFormat() const;
};

// Gives the raw value of a key of the [intl] section, or nullopt when the
// source has no (usable) value for it.
using KeySource = std::function<std::optional<std::string>(std::string_view key)>;

// Fills the record key by key from source. A missing key, a value that is
// not valid UTF-8, or an integer key whose value is no integer gives the
// default; integers below 0 act as 0; texts are cut to their limits; a
// one-character field takes the first character, and an empty value gives
// the default. The name tables come from the string table.
RegionalSettings ReadRegionalSettings(const KeySource& source);

// Asks each source in turn; the first that has the key wins.
KeySource FirstOf(std::vector<KeySource> sources);

// The [intl] section of an INI file (missing or unreadable: no keys).
KeySource IniFileKeySource(const std::string& path);

// The user's POSIX locale (from LANG / LC_* as the process environment
// gives them, LOCPATH honoured), translated to the [intl] keys. Values the
// locale leaves undefined are missing keys. Does not change the process
// locale.
KeySource PosixLocaleKeySource();

// The program's own chain: the INI file at $QUILLO_INTL if set, else
// intlIniPath; then the POSIX locale; then the defaults.
RegionalSettings ReadSystemRegionalSettings(const std::string& intlIniPath);

}  // namespace quillo
