#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "AmountFromTotal.h"
#include "DollarSettings.h"
#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

// The amount one unit of the last decimal away: ("100.00", +1) -> "100.01",
// ("0.00", -1) -> "-0.01", ("-0.01", +1) -> "0.00". Written apart from the
// search's own arithmetic, on the digits of the text.
std::string StepAmount(const std::string& amount, int direction, const std::string& separator) {
  const bool negative = amount.front() == '-';
  std::string digits;
  std::size_t fractionDigits = 0;
  const std::size_t at = amount.find(separator);
  for (std::size_t i = negative ? 1 : 0; i < amount.size(); ++i) {
    if (i == at) {
      fractionDigits = amount.size() - at - separator.size();
      i += separator.size() - 1;
    } else {
      digits += amount[i];
    }
  }
  // The magnitude grows when the step goes away from zero.
  const bool grow = (direction > 0) != negative;
  bool flipSign = false;
  if (grow) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, "1");
    } else {
      ++digits[i - 1];
    }
  } else if (digits.find_first_not_of('0') == std::string::npos) {
    digits.back() = '1';  // zero steps down to minus one unit
    flipSign = true;
  } else {
    std::size_t i = digits.size();
    while (digits[i - 1] == '0') digits[--i] = '9';
    --digits[i - 1];
  }
  const std::size_t whole = digits.size() - fractionDigits;
  std::size_t leading = 0;
  while (leading + 1 < whole && digits[leading] == '0') ++leading;
  digits.erase(0, leading);
  if (fractionDigits > 0) digits.insert(digits.size() - fractionDigits, separator);
  const bool isZero = digits.find_first_of("123456789") == std::string::npos;
  const bool resultNegative = (negative != flipSign) && !isZero;
  return resultNegative ? "-" + digits : digits;
}

std::string ShownTotal(const std::string& amount, const std::string& rate,
                       const RegionalSettings& settings) {
  return ComputeTaxAndTotal(amount, rate, settings).total;
}

// How many amounts beyond an answer are checked. Amounts of more than 19
// digits can read out of order, so the one next to an answer is not enough;
// where they do, the first amount lies within a few dozen units of the
// boundary a plain halving search finds.
constexpr int kNearbyAmounts = 40;

// What every answer promises, checked against the forward computation. The
// comparisons of shown totals read them as numbers, so they need plain
// settings; other settings are checked for equality only.
// Gives whether the answer was exact.
bool ExpectKeepsItsPromise(const std::string& totalText, const std::string& rate,
                           const RegionalSettings& settings, bool plain) {
  SCOPED_TRACE("total " + totalText + " @ " + rate + ", " + std::to_string(settings.iCurrDigits) +
               " decimals");
  const AmountFromTotalAnswer answer = AmountFromTotal(totalText, rate, settings);
  EXPECT_EQ(answer.total, MoneyText(TextToNumber(totalText, settings.sDecimal), settings));
  if (answer.exact) {
    const TaxAndTotal forward = ComputeTaxAndTotal(answer.amount, rate, settings);
    EXPECT_EQ(forward.total, answer.total) << answer.amount;
    EXPECT_EQ(forward.tax, answer.tax) << answer.amount;
    // The tax value comes from the amount as the search read it: the same
    // bits as reading the amount's text.
    EXPECT_EQ(forward.taxValue, answer.taxValue) << answer.amount;
    std::string smaller = answer.amount;
    for (int step = 0; step < kNearbyAmounts; ++step) {
      smaller = StepAmount(smaller, -1, settings.sDecimal);
      EXPECT_NE(ShownTotal(smaller, rate, settings), answer.total) << "smaller " << smaller;
    }
    EXPECT_FALSE(answer.below || answer.above);
    return true;
  }
  EXPECT_TRUE(answer.below && answer.above);
  if (!answer.below || !answer.above) return false;
  EXPECT_EQ(StepAmount(answer.below->amount, +1, settings.sDecimal), answer.above->amount);
  for (const AmountAndShownTotal* neighbour : {&*answer.below, &*answer.above}) {
    const TaxAndTotal forward = ComputeTaxAndTotal(neighbour->amount, rate, settings);
    EXPECT_EQ(forward.total, neighbour->total) << neighbour->amount;
    EXPECT_EQ(forward.totalValue, neighbour->totalValue) << neighbour->amount;
  }
  if (plain) {
    EXPECT_LT(ValueOf(answer.below->total), ValueOf(answer.total)) << answer.below->amount;
    EXPECT_GT(ValueOf(answer.above->total), ValueOf(answer.total)) << answer.above->amount;
  } else {
    EXPECT_NE(answer.below->total, answer.total);
    EXPECT_NE(answer.above->total, answer.total);
  }
  // Below is the largest amount short of the total: none above it is.
  std::string larger = answer.above->amount;
  for (int step = 0; step < kNearbyAmounts; ++step) {
    larger = StepAmount(larger, +1, settings.sDecimal);
    const std::string shown = ShownTotal(larger, rate, settings);
    EXPECT_NE(shown, answer.total) << "larger " << larger;
    if (plain) {
      EXPECT_GT(ValueOf(shown), ValueOf(answer.total)) << "larger " << larger;
    }
  }
  return false;
}

