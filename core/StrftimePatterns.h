#pragma once
// The C library's strftime formats (d_fmt, t_fmt) in the date and time
// pattern language of the regional settings.
//
// Date conversions: %d -> dd, %e %-d -> d, %m -> mm, %-m -> m, %y -> yy,
// %Y -> yyyy, %b %h -> mmm, %B -> mmmm, %a -> ddd, %A -> dddd; %D and %F are
// expanded. Literal text that holds d, m, y or a quote is quoted:
// "%m/%d/%Y" -> "mm/dd/yyyy", "%Y年%m月%d日" -> "yyyy年mm月dd日". Anything
// else (%x, %Ey, %n, widths, a lone "%") gives nullopt.

#include <optional>
#include <string>
#include <string_view>

namespace quillo {

struct DateFormats {
  std::string shortDate;
  std::optional<std::string> separator;
  std::optional<std::string> longDate;
};

// A date format as the short date pattern, the text between its first two
// fields of day, month or year ("/", ".", "年"; none when they are not
// side by side), and the long date pattern in the same order of day, month
// and year ("mmmm d, yyyy", "d mmmm yyyy", "yyyy mmmm d"; none for another
// order). nullopt when the format holds what no pattern can express or its
// short pattern exceeds RegionalSettings::kShortDateChars.
std::optional<DateFormats> TranslateDateFormat(std::string_view format);

struct TimeFormat {
  bool twentyFourHours = false;
  bool leadingZero = false;
  std::optional<std::string> separator;
};

// A time format's clock, read from its hour field (%r as ampmFormat, %T and
// %R expanded): %H 24 hours with zero, %k 24 without, %I 12 with, %l 12
// without; a "-" or "_" flag drops the zero, "0" adds it. separator is the
// text between the hour and a following minute field. nullopt when the
// format has no hour field or cannot be read.
std::optional<TimeFormat> TranslateTimeFormat(std::string_view format, std::string_view ampmFormat);

}  // namespace quillo
