#include "RegionalSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "CharacterClasses.h"
#include "CodesetToUtf8.h"
#include "IniFile.h"
#include "StringTable.h"
#include "Utf8.h"

namespace quillo {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "[+|-]digits", saturating at kMaxIntegerValue; negative values give 0.
std::optional<int> ParseIntegerValue(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + (c - '0'), RegionalSettings::kMaxIntegerValue);
  }
  return negative ? 0 : value;
}

std::optional<std::string> ValidText(const KeySource& source, std::string_view key) {
  std::optional<std::string> value = source(key);
  if (value && !IsValidUtf8(*value)) return std::nullopt;
  return value;
}

void ReadText(const KeySource& source, std::string_view key, std::size_t maxChars,
              std::string& field) {
  if (const auto value = ValidText(source, key)) field = TruncateCodePoints(*value, maxChars);
}

void ReadCharacter(const KeySource& source, std::string_view key, std::string& field) {
  if (const auto value = ValidText(source, key); value && !value->empty()) {
    field = TruncateCodePoints(*value, 1);
  }
}

// The minus sign that some locales write for negative numbers.
constexpr char32_t kMinusSign = 0x2212;

// A separator that could be taken for part of the number or that changes
// how the digits beside it read: a digit, a sign, an exponent letter, a
// mark that combines with the digit before it, a control or a format
// character (U+200B would make "8.00" look like "800").
bool MisleadsAsSeparator(char32_t c) {
  return c == '+' || c == '-' || c == kMinusSign || c == 'e' || c == 'E' ||
         IsDigitMarkControlOrFormat(c);
}

// Reads a separator as ReadCharacter does; one that misleads counts as
// missing, and so does a decimal separator that is a space ("1 060" would
// read as 1.06).
void ReadSeparator(const KeySource& source, std::string_view key, bool isDecimal,
                   std::string& field) {
  std::string separator = field;
  ReadCharacter(source, key, separator);
  const char32_t c = CodePoints(separator).front();
  if (!MisleadsAsSeparator(c) && !(isDecimal && IsSpaceSeparator(c))) field = separator;
}

// A currency string with a bidi control would reorder the money text around
// it (an RLO makes "$101,851.82" show "28.158,101$"); a control character
// breaks it; one that begins with a combining mark puts it on the digit
// before it (U+0338 "$" turns "82.50$" into "82.50̸$", a digit struck
// through). Such a value counts as missing.
void ReadCurrency(const KeySource& source, std::string& field) {
  std::string currency = field;
  ReadText(source, "sCurrency", RegionalSettings::kCurrencyChars, currency);
  const std::u32string codePoints = CodePoints(currency);
  if (!codePoints.empty() && IsCombiningMark(codePoints.front())) return;
  for (const char32_t c : codePoints) {
    if (IsBidiControl(c) || IsControl(c)) return;
  }
  field = currency;
}

void ReadInteger(const KeySource& source, std::string_view key, int& field) {
  if (const auto value = source(key)) {
    if (const auto number = ParseIntegerValue(*value)) field = *number;
  }
}

template <std::size_t N>
void LoadNames(StringId first, std::size_t maxChars, std::array<std::string, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto id = static_cast<StringId>(static_cast<std::size_t>(first) + i);
    names[i] = TruncateCodePoints(LoadStr(id), maxChars);
  }
}

// A strftime format as literal runs and conversions.
struct FormatToken {
  bool isConversion = false;
  char conversion = 0;
  char flag = 0;  // '-', '_', '0', '^', '#' or 0
  std::string literal;
};

// The conversions that stand for others; %r stands for the locale's own
// 12-hour format.
constexpr std::pair<char, std::string_view> kCompositeConversions[] = {
    {'D', "%m/%d/%y"}, {'F', "%Y-%m-%d"}, {'T', "%H:%M:%S"}, {'R', "%H:%M"}};

