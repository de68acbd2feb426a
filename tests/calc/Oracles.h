#pragma once
// Independent oracles of the conversion tests and fuzz targets (no GoogleTest here): the hardware
// extended type where it is the same 80-bit format, and printf's exact decimal expansion.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "calc/Extended.h"

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define KUBATURNIK_HARDWARE_EXTENDED 1
#endif

namespace kubaturnik_test {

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

inline long double ToHardware(const calc::Extended& x)
{
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, sizeof signAndExponent);
    return value;
}
#endif

// Digits 16 to 25 of |v| as 0 .. 9999999999, from printf's correctly rounded expansion: how far
// a rounding to 15 significant digits is from a half (5000000000).
inline std::uint64_t DigitsBelowTheFifteenth(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.24e", std::fabs(v));
    std::uint64_t tail = 0;
    for (int k = 16; k < 26; ++k)  // "d.ddd...": digit n (counted from 1) stands at index n
        tail = tail * 10 + static_cast<std::uint64_t>(buffer[k] - '0');
    return tail;
}

// Within 1E-9 .. 1E45 the two-step rounding of the volume text (18 digits from a 64-bit product,
// then 15) can differ from one correct rounding to 15 digits only when those digits lie within
// about one unit of the 18th digit from the half; three units keep clear of it.
inline bool FarFromAFifteenDigitHalf(double v)
{
    constexpr std::uint64_t kHalf = 5'000'000'000, kWindow = 30'000'000;
    const std::uint64_t tail = DigitsBelowTheFifteenth(v);
    return tail <= kHalf - kWindow || tail >= kHalf + kWindow;
}

} // namespace kubaturnik_test
