#include "StrftimePatterns.h"

#include <utility>
#include <vector>

#include "RegionalSettings.h"
#include "Utf8.h"

namespace quillo {
namespace {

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

std::optional<std::string> QuotedIfNeeded(const std::string& literal) {
  if (literal.find_first_of("dDmMyY'\"") == std::string::npos) return literal;
  if (literal.find('\'') == std::string::npos) return "'" + literal + "'";
  if (literal.find('"') == std::string::npos) return "\"" + literal + "\"";
  return std::nullopt;
}

}  // namespace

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

}  // namespace quillo