// Splits format, expanding the composite conversions and %r (as ampmFormat,
// no deeper). nullopt for what no pattern can express: a lone "%", a width,
// an E or O modifier, %n, %t, a flag on a composite conversion.
std::optional<std::vector<FormatToken>> Tokenize(std::string_view format,
                                                 std::string_view ampmFormat) {
  std::vector<FormatToken> tokens;
  const auto appendLiteral = [&](std::string_view text) {
    if (tokens.empty() || tokens.back().isConversion) tokens.push_back({});
    tokens.back().literal += text;
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      appendLiteral(format.substr(i, 1));
      continue;
    }
    if (++i == format.size()) return std::nullopt;
    char flag = 0;
    if (std::string_view("-_0^#").find(format[i]) != std::string_view::npos) {
      flag = format[i];
      if (++i == format.size()) return std::nullopt;
    }
    const char conversion = format[i];
    if (conversion == '%' && flag == 0) {
      appendLiteral("%");
      continue;
    }
    if (std::string_view("%EOnt0123456789").find(conversion) != std::string_view::npos) {
      return std::nullopt;
    }
    std::string_view expansion = conversion == 'r' ? ampmFormat : std::string_view();
    for (const auto& [composite, conversions] : kCompositeConversions) {
      if (conversion == composite) expansion = conversions;
    }
    if (conversion != 'r' && expansion.empty()) {
      tokens.push_back({true, conversion, flag, {}});
      continue;
    }
    if (flag != 0 || expansion.empty()) return std::nullopt;
    const auto expanded = Tokenize(expansion, {});
    if (!expanded) return std::nullopt;
    for (const FormatToken& token : *expanded) {
      if (token.isConversion) {
        tokens.push_back(token);
      } else {
        appendLiteral(token.literal);
      }
    }
  }
  return tokens;
}

// A date conversion in the pattern language: as written, with a "-" or "_"
// flag (no padding) and with a "0" flag; null where no pattern has that
// form. field: the 'd'ay, 'm'onth or 'y'ear it writes, 0 for a weekday.
struct DateConversion {
  char conversion;
  const char* plain;
  const char* unpadded;
  const char* zeroPadded;
  char field;
};

constexpr DateConversion kDateConversions[] = {
    {'d', "dd", "d", "dd", 'd'},         {'e', "d", "d", "dd", 'd'},
    {'m', "mm", "m", "mm", 'm'},         {'b', "mmm", nullptr, nullptr, 'm'},
    {'h', "mmm", nullptr, nullptr, 'm'}, {'B', "mmmm", nullptr, nullptr, 'm'},
    {'y', "yy", nullptr, nullptr, 'y'},  {'Y', "yyyy", nullptr, nullptr, 'y'},
    {'a', "ddd", nullptr, nullptr, 0},   {'A', "dddd", nullptr, nullptr, 0},
};

const DateConversion* FindDateConversion(const FormatToken& token) {
  if (!token.isConversion) return nullptr;
  for (const DateConversion& date : kDateConversions) {
    if (date.conversion == token.conversion) return &date;
  }
  return nullptr;
}

const char* PatternLetters(const DateConversion& date, char flag) {
  switch (flag) {
    case 0:
      return date.plain;
    case '-':
    case '_':
      return date.unpadded;
    case '0':
      return date.zeroPadded;
    default:
      return nullptr;
  }
}

bool IsDayMonthYear(const FormatToken& token) {
  const DateConversion* date = FindDateConversion(token);
  return date != nullptr && date->field != 0;
}

struct DateFormats {
  std::string shortDate;
  std::optional<std::string> separator;
  std::optional<std::string> longDate;
};

std::optional<std::string> QuotedIfNeeded(const std::string& literal) {
  if (literal.find_first_of("dDmMyY'\"") == std::string::npos) return literal;
  if (literal.find('\'') == std::string::npos) return "'" + literal + "'";
  if (literal.find('"') == std::string::npos) return "\"" + literal + "\"";
  return std::nullopt;
}

