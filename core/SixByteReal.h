#pragma once
// The six-byte real: 1 sign bit, 40 significant bits (39 stored below an
// implied leading 1) and an 8-bit exponent biased by 129; exponent byte 0 is
// zero. Magnitudes run from 2^-128 to just under 2^127.

namespace quillo {

// The smallest magnitude RoundToSixByteReal rejects: 2^127 - 2^86, whose
// first dropped bit carries it up to 2^127.
inline constexpr long double kSixByteOverflowThreshold = 0x1p127L - 0x1p86L;

// value rounded to the six-byte real and widened back to extended exactly:
// the top 40 significant bits, plus the first dropped bit (halves round away
// from zero); a carry out of the 40 bits raises the exponent. A magnitude
// below 2^-128 (before rounding) gives +0, as does either zero.
//   1 -> 1, 0.01 -> 0xA3D70A3D71p-46 (its first dropped bit is 1),
//   (2^40 - 0.5) -> 2^40, -(1 + 2^-40) -> -(1 + 2^-39), 1e-40 -> 0,
//   (2^40 - 1) * 2^87 (the largest) -> itself
// Throws EOverflow "Floating point overflow" when the result is 2^127 or more
// in magnitude (1e39, (2^40 - 0.5) * 2^87), and for infinities and NaN.
long double RoundToSixByteReal(long double value);

}  // namespace quillo
