#pragma once
// quillo-calc's exit status.

namespace quillo {

// Every answer exact.
inline constexpr int kExitExact = 0;
// Some input was no number or had no exact amount, or input or output failed.
inline constexpr int kExitNotExact = 1;
// An unknown option or the wrong number of operands.
inline constexpr int kExitUsage = 2;

}  // namespace quillo
