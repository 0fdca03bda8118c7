#include "LayeredTaxes.h"

#include <cmath>
#include <limits>

#include "AmountSearch.h"
#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "StringTable.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

// Rates in the rate book are written with ".".
constexpr std::string_view kLayerDecimalSeparator = ".";

LayeredTaxes LayeredTaxesText(const LayeredTaxValues& values, const RegionalSettings& settings) {
  LayeredTaxes texts;
  for (const long double tax : values.taxes) texts.taxes.push_back(MoneyText(tax, settings));
  texts.tax = MoneyText(values.tax, settings);
  texts.total = MoneyText(values.total, settings);
  return texts;
}

// What a total is worth per unit of amount, were nothing rounded: 1.15 for
// 5 % and 10 %, 1.155 when the 10 % are on total.
long double TotalPerAmount(const std::vector<LayerRate>& rates) {
  long double perAmount = 1;
  for (const LayerRate& layer : rates) {
    perAmount += layer.rate / 100 * (layer.onTotal ? perAmount : 1);
  }
  return perAmount;
}

}  // namespace

std::vector<LayerRate> ReadLayerRates(const std::vector<TaxLayer>& layers) {
  std::vector<LayerRate> rates;
  rates.reserve(layers.size());
  for (const TaxLayer& layer : layers) {
    rates.push_back(
        {RoundToSixByteReal(TextToNumber(layer.rate, kLayerDecimalSeparator)), layer.onTotal});
  }
  return rates;
}

void ComputeLayeredTaxValues(long double amount, const std::vector<LayerRate>& rates,
                             const RegionalSettings& settings, LayeredTaxValues& values) {
  values.taxes.clear();
  values.taxes.reserve(rates.size());
  values.tax = 0;
  // The amount plus the shown taxes so far: the base of a layer on total.
  values.total = amount;
  for (const LayerRate& layer : rates) {
    long double base = amount;
    if (layer.onTotal) {
      if (std::fabs(values.total) >= kSixByteOverflowThreshold) {
        values.total = std::copysign(std::numeric_limits<long double>::infinity(), values.total);
        return;
      }
      base = RoundToSixByteReal(values.total);
    }
    const long double shown =
        ShownMoneyValue(ComputeTaxValue(base, layer.rate, settings), settings);
    values.taxes.push_back(shown);
    values.tax += shown;
    values.total += shown;
  }
}

void ComputeLayeredTaxValues(std::string_view amountText, const std::vector<LayerRate>& rates,
                             const RegionalSettings& settings, LayeredTaxValues& values) {
  const long double amount = RoundToSixByteReal(TextToNumber(amountText, settings.sDecimal));
  ComputeLayeredTaxValues(amount, rates, settings, values);
  if (!std::isfinite(values.total)) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
}

LayeredTaxValues ComputeLayeredTaxValues(std::string_view amountText,
                                         const std::vector<TaxLayer>& layers,
                                         const RegionalSettings& settings) {
  LayeredTaxValues values;
  ComputeLayeredTaxValues(amountText, ReadLayerRates(layers), settings, values);
  return values;
}

LayeredTaxes ComputeLayeredTaxes(std::string_view amountText, const std::vector<TaxLayer>& layers,
                                 const RegionalSettings& settings) {
  return LayeredTaxesText(ComputeLayeredTaxValues(amountText, layers, settings), settings);
}

LayeredAmountAnswer LayeredAmountFromTotal(std::string_view totalText,
                                           const std::vector<TaxLayer>& layers,
                                           const RegionalSettings& settings) {
  const long double total = ReadTotal(totalText, settings);
  const std::vector<LayerRate> rates = ReadLayerRates(layers);

  LayeredAmountAnswer answer;
  answer.total = MoneyText(total, settings);
  answer.totalValue = total;
  // One set of values for every amount the search tries.
  LayeredTaxValues tried;
  const TotalOfAmount totalOf = [&](long double amount) {
    ComputeLayeredTaxValues(amount, rates, settings, tried);
    return tried.total;
  };
  AmountSearchResult found = SearchAmountForTotal(ShownMoneyValue(total, settings),
                                                  total / TotalPerAmount(rates), totalOf, settings);
  // The search read each amount as the calculator reads its text, so the
  // answer's values come from what it found.
  const auto shownFor =
      [&](std::optional<FoundAmount>& amount) -> std::optional<AmountAndShownTotal> {
    if (!amount) return std::nullopt;
    return AmountAndShownTotal{std::move(amount->text), MoneyText(amount->total, settings),
                               amount->total};
  };
  if (found.exact) {
    answer.exact = true;
    ComputeLayeredTaxValues(found.amount.value, rates, settings, answer.values);
    answer.taxes = LayeredTaxesText(answer.values, settings);
    answer.amount = std::move(found.amount.text);
  } else {
    answer.below = shownFor(found.below);
    answer.above = shownFor(found.above);
  }
  return answer;
}

}  // namespace quillo
