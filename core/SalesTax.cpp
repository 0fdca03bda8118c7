#include "SalesTax.h"

#include "ExtendedConstants.h"
#include "MoneyText.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace quillo {

TaxAndTotal ComputeTaxAndTotal(std::string_view amountText, std::string_view rateText,
                               const RegionalSettings& settings) {
  const long double amount = RoundToSixByteReal(TextToNumber(amountText, settings.sDecimal));
  const long double rate = RoundToSixByteReal(TextToNumber(rateText, settings.sDecimal));
  const TaxAndTotalValues values = ComputeTaxAndTotalValues(amount, rate, settings);
  return {MoneyText(values.tax, settings), MoneyText(values.total, settings)};
}

TaxAndTotalValues ComputeTaxAndTotalValues(long double amount, long double rate,
                                           const RegionalSettings& settings) {
  const long double tax = rate * kHundredth * amount + kTaxAddend;
  // Adding the tax as shown, not the unrounded tax, keeps the shown total
  // equal to the amount plus the shown tax whenever both are in cents.
  const long double total = amount + ShownMoneyValue(tax, settings);
  return {tax, total};
}

}  // namespace quillo
