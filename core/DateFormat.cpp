/*
 * Expands a date pattern in one pass: FormatDate measures each run of d, m or y and passes its
 * length to the matching part function, which picks a number or a name from the settings. The date
 * must be valid, since its month and weekday index the name tables without a check here.
 */
#include "DateFormat.h"

#include <cstddef>

namespace quillo {
namespace {

// The longest form of a pattern letter: "dddd", "mmmm", "yyyy".
constexpr std::size_t kLongestRun = 4;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Keeps only the last two digits: 7 gives "07", and 123 would give "23".
std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string FourDigits(int value) { return TwoDigits(value / 100) + TwoDigits(value % 100); }

const std::string& Name(const auto& table, int index) {
  return table[static_cast<std::size_t>(index)];
}

std::string DayPart(std::size_t run, Date date, const RegionalSettings& settings) {
  switch (run) {
    case 1:
      return std::to_string(date.day);
    case 2:
      return TwoDigits(date.day);
    case 3:
      return Name(settings.ShortDayNames, DayOfWeek(date));
    default:
      return Name(settings.LongDayNames, DayOfWeek(date));
  }
}

std::string MonthPart(std::size_t run, Date date, const RegionalSettings& settings) {
  switch (run) {
    case 1:
      return std::to_string(date.month);
    case 2:
      return TwoDigits(date.month);
    // Months count from 1 and the table from 0, so July (7) reads entry 6.
    case 3:
      return Name(settings.ShortMonthNames, date.month - 1);
    default:
      return Name(settings.LongMonthNames, date.month - 1);
  }
}

std::string YearPart(std::size_t run, Date date) {
  return run <= 2 ? TwoDigits(date.year % 100) : FourDigits(date.year);
}

}  // namespace

std::string FormatDate(std::string_view pattern, Date date, const RegionalSettings& settings) {
  std::string text;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const char letter = Lower(c);
    if (c == '"' || c == '\'') {
      const std::size_t close = pattern.find(c, i + 1);
      // An unclosed quote ends at the pattern's size, where there is no closing mark to step over.
      // A quote that is the last character adds nothing.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      text.append(pattern.substr(i + 1, end - i - 1));
      i = end == pattern.size() ? end : end + 1;
    } else if (c == '/') {
      text += settings.sDate;
      ++i;
    } else if (letter == 'd' || letter == 'm' || letter == 'y') {
      std::size_t run = 1;
      // The bound is tested before the read, and comparing in lower case makes "Mm" one run.
      while (run < kLongestRun && i + run < pattern.size() && Lower(pattern[i + run]) == letter) {
        ++run;
      }
      if (letter == 'd') text += DayPart(run, date, settings);
      if (letter == 'm') text += MonthPart(run, date, settings);
      if (letter == 'y') text += YearPart(run, date);
      i += run;
    } else {
      text += c;
      ++i;
    }
  }
  return text;
}

}  // namespace quillo