TEST(AmountFromTotal, FindsTheSmallestAmountOrTheNeighbours) {
  struct Case {
    std::string total;
    std::string rate;
    std::string shownTotal;
    std::string amount;  // empty: no amount gives the total
    std::string tax;
    std::string below = {}, belowTotal = {}, above = {}, aboveTotal = {};
  };
  const Case cases[] = {
      {"108.25", "8.25", "$108.25", "100.00", "$8.25"},
      {"108.26", "8.25", "$108.26", "", "", "100.00", "$108.25", "100.01", "$108.27"},
      {"0", "8.25", "$0.00", "0.00", "$0.00"},
      {"-108.25", "8.25", "($108.25)", "-100.00", "($8.25)"},
      {"-108.24", "8.25", "($108.24)", "", "", "-100.00", "($108.25)", "-99.99", "($108.23)"},
      {"1.07", "5", "$1.07", "1.01", "$0.06"},
      {"2.01", "0.5", "$2.01", "2.00", "$0.01"},
      {"  1060  ", "6", "$1,060.00", "1000.00", "$60.00"},
      {"108.25", "0", "$108.25", "108.25", "$0.00"},
      {"108.25", "-0", "$108.25", "108.25", "$0.00"},
      {"108.25", "-1e-40", "$108.25", "108.25", "$0.00"},  // the rate reads as zero
      {"0.004", "8.25", "$0.00", "0.00", "$0.00"},         // the total as shown counts
      // Every digit of the total counts, also beyond the six-byte real's 40
      // bits (which would read .875 here).
      {"-133641974105.90", "8.25", "($133,641,974,105.90)", "-123456789012.43",
       "($10,185,185,093.52)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total + " @ " + c.rate);
    const AmountFromTotalAnswer answer = AmountFromTotal(c.total, c.rate, DollarSettings());
    EXPECT_EQ(answer.total, c.shownTotal);
    EXPECT_EQ(answer.exact, !c.amount.empty());
    EXPECT_EQ(answer.amount, c.amount);
    EXPECT_EQ(answer.tax, c.tax);
    if (c.amount.empty()) {
      ASSERT_TRUE(answer.below && answer.above);
      EXPECT_EQ(answer.below->amount, c.below);
      EXPECT_EQ(answer.below->total, c.belowTotal);
      EXPECT_EQ(answer.above->amount, c.above);
      EXPECT_EQ(answer.above->total, c.aboveTotal);
    }
  }
}

TEST(AmountFromTotal, WritesTheAmountWithTheRegionalDecimals) {
  const AmountFromTotalAnswer answer = AmountFromTotal("1481,48", "20", EuroSettings());
  EXPECT_EQ(answer.total, "1\u202F481,48 \u20AC");
  EXPECT_EQ(answer.amount, "1234,56");
  EXPECT_EQ(answer.tax, "246,92 \u20AC");

  RegionalSettings wholeUnits = DollarSettings();
  wholeUnits.iCurrDigits = 0;
  const AmountFromTotalAnswer yen = AmountFromTotal("108", "8.25", wholeUnits);
  EXPECT_EQ(yen.amount, "100");
  EXPECT_EQ(yen.tax, "$8");
}

// Results at three and more decimals depend on the rounding addend, so they
// are checked against the forward computation, not pinned. 1e16 at two
// decimals and 1 at 18 start the search at 10^18 units, the most it counts
// in 64 bits.
TEST(AmountFromTotal, KeepsItsPromiseAtTheEdgesOfTheRange) {
  struct Case {
    std::string total;
    std::string rate;
    int currDigits;
  };
  const Case cases[] = {
      {"108.25", "8.25", 18},      {"-108.25", "8.25", 18}, {"0", "8.25", 18},
      {"1e-30", "8.25", 18},       {"108.25", "8.25", 3},   {"108", "8.25", 0},
      {"1.7e38", "8.25", 2},       {"1.7e38", "0", 2},      {"-1.7e38", "0", 18},
      {"1.7e38", "8.25", 18},      {"-1.7e38", "100", 0},   {"1e20", "8.25", 2},
      {"-1e20", "8.25", 2},        {"1e18", "8.25", 2},     {"12345678901234", "7.5", 2},
      {"100", "1e30", 2},          {"100", "1e38", 18},     {"1e-39", "0", 2},
      {"999999999.99", "8.25", 2}, {"0.01", "1e-30", 2},    {"1e16", "0", 2},
      {"-1e16", "0", 2},           {"1", "0", 18},          {"-1", "0", 18},
  };
  for (const auto& c : cases) {
    ExpectKeepsItsPromise(c.total, c.rate, PlainSettings(c.currDigits), true);
  }
  // Totals with more digits than the six-byte real's 40 bits hold.
  ExpectKeepsItsPromise("-133641974105.90", "8.25", PlainSettings(2), true);
  ExpectKeepsItsPromise("133641974105.895", "8.25", PlainSettings(3), true);
  ExpectKeepsItsPromise("1.23456789012345678e20", "8.25", PlainSettings(2), true);
  RegionalSettings dollars = DollarSettings();
  dollars.iCurrDigits = 18;
  ExpectKeepsItsPromise("-108.25", "8.25", dollars, false);
}

// Amounts of more than 19 digits are read with a rounding at every digit,
// and near a six-byte rounding boundary a larger one can read smaller: a
// search that halves a bracket finds a boundary there, not the first.
TEST(AmountFromTotal, FindsTheExtremesWhereLongAmountsReadOutOfOrder) {
  const RegionalSettings fourteen = PlainSettings(14);
  EXPECT_LT(ValueOf(ShownTotal("-1806666.11290264129639", "24", fourteen)),
            ValueOf(ShownTotal("-1806666.11290264129640", "24", fourteen)));

  // Halving stops 20 units higher, at 1902.39166666660457858.
  const AmountFromTotalAnswer smallest =
      AmountFromTotal("2282.87000000104308", "20", PlainSettings(17));
  EXPECT_TRUE(smallest.exact);
  EXPECT_EQ(smallest.amount, "1902.39166666660457838");

  // Halving gives ...649 and ...648, though ...639 is short of the total too.
  const AmountFromTotalAnswer neighbours = AmountFromTotal("-2240265.97999954224", "24", fourteen);
  EXPECT_EQ(neighbours.total, "-2240265.97999954224000");
  ASSERT_TRUE(neighbours.below && neighbours.above);
  EXPECT_EQ(neighbours.below->amount, "-1806666.11290264129639");
  EXPECT_EQ(neighbours.below->total, "-2240265.98000045776000");
  EXPECT_EQ(neighbours.above->amount, "-1806666.11290264129638");
  EXPECT_EQ(neighbours.above->total, "-2240265.97999809265000");
}

TEST(AmountFromTotal, FailsAsTheCalculatorDoesTotalFirst) {
  struct FailCase {
    std::string total;
    std::string rate;
    std::string message;
  };
  const std::string notANumber = "' is not a valid floating point value";
  const std::string negative = "A negative tax rate has no amount inside a total";
  const FailCase cases[] = {
      {"1,060", "6", "'1,060" + notANumber},
      {"", "6", "'" + notANumber},
      {"x", "-5", "'x" + notANumber},
      {"108", "abc", "'abc" + notANumber},
      {"1e39", "x", "Floating point overflow"},
      {"108", "1e39", "Floating point overflow"},
      {"108", "-5", negative},
      {"108", "-1e-30", negative},
  };
  for (const auto& c : cases) {
    try {
      AmountFromTotal(c.total, c.rate, DollarSettings());
      ADD_FAILURE() << c.total << " @ " << c.rate << " did not fail";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message) << c.total << " @ " << c.rate;
    }
  }
  EXPECT_THROW(AmountFromTotal("108", "-5", DollarSettings()), ENegativeRate);
}

