#include "TextToNumber.h"

#include <cmath>
#include <cstdint>

#include "Errors.h"
#include "StringTable.h"

namespace quillo {
namespace {

// Exponent digits are read only while the exponent so far is below this.
constexpr int kExponentReadLimit = 500;

// The largest n with 10^n below the extended maximum (about 1.19e4932).
constexpr std::int64_t kLargestFinitePowerOfTen = 4932;

// 10^n by repeated squaring. The squares 10, 10^2, 10^4, 10^8, 10^16 and
// every product of them up to 10^27 are exact (5^27 < 2^64); larger powers
// are rounded, and powers above 10^4932 are infinite.
long double PowerOfTen(std::int64_t n) {
  long double result = 1.0L;
  long double square = 10.0L;
  while (n > 0) {
    if (n & 1) {
      result *= square;
    }
    n >>= 1;
    if (n > 0) {
      square *= square;
    }
  }
  return result;
}

bool IsDigitAt(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

int DigitAt(std::string_view text, std::size_t at) { return text[at] - '0'; }

}  // namespace

long double TextToNumber(std::string_view text, std::string_view decimalSeparator) {
  const auto notANumber = [text] {
    return EConvertError(FmtLoadStr(StringId::SInvalidFloat, text));
  };

  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') {
    ++at;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }

  // Digits beyond the extended range make the sum infinite, and it stays so;
  // such a text fails below, once the whole of it has been read.
  long double digits = 0.0L;
  bool readNumber = false;
  for (; IsDigitAt(text, at); ++at) {
    digits = digits * 10 + DigitAt(text, at);
    readNumber = true;
  }
  std::int64_t fractionDigits = 0;
  if (!decimalSeparator.empty() && text.substr(at).starts_with(decimalSeparator)) {
    at += decimalSeparator.size();
    readNumber = true;
    for (; IsDigitAt(text, at); ++at) {
      digits = digits * 10 + DigitAt(text, at);
      ++fractionDigits;
    }
  }
  if (!readNumber) {
    throw notANumber();
  }

  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    for (; IsDigitAt(text, at) && exponent < kExponentReadLimit; ++at) {
      exponent = exponent * 10 + DigitAt(text, at);
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }

  while (at < text.size() && text[at] == ' ') {
    ++at;
  }
  if (at != text.size() || std::isinf(digits)) {
    throw notANumber();
  }

  // Zero stays zero whatever the power (0 * infinity would be NaN).
  long double value = digits;
  if (digits != 0) {
    const std::int64_t power = exponent - fractionDigits;
    if (power >= 0) {
      value *= PowerOfTen(power);
    } else {
      std::int64_t divisorPower = -power;
      while (divisorPower > kLargestFinitePowerOfTen && value != 0) {
        value /= PowerOfTen(kLargestFinitePowerOfTen);
        divisorPower -= kLargestFinitePowerOfTen;
      }
      value /= PowerOfTen(divisorPower);
    }
  }
  if (std::isinf(value)) {
    throw notANumber();
  }
  return negative ? -value : value;
}

}  // namespace quillo
