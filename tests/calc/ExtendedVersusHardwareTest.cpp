// The software extended arithmetic against the processor's own x87 unit, bit for bit, on random
// and boundary operands. Where the hardware flags overflow, division by zero or an invalid
// operation (masked there), the software must raise the matching MathError instead.

#include "calc/Extended.h"

#include "ExtendedBuilders.h"
#include "OperandSource.h"
#include "X87Oracle.h"
#include "calc/Failures.h"
#include "calc/internal/BitCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace calc {
namespace {

using namespace calc::testing;

#if defined(KUBATURNIK_HAVE_X87)

#if defined(KUBATURNIK_LONG_TESTS)
// The cap applies to each Compare call. Every call restarts from the same seed, so the long run
// repeats the short run's 100,000 pairs before it goes on.
constexpr int kCasesPerOperation = 4'000'000;
#else
constexpr int kCasesPerOperation = 100'000;
#endif

using namespace kubaturnik_test;

// Each test hands Compare an operand generator, the software operation and its hardware
// counterpart. Results and raised errors are both folded into an Outcome, so one equality check
// covers them.
class ExtendedVersusHardware : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running: with another precision or
        // rounding mode, every comparison would be against the wrong reference.
        ASSERT_EQ(X87ControlWord() & internal::kPrecisionRoundingMask, internal::kPrecision64ToNearest);
    }

    // Compares the operation on many operand pairs and stops after a few mismatches.
    void Compare(const char* name, const std::function<std::pair<Extended, Extended>(OperandSource&)>& operands,
                 const std::function<Extended(const Extended&, const Extended&)>& software,
                 const std::function<long double(long double, long double)>& hardware)
    {
        // A fresh source per call keeps the tests independent of their order. To reproduce case i,
        // replay all the draws before it, since the generator's state depends on them.
        OperandSource source(kOperandSeed);
        int mismatches = 0;
        for (int i = 0; i < kCasesPerOperation && mismatches < 10; ++i) {
            // Named operands, not a structured binding: the lambdas below capture them.
            const std::pair<Extended, Extended> pair = operands(source);
            const Extended& a = pair.first;
            const Extended& b = pair.second;
            const Outcome ours = Software([&] { return software(a, b); });
            // Being volatile and captured by reference, the operands are read when the lambda runs
            // inside Hardware, so the operation cannot be computed ahead of time.
            const volatile long double x = ToHardware(a), y = ToHardware(b);
            const Outcome theirs = Hardware([&] { return hardware(x, y); });
            if (!(ours == theirs)) {
                ++mismatches;
                std::ostringstream operandText;
                PrintTo(a, &operandText);
                operandText << ", ";
                PrintTo(b, &operandText);
                ADD_FAILURE() << name << " case " << i << " (seed 0x" << std::hex << kOperandSeed << std::dec
                              << ") of " << operandText.str() << ": ours " << ours << ", hardware " << theirs;
            }
        }
    }

private:
    // As a member it is constructed before SetUp reads the control word, and it lives until the
    // test body has finished.
    MaskedX87 masked_;
};

TEST_F(ExtendedVersusHardware, Addition)
{
    // Direction 0 mostly keeps the exponents within 70 of each other, which covers cancellation as
    // well as distances beyond the 64-bit significand.
    Compare("addition",
            [](OperandSource& s) { const Extended a = s.Any(); return std::pair{a, s.Partner(a, 0)}; },
            [](const Extended& a, const Extended& b) { return a + b; },
            [](long double a, long double b) { return a + b; });
}

TEST_F(ExtendedVersusHardware, Subtraction)
{
    Compare("subtraction",
            [](OperandSource& s) { const Extended a = s.Any(); return std::pair{a, s.Partner(a, 0)}; },
            [](const Extended& a, const Extended& b) { return a - b; },
            [](long double a, long double b) { return a - b; });
}

TEST_F(ExtendedVersusHardware, Multiplication)
{
    // Direction 1 often aims the product at either end of the range: for exponent 0x4000 and
    // target 5 the partner gets 4, and 0x4000 + 4 - 0x3FFF = 5.
    Compare("multiplication",
            [](OperandSource& s) { const Extended a = s.Any(); return std::pair{a, s.Partner(a, 1)}; },
            [](const Extended& a, const Extended& b) { return a * b; },
            [](long double a, long double b) { return a * b; });
}

