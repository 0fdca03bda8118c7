/*
 * Checks how regional settings are put together from keys, with made-up values and with real
 * locales. A KeySource answers a key with text or nullopt; ReadRegionalSettings turns the answers
 * into settings, putting defaults where text is missing or unfit, and PosixLocaleKeySource derives
 * the same keys from POSIX locale values. The CompiledLocales tests first build locales into a
 * temporary folder, then fork a child that sets its environment, reads the settings and sends text
 * back through a pipe.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "PosixLocale.h"
#include "RegionalSettings.h"
#include "SalesTax.h"
#include "Utf8.h"

namespace quillo {
namespace {

namespace fs = std::filesystem;

using KeyTable = std::map<std::string, std::string, std::less<>>;

// The table is moved into the closure, so the source owns its keys and may outlive the argument.
// KeyTable's transparent std::less<> lets find take the string_view without building a string.
KeySource TableSource(KeyTable table) {
  return [table = std::move(table)](std::string_view key) -> std::optional<std::string> {
    if (const auto found = table.find(key); found != table.end()) return found->second;
    return std::nullopt;
  };
}

const char* const kAllKeys[] = {"sCurrency", "iCurrency",   "iNegCurr", "sThousand",  "sGrouping",
                                "sDecimal",  "iCurrDigits", "sDate",    "sShortDate", "sLongDate",
                                "sTime",     "s1159",       "s2359",    "iTLZero",    "iTime"};

// Asks for the keys in kAllKeys and no others, so a new key has to be added there to be seen. A
// key without a value gets no entry; comparing the result with an expected table therefore also
// proves which keys are missing.
KeyTable KeysOf(const KeySource& source) {
  KeyTable keys;
  for (const char* key : kAllKeys) {
    if (auto value = source(key)) keys.emplace(key, *value);
  }
  return keys;
}

TEST(RegionalSettingsTest, MissingKeysGiveTheDefaultsAndTheNameTables) {
  const RegionalSettings s = ReadRegionalSettings(TableSource({}));
  EXPECT_EQ(s.sCurrency, "");
  EXPECT_EQ(s.iCurrency, 0);
  EXPECT_EQ(s.iNegCurr, 0);
  EXPECT_EQ(s.sThousand, ",");
  EXPECT_EQ(s.sDecimal, ".");
  EXPECT_EQ(s.iCurrDigits, 2);
  EXPECT_EQ(s.sDate, "/");
  EXPECT_EQ(s.sShortDate, "m/d/yy");
  EXPECT_EQ(s.sLongDate, "mmmm d, yyyy");
  EXPECT_EQ(s.sTime, ":");
  EXPECT_EQ(s.s1159, "am");
  EXPECT_EQ(s.s2359, "pm");
  EXPECT_EQ(s.iTLZero, 0);
  EXPECT_EQ(s.iTime, 0);
  EXPECT_EQ(s.ShortMonthNames.front(), "Jan");
  EXPECT_EQ(s.ShortMonthNames.back(), "Dec");
  EXPECT_EQ(s.LongMonthNames[8], "September");
  EXPECT_EQ(s.ShortDayNames.front(), "Sun");
  EXPECT_EQ(s.LongDayNames.back(), "Saturday");
}

TEST(RegionalSettingsTest, TextKeysAreCutByCodePointsAndInvalidUtf8IsMissing) {
  struct Case {
    const char* key;
    std::string value;
    std::string RegionalSettings::*field;
    std::string expected;
  };
  // The limits show in the results: 7 code points for the currency and the am text, 1 for the
  // separators, 15 for the short date and 31 for the long one. Four euro signs and 123 are 7 code
  // points but 15 bytes, so counting bytes would cut too early. One invalid byte drops the whole
  // value: mmmm\xFF gives the default and not mmmm.
  const Case cases[] = {
      {"sCurrency", "\u20AC", &RegionalSettings::sCurrency, "\u20AC"},
      {"sCurrency", "\u20AC\u20AC\u20AC\u20AC12345", &RegionalSettings::sCurrency,
       "\u20AC\u20AC\u20AC\u20AC123"},
      {"sCurrency", "\xA4", &RegionalSettings::sCurrency, ""},  // Latin-1, not UTF-8
      {"sThousand", "\u202F", &RegionalSettings::sThousand, "\u202F"},
      {"sThousand", "", &RegionalSettings::sThousand, ","},
      {"sThousand", "\xA0", &RegionalSettings::sThousand, ","},
      {"sDecimal", ",.", &RegionalSettings::sDecimal, ","},
      {"sDate", "\u00E9t\u00E9", &RegionalSettings::sDate, "\u00E9"},
      {"sShortDate", "", &RegionalSettings::sShortDate, ""},  // present but empty: empty
      {"sShortDate", "dddd, mmmm d, yyyy", &RegionalSettings::sShortDate, "dddd, mmmm d, y"},
      {"sLongDate", std::string(40, 'd'), &RegionalSettings::sLongDate, std::string(31, 'd')},
      {"sLongDate", "mmmm\xFF", &RegionalSettings::sLongDate, "mmmm d, yyyy"},
      {"s1159", "vormittags", &RegionalSettings::s1159, "vormitt"},
      {"s2359", "\u5348\u5F8C", &RegionalSettings::s2359, "\u5348\u5F8C"},
      // Hindi's nine code points: the seventh carries a virama, so six stay.
      {"s1159", "\u092A\u0942\u0930\u094D\u0935\u093E\u0939\u094D\u0928", &RegionalSettings::s1159,
       "\u092A\u0942\u0930\u094D\u0935\u093E"},
  };
  for (const Case& c : cases) {
    const RegionalSettings s = ReadRegionalSettings(TableSource({{c.key, c.value}}));
    EXPECT_EQ(s.*c.field, c.expected) << c.key << " = " << testing::PrintToString(c.value);
  }
}

// Each separator is cut to its first character, judged, and replaced by its default if unfit;
// equality is looked at last, between the values that result. With sDecimal U+202F and sThousand a
// point, the decimal falls back to a point and so takes the grouping away. With U+00A0 for both,
// the decimal falls back to a point, the two differ, and the grouping stays.
TEST(RegionalSettingsTest, SeparatorsThatMisleadAreMissingAndNeverEqual) {
  struct Case {
    KeyTable keys;
    std::string sThousand, sDecimal;
  };
  const Case cases[] = {
      {{{"sThousand", "\u00A0"}, {"sDecimal", ","}}, "\u00A0", ","},
      {{{"sThousand", " "}, {"sDecimal", ","}}, " ", ","},
      {{{"sThousand", "\u066C"}, {"sDecimal", "\u066B"}}, "\u066C", "\u066B"},
      {{{"sThousand", "'"}, {"sDecimal", "."}}, "'", "."},
      // Digits, signs, exponent letters, marks, controls, format characters.
      {{{"sThousand", "0"}}, ",", "."},
      {{{"sThousand", "\u0663"}}, ",", "."},  // ARABIC-INDIC DIGIT THREE
      {{{"sThousand", "\u200B"}}, ",", "."},
      {{{"sThousand", "\u00AD"}}, ",", "."},
      {{{"sThousand", "\u0301"}}, ",", "."},
      {{{"sThousand", "\t"}}, ",", "."},
      {{{"sThousand", "-"}}, ",", "."},
      {{{"sThousand", "\u2212"}}, ",", "."},  // MINUS SIGN
      {{{"sDecimal", "e"}}, ",", "."},
      {{{"sDecimal", "E"}}, ",", "."},
      {{{"sDecimal", "+"}}, ",", "."},
      {{{"sDecimal", "\u202E"}}, ",", "."},
      {{{"sDecimal", "5,"}}, ",", "."},  // the first character counts
      // A decimal separator may not be a space of any width.
      {{{"sDecimal", " "}}, ",", "."},
      {{{"sDecimal", "\u202F"}, {"sThousand", "."}}, "", "."},
      // Equal separators: no grouping, whichever side was the default.
      {{{"sThousand", ","}, {"sDecimal", ","}}, "", ","},
      {{{"sDecimal", ","}}, "", ","},
      {{{"sThousand", "."}}, "", "."},
      {{{"sThousand", "0"}, {"sDecimal", ","}}, "", ","},
      {{{"sThousand", "\u00A0"}, {"sDecimal", "\u00A0"}}, "\u00A0", "."},
  };
  for (const Case& c : cases) {
    const RegionalSettings s = ReadRegionalSettings(TableSource(c.keys));
    EXPECT_EQ(s.sThousand, c.sThousand) << testing::PrintToString(c.keys);
    EXPECT_EQ(s.sDecimal, c.sDecimal) << testing::PrintToString(c.keys);
  }
}

TEST(RegionalSettingsTest, GroupSizesAreKeptInTheirShortestFormOrGiveTheDefault) {
  EXPECT_EQ(ReadRegionalSettings(TableSource({})).sGrouping, "3;0");
  // A final 0 repeats the size before it, so 3;3;0 says no more than 3;0 and is shortened, while
  // 3;2 without the 0 means something else and stays. Sizes are single digits, and blanks are
  // allowed around the whole value but not within it.
  const std::pair<const char*, const char*> cases[] = {
      {"3;2;0", "3;2;0"},
      {"3", "3"},
      {"3;2", "3;2"},
      {"4;0", "4;0"},
      {"3;3;0", "3;0"},
      {"3;2;2;0", "3;2;0"},
      {" 3;2;0\t", "3;2;0"},
      {"1;0", "1;0"},
      // Not the form: the default.
      {"", "3;0"},
      {"0", "3;0"},
      {"0;0", "3;0"},
      {"3;", "3;0"},
      {";3", "3;0"},
      {"3;0;2", "3;0"},
      {"12;0", "3;0"},
      {"3,2,0", "3;0"},
      {"3; 2", "3;0"},
      {"-3", "3;0"},
      {"3;2;0;0", "3;0"},
      {"1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1", "3;0"},  // 18 sizes
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(ReadRegionalSettings(TableSource({{"sGrouping", value}})).sGrouping, expected)
        << value;
  }
}

TEST(RegionalSettingsTest, ACurrencyWithABidiControlAControlOrALeadingMarkIsMissing) {
  struct Case {
    std::string value, sCurrency;
  };
  // One unfit character drops the whole currency: $ followed by U+200F does not leave the $. The
  // cut to 7 code points comes first, so U+202E in eighth place is gone before the check. U+200B
  // is accepted here though it is refused as a separator.
  const Case cases[] = {
      {"\u062C.\u0645.", "\u062C.\u0645."},
      {"\u200B$", "\u200B$"},  // invisible, but it moves nothing
      {"\u202E$", ""},
      {"$\u200F", ""},
      {"\u2067$\u2069", ""},
      {"\u061C$", ""},
      {"$\t", ""},
      {"\u0085$", ""},
      {"1234567\u202E", "1234567"},  // cut before it could act
      {"\u0338$", ""},               // would strike through the digit before it
      {"\u20DD", ""},
      {"e\u0301", "e\u0301"},  // a mark on a letter of its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRegionalSettings(TableSource({{"sCurrency", c.value}})).sCurrency, c.sCurrency)
        << testing::PrintToString(c.value);
  }
}

// The default of iCurrDigits, 2, differs from the lower bound, 0, so a clamped value can be told
// from a refused one: -3 gives 0 and 12abc gives 2. A number too long for an int is still a number
// and takes the nearest bound, not the default.
TEST(RegionalSettingsTest, IntegerKeysNeedAnIntegerAndAreClamped) {
  struct Case {
    std::string value;
    int expected;  // iCurrDigits, whose default is 2
  };
  const Case cases[] = {
      {"3", 3},
      {" 5\t", 5},
      {"+4", 4},
      {"-3", 0},
      {"-0", 0},
      {"007", 7},
      {"", 2},
      {"-", 2},
      {"12abc", 2},
      {"1.5", 2},
      {"1 2", 2},
      {"0x10", 2},
      {"\uFF13", 2},  // a full-width digit is no digit
      {"99999999999999999999", RegionalSettings::kMaxIntegerValue},
      {"-99999999999999999999", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRegionalSettings(TableSource({{"iCurrDigits", c.value}})).iCurrDigits, c.expected)
        << testing::PrintToString(c.value);
  }
}

TEST(RegionalSettingsTest, TimeFormatsFollowTheClockAndLeadingZero) {
  struct Case {
    int iTLZero, iTime;
    const char* shortFormat;
    const char* longFormat;
  };
  // Any value but 0 switches an option on, as the row with 5 and 7 shows.
  const Case cases[] = {
      {0, 0, "h:mm AMPM", "h:mm:ss AMPM"},
      {1, 0, "hh:mm AMPM", "hh:mm:ss AMPM"},
      {0, 1, "h:mm", "h:mm:ss"},
      {5, 7, "hh:mm", "hh:mm:ss"},
  };
  for (const Case& c : cases) {
    RegionalSettings s;
    s.iTLZero = c.iTLZero;
    s.iTime = c.iTime;
    EXPECT_EQ(s.ShortTimeFormat(), c.shortFormat);
    EXPECT_EQ(s.LongTimeFormat(), c.longFormat);
  }
}

// The search goes key by key: the first source answers sCurrency, and sDecimal, which it lacks,
// comes from the second.
TEST(RegionalSettingsTest, FirstOfAsksSourcesInTurn) {
  const KeySource source =
      FirstOf({TableSource({{"sCurrency", "kr"}}),
               TableSource({{"sCurrency", "$"}, {"sDecimal", ","}}), TableSource({})});
  EXPECT_EQ(source("sCurrency"), "kr");
  EXPECT_EQ(source("sDecimal"), ",");
  EXPECT_EQ(source("sDate"), std::nullopt);
  EXPECT_EQ(FirstOf({})("sDate"), std::nullopt);
}

// Builds the POSIX values of a UTF-8 locale in which nothing is undefined.
PosixLocaleValues UsLikeValues() {
  // t_fmt is %r, which has a meaning only through t_fmt_ampm, so a test of times has to set the
  // two together. Each category names its own codeset, and its strings are read in that one.
  PosixLocaleValues v;
  v.monetaryCodeset = v.numericCodeset = v.timeCodeset = "UTF-8";
  v.currency_symbol = "$";
  v.mon_thousands_sep = ",";
  v.mon_decimal_point = ".";
  v.thousands_sep = ",";
  v.decimal_point = ".";
  v.frac_digits = 2;
  v.p_cs_precedes = 1;
  v.p_sep_by_space = 0;
  v.n_cs_precedes = 1;
  v.n_sep_by_space = 0;
  v.n_sign_posn = 1;
  v.d_fmt = "%m/%d/%Y";
  v.t_fmt = "%r";
  v.t_fmt_ampm = "%I:%M:%S %p";
  v.am_str = "AM";
  v.pm_str = "PM";
  return v;
}

TEST(RegionalSettingsTest, PosixCurrencyPlacement) {
  struct Case {
    int precedes, space, iCurrency;
  };
  // The key is 0 for a symbol in front and 1 for one behind, plus 2 when a space parts them:
  // behind with a space is 1 + 2 = 3. A p_sep_by_space of 2 counts as a space like 1.
  const Case cases[] = {{1, 0, 0}, {0, 0, 1}, {1, 1, 2}, {0, 1, 3}, {0, 2, 3}};
  for (const Case& c : cases) {
    PosixLocaleValues v = UsLikeValues();
    v.p_cs_precedes = c.precedes;
    v.p_sep_by_space = c.space;
    EXPECT_EQ(PosixLocaleKeySource(v)("iCurrency"), std::to_string(c.iCurrency));
  }
}

TEST(RegionalSettingsTest, PosixNegativeCurrencyPattern) {
  struct Case {
    int signPosition;
    // The inner pairs read symbol behind the amount, then symbol in front. Sign position 1 with
    // the symbol in front and no space gives 1; behind with a space it gives 8. Equal numbers in a
    // pair mean that the space makes no difference, as for position 0.
    int iNegCurr[2][2];  // [symbol precedes][space]
  };
  const Case cases[] = {
      {0, {{4, 4}, {0, 0}}}, {1, {{5, 8}, {1, 9}}}, {2, {{7, 7}, {3, 10}}},
      {3, {{6, 6}, {1, 9}}}, {4, {{7, 7}, {2, 2}}},
  };
  for (const Case& c : cases) {
    for (int precedes = 0; precedes < 2; ++precedes) {
      for (int space = 0; space < 2; ++space) {
        PosixLocaleValues v = UsLikeValues();
        v.n_sign_posn = c.signPosition;
        v.n_cs_precedes = precedes;
        v.n_sep_by_space = space;
        EXPECT_EQ(PosixLocaleKeySource(v)("iNegCurr"), std::to_string(c.iNegCurr[precedes][space]))
            << "n_sign_posn " << c.signPosition << " P " << precedes << " S " << space;
      }
    }
  }
}

TEST(RegionalSettingsTest, PosixUndefinedValuesAreMissingKeys) {
  // What the C locale gives: empty strings and CHAR_MAX.
  PosixLocaleValues v;
  v.monetaryCodeset = v.numericCodeset = v.timeCodeset = "ANSI_X3.4-1968";
  v.decimal_point = ".";
  v.d_fmt = "%m/%d/%y";
  v.t_fmt = "%H:%M:%S";
  v.t_fmt_ampm = "%I:%M:%S %p";
  v.am_str = "AM";
  v.pm_str = "PM";
  const KeyTable expected = {
      {"sDecimal", "."}, {"sShortDate", "mm/dd/yy"}, {"sDate", "/"}, {"sLongDate", "mmmm d, yyyy"},
      {"iTime", "1"},    {"iTLZero", "1"},           {"sTime", ":"}, {"s1159", "AM"},
      {"s2359", "PM"},
  };
  EXPECT_EQ(KeysOf(PosixLocaleKeySource(v)), expected);

  // Only the sign position defined: no pattern can be chosen.
  v.n_sign_posn = 1;
  EXPECT_EQ(PosixLocaleKeySource(v)("iNegCurr"), std::nullopt);
  v.n_cs_precedes = 0;  // position 1 without the symbol first still needs S
  EXPECT_EQ(PosixLocaleKeySource(v)("iNegCurr"), std::nullopt);
  v.n_sign_posn = 0;  // ...position 0 does not
  EXPECT_EQ(PosixLocaleKeySource(v)("iNegCurr"), "4");
  // Patterns exist for the positions 0 to 4 only.
  v.n_sign_posn = 5;
  EXPECT_EQ(PosixLocaleKeySource(v)("iNegCurr"), std::nullopt);
}

// Each separator falls back on its own, and text that is invalid in the category's codeset counts
// as undefined. Otherwise a damaged monetary string would hide a usable numeric one.
TEST(RegionalSettingsTest, PosixMonetarySeparatorsFallBackToNumericOnes) {
  PosixLocaleValues v = UsLikeValues();
  v.mon_thousands_sep = "";
  v.mon_decimal_point = "\xA0";  // invalid in a UTF-8 category: as if undefined
  v.thousands_sep = "'";
  v.decimal_point = ",";
  EXPECT_EQ(PosixLocaleKeySource(v)("sThousand"), "'");
  EXPECT_EQ(PosixLocaleKeySource(v)("sDecimal"), ",");
}

TEST(RegionalSettingsTest, PosixGroupSizesBecomeTheGroupingKey) {
  // Each byte of a POSIX grouping is a group size. The end of the string repeats the last size,
  // written as a final ;0, and CHAR_MAX ends the grouping: \3\2 becomes 3;2;0 and \3\x7F becomes
  // 3. The monetary grouping wins where it is defined, even if the numeric one differs.
  const struct {
    const char* monetary;
    const char* numeric;
    std::optional<std::string> sGrouping;
  } cases[] = {
      {"\3", "", "3;0"},
      {"\3\3", "", "3;3;0"},  // ReadRegionalSettings shortens it
      {"\3\2", "\3", "3;2;0"},
      {"\3\x7F", "", "3"},  // CHAR_MAX: no groups after the first
      {"\3\xFF", "", "3"},  // -1, as some C libraries write it
      {"\4", "", "4;0"},
      {"", "\3\2", "3;2;0"},  // undefined for money: the numeric grouping
      {"\x7F", "\3\2", "3;2;0"},
      {"", "", std::nullopt},  // C and POSIX
      {"\x7F", "", std::nullopt},
      {"\x0C", "", std::nullopt},  // a group of 12 has no key form
  };
  for (const auto& c : cases) {
    PosixLocaleValues v = UsLikeValues();
    v.mon_grouping = c.monetary;
    v.grouping = c.numeric;
    EXPECT_EQ(PosixLocaleKeySource(v)("sGrouping"), c.sGrouping)
        << testing::PrintToString(c.monetary) << " / " << testing::PrintToString(c.numeric);
  }
}

TEST(RegionalSettingsTest, PosixStringsAreConvertedFromTheirCategorysCodeset) {
  PosixLocaleValues v = UsLikeValues();
  v.monetaryCodeset = "ISO-8859-15";
  v.currency_symbol = "\xA4";  // the euro sign there
  v.mon_thousands_sep = "\xA0";
  v.numericCodeset = "KOI8-R";
  // With the monetary mark undefined, sDecimal comes from decimal_point and must be converted from
  // KOI8-R, where \xC2 is U+0431. Taken for the monetary ISO-8859-15 it would be U+00C2.
  v.mon_decimal_point = "";
  v.decimal_point = "\xC2";  // a letter in KOI8-R; converted, it is no longer one byte
  v.timeCodeset = "EUC-JP";
  v.d_fmt = "%Y\xC7\xAF%m\xB7\xEE%d\xC6\xFC";
  v.am_str = "\xB8\xE1\xC1\xB0";
  v.pm_str = "\xB8\xE1\xB8";  // ends in a cut two-byte sequence
  const KeySource source = PosixLocaleKeySource(v);
  EXPECT_EQ(source("sCurrency"), "\u20AC");
  EXPECT_EQ(source("sThousand"), "\u00A0");
  EXPECT_EQ(source("sDecimal"), "\u0431");
  EXPECT_EQ(source("sShortDate"), "yyyy\u5E74mm\u6708dd\u65E5");
  EXPECT_EQ(source("sDate"), "\u5E74");
  EXPECT_EQ(source("s1159"), "\u5348\u524D");
  // The first character is whole, but the cut second one makes the entire text missing.
  EXPECT_EQ(source("s2359"), std::nullopt);

  // A codeset iconv does not know, or none (the category was not loaded).
  v.monetaryCodeset = "NO-SUCH-CODESET";
  v.numericCodeset = "";
  EXPECT_EQ(PosixLocaleKeySource(v)("sCurrency"), std::nullopt);
  EXPECT_EQ(PosixLocaleKeySource(v)("sDecimal"), std::nullopt);
}

TEST(RegionalSettingsTest, PosixDateFormatsBecomeDatePatterns) {
  struct Case {
    const char* d_fmt;
    std::optional<std::string> shortDate, separator, longDate;
  };
  // Flags decide the padding: %-d and %e give d, %0e gives dd. sDate is the text between the first
  // two of day, month and year, so a weekday does not count: in %A, %h %e it is the blank alone,
  // without the comma. sLongDate depends on the order of the three, month first giving mmmm d,
  // yyyy, and is missing when one of them is, as in %d%%%m.
  const Case cases[] = {
      {"%m/%d/%Y", "mm/dd/yyyy", "/", "mmmm d, yyyy"},
      {"%d.%m.%Y", "dd.mm.yyyy", ".", "d mmmm yyyy"},
      {"%Y-%m-%d", "yyyy-mm-dd", "-", "yyyy mmmm d"},
      {"%Y\u5E74%m\u6708%d\u65E5", "yyyy\u5E74mm\u6708dd\u65E5", "\u5E74", "yyyy mmmm d"},
      {"%D", "mm/dd/yy", "/", "mmmm d, yyyy"},
      {"%F", "yyyy-mm-dd", "-", "yyyy mmmm d"},
      {"%-d/%-m/%y", "d/m/yy", "/", "d mmmm yyyy"},
      {"%e %b %Y", "d mmm yyyy", " ", "d mmmm yyyy"},
      {"%0e.%_m.%y", "dd.m.yy", ".", "d mmmm yyyy"},
      {"%a %d %B", "ddd dd mmmm", " ", std::nullopt},
      {"%A, %h %e", "dddd, mmm d", " ", std::nullopt},
      {"%d%%%m", "dd%mm", "%", std::nullopt},
      {"%d de %m", "dd' de 'mm", " de ", std::nullopt},  // letters of the pattern are quoted
      {"%d'%m", "dd\"'\"mm", "'", std::nullopt},
      {"%d%m%Y", "ddmmyyyy", std::nullopt, "d mmmm yyyy"},
      {"%d", "dd", std::nullopt, std::nullopt},
      {"date", "'date'", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    PosixLocaleValues v = UsLikeValues();
    v.d_fmt = c.d_fmt;
    const KeySource source = PosixLocaleKeySource(v);
    EXPECT_EQ(source("sShortDate"), c.shortDate) << c.d_fmt;
    EXPECT_EQ(source("sDate"), c.separator) << c.d_fmt;
    EXPECT_EQ(source("sLongDate"), c.longDate) << c.d_fmt;
  }
}

TEST(RegionalSettingsTest, PosixDateFormatsNoPatternCanExpressAreMissing) {
  // A pattern cannot part neighbouring fields of the same letter: %e%d would become ddd, which
  // reads as a weekday, whereas %d%m is clear. Text holding both kinds of quotes cannot be quoted.
  // A pattern that is too long is not cut but given up, and the long date goes with it.
  const char* const formats[] = {
      "",
      "%x",
      "%Ey",
      "%Od",
      "%10d",
      "%d %",
      "%-Y",
      "%^b",
      "%H:%M",
      "%d%n%m",
      "%-D",
      "%a%d",
      "%e%d",
      "%d'\"%m",
      "%A %d %B %Y",  // "dddd dd mmmm yyyy", 17 characters, longer than sShortDate may be
  };
  for (const char* format : formats) {
    PosixLocaleValues v = UsLikeValues();
    v.d_fmt = format;
    const KeySource source = PosixLocaleKeySource(v);
    EXPECT_EQ(source("sShortDate"), std::nullopt) << format;
    EXPECT_EQ(source("sDate"), std::nullopt) << format;
    EXPECT_EQ(source("sLongDate"), std::nullopt) << format;
  }
}

TEST(RegionalSettingsTest, PosixTimeFormatsGiveClockLeadingZeroAndSeparator) {
  struct Case {
    const char* t_fmt;
    const char* t_fmt_ampm;
    std::optional<std::string> iTime, iTLZero, sTime;
  };
  const Case cases[] = {
      {"%r", "%I:%M:%S %p", "0", "1", ":"},
      {"%T", "", "1", "1", ":"},
      {"%R", "", "1", "1", ":"},
      {"%k.%M", "", "1", "0", "."},
      {"%0k.%M", "", "1", "1", "."},
      {"%-H:%M", "", "1", "0", ":"},
      {"%l:%M %p", "", "0", "0", ":"},
      {"%_I:%M", "", "0", "0", ":"},
      {"%r", "%l:%M:%S %P %Z", "0", "0", ":"},
      {"%H\u6642%M\u5206", "", "1", "1", "\u6642"},
      {"%H%M", "", "1", "1", std::nullopt},
      {"%p %I", "", "0", "1", std::nullopt},
      {"%r", "", std::nullopt, std::nullopt, std::nullopt},  // %r with nothing to expand
      {"%r", "%r", std::nullopt, std::nullopt, std::nullopt},
      {"%M:%S", "", std::nullopt, std::nullopt, std::nullopt},
      {"%EX", "", std::nullopt, std::nullopt, std::nullopt},
      {"", "%I:%M", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    PosixLocaleValues v = UsLikeValues();
    v.t_fmt = c.t_fmt;
    v.t_fmt_ampm = c.t_fmt_ampm;
    const KeySource source = PosixLocaleKeySource(v);
    EXPECT_EQ(source("iTime"), c.iTime) << c.t_fmt << " / " << c.t_fmt_ampm;
    EXPECT_EQ(source("iTLZero"), c.iTLZero) << c.t_fmt << " / " << c.t_fmt_ampm;
    EXPECT_EQ(source("sTime"), c.sTime) << c.t_fmt << " / " << c.t_fmt_ampm;
  }
}

// A temporary folder of locales compiled from the system's locale sources,
// so tests can read real locales without installing any.
class CompiledLocales : public testing::Test {
 protected:
  // A skip here keeps the test body from running: a system without localedef or its sources says
  // nothing about the code under test.
  void SetUp() override {
    if (std::system("command -v localedef >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "localedef is not installed";
    if (!fs::exists("/usr/share/i18n/locales/en_US"))
      GTEST_SKIP() << "no locale sources (package locales)";
    std::string name = (fs::temp_directory_path() / "quillo-locales-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so folder_ is set afterwards, and only when
    // the folder exists.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  // Runs after a skip as well, when folder_ is still empty and there is nothing to delete. The
  // error_code overload keeps a failed removal from throwing.
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }

  // The output folder is named input.charmap, and that is the name to ask for in LC_ALL: en_US
  // with UTF-8 becomes en_US.UTF-8.
  void Compile(const std::string& input, const std::string& charmap) {
    const std::string command = "localedef -i " + input + " -f " + charmap + " '" + folder_ + "/" +
                                input + "." + charmap + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Compiles each locale (source, charmap, name) at once, side by side.
  void CompileAll(const std::vector<std::array<std::string, 3>>& locales) {
    // Each localedef runs in a background subshell that prints the locale's name if it fails. As
    // localedef's own output is thrown away, the pipe carries failed names alone, and an empty
    // text means that all succeeded.
    std::string script;
    for (const auto& [input, charmap, name] : locales) {
      script += "(localedef -i " + input + " -f " + charmap + " '" + folder_ + "/" + name +
                "' >/dev/null 2>&1 || echo " + name + ") & ";
    }
    script += "wait";
    FILE* const output = popen(script.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string failed;
    char buffer[256];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, output)) > 0;)
      failed.append(buffer, got);
    pclose(output);
    ASSERT_EQ(failed, "") << "localedef failed";
  }

  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Runs produce in a child process whose environment has LOCPATH set to the
  // compiled locales, no locale variables but those given, and no
  // QUILLO_INTL, and gives back what it printed; this process's environment
  // and locale stay untouched.
  std::string InChildWithEnvironment(const Environment& environment,
                                     const std::function<std::string()>& produce) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    // The child gets a copy of this process's memory, so produce can use what it captured, but
    // changes it makes there are lost. Results must be in the text it returns; an expectation that
    // fails inside it would not be counted here.
    const pid_t child = fork();
    if (child == 0) {
      close(pipeFds[0]);
      setenv("LOCPATH", folder_.c_str(), 1);
      for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC",
                               "LC_MONETARY", "LC_TIME", "LC_MESSAGES", "QUILLO_INTL"}) {
        unsetenv(name);
      }
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      const std::string text = produce();
      const bool written =
          write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
      // A return would run the rest of the test a second time in the child, and exit would run
      // handlers and flush buffers copied from the parent. The status tells the parent whether the
      // whole text was written.
      _exit(written ? 0 : 1);
    }
    // The parent has to close its own copy of the writing end, or read would not report the end of
    // the data and the loop would hang.
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, got);
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after reading: a child whose text is larger than the pipe holds blocks until
    // it is read, and waiting first would leave both stuck.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
  }

  // As InChildWithEnvironment, with LC_ALL set to locale and QUILLO_INTL to
  // intlPath.
  std::string InChild(const std::string& locale, const std::function<std::string()>& produce,
                      const std::string& intlPath = "") {
    return InChildWithEnvironment({{"LC_ALL", locale}, {"QUILLO_INTL", intlPath}}, produce);
  }

  // Sends the keys as lines of key, tab and value. The split is at the first tab, so a value may
  // hold tabs, but a line break in one would be read as another entry.
  KeyTable PosixKeys(const std::string& locale) {
    const std::string text = InChild(locale, [] {
      std::string lines;
      for (const auto& [key, value] : KeysOf(PosixLocaleKeySource()))
        lines += key + "\t" + value + "\n";
      return lines;
    });
    KeyTable keys;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t');
      keys.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return keys;
  }

  // Empty until mkdtemp has succeeded, which TearDown relies on. It holds the compiled locales and
  // the intl files that tests write.
  std::string folder_;
};

TEST_F(CompiledLocales, UnitedStatesEnglish) {
  Compile("en_US", "UTF-8");
  // The grouping is 3;3;0 because these are the raw keys; ReadRegionalSettings would shorten it to
  // 3;0.
  const KeyTable expected = {
      {"sCurrency", "$"},     {"iCurrency", "0"},
      {"iNegCurr", "1"},      {"sThousand", ","},
      {"sGrouping", "3;3;0"}, {"sDecimal", "."},
      {"iCurrDigits", "2"},   {"sShortDate", "mm/dd/yyyy"},
      {"sDate", "/"},         {"sLongDate", "mmmm d, yyyy"},
      {"iTime", "0"},         {"iTLZero", "1"},
      {"sTime", ":"},         {"s1159", "AM"},
      {"s2359", "PM"},
  };
  EXPECT_EQ(PosixKeys("en_US.UTF-8"), expected);
}

TEST_F(CompiledLocales, FrenchOfFrance) {
  Compile("fr_FR", "UTF-8");
  // The table has no s1159 and s2359, so both must be missing for this locale; the settings then
  // take am and pm from the defaults.
  const KeyTable expected = {
      {"sCurrency", "\u20AC"},  // €
      {"iCurrency", "3"},       // "* $"
      {"iNegCurr", "8"},        // "-* $"
      {"sThousand", "\u202F"},  // U+202F narrow no-break space
      {"sGrouping", "3;0"},    {"sDecimal", ","},
      {"iCurrDigits", "2"},    {"sShortDate", "dd/mm/yyyy"},
      {"sDate", "/"},          {"sLongDate", "d mmmm yyyy"},
      {"iTime", "1"},          {"iTLZero", "1"},
      {"sTime", ":"},
  };
  EXPECT_EQ(PosixKeys("fr_FR.UTF-8"), expected);
}

// Latin-1 has neither the euro sign nor U+202F, so this build of fr_FR carries EUR and a plain
// no-break space instead. That space is the single byte \xA0, which is not valid UTF-8 until it is
// converted.
TEST_F(CompiledLocales, ALatin1LocaleInjectsNoInvalidBytes) {
  Compile("fr_FR", "ISO-8859-1");
  const KeyTable keys = PosixKeys("fr_FR.ISO-8859-1");
  EXPECT_EQ(keys.at("sThousand"), "\u00A0");  // the Latin-1 no-break space, converted
  EXPECT_EQ(keys.at("sCurrency"), "EUR");
  EXPECT_EQ(keys.at("sDecimal"), ",");
  for (const auto& [key, value] : keys) EXPECT_TRUE(IsValidUtf8(value)) << key;
}

TEST_F(CompiledLocales, ALocaleThatCannotBeLoadedGivesNoKeys) {
  // No such locale was compiled, so loading fails. The result is no keys at all, not the values of
  // the C locale.
  EXPECT_EQ(PosixKeys("xx_XX.UTF-8"), KeyTable{});
}

TEST_F(CompiledLocales, SystemSettingsTakeTheIniFileFirstThenTheLocale) {
  Compile("fr_FR", "UTF-8");
  const std::string intl = folder_ + "/intl.ini";
  // CHF replaces the locale's currency, while the decimal comma and the date, which the file
  // lacks, still come from fr_FR. abc is no integer; the 2 in the results is both the default and
  // the locale's own number.
  std::ofstream(intl) << "[intl]\nsCurrency=CHF\niCurrDigits=abc\n";
  const auto describe = [](const RegionalSettings& s) {
    return s.sCurrency + "|" + std::to_string(s.iCurrDigits) + "|" + s.sDecimal + "|" +
           s.sShortDate;
  };
  // QUILLO_INTL names the file; else the path the caller gives.
  EXPECT_EQ(InChild(
                "fr_FR.UTF-8", [&] { return describe(ReadSystemRegionalSettings("/nonexistent")); },
                intl),
            "CHF|2|,|dd/mm/yyyy");
  EXPECT_EQ(InChild("fr_FR.UTF-8", [&] { return describe(ReadSystemRegionalSettings(intl)); }),
            "CHF|2|,|dd/mm/yyyy");
  EXPECT_EQ(
      InChild("fr_FR.UTF-8", [&] { return describe(ReadSystemRegionalSettings("/nonexistent")); }),
      "\u20AC|2|,|dd/mm/yyyy");
}

// Locales as a user starts the program under them: the settings read and
// the tax and total of 1000 at 6 %.
// The Indian subcontinent's locales group by three, then by two; C and an
// intl file without sGrouping keep groups of three.
TEST_F(CompiledLocales, GroupSizesComeFromTheLocale) {
  // A fatal failure in a helper leaves only the helper; the macro ends the test too, before
  // locales that were not built are read.
  ASSERT_NO_FATAL_FAILURE(CompileAll({
      {"en_IN", "UTF-8", "en_IN.UTF-8"},
      {"hi_IN", "UTF-8", "hi_IN.UTF-8"},
      {"ta_IN", "UTF-8", "ta_IN.UTF-8"},
      {"en_US", "UTF-8", "en_US.UTF-8"},
  }));
  const std::string threes = folder_ + "/threes.ini";
  // A grouping in the file wins over the 3;2;0 of en_IN and gives 1,336,419.75, while the second
  // file, with just a currency, leaves the locale's grouping in place: Rs13,36,419.75.
  std::ofstream(threes) << "[intl]\nsGrouping=3;0\n";
  const std::string noGrouping = folder_ + "/currency.ini";
  std::ofstream(noGrouping) << "[intl]\nsCurrency=Rs\n";
  const struct {
    std::string locale, intlPath, total;
  } cases[] = {
      {"en_IN.UTF-8", "", "\u20B913,36,419.75"},
      {"hi_IN.UTF-8", "", "\u20B913,36,419.75"},
      {"ta_IN.UTF-8", "", "\u20B913,36,419.75"},
      {"en_IN.UTF-8", threes, "\u20B91,336,419.75"},
      {"en_IN.UTF-8", noGrouping, "Rs13,36,419.75"},
      {"en_US.UTF-8", "", "$1,336,419.75"},
      {"C", "", "1,336,419.75"},
      {"C", noGrouping, "Rs1,336,419.75"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InChild(
                  c.locale,
                  [] {
                    // 8.25 % of 1234567.89 is 101851.850925, and the expected total, 1336419.75,
                    // is the amount plus 101851.86: the part of a cent counts as a whole one.
                    // Below 100,000 the groupings 3;0 and 3;2;0 give the same text, so a small
                    // amount would prove nothing.
                    return ComputeTaxAndTotal("1234567.89", "8.25",
                                              ReadSystemRegionalSettings("/nonexistent"))
                        .total;
                  },
                  c.intlPath),
              c.total)
        << c.locale << " " << c.intlPath;
  }
}

TEST_F(CompiledLocales, RealLocalesGiveTheirSettingsAndResults) {
  ASSERT_NO_FATAL_FAILURE(CompileAll({
      {"en_US", "UTF-8", "en_US.UTF-8"},
      {"sv_SE", "ISO-8859-1", "sv_SE.ISO-8859-1"},
      {"fr_FR", "ISO-8859-1", "fr_FR.ISO-8859-1"},
      {"ru_RU", "KOI8-R", "ru_RU.KOI8-R"},
      {"ru_RU", "CP1251", "ru_RU.CP1251"},
      {"uk_UA", "KOI8-U", "uk_UA.KOI8-U"},
      {"de_DE@euro", "ISO-8859-15", "de_DE.ISO-8859-15@euro"},
      {"ja_JP", "EUC-JP", "ja_JP.EUC-JP"},
      {"pl_PL", "ISO-8859-2", "pl_PL.ISO-8859-2"},
      {"ar_EG", "UTF-8", "ar_EG.UTF-8"},
      {"de_DE", "UTF-8", "de_DE.UTF-8"},
  }));
  const std::string intl = folder_ + "/intl.ini";
  // A byte-order mark before the section, a zero-width space as grouping.
  std::ofstream(intl) << "\xEF\xBB\xBF[intl]\r\nsCurrency=EUR\r\nsThousand=\u200B\r\n";

  // The fields a user sees, in this order.
  using Shown = std::vector<std::string>;
  // Fields are compared by position, so this order has to match that of expected below.
  const auto show = [](const RegionalSettings& s, const TaxAndTotal& result) {
    return Shown{s.sCurrency,
                 std::to_string(s.iCurrency),
                 std::to_string(s.iNegCurr),
                 s.sThousand,
                 s.sDecimal,
                 std::to_string(s.iCurrDigits),
                 s.sShortDate,
                 s.s1159,
                 result.tax,
                 result.total};
  };
  struct Case {
    Environment environment;
    std::string intlPath;
    // sCurrency, iCurrency, iNegCurr, sThousand, sDecimal, iCurrDigits,
    // sShortDate, s1159, then the tax and total of 1000 at 6 %.
    Shown expected;
  };
  const std::string nbsp = "\u00A0";
  // Categories load separately: a bad LC_TIME gives the default date while money stays German, and
  // a bad LC_MONETARY loses the currency but takes its separators from the numeric category. In
  // the last row the file's sThousand is found first, so the locale's point is not used, and
  // 1060,00 has no grouping.
  const Case cases[] = {
      {{{"LC_ALL", "en_US.UTF-8"}},
       "",
       {"$", "0", "1", ",", ".", "2", "mm/dd/yyyy", "AM", "$60.00", "$1,060.00"}},
      // 8-bit codesets: the no-break space and the currency, converted.
      {{{"LC_ALL", "sv_SE.ISO-8859-1"}},
       "",
       {"kr", "3", "8", nbsp, ",", "2", "yyyy-mm-dd", "am", "60,00 kr", "1" + nbsp + "060,00 kr"}},
      {{{"LC_ALL", "fr_FR.ISO-8859-1"}},
       "",
       {"EUR", "3", "8", nbsp, ",", "2", "dd/mm/yyyy", "am", "60,00 EUR",
        "1" + nbsp + "060,00 EUR"}},
      {{{"LC_ALL", "ru_RU.KOI8-R"}},
       "",
       {"\u0440\u0443\u0431", "3", "8", nbsp, ",", "2", "dd.mm.yyyy", "am",
        "60,00 \u0440\u0443\u0431", "1" + nbsp + "060,00 \u0440\u0443\u0431"}},
      {{{"LC_ALL", "ru_RU.CP1251"}},
       "",
       {"\u0440\u0443\u0431", "3", "8", nbsp, ",", "2", "dd.mm.yyyy", "am",
        "60,00 \u0440\u0443\u0431", "1" + nbsp + "060,00 \u0440\u0443\u0431"}},
      {{{"LC_ALL", "uk_UA.KOI8-U"}},
       "",
       {"\u0433\u0440\u043D.", "3", "8", nbsp, ",", "2", "dd.mm.yy", "am",
        "60,00 \u0433\u0440\u043D.", "1" + nbsp + "060,00 \u0433\u0440\u043D."}},
      {{{"LC_ALL", "de_DE.ISO-8859-15@euro"}},
       "",
       {"\u20AC", "3", "8", ".", ",", "2", "dd.mm.yyyy", "am", "60,00 \u20AC", "1.060,00 \u20AC"}},
      {{{"LC_ALL", "ja_JP.EUC-JP"}},
       "",
       {"\uFFE5", "0", "2", ",", ".", "0", "yyyy\u5E74mm\u6708dd\u65E5", "\u5348\u524D", "\uFFE560",
        "\uFFE51,060"}},
      {{{"LC_ALL", "pl_PL.ISO-8859-2"}},
       "",
       {"z\u0142", "3", "8", nbsp, ",", "2", "dd.mm.yyyy", "am", "60,00 z\u0142",
        "1" + nbsp + "060,00 z\u0142"}},
      // Three decimals: no trace of the addend.
      {{{"LC_ALL", "ar_EG.UTF-8"}},
       "",
       {"\u062C.\u0645.", "2", "10", ",", ".", "3", "dd mmm, yyyy", "\u0635",
        "\u062C.\u0645. 60.000", "\u062C.\u0645. 1,060.000"}},
      // A category that cannot be loaded falls back alone.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "xx_XX"}},
       "",
       {"\u20AC", "3", "8", ".", ",", "2", "m/d/yy", "am", "60,00 \u20AC", "1.060,00 \u20AC"}},
      {{{"LANG", "fr_FR.ISO-8859-1"}, {"LC_MONETARY", "xx_XX.UTF-8"}},
       "",
       {"", "0", "0", nbsp, ",", "2", "dd/mm/yyyy", "am", "60,00", "1" + nbsp + "060,00"}},
      {{{"LC_ALL", "xx_XX"}},
       "",
       {"", "0", "0", ",", ".", "2", "m/d/yy", "am", "60.00", "1,060.00"}},
      // The intl file's first section behind a byte-order mark; its
      // zero-width grouping is missing, and the default "," would equal ",".
      {{{"LANG", "de_DE.UTF-8"}},
       intl,
       {"EUR", "3", "8", "", ",", "2", "dd.mm.yyyy", "am", "60,00 EUR", "1060,00 EUR"}},
  };
  for (const Case& c : cases) {
    const std::string text = InChildWithEnvironment(c.environment, [&] {
      const RegionalSettings s = ReadSystemRegionalSettings(c.intlPath);
      std::string lines;
      for (const std::string& field : show(s, ComputeTaxAndTotal("1000", "6", s)))
        lines += field + "\n";
      return lines;
    });
    Shown shown;
    std::istringstream in(text);
    // getline gives an empty line as an empty field, so a setting without text keeps its place and
    // the fields after it do not shift.
    for (std::string line; std::getline(in, line);) shown.push_back(line);
    EXPECT_EQ(shown, c.expected) << testing::PrintToString(c.environment);
  }
}

}  // namespace
}  // namespace quillo
