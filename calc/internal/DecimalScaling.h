#pragma once
// Scaling by a power of ten in the extended format, shared by the text conversions.

#include <cstdint>

#include "calc/Extended.h"

namespace calc::internal {

// value x 10^n (n > 0) or value / 10^(-n) (n < 0), each step rounded to the extended format.
// For |n| <= 27 this is one exact power and one rounding. Beyond that the value is scaled in steps
// of 10^27 (no larger power of ten is exact), so the last bits may differ from one exact rounding;
// the steps stop as soon as the value is zero. Raises MathError when the result overflows.
Extended ScaleByPowerOfTen(Extended value, std::int64_t n);

} // namespace calc::internal
