#include "AmountFromTotal.h"

#include <cmath>
#include <cstdio>

#include "Errors.h"
#include "ExtendedConstants.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

// Walks this many units at most from the first guess.
constexpr int kMostSteps = 100'000;

int Decimals(const RegionalSettings& settings) {
  return settings.iCurrDigits < 0 ? 0 : (settings.iCurrDigits > 18 ? 18 : settings.iCurrDigits);
}

// units / 10^decimals written as one types it into the Amount box.
std::string AmountText(long double units, const RegionalSettings& settings) {
  const int decimals = Decimals(settings);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", std::fabs(units));
  std::string digits = buffer;
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  std::string text = units < 0 ? "-" : "";
  text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) {
    text += settings.sDecimal;
    text += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  }
  return text;
}

}  // namespace

AmountFromTotalAnswer AmountFromTotal(std::string_view totalText, std::string_view rateText,
                                      const RegionalSettings& settings) {
  // The same reading, in the same order, with the same errors.
  ComputeTaxAndTotal(totalText, rateText, settings);
  const long double total = RoundToSixByteReal(TextToNumber(totalText, settings.sDecimal));
  const long double rate = RoundToSixByteReal(TextToNumber(rateText, settings.sDecimal));
  if (rate < 0) throw ENegativeRate("A negative tax rate has no amount inside a total");

  const long double target = ShownMoneyValue(total, settings);
  const long double scale = std::pow(10.0L, Decimals(settings));
  const auto shownTotal = [&](long double units) {
    const long double amount = RoundToSixByteReal(TextToNumber(AmountText(units, settings), settings.sDecimal));
    return ShownMoneyValue(amount + ShownMoneyValue(rate * kHundredth * amount + kTaxAddend, settings),
                           settings);
  };

  long double units = std::nearbyint(total * scale / (1 + rate / 100));
  for (int step = 0; step < kMostSteps && shownTotal(units) < target; ++step) units += 1;
  for (int step = 0; step < kMostSteps && shownTotal(units - 1) >= target; ++step) units -= 1;

  AmountFromTotalAnswer answer;
  answer.total = MoneyText(total, settings);
  const TaxAndTotal found = ComputeTaxAndTotal(AmountText(units, settings), rateText, settings);
  if (found.total == answer.total) {
    answer.exact = true;
    answer.amount = AmountText(units, settings);
    answer.tax = found.tax;
    return answer;
  }
  answer.below = AmountAndShownTotal{
      AmountText(units - 1, settings),
      ComputeTaxAndTotal(AmountText(units - 1, settings), rateText, settings).total};
  answer.above = AmountAndShownTotal{AmountText(units, settings), found.total};
  return answer;
}

}  // namespace quillo
