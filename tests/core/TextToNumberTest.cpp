#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "Errors.h"
#include "ExtendedBits.h"
#include "RowName.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

using namespace std::string_literals;

struct ReadCase {
  std::string text;
  long double expected;
};

const ReadCase kAcceptedForms[] = {
    {"100", 100},
    {" 1e3 ", 1000},
    {"1E3", 1000},
    {"+5", 5},
    {"  -2.25  ", -2.25L},
    {".5", 0.5L},
    {"1.", 1},
    {"1.e2", 100},
    {"-0.5e1", -5},
    {".", 0},
    {"-.", -0.0L},
    {".e5", 0},
    {"-0", -0.0L},
    {"1e", 1},
    {"1e+", 1},
    {"1e-", 1},
    {"1e-2", 0xA3D70A3D70A3D70Ap-70L},     // the extended value nearest 0.01
    {"0.0049", 0xA0902DE00D1B7176p-71L},   // the extended value nearest 0.0049
    {"12e0000000000000000000003", 12000},  // leading exponent zeros add nothing
    {std::string(63, '0') + "5", 5},
    {std::string(1'000'000, '0') + "5", 5},
    {"0e4999", 0},
    {"0." + std::string(1'000'000, '0') + "1", 0},
};

class TextToNumberReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberReads, TheAcceptedForms) {
  EXPECT_EQ(BitsOf(TextToNumber(GetParam().text, ".")), BitsOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, TextToNumberReads, ::testing::ValuesIn(kAcceptedForms),
                         [](const auto& row) { return RowName(row.index, row.param.text); });

TEST(TextToNumber, AcceptsMultiByteAndOtherSeparators) {
  EXPECT_EQ(TextToNumber("1,5", ","), 1.5L);
  EXPECT_EQ(TextToNumber("1\u066B25", "\u066B"), 1.25L);  // ARABIC DECIMAL SEPARATOR
  EXPECT_EQ(TextToNumber("-\u066B", "\u066B"), 0.0L);
  EXPECT_EQ(TextToNumber("7", ""), 7.0L);
  for (const auto& [text, separator] : {std::pair{"1.5"s, ","s},
                                        {"1\xD9"s, "\u066B"s},
                                        {"1\u066B\xD9"s, "\u066B"s},
                                        {""s, ""s},
                                        {"."s, ""s}}) {
    EXPECT_THROW(TextToNumber(text, separator), EConvertError) << text;
  }
}

TEST(TextToNumber, FailsWithTheWholeTextInTheMessage) {
  const std::string texts[] = {
      "",
      " ",
      "+",
      "-",
      "+-1",
      "--1",
      "e5",
      "E5",
      "-e5",
      "inf",
      "nan",
      "1,000",
      "1\t",
      "\t1",
      "1\n",
      "1\0"s,
      "1 2",
      "1..2",
      "1e5e",
      "1e1.5",
      "0x10",
      "1e5000",
      "1" + std::string(62, ' ') + "x",
      "\u0661",    // ARABIC-INDIC DIGIT ONE
      "\uFF11",    // FULLWIDTH DIGIT ONE
      "1\u0301",   // a digit with COMBINING ACUTE ACCENT
      "\u200F1",   // RIGHT-TO-LEFT MARK before a digit
      "6\uFFFD",   // what a window makes of a byte that is not UTF-8
      "1\u00A0",   // NO-BREAK SPACE
      "\xFF\xFE",  // not UTF-8 at all
      "1e4999",    // overflows the extended range
      "1" + std::string(5000, '0'),
      "1" + std::string(1'000'000, '0'),
      "1" + std::string(1'000'000, ' ') + "x",
  };
  for (const auto& text : texts) {
    try {
      TextToNumber(text, ".");
      ADD_FAILURE() << "accepted '" << text.substr(0, 40) << "'";
    } catch (const EConvertError& error) {
      const std::string message = "'" + text + "' is not a valid floating point value";
      EXPECT_EQ(error.what(), std::string(message.c_str()));  // what() ends at a NUL
    }
  }
}

TEST(TextToNumber, LargeExponentsStayInRangeOrFail) {
  const long double thousandth = TextToNumber("1e999", ".");
  EXPECT_TRUE(std::isfinite(thousandth));
  EXPECT_NEAR(thousandth / std::strtold("1e999", nullptr), 1.0L, 1e-17L);

  // A divisor above 10^4932 is applied in steps, so the quotient keeps its size.
  const long double tiny = TextToNumber("0.1" + std::string(4100, '0') + "e-900", ".");
  EXPECT_NEAR(tiny / std::strtold("1e-901", nullptr), 1.0L, 1e-13L);
  EXPECT_EQ(TextToNumber("1e-4999", "."), 0.0L);
}

// Up to 19 digits with a power within -27..27 the value is the nearest one,
// which glibc's strtold gives independently.
TEST(TextToNumber, IsNearestForShortTextsAndSmallPowers) {
  std::mt19937_64 random(20240517);
  for (int n = 0; n < 20000; ++n) {
    const int digitCount = std::uniform_int_distribution<int>(1, 19)(random);
    std::string digits;
    for (int i = 0; i < digitCount; ++i) {
      digits += static_cast<char>('0' + random() % 10);
    }
    const int fractionDigits = std::uniform_int_distribution<int>(0, digitCount)(random);
    const int power = std::uniform_int_distribution<int>(-27, 27)(random);
    const std::string mantissa = digits.substr(0, digitCount - fractionDigits) + "." +
                                 digits.substr(digitCount - fractionDigits);
    const std::string text = mantissa + "e" + std::to_string(power + fractionDigits);
    EXPECT_EQ(BitsOf(TextToNumber(text, ".")), BitsOf(std::strtold(text.c_str(), nullptr))) << text;
  }
}

}  // namespace
}  // namespace quillo
