/*
 * Does the calendar arithmetic through std::chrono, turning a Date into chrono types and back. The
 * step functions test the year limits before they build a date; month steps then cut the day to
 * fit the new month, while year steps share one helper that lists the dates passed through.
 */
#include "Dates.h"

#include <chrono>

#include "Errors.h"
#include "StringTable.h"

namespace quillo {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::chrono::year_month_day kFirstDate{std::chrono::year{kMinYear}, std::chrono::January,
                                                 std::chrono::day{1}};

[[noreturn]] void ThrowDateError() {
  throw EDateError(std::string(LoadStr(StringId::SDateEncodeError)));
}

year_month_day ToChrono(Date date) {
  return year_month_day{std::chrono::year{date.year},
                        std::chrono::month{static_cast<unsigned>(date.month)},
                        std::chrono::day{static_cast<unsigned>(date.day)}};
}

// The original day is not remembered: 2023-01-31 steps to 2023-02-28, and a further step gives
// 2023-03-28, not the 31st.
Date WithDayCut(int year, int month, int day) {
  const int last = DaysInMonth(year, month);
  return Date{year, month, day < last ? day : last};
}

// The steps of moving date to year, which must lie within the range.
std::vector<Date> YearSteps(Date date, int year) {
  std::vector<Date> steps;
  // A year next to a leap year is never leap, so 29 February has no counterpart there. The day
  // changes while the year is still the old one, which keeps both steps valid dates.
  if (date.month == 2 && date.day == 29) {
    date.day = 28;
    steps.push_back(date);
  }
  date.year = year;
  steps.push_back(date);
  return steps;
}

}  // namespace

bool IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

int DaysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{
      std::chrono::year{year},
      std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInMonth is called, because its result means nothing for a month
  // outside 1 to 12.
  return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

Date EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) ThrowDateError();
  return Date{year, month, day};
}

// Both sides count from the same chrono epoch, which cancels out: 0001-01-02 gives 1.
long DayNumber(Date date) { return (sys_days{ToChrono(date)} - sys_days{kFirstDate}).count(); }

Date DateOfDayNumber(long dayNumber) {
  const year_month_day ymd{sys_days{kFirstDate} + std::chrono::days{dayNumber}};
  return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int DayOfWeek(Date date) {
  // c_encoding gives Sunday as 0, where iso_encoding would give 7.
  return static_cast<int>(std::chrono::weekday{sys_days{ToChrono(date)}}.c_encoding());
}

Date NextMonth(Date date) {
  if (date.month == 12) {
    if (date.year == kMaxYear) ThrowDateError();
    return WithDayCut(date.year + 1, 1, date.day);
  }
  return WithDayCut(date.year, date.month + 1, date.day);
}

Date PrevMonth(Date date) {
  if (date.month == 1) {
    if (date.year == kMinYear) ThrowDateError();
    return WithDayCut(date.year - 1, 12, date.day);
  }
  return WithDayCut(date.year, date.month - 1, date.day);
}

std::vector<Date> NextYearSteps(Date date) {
  if (date.year == kMaxYear) ThrowDateError();
  return YearSteps(date, date.year + 1);
}

std::vector<Date> PrevYearSteps(Date date) {
  if (date.year == kMinYear) return {};
  return YearSteps(date, date.year - 1);
}

}  // namespace quillo
