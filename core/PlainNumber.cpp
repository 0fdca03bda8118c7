#include "PlainNumber.h"

#include <algorithm>

#include "MoneyText.h"

namespace quillo {

std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator) {
  std::string text;
  AppendPlainNumber(value, settings, decimalSeparator, text);
  return text;
}

void AppendPlainNumber(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text) {
  const ShownMoneyDigits shown = ShownDigits(value, settings);
  const DecimalDigits& decimal = shown.decimal;
  if (shown.negative) {
    text += '-';
  }
  if (decimal.count == 0 || decimal.exponent <= 0) {
    text += '0';
  }
  for (int i = 0; i < decimal.exponent; ++i) {
    text += DigitAt(decimal, i);
  }
  // The general form's digits all lie before the decimal point, so its
  // decimals are zeros, as DigitAt gives them.
  const int currDigits = std::clamp(settings.iCurrDigits, 0, kMaxCurrDigits);
  if (currDigits > 0) {
    text += decimalSeparator;
    for (int i = 0; i < currDigits; ++i) {
      text += DigitAt(decimal, decimal.exponent + i);
    }
  }
}

}  // namespace quillo
