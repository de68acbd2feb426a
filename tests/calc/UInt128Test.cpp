// The 128-bit helpers, above all their portable forms, which are what 32-bit builds run, and the
// division by a preinverted divisor.

#include "calc/internal/UInt128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace calc::internal {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Checks n == q * d + r with r < d, using only the portable multiplication.
void ExpectDivision(UInt128 n, std::uint64_t d)
{
    const Division portable = DivideWidePortable(n, d);
    const UInt128 back = Add(MultiplyWidePortable(portable.quotient, d), UInt128{0, portable.remainder});
    EXPECT_EQ(back, n) << std::hex << n.hi << ' ' << n.lo << " / " << d;
    EXPECT_LT(portable.remainder, d);
    const Division fast = DivideWide(n, d);
    EXPECT_EQ(fast.quotient, portable.quotient);
    EXPECT_EQ(fast.remainder, portable.remainder);
    EXPECT_EQ(Reciprocal(d), Preinvert(d).reciprocal) << std::hex << d;
    const Division preinverted = DivideWide(n, Preinvert(d));
    EXPECT_EQ(preinverted.quotient, portable.quotient);
    EXPECT_EQ(preinverted.remainder, portable.remainder);
}

TEST(UInt128, PortableMultiplicationMatchesKnownProducts)
{
    EXPECT_EQ(MultiplyWidePortable(kAllOnes, kAllOnes), (UInt128{kAllOnes - 1, 1}));
    EXPECT_EQ(MultiplyWidePortable(kTop, 2), (UInt128{1, 0}));
    EXPECT_EQ(MultiplyWidePortable(0xFFFFFFFF, 0xFFFFFFFF), (UInt128{0, 0xFFFFFFFE00000001}));
    EXPECT_EQ(MultiplyWidePortable(0x100000001, 0xFFFFFFFF00000000), (UInt128{0xFFFFFFFF, 0xFFFFFFFF00000000}));
    static_assert(MultiplyWide(3, 5) == UInt128{0, 15});
}

TEST(UInt128, PortableFormsAgreeWithTheFastOnesOnRandomOperands)
{
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        ASSERT_EQ(MultiplyWidePortable(a, b), MultiplyWide(a, b)) << std::hex << a << " * " << b;
        const std::uint64_t d = random() | kTop;
        ExpectDivision(UInt128{random() % d, random()}, d);
    }
}

TEST(UInt128, PortableDivisionAtItsCorrectionBoundaries)
{
    // The digit estimates need their corrections most when the divisor's low half is large and
    // the dividend's top digits equal the divisor's.
    const std::vector<std::uint64_t> divisors = {kTop, kTop | 1, kAllOnes, 0x80000000FFFFFFFF,
                                                 0xFFFFFFFF00000000, 0x8000000100000000};
    for (const std::uint64_t d : divisors) {
        for (const UInt128 n : {UInt128{d - 1, kAllOnes}, UInt128{d - 1, 0}, UInt128{0, kAllOnes},
                                UInt128{d >> 1, d << 63}, UInt128{d - 1, d}, UInt128{}}) {
            ExpectDivision(n, d);
        }
    }
}

TEST(UInt128, ReciprocalAtTheEdgesOfEachTableEstimate)
{
    // The Newton steps must reach the exact reciprocal from the worst start the table gives: the
    // first and last divisors that share an estimate.
    for (std::uint64_t top = 256; top < 512; ++top) {
        for (const std::uint64_t d : {top << 55, (top << 55) | 1, (top << 55) | ((std::uint64_t{1} << 55) - 1)})
            ASSERT_EQ(Reciprocal(d), Preinvert(d).reciprocal) << std::hex << d;
    }
}

TEST(UInt128, ShiftsKeepAStickyBit)
{
    EXPECT_EQ(ShiftRightJam(UInt128{1, 0}, 64), (UInt128{0, 1}));
    EXPECT_EQ(ShiftRightJam(UInt128{1, 1}, 64), (UInt128{0, 1}));
    EXPECT_EQ(ShiftRightJam(UInt128{2, 1}, 65), (UInt128{0, 1}));
    EXPECT_EQ(ShiftRightJam(UInt128{4, 0}, 1), (UInt128{2, 0}));
    EXPECT_EQ(ShiftRightJam(UInt128{0, 1}, 500), (UInt128{0, 1}));
    EXPECT_EQ(ShiftRightJam(UInt128{}, 500), (UInt128{}));
    EXPECT_EQ(ShiftLeft(UInt128{0, 3}, 127), (UInt128{kTop, 0}));
    // A shift by 0 must not shift the other word by 64, which the processor takes as 0.
    EXPECT_EQ(ShiftRight(UInt128{5, 7}, 0), (UInt128{5, 7}));
    EXPECT_EQ(LowBits(UInt128{5, 7}, 0), (UInt128{}));
    EXPECT_EQ(LowBits(UInt128{kAllOnes, kAllOnes}, 70), (UInt128{63, kAllOnes}));
    EXPECT_EQ(CountLeadingZeros(UInt128{0, 1}), 127);
}

} // namespace
} // namespace calc::internal
