/*
 * Checks how an extended value becomes money text: it is rounded to 18 significant digits, then to
 * the currency's decimals, then grouped and placed in a currency template, or written with an
 * exponent from 10^18 on. Fixed tables pin the single rules. Random values are then compared with
 * two models built on printf, PrintfDigits for the 18 digits and PrintfMoneyText for the finished
 * text. RandomMagnitude feeds both comparisons, and FrequentKind and AnyKind choose its mix of
 * values from the loop counter.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "DecimalDigits.h"
#include "DollarSettings.h"
#include "Errors.h"
#include "ExtendedBits.h"
#include "MoneyText.h"
#include "RowName.h"

namespace quillo {
namespace {

// The value is extended, so fractional literals carry an L; as doubles they would have lost digits
// before the call.
struct MoneyCase {
  long double value;
  const char* expected;
};

// The two roundings treat ties differently: the one to 18 digits goes to even, the one at the
// cents away from zero. 0.125 is exact in binary and so a true tie at the cents, while
// 123456789012345678.5 has 19 digits and is already settled by the first rounding.
const MoneyCase kRoundings[] = {
    {8.2549L, "$8.25"},
    {1060, "$1,060.00"},
    {-10.8249L, "($10.82)"},
    {0, "$0.00"},
    {-0.0L, "$0.00"},
    {-0.001L, "$0.00"},  // rounds to zero, which is not negative
    {0.125L, "$0.13"},   // half up, not to even
    {-0.125L, "($0.13)"},
    {0.005L - 0x1p-68L, "$0.01"},  // 0.00499999999999999999|66 is 0.005 at 18 digits
    {0.005L - 0x1p-60L, "$0.00"},  // 0.00499999999999999913 stays below the half
    {9.995L, "$10.00"},
    {999.999L, "$1,000.00"},
    {123456, "$123,456.00"},
    {1234567, "$1,234,567.00"},
    {999999999999999999.0L, "$999,999,999,999,999,999.00"},
    {123456789012345678.5L, "$123,456,789,012,345,678.00"},  // a tie, kept even
    {123456789012345677.5L, "$123,456,789,012,345,678.00"},  // a tie, up to even
    {123456789012345678.75L, "$123,456,789,012,345,679.00"},
    {std::numeric_limits<long double>::denorm_min(), "$0.00"},
    {1e-19L, "$0.00"},
};

// Rounded to 18 significant digits, then half up at the cents.
class MoneyTextRounds : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextRounds, ToEighteenDigitsThenHalfUpAtTheCents) {
  EXPECT_EQ(MoneyText(GetParam().value, DollarSettings()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MoneyTextRounds, ::testing::ValuesIn(kRoundings),
                         [](const auto& row) { return RowName(row.index, row.param.expected); });

TEST(MoneyText, WritesTenToThe18AndMoreInTheGeneralForm) {
  // The form is chosen after the rounding to 18 digits, not by the value itself, which is why a
  // value just below 10^18 can come out as 1E18.
  const MoneyCase cases[] = {
      {1e18L, "1E18"},
      {999999999999999999.5L, "1E18"},  // the 18-digit tie rounds up to 10^18
      {1e20L, "1E20"},
      {-1e20L, "-1E20"},
      {1e20L + 1e10L, "1.0000000001E20"},
      {1.5e25L, "1.5E25"},
      {LDBL_MAX, "1.18973149535723177E4932"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoneyText(c.value, DollarSettings()), c.expected) << c.expected;
  }
  RegionalSettings comma = DollarSettings();
  comma.sDecimal = ",";
  EXPECT_EQ(MoneyText(1.5e25L, comma), "1,5E25");
}

TEST(MoneyText, PlacesTheCurrencyByTemplate) {
  struct TemplateCase {
    int setting;
    const char* expected;
  };
  RegionalSettings settings;
  settings.sCurrency = "\u20AC";  // one code point, three bytes
  // Settings outside 0 to 3 act as the nearest valid one: -1 gives the text of 0, and 4 that of 3.
  const TemplateCase positive[] = {{-1, "€1,234.50"}, {0, "€1,234.50"},  {1, "1,234.50€"},
                                   {2, "€ 1,234.50"}, {3, "1,234.50 €"}, {4, "1,234.50 €"}};
  for (const auto& c : positive) {
    settings.iCurrency = c.setting;
    EXPECT_EQ(MoneyText(1234.5L, settings), c.expected) << c.setting;
  }
  // Here the last template is 10, and 11 falls back to it.
  const TemplateCase negative[] = {{0, "(€1,234.50)"}, {1, "-€1,234.50"},   {2, "€-1,234.50"},
                                   {3, "€1,234.50-"},  {4, "(1,234.50€)"},  {5, "-1,234.50€"},
                                   {6, "1,234.50-€"},  {7, "1,234.50€-"},   {8, "-1,234.50 €"},
                                   {9, "-€ 1,234.50"}, {10, "€ 1,234.50-"}, {11, "€ 1,234.50-"}};
  for (const auto& c : negative) {
    settings.iNegCurr = c.setting;
    EXPECT_EQ(MoneyText(-1234.5L, settings), c.expected) << c.setting;
  }
}

TEST(MoneyText, WritesIcurrDigitsDecimalsUpToEighteen) {
  struct DigitsCase {
    int currDigits;
    long double value;
    const char* expected;
  };
  // The number of decimals is held between 0 and 18, so -1 acts as 0 and 25 as 18. With no
  // decimals the half rule works on whole units, and the decimal separator is left out.
  const DigitsCase cases[] = {
      {0, 1234.5L, "$1,235"},
      {-1, 1234.5L, "$1,235"},
      {1, 1234.5L, "$1,234.5"},
      {3, 1234.5L, "$1,234.500"},
      {0, 0.4L, "$0"},
      {0, -0.4L, "$0"},
      {0, 2.5L, "$3"},
      {18, 0.1L, "$0.100000000000000000"},
      {25, 0.1L, "$0.100000000000000000"},
      {18, 1e-18L, "$0.000000000000000001"},
  };
  for (const auto& c : cases) {
    RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = c.currDigits;
    EXPECT_EQ(MoneyText(c.value, settings), c.expected) << c.expected;
  }
}

TEST(MoneyText, UsesMultiByteSeparators) {
  RegionalSettings settings;
  settings.sCurrency = "\u20AC";
  settings.iCurrency = 3;
  settings.iNegCurr = 8;
  settings.sThousand = "\u202F";  // NARROW NO-BREAK SPACE
  settings.sDecimal = ",";
  EXPECT_EQ(MoneyText(1234567.891L, settings), "1\u202F234\u202F567,89 \u20AC");
  EXPECT_EQ(MoneyText(-1234567.891L, settings), "-1\u202F234\u202F567,89 \u20AC");
  // An empty separator leaves the digits in one run.
  settings.sThousand = "";
  EXPECT_EQ(MoneyText(1234567.891L, settings), "1234567,89 \u20AC");
}

// Groups are counted from the right. A closing 0 repeats the size before it, so 3;2;0 gives
// 12,34,567. Without it the digits left over stay in one group: 3;2 splits 1234567890 into 890,
// then 67, then 12345.
TEST(MoneyText, GroupsTheIntegerDigitsBySGrouping) {
  const struct {
    const char* sGrouping;
    long double value;
    const char* expected;
  } cases[] = {
      {"3;0", 1234567.891L, "$1,234,567.89"},
      {"3;2;0", 1234567.891L, "$12,34,567.89"},
      {"3;2;0", -1234567.891L, "($12,34,567.89)"},
      {"3;2;0", 123456789012345678.0L, "$1,23,45,67,89,01,23,45,678.00"},
      {"3;2;0", 999.0L, "$999.00"},
      {"3;2;0", 1000.0L, "$1,000.00"},
      {"3;2;0", 0.5L, "$0.50"},
      {"3", 1234567.891L, "$1234,567.89"},
      {"3;2", 1234567890.0L, "$12345,67,890.00"},
      {"4;0", 123456789.0L, "$1,2345,6789.00"},
      {"1;0", 1234.0L, "$1,2,3,4.00"},
      {"9;9;0", 123456789012345678.0L, "$123456789,012345678.00"},
      {"3;2;0", 1e20L, "1E20"},  // the general form has no groups
  };
  for (const auto& c : cases) {
    RegionalSettings settings = DollarSettings();
    settings.sGrouping = c.sGrouping;
    EXPECT_EQ(MoneyText(c.value, settings), c.expected) << c.sGrouping;
  }
}

TEST(MoneyText, FailsForInfinityAndNaN) {
  // NaN compares false with every number, so a test of the range alone could let it through.
  for (const long double value :
       {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    EXPECT_THROW(MoneyText(value, DollarSettings()), EOverflow);
    EXPECT_THROW(ShownMoneyValue(value, DollarSettings()), EOverflow);
  }
}

TEST(ShownMoneyValue, IsTheNearestValueToTheShownText) {
  struct ShownCase {
    long double value;
    const char* shown;  // read by glibc's correctly rounded strtold
  };
  const ShownCase cases[] = {
      {8.2549L, "8.25"},
      {-10.8249L, "-10.82"},
      {0.005L - 0x1p-68L, "0.01"},
      {1e20L, "1e20"},
      {1e40L, "1e40"},
      {-1.2345678901234567891e30L, "-1.23456789012345679e30"},
      {1060.004L, "1060"},
  };
  for (const auto& c : cases) {
    // Bits are compared because == would hide the sign of a zero.
    EXPECT_EQ(BitsOf(ShownMoneyValue(c.value, DollarSettings())),
              BitsOf(std::strtold(c.shown, nullptr)))
        << c.shown;
  }
  // The value is shown as zero without a sign, so it must come back as positive zero.
  EXPECT_EQ(BitsOf(ShownMoneyValue(-0.001L, DollarSettings())), BitsOf(0.0L));
  RegionalSettings whole = DollarSettings();
  whole.iCurrDigits = 0;
  EXPECT_EQ(ShownMoneyValue(2.5L, whole), 3.0L);
}

// glibc's printf converts extended values exactly and rounds as the current
// mode says, to nearest with ties to even: "%.17Le" is an independent exact
// model of the 18 significant digits.
std::string PrintfDigits(long double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
  // The buffer holds one digit, the point, 17 digits, the letter e and, from index 20, the signed
  // exponent. One is added because the digits are read as a fraction after the point: 1060 prints
  // as 1.06 with exponent 3 and becomes 106 E4. The magnitude must be above zero, or the loop that
  // strips zeros would find no digit to stop at.
  std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
  while (digits.back() == '0') {
    digits.pop_back();
  }
  return digits + " E" + std::to_string(std::atoi(buffer + 20) + 1);
}

// Written in the same shape as PrintfDigits, so the two can be compared as strings.
std::string Digits(const DecimalDigits& decimal) {
  return std::string(decimal.digits.data(), decimal.count) + " E" +
         std::to_string(decimal.exponent);
}

constexpr std::uint64_t kSmallestNineteenDigits = 1'000'000'000'000'000'000;
// This is above the signed 64-bit range, hence the unsigned suffix.
constexpr std::uint64_t kLargestNineteenDigits = 9'999'999'999'999'999'999u;

enum class Magnitude { kWholeRange, kMoneyRange, kSubnormal, kFractionTie, kWholeTie };

// Significands of any length over the whole exponent range (mostly the long
// way) or over the money range (mostly the quick way), subnormals, and exact
// 18-digit ties of both ways.
long double RandomMagnitude(std::mt19937_64& random, Magnitude kind) {
  const int bits = std::uniform_int_distribution<int>(1, 64)(random);
  // The shift leaves at most the wanted number of bits and the OR sets the top one, so the length
  // is exact and the significand never zero. The shift stays between 0 and 63.
  const std::uint64_t significand = (random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
  switch (kind) {
    case Magnitude::kWholeRange:
      // -16445 is the exponent of the smallest subnormal. The upper bound shrinks with the length
      // of the significand, so the value stays below 2^16383 and cannot overflow.
      return Extended(significand,
                      std::uniform_int_distribution<int>(-16445, 16383 - bits)(random));
    case Magnitude::kMoneyRange:
      return Extended(significand, std::uniform_int_distribution<int>(-100, 70)(random));
    case Magnitude::kSubnormal:
      // With up to 63 bits the value is below 2^-16382, the smallest normal number.
      return Extended(significand, -16445);
    case Magnitude::kFractionTie: {
      // odd * 2^-q = odd * 5^q / 10^q: 19 digits ending in 5 when odd * 5^q has 19.
      const int q = std::uniform_int_distribution<int>(1, 27)(random);
      std::uint64_t fivePower = 1;
      for (int i = 0; i < q; ++i) {
        fivePower *= 5;
      }
      std::uniform_int_distribution<std::uint64_t> odds(kSmallestNineteenDigits / fivePower + 1,
                                                        kLargestNineteenDigits / fivePower);
      return Extended(odds(random) | 1, -q);
    }
    case Magnitude::kWholeTie:
      break;
  }
  // A 19-digit whole number ending in 5, below 2^64.
  std::uniform_int_distribution<std::uint64_t> tens(
      kSmallestNineteenDigits / 10, std::numeric_limits<std::uint64_t>::max() / 10 - 1);
  // The significand has 64 bits, so the conversion is exact and the tie survives it.
  return static_cast<long double>(tens(random) * 10 + 5);
}

Magnitude FrequentKind(int n) {
  // The money range stands at an even and an odd place, so tests that negate odd n get it with
  // both signs.
  constexpr Magnitude kFrequent[] = {Magnitude::kMoneyRange, Magnitude::kMoneyRange,
                                     Magnitude::kFractionTie, Magnitude::kWholeTie};
  return kFrequent[n % 4];
}

// The long way over the whole range takes up to milliseconds; some dozens of
// cases of it suffice.
Magnitude AnyKind(int n) {
  // Over 20000 cases this makes 80 of each rare kind.
  switch (n % 250) {
    case 0:
      return Magnitude::kWholeRange;
    case 1:
      return Magnitude::kSubnormal;
    default:
      return FrequentKind(n);
  }
}

TEST(NearestDecimalDigits, MatchesAnExactConversion) {
  std::mt19937_64 random(19930401);
  for (int n = 0; n < 20000; ++n) {
    const long double magnitude = RandomMagnitude(random, AnyKind(n));
    ASSERT_EQ(Digits(NearestDecimalDigits(magnitude)), PrintfDigits(magnitude))
        << std::hexfloat << magnitude;
  }
}

// MoneyText under DollarSettings for a value below 10^18, made from
// printf's exact 18 digits by rounding the characters half up: an
// independent model of the plain form.
std::string PrintfMoneyText(long double value, int currDigits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  const std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
  const int exponent = std::atoi(buffer + 20) + 1;  // digits before the point
  std::string integer = "0";
  // The digits are split where the point falls. 1234.5 has exponent 4, giving 1234 and a fraction
  // starting with 5; 0.005 has exponent -2, so two zeros go before its digits.
  std::string fraction = digits;
  if (exponent > 0) {
    integer = digits.substr(0, exponent) + std::string(std::max(0, exponent - 18), '0');
    fraction = exponent < 18 ? digits.substr(exponent) : "";
  } else {
    fraction.insert(0, -exponent, '0');
  }
  // Ensures that the digit after the last decimal shown exists, since the rounding below reads it.
  fraction.resize(std::max<std::size_t>(fraction.size(), currDigits + 1), '0');
  std::string number = integer + fraction.substr(0, currDigits);
  // The carry runs left over nines. For 9.995 at two decimals the number is 999 and the next digit
  // 5, so it turns to 000, gets a 1 in front and ends as 10.00.
  if (fraction[currDigits] >= '5') {
    std::size_t i = number.size();
    while (i > 0 && number[i - 1] == '9') number[--i] = '0';
    if (i == 0) {
      number.insert(0, "1");
    } else {
      ++number[i - 1];
    }
  }
  const bool zero = number.find_first_not_of('0') == std::string::npos;
  std::string grouped = number.substr(0, number.size() - currDigits);
  // Strips leading zeros but keeps the last digit, also when the whole part is nothing but zeros
  // and the search finds no other digit.
  grouped.erase(0, std::min(grouped.find_first_not_of('0'), grouped.size() - 1));
  // Working from the right, an inserted comma does not move the places still to come.
  for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(at, ",");
  if (currDigits > 0) grouped += "." + number.substr(number.size() - currDigits);
  return std::signbit(value) && !zero ? "($" + grouped + ")" : "$" + grouped;
}

TEST(MoneyText, AgreesWithPrintfDigitsOnRandomValues) {
  std::mt19937_64 random(26122026);
  for (int n = 0; n < 20000; ++n) {
    RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = std::uniform_int_distribution<int>(0, kMaxCurrDigits)(random);
    long double value = RandomMagnitude(random, FrequentKind(n));
    // The model covers the plain form alone, so larger values are skipped, among them the whole
    // ties with their 19 digits. The sign comes afterwards, so this test sees the magnitude.
    if (!(value < 1e18L)) continue;
    if (n % 2 == 1) value = -value;
    ASSERT_EQ(MoneyText(value, settings), PrintfMoneyText(value, settings.iCurrDigits))
        << std::hexfloat << value << ", " << settings.iCurrDigits << " decimals";
  }
}

TEST(ShownMoneyValue, ShowsTheSameTextAgain) {
  std::mt19937_64 random(20010911);
  for (const int currDigits : {2, 18}) {
    RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = currDigits;
    for (int n = 0; n < 10000; ++n) {
      long double value = RandomMagnitude(random, FrequentKind(n));
      if (n % 2 == 1) {
        value = -value;
      }
      // A shown value is the extended number nearest to a decimal of at most 18 significant
      // digits. The format carries 18 digits there and back, so a second pass must not round any
      // further.
      ASSERT_EQ(MoneyText(ShownMoneyValue(value, settings), settings), MoneyText(value, settings))
          << std::hexfloat << value;
    }
  }
}

}  // namespace
}  // namespace quillo