// "12345.67" for 1234567 units at two decimals.
std::string AmountText(std::int64_t units, int decimals) {
  const std::string digits = std::to_string(units < 0 ? -units : units);
  std::string text = digits;
  if (decimals > 0) {
    const std::string padded =
        std::string(std::max<int>(0, decimals + 1 - static_cast<int>(digits.size())), '0') + digits;
    text =
        padded.substr(0, padded.size() - decimals) + "." + padded.substr(padded.size() - decimals);
  }
  return units < 0 ? "-" + text : text;
}

std::string RateText(std::mt19937_64& random) {
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
      return "0";
    case 1:  // rates far above the usual
      return std::to_string(std::uniform_int_distribution<int>(100, 100'000)(random));
    default:  // thousandths of a percent up to 30 %
      return AmountText(std::uniform_int_distribution<int>(0, 30'000)(random), 3);
  }
}

int CurrDigits(std::mt19937_64& random) {
  const int pick = std::uniform_int_distribution<int>(0, 9)(random);
  return pick < 6 ? 2 : std::uniform_int_distribution<int>(0, 18)(random);
}

// Totals from amounts the forward computation took (so exact answers are
// common) and totals typed at random (so missing ones are too), over
// magnitudes from cents to the six-byte range.
std::string TotalText(std::mt19937_64& random, int decimals, const std::string& rate) {
  const int digits = std::uniform_int_distribution<int>(1, 15)(random);
  std::int64_t units = std::uniform_int_distribution<std::int64_t>(0, 1)(random) == 0 ? 1 : -1;
  for (int i = 0; i < digits; ++i) {
    units = units * 10 + (units < 0 ? -1 : 1) * std::uniform_int_distribution<int>(0, 9)(random);
  }
  std::string text = AmountText(units, std::min(decimals, 15));
  if (std::uniform_int_distribution<int>(0, 5)(random) == 0) {
    text += "e" + std::to_string(std::uniform_int_distribution<int>(-20, 22)(random));
  }
  const std::string shown = ShownTotal(text, rate, PlainSettings(decimals));
  // A total that grew beyond the six-byte range stays as typed.
  const bool typed = std::uniform_int_distribution<int>(0, 1)(random) == 0;
  return typed || std::fabs(ValueOf(shown)) >= kSixByteOverflowThreshold ? text : shown;
}

TEST(AmountFromTotal, AgreesWithTheForwardComputationOnRandomCases) {
  std::mt19937_64 random(12082026);
  int exact = 0;
  constexpr int kCases = 3000;
  for (int n = 0; n < kCases; ++n) {
    const int decimals = CurrDigits(random);
    const std::string rate = RateText(random);
    const std::string total = TotalText(random, decimals, rate);
    exact += ExpectKeepsItsPromise(total, rate, PlainSettings(decimals), true) ? 1 : 0;
    if (testing::Test::HasFailure()) break;
  }
  // Both kinds of answer are well represented (typed totals in cents are
  // mostly reached at two decimals).
  EXPECT_GT(exact, kCases / 4);
  EXPECT_GT(kCases - exact, kCases / 10);
}

// The halving search relies on it: for a rate of 0 or more, a larger amount
// of at most 19 digits never shows a smaller total.
TEST(ComputeTaxAndTotal, ShownTotalNeverDecreasesAsTheAmountGrows) {
  std::mt19937_64 random(7042026);
  for (int n = 0; n < 20000; ++n) {
    const int decimals = CurrDigits(random);
    const RegionalSettings settings = PlainSettings(decimals);
    const std::string rate = RateText(random);
    const int digits = std::uniform_int_distribution<int>(1, 18)(random);
    std::int64_t units = std::uniform_int_distribution<std::int64_t>(
        -std::int64_t{9} * static_cast<std::int64_t>(std::pow(10.0, digits - 1)),
        std::int64_t{9} * static_cast<std::int64_t>(std::pow(10.0, digits - 1)))(random);
    const std::int64_t gap = std::uniform_int_distribution<std::int64_t>(1, 3)(random);
    const std::string smaller = AmountText(units, decimals);
    const std::string larger = AmountText(units + gap, decimals);
    ASSERT_LE(ValueOf(ShownTotal(smaller, rate, settings)),
              ValueOf(ShownTotal(larger, rate, settings)))
        << smaller << " and " << larger << " @ " << rate << ", " << decimals << " decimals";
  }
}

}  // namespace
}  // namespace quillo