TEST_F(ExtendedVersusHardware, Division)
{
    // Direction -1 solves for the divisor instead: exponent 100 and target 5 give 95 + 0x3FFF, so
    // the quotient lands near exponent 5.
    Compare("division",
            [](OperandSource& s) { const Extended a = s.Any(); return std::pair{a, s.Partner(a, -1)}; },
            [](const Extended& a, const Extended& b) { return a / b; },
            [](long double a, long double b) { return a / b; });
}

// ToDouble and FromDouble pass through doubles: the double travels in the significand of an
// Extended "outcome" so that one comparison serves all operations.
Extended DoubleAsExtended(double value) { return Extended::FromImage(0, calc::internal::BitCast<std::uint64_t>(value)); }

TEST_F(ExtendedVersusHardware, ToDouble)
{
    Compare("ToDouble",
            [](OperandSource& s) {
                // Exponents around the double's range and its subnormal tail; low bits near half.
                const int exponent = s.Below(4) == 0 ? s.Exponent()
                                     : s.Below(2) == 0 ? 0x3FFF + 1023 - s.Below(8) + 4
                                                       : 0x3FFF - 1022 - s.Below(70) + 4;
                // Narrowing 64 significand bits to 53 drops the low 11, so 0x400 is an exact tie,
                // with 0x3FF and 0x401 on either side of it. In the subnormal range more bits are
                // dropped.
                const std::uint64_t lows[] = {0x400, 0x3FF, 0x401, 0, s.Bits() & 0x7FF};
                const std::uint64_t significand = (s.Significand() & ~std::uint64_t{0x7FF}) | lows[s.Below(5)];
                return std::pair{s.Below(50) == 0 ? s.Special() : s.Signed(exponent, significand), Extended()};
            },
            [](const Extended& a, const Extended&) { return DoubleAsExtended(ToDouble(a)); },
            [](long double a, long double) {
                // The volatile store forces the narrowing to 53 bits to happen here, within the
                // Hardware call.
                const volatile double narrowed = static_cast<double>(a);
                return ToHardware(DoubleAsExtended(narrowed));
            });
}

TEST_F(ExtendedVersusHardware, FromDouble)
{
    Compare("FromDouble",
            [](OperandSource& s) {
                std::uint64_t bits = s.Bits();
                if (s.Below(4) == 0) bits &= 0x800FFFFFFFFFFFFF >> s.Below(52);  // subnormal
                if (s.Below(20) == 0) bits |= 0x7FF0000000000000;                 // NaN or infinity
                // The masks build on each other: after the previous line this leaves an infinity,
                // while on an otherwise untouched pattern it leaves a signed power of two.
                if (s.Below(20) == 0) bits &= 0xFFF0000000000000;                 // zero or infinity
                return std::pair{DoubleAsExtended(calc::internal::BitCast<double>(bits)), Extended()};
            },
            [](const Extended& a, const Extended&) {
                return Extended::FromDouble(calc::internal::BitCast<double>(a.Significand()));
            },
            [](long double a, long double) {
                // The operand is only a carrier: its significand holds the double's raw bits, such
                // as 0x3FF0000000000000 for 1.0, and they must be unpacked before widening.
                const volatile double value = calc::internal::BitCast<double>(FromHardware(a).Significand());
                return static_cast<long double>(value);
            });
}

TEST_F(ExtendedVersusHardware, ControlWordIsExtendedPrecisionToNearest)
{
    EXPECT_EQ(X87ControlWord() & internal::kPrecisionRoundingMask, internal::kPrecision64ToNearest);
    // The classic double-rounding witness: 1 + 2^-53 + 2^-64 is representable here.
    const volatile long double one = 1, tiny = 0x1p-53L, tinier = 0x1p-64L;
    // At 53 bits both sums would round back to 1. At 64 bits 1 + 2^-53 is exact, and adding 2^-64
    // is a tie that rounds to even, leaving 1 + 2^-53.
    EXPECT_NE(one + tiny + tinier, one);
}

#else

// Keeps the suite visible as skipped on targets where the comparisons are compiled out.
TEST(ExtendedVersusHardware, NeedsAnX87Unit)
{
    GTEST_SKIP() << "long double is not the x87 extended format on this target";
}

#endif

} // namespace
} // namespace calc