std::optional<DateFormats> TranslateDateFormat(std::string_view format) {
  const auto tokens = Tokenize(format, {});
  if (!tokens) return std::nullopt;
  DateFormats formats;
  std::string order;  // 'd', 'm', 'y' in the order they first appear
  for (const FormatToken& token : *tokens) {
    if (!token.isConversion) {
      const auto quoted = QuotedIfNeeded(token.literal);
      if (!quoted) return std::nullopt;
      formats.shortDate += *quoted;
      continue;
    }
    const DateConversion* date = FindDateConversion(token);
    const char* letters = date != nullptr ? PatternLetters(*date, token.flag) : nullptr;
    if (letters == nullptr) return std::nullopt;
    // Two fields of one letter side by side ("%a%d") would read as one run.
    if (!formats.shortDate.empty() && formats.shortDate.back() == letters[0]) return std::nullopt;
    formats.shortDate += letters;
    if (date->field != 0 && order.find(date->field) == std::string::npos) order += date->field;
  }
  if (CodePointCount(formats.shortDate) > RegionalSettings::kShortDateChars) return std::nullopt;

  for (std::size_t i = 0; i + 2 < tokens->size(); ++i) {
    if (IsDayMonthYear((*tokens)[i])) {
      if (!(*tokens)[i + 1].isConversion && IsDayMonthYear((*tokens)[i + 2])) {
        formats.separator = (*tokens)[i + 1].literal;
      }
      break;
    }
  }
  if (order == "mdy") formats.longDate = "mmmm d, yyyy";
  if (order == "dmy") formats.longDate = "d mmmm yyyy";
  if (order == "ymd") formats.longDate = "yyyy mmmm d";
  return formats;
}

struct TimeFormat {
  bool twentyFourHours = false;
  bool leadingZero = false;
  std::optional<std::string> separator;
};

std::optional<TimeFormat> TranslateTimeFormat(std::string_view format,
                                              std::string_view ampmFormat) {
  const auto tokens = Tokenize(format, ampmFormat);
  if (!tokens) return std::nullopt;
  for (std::size_t i = 0; i < tokens->size(); ++i) {
    const FormatToken& hour = (*tokens)[i];
    const bool isHour = hour.isConversion &&
                        std::string_view("HkIl").find(hour.conversion) != std::string_view::npos;
    if (!isHour) continue;
    TimeFormat time;
    time.twentyFourHours = hour.conversion == 'H' || hour.conversion == 'k';
    const bool paddedByDefault = hour.conversion == 'H' || hour.conversion == 'I';
    time.leadingZero =
        hour.flag == '0' || (paddedByDefault && hour.flag != '-' && hour.flag != '_');
    if (i + 2 < tokens->size() && !(*tokens)[i + 1].isConversion && (*tokens)[i + 2].isConversion &&
        (*tokens)[i + 2].conversion == 'M') {
      time.separator = (*tokens)[i + 1].literal;
    }
    return time;
  }
  return std::nullopt;
}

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

KeySource TableKeySource(std::map<std::string, std::string, std::less<>> keys) {
  return [keys = std::move(keys)](std::string_view key) -> std::optional<std::string> {
    if (const auto found = keys.find(key); found != keys.end()) return found->second;
    return std::nullopt;
  };
}

}  // namespace

std::string RegionalSettings::ShortTimeFormat() const {
  return std::string(iTLZero != 0 ? "hh" : "h") + ":mm" + (iTime == 0 ? " AMPM" : "");
}

std::string RegionalSettings::LongTimeFormat() const {
  return std::string(iTLZero != 0 ? "hh" : "h") + ":mm:ss" + (iTime == 0 ? " AMPM" : "");
}

RegionalSettings ReadRegionalSettings(const KeySource& source) {
  using R = RegionalSettings;
  R settings;
  ReadCurrency(source, settings.sCurrency);
  ReadInteger(source, "iCurrency", settings.iCurrency);
  ReadInteger(source, "iNegCurr", settings.iNegCurr);
  ReadSeparator(source, "sThousand", false, settings.sThousand);
  ReadSeparator(source, "sDecimal", true, settings.sDecimal);
  // Grouping with the decimal separator would make "1,060,00" of 1060: the
  // decimal separator is needed to read numbers, so grouping gives way.
  if (settings.sThousand == settings.sDecimal) settings.sThousand.clear();
  ReadInteger(source, "iCurrDigits", settings.iCurrDigits);
  ReadCharacter(source, "sDate", settings.sDate);
  ReadText(source, "sShortDate", R::kShortDateChars, settings.sShortDate);
  ReadText(source, "sLongDate", R::kLongDateChars, settings.sLongDate);
  ReadCharacter(source, "sTime", settings.sTime);
  ReadText(source, "s1159", R::kTimeMarkerChars, settings.s1159);
  ReadText(source, "s2359", R::kTimeMarkerChars, settings.s2359);
  ReadInteger(source, "iTLZero", settings.iTLZero);
  ReadInteger(source, "iTime", settings.iTime);
  LoadNames(StringId::SShortMonthName1, R::kShortNameChars, settings.ShortMonthNames);
  LoadNames(StringId::SLongMonthName1, R::kLongNameChars, settings.LongMonthNames);
  LoadNames(StringId::SShortDayName1, R::kShortNameChars, settings.ShortDayNames);
  LoadNames(StringId::SLongDayName1, R::kLongNameChars, settings.LongDayNames);
  return settings;
}

