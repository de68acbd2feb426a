#pragma once
// The double's encoding (IEEE 754 binary64), as the conversions and the volume text read it.

#include <cstdint>

namespace calc::internal {

inline constexpr int kDoubleBias = 1023;
inline constexpr int kDoubleFractionBits = 52;
inline constexpr int kDoubleMaxExponent = 1023;
inline constexpr int kDoubleMinExponent = -1022;  // of the normal numbers
inline constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
inline constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << (kDoubleFractionBits - 1);
inline constexpr int kDoubleSpecialExponent = 0x7FF;
// A subnormal double is its fraction times 2^kDoubleSubnormalScale (-1074).
inline constexpr int kDoubleSubnormalScale = kDoubleMinExponent - kDoubleFractionBits;

// The extended significand has 11 bits more than the double's 53.
inline constexpr int kExtraBits = 63 - kDoubleFractionBits;

} // namespace calc::internal
