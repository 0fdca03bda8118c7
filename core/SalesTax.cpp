#include "SalesTax.h"

#include <algorithm>
#include <array>

#include "ExtendedConstants.h"
#include "MoneyText.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

// Up to this many decimals the addend is the fixed 0.0049.
constexpr int kCentAddendDigits = 2;

// 49 / 10^(k + 2) for k = kCentAddendDigits + 1 .. kMaxCurrDigits: both
// operands are exact in extended (10^20 = 2^20 * 5^20, 5^20 < 2^64), so the
// one division rounds once, to the value nearest 0.49 x 10^-k.
constexpr std::array<long double, kMaxCurrDigits - kCentAddendDigits> kShownUnitAddends = [] {
  std::array<long double, kMaxCurrDigits - kCentAddendDigits> addends{};
  long double divisor = 100000.0L;  // 10^(3 + 2)
  for (long double& addend : addends) {
    addend = 49.0L / divisor;
    divisor *= 10;
  }
  return addends;
}();

}  // namespace

long double TaxAddend(int iCurrDigits) {
  const int digits = std::clamp(iCurrDigits, 0, kMaxCurrDigits);
  if (digits <= kCentAddendDigits) return kTaxAddend;
  return kShownUnitAddends[static_cast<std::size_t>(digits - kCentAddendDigits - 1)];
}

TaxAndTotal ComputeTaxAndTotal(std::string_view amountText, std::string_view rateText,
                               const RegionalSettings& settings) {
  const TaxAndTotalValues values = ComputeTaxAndTotalValues(amountText, rateText, settings);
  return {MoneyText(values.tax, settings), MoneyText(values.total, settings), values.tax,
          values.total};
}

long double ComputeTaxValue(long double amount, long double rate,
                            const RegionalSettings& settings) {
  return rate * kHundredth * amount + TaxAddend(settings.iCurrDigits);
}

TaxAndTotalValues ComputeTaxAndTotalValues(std::string_view amountText, std::string_view rateText,
                                           const RegionalSettings& settings) {
  const long double amount = RoundToSixByteReal(TextToNumber(amountText, settings.sDecimal));
  const long double rate = RoundToSixByteReal(TextToNumber(rateText, settings.sDecimal));
  return ComputeTaxAndTotalValues(amount, rate, settings);
}

TaxAndTotalValues ComputeTaxAndTotalValues(long double amount, long double rate,
                                           const RegionalSettings& settings) {
  const long double tax = ComputeTaxValue(amount, rate, settings);
  // Adding the tax as shown, not the unrounded tax, keeps the shown total
  // equal to the amount plus the shown tax whenever both are in cents.
  const long double total = amount + ShownMoneyValue(tax, settings);
  return {tax, total};
}

}  // namespace quillo
