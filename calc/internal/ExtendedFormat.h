#pragma once
// The pieces every extended operation shares: the encoding's constants, the classification of an
// image, the unpacked form of a finite number, the faults, and the one routine that rounds an
// exact result to the format and packs it.

#include "calc/Extended.h"
#include "calc/internal/UInt128.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace calc::internal {

// The x87 control word whose arithmetic the core computes, 0x1332, field by field. The core has no
// such word to set: it is what the tests set the hardware oracle to, and what Extended.h promises.
inline constexpr std::uint16_t kFaultsMask = 0x003F;         // bits 0-5: a set bit masks that fault
inline constexpr std::uint16_t kPassedFaults = 0x0032;       // denormal, underflow, precision masked;
                                                             // invalid, zero divide, overflow raise
inline constexpr std::uint16_t kPrecisionRoundingMask = 0x0F00;
inline constexpr std::uint16_t kPrecision64ToNearest = 0x0300;  // bits 8-9: 64 bits; 10-11: ties to even
inline constexpr std::uint16_t kInfinityControl = 0x1000;    // bit 12, ignored since the 387
inline constexpr std::uint16_t kCoreControlWord = kInfinityControl | kPrecision64ToNearest | kPassedFaults;
static_assert(kCoreControlWord == 0x1332);

inline constexpr int kExponentBias = 0x3FFF;
inline constexpr int kSpecialExponent = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

enum class Kind { Zero, Finite, Infinite, QuietNaN, SignalingNaN, Unsupported };

// Unsupported are the images the processor refuses as operands: unnormals (an exponent without the
// integer bit), pseudo-infinities and pseudo-NaNs. Subnormals and pseudo-subnormals are finite.
constexpr Kind Classify(const Extended& x)
{
    const int exponent = x.SignAndExponent() & kSpecialExponent;
    const std::uint64_t significand = x.Significand();
    const bool integerBit = (significand & kIntegerBit) != 0;
    if (exponent == kSpecialExponent) {
        if (!integerBit) return Kind::Unsupported;
        if (significand == kIntegerBit) return Kind::Infinite;
        return (significand & kQuietBit) != 0 ? Kind::QuietNaN : Kind::SignalingNaN;
    }
    if (exponent == 0) return significand == 0 ? Kind::Zero : Kind::Finite;
    return integerBit ? Kind::Finite : Kind::Unsupported;
}

[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseOverflow();

// The kind of an arithmetic operand; a signaling NaN or an unsupported image is an invalid
// operation, which the control word leaves unmasked.
inline Kind ClassifyOperand(const Extended& x)
{
    const Kind kind = Classify(x);
    if (kind == Kind::SignalingNaN || kind == Kind::Unsupported) RaiseInvalidOperation();
    return kind;
}

// A finite nonzero value as significand * 2^(exponent - bias - 63) with bit 63 of the significand
// set; the biased exponent drops below 1 for subnormals.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

constexpr Unpacked Unpack(const Extended& x)
{
    const int shift = std::countl_zero(x.Significand());
    const int exponent = std::max(x.SignAndExponent() & kSpecialExponent, 1);
    return {(x.SignAndExponent() & kSignBit) != 0, exponent - shift, x.Significand() << shift};
}

constexpr Extended Pack(bool negative, int exponent, std::uint64_t significand) noexcept
{
    const auto sign = static_cast<std::uint16_t>(negative ? kSignBit : 0);
    return Extended::FromImage(static_cast<std::uint16_t>(sign | exponent), significand);
}

constexpr Extended SignedZero(bool negative) { return Pack(negative, 0, 0); }

struct Rounded {
    std::uint64_t value;
    bool carried;  // the rounded value is 2^64, which value (then 0) cannot hold
};

// x / 2^count rounded to the nearest integer, ties to even; count >= 64, so that the result fits
// 64 bits or is exactly 2^64. Every binary rounding of the general routines, the conversions and
// the volume text's scaled digits passes here. Two kinds of rounding do not: the inline fast paths
// of the four operations (FastArithmetic.h) round their own words for speed, and
// FastVersusGeneralTest holds each to this routine bit for bit; and the volume text rounds its
// decimal digits (at the fifteenth, half up) in VolumeToText.cpp.
constexpr Rounded RoundShiftRight(UInt128 x, int count)
{
    if (count > 128) return {0, false};  // x < 2^128 <= half a unit
    if (count == 64) {
        // Every normal result: the low word is the fraction, its top bit the half.
        const bool up = x.lo > kIntegerBit || (x.lo == kIntegerBit && (x.hi & 1) != 0);
        const std::uint64_t value = x.hi + (up ? 1u : 0u);
        return {value, up && value == 0};
    }
    const UInt128 kept = count == 128 ? UInt128{} : ShiftRight(x, count);
    const UInt128 rest = LowBits(x, count);
    const UInt128 half = ShiftLeft(UInt128{0, 1}, count - 1);
    const bool up = Less(half, rest) || (rest == half && (kept.lo & 1) != 0);
    // A shift by more than 64 leaves kept below 2^63, so rounding it up never carries out.
    return {kept.lo + (up ? 1u : 0u), false};
}

// Rounds the exact value significand * 2^(exponent - bias - 127), bit 127 of the significand set,
// to the format and packs it; the exponent may lie far outside the format's range.
constexpr Extended RoundPack(bool negative, int exponent, UInt128 significand)
{
    // 1. Below the normal range the significand loses one bit per step of exponent: the
    //    smallest exponent then stands for 1 - bias with a zero integer bit.
    const bool subnormal = exponent < 1;
    const int count = 64 + (subnormal ? std::min(1 - exponent, 65) : 0);
    // 2. Round once.
    Rounded rounded = RoundShiftRight(significand, count);
    if (subnormal) {
        // Rounding up to the integer bit gives the smallest normal number.
        return Pack(negative, (rounded.value & kIntegerBit) != 0 ? 1 : 0, rounded.value);
    }
    // 3. A carry out of the significand moves the value into the next binade.
    if (rounded.carried) {
        rounded.value = kIntegerBit;
        ++exponent;
    }
    if (exponent >= kSpecialExponent) RaiseOverflow();
    return Pack(negative, exponent, rounded.value);
}

// As RoundPack for any significand: zero gives a zero of the given sign.
constexpr Extended NormalizeRoundPack(bool negative, int exponent, UInt128 significand)
{
    if (IsZero(significand)) return SignedZero(negative);
    const int shift = CountLeadingZeros(significand);
    return RoundPack(negative, exponent - shift, ShiftLeft(significand, shift));
}

// The exponent at which a 128-bit integer significand stands for its own value.
inline constexpr int kIntegerExponent = kExponentBias + 127;

} // namespace calc::internal
