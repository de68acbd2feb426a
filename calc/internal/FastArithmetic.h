#pragma once
// The inline part of the four operations: two normal operands whose result is normal, the case of
// nearly every call. Anything else (zeros, subnormals, infinities, NaNs, unsupported images, and
// results that overflow or fall below the normal range) goes to the general routine, which does
// the whole operation again. Both round the same exact value once, to nearest with ties to even,
// so they give the same bits: the fast paths with their own few instructions rather than
// RoundPack, which FastVersusGeneralTest checks on every build.

#include "calc/internal/ExtendedFormat.h"

namespace calc::internal {

// The general routines (Extended.cpp); negateB makes AddGeneral a subtraction. They take their
// operands by value, so that a caller can keep its running value in registers.
Extended AddGeneral(Extended a, Extended b, bool negateB);
Extended MultiplyGeneral(Extended a, Extended b);
Extended DivideGeneral(Extended a, Extended b);

constexpr int BiasedExponent(const Extended& x) { return x.SignAndExponent() & kSpecialExponent; }

constexpr bool IsNormal(const Extended& x)
{
    return static_cast<unsigned>(BiasedExponent(x)) - 1u < kSpecialExponent - 1u &&
           (x.Significand() & kIntegerBit) != 0;
}

constexpr bool IsNormal(const Unpacked& x) { return x.exponent >= 1 && x.exponent < kSpecialExponent; }

constexpr bool SignsDiffer(const Extended& a, const Extended& b)
{
    return ((a.SignAndExponent() ^ b.SignAndExponent()) & kSignBit) != 0;
}

// 1 when hi + lo / 2^64 rounds up to an integer, ties to even: lo + half - 1 + (hi & 1) carries
// exactly when lo is above half, or at it with hi odd.
constexpr std::uint64_t RoundingCarry(std::uint64_t hi, std::uint64_t lo)
{
    return lo + (kIntegerBit - 1 + (hi & 1)) < lo ? 1u : 0u;
}

// A rounded significand that wrapped to 0 was 2^64: the next binade.
constexpr Unpacked Renormalized(bool negative, int exponent, std::uint64_t significand) noexcept
{
    if (significand == 0) return {negative, exponent + 1, kIntegerBit};
    return {negative, exponent, significand};
}

// hi + lo / 2^64 rounded to an integer (ties to even) as the significand of a value with the given
// biased exponent.
constexpr Unpacked RoundLowWord(bool negative, int exponent, std::uint64_t hi, std::uint64_t lo) noexcept
{
    return Renormalized(negative, exponent, hi + RoundingCarry(hi, lo));
}

// The rounded product of two normal numbers, its exponent possibly outside the normal range, or
// exponent 0 for the rare products left to the general routine.
constexpr Unpacked MultiplyNormal(const Extended& a, const Extended& b) noexcept
{
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128). Both roundings,
    // of the product as it is and of the product shifted left by one bit, are formed at once and
    // the top bit picks one by a mask: either is as likely, and a branch on it would stall the
    // chain of dependent products that a running sum of products is. Each rounds half up.
    const UInt128 product = MultiplyWide(a.Significand(), b.Significand());
    const std::uint64_t pickTop = 0 - (product.hi >> 63);
    const std::uint64_t roundedTop = product.hi + (product.lo >> 63);
    const std::uint64_t roundedShifted = (product.hi << 1) + (product.lo >> 63) + ((product.lo >> 62) & 1);
    const std::uint64_t significand = roundedShifted ^ ((roundedShifted ^ roundedTop) & pickTop);
    // An exact tie, which goes to even, needs the low 62 bits clear and one of the two above set;
    // the few such products, and a rounding up to 2^64 (only the shifted form can carry out), go
    // to the general routine, off the chain.
    const bool maybeTie = (product.lo << 2) == 0 && (product.lo >> 62) != 0;
    if (maybeTie || significand == 0) [[unlikely]] return {false, 0, 0};
    const int exponent = BiasedExponent(a) + BiasedExponent(b) - kExponentBias + static_cast<int>(product.hi >> 63);
    return {SignsDiffer(a, b), exponent, significand};
}

// The rounded quotient of two normal numbers, its exponent possibly outside the normal range;
// divide(n) gives n / b's significand.
template <typename Divide>
constexpr Unpacked DivideNormal(const Extended& a, const Extended& b, Divide divide) noexcept
{
    const std::uint64_t x = a.Significand();
    const std::uint64_t y = b.Significand();
    // A dividend below 2^64 * y and at or above 2^63 * y gives a quotient with its top bit set.
    const bool halve = x >= y;
    const UInt128 dividend = halve ? UInt128{x >> 1, x << 63} : UInt128{x, 0};
    const int exponent = BiasedExponent(a) - BiasedExponent(b) + kExponentBias - (halve ? 0 : 1);
    const Division division = divide(dividend);
    // The remainder against half the divisor gives the rounding: above it rounds up, at it is a tie.
    // Rounding never carries out of the significand: x < y gives x * 2^64 / y < 2^64 - 1, and
    // y <= x < 2y gives x * 2^63 / y < 2^64 - 1/2.
    const std::uint64_t rest = y - division.remainder;
    const bool up = (division.remainder > rest) | ((division.remainder == rest) & ((division.quotient & 1) != 0));
    return {SignsDiffer(a, b), exponent, division.quotient + (up ? 1u : 0u)};
}

