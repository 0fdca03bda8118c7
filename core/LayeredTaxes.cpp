/*
 * Works out a stack of taxes on one amount, and searches the other way, from a total back to the
 * amount. Forward, the layers are taken in order and each tax is rounded to its shown value before
 * it joins the running total, so the taxes as displayed add up to the tax displayed. Backward, the
 * same forward calculation runs on trial amounts until the search settles on a match or on
 * neighbours. Numbers are computed first and turned into money texts last. Result objects passed
 * in by reference are overwritten and can be reused from call to call.
 */
#include "LayeredTaxes.h"

#include <cmath>
#include <limits>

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

// The money texts of values, written into the room texts has.
void WriteLayeredTaxesText(const LayeredTaxValues& values, const RegionalSettings& settings,
                           LayeredTaxes& texts) {
  // Strings that survive the resize still hold earlier text, and the money text is appended, so
  // each is cleared first.
  texts.taxes.resize(values.taxes.size());
  for (std::size_t i = 0; i < values.taxes.size(); ++i) {
    texts.taxes[i].clear();
    AppendMoneyText(values.taxes[i], settings, texts.taxes[i]);
  }
  texts.tax.clear();
  AppendMoneyText(values.tax, settings, texts.tax);
  texts.total.clear();
  AppendMoneyText(values.total, settings, texts.total);
}

// What a total is worth per unit of amount, were nothing rounded: 1.15 for
// 5 % and 10 %, 1.155 when the 10 % are on total.
long double TotalPerAmount(const std::vector<LayerRate>& rates) {
  long double perAmount = 1;
  for (const LayerRate& layer : rates) {
    // The order of layers matters: 5 % then 10 % on total gives 1.05 + 0.1 * 1.05 = 1.155, and a
    // further plain 2 % adds 0.02 of the bare amount, making 1.175.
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

// Reports overflow through an infinite total instead of throwing, so the search can try amounts
// that are too large. After such a return, values.taxes holds fewer entries than rates.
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
      // Tested before the running total is rounded into a base; the infinity keeps the total's
      // sign.
      if (std::fabs(values.total) >= kSixByteOverflowThreshold) {
        values.total = std::copysign(std::numeric_limits<long double>::infinity(), values.total);
        return;
      }
      base = RoundToSixByteReal(values.total);
    }
    // With two decimals and rounding to nearest, 5 % of 0.99 is 0.0495 and counts as 0.05, so a
    // following 10 % on total is taken of 1.04, not of 1.0395.
    const long double shown =
        ShownMoneyValue(ComputeTaxValue(base, layer.rate, settings), settings);
    values.taxes.push_back(shown);
    values.tax += shown;
    values.total += shown;
  }
}

void ComputeLayeredTaxValues(std::string_view amountText, const std::vector<LayerRate>& rates,
                             const RegionalSettings& settings, LayeredTaxValues& values) {
  // The amount is read with the user's decimal separator, unlike the rates, which have a fixed
  // one.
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
  LayeredTaxes texts;
  WriteLayeredTaxesText(ComputeLayeredTaxValues(amountText, layers, settings), settings, texts);
  return texts;
}

LayeredAmountAnswer LayeredAmountFromTotal(std::string_view totalText,
                                           const std::vector<TaxLayer>& layers,
                                           const RegionalSettings& settings) {
  LayeredAmountAnswer answer;
  LayeredAmountSearch(layers, settings).Find(totalText, answer);
  return answer;
}

// The rates are parsed once here and serve every trial. rates_ must be initialized before
// totalPerAmount_, which is computed from it. The callback holds this and overwrites tried_ on
// each trial, so it is tied to this object and one search must not run on two threads at once.
LayeredAmountSearch::LayeredAmountSearch(const std::vector<TaxLayer>& layers,
                                         const RegionalSettings& settings)
    : settings_(settings),
      rates_(ReadLayerRates(layers)),
      totalPerAmount_(TotalPerAmount(rates_)),
      totalOf_([this](long double amount) {
        ComputeLayeredTaxValues(amount, rates_, settings_, tried_);
        return tried_.total;
      }) {}

void LayeredAmountSearch::Find(std::string_view totalText, LayeredAmountAnswer& answer) {
  const long double total = ReadTotal(totalText, settings_);
  answer.total.clear();
  AppendMoneyText(total, settings_, answer.total);
  answer.totalValue = total;
  // The target is rounded as shown because trial totals are built from shown taxes. The quotient
  // is the amount if nothing were rounded: 115.5 / 1.155 = 100.
  AmountSearchResult found = SearchAmountForTotal(ShownMoneyValue(total, settings_),
                                                  total / totalPerAmount_, totalOf_, settings_);
  // The search read each amount as the calculator reads its text, so the
  // answer's values come from what it found.
  const auto shownFor = [&](const std::optional<FoundAmount>& amount,
                            std::optional<AmountAndShownTotal>& shown) {
    if (!amount) {
      shown.reset();
      return;
    }
    // An entry left from an earlier answer is refilled in place, reusing its strings' memory.
    if (!shown) shown.emplace();
    shown->amount.assign(amount->text);
    shown->total.clear();
    AppendMoneyText(amount->total, settings_, shown->total);
    shown->totalValue = amount->total;
  };
  answer.exact = found.exact;
  if (found.exact) {
    // Computed again for the found amount, since tried_ holds whichever amount was tried last.
    ComputeLayeredTaxValues(found.amount.value, rates_, settings_, answer.values);
    WriteLayeredTaxesText(answer.values, settings_, answer.taxes);
    answer.amount.assign(found.amount.text);
    answer.below.reset();
    answer.above.reset();
  } else {
    // Nothing of an earlier answer stays.
    answer.amount.clear();
    answer.taxes.taxes.clear();
    answer.taxes.tax.clear();
    answer.taxes.total.clear();
    answer.values.taxes.clear();
    answer.values.tax = answer.values.total = 0;
    shownFor(found.below, answer.below);
    shownFor(found.above, answer.above);
  }
}

}  // namespace quillo
