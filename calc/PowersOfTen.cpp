// The exact powers of ten of the extended format: 10^n = 5^n * 2^n, and 5^27 still fits the
// 64-bit significand, so the table is built from integers without any rounding.

#include "calc/Extended.h"

#include "calc/internal/ExtendedFormat.h"

#include <array>
#include <bit>

namespace calc {

namespace {

constexpr int kLargestExactPower = 27;

constexpr std::array<Extended, kLargestExactPower + 1> MakePowersOfTen()
{
    std::array<Extended, kLargestExactPower + 1> table{};
    std::uint64_t powerOfFive = 1;
    for (int n = 0; n <= kLargestExactPower; ++n) {
        if (n > 0) powerOfFive *= 5;
        const int shift = std::countl_zero(powerOfFive);
        table[n] = internal::Pack(false, internal::kExponentBias + n + 63 - shift, powerOfFive << shift);
    }
    return table;
}

constexpr std::array<Extended, kLargestExactPower + 1> kPowersOfTen = MakePowersOfTen();

} // namespace

Extended PowerOfTen(int n) { return kPowersOfTen.at(static_cast<std::size_t>(n)); }

} // namespace calc
