#pragma once
// The few operations of the order's exact figures on the core's 128-bit integer, in 32-bit digits,
// so that the 32-bit Windows build, which has no native 128-bit type, computes the same values.

#include <array>
#include <cstdint>
#include <string>

#include "calc/internal/UInt128.h"

namespace order::internal {

using calc::internal::UInt128;

constexpr std::array<std::uint32_t, 4> Digits32(UInt128 x)
{
    return {static_cast<std::uint32_t>(x.hi >> 32), static_cast<std::uint32_t>(x.hi),
            static_cast<std::uint32_t>(x.lo >> 32), static_cast<std::uint32_t>(x.lo)};
}

constexpr UInt128 FromDigits32(const std::array<std::uint32_t, 4>& d)
{
    return {(std::uint64_t{d[0]} << 32) | d[1], (std::uint64_t{d[2]} << 32) | d[3]};
}

// x * m into product; false (product unspecified) when it does not fit 128 bits.
constexpr bool MultiplyBy(UInt128 x, std::uint32_t m, UInt128& product)
{
    std::array<std::uint32_t, 4> digits = Digits32(x);
    std::uint64_t carry = 0;
    for (int i = 3; i >= 0; --i) {
        const std::uint64_t step = std::uint64_t{digits[static_cast<std::size_t>(i)]} * m + carry;
        digits[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(step);
        carry = step >> 32;
    }
    product = FromDigits32(digits);
    return carry == 0;
}

struct SmallDivision {
    UInt128 quotient;
    std::uint32_t remainder;
};

// x / d for d > 0, schoolbook in 32-bit digits.
constexpr SmallDivision DivideBy(UInt128 x, std::uint32_t d)
{
    std::array<std::uint32_t, 4> digits = Digits32(x);
    std::uint64_t rest = 0;
    for (std::uint32_t& digit : digits) {
        const std::uint64_t part = (rest << 32) | digit;
        digit = static_cast<std::uint32_t>(part / d);
        rest = part % d;
    }
    return {FromDigits32(digits), static_cast<std::uint32_t>(rest)};
}

inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;  // wraps only after the last one is stored
    }
    return powers;
}();

// x * 10^n into product for n >= 0; false when it does not fit.
constexpr bool MultiplyByPowerOfTen(UInt128 x, std::int64_t n, UInt128& product)
{
    // A 64-bit x by at most 10^19 fits at once; otherwise by 10^9 at a time.
    if (x.hi == 0 && n < 20) {
        product = calc::internal::MultiplyWide(x.lo, kPowersOfTen[static_cast<std::size_t>(n)]);
        return true;
    }
    product = x;
    for (; n >= 9; n -= 9) {
        if (!MultiplyBy(product, 1'000'000'000, product)) return false;
    }
    return MultiplyBy(product, static_cast<std::uint32_t>(kPowersOfTen[static_cast<std::size_t>(n)]), product);
}

// x / 10^n rounded half up (a remainder of exactly half goes up). Any n >= 0.
constexpr UInt128 DivideByPowerOfTenHalfUp(UInt128 x, std::int64_t n)
{
    if (n == 0) return x;
    if (n > 39) return {};  // 10^39 exceeds every 128-bit value, so x is below half of it
    if (x.hi == 0 && n < 20) {
        // The common case in one 64-bit division.
        const std::uint64_t power = kPowersOfTen[static_cast<std::size_t>(n)];
        const std::uint64_t quotient = x.lo / power;
        return {0, quotient + (x.lo % power >= power / 2 ? 1u : 0u)};
    }
    // Step 1: all but the last digit's division, which truncates (floor of floor is floor), 10^9
    // at a time.
    for (n -= 1; n > 0; n -= 9) {
        x = DivideBy(x, static_cast<std::uint32_t>(kPowersOfTen[static_cast<std::size_t>(n < 9 ? n : 9)])).quotient;
    }
    // Step 2: the last division rounds by its remainder.
    const SmallDivision last = DivideBy(x, 10);
    return last.remainder >= 5 ? calc::internal::Add(last.quotient, UInt128{0, 1}) : last.quotient;
}

// The decimal digits of x, without leading zeros ("0" for zero).
inline std::string DecimalDigits(UInt128 x)
{
    std::string digits;
    do {
        const SmallDivision step = DivideBy(x, 10);
        digits.insert(digits.begin(), static_cast<char>('0' + step.remainder));
        x = step.quotient;
    } while (!calc::internal::IsZero(x));
    return digits;
}

} // namespace order::internal
