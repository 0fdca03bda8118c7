#include "RegionalSettings.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>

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

void ReadText(const KeySource& source, std::string_view key, std::size_t maxChars, std::string& field) {
  if (const auto value = ValidText(source, key)) field = TruncateCodePoints(*value, maxChars);
}

void ReadCharacter(const KeySource& source, std::string_view key, std::string& field) {
  if (const auto value = ValidText(source, key); value && !value->empty()) {
    field = TruncateCodePoints(*value, 1);
  }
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
  char flag = 0;         // '-', '_', '0', '^', '#' or 0
  std::string literal;
};

// Splits format, expanding %D %F %T %R and %r (as ampmFormat; no deeper).
// nullopt for what no pattern can express: a lone "%", a width, an E or O
// modifier, %n, %t, a flag on an expanded conversion.
std::optional<std::vector<FormatToken>> Tokenize(std::string_view format, std::string_view ampmFormat) {
  std::vector<FormatToken> tokens;
  const auto appendLiteral = [&](std::string_view text) {
    if (tokens.empty() || tokens.back().isConversion) tokens.push_back({});
    tokens.back().literal += text;
  };
  const auto append = [&](const std::vector<FormatToken>& expanded) {
    for (const FormatToken& token : expanded) {
      if (token.isConversion) {
        tokens.push_back(token);
      } else {
        appendLiteral(token.literal);
      }
    }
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
    std::string_view expansion;
    switch (conversion) {
      case '%': appendLiteral("%"); continue;
      case 'D': expansion = "%m/%d/%y"; break;
      case 'F': expansion = "%Y-%m-%d"; break;
      case 'T': expansion = "%H:%M:%S"; break;
      case 'R': expansion = "%H:%M"; break;
      case 'r': expansion = ampmFormat; break;
      default:
        if (conversion == 'E' || conversion == 'O' || conversion == 'n' || conversion == 't' ||
            (conversion >= '0' && conversion <= '9')) {
          return std::nullopt;
        }
        tokens.push_back({true, conversion, flag, {}});
        continue;
    }
    if (flag != 0 || expansion.empty()) return std::nullopt;
    const auto expanded = Tokenize(expansion, {});
    if (!expanded) return std::nullopt;
    append(*expanded);
  }
  return tokens;
}

