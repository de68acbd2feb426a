#pragma once
// Test helpers of the conversions: Extended values compared by their bits, and the hardware
// extended type as an independent oracle where it is the same 80-bit format.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "ExtendedBuilders.h"
#include "calc/Extended.h"

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define KUBATURNIK_HARDWARE_EXTENDED 1
#endif

namespace kubaturnik_test {

inline testing::AssertionResult HaveSameBits(const calc::Extended& actual, const calc::Extended& expected)
{
    if (calc::SameImage(actual, expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

#ifdef KUBATURNIK_HARDWARE_EXTENDED
// The x87 memory image: 8 bytes of significand, then the sign and exponent word.
inline calc::Extended FromHardware(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
    return calc::Extended::FromImage(signAndExponent, significand);
}
#endif

} // namespace kubaturnik_test
