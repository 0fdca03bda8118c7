/*
 * Checks how an extended value is rounded to a 40-bit significand and where that rounding refuses
 * its input. One table pairs values with their exact results, a second lists values that must
 * throw EOverflow, and the last test ties kSixByteOverflowThreshold to the border between them.
 * Rounded results are compared by bit pattern, so no tolerance can hide a wrong last bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Errors.h"
#include "ExtendedBits.h"
#include "SixByteReal.h"

namespace quillo {
namespace {

constexpr std::uint64_t kAllForty = 0xFFFFFFFFFF;  // 2^40 - 1

struct RoundCase {
  const char* name;
  long double value;
  long double expected;
};

TEST(RoundToSixByteReal, KeepsFortyBitsAndRoundsHalvesAwayFromZero) {
  // A 64-bit significand loses its low 24 bits, so 0x800000 there is exactly half:
  // 0xFFFFFFFFFF'800000 times 2^-64 carries out of the forty bits and becomes 1.0. The lower limit
  // applies to the value before rounding, so one just under 2^-128 gives zero.
  const RoundCase cases[] = {
      {"one", 1.0L, 1.0L},
      {"forty bits unchanged", Extended(kAllForty, 0), Extended(kAllForty, 0)},
      {"hundredth, first dropped bit set", 0xA3D70A3D70A3D70Ap-70L, 0xA3D70A3D71p-46L},
      {"just below half", Extended(0x8000000000'7FFFFF, -63), 1.0L},
      {"exact half", 1.0L + 0x1p-40L, 1.0L + 0x1p-39L},
      {"negative exact half", -(1.0L + 0x1p-40L), -(1.0L + 0x1p-39L)},
      {"carry raises the exponent", Extended(0xFFFFFFFFFF'800000, -64), 1.0L},
      {"negative carry", -Extended(0xFFFFFFFFFFFFFFFF, 0), -0x1p64L},
      {"smallest kept", 0x1p-128L, 0x1p-128L},
      {"below smallest is zero though it rounds up to it", Extended(0xFFFFFFFFFFFFFFFF, -192),
       0.0L},
      {"negative tiny is plus zero", -0x1p-129L, 0.0L},
      {"1e-40 is zero", 1e-40L, 0.0L},
      {"zero", 0.0L, 0.0L},
      {"minus zero is plus zero", -0.0L, 0.0L},
      {"largest", Extended(kAllForty, 87), Extended(kAllForty, 87)},
      {"just below half under the largest", Extended(0xFFFFFFFFFF'7FFFFF, 63),
       Extended(kAllForty, 87)},
      {"negative largest", -Extended(kAllForty, 87), -Extended(kAllForty, 87)},
  };
  for (const auto& c : cases) {
    // Comparing bits tells plus zero from minus zero, which == on the values would not.
    EXPECT_EQ(BitsOf(RoundToSixByteReal(c.value)), BitsOf(c.expected)) << c.name;
  }
}

TEST(RoundToSixByteReal, FailsAtTwoToThe127AfterRounding) {
  const RoundCase cases[] = {
      {"half under the largest carries to 2^127", Extended(0xFFFFFFFFFF'800000, 63), 0},
      {"2^127", 0x1p127L, 0},
      {"minus 2^127", -0x1p127L, 0},
      {"1e39", 1e39L, 0},
      {"infinity", std::numeric_limits<long double>::infinity(), 0},
      {"NaN", std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    try {
      RoundToSixByteReal(c.value);
      ADD_FAILURE() << c.name << " did not fail";
    } catch (const EOverflow& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow") << c.name;
    }
  }
}

// The threshold is the first value the rounding rejects: its bits are the
// half-under-the-largest case above, and the value just below it keeps.
TEST(RoundToSixByteReal, OverflowThresholdIsTheFirstValueRejected) {
  EXPECT_EQ(BitsOf(kSixByteOverflowThreshold), (ExtendedBits{0x407D, 0xFFFFFFFFFF800000}));
  EXPECT_THROW(RoundToSixByteReal(kSixByteOverflowThreshold), EOverflow);
  EXPECT_THROW(RoundToSixByteReal(-kSixByteOverflowThreshold), EOverflow);
  // One step toward zero turns the low 24 bits from 0x800000 into 0x7FFFFF, just under half, so
  // they are dropped and the largest value remains.
  const long double below = std::nextafter(kSixByteOverflowThreshold, 0.0L);
  EXPECT_EQ(BitsOf(RoundToSixByteReal(below)), (ExtendedBits{0x407D, 0xFFFFFFFFFF000000}));
}

}  // namespace
}  // namespace quillo
