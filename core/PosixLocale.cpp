/*
 * Turns the locale that the environment selects into regional settings under keys such as
 * sCurrency and iNegCurr. ReadPosixLocaleValues first copies the raw strings and numbers out of
 * the C library, along with the codeset of each category. PosixLocaleKeySource then works from
 * those copies: it converts strings to UTF-8, maps the conventions to key values and hands back a
 * lookup over the finished table. A value that is undefined or cannot be converted or mapped
 * leaves its key out, and looking that key up gives nothing.
 */
#include "PosixLocale.h"

#include <langinfo.h>
#include <locale.h>

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "CodesetToUtf8.h"
#include "StrftimePatterns.h"

namespace quillo {
namespace {

// Gives the index of the matching negative template in MoneyText. The spacing is asked for only
// where templates exist both with and without a space, so an undefined spacing does not spoil the
// other cases. Sign position 1 with the symbol first gives 9 ("-$ *") when spaced and 1 ("-$*")
// when not.
std::optional<int> NegativeCurrencyPattern(int signPosition, int symbolPrecedes,
                                           int separatedBySpace) {
  if (symbolPrecedes == CHAR_MAX) return std::nullopt;
  const bool p = symbolPrecedes != 0;
  const auto spaced = [&](int withSpace, int withoutSpace) -> std::optional<int> {
    if (separatedBySpace == CHAR_MAX) return std::nullopt;
    return separatedBySpace != 0 ? withSpace : withoutSpace;
  };
  switch (signPosition) {
    case 0:
      return p ? 0 : 4;
    case 1:
      return p ? spaced(9, 1) : spaced(8, 5);
    case 2:
      return p ? spaced(10, 3) : 7;
    case 3:
      return p ? spaced(9, 1) : 6;
    case 4:
      return p ? 2 : 7;
    default:
      return std::nullopt;
  }
}

// A grouping as the value of sGrouping (see the mapping in the header).
std::optional<std::string> GroupingValue(const std::string& sizes) {
  std::string value;
  // A C grouping string that simply ends repeats its last size, which sGrouping writes as a
  // closing 0: sizes 3, 2 become "3;2;0", while 3, CHAR_MAX becomes "3", a single group.
  bool repeatsLast = true;
  for (const char c : sizes) {
    const int size = static_cast<unsigned char>(c);
    // CHAR_MAX ends the groups; some C libraries write it as -1.
    if (size == CHAR_MAX || size >= 0x80) {
      repeatsLast = false;
      break;
    }
    // Sizes must be one digit, because MoneyText reads sGrouping at every second character. A
    // larger size gives up the whole value, not just its own group.
    if (size > 9) return std::nullopt;
    if (!value.empty()) value += ';';
    value += static_cast<char>('0' + size);
  }
  if (value.empty()) return std::nullopt;
  return repeatsLast ? value + ";0" : value;
}

// A locale string as a key value, in UTF-8: undefined (empty) or not valid
// in its category's codeset gives nothing.
std::optional<std::string> Usable(const std::string& value, const std::string& codeset) {
  if (value.empty()) return std::nullopt;
  return CodesetToUtf8(value, codeset);
}

// The codeset of each category's strings. glibc tells it per category; other
// C libraries only for LC_CTYPE, which a locale loaded for one category takes
// from the C locale: there only ASCII strings convert.
#ifdef __GLIBC__
constexpr nl_item kMonetaryCodeset = _NL_MONETARY_CODESET;
constexpr nl_item kNumericCodeset = _NL_NUMERIC_CODESET;
constexpr nl_item kTimeCodeset = _NL_TIME_CODESET;
#else
constexpr nl_item kMonetaryCodeset = CODESET;
constexpr nl_item kNumericCodeset = CODESET;
constexpr nl_item kTimeCodeset = CODESET;
#endif

// The lambda owns the map, so the source does not depend on anything of its caller. The
// transparent std::less<> lets find take a string_view directly.
KeySource TableKeySource(std::map<std::string, std::string, std::less<>> keys) {
  return [keys = std::move(keys)](std::string_view key) -> std::optional<std::string> {
    if (const auto found = keys.find(key); found != keys.end()) return found->second;
    return std::nullopt;
  };
}

}  // namespace

// Each category is loaded by itself, so one that the system lacks leaves only its own fields at
// their defaults.
PosixLocaleValues ReadPosixLocaleValues() {
  PosixLocaleValues values;
  if (const locale_t monetary = newlocale(LC_MONETARY_MASK, "", nullptr)) {
    values.monetaryCodeset = nl_langinfo_l(kMonetaryCodeset, monetary);
    // localeconv reads the calling thread's locale: switch to ours only
    // while copying its strings, which the next call may overwrite.
    const locale_t previous = uselocale(monetary);
    const lconv& conventions = *localeconv();
    values.currency_symbol = conventions.currency_symbol;
    values.mon_thousands_sep = conventions.mon_thousands_sep;
    values.mon_decimal_point = conventions.mon_decimal_point;
    values.mon_grouping = conventions.mon_grouping;
    values.frac_digits = conventions.frac_digits;
    values.p_cs_precedes = conventions.p_cs_precedes;
    values.p_sep_by_space = conventions.p_sep_by_space;
    values.n_cs_precedes = conventions.n_cs_precedes;
    values.n_sep_by_space = conventions.n_sep_by_space;
    values.n_sign_posn = conventions.n_sign_posn;
    // Must come before freelocale: a locale may not be freed while it is still the thread's
    // current one.
    uselocale(previous);
    freelocale(monetary);
  }
  if (const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    values.numericCodeset = nl_langinfo_l(kNumericCodeset, numeric);
    values.thousands_sep = nl_langinfo_l(THOUSEP, numeric);
    values.decimal_point = nl_langinfo_l(RADIXCHAR, numeric);
    const locale_t previous = uselocale(numeric);
    // POSIX has no nl_langinfo item for grouping, so this field needs localeconv and the switch of
    // locale around it.
    values.grouping = localeconv()->grouping;
    uselocale(previous);
    freelocale(numeric);
  }
  if (const locale_t time = newlocale(LC_TIME_MASK, "", nullptr)) {
    values.timeCodeset = nl_langinfo_l(kTimeCodeset, time);
    values.d_fmt = nl_langinfo_l(D_FMT, time);
    values.t_fmt = nl_langinfo_l(T_FMT, time);
    values.t_fmt_ampm = nl_langinfo_l(T_FMT_AMPM, time);
    values.am_str = nl_langinfo_l(AM_STR, time);
    values.pm_str = nl_langinfo_l(PM_STR, time);
    freelocale(time);
  }
  return values;
}

KeySource PosixLocaleKeySource(PosixLocaleValues values) {
  std::map<std::string, std::string, std::less<>> keys;
  const auto put = [&keys](const char* key, const std::optional<std::string>& value) {
    if (value) keys.emplace(key, *value);
  };
  const auto putInteger = [&keys](const char* key, std::optional<int> value) {
    if (value) keys.emplace(key, std::to_string(*value));
  };
  const std::string& money = values.monetaryCodeset;
  const std::string& numeric = values.numericCodeset;
  const std::string& time = values.timeCodeset;

  put("sCurrency", Usable(values.currency_symbol, money));
  auto thousand = Usable(values.mon_thousands_sep, money);
  // Separators and grouping each fall back to the numeric category on their own, with that
  // category's codeset. In the C locale mon_decimal_point is empty, so sDecimal becomes the "." of
  // decimal_point.
  put("sThousand", thousand ? thousand : Usable(values.thousands_sep, numeric));
  auto decimal = Usable(values.mon_decimal_point, money);
  put("sDecimal", decimal ? decimal : Usable(values.decimal_point, numeric));
  auto groups = GroupingValue(values.mon_grouping);
  put("sGrouping", groups ? groups : GroupingValue(values.grouping));
  if (values.frac_digits != CHAR_MAX) putInteger("iCurrDigits", values.frac_digits);
  if (values.p_cs_precedes != CHAR_MAX && values.p_sep_by_space != CHAR_MAX) {
    // Adds 1 for a symbol after the number and 2 for a space between: after and spaced gives 3,
    // the template "* $".
    putInteger("iCurrency",
               (values.p_cs_precedes != 0 ? 0 : 1) + (values.p_sep_by_space != 0 ? 2 : 0));
  }
  putInteger("iNegCurr", NegativeCurrencyPattern(values.n_sign_posn, values.n_cs_precedes,
                                                 values.n_sep_by_space));

  if (const auto dateFormat = Usable(values.d_fmt, time)) {
    // The three date keys come from one translation of d_fmt; when it fails, none of them is set.
    if (const auto date = TranslateDateFormat(*dateFormat)) {
      put("sShortDate", date->shortDate);
      put("sDate", date->separator);
      put("sLongDate", date->longDate);
    }
  }
  if (const auto timeFormat = Usable(values.t_fmt, time)) {
    // A locale may define no 12-hour format; the empty text then goes to the translation, so the
    // 24-hour settings are not lost with it.
    const std::string ampmFormat = Usable(values.t_fmt_ampm, time).value_or("");
    if (const auto clock = TranslateTimeFormat(*timeFormat, ampmFormat)) {
      putInteger("iTime", clock->twentyFourHours ? 1 : 0);
      putInteger("iTLZero", clock->leadingZero ? 1 : 0);
      put("sTime", clock->separator);
    }
  }
  // Set apart from the clock keys, so they survive a time format that cannot be translated.
  put("s1159", Usable(values.am_str, time));
  put("s2359", Usable(values.pm_str, time));
  return TableKeySource(std::move(keys));
}

// Takes a snapshot: later changes to the environment do not reach a source already made.
KeySource PosixLocaleKeySource() { return PosixLocaleKeySource(ReadPosixLocaleValues()); }

}  // namespace quillo
