/*
 * Checks FormatDate by rendering fixed dates through patterns and comparing the text. A
 * parameterized suite runs each row of the pattern table as its own test, and a separate test
 * changes the separator and the names to show that they come from the settings passed in. Both
 * start from DefaultSettings, which builds a fresh object per call, so a change in one test cannot
 * reach another.
 */
#include <gtest/gtest.h>

#include <string>

#include "DateFormat.h"
#include "RowName.h"
#include "StringTable.h"

namespace quillo {
namespace {

// The defaults with the name tables of the string table.
RegionalSettings DefaultSettings() {
  RegionalSettings settings;
  // Relies on the ids of each table being consecutive: entry i is loaded from first + i, so
  // LongMonthNames[6] comes from SLongMonthName1 + 6. Reordering the ids would give wrong names
  // without a compile error.
  auto fill = [](auto& table, StringId first) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      table[i] = LoadStr(static_cast<StringId>(static_cast<std::size_t>(first) + i));
    }
  };
  fill(settings.ShortMonthNames, StringId::SShortMonthName1);
  fill(settings.LongMonthNames, StringId::SLongMonthName1);
  fill(settings.ShortDayNames, StringId::SShortDayName1);
  fill(settings.LongDayNames, StringId::SLongDayName1);
  return settings;
}

constexpr Date kJuly4th1996{1996, 7, 4};  // a Thursday

struct PatternCase {
  const char* pattern;
  Date date;
  const char* text;
};

// A run longer than the longest form is split and its rest starts a new form: "yyyyy" is yyyy then
// y, "1996" and "96". A quote left open runs to the end of the pattern.
const PatternCase kPatterns[] = {
    {"m/d/yy", kJuly4th1996, "7/4/96"},
    {"d", {2024, 11, 9}, "9"},
    {"dd", {2024, 11, 9}, "09"},
    {"ddd", kJuly4th1996, "Thu"},
    {"dddd", kJuly4th1996, "Thursday"},
    {"m", {2024, 11, 9}, "11"},
    {"mm", kJuly4th1996, "07"},
    {"mmm", kJuly4th1996, "Jul"},
    {"mmmm", kJuly4th1996, "July"},
    {"yy", {2000, 1, 1}, "00"},
    {"yyyy", kJuly4th1996, "1996"},
    {"yyyy", {1, 1, 1}, "0001"},
    {"yy", {1, 1, 1}, "01"},
    {"dddd, mmmm d, yyyy", {9999, 12, 31}, "Friday, December 31, 9999"},
    // Either case, mixed within a run.
    {"DDDD MMM YYYY", kJuly4th1996, "Thursday Jul 1996"},
    {"dD/Mm/yY", kJuly4th1996, "04/07/96"},
    // Runs beyond a listed form.
    {"y", kJuly4th1996, "96"},
    {"yyy", kJuly4th1996, "1996"},
    {"yyyyy", kJuly4th1996, "199696"},
    {"ddddd", kJuly4th1996, "Thursday4"},
    {"mmmmmm", kJuly4th1996, "July07"},
    // Quotes copy their text, pattern letters included; either quote kind.
    {"d 'de' mmmm", kJuly4th1996, "4 de July"},
    {"\"day\" d", kJuly4th1996, "day 4"},
    {"'say \"dd\"' d", kJuly4th1996, "say \"dd\" 4"},
    {"\"\"d''", kJuly4th1996, "4"},
    {"d 'mm", kJuly4th1996, "4 mm"},
    // Anything else is copied.
    {"[d]-x.m, Q", kJuly4th1996, "[4]-x.7, Q"},
    {"", kJuly4th1996, ""},
    // UTF-8 passes through whole.
    {"yyyy年m月d日", kJuly4th1996, "1996年7月4日"},
    {"«d» 'é'", kJuly4th1996, "«4» é"},
};

class DateFormatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DateFormatPattern, Letters) {
  EXPECT_EQ(FormatDate(GetParam().pattern, GetParam().date, DefaultSettings()), GetParam().text);
}

// GoogleTest wants unique names of letters, digits and underscores, which patterns are not, so
// RowName gets the row's index as well.
INSTANTIATE_TEST_SUITE_P(Rows, DateFormatPattern, ::testing::ValuesIn(kPatterns),
                         [](const auto& row) { return RowName(row.index, row.param.pattern); });

TEST(DateFormatTest, SeparatorAndNamesComeFromTheSettings) {
  RegionalSettings settings = DefaultSettings();
  settings.sDate = "·";
  // Entries count from 0, with Sunday and January first: Thursday is 4, July is 6.
  settings.LongDayNames[4] = "jeudi";
  settings.ShortDayNames[4] = "jeu.";
  settings.LongMonthNames[6] = "juillet";
  settings.ShortMonthNames[6] = "juil.";
  EXPECT_EQ(FormatDate("dd/mm/yyyy", kJuly4th1996, settings), "04·07·1996");
  EXPECT_EQ(FormatDate("dddd d mmmm", kJuly4th1996, settings), "jeudi 4 juillet");
  EXPECT_EQ(FormatDate("ddd d mmm", kJuly4th1996, settings), "jeu. 4 juil.");
  // A quoted slash is plain text and is not replaced by the separator.
  EXPECT_EQ(FormatDate("'/' d", kJuly4th1996, settings), "/ 4");
}

}  // namespace
}  // namespace quillo
