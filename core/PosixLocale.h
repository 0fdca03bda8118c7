#pragma once
// The regional settings that the POSIX locale defines, as [intl] keys.

#include <climits>
#include <string>

#include "RegionalSettings.h"

namespace quillo {

// What the C library's locale gives, as it gives it: localeconv() for
// LC_MONETARY and the numeric grouping, nl_langinfo for the rest of
// LC_NUMERIC and LC_TIME. Empty strings and CHAR_MAX mean the locale leaves
// the value undefined; the groupings are localeconv's strings of group sizes. Each category's
// codeset tells how its strings are encoded (empty: not loaded).
struct PosixLocaleValues {
  std::string monetaryCodeset, numericCodeset, timeCodeset;
  std::string currency_symbol, mon_thousands_sep, mon_decimal_point;
  std::string mon_grouping;
  std::string thousands_sep, decimal_point, grouping;
  int frac_digits = CHAR_MAX;
  int p_cs_precedes = CHAR_MAX, p_sep_by_space = CHAR_MAX;
  int n_cs_precedes = CHAR_MAX, n_sep_by_space = CHAR_MAX, n_sign_posn = CHAR_MAX;
  std::string d_fmt, t_fmt, t_fmt_ampm, am_str, pm_str;
};

// The user's locale (from LC_ALL / LC_* / LANG as the process environment
// gives them, LOCPATH honoured), each of the three categories loaded on its
// own: one that cannot be loaded (LC_TIME=xx_XX beside LANG=de_DE.UTF-8)
// leaves only its own values undefined. Does not change the process locale.
PosixLocaleValues ReadPosixLocaleValues();

// The [intl] keys that values define:
//   sCurrency       currency_symbol
//   sThousand       mon_thousands_sep, else thousands_sep
//   sDecimal        mon_decimal_point, else decimal_point
//   sGrouping       mon_grouping, else grouping, each size in turn and a
//                   final 0 unless CHAR_MAX ends them: "\3" -> "3;0",
//                   "\3\2" -> "3;2;0", "\3\x7F" -> "3" (a size outside
//                   1..9, or CHAR_MAX first: undefined)
//   iCurrDigits     frac_digits
//   iCurrency       (p_cs_precedes ? 0 : 1) + (p_sep_by_space ? 2 : 0)
//   iNegCurr        by n_sign_posn, with P = n_cs_precedes, S = n_sep_by_space:
//                   0: P ? 0 : 4                 3: P ? (S ? 9 : 1) : 6
//                   1: P ? (S ? 9 : 1) : (S ? 8 : 5)
//                   2: P ? (S ? 10 : 3) : 7      4: P ? 2 : 7
//   sShortDate      d_fmt in the date pattern language: %d -> dd, %e %-d -> d,
//                   %m -> mm, %-m -> m, %y -> yy, %Y -> yyyy, %b %h -> mmm,
//                   %B -> mmmm, %a -> ddd, %A -> dddd, %D and %F expanded;
//                   literal text that holds d, m, y or a quote is quoted:
//                   "%m/%d/%Y" -> "mm/dd/yyyy", "%Y年%m月%d日" -> "yyyy年mm月dd日"
//   sDate           the text between d_fmt's first two fields ("/", ".", "年")
//   sLongDate       the locale has no long date format: the month name in
//                   full in d_fmt's order of day, month and year: month-day-
//                   year "mmmm d, yyyy", day-month-year "d mmmm yyyy",
//                   year-month-day "yyyy mmmm d"
//   iTime, iTLZero  t_fmt's hour field (%r, %T, %R expanded): %H 1 1, %k 1 0,
//                   %I 0 1, %l 0 0 (a "-" or "_" flag: no zero, "0": zero)
//   sTime           the text between t_fmt's hour and minute fields
//   s1159, s2359    am_str, pm_str
// Every string is converted from its category's codeset to UTF-8
// (CodesetToUtf8: the ISO-8859-1 no-break space "\xA0" gives "\u00A0",
// KOI8-R "\xD2\xD5\xC2" gives "руб"). A value is missing when the locale
// leaves a value it needs undefined, when a format holds anything else (%x,
// %Ey, %n, widths...) or its pattern would exceed the field's limit, and when
// a string does not convert (a sequence invalid in its codeset, a codeset
// iconv does not know).
KeySource PosixLocaleKeySource(PosixLocaleValues values);

// PosixLocaleKeySource(ReadPosixLocaleValues()); no keys from a category
// that cannot be loaded.
KeySource PosixLocaleKeySource();

}  // namespace quillo
