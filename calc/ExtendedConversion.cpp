// Conversions between the extended format and integers and doubles.

#include "calc/Extended.h"

#include "calc/internal/BitCast.h"
#include "calc/internal/DoubleFormat.h"
#include "calc/internal/ExtendedFormat.h"

#include <algorithm>

namespace calc {

using namespace internal;

namespace {

Extended FromMagnitude(bool negative, std::uint64_t magnitude)
{
    return NormalizeRoundPack(negative, kIntegerExponent, UInt128{0, magnitude});
}

double FromBits(bool negative, std::uint64_t bits)
{
    return BitCast<double>((negative ? std::uint64_t{1} << 63 : 0) | bits);
}

double FiniteToDouble(const Unpacked& x)
{
    // 1. Below the normal range the double keeps one bit less per step of exponent.
    int exponent = x.exponent - kExponentBias;
    const int dropped = kExtraBits + std::clamp(kDoubleMinExponent - exponent, 0, 64);
    // 2. Round once, straight from the 64-bit significand.
    std::uint64_t significand = RoundShiftRight(UInt128{x.significand, 0}, 64 + dropped).value;
    if (exponent < kDoubleMinExponent) {
        // A subnormal, or the smallest normal when rounding carried into the exponent field.
        return FromBits(x.negative, significand);
    }
    // 3. A carry into the next binade.
    if (significand >> (kDoubleFractionBits + 1) != 0) {
        significand >>= 1;
        ++exponent;
    }
    if (exponent > kDoubleMaxExponent) RaiseOverflow();
    const auto biased = static_cast<std::uint64_t>(exponent + kDoubleBias);
    return FromBits(x.negative, (biased << kDoubleFractionBits) | (significand & kDoubleFractionMask));
}

} // namespace

Extended Extended::FromInt32(std::int32_t value)
{
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                     : static_cast<std::uint64_t>(value);
    return FromMagnitude(value < 0, magnitude);
}

Extended Extended::FromUInt64(std::uint64_t value) { return FromMagnitude(false, value); }

Extended Extended::FromDouble(double value)
{
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>(bits >> kDoubleFractionBits) & kDoubleSpecialExponent;
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    if (exponent == kDoubleSpecialExponent) {
        // Loading a signaling NaN is an invalid operation; a quiet one keeps its payload.
        if (fraction != 0 && (fraction & kDoubleQuietBit) == 0) RaiseInvalidOperation();
        return Pack(negative, kSpecialExponent, kIntegerBit | (fraction << kExtraBits));
    }
    // Subnormal doubles have no hidden bit and the exponent of the smallest normal ones.
    const std::uint64_t significand =
        exponent == 0 ? fraction : fraction | (std::uint64_t{1} << kDoubleFractionBits);
    const int scale = std::max(exponent, 1) - kDoubleBias - kDoubleFractionBits;
    return NormalizeRoundPack(negative, kIntegerExponent + scale, UInt128{0, significand});
}

double ToDouble(const Extended& value)
{
    switch (ClassifyOperand(value)) {
    case Kind::Zero:
        return FromBits(value.IsNegative(), 0);
    case Kind::Infinite:
        return FromBits(value.IsNegative(), std::uint64_t{kDoubleSpecialExponent} << kDoubleFractionBits);
    case Kind::QuietNaN: {
        const std::uint64_t payload = (value.Significand() >> kExtraBits) & kDoubleFractionMask;
        return FromBits(value.IsNegative(),
                        (std::uint64_t{kDoubleSpecialExponent} << kDoubleFractionBits) | payload);
    }
    default:
        return FiniteToDouble(Unpack(value));
    }
}

} // namespace calc
