/*
 * Runs the layered tax calculation forward, from an amount to its taxes and total, and backward,
 * from a total to an amount, on fixed cases and then on seeded random ones. Backward answers are
 * checked by feeding them forward again, and single layers by comparing them with the one-rate
 * calculator. Random amounts are drawn as whole numbers of the smallest unit and turned into text
 * by AmountText; UnitsOf turns answers back, so a step of one unit is exact integer arithmetic at
 * zero to four decimals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "AmountFromTotal.h"
#include "DollarSettings.h"
#include "Errors.h"
#include "LayeredTaxes.h"
#include "SalesTax.h"

namespace quillo {
namespace {

// A text that does not parse is reported here with the text itself, and the test goes on with no
// layers instead of ending in an exception from an empty optional.
std::vector<TaxLayer> Layers(const char* text) {
  const std::optional<std::vector<TaxLayer>> layers = ParseTaxLayers(text);
  EXPECT_TRUE(layers) << text;
  return layers.value_or(std::vector<TaxLayer>{});
}

// The expected taxes carry a fraction of a cent up: 9.975 % of 11.33 is 1.1301675 and gives $1.14,
// not $1.13. A layer on total takes the amount plus the taxes before it as its base, so 10 % after
// 5 % of 100 is 10 % of 105, which is $10.50.
TEST(ComputeLayeredTaxes, RoundsEachLayerOnItsOwn) {
  const struct {
    const char* amount;
    const char* layers;
    std::vector<std::string> taxes;
    const char* tax;
    const char* total;
  } cases[] = {
      // One combined rate of 14.975 % would give $1.70 and $13.03.
      {"11.33", "5 GST; 9.975 QST", {"$0.57", "$1.14"}, "$1.71", "$13.04"},
      {"100", "5 GST; 9.975 QST", {"$5.00", "$9.98"}, "$14.98", "$114.98"},
      {"100", "5 GST; 10 PST on total", {"$5.00", "$10.50"}, "$15.50", "$115.50"},
      {"0.99", "9 CGST; 9 SGST", {"$0.09", "$0.09"}, "$0.18", "$1.17"},
      {"-10", "5 GST; 10 PST on total", {"($0.50)", "($1.05)"}, "($1.55)", "($11.55)"},
      {"0", "5; 10 on total", {"$0.00", "$0.00"}, "$0.00", "$0.00"},
  };
  for (const auto& c : cases) {
    const LayeredTaxes result = ComputeLayeredTaxes(c.amount, Layers(c.layers), DollarSettings());
    EXPECT_EQ(result.taxes, c.taxes) << c.amount << " @ " << c.layers;
    EXPECT_EQ(result.tax, c.tax) << c.amount << " @ " << c.layers;
    EXPECT_EQ(result.total, c.total) << c.amount << " @ " << c.layers;
  }
}

TEST(ComputeLayeredTaxes, FailsAsTheCalculatorDoesAndWhereABaseOnTotalOverflows) {
  EXPECT_THROW(ComputeLayeredTaxes("1,5", Layers("5"), DollarSettings()), EConvertError);
  EXPECT_THROW(ComputeLayeredTaxes("1e39", Layers("5"), DollarSettings()), EOverflow);
  // The base of the third layer reaches 2^127; without it the sum is finite.
  EXPECT_THROW(ComputeLayeredTaxes("1e38", Layers("100; 100; 1 on total"), DollarSettings()),
               EOverflow);
  // The amount and two taxes of 100 % make 3e38, above 2^127, which is about 1.7e38. Taking 1 % of
  // the bare amount keeps that sum from serving as a base, so the call succeeds.
  EXPECT_NO_THROW(ComputeLayeredTaxes("1e38", Layers("100; 100; 1"), DollarSettings()));
  EXPECT_THROW(LayeredAmountFromTotal("x", Layers("5"), DollarSettings()), EConvertError);
}

TEST(ComputeLayeredTaxValues, GivesEachAmountItsOwnValuesWhenTheyAreWrittenIntoTheSameOnes) {
  const std::vector<TaxLayer> quebec = Layers("5 GST; 9.975 QST");
  const LayeredTaxValues fresh = ComputeLayeredTaxValues("11.33", quebec, DollarSettings());
  LayeredTaxValues values;
  // This first call leaves two taxes and a total behind. The second must replace them: if it
  // appended, taxes would hold four entries, and if it added to them, the sums would be too large.
  ComputeLayeredTaxValues("100", ReadLayerRates(quebec), DollarSettings(), values);
  ComputeLayeredTaxValues("11.33", ReadLayerRates(quebec), DollarSettings(), values);
  EXPECT_EQ(values.taxes, fresh.taxes);
  EXPECT_EQ(values.tax, fresh.tax);
  EXPECT_EQ(values.total, fresh.total);
  // The comparison is exact, so the literals need their L suffix; 0.57 as a double is a different
  // number.
  EXPECT_EQ(fresh.taxes, (std::vector<long double>{0.57L, 1.14L}));
}

TEST(LayeredAmountFromTotal, FindsTheSmallestAmountOrTheNeighbours) {
  const std::vector<TaxLayer> quebec = Layers("5 GST; 9.975 QST");
  const LayeredAmountAnswer exact = LayeredAmountFromTotal("114.98", quebec, DollarSettings());
  EXPECT_TRUE(exact.exact);
  EXPECT_EQ(exact.amount, "100.00");
  EXPECT_EQ(exact.taxes.taxes, (std::vector<std::string>{"$5.00", "$9.98"}));
  EXPECT_EQ(exact.taxes.total, "$114.98");

  // No whole cent gives 114.99. At 100.01 the layers are 5.0005 and 9.9759975, carried up to 5.01
  // and 9.98, so the total jumps from 114.98 at 100.00 to 115.00.
  const LayeredAmountAnswer missing = LayeredAmountFromTotal("114.99", quebec, DollarSettings());
  EXPECT_FALSE(missing.exact);
  EXPECT_EQ(missing.total, "$114.99");
  ASSERT_TRUE(missing.below && missing.above);
  EXPECT_EQ(missing.below->amount, "100.00");
  EXPECT_EQ(missing.below->total, "$114.98");
  EXPECT_EQ(missing.above->amount, "100.01");
  EXPECT_EQ(missing.above->total, "$115.00");
}

TEST(LayeredAmountSearch, AnswersEachTotalAsIfItWereTheFirst) {
  const std::vector<TaxLayer> quebec = Layers("5 GST; 9.975 QST");
  LayeredAmountSearch search(quebec, DollarSettings());
  LayeredAmountAnswer answer;
  // One search and one answer serve the whole list. Exact and missing totals follow each other,
  // with a huge negative one between, so an amount, a neighbour or a search position left over
  // from the total before would differ from the fresh answer.
  for (const char* total : {"114.98", "114.99", "-1e30", "13.04", "114.99"}) {
    search.Find(total, answer);
    const LayeredAmountAnswer first = LayeredAmountFromTotal(total, quebec, DollarSettings());
    EXPECT_EQ(answer.exact, first.exact) << total;
    EXPECT_EQ(answer.total, first.total) << total;
    EXPECT_EQ(answer.amount, first.amount) << total;
    EXPECT_EQ(answer.taxes.taxes, first.taxes.taxes) << total;
    EXPECT_EQ(answer.taxes.total, first.taxes.total) << total;
    EXPECT_EQ(answer.values.taxes, first.values.taxes) << total;
    EXPECT_EQ(answer.values.total, first.values.total) << total;
    EXPECT_EQ(answer.below.has_value(), first.below.has_value()) << total;
    EXPECT_EQ(answer.below ? answer.below->amount : "", first.below ? first.below->amount : "");
    EXPECT_EQ(answer.above ? answer.above->total : "", first.above ? first.above->total : "");
  }
}

// "-12345.67" for -1234567 units at two decimals.
std::string AmountText(std::int64_t units, int decimals) {
  std::string digits = std::to_string(units < 0 ? -units : units);
  if (decimals > 0) {
    // Pads to one digit more than the decimals, so a digit always stands before the point: 5 units
    // at two decimals become 005 and then 0.05.
    digits.insert(0, std::max<std::size_t>(digits.size(), decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  }
  return units < 0 ? "-" + digits : digits;
}

// Undoes AmountText by dropping everything but the digits, so 100.00 is 10000 units. That holds
// only if the amount is written with its full decimals; 100.0 would count as 1000. The text must
// not be empty.
std::int64_t UnitsOf(const std::string& amount) {
  std::string digits;
  for (const char c : amount) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::int64_t magnitude = std::stoll(digits);
  return amount.front() == '-' ? -magnitude : magnitude;
}

// Up to four layers, some on total, rates of up to 4 decimals up to 30 %.
std::vector<TaxLayer> RandomLayers(std::mt19937_64& random) {
  std::vector<TaxLayer> layers(std::uniform_int_distribution<std::size_t>(1, 4)(random));
  for (TaxLayer& layer : layers) {
    // At four decimals 300,000 units are 30.0000 %. Rates are never negative, which the check for
    // the smallest amount relies on.
    layer.rate = AmountText(std::uniform_int_distribution<std::int64_t>(0, 300'000)(random), 4);
    layer.onTotal = std::uniform_int_distribution<int>(0, 2)(random) == 0;
  }
  return layers;
}

// One layer is the calculator itself, both ways.
TEST(LayeredTaxes, OneLayerGivesExactlyTheCalculatorsAnswers) {
  std::mt19937_64 random(18001);
  for (int n = 0; n < 3000; ++n) {
    RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = std::uniform_int_distribution<int>(0, 4)(random);
    // The layer may be marked as on total. With no tax before it, its base is still the bare
    // amount, so the calculator's answer must hold either way.
    const std::vector<TaxLayer> layer = {RandomLayers(random).front()};
    const std::string text =
        AmountText(std::uniform_int_distribution<std::int64_t>(-1'000'000, 100'000'000)(random),
                   settings.iCurrDigits);

    const TaxAndTotal calculator = ComputeTaxAndTotal(text, layer[0].rate, settings);
    const LayeredTaxes layered = ComputeLayeredTaxes(text, layer, settings);
    ASSERT_EQ(layered.taxes, std::vector<std::string>{calculator.tax})
        << text << " @ " << layer[0].rate;
    ASSERT_EQ(layered.total, calculator.total) << text << " @ " << layer[0].rate;

    // The same text now stands for a total, negative ones included.
    const AmountFromTotalAnswer back = AmountFromTotal(text, layer[0].rate, settings);
    const LayeredAmountAnswer layeredBack = LayeredAmountFromTotal(text, layer, settings);
    ASSERT_EQ(layeredBack.exact, back.exact) << text << " @ " << layer[0].rate;
    ASSERT_EQ(layeredBack.amount, back.amount) << text << " @ " << layer[0].rate;
    ASSERT_EQ(layeredBack.below.has_value(), back.below.has_value());
    if (back.below) {
      ASSERT_EQ(layeredBack.below->amount, back.below->amount);
    }
  }
}

// Every exact answer gives the total back and is the smallest that does;
// the neighbours straddle the total, one unit apart.
TEST(LayeredAmountFromTotal, KeepsItsPromiseOnRandomCases) {
  std::mt19937_64 random(18002);
  int exact = 0;
  constexpr int kCases = 4000;
  for (int n = 0; n < kCases; ++n) {
    const int decimals = std::uniform_int_distribution<int>(0, 4)(random);
    const RegionalSettings settings = PlainSettings(decimals);
    const std::vector<TaxLayer> layers = RandomLayers(random);
    const std::string total = AmountText(
        std::uniform_int_distribution<std::int64_t>(-100'000'000, 10'000'000'000)(random),
        decimals);
    const std::string context = total + " @ " + TaxLayersText(layers);
    const LayeredAmountAnswer answer = LayeredAmountFromTotal(total, layers, settings);
    ASSERT_EQ(ValueOf(answer.total), ValueOf(total)) << context;
    if (answer.exact) {
      ++exact;
      ASSERT_EQ(ComputeLayeredTaxes(answer.amount, layers, settings).total, answer.total)
          << context;
      // The texts agreed above; this compares the numbers behind them, which the search must
      // deliver exactly as the forward calculation does.
      const LayeredTaxValues forward = ComputeLayeredTaxValues(answer.amount, layers, settings);
      ASSERT_EQ(forward.taxes, answer.values.taxes) << context;
      ASSERT_EQ(forward.total, answer.values.total) << context;
      // With rates of zero or more, a total does not fall as the amount rises, so trying one unit
      // less is enough to show that no smaller amount fits.
      const std::string smaller = AmountText(UnitsOf(answer.amount) - 1, decimals);
      ASSERT_LT(ValueOf(ComputeLayeredTaxes(smaller, layers, settings).total), ValueOf(total))
          << context;
      continue;
    }
    ASSERT_TRUE(answer.below && answer.above) << context;
    ASSERT_EQ(UnitsOf(answer.below->amount) + 1, UnitsOf(answer.above->amount)) << context;
    ASSERT_EQ(ComputeLayeredTaxes(answer.below->amount, layers, settings).total,
              answer.below->total);
    ASSERT_EQ(ComputeLayeredTaxValues(answer.above->amount, layers, settings).total,
              answer.above->totalValue)
        << context;
    ASSERT_LT(ValueOf(answer.below->total), ValueOf(total)) << context;
    ASSERT_GT(ValueOf(answer.above->total), ValueOf(total)) << context;
  }
  // Keeps the random cases meaningful: of 4000, more than 1000 must have an exact answer and fewer
  // than 3000, so both branches of the loop are well used.
  EXPECT_GT(exact, kCases / 4);
  EXPECT_LT(exact, kCases * 3 / 4);
}

}  // namespace
}  // namespace quillo
