#pragma once
// The exact decimal value of an extended number, cut to a fixed number of
// significant digits. Used by money text, which rounds it further.

#include <array>
#include <cstdint>

namespace quillo {

// Money text writes at most this many significant digits.
inline constexpr int kMaxSignificantDigits = 18;

// A positive decimal 0.d1 d2 ... dcount * 10^exponent with no leading or
// trailing zero digit. exponent is the number of digits before the decimal
// point: 1060 is "106" with exponent 4, 0.05 is "5" with exponent -1.
struct DecimalDigits {
  std::array<char, kMaxSignificantDigits> digits;
  int count = 0;
  int exponent = 0;
};

// magnitude (finite, above zero) to at most 18 significant digits, rounded
// to nearest with ties to even, from its exact binary value:
//   8.25 -> "825", 1; the extended 0.01 (0.00999999999999999999979...) -> "1", -1;
//   123456789012345678.5 -> "123456789012345678", 18 (a tie, kept even).
// Magnitudes from about 10^-9 to 10^19 take a quick way through 128-bit
// products (tens of nanoseconds); others go through glibc's exact printf
// conversion (microseconds, up to about 0.1 ms at the ends of the range).
DecimalDigits NearestDecimalDigits(long double magnitude);

// The same 18 digits as one whole number in [10^17, 10^18), trailing zeros
// kept, and the same exponent: magnitude ~ digits * 10^(exponent - 18).
//   8.25 -> 825000000000000000, 1
struct DecimalWhole {
  std::uint64_t digits = 0;
  int exponent = 0;
};
DecimalWhole NearestDecimalWhole(long double magnitude);

// The digit at a position counted from the first significant digit; the
// positions before and after the digits hold zeros.
inline char DigitAt(const DecimalDigits& decimal, int position) {
  return position >= 0 && position < decimal.count ? decimal.digits[position] : '0';
}

}  // namespace quillo
