#include "Dates.h"

#include <array>

#include "Errors.h"
#include "StringTable.h"

namespace quillo {
namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Lengths of the Gregorian cycles in days: 400 years hold 97 leap days,
// 100 years 24, 4 years 1.
constexpr long kDaysPer400Years = 400 * 365 + 97;
constexpr long kDaysPer100Years = 100 * 365 + 24;
constexpr long kDaysPer4Years = 4 * 365 + 1;
constexpr long kDaysPerYear = 365;

[[noreturn]] void ThrowDateError() {
  throw EDateError(std::string(LoadStr(StringId::SDateEncodeError)));
}

long DaysBeforeYear(int year) {
  const long y = year - 1;
  return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

Date WithDayCut(int year, int month, int day) {
  const int last = DaysInMonth(year, month);
  return Date{year, month, day < last ? day : last};
}

// The steps of moving date to year, which must lie within the range.
std::vector<Date> YearSteps(Date date, int year) {
  std::vector<Date> steps;
  if (date.month == 2 && date.day == 29) {
    date.day = 28;
    steps.push_back(date);
  }
  date.year = year;
  steps.push_back(date);
  return steps;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDaysInMonth[static_cast<std::size_t>(month - 1)];
}

bool IsValidDate(int year, int month, int day) {
  return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

Date EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) ThrowDateError();
  return Date{year, month, day};
}

long DayNumber(Date date) {
  long days = DaysBeforeYear(date.year);
  for (int m = 1; m < date.month; ++m) days += DaysInMonth(date.year, m);
  return days + date.day - 1;
}

Date DateOfDayNumber(long dayNumber) {
  long rest = dayNumber;
  const long cycles400 = rest / kDaysPer400Years;
  rest %= kDaysPer400Years;
  // The last day of a 400-year cycle would count as a fifth century, and the
  // last day of a leap cycle as a fifth year: both belong to the fourth.
  long centuries = rest / kDaysPer100Years;
  if (centuries == 4) centuries = 3;
  rest -= centuries * kDaysPer100Years;
  const long cycles4 = rest / kDaysPer4Years;
  rest %= kDaysPer4Years;
  long years = rest / kDaysPerYear;
  if (years == 4) years = 3;
  rest -= years * kDaysPerYear;

  Date date;
  date.year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
  while (rest >= DaysInMonth(date.year, date.month)) {
    rest -= DaysInMonth(date.year, date.month);
    ++date.month;
  }
  date.day = static_cast<int>(rest) + 1;
  return date;
}

int DayOfWeek(Date date) { return static_cast<int>((DayNumber(date) + 1) % kDaysPerWeek); }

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
