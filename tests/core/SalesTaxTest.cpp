#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "DollarSettings.h"
#include "Errors.h"
#include "ExtendedBits.h"
#include "ExtendedConstants.h"
#include "SalesTax.h"

namespace quillo {
namespace {

TEST(ExtendedArithmetic, RoundsToNearestWithA64BitSignificand) {
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  volatile long double one = 1.0L;
  EXPECT_NE(one + 0x1p-63L, 1.0L);
  EXPECT_EQ(one + 0x1p-64L, 1.0L);                           // a tie, kept even
  EXPECT_EQ(one + (0x1p-64L + 0x1p-126L), 1.0L + 0x1p-63L);  // above the tie
}

TEST(ExtendedConstants, HoldTheStatedBitsNearestTheirDecimals) {
  EXPECT_EQ(BitsOf(kHundredth), (ExtendedBits{0x3FF8, 0xA3D70A3D70A3D70A}));
  EXPECT_EQ(BitsOf(kTaxAddend), (ExtendedBits{0x3FF7, 0xA0902DE00D1B7176}));
  EXPECT_EQ(BitsOf(kHundredth), BitsOf(std::strtold("0.01", nullptr)));
  EXPECT_EQ(BitsOf(kTaxAddend), BitsOf(std::strtold("0.0049", nullptr)));
}

TEST(TaxAddend, IsTheCentAddendUpToTwoDecimalsThenNearest049OfTheLastShownUnit) {
  for (const int digits : {-5, 0, 1, 2}) {
    EXPECT_EQ(BitsOf(TaxAddend(digits)), BitsOf(kTaxAddend)) << digits;
  }
  // glibc's strtold rounds a decimal text to the nearest extended value.
  for (int digits = 3; digits <= 18; ++digits) {
    const std::string decimal = "49e-" + std::to_string(digits + 2);
    EXPECT_EQ(BitsOf(TaxAddend(digits)), BitsOf(std::strtold(decimal.c_str(), nullptr))) << decimal;
  }
  EXPECT_EQ(BitsOf(TaxAddend(3)), (ExtendedBits{0x3FF4, 0x807357E670E2C12B}));   // 0.00049
  EXPECT_EQ(BitsOf(TaxAddend(18)), (ExtendedBits{0x3FC2, 0x909F5A6CFFD5189C}));  // 4.9e-19
  EXPECT_EQ(BitsOf(TaxAddend(19)), BitsOf(TaxAddend(18)));  // money text shows at most 18
}

struct TaxCase {
  std::string amount;
  std::string rate;
  std::string tax;
  std::string total;
};

TEST(ComputeTaxAndTotal, GivesTheShownTaxAndTheAmountPlusIt) {
  const TaxCase cases[] = {
      {"100", "8.25", "$8.25", "$108.25"},
      {"19.99", "8.25", "$1.65", "$21.64"},
      {"1.01", "5", "$0.06", "$1.07"},  // 5.05 cents rounded up
      {"2", "0.6", "$0.02", "$2.02"},
      {"2", "0.5", "$0.01", "$2.01"},
      {"1000", "6", "$60.00", "$1,060.00"},
      {"-10", "8.25", "($0.82)", "($10.82)"},
      {"0.00", "0.00", "$0.00", "$0.00"},
      {"53252.95", "7.8", "$4,153.74", "$57,406.69"},  // tax + amount unrounded: 57,406.68
      {"1508.35", "0.6", "$9.06", "$1,517.41"},        // tax + amount unrounded: 1,517.40
      {"1e10", "1e12", "1E20", "1.0000000001E20"},
      {"  100  ", " 8.25", "$8.25", "$108.25"},
      {"1e3", "6", "$60.00", "$1,060.00"},
      {"1e-40", "8.25", "$0.00", "$0.00"},
      {std::string(63, '0') + "5", "0", "$0.00", "$5.00"},
  };
  for (const auto& c : cases) {
    const TaxAndTotal result = ComputeTaxAndTotal(c.amount, c.rate, DollarSettings());
    EXPECT_EQ(result.tax, c.tax) << c.amount << " @ " << c.rate;
    EXPECT_EQ(result.total, c.total) << c.amount << " @ " << c.rate;
  }
}

TEST(ComputeTaxAndTotal, UsesTheRegionalSettings) {
  const TaxAndTotal defaults = ComputeTaxAndTotal("100", "8.25", RegionalSettings{});
  EXPECT_EQ(defaults.tax, "8.25");  // the default currency string is empty
  EXPECT_EQ(defaults.total, "108.25");

  RegionalSettings french;
  french.sCurrency = "\u20AC";
  french.iCurrency = 3;
  french.sThousand = "\u202F";
  french.sDecimal = ",";
  const TaxAndTotal result = ComputeTaxAndTotal("1234,56", "20", french);
  EXPECT_EQ(result.tax, "246,92 \u20AC");
  EXPECT_EQ(result.total, "1\u202F481,48 \u20AC");
}

TEST(ComputeTaxAndTotal, AddsFortyNineHundredthsOfTheLastShownDecimal) {
  struct DigitsCase {
    int iCurrDigits;
    TaxCase result;
  };
  const DigitsCase cases[] = {
      {3, {"0", "8.25", "$0.000", "$0.000"}},
      {3, {"1000", "5", "$50.000", "$1,050.000"}},
      {3, {"0.001", "50", "$0.001", "$0.002"}},  // half a unit + 0.49 rounds up
      {3, {"1", "0.0005", "$0.000", "$1.000"}},  // 0.005 of a unit + 0.49 does not
      {3, {"-10", "8.25", "($0.825)", "($10.825)"}},
      {4, {"1000", "5", "$50.0000", "$1,050.0000"}},
      {18, {"100", "8.25", "$8.250000000000000000", "$108.250000000000000000"}},
      {40, {"0", "0", "$0.000000000000000000", "$0.000000000000000000"}},
      // Up to two decimals the addend stays 0.0049: 1 @ 1 would round to 1
      // with half a unit added.
      {0, {"1", "1", "$0", "$1"}},
      {0, {"1000", "5", "$50", "$1,050"}},
      {1, {"1", "1", "$0.0", "$1.0"}},
      {1, {"1", "4.6", "$0.1", "$1.1"}},  // 0.046 + 0.0049 = 0.0509
  };
  for (const DigitsCase& c : cases) {
    RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = c.iCurrDigits;
    const TaxAndTotal result = ComputeTaxAndTotal(c.result.amount, c.result.rate, settings);
    EXPECT_EQ(result.tax, c.result.tax)
        << c.result.amount << " @ " << c.result.rate << ", " << c.iCurrDigits << " decimals";
    EXPECT_EQ(result.total, c.result.total)
        << c.result.amount << " @ " << c.result.rate << ", " << c.iCurrDigits << " decimals";
  }
}

TEST(ComputeTaxAndTotal, FailsOnTheAmountBeforeReadingTheRate) {
  struct FailCase {
    std::string amount;
    std::string rate;
    std::string message;
  };
  const std::string notANumber = "' is not a valid floating point value";
  const FailCase cases[] = {
      {"1,000", "8.25", "'1,000" + notANumber},
      {"", "8.25", "'" + notANumber},
      {"1" + std::string(62, ' ') + "x", "8.25", "'1" + std::string(62, ' ') + "x" + notANumber},
      {"x", "y", "'x" + notANumber},
      {"100", "abc", "'abc" + notANumber},
      {"1e5000", "8.25", "'1e5000" + notANumber},
      {"1e4999", "8.25", "'1e4999" + notANumber},
      {"1e39", "y", "Floating point overflow"},
      {"1e999", "8.25", "Floating point overflow"},
      {"100", "1e39", "Floating point overflow"},
  };
  for (const auto& c : cases) {
    try {
      ComputeTaxAndTotal(c.amount, c.rate, DollarSettings());
      ADD_FAILURE() << c.amount << " @ " << c.rate << " did not fail";
    } catch (const Exception& error) {
      EXPECT_EQ(error.what(), c.message) << c.amount << " @ " << c.rate;
    }
  }
}

// -123405 with 2 decimals: "-1234.05".
std::string DecimalText(std::int64_t units, int decimals) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) {
    scale *= 10;
  }
  const std::int64_t magnitude = units < 0 ? -units : units;
  return (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." +
         std::to_string(scale + magnitude % scale).substr(1);
}

// The money text of units of the last decimal under DollarSettings with
// that many decimals: (-123405, 2) -> "($1,234.05)".
std::string UnitsText(std::int64_t units, int decimals) {
  std::string text = DecimalText(units < 0 ? -units : units, decimals);
  for (auto at = static_cast<std::ptrdiff_t>(text.find('.')) - 3; at > 0; at -= 3) {
    text.insert(static_cast<std::size_t>(at), ",");
  }
  return units < 0 ? "($" + text + ")" : "$" + text;
}

std::int64_t UnitsOf(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  const std::int64_t magnitude = std::stoll(digits);
  return text.front() == '(' ? -magnitude : magnitude;
}

// Amounts in whole units of the last decimal and rates in thousandths of a
// percent have an exact tax of amount * rate / 10^5 units; adding 0.49 unit
// and rounding half up gives the shown tax. Within the six-byte rounding
// error of a boundary the shown tax may fall either way, so only the total
// is checked there. Gives the number of taxes compared.
int CompareWithExactArithmetic(int decimals, std::uint64_t seed, int rounds) {
  RegionalSettings settings = DollarSettings();
  settings.iCurrDigits = decimals;
  std::mt19937_64 random(seed);
  int compared = 0;
  for (int n = 0; n < rounds; ++n) {
    const std::int64_t maxUnits = n % 2 == 0 ? 1'000'000 : 1'000'000'000;
    const std::int64_t amountUnits =
        std::uniform_int_distribution<std::int64_t>(-maxUnits, maxUnits)(random);
    const std::int64_t rateThousandths =
        std::uniform_int_distribution<std::int64_t>(0, 100'000)(random);
    const std::string amountText = DecimalText(amountUnits, decimals);
    const std::string rateText = DecimalText(rateThousandths, 3);

    const TaxAndTotal result = ComputeTaxAndTotal(amountText, rateText, settings);
    const std::int64_t shownTax = UnitsOf(result.tax);
    EXPECT_EQ(result.total, UnitsText(amountUnits + shownTax, decimals))
        << amountText << " @ " << rateText;

    // In units of 10^-5 unit: the exact tax, and that plus what rounding adds
    // (+0.49 + 0.5 unit; for a negative amount the magnitude loses 0.49, so +0.01).
    const std::int64_t exactTax = (amountUnits < 0 ? -amountUnits : amountUnits) * rateThousandths;
    const std::int64_t rounded = exactTax + (amountUnits < 0 ? 1'000 : 99'000);
    const std::int64_t distance = std::min(rounded % 100'000, 100'000 - rounded % 100'000);
    if (static_cast<double>(distance) > 1 + static_cast<double>(exactTax) * 1e-11) {
      const std::int64_t expected = rounded / 100'000;
      EXPECT_EQ(shownTax, amountUnits < 0 ? -expected : expected)
          << amountText << " @ " << rateText;
      ++compared;
    }
    if (testing::Test::HasFailure()) break;
  }
  return compared;
}

TEST(ComputeTaxAndTotal, AgreesWithExactCentArithmetic) {
  EXPECT_GT(CompareWithExactArithmetic(2, 8250001, 50000), 45000);
}

// The same model in mills: the addend is 0.49 mill, not 0.49 cent.
TEST(ComputeTaxAndTotal, AgreesWithExactMillArithmeticAtThreeDecimals) {
  EXPECT_GT(CompareWithExactArithmetic(3, 8250003, 20000), 18000);
}

}  // namespace
}  // namespace quillo
