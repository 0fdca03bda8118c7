#include "AmountFromTotal.h"

#include <cmath>

#include "AmountSearch.h"
#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "StringTable.h"
#include "TextToNumber.h"

namespace quillo {

long double ReadTotal(std::string_view totalText, const RegionalSettings& settings) {
  // A total is no amount the calculator stores: it keeps every digit typed
  // (the six-byte real would make 133641974105.90 read 133641974105.875),
  // and only its range is the six-byte real's.
  const long double total = TextToNumber(totalText, settings.sDecimal);
  if (!(std::fabs(total) < kSixByteOverflowThreshold)) {
    throw EOverflow(std::string(LoadStr(StringId::SFOverflow)));
  }
  return total;
}

AmountFromTotalAnswer AmountFromTotal(std::string_view totalText, std::string_view rateText,
                                      const RegionalSettings& settings) {
  const long double total = ReadTotal(totalText, settings);
  const long double rate = RoundToSixByteReal(TextToNumber(rateText, settings.sDecimal));
  if (rate < 0) {
    throw ENegativeRate(std::string(LoadStr(StringId::SNegativeRate)));
  }

  AmountFromTotalAnswer answer;
  answer.total = MoneyText(total, settings);
  answer.totalValue = total;
  const TotalOfAmount totalOf = [&](long double amount) {
    return ComputeTaxAndTotalValues(amount, rate, settings).total;
  };
  // The estimate lies within a unit or two of the answer but for the
  // largest amounts, where the six-byte real's 40 bits span many units.
  AmountSearchResult found = SearchAmountForTotal(ShownMoneyValue(total, settings),
                                                  total / (1 + rate / 100), totalOf, settings);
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
    answer.taxValue = ComputeTaxValue(found.amount.value, rate, settings);
    answer.tax = MoneyText(answer.taxValue, settings);
    answer.amount = std::move(found.amount.text);
  } else {
    answer.below = shownFor(found.below);
    answer.above = shownFor(found.above);
  }
  return answer;
}

}  // namespace quillo