KeySource FirstOf(std::vector<KeySource> sources) {
  return [sources = std::move(sources)](std::string_view key) -> std::optional<std::string> {
    for (const KeySource& source : sources) {
      if (auto value = source(key)) return value;
    }
    return std::nullopt;
  };
}

KeySource IniFileKeySource(const std::string& path) {
  return [file = IniFile::Load(path)](std::string_view key) { return file.Get("intl", key); };
}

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
    values.frac_digits = conventions.frac_digits;
    values.p_cs_precedes = conventions.p_cs_precedes;
    values.p_sep_by_space = conventions.p_sep_by_space;
    values.n_cs_precedes = conventions.n_cs_precedes;
    values.n_sep_by_space = conventions.n_sep_by_space;
    values.n_sign_posn = conventions.n_sign_posn;
    uselocale(previous);
    freelocale(monetary);
  }
  if (const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    values.numericCodeset = nl_langinfo_l(kNumericCodeset, numeric);
    values.thousands_sep = nl_langinfo_l(THOUSEP, numeric);
    values.decimal_point = nl_langinfo_l(RADIXCHAR, numeric);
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
  put("sThousand", thousand ? thousand : Usable(values.thousands_sep, numeric));
  auto decimal = Usable(values.mon_decimal_point, money);
  put("sDecimal", decimal ? decimal : Usable(values.decimal_point, numeric));
  if (values.frac_digits != CHAR_MAX) putInteger("iCurrDigits", values.frac_digits);
  if (values.p_cs_precedes != CHAR_MAX && values.p_sep_by_space != CHAR_MAX) {
    putInteger("iCurrency",
               (values.p_cs_precedes != 0 ? 0 : 1) + (values.p_sep_by_space != 0 ? 2 : 0));
  }
  putInteger("iNegCurr", NegativeCurrencyPattern(values.n_sign_posn, values.n_cs_precedes,
                                                 values.n_sep_by_space));

  if (const auto dateFormat = Usable(values.d_fmt, time)) {
    if (const auto date = TranslateDateFormat(*dateFormat)) {
      put("sShortDate", date->shortDate);
      put("sDate", date->separator);
      put("sLongDate", date->longDate);
    }
  }
  if (const auto timeFormat = Usable(values.t_fmt, time)) {
    const std::string ampmFormat = Usable(values.t_fmt_ampm, time).value_or("");
    if (const auto clock = TranslateTimeFormat(*timeFormat, ampmFormat)) {
      putInteger("iTime", clock->twentyFourHours ? 1 : 0);
      putInteger("iTLZero", clock->leadingZero ? 1 : 0);
      put("sTime", clock->separator);
    }
  }
  put("s1159", Usable(values.am_str, time));
  put("s2359", Usable(values.pm_str, time));
  return TableKeySource(std::move(keys));
}

KeySource PosixLocaleKeySource() { return PosixLocaleKeySource(ReadPosixLocaleValues()); }

RegionalSettings ReadSystemRegionalSettings(const std::string& intlIniPath) {
  const char* fromEnvironment = std::getenv("QUILLO_INTL");
  const std::string path =
      fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : intlIniPath;
  return ReadRegionalSettings(FirstOf({IniFileKeySource(path), PosixLocaleKeySource()}));
}

}  // namespace quillo
