#include "PlainNumber.h"

#include <algorithm>

#include "Errors.h"
#include "MoneyText.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

void AppendShownDigits(const ShownMoneyDigits& shown, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text) {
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

}  // namespace

void AppendPlainDigits(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text) {
  AppendShownDigits(ShownDigits(value, settings), settings, decimalSeparator, text);
}

void AppendPlainNumber(long double value, const RegionalSettings& settings,
                       std::string_view decimalSeparator, std::string& text) {
  const ShownMoneyDigits shown = ShownDigits(value, settings);
  const std::size_t start = text.size();
  AppendShownDigits(shown, settings, decimalSeparator, text);
  if (!shown.generalForm) {
    return;
  }
  try {
    const std::string_view digits = std::string_view(text).substr(start);
    if (TextToNumber(digits, decimalSeparator) == ShownMoneyValue(value, settings)) {
      return;
    }
  } catch (const EConvertError&) {
    // Digits beyond the extended range: the general form stays.
  }
  // The general form carries no currency string or template, only the
  // decimal separator.
  text.resize(start);
  RegionalSettings general = settings;
  general.sDecimal = decimalSeparator;
  AppendMoneyText(value, general, text);
}

std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator) {
  std::string text;
  AppendPlainNumber(value, settings, decimalSeparator, text);
  return text;
}

}  // namespace quillo
