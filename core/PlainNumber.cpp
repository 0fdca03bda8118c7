#include "PlainNumber.h"

#include <algorithm>

#include "Errors.h"
#include "MoneyText.h"
#include "TextToNumber.h"

namespace quillo {
namespace {

// Settings under which MoneyText writes only the sign, the digits and the
// decimal separator: no currency, "-*" as the negative template, no groups.
RegionalSettings PlainSettings(const RegionalSettings& settings,
                               std::string_view decimalSeparator) {
  RegionalSettings plain = settings;
  plain.sCurrency.clear();
  plain.iCurrency = 0;
  plain.iNegCurr = 1;
  plain.sThousand.clear();
  plain.sDecimal = decimalSeparator;
  return plain;
}

// The general form "-d<separator>dddE<exponent>" in full digits, with
// iCurrDigits zeros as decimals.
std::string FullDigits(std::string_view generalForm, std::string_view decimalSeparator,
                       int currDigits) {
  const std::size_t e = generalForm.rfind('E');
  const int exponent = std::stoi(std::string(generalForm.substr(e + 1)));
  std::string text;
  std::string digits;
  for (std::size_t at = 0; at < e;) {
    if (generalForm.substr(at, decimalSeparator.size()) == decimalSeparator) {
      at += decimalSeparator.size();
    } else if (generalForm[at] == '-') {
      text += '-';
      ++at;
    } else {
      digits += generalForm[at++];
    }
  }
  // The general form is used from 10^18 on, so every shown digit lies
  // before the decimal point.
  digits.resize(static_cast<std::size_t>(exponent) + 1, '0');
  text += digits;
  if (currDigits > 0) {
    text += decimalSeparator;
    text.append(static_cast<std::size_t>(currDigits), '0');
  }
  return text;
}

}  // namespace

std::string PlainNumber(long double value, const RegionalSettings& settings,
                        std::string_view decimalSeparator) {
  const RegionalSettings plain = PlainSettings(settings, decimalSeparator);
  std::string text = MoneyText(value, plain);
  // Below 10^18 the text holds no exponent (a decimal separator is never
  // "E": the regional settings refuse it).
  if (text.find('E') == std::string::npos) {
    return text;
  }
  const std::string full =
      FullDigits(text, decimalSeparator, std::clamp(settings.iCurrDigits, 0, kMaxCurrDigits));
  try {
    if (TextToNumber(full, decimalSeparator) == ShownMoneyValue(value, plain)) {
      return full;
    }
  } catch (const EConvertError&) {
    // Digits beyond the extended range: the general form stays.
  }
  return text;
}

}  // namespace quillo