// By the divisor's reciprocal: its multiplications overlap where the processor's 128-by-64
// division, which takes several times as long, would not.
constexpr Unpacked DivideNormal(const Extended& a, const Extended& b) noexcept
{
    const PreinvertedDivisor divisor{b.Significand(), Reciprocal(b.Significand())};
    return DivideNormal(a, b, [&divisor](UInt128 n) { return DivideWide(n, divisor); });
}

// The sum of two normal numbers (b's sign flipped for a subtraction), its exponent possibly
// outside the normal range. An exact cancellation among those gives exponent 0, and so does the
// one rare case left to the general routine. Which operand is larger and whether the signs agree
// are as likely as not, so both are written as selects (a compiler may still make branches).
constexpr Unpacked AddNormal(const Extended& a, const Extended& b, bool negateB) noexcept
{
    const bool negativeB = b.IsNegative() != negateB;
    const bool swap = BiasedExponent(a) < BiasedExponent(b) ||
                      (BiasedExponent(a) == BiasedExponent(b) && a.Significand() < b.Significand());
    // x is the larger magnitude, y the smaller.
    const bool negative = swap ? negativeB : a.IsNegative();
    const int exponent = swap ? BiasedExponent(b) : BiasedExponent(a);
    const std::uint64_t x = swap ? b.Significand() : a.Significand();
    const std::uint64_t y = swap ? a.Significand() : b.Significand();
    const int distance = exponent - (swap ? BiasedExponent(a) : BiasedExponent(b));
    const bool sameSign = a.IsNegative() == negativeB;
    // Far apart, y is below half a unit of x's last place (a quarter on the way down, where the
    // binade below has units half as large) and the sum rounds to x.
    if (distance >= (sameSign ? 65 : 66)) return {negative, exponent, x};
    if (distance == 65) return {negative, 0, 0};  // y's last bit beyond 128 bits
    // x * 2^64 and y * 2^(64 - distance) as 128-bit integers: exact, since distance <= 64. For
    // unlike signs y is negated (two's complement), so that one addition serves both.
    const std::uint64_t smallHi = distance < 64 ? y >> (distance & 63) : 0;
    const std::uint64_t smallLo = distance == 0 ? 0 : y << ((64 - distance) & 63);
    const std::uint64_t flip = sameSign ? 0 : ~std::uint64_t{0};
    const UInt128 addend = Add(UInt128{smallHi ^ flip, smallLo ^ flip}, UInt128{0, flip & 1});
    const UInt128 sum = Add(UInt128{x, 0}, addend);
    if (sameSign && sum.hi < x) {
        // A carry out of 128 bits: one bit lower, the bit shifted out kept as a sticky bit.
        return RoundLowWord(negative, exponent + 1, kIntegerBit | (sum.hi >> 1),
                            (sum.hi << 63) | (sum.lo >> 1) | (sum.lo & 1));
    }
    if (sum.hi == 0) {
        // A cancellation of 64 bits or more leaves an exact value of at most 64 bits.
        if (sum.lo == 0) return {false, 0, 0};
        const int shift = std::countl_zero(sum.lo);
        return {negative, exponent - 64 - shift, sum.lo << shift};
    }
    // Shifted left by 0 to 63 bits, the top one set; (lo >> (63 - shift)) >> 1 is lo's top shift bits.
    const int shift = std::countl_zero(sum.hi);
    const std::uint64_t hi = (sum.hi << shift) | ((sum.lo >> (63 - shift)) >> 1);
    return RoundLowWord(negative, exponent - shift, hi, sum.lo << shift);
}

} // namespace calc::internal

namespace calc {

inline Extended operator+(const Extended& a, const Extended& b)
{
    if (internal::IsNormal(a) && internal::IsNormal(b)) {
        const internal::Unpacked sum = internal::AddNormal(a, b, false);
        if (internal::IsNormal(sum)) return internal::Pack(sum.negative, sum.exponent, sum.significand);
    }
    return internal::AddGeneral(a, b, false);
}

inline Extended operator-(const Extended& a, const Extended& b)
{
    if (internal::IsNormal(a) && internal::IsNormal(b)) {
        const internal::Unpacked difference = internal::AddNormal(a, b, true);
        if (internal::IsNormal(difference))
            return internal::Pack(difference.negative, difference.exponent, difference.significand);
    }
    return internal::AddGeneral(a, b, true);
}

inline Extended operator*(const Extended& a, const Extended& b)
{
    if (internal::IsNormal(a) && internal::IsNormal(b)) {
        const internal::Unpacked product = internal::MultiplyNormal(a, b);
        if (internal::IsNormal(product)) return internal::Pack(product.negative, product.exponent, product.significand);
    }
    return internal::MultiplyGeneral(a, b);
}

inline Extended operator/(const Extended& a, const Extended& b)
{
    if (internal::IsNormal(a) && internal::IsNormal(b)) {
        const internal::Unpacked quotient = internal::DivideNormal(a, b);
        if (internal::IsNormal(quotient)) return internal::Pack(quotient.negative, quotient.exponent, quotient.significand);
    }
    return internal::DivideGeneral(a, b);
}

} // namespace calc