bool IsDayMonthYear(const FormatToken& token) {
  return token.isConversion && std::string_view("demhbByY").find(token.conversion) != std::string_view::npos;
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
    const bool unpadded = token.flag == '-' || token.flag == '_';
    const bool plain = token.flag == 0;
    std::string_view letters;
    char field = 0;
    switch (token.conversion) {
      case 'd': letters = unpadded ? "d" : "dd"; field = 'd'; break;
      case 'e': letters = token.flag == '0' ? "dd" : "d"; field = 'd'; break;
      case 'm': letters = unpadded ? "m" : "mm"; field = 'm'; break;
      default:
        if (!plain) return std::nullopt;
        switch (token.conversion) {
          case 'b': case 'h': letters = "mmm"; field = 'm'; break;
          case 'B': letters = "mmmm"; field = 'm'; break;
          case 'y': letters = "yy"; field = 'y'; break;
          case 'Y': letters = "yyyy"; field = 'y'; break;
          case 'a': letters = "ddd"; break;
          case 'A': letters = "dddd"; break;
          default: return std::nullopt;
        }
    }
    // Two fields of one letter side by side ("%a%d") would read as one run.
    if (!formats.shortDate.empty() && formats.shortDate.back() == letters.front()) return std::nullopt;
    formats.shortDate += letters;
    if (field != 0 && order.find(field) == std::string::npos) order += field;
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

std::optional<TimeFormat> TranslateTimeFormat(std::string_view format, std::string_view ampmFormat) {
  const auto tokens = Tokenize(format, ampmFormat);
  if (!tokens) return std::nullopt;
  for (std::size_t i = 0; i < tokens->size(); ++i) {
    const FormatToken& hour = (*tokens)[i];
    if (!hour.isConversion || std::string_view("HkIl").find(hour.conversion) == std::string_view::npos) continue;
    TimeFormat time;
    time.twentyFourHours = hour.conversion == 'H' || hour.conversion == 'k';
    const bool paddedByDefault = hour.conversion == 'H' || hour.conversion == 'I';
    time.leadingZero = hour.flag == '0' || (paddedByDefault && hour.flag != '-' && hour.flag != '_');
    if (i + 2 < tokens->size() && !(*tokens)[i + 1].isConversion && (*tokens)[i + 2].isConversion &&
        (*tokens)[i + 2].conversion == 'M') {
      time.separator = (*tokens)[i + 1].literal;
    }
    return time;
  }
  return std::nullopt;
}

std::optional<int> NegativeCurrencyPattern(int signPosition, int symbolPrecedes, int separatedBySpace) {
  if (symbolPrecedes == CHAR_MAX) return std::nullopt;
  const bool p = symbolPrecedes != 0;
  const auto spaced = [&](int withSpace, int withoutSpace) -> std::optional<int> {
    if (separatedBySpace == CHAR_MAX) return std::nullopt;
    return separatedBySpace != 0 ? withSpace : withoutSpace;
  };
  switch (signPosition) {
    case 0: return p ? 0 : 4;
    case 1: return p ? spaced(9, 1) : spaced(8, 5);
    case 2: return p ? spaced(10, 3) : 7;
    case 3: return p ? spaced(9, 1) : 6;
    case 4: return p ? 2 : 7;
    default: return std::nullopt;
  }
}

// A locale string as a key value: undefined (empty) or not safely UTF-8 gives
// nothing. Strings of a category in another codeset are kept only when they
// are plain ASCII, which reads the same in UTF-8.
std::optional<std::string> Usable(const std::string& value, const std::string& codeset) {
  if (value.empty()) return std::nullopt;
  if (codeset == "UTF-8") {
    if (!IsValidUtf8(value)) return std::nullopt;
  } else {
    for (const char c : value) {
      if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    }
  }
  return value;
}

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
  ReadText(source, "sCurrency", R::kCurrencyChars, settings.sCurrency);
  ReadInteger(source, "iCurrency", settings.iCurrency);
  ReadInteger(source, "iNegCurr", settings.iNegCurr);
  ReadCharacter(source, "sThousand", settings.sThousand);
  ReadCharacter(source, "sDecimal", settings.sDecimal);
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

std::optional<PosixLocaleValues> ReadPosixLocaleValues() {
  const locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
  if (locale == nullptr) return std::nullopt;
  PosixLocaleValues values;
#ifdef __GLIBC__
  values.monetaryCodeset = nl_langinfo_l(_NL_MONETARY_CODESET, locale);
  values.numericCodeset = nl_langinfo_l(_NL_NUMERIC_CODESET, locale);
  values.timeCodeset = nl_langinfo_l(_NL_TIME_CODESET, locale);
#else
  values.monetaryCodeset = values.numericCodeset = values.timeCodeset = nl_langinfo_l(CODESET, locale);
#endif
  // localeconv reads the calling thread's locale: switch to ours only while
  // copying its strings, which the next call may overwrite.
  const locale_t previous = uselocale(locale);
  const lconv& conventions = *localeconv();
  values.currency_symbol = conventions.currency_symbol;
  values.mon_thousands_sep = conventions.mon_thousands_sep;
  values.mon_decimal_point = conventions.mon_decimal_point;
  values.thousands_sep = conventions.thousands_sep;
  values.decimal_point = conventions.decimal_point;
  values.frac_digits = conventions.frac_digits;
  values.p_cs_precedes = conventions.p_cs_precedes;
  values.p_sep_by_space = conventions.p_sep_by_space;
  values.n_cs_precedes = conventions.n_cs_precedes;
  values.n_sep_by_space = conventions.n_sep_by_space;
  values.n_sign_posn = conventions.n_sign_posn;
  uselocale(previous);
  values.d_fmt = nl_langinfo_l(D_FMT, locale);
  values.t_fmt = nl_langinfo_l(T_FMT, locale);
  values.t_fmt_ampm = nl_langinfo_l(T_FMT_AMPM, locale);
  values.am_str = nl_langinfo_l(AM_STR, locale);
  values.pm_str = nl_langinfo_l(PM_STR, locale);
  freelocale(locale);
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
    putInteger("iCurrency", (values.p_cs_precedes != 0 ? 0 : 1) + (values.p_sep_by_space != 0 ? 2 : 0));
  }
  putInteger("iNegCurr", NegativeCurrencyPattern(values.n_sign_posn, values.n_cs_precedes, values.n_sep_by_space));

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

KeySource PosixLocaleKeySource() {
  if (auto values = ReadPosixLocaleValues()) return PosixLocaleKeySource(std::move(*values));
  return [](std::string_view) { return std::optional<std::string>(); };
}

RegionalSettings ReadSystemRegionalSettings(const std::string& intlIniPath) {
  const char* fromEnvironment = std::getenv("QUILLO_INTL");
  const std::string path = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : intlIniPath;
  return ReadRegionalSettings(FirstOf({IniFileKeySource(path), PosixLocaleKeySource()}));
}

}  // namespace quillo
