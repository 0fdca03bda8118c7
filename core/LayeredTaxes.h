#pragma once
// Taxes in layers: several taxes on one sale, each shown on a line of its
// own and rounded on its own, as receipts show them (Canada's GST and QST,
// India's CGST and SGST, a US state and city), and the amount inside a
// total that includes them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AmountFromTotal.h"
#include "AmountSearch.h"
#include "RateBook.h"
#include "RegionalSettings.h"

namespace quillo {

struct LayeredTaxes {
  // Each layer's tax as money text, in the layers' order.
  std::vector<std::string> taxes;
  // The sum of the shown taxes, and the total: the amount plus them.
  std::string tax;
  std::string total;
};

// A layer as the computation takes it: the rate read as the calculator
// reads its Tax Rate box (rounded to the six-byte real).
struct LayerRate {
  long double rate = 0;
  bool onTotal = false;
};

// The rates of layers: "9.975" -> 9.975 rounded to the six-byte real.
// Never throws for layers that ParseTaxLayers gave.
std::vector<LayerRate> ReadLayerRates(const std::vector<TaxLayer>& layers);

struct LayeredTaxValues {
  // Each layer's tax as shown, as its nearest extended value
  // (ShownMoneyValue), and their sum.
  std::vector<long double> taxes;
  long double tax = 0;
  // The amount plus the shown taxes, before money text rounds it; +inf or
  // -inf when the base of a layer on total leaves the six-byte range.
  long double total = 0;
};

// For an amount already read and rounded to the six-byte real: each layer's
// tax is the calculator's tax (ComputeTaxValue) on its base, the amount, or
// for a layer on total the amount plus the shown taxes of the layers above
// it, rounded to the six-byte real as a typed amount is. So one layer gives
// exactly the calculator's tax and total. Written into values, whose
// vector keeps its capacity, so that one amount after another allocates
// nothing. Never throws.
void ComputeLayeredTaxValues(long double amount, const std::vector<LayerRate>& rates,
                             const RegionalSettings& settings, LayeredTaxValues& values);

// The same for an amount text read as the calculator reads its Amount box;
// throws as ComputeLayeredTaxes does.
void ComputeLayeredTaxValues(std::string_view amountText, const std::vector<LayerRate>& rates,
                             const RegionalSettings& settings, LayeredTaxValues& values);
LayeredTaxValues ComputeLayeredTaxValues(std::string_view amountText,
                                         const std::vector<TaxLayer>& layers,
                                         const RegionalSettings& settings);

// The amount text is read as the calculator reads its Amount box. With "$"
// and the other settings at their defaults:
//   ("100", "5 GST; 9.975 QST") -> {"$5.00", "$9.98"}, "$14.98", "$114.98"
//   ("100", "5 GST; 10 PST on total") -> {"$5.00", "$10.50"}, "$15.50", "$115.50"
//   ("19.99", "8.25") -> {"$1.65"}, "$1.65", "$21.64" (the calculator's answer)
// Throws what ComputeTaxAndTotal throws for the amount, and EOverflow when
// the base of a layer on total reaches the six-byte limit.
LayeredTaxes ComputeLayeredTaxes(std::string_view amountText, const std::vector<TaxLayer>& layers,
                                 const RegionalSettings& settings);

struct LayeredAmountAnswer {
  // The money text of the typed total, as the forward computation shows it.
  std::string total;
  // True when some amount shows exactly that total: amount is then the
  // smallest one, written as one types it, and taxes what it shows.
  bool exact = false;
  std::string amount;
  LayeredTaxes taxes;
  LayeredTaxValues values;
  // The typed total as read (ReadTotal).
  long double totalValue = 0;
  // When not exact: the two amounts around the total, as AmountFromTotal
  // gives them.
  std::optional<AmountAndShownTotal> below;
  std::optional<AmountAndShownTotal> above;
};

// The amount inside a total that includes every layer's tax, found by the
// search of AmountFromTotal on ComputeLayeredTaxValues itself, so the
// amount found shows the typed total. With "$" and the defaults:
//   ("114.98", "5 GST; 9.975 QST") -> exact, amount "100.00"
//   ("114.99", "5 GST; 9.975 QST") -> not exact, below {"100.00", "$114.98"},
//                                     above {"100.01", "$115.00"}
// Throws what AmountFromTotal throws for the total.
LayeredAmountAnswer LayeredAmountFromTotal(std::string_view totalText,
                                           const std::vector<TaxLayer>& layers,
                                           const RegionalSettings& settings);

// The same for one total after another under the same layers: their rates
// are read once, and the answer's texts and values keep their room, so that
// a batch of totals allocates nothing per total.
class LayeredAmountSearch {
 public:
  LayeredAmountSearch(const std::vector<TaxLayer>& layers, const RegionalSettings& settings);
  LayeredAmountSearch(const LayeredAmountSearch&) = delete;
  LayeredAmountSearch& operator=(const LayeredAmountSearch&) = delete;

  // Fills answer as LayeredAmountFromTotal gives it; throws as it does.
  void Find(std::string_view totalText, LayeredAmountAnswer& answer);

 private:
  const RegionalSettings settings_;
  std::vector<LayerRate> rates_;
  long double totalPerAmount_;
  // The values of the amount the search tries, kept from one to the next.
  LayeredTaxValues tried_;
  TotalOfAmount totalOf_;
};

}  // namespace quillo
