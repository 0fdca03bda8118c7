#pragma once
// The calculator's computation: amount and rate texts to tax and total money
// texts.

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

struct TaxAndTotal {
  std::string tax;
  std::string total;
  // The values these money texts show, for writing them otherwise
  // (PlainNumber).
  long double taxValue = 0;
  long double totalValue = 0;
};

// The values that TaxAndTotal's money texts show: the unrounded tax and the
// total (MoneyText rounds them as it writes them).
struct TaxAndTotalValues {
  long double tax;
  long double total;
};

// The addend that makes a tax just above a shown unit round up: 49/100 of
// one unit of the last shown decimal. Up to 2 decimals it is kTaxAddend
// (0.0049, 49/100 of a cent), so that every result there stays as it always
// was; from 3 decimals on it is the extended value nearest 0.49 x 10^-k, k
// being iCurrDigits as money text uses it (above 18 acts as 18, below 0 as 0).
//   0, 1, 2 -> 0.0049;  3 -> 0.00049;  4 -> 0.000049;  18 and 40 -> 4.9e-19
long double TaxAddend(int iCurrDigits);

// Amount and rate (in percent) are read with TextToNumber and rounded to the
// six-byte real; tax = ((rate * 0.01) * amount) + TaxAddend(iCurrDigits),
// each step rounded to extended; the total is amount + ShownMoneyValue(tax), so the shown
// total is always the amount plus the shown tax. With "$" and the other
// settings at their defaults:
//   ("100", "8.25") -> {"$8.25", "$108.25"}, ("-10", "8.25") -> {"($0.82)", "($10.82)"},
//   ("53252.95", "7.8") -> {"$4,153.74", "$57,406.69"},
//   ("1e10", "1e12") -> {"1E20", "1.0000000001E20"}
// With 3 decimals: ("0", "8.25") -> {"$0.000", "$0.000"},
//   ("1000", "5") -> {"$50.000", "$1,050.000"}, ("0.001", "50") -> {"$0.001", "$0.002"}
// Throws what TextToNumber and RoundToSixByteReal throw: EConvertError for
// ("1,000", ...) or ("", ...), EOverflow for ("1e39", ...). The amount is
// read and rounded first; its failure means the rate text is not examined.
TaxAndTotal ComputeTaxAndTotal(std::string_view amountText, std::string_view rateText,
                               const RegionalSettings& settings);

// The unrounded tax of ComputeTaxAndTotal, for an amount and a rate already
// read and rounded to the six-byte real: ((rate * 0.01) * amount) +
// TaxAddend(iCurrDigits). Never throws for six-byte inputs.
long double ComputeTaxValue(long double amount, long double rate, const RegionalSettings& settings);

// The values whose money texts ComputeTaxAndTotal gives, read from the same
// texts in the same way: the unrounded tax and the total. Throws as it does.
TaxAndTotalValues ComputeTaxAndTotalValues(std::string_view amountText, std::string_view rateText,
                                           const RegionalSettings& settings);

// The values whose money texts ComputeTaxAndTotal gives, for an amount and a
// rate already read and rounded to the six-byte real: the unrounded tax and
// the total. Never throws for six-byte inputs.
TaxAndTotalValues ComputeTaxAndTotalValues(long double amount, long double rate,
                                           const RegionalSettings& settings);

}  // namespace quillo
