#pragma once
// Scaling by a power of ten in the extended format, shared by the text conversions.

#include <cstdint>

#include "calc/Extended.h"
#include "calc/internal/PowersOfTen.h"

namespace calc::internal {

// value x 10^n (up) or value / 10^n, n in 0..27, rounded once to the extended format. The texts'
// common cases scale their exact integer inline themselves; this serves the rest.
inline Extended ScaleByExactPowerOfTen(Extended value, int n, bool up)
{
    const Extended& power = kPowersOfTen[static_cast<std::size_t>(n)].value;
    return up ? value * power : value / power;
}

// value x 10^n (n > 0) or value / 10^(-n) (n < 0), each step rounded to the extended format.
// For |n| <= 27 this is one exact power and one rounding. Beyond that the value is scaled in steps
// of 10^27 (no larger power of ten is exact), so the last bits may differ from one exact rounding;
// the steps stop as soon as the value is zero. Raises MathError when the result overflows.
inline Extended ScaleByPowerOfTen(Extended value, std::int64_t n)
{
    const bool up = n > 0;
    std::uint64_t remaining = up ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);
    while (remaining > kLargestExactPowerOfTen && Classify(value) != Kind::Zero) {
        value = ScaleByExactPowerOfTen(value, kLargestExactPowerOfTen, up);
        remaining -= kLargestExactPowerOfTen;
    }
    if (remaining == 0 || Classify(value) == Kind::Zero) return value;
    return ScaleByExactPowerOfTen(value, static_cast<int>(remaining), up);
}

} // namespace calc::internal
