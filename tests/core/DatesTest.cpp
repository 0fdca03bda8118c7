/*
 * Checks the calendar functions over the years 1 to 9999: leap years, validation, day numbers,
 * weekdays, and steps by month and year. Conversions are compared with an independent day-by-day
 * count over the whole range, while the limits and the short months are pinned by tables of cases.
 * Dates outside the range are expected to raise EDateError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Dates.h"
#include "Errors.h"

namespace quillo {

// Gives the unpadded text, such as 2024-2-29, that failure messages show.
static std::string DateText(Date d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Internal linkage keeps these out of the other test files; ADL still finds PrintTo.
static void PrintTo(Date d, std::ostream* out) { *out << DateText(d); }

namespace {

TEST(DatesTest, LeapYears) {
  for (const int year : {4, 400, 1996, 2000, 2024, 9996}) EXPECT_TRUE(IsLeapYear(year)) << year;
  // A century year is leap only if 400 divides it, so 1900 and 2100 belong here and 2000 does not.
  for (const int year : {1, 100, 1900, 2023, 2100, 9999}) EXPECT_FALSE(IsLeapYear(year)) << year;
}

TEST(DatesTest, EncodeRejectsDatesOutsideTheCalendar) {
  struct Case {
    int year, month, day;
  };
  const Case bad[] = {{0, 12, 31},   {10000, 1, 1}, {2023, 2, 29}, {1900, 2, 29},
                      {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1},  {2024, 1, 0}};
  for (const Case& c : bad) {
    // A try block instead of EXPECT_THROW, because the message is checked along with the type.
    try {
      EncodeDate(c.year, c.month, c.day);
      ADD_FAILURE() << c.year << "-" << c.month << "-" << c.day << " was accepted";
    } catch (const EDateError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
  EXPECT_EQ(EncodeDate(2024, 2, 29), (Date{2024, 2, 29}));
  EXPECT_EQ(EncodeDate(1, 1, 1), (Date{1, 1, 1}));
  EXPECT_EQ(EncodeDate(9999, 12, 31), (Date{9999, 12, 31}));
}

// The calendar counted one day at a time from Monday 0001-01-01, with the
// month lengths and the leap rule written out: a model that shares nothing
// with the library arithmetic it checks.
TEST(DatesTest, AgreesWithCountingDaysOnEveryDay) {
  constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Date counted{1, 1, 1};
  // Weekdays count from Sunday as 0, so the Monday of day 0 is 1.
  int weekday = 1;
  // The checks are ASSERTs because one wrong day would otherwise repeat its failure over some 3.65
  // million passes.
  for (long n = 0; n <= kLastDayNumber; ++n) {
    const Date date = DateOfDayNumber(n);
    ASSERT_EQ(date, counted) << n;
    ASSERT_EQ(DayNumber(date), n) << DateText(date);
    ASSERT_EQ(DayOfWeek(date), weekday) << DateText(date);
    const bool leap = (counted.year % 4 == 0 && counted.year % 100 != 0) || counted.year % 400 == 0;
    const int length = kMonthLengths[counted.month - 1] + (counted.month == 2 && leap ? 1 : 0);
    if (date.day == 1) {
      ASSERT_EQ(IsLeapYear(date.year), leap) << DateText(date);
      ASSERT_EQ(DaysInMonth(date.year, date.month), length) << DateText(date);
    }
    // Carries day into month and month into year: after 28 February 2023 the day becomes 29, more
    // than 28, and the count moves to 1 March.
    if (++counted.day > length) {
      counted.day = 1;
      if (++counted.month > 12) {
        counted.month = 1;
        ++counted.year;
      }
    }
    weekday = (weekday + 1) % kDaysPerWeek;
  }
  // The last pass steps once beyond the range, so this proves that kLastDayNumber is 31 December
  // 9999.
  EXPECT_EQ(counted, (Date{10000, 1, 1}));
}

TEST(DatesTest, MonthAndYearSteps) {
  using Dates = std::vector<Date>;
  using Steps = std::function<Dates(Date)>;
  // Wrapped in a one-element vector so that month steps fit the same table as year steps, which
  // can give no date, one or two.
  const Steps next = [](Date d) { return std::vector{NextMonth(d)}; };
  const Steps prev = [](Date d) { return std::vector{PrevMonth(d)}; };
  const Steps nextYear = NextYearSteps;
  const Steps prevYear = PrevYearSteps;
  struct Case {
    const char* name;
    const Steps& step;
    Date from;
    std::optional<Dates> to;  // nullopt: throws
  };
  // A day too large for the target month becomes its last day. A year step from 29 February stops
  // first at 28 February of the same year, hence two dates.
  const Case cases[] = {
      {"31 Jan leap year, next month", next, {2024, 1, 31}, Dates{{2024, 2, 29}}},
      {"31 Jan common year, next month", next, {2023, 1, 31}, Dates{{2023, 2, 28}}},
      {"31 Aug, next month", next, {2023, 8, 31}, Dates{{2023, 9, 30}}},
      {"December, next month", next, {2023, 12, 15}, Dates{{2024, 1, 15}}},
      {"31 Mar leap year, previous month", prev, {2024, 3, 31}, Dates{{2024, 2, 29}}},
      {"31 Mar common year, previous month", prev, {2023, 3, 31}, Dates{{2023, 2, 28}}},
      {"January, previous month", prev, {2024, 1, 10}, Dates{{2023, 12, 10}}},
      {"last month, next month", next, {9999, 12, 1}, std::nullopt},
      {"to last month", next, {9999, 11, 30}, Dates{{9999, 12, 30}}},
      {"first month, previous month", prev, {1, 1, 31}, std::nullopt},
      {"to first month", prev, {1, 2, 28}, Dates{{1, 1, 28}}},
      {"29 Feb, next year", nextYear, {2024, 2, 29}, Dates{{2024, 2, 28}, {2025, 2, 28}}},
      {"29 Feb, previous year", prevYear, {2024, 2, 29}, Dates{{2024, 2, 28}, {2023, 2, 28}}},
      {"28 Feb leap year, next year", nextYear, {2024, 2, 28}, Dates{{2025, 2, 28}}},
      {"plain day, next year", nextYear, {2023, 5, 10}, Dates{{2024, 5, 10}}},
      {"plain day, previous year", prevYear, {2, 3, 3}, Dates{{1, 3, 3}}},
      {"to last year", nextYear, {9998, 12, 31}, Dates{{9999, 12, 31}}},
      {"last year, next year", nextYear, {9999, 1, 1}, std::nullopt},
      {"first year, previous year", prevYear, {1, 6, 15}, Dates{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tests whether a list is expected, not whether it has dates: the step back from year 1
    // expects an empty list and no exception.
    if (c.to) {
      EXPECT_EQ(c.step(c.from), *c.to);
    } else {
      EXPECT_THROW(c.step(c.from), EDateError);
    }
  }
}

}  // namespace
}  // namespace quillo
