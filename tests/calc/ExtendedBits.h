#pragma once
// Test helpers: Extended values compared and printed by their bits, and the hardware extended type
// as an independent oracle where it is the same 80-bit format.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <iomanip>
#include <ostream>

#include "calc/Extended.h"

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define KUBATURNIK_HARDWARE_EXTENDED 1
#endif

namespace calc {

inline void PrintTo(const Extended& value, std::ostream* out)
{
    *out << "Extended{0x" << std::hex << std::setfill('0') << std::setw(4) << value.SignAndExponent()
         << ", 0x" << std::setw(16) << value.Significand() << std::dec << std::setfill(' ') << "}";
}

} // namespace calc

namespace kubaturnik_test {

inline bool SameBits(const calc::Extended& a, const calc::Extended& b)
{
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

inline testing::AssertionResult HaveSameBits(const calc::Extended& actual, const calc::Extended& expected)
{
    if (SameBits(actual, expected))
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
