#pragma once
// The two extended constants of the tax computation, written as hexadecimal
// literals so that their bits are exactly the ones stated (a hexadecimal
// literal with a 64-bit significand is exact; no decimal conversion by the
// compiler is involved).

#include "ExtendedFormat.h"

namespace quillo {

// 0.01: exponent word 3FF8, significand A3D70A3D70A3D70A (2^-7 <= 0.01 < 2^-6).
inline constexpr long double kHundredth = 0xA3D70A3D70A3D70Ap-70L;

// 0.0049: exponent word 3FF7, significand A0902DE00D1B7176 (2^-8 <= 0.0049 < 2^-7).
inline constexpr long double kTaxAddend = 0xA0902DE00D1B7176p-71L;

}  // namespace quillo
