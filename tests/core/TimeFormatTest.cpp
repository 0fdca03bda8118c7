/*
 * Checks FormatTime against 12-hour and 24-hour patterns built from regional settings. Each case
 * pairs a settings object with a time and the exact text expected, and the pattern comes from
 * those same settings. Two direct calls then cover seconds and quotes within a pattern.
 */
#include <gtest/gtest.h>

#include "TimeFormat.h"

namespace quillo {
namespace {

TEST(FormatTime, WritesTheShortTimePatternOfTheSettings) {
  RegionalSettings defaults;  // "h:mm AMPM"
  RegionalSettings german;
  german.iTime = 1;
  german.iTLZero = 1;  // "hh:mm"
  german.sTime = ".";
  RegionalSettings markers;
  markers.s1159 = "午前";
  markers.s2359 = "午後";
  struct Case {
    // A reference, so the settings objects must outlive the table.
    const RegionalSettings& settings;
    TimeOfDay time;
    const char* expected;
  };
  const Case cases[] = {
      {defaults, {21, 5, 0}, "9:05 pm"},   {defaults, {0, 0, 0}, "12:00 am"},
      {defaults, {12, 30, 0}, "12:30 pm"}, {defaults, {11, 59, 59}, "11:59 am"},
      {german, {9, 5, 0}, "09.05"},        {german, {0, 7, 0}, "00.07"},
      {german, {23, 59, 0}, "23.59"},      {markers, {13, 1, 0}, "1:01 午後"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTime(c.settings.ShortTimeFormat(), c.time, c.settings), c.expected)
        << c.expected;
  }
  EXPECT_EQ(FormatTime(defaults.LongTimeFormat(), {7, 8, 9}, defaults), "7:08:09 am");
  // Quotes come out as they went in, and the h between them is not replaced by the hour.
  EXPECT_EQ(FormatTime("h 'o''clock'", {7, 8, 9}, defaults), "7 'o''clock'");
}

}  // namespace
}  // namespace quillo
