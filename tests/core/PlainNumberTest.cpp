#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "DollarSettings.h"
#include "Errors.h"
#include "MoneyText.h"
#include "PlainNumber.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

RegionalSettings WithDigits(RegionalSettings settings, int digits) {
  settings.iCurrDigits = digits;
  return settings;
}

TEST(PlainNumber, WritesTheShownValueWithoutCurrencyGroupsOrExponent) {
  const struct {
    long double value;
    RegionalSettings settings;
    const char* separator;
    std::string expected;
  } cases[] = {
      {1060, DollarSettings(), ".", "1060.00"},
      {-10.8249L, DollarSettings(), ".", "-10.82"},
      {-0.001L, DollarSettings(), ".", "0.00"},  // shown as zero, so not negative
      {0.125L, DollarSettings(), ".", "0.13"},   // half up, as money text rounds
      {0.05L, DollarSettings(), ".", "0.05"},
      {1481.48L, EuroSettings(), ".", "1481.48"},
      {1481.48L, EuroSettings(), ",", "1481,48"},
      {1060, WithDigits(DollarSettings(), 0), ".", "1060"},
      {-0.4L, WithDigits(DollarSettings(), 0), ".", "0"},
      {2.5L, WithDigits(DollarSettings(), 0), ".", "3"},
      {0.001L, WithDigits(DollarSettings(), 3), ".", "0.001"},
      {1.5L, WithDigits(DollarSettings(), 40), ".", "1.500000000000000000"},  // 18 at most
      {999999999999999999.0L, DollarSettings(), ".", "999999999999999999.00"},
      {1e18L, DollarSettings(), ".", "1000000000000000000.00"},  // "1E18" in money text
      {1e20L + 1e10L, DollarSettings(), ".", "100000000010000000000.00"},
      {-1.5e25L, DollarSettings(), ".", "-15000000000000000000000000.00"},
      {1e38L, WithDigits(DollarSettings(), 0), ".", "1" + std::string(38, '0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainNumber(c.value, c.settings, c.separator), c.expected) << c.expected;
  }
  EXPECT_THROW(PlainNumber(std::numeric_limits<long double>::infinity(), DollarSettings(), "."),
               EOverflow);
}

// Below 10^18 with at most 19 digits the plain number reads back exactly as
// the value money text shows (ShownMoneyValue), at any number of decimals.
TEST(PlainNumber, ReadsBackAsTheShownValue) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<long double> exponent(-20, 16);
  std::uniform_int_distribution<int> digits(0, 6);
  for (int i = 0; i < 100000; ++i) {
    const RegionalSettings settings = WithDigits(EuroSettings(), digits(random));
    const long double value = std::pow(10.0L, exponent(random)) * ((random() & 1) != 0 ? -1 : 1);
    const std::string plain = PlainNumber(value, settings, ",");
    if (std::count_if(plain.begin(), plain.end(), ::isdigit) > 19) {
      continue;  // more digits than reading keeps exact
    }
    ASSERT_EQ(TextToNumber(plain, ","), ShownMoneyValue(value, settings))
        << plain << " for " << MoneyText(value, settings);
  }
}

}  // namespace
}  // namespace quillo
