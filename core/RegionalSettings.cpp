#include "RegionalSettings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Blanks.h"
#include "CharacterClasses.h"
#include "IniFile.h"
#include "PosixLocale.h"
#include "StringTable.h"
#include "Utf8.h"

namespace quillo {
namespace {

// "[+|-]digits", saturating at kMaxIntegerValue; negative values give 0.
std::optional<int> ParseIntegerValue(std::string_view text) {
  text = Trim(text);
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
  if (const auto value = ValidText(source, key)) field = TruncateCharacters(*value, maxChars);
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

// "3;2;0": sizes 1..9, the last one optionally followed by 0, which repeats
// it; written back in the shortest form, without sizes repeated before the 0.
void ReadGrouping(const KeySource& source, std::string& field) {
  const auto value = ValidText(source, "sGrouping");
  if (!value) return;
  const std::string_view text = Trim(*value);
  if (text.empty() || text.back() == ';') return;
  std::string sizes;  // one digit per size
  bool repeatsLast = false;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const char size = text[i];
    const bool last = i + 1 == text.size();
    if (size < '0' || size > '9' || (!last && text[i + 1] != ';')) return;
    if (size == '0') {
      if (!last || sizes.empty()) return;
      repeatsLast = true;
    } else {
      sizes += size;
    }
  }
  if (sizes.empty() || sizes.size() > RegionalSettings::kMaxGroupSizes) return;
  if (repeatsLast) {
    while (sizes.size() > 1 && sizes[sizes.size() - 2] == sizes.back()) sizes.pop_back();
  }
  field.clear();
  for (const char size : sizes) {
    if (!field.empty()) field += ';';
    field += size;
  }
  if (repeatsLast) field += ";0";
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
    names[i] = TruncateCharacters(LoadStr(id), maxChars);
  }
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
  ReadGrouping(source, settings.sGrouping);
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

RegionalSettings ReadSystemRegionalSettings(const std::string& intlIniPath) {
  const char* fromEnvironment = std::getenv("QUILLO_INTL");
  const std::string path =
      fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : intlIniPath;
  return ReadRegionalSettings(FirstOf({IniFileKeySource(path), PosixLocaleKeySource()}));
}

}  // namespace quillo
