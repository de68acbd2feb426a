#pragma once
// A 128-bit unsigned integer built from two 64-bit halves, with the few operations the extended
// arithmetic needs. Portable: 32-bit targets and compilers without a native 128-bit type get the
// same results, because the native type (where present) is only a faster route to the same value.

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <type_traits>

namespace calc::internal {

struct UInt128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
};

constexpr bool IsZero(UInt128 x) { return (x.hi | x.lo) == 0; }

constexpr bool Less(UInt128 a, UInt128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }

constexpr UInt128 Add(UInt128 a, UInt128 b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1u : 0u), lo};
}

constexpr UInt128 Subtract(UInt128 a, UInt128 b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1u : 0u), a.lo - b.lo};
}

// count in 0..127.
constexpr UInt128 ShiftLeft(UInt128 x, int count)
{
    if (count == 0) return x;
    if (count >= 64) return {x.lo << (count - 64), 0};
    return {(x.hi << count) | (x.lo >> (64 - count)), x.lo << count};
}

// count in 0..127.
constexpr UInt128 ShiftRight(UInt128 x, int count)
{
    if (count == 0) return x;
    if (count >= 64) return {0, x.hi >> (count - 64)};
    return {x.hi >> count, (x.lo >> count) | (x.hi << (64 - count))};
}

// The low count bits of x, count in 0..128.
constexpr UInt128 LowBits(UInt128 x, int count)
{
    if (count >= 128) return x;
    if (count >= 64) return {count == 64 ? 0 : x.hi & (~std::uint64_t{0} >> (128 - count)), x.lo};
    return {0, count == 0 ? 0 : x.lo & (~std::uint64_t{0} >> (64 - count))};
}

// Shifts right by any count >= 0 and ORs every bit shifted out into bit 0 (the sticky bit), so
// that a later rounding still sees whether anything below the kept bits was nonzero.
constexpr UInt128 ShiftRightJam(UInt128 x, int count)
{
    if (count == 0) return x;
    if (count >= 128) return {0, IsZero(x) ? 0u : 1u};
    const bool lost = !IsZero(LowBits(x, count));
    UInt128 kept = ShiftRight(x, count);
    kept.lo |= lost ? 1u : 0u;
    return kept;
}

constexpr int CountLeadingZeros(UInt128 x)
{
    return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

// The full product of two 64-bit numbers, from four 32-bit partial products.
constexpr UInt128 MultiplyWidePortable(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & mask, a1 = a >> 32;
    const std::uint64_t b0 = b & mask, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column can carry: it holds at most three 32-bit values.
    const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & mask)};
}

constexpr UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__)
    if (!std::is_constant_evaluated()) {
        __extension__ using Native = unsigned __int128;
        const Native product = static_cast<Native>(a) * b;
        return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
    }
#endif
    return MultiplyWidePortable(a, b);
}

struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// n / d for a normalised divisor (bit 63 set) and n.hi < d, so that the quotient fits 64 bits.
// Schoolbook division in 32-bit digits (Knuth's algorithm D with two quotient digits): each digit
// is estimated from the divisor's top half and corrected at most twice.
constexpr Division DivideWidePortable(UInt128 n, std::uint64_t d)
{
    assert(n.hi < d && (d >> 63) != 0);
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t d1 = d >> 32, d0 = d & mask;
    // One step: divides the 96-bit (top, next digit) by d, where top < d.
    auto digit = [&](std::uint64_t top, std::uint64_t next, std::uint64_t& rest) {
        std::uint64_t q = top / d1;
        std::uint64_t rhat = top - q * d1;
        while (q > mask || q * d0 > ((rhat << 32) | next)) {
            --q;
            rhat += d1;
            if (rhat > mask) break;
        }
        rest = ((top << 32) | next) - q * d;  // exact modulo 2^64: the true rest is below d
        return q;
    };
    std::uint64_t middle = 0, remainder = 0;
    const std::uint64_t q1 = digit(n.hi, n.lo >> 32, middle);
    const std::uint64_t q0 = digit(middle, n.lo & mask, remainder);
    return {(q1 << 32) | q0, remainder};
}

inline Division DivideWide(UInt128 n, std::uint64_t d)
{
    assert(n.hi < d && (d >> 63) != 0);
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
    // The preconditions are those of the processor's own 128-by-64 division.
    std::uint64_t quotient = 0, remainder = 0;
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(n.lo), "d"(n.hi), "rm"(d));
    return {quotient, remainder};
#else
    return DivideWidePortable(n, d);
#endif
}

// A normalised divisor with its reciprocal v = floor((2^128 - 1) / d) - 2^64, which turns a division
// by d into two multiplications (Moeller and Granlund, "Improved division by invariant integers",
// 2011): the way to divide often by the same few numbers.
struct PreinvertedDivisor {
    std::uint64_t divisor;
    std::uint64_t reciprocal;
};

// Precondition: bit 63 of d set. (2^128 - 1) - 2^64 * d is {~d, ~0}, whose top word is below d.
constexpr PreinvertedDivisor Preinvert(std::uint64_t d)
{
    return {d, DivideWidePortable(UInt128{~d, ~std::uint64_t{0}}, d).quotient};
}

// The reciprocal of a normalised d, as Preinvert gives it, from multiplications only: an 11-bit
// estimate from a table, then three Newton steps and a final correction (ibid., Algorithm 2).
constexpr std::array<std::uint16_t, 256> MakeReciprocalEstimates()
{
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i)
        table[i] = static_cast<std::uint16_t>(((std::uint32_t{1} << 19) - 3 * (std::uint32_t{1} << 8)) / (i + 256));
    return table;
}

inline constexpr std::array<std::uint16_t, 256> kReciprocalEstimates = MakeReciprocalEstimates();

constexpr std::uint64_t Reciprocal(std::uint64_t d)
{
    assert((d >> 63) != 0);
    const std::uint64_t d0 = d & 1;
    const std::uint64_t d40 = (d >> 24) + 1;
    const std::uint64_t d63 = (d >> 1) + d0;  // d / 2 rounded up
    const std::uint64_t v0 = kReciprocalEstimates[(d >> 55) - 256];
    const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
    const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
    const std::uint64_t e = ((v2 >> 1) & (0 - d0)) - v2 * d63;  // modulo 2^64
    const std::uint64_t v3 = (v2 << 31) + (MultiplyWide(v2, e).hi >> 1);
    return v3 - Add(MultiplyWide(v3, d), UInt128{0, d}).hi - d;
}

// n / d for n.hi < d, as DivideWide, with one multiplication for the estimate and one for the
// remainder; the estimate is at most one too large, and seldom one too small.
constexpr Division DivideWide(UInt128 n, PreinvertedDivisor d)
{
    assert(n.hi < d.divisor);
    const UInt128 estimate = Add(MultiplyWide(d.reciprocal, n.hi), UInt128{n.hi + 1, n.lo});
    std::uint64_t quotient = estimate.hi;
    std::uint64_t remainder = n.lo - quotient * d.divisor;  // modulo 2^64
    // One too large about as often as not: corrected with a mask rather than a branch.
    const std::uint64_t tooLarge = 0 - static_cast<std::uint64_t>(remainder > estimate.lo);
    quotient += tooLarge;
    remainder += tooLarge & d.divisor;
    if (remainder >= d.divisor) {
        ++quotient;
        remainder -= d.divisor;
    }
    return {quotient, remainder};
}

} // namespace calc::internal
