/*
 * Multiplies or divides in steps of exact powers of ten: n = -60 divides by 10^27 twice, then by
 * 10^6.
 */
#include "calc/internal/DecimalScaling.h"

namespace calc::internal {

namespace {
constexpr int LargestExactPower = 27;
}

Extended ScaleByPowerOfTen(Extended value, std::int64_t n)
{
    const bool up = n > 0;
    // Negated as unsigned, because -n would overflow for the smallest int64.
    std::uint64_t remaining = up ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);
    while (remaining > LargestExactPower && !value.IsZero()) {
        const Extended step = PowerOfTen(LargestExactPower);
        value = up ? value * step : value / step;
        remaining -= LargestExactPower;
    }
    // An exact multiple of 27 ends here.
    if (remaining == 0 || value.IsZero())
        return value;
    const Extended power = PowerOfTen(static_cast<int>(remaining));
    return up ? value * power : value / power;
}

} // namespace calc::internal
