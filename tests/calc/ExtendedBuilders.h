#pragma once
// Extended values for the tests, built from integers and powers of two straight into the bit image,
// so that expectations never depend on the arithmetic under test.

#include "calc/Extended.h"
#include "calc/internal/BitCast.h"

#include <cstdint>
#include <ostream>

namespace calc::testing {

constexpr int kBias = 0x3FFF;

// significand * 2^exponent for a nonzero significand, as a normal number.
constexpr Extended Make(std::uint64_t significand, int exponent, bool negative = false)
{
    const int shift = std::countl_zero(significand);
    const int biased = kBias + 63 - shift + exponent;
    return Extended::FromImage(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                               significand << shift);
}

constexpr Extended Image(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return Extended::FromImage(signAndExponent, significand);
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The largest finite value and the smallest subnormal one.
constexpr Extended kLargest = Image(0x7FFE, kAllOnes);
constexpr Extended kSmallestSubnormal = Image(0, 1);
constexpr Extended kSmallestNormal = Image(1, kTop);
constexpr Extended kInfinity = Image(0x7FFF, kTop);
constexpr Extended kQuietNaN = Image(0xFFFF, 0xC000000000000000);

// The double with this bit image.
inline double Double(std::uint64_t bits) { return calc::internal::BitCast<double>(bits); }

} // namespace calc::testing

namespace calc {

// Bit images in failure messages.
inline void PrintTo(const Extended& x, std::ostream* out)
{
    *out << std::hex << "{0x" << x.SignAndExponent() << ", 0x" << x.Significand() << "}" << std::dec;
}

inline bool SameImage(const Extended& a, const Extended& b)
{
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

} // namespace calc
