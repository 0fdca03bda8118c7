/*
 * Writes a time by a pattern in two passes: the first looks for the AM/PM marker, which may stand
 * after the hours it changes, and the second consumes the pattern from left to right, token by
 * token.
 */
#include "TimeFormat.h"

#include <cctype>

namespace quillo {
namespace {

constexpr int kHoursOnTwelveHourClock = 12;
constexpr std::string_view kAmPm = "AMPM";

// The prefix must be in upper case, because only the characters of text are folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

void AppendTwoDigits(int value, std::string& text) {
  text += static_cast<char>('0' + value / 10 % 10);
  text += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string FormatTime(std::string_view pattern, TimeOfDay time, const RegionalSettings& settings) {
  bool twelveHour = false;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    twelveHour = twelveHour || StartsWithIgnoringCase(pattern.substr(at), kAmPm);
  }
  int hour = time.hour;
  if (twelveHour) {
    hour %= kHoursOnTwelveHourClock;
    if (hour == 0) hour = kHoursOnTwelveHourClock;
  }
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::string_view rest = pattern.substr(at);
    // Longer tokens are tried before their shorter forms: with "H" tested first, "HH" would write
    // the hour 9 as "99".
    if (StartsWithIgnoringCase(rest, kAmPm)) {
      // Tests time.hour because hour may already be reduced to the 12-hour clock, where 21 has
      // become 9.
      text += time.hour < kHoursOnTwelveHourClock ? settings.s1159 : settings.s2359;
      at += kAmPm.size();
    } else if (StartsWithIgnoringCase(rest, "HH")) {
      AppendTwoDigits(hour, text);
      at += 2;
    } else if (StartsWithIgnoringCase(rest, "H")) {
      text += std::to_string(hour);
      at += 1;
    } else if (StartsWithIgnoringCase(rest, "MM")) {
      AppendTwoDigits(time.minute, text);
      at += 2;
    } else if (StartsWithIgnoringCase(rest, "SS")) {
      AppendTwoDigits(time.second, text);
      at += 2;
    } else if (rest.front() == ':') {
      text += settings.sTime;
      at += 1;
    } else {
      // A lone "m" or "s" also ends here and is copied as a letter.
      text += rest.front();
      at += 1;
    }
  }
  return text;
}

}  // namespace quillo
