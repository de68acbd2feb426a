#pragma once
// The 80-bit extended floating-point format (1 sign bit, 15-bit biased exponent, 64-bit significand
// with an explicit integer bit), computed in portable integer code so that every result is the same
// bits on every compiler and processor. The arithmetic is that of an x87 unit with control word
// 0x1332 (internal::kCoreControlWord): 64-bit precision, round to nearest with ties to even;
// invalid operation, division by zero and overflow raise calc::MathError, while underflow and
// inexact results pass silently (gradual underflow to subnormals or zero).

#include <compare>
#include <cstdint>

namespace calc {

class Extended {
public:
    // Positive zero.
    constexpr Extended() = default;

    // The x87 memory image: sign in bit 15 of the first word, biased exponent in bits 0..14
    // (bias 16383), then the significand with its explicit integer bit 63. Any image is accepted.
    static constexpr Extended FromImage(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        return Extended(signAndExponent, significand);
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // Exact widenings: every int32, uint64 and double (quiet NaNs and infinities included) is
    // representable. A signaling NaN raises MathError("Invalid floating point operation"), as the
    // unit's load of one does.
    static Extended FromInt32(std::int32_t value);
    static Extended FromUInt64(std::uint64_t value);
    static Extended FromDouble(double value);

    bool IsZero() const;
    constexpr bool IsNegative() const { return (signAndExponent_ & kSignBit) != 0; }  // true for -0 too
    bool IsFinite() const;
    bool IsInfinite() const;
    bool IsNaN() const;

    constexpr Extended Abs() const { return Extended(static_cast<std::uint16_t>(signAndExponent_ & ~kSignBit), significand_); }
    constexpr Extended operator-() const
    {
        return Extended(static_cast<std::uint16_t>(signAndExponent_ ^ kSignBit), significand_);
    }

    // Each rounded once to 64 significant bits, to nearest with ties to even. Inline for two
    // normal operands with a normal result (calc/internal/FastArithmetic.h).
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);

    // IEEE comparisons, as the unit's FUCOMI: -0 == +0, a quiet NaN is unordered (so == is
    // false), and a signaling NaN or an unsupported image raises
    // MathError("Invalid floating point operation").
    friend bool operator==(const Extended& a, const Extended& b);
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);

private:
    static constexpr std::uint16_t kSignBit = 0x8000;

    constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
        : signAndExponent_(signAndExponent), significand_(significand) {}

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// Rounds to the nearest double, ties to even. Raises MathError("Floating point overflow") when the
// rounded magnitude is beyond the double range; tiny values become subnormals or zero.
double ToDouble(const Extended& value);

// 10^n for 0 <= n <= 27, exact (each fits the 64-bit significand). Precondition (asserted):
// 0 <= n <= 27.
Extended PowerOfTen(int n);

} // namespace calc

#include "calc/internal/FastArithmetic.h"
