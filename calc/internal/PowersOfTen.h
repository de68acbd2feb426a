#pragma once
// The exact powers of ten of the extended format and, for each, the reciprocal that divides by it
// with multiplications only. 10^n = 5^n * 2^n, and 5^27 still fits the 64-bit significand, so the
// table is built from integers without any rounding.

#include "calc/internal/ExtendedFormat.h"

#include <array>
#include <bit>
#include <cstdint>

namespace calc::internal {

// No larger power of ten is exact in the extended format.
inline constexpr int kLargestExactPowerOfTen = 27;

struct PowerOfTenEntry {
    Extended value;
    PreinvertedDivisor divisor;  // of the value's significand
};

constexpr std::array<PowerOfTenEntry, kLargestExactPowerOfTen + 1> MakePowersOfTen()
{
    std::array<PowerOfTenEntry, kLargestExactPowerOfTen + 1> table{};
    std::uint64_t powerOfFive = 1;
    for (int n = 0; n <= kLargestExactPowerOfTen; ++n) {
        if (n > 0) powerOfFive *= 5;
        const int shift = std::countl_zero(powerOfFive);
        const std::uint64_t significand = powerOfFive << shift;
        table[n] = {Pack(false, kExponentBias + n + 63 - shift, significand), Preinvert(significand)};
    }
    return table;
}

inline constexpr std::array<PowerOfTenEntry, kLargestExactPowerOfTen + 1> kPowersOfTen = MakePowersOfTen();

} // namespace calc::internal
