#pragma once
// Date text from a date pattern such as sShortDate ("m/d/yy").

#include <string>
#include <string_view>

#include "Dates.h"
#include "RegionalSettings.h"

namespace quillo {

// Writes date by pattern, reading it from left to right. Letters count in
// either case, and a run of one letter is read as its longest form below,
// the rest of the run anew ("ddddd" is "dddd" then "d"):
//   d     day                         4        mm    month, two digits     07
//   dd    day, two digits             04       mmm   ShortMonthNames       Jul
//   ddd   ShortDayNames               Thu      mmmm  LongMonthNames        July
//   dddd  LongDayNames                Thursday y, yy    last two digits of the year  96
//   m     month                       7        yyy, yyyy  the year in four digits  1996
//   /     settings.sDate
//   "..." or '...'  the text between the quotes, copied; an unclosed quote runs to the end
//   anything else   copied
// Names come from settings' tables. UTF-8 in, UTF-8 out: the pattern's own
// characters are all ASCII, so every other code point is copied whole.
// Example: FormatDate("m/d/yy", {1996, 7, 4}, defaults) == "7/4/96".
std::string FormatDate(std::string_view pattern, Date date, const RegionalSettings& settings);

}  // namespace quillo
