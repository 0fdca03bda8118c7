#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "DollarSettings.h"
#include "Errors.h"
#include "MoneyText.h"
#include "PlainNumber.h"
#include "SalesTax.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

RegionalSettings WithDigits(RegionalSettings settings, int digits) {
  settings.iCurrDigits = digits;
  return settings;
}

RegionalSettings WithNegative(RegionalSettings settings, int iNegCurr) {
  settings.iNegCurr = iNegCurr;
  return settings;
}

TEST(PlainNumber, WritesTheShownDigitsWithoutCurrencyOrGroups) {
  struct Case {
    RegionalSettings settings;
    long double value;
    const char* expected;
  };
  const Case cases[] = {
      {DollarSettings(), 1060, "1060.00"},
      {DollarSettings(), -10.8249L, "-10.82"},
      {WithNegative(DollarSettings(), 7), -10.8249L, "-10.82"},  // "10.82$-" shown
      {DollarSettings(), 0.125L, "0.13"},
      {DollarSettings(), -0.001L, "0.00"},  // shown as zero, which is not negative
      {DollarSettings(), 1234567.891L, "1234567.89"},
      {EuroSettings(), 1060, "1060,00"},
      {EuroSettings(), -1481.475L, "-1481,48"},
      {WithDigits(DollarSettings(), 0), 1060.5L, "1061"},
      {WithDigits(DollarSettings(), 3), 0.0015L, "0.002"},
      {WithDigits(DollarSettings(), 40), 0.5L, "0.500000000000000000"},  // 18 at most
      {DollarSettings(), 1e18L, "1000000000000000000.00"},
      {DollarSettings(), 1e20L, "100000000000000000000.00"},
      {DollarSettings(), -1e20L - 1e10L, "-100000000010000000000.00"},
      {DollarSettings(), 1.23456789012345678e25L, "12345678901234567800000000.00"},
      // No full digits read back as these values: the general form stays.
      {EuroSettings(), 1.5e25L, "1,5E25"},
      {DollarSettings(), 1e100L, "1E100"},
      {DollarSettings(), std::numeric_limits<long double>::max(), "1.18973149535723177E4932"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainNumber(c.value, c.settings, c.settings.sDecimal), c.expected) << c.expected;
  }
  EXPECT_EQ(PlainNumber(-1481.475L, EuroSettings(), "."), "-1481.48");
  // Appended, the general form replaces only the digits it was tried for.
  std::string text = "1,";
  AppendPlainNumber(1e100L, DollarSettings(), ".", text);
  EXPECT_EQ(text, "1,1E100");
}

// Whatever the settings, the plain number read back by the core gives the
// money text shown for the value; and typed into the Amount box, it is the
// amount the calculator shows as a total at a rate of zero.
TEST(PlainNumber, ReadsBackAsTheShownValue) {
  const std::vector<RegionalSettings> settings = {
      DollarSettings(),
      EuroSettings(),
      WithDigits(DollarSettings(), 0),
      WithDigits(EuroSettings(), 3),
      WithDigits(WithNegative(DollarSettings(), 10), 18),
  };
  const long double values[] = {
      0,        1060,        -10.8249L, 0.125L,      -0.005L,
      19.99L,   999.995L,    1e17L,     1e18L,       1e20L,
      -1.5e25L, 3.14159e40L, 1e-20L,    12345.6789L, 1.23456789012345678e300L};
  for (const RegionalSettings& s : settings) {
    for (const long double value : values) {
      const std::string plain = PlainNumber(value, s, s.sDecimal);
      EXPECT_EQ(MoneyText(TextToNumber(plain, s.sDecimal), s), MoneyText(value, s))
          << plain << " at " << s.iCurrDigits << " digits";
    }
  }
  // Amounts the six-byte real holds exactly show as themselves.
  for (const RegionalSettings& s : {DollarSettings(), EuroSettings()}) {
    for (const long double amount : {1060.0L, -10.82L, 108.25L, 0x1p70L}) {
      const std::string plain = PlainNumber(amount, s, s.sDecimal);
      EXPECT_EQ(ComputeTaxAndTotal(plain, "0", s).total, MoneyText(amount, s)) << plain;
    }
  }
}

// Against a model of its own: below 10^18 the plain number is the shown
// money text with everything but its digits and decimal separator taken
// out, and a "-" before it when the value is negative and not shown as
// zero; from 10^18 on it reads back as the shown value. Seeded cases over
// every placement of currency and sign, groupings and decimals.
TEST(PlainNumber, AgreesWithTheShownMoneyTextOnRandomCases) {
  std::mt19937_64 random(20261226);
  std::uniform_int_distribution<int> digits(0, 18), placement(0, 3), negative(0, 10),
      exponent(-6, 24);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int i = 0; i < 20000; ++i) {
    RegionalSettings s = i % 2 == 0 ? DollarSettings() : EuroSettings();
    s.iCurrDigits = digits(random);
    s.iCurrency = placement(random);
    s.iNegCurr = negative(random);
    long double value = static_cast<long double>(mantissa(random)) *
                        std::pow(10.0L, static_cast<long double>(exponent(random)));
    if (i % 3 == 0) value = -value;
    const std::string shown = MoneyText(value, s);
    const std::string plain = PlainNumber(value, s, s.sDecimal);
    if (shown.find('E') != std::string::npos) {
      EXPECT_EQ(MoneyText(TextToNumber(plain, s.sDecimal), s), shown) << plain;
      continue;
    }
    std::string model;
    bool allZero = true;
    for (std::size_t at = 0; at < shown.size();) {
      if (shown.compare(at, s.sDecimal.size(), s.sDecimal) == 0) {
        model += s.sDecimal;
        at += s.sDecimal.size();
      } else {
        if (shown[at] >= '0' && shown[at] <= '9') {
          model += shown[at];
          allZero = allZero && shown[at] == '0';
        }
        ++at;
      }
    }
    if (value < 0 && !allZero) model.insert(0, "-");
    ASSERT_EQ(plain, model) << shown;
  }
}

// Where the full digits do not read back, PlainNumber keeps the general
// form; the plain digits never do, for programs that read them as decimals.
TEST(AppendPlainDigits, WritesEveryValueInFullAfterWhatIsThere) {
  struct Case {
    RegionalSettings settings;
    long double value;
    std::string expected;
  };
  const Case cases[] = {
      {DollarSettings(), -10.8249L, "-10.82"},
      {EuroSettings(), 1.5e25L, "15" + std::string(24, '0') + ",00"},
      {DollarSettings(), 1e100L, "1" + std::string(100, '0') + ".00"},
      {WithDigits(DollarSettings(), 0), -1e38L, "-1" + std::string(38, '0')},
      {DollarSettings(), std::numeric_limits<long double>::max(),
       "118973149535723177" + std::string(4932 - 17, '0') + ".00"},
  };
  for (const Case& c : cases) {
    std::string text = "plain ";
    AppendPlainDigits(c.value, c.settings, c.settings.sDecimal, text);
    EXPECT_EQ(text, "plain " + c.expected) << c.expected.substr(0, 30);
  }
}

TEST(PlainNumber, FailsAsMoneyTextDoesForNoNumber) {
  EXPECT_THROW(PlainNumber(std::numeric_limits<long double>::infinity(), DollarSettings(), "."),
               EOverflow);
  EXPECT_THROW(PlainNumber(std::numeric_limits<long double>::quiet_NaN(), DollarSettings(), "."),
               EOverflow);
}

}  // namespace
}  // namespace quillo
