#pragma once
// Time text from a time pattern such as RegionalSettings::ShortTimeFormat().

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

struct TimeOfDay {
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
};

// Writes time by pattern, reading it from left to right; letters count in
// either case:
//   h     hour                        9        mm    minutes, two digits   05
//   hh    hour, two digits            09       ss    seconds, two digits   07
//   AMPM  settings.s1159 before noon, s2359 from noon on; its presence
//         makes the hours those of a 12-hour clock (0 and 12 are 12)
//   :     settings.sTime
//   anything else   copied
// FormatTime("h:mm AMPM", {21, 5, 0}, defaults) == "9:05 pm",
// FormatTime("hh:mm", {9, 5, 0}, sTime ".") == "09.05".
std::string FormatTime(std::string_view pattern, TimeOfDay time, const RegionalSettings& settings);

}  // namespace quillo
