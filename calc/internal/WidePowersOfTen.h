#pragma once
// Powers of ten with 128-bit significands, for the volume text's quick path: every power that
// scales a double to eighteen digits, built at compile time from integers. Each is truncated, so
// it lies at or below the true power, by less than 2^-118 of it.

#include "calc/internal/UInt128.h"

#include <array>
#include <cstdint>

namespace calc::internal {

// 10^k is about significand x 2^exponent, bit 127 of the significand set.
struct WidePowerOfTen {
    UInt128 significand;
    int exponent;
};

// The scales 18 - E of a double whose decimal exponent is estimated as E: from the largest
// double (E = 308) to the smallest subnormal (E = -323).
inline constexpr int kLowestWidePowerOfTen = -290;
inline constexpr int kHighestWidePowerOfTen = 341;

namespace wide_powers {

// x x 10, truncated to 128 bits with the top bit set.
constexpr WidePowerOfTen TimesTen(WidePowerOfTen x)
{
    const UInt128 low = MultiplyWide(x.significand.lo, 10);
    const UInt128 high = MultiplyWide(x.significand.hi, 10);
    // The 192-bit product top:middle:low.lo, whose top word holds 3 or 4 bits.
    const std::uint64_t middle = high.lo + low.hi;
    const std::uint64_t top = high.hi + (middle < high.lo ? 1u : 0u);
    const int shift = 64 - std::countl_zero(top);
    const UInt128 kept = {(top << (64 - shift)) | (middle >> shift), (middle << (64 - shift)) | (low.lo >> shift)};
    return {kept, x.exponent + shift};
}

// x / 10, truncated to 128 bits with the top bit set: long division in 32-bit digits from the
// top, one digit beyond the significand, of which the 3 or 4 bits that normalise it are kept.
constexpr WidePowerOfTen DividedByTen(WidePowerOfTen x)
{
    const std::uint64_t digits[5] = {x.significand.hi >> 32, x.significand.hi & 0xFFFFFFFFu,
                                     x.significand.lo >> 32, x.significand.lo & 0xFFFFFFFFu, 0};
    std::uint64_t quotient[5] = {};
    std::uint64_t remainder = 0;
    for (int k = 0; k < 5; ++k) {
        const std::uint64_t current = (remainder << 32) | digits[k];
        quotient[k] = current / 10;
        remainder = current % 10;
    }
    // The 160-bit quotient of significand x 2^32 lies in [2^155, 2^157): its first digit holds
    // 28 or 29 bits.
    const UInt128 high = {(quotient[0] << 32) | quotient[1], (quotient[2] << 32) | quotient[3]};
    const int shift = std::countl_zero(quotient[0]) - 32;
    UInt128 kept = ShiftLeft(high, shift);
    kept.lo |= quotient[4] >> (32 - shift);
    return {kept, x.exponent - shift};
}

constexpr std::array<WidePowerOfTen, kHighestWidePowerOfTen - kLowestWidePowerOfTen + 1> Make()
{
    std::array<WidePowerOfTen, kHighestWidePowerOfTen - kLowestWidePowerOfTen + 1> table{};
    const WidePowerOfTen one = {{std::uint64_t{1} << 63, 0}, -127};
    table[-kLowestWidePowerOfTen] = one;
    for (int k = 1; k <= kHighestWidePowerOfTen; ++k)
        table[k - kLowestWidePowerOfTen] = TimesTen(table[k - 1 - kLowestWidePowerOfTen]);
    for (int k = -1; k >= kLowestWidePowerOfTen; --k)
        table[k - kLowestWidePowerOfTen] = DividedByTen(table[k + 1 - kLowestWidePowerOfTen]);
    return table;
}

} // namespace wide_powers

inline constexpr std::array<WidePowerOfTen, kHighestWidePowerOfTen - kLowestWidePowerOfTen + 1> kWidePowersOfTen =
    wide_powers::Make();

// Precondition: kLowestWidePowerOfTen <= k <= kHighestWidePowerOfTen.
constexpr const WidePowerOfTen& WidePowerOfTenFor(int k)
{
    return kWidePowersOfTen[static_cast<std::size_t>(k - kLowestWidePowerOfTen)];
}

} // namespace calc::internal
