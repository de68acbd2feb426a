#pragma once
// Random operands for the extended arithmetic's property tests, reproducible from one seed.

#include "ExtendedBuilders.h"
#include "calc/Extended.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace calc::testing {

inline constexpr std::uint64_t kOperandSeed = 0x6B75626174757266;

// Random operands that reach the corners of the format: short significands (exact products and
// halfway cases), runs of ones (carries), exponents near the subnormal range and near overflow,
// and now and then a special image.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    std::uint64_t Significand()
    {
        switch (Below(5)) {
        case 0: return kTop | (Bits() >> Below(64));                  // ones and zeros at random
        case 1: return (Bits() | kTop) & (kAllOnes << Below(64));    // short: trailing zeros
        case 2: return kAllOnes << Below(64);                        // a run of ones
        case 3: return (kAllOnes >> Below(64)) | kTop;               // one, zeros, then ones
        default: return Bits() | kTop;
        }
    }

    int Exponent()
    {
        switch (Below(6)) {
        case 0: return 1 + Below(0x7FFE);
        case 1: return Below(140);                      // subnormal inputs and their neighbours
        case 2: return 0x7FFE - Below(140);             // near overflow
        default: return 0x3FFF - 80 + Below(160);       // ordinary magnitudes
        }
    }

    Extended Special()
    {
        switch (Below(8)) {
        case 0: return Image(0, 0);
        case 1: return kInfinity;
        case 2: return Image(0x7FFF, 0xC000000000000000 | (Bits() >> 2));  // quiet NaN
        case 3: return Image(0x7FFF, kTop | 1 | (Bits() >> 3));            // signaling NaN
        case 4: return Image(0, Bits() >> Below(64));                      // subnormal
        case 5: return Image(0, kTop | Bits());                            // pseudo-subnormal
        case 6: return Image(static_cast<std::uint16_t>(1 + Below(0x7FFE)), Bits() >> 1);  // unnormal
        default: return Image(0x7FFF, Bits() >> 1);                        // pseudo-NaN
        }
    }

    Extended Signed(int exponent, std::uint64_t significand)
    {
        const int sign = Below(2) != 0 ? 0x8000 : 0;
        return Image(static_cast<std::uint16_t>(sign | exponent), significand);
    }

    Extended Any() { return Below(50) == 0 ? Special() : Signed(Exponent(), Significand()); }

    // A second operand whose exponent is tied to the first: near it (additions), or such that a
    // product or a quotient lands near the subnormal range or near overflow.
    Extended Partner(const Extended& first, int direction)
    {
        const int choice = Below(4);
        if (choice == 0) return Any();
        const int exponent = first.SignAndExponent() & 0x7FFF;
        int partner = exponent + Below(141) - 70;
        if (direction != 0 && choice != 1) {
            // The result's exponent is about e1 + e2 - bias for products, e1 - e2 + bias for
            // quotients.
            const int target = choice == 2 ? Below(140) - 70 : 0x7FFE - 30 + Below(60);
            partner = direction * (target - exponent) + 0x3FFF;
        }
        partner = std::clamp(partner, 0, 0x7FFE);
        return Signed(partner, partner == 0 ? Significand() >> (1 + Below(63)) : Significand());
    }

private:
    std::mt19937_64 random_;
};

} // namespace calc::testing
