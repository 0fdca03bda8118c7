#pragma once
// The six-byte real: 1 sign bit, 40 significant bits (39 stored below an
// implied leading 1) and an 8-bit exponent biased by 129; exponent byte 0 is
// zero. Magnitudes run from 2^-128 to just under 2^127.

namespace quillo {

// value rounded to the six-byte real and widened back to extended exactly:
// the top 40 significant bits, plus the first dropped bit (halves round away
// from zero). A magnitude below 2^-128 (before rounding) gives zero.
// Throws EOverflow "Floating point overflow" when the result is 2^127 or more
// in magnitude.
long double RoundToSixByteReal(long double value);

}  // namespace quillo
