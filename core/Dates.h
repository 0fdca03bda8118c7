#pragma once
// Calendar dates from 0001-01-01 to 9999-12-31 in the proleptic Gregorian
// calendar, and the month and year steps of the calendar window.
//
// Functions that take a Date expect a valid one (IsValidDate); every Date
// they give back is valid. A step that would leave the range throws
// EDateError("Invalid argument to date encode") and changes nothing.

#include <compare>
#include <vector>

namespace quillo {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int kDaysPerWeek = 7;

struct Date {
  int year = kMinYear;
  int month = 1;  // 1 = January
  int day = 1;    // 1 .. DaysInMonth(year, month)

  friend auto operator<=>(const Date&, const Date&) = default;
};

// Divisible by 4 and not by 100, or divisible by 400: 2024, 2000; not 1900.
bool IsLeapYear(int year);

// 28..31 for month 1..12 of year.
int DaysInMonth(int year, int month);

// Year within kMinYear..kMaxYear, month 1..12, day within its month.
bool IsValidDate(int year, int month, int day);

// {year, month, day}, or throws EDateError when IsValidDate is false.
Date EncodeDate(int year, int month, int day);

// Days since 0001-01-01 (which is 0); 9999-12-31 is kLastDayNumber.
constexpr long kLastDayNumber = 3652058;
long DayNumber(Date date);
// The date of a day number within 0..kLastDayNumber.
Date DateOfDayNumber(long dayNumber);

// 0 = Sunday .. 6 = Saturday. 0001-01-01 is a Monday (1).
int DayOfWeek(Date date);

// The neighbouring month with the same day, or that month's last day when it
// is shorter: 2024-01-31 -> 2024-02-29, 2023-03-31 back -> 2023-02-28.
// NextMonth throws from December 9999, PrevMonth from January 0001.
Date NextMonth(Date date);
Date PrevMonth(Date date);

// The dates a year step passes through, in order; the last is the result.
// 29 February first becomes 28 February, a step of its own:
//   NextYearSteps(2024-02-29) == {2024-02-28, 2025-02-28}
//   NextYearSteps(2023-05-10) == {2024-05-10}
// NextYearSteps throws from year 9999 before any step. PrevYearSteps from
// year 1 gives no steps at all: the date stays and nothing is reported.
std::vector<Date> NextYearSteps(Date date);
std::vector<Date> PrevYearSteps(Date date);

}  // namespace quillo
