// The extended arithmetic on exact cases and on the boundaries of its one rounding: halfway,
// just below and just above, carries into the next binade, subnormal results and overflow.

#include "calc/Extended.h"

#include "ExtendedBuilders.h"
#include "calc/Failures.h"
#include "calc/internal/BitCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

using namespace calc::testing;

// Checks the software arithmetic against expected images written out by hand from integers and
// powers of two, with no processor result involved. Tables of operands and expectations go through
// ExpectResults, which applies one operator to every row, and faults go through ExpectMathError,
// which also checks the message. Conversions, ordering and classification use the same image
// builders with loops or single expectations of their own. The powers of ten are rebuilt from
// integer powers of five. The tests share only constants and can run in any order.
struct BinaryCase {
    const char* name;
    Extended a;
    Extended b;
    Extended expected;
};

// Applies one operator to the whole table. The expectations are not fatal, so a failing row does
// not hide the ones after it, and the trace names the row.
void ExpectResults(const std::vector<BinaryCase>& cases,
                   const std::function<Extended(const Extended&, const Extended&)>& operation)
{
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Images are compared because == would accept +0 where a row such as "negative zero"
        // expects -0.
        EXPECT_PRED2(SameImage, operation(c.a, c.b), c.expected);
    }
}

// Passes only if the operation throws a MathError with exactly this message. An exception of
// another type is not caught here and fails the test in GoogleTest itself.
void ExpectMathError(const std::function<void()>& operation, const std::string& message)
{
    try {
        operation();
        // Reached only when the operation returned normally.
        ADD_FAILURE() << "no MathError, expected \"" << message << "\"";
    } catch (const MathError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

// These texts are matched in full, so a change of wording in the library has to be repeated here.
const std::string kInvalid = "Invalid floating point operation";
const std::string kDivisionByZero = "Floating point division by zero";
const std::string kOverflow = "Floating point overflow";

TEST(ExtendedConversion, IntegersWidenExactly)
{
    // Zero is given as an image because Make needs a nonzero significand: with 64 leading zeros it
    // would shift by the full width of the type.
    EXPECT_PRED2(SameImage, Extended::FromInt32(0), Image(0, 0));
    EXPECT_PRED2(SameImage, Extended::FromInt32(1), Make(1, 0));
    EXPECT_PRED2(SameImage, Extended::FromInt32(-1000), Make(1000, 0, true));
    EXPECT_PRED2(SameImage, Extended::FromInt32(std::numeric_limits<std::int32_t>::max()), Make(0x7FFFFFFF, 0));
    // The magnitude 2^31 does not fit a positive int32, so negating the argument in 32 bits would
    // overflow. The expected value is -1 * 2^31.
    EXPECT_PRED2(SameImage, Extended::FromInt32(std::numeric_limits<std::int32_t>::min()), Make(1, 31, true));
    EXPECT_PRED2(SameImage, Extended::FromUInt64(0), Image(0, 0));
    EXPECT_PRED2(SameImage, Extended::FromUInt64(kAllOnes), Make(kAllOnes, 0));
    // The highest and the lowest bit are both set, so a detour through double, with its 53 bits,
    // would lose the last one.
    EXPECT_PRED2(SameImage, Extended::FromUInt64(kTop | 1), Make(kTop | 1, 0));
}

TEST(ExtendedConversion, DoublesWidenExactlyAndSubnormalsBecomeNormal)
{
    // The 52 fraction bits of a double, all set. Together with the next bit up, fraction + 1, they
    // form the full 53-bit significand of the largest double.
    const std::uint64_t fraction = (std::uint64_t{1} << 52) - 1;
    struct Case {
        std::uint64_t bits;
        Extended expected;
    };
    // The expected values are the double's fields taken apart. In 0xC00921FB54442D18 the exponent
    // field is 0x400, so the power is 1 - 52 = -51 and the significand, with its implied bit, is
    // 0x1921FB54442D18. The double subnormals become normal because the extended exponent reaches
    // far lower. A NaN's payload moves up by 11 bits, the difference between the 63 and 52
    // fraction bits.
    const std::vector<Case> cases = {
        {0x3FF0000000000000, Make(1, 0)},
        {0x8000000000000000, Image(0x8000, 0)},
        {0x0000000000000001, Make(1, -1074)},
        {fraction, Make(fraction, -1074)},
        {0x0010000000000000, Make(1, -1022)},
        {0x7FEFFFFFFFFFFFFF, Make(fraction | (fraction + 1), 971)},
        {0xC00921FB54442D18, Make(0x1921FB54442D18, -51, true)},
        {0xFFF0000000000000, Image(0xFFFF, kTop)},
        {0x7FF8000000000123, Image(0x7FFF, 0xC000000000000000 | (0x123 << 11))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_PRED2(SameImage, Extended::FromDouble(Double(c.bits)), c.expected);
    }
    // A signaling NaN is refused even by a widening that could hold its bits, while the quiet NaN
    // in the table passes.
    ExpectMathError([] { Extended::FromDouble(Double(0x7FF0000000000001)); }, kInvalid);
}

TEST(ExtendedArithmetic, MultiplicationRoundsOnceToNearestEven)
{
    // The halfway factors are odd and their product has 65 bits. One bit is dropped and it is 1,
    // which makes an exact tie. The products just below and just above half have 66 bits, and the
    // two dropped ones are 01 and 11. For the carry, 31 * 0x1084210842108421 is 2^65 - 1, that is
    // 65 ones, and the tie rounds up through every bit to 2^65.
    ExpectResults(
        {
            {"exact", Make(6, 0), Make(25, -2), Make(75, -1)},
            {"halfway, kept even", Make(0x1cd613e31, 0), Make(0x9027c4d1, 0), Make(0x81e72fc194bc2500, 1)},
            {"halfway, kept odd", Make(0x1414c343d, 0), Make(0xfed4d57b, 0), Make(0x9fea5d6f47cbed28, 1)},
            {"just below half", Make(0x3c2ce6f45, 0), Make(0xf8e51061, 0), Make(0xea055f0385f95e49, 2)},
            {"just above half", Make(0x235bf992d, 0), Make(0xfce42c83, 0), Make(0x8bb836f2c9dcc782, 2)},
            {"carry into the next binade", Make(31, 0), Make(0x1084210842108421, 0), Make(1, 65)},
            {"largest significands", Make(kAllOnes, 0), Make(kAllOnes, 0), Make(kAllOnes - 1, 64)},
            {"signs", Make(3, 0, true), Make(5, 0), Make(15, 0, true)},
            {"negative zero", Image(0x8000, 0), Make(5, 0), Image(0x8000, 0)},
            {"infinity", kInfinity, Make(1, -100, true), -kInfinity},
        },
        [](const Extended& a, const Extended& b) { return a * b; });
}

TEST(ExtendedArithmetic, TinyResultsRoundToSubnormalsOrZero)
{
    // Read these in units of the smallest subnormal: 0.5 is a tie and goes to even 0, 0.75 goes to
    // 1, and 1.5 is a tie and goes to 2. "Rounding up to the smallest normal" is 2^63 - 1/2 units,
    // a tie between the odd 2^63 - 1 and 2^63. Its carry sets the top bit, so the exponent field
    // must become 1.
    ExpectResults(
        {
            {"exact subnormal", kSmallestNormal, Make(1, -1), Image(0, kTop >> 1)},
            {"half the smallest, to even zero", kSmallestSubnormal, Make(1, -1), Image(0, 0)},
            {"three quarters of the smallest", kSmallestSubnormal, Make(3, -2), Image(0, 1)},
            {"one and a half of the smallest, to even", kSmallestSubnormal, Make(3, -1), Image(0, 2)},
            {"negative, to negative zero", kSmallestSubnormal, Make(1, -2, true), Image(0x8000, 0)},
            {"rounding up to the smallest normal", Make(kAllOnes, -64), kSmallestNormal, kSmallestNormal},
            {"subnormal times a large number", Image(0, 3), Make(1, 16000), Make(3, 16000 - 16445)},
            {"far below the range", kSmallestSubnormal, kSmallestSubnormal, Image(0, 0)},
        },
        [](const Extended& a, const Extended& b) { return a * b; });
    // 2^63 / 3 ends in a fraction of two thirds, so the last digit A is rounded up to B.
    EXPECT_PRED2(SameImage, kSmallestNormal / Make(3, 0), Image(0, 0x2AAAAAAAAAAAAAAB));
    // Exponent fields 0 and 1 stand for the same power of two. The significands are subtracted
    // without a shift and leave exactly one unit.
    EXPECT_PRED2(SameImage, kSmallestNormal - Image(0, kTop - 1), Image(0, 1));
}

TEST(ExtendedArithmetic, AdditionAlignsAndRoundsOnce)
{
    // At 2^63 the unit is 1, so an addend of 2^-1 is a tie. The sticky row adds 2^-1 + 2^-11: the
    // low part lies far below the kept bits, yet it has to be remembered or the sum would look
    // like a tie and stay at 2^63. The row just below half adds 2^-1 - 2^-65 and must not be
    // rounded up to a tie first. In the last row the carry out of the subnormals produces the
    // smallest normal with no special step.
    ExpectResults(
        {
            {"exact", Make(3, 0), Make(1, -2), Make(13, -2)},
            {"halfway, kept even", Make(1, 63), Make(1, -1), Make(1, 63)},
            {"halfway, kept odd", Make(kTop | 1, 0), Make(1, -1), Make(kTop | 2, 0)},
            {"just above half through the sticky bit", Make(1, 63), Make((1 << 10) | 1, -11), Make(kTop | 1, 0)},
            {"just below half", Make(1, 63), Make(kAllOnes, -65), Make(1, 63)},
            {"carry into the next binade", Make(kAllOnes, 0), Make(1, 0), Make(1, 64)},
            {"carry by rounding", Make(kAllOnes, 0), Make(1, -1), Make(1, 64)},
            {"operand far below", Make(1, 0), Make(1, -200), Make(1, 0)},
            {"exact cancellation is +0", Make(5, 0, true), Make(5, 0), Image(0, 0)},
            {"negative zeros", Image(0x8000, 0), Image(0x8000, 0), Image(0x8000, 0)},
            {"zeros of both signs", Image(0x8000, 0), Image(0, 0), Image(0, 0)},
            {"subnormals add exactly", Image(0, kTop - 1), Image(0, 1), kSmallestNormal},
        },
        [](const Extended& a, const Extended& b) { return a + b; });
}

TEST(ExtendedArithmetic, SubtractionCancelsAndRoundsOnce)
{
    // Below a power of two the unit halves, so rounding has to follow the result's binade. 2^64 -
    // 1/4 returns to 2^64, while 2^64 - 3/4 goes to 2^64 - 1. In the sticky row the exact result
    // is 2^63 - 1/2 - 2^-64. The unit there is 1/2, so the nearest value is 2^63 - 1/2, which is
    // kAllOnes * 2^-1.
    ExpectResults(
        {
            {"borrow out of the binade", Make(1, 64), Make(1, -2), Make(1, 64)},
            {"just above the binade below", Make(1, 64), Make(3, -2), Make(kAllOnes, 0)},
            {"sticky bit below a borrow", Make(1, 63), Make(kTop | 1, -64),
             Make(kAllOnes, -1)},
            {"massive cancellation", Make(kTop | 3, 0), Make(kTop, 0), Make(3, 0)},
            {"larger subtrahend flips the sign", Make(2, 0), Make(7, 0), Make(5, 0, true)},
            {"x - x is +0", Make(7, 0, true), Make(7, 0, true), Image(0, 0)},
            {"minus infinity", Make(1, 0), kInfinity, -kInfinity},
            {"zero minus a number", Image(0, 0), Make(9, 0), Make(9, 0, true)},
        },
        [](const Extended& a, const Extended& b) { return a - b; });
}

TEST(ExtendedArithmetic, DivisionRoundsOnceToNearestEven)
{
    // The rows with the largest significands depend on the remainder. (2^64 - 1) / (2^64 - 2) is 1
    // + 2^-64 and a trace more, so it lies just past the middle between 1 and its successor and
    // must go up; without the remainder it would pass for a tie and fall to 1. Infinity by zero is
    // an exact infinity and raises no fault. "To a subnormal" is two thirds of the smallest
    // subnormal, hence 1 unit.
    ExpectResults(
        {
            {"exact", Make(75, 0), Make(25, -2), Make(12, 0)},
            {"one third", Make(1, 0), Make(3, 0), Image(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
            {"two thirds", Make(2, 0), Make(3, 0), Image(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
            {"a tenth", Make(100, 0), Make(1000, 0), Image(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
            {"22 / 1000", Make(22, 0), Make(1000, 0), Image(0x3FF9, 0xB4395810624DD2F2)},
            {"largest by one less", Make(kAllOnes, 0), Make(kAllOnes - 1, 0), Make(kTop | 1, -63)},
            {"by the largest significand", Make(1, 0), Make(kAllOnes, 0), Make(kTop | 1, -127)},
            {"seven by the largest significand", Make(7, 0), Make(kAllOnes, 0), Image(0x3FC1, 0xE000000000000001)},
            {"signs", Make(1, 0, true), Make(4, 0), Make(1, -2, true)},
            {"zero by a number", Image(0, 0), Make(3, 0, true), Image(0x8000, 0)},
            {"a number by infinity", Make(3, 0), -kInfinity, Image(0x8000, 0)},
            {"infinity by zero", kInfinity, Image(0, 0), kInfinity},
            {"to a subnormal", Make(1, -16000), Make(3, 444), Image(0, 1)},
        },
        [](const Extended& a, const Extended& b) { return a / b; });
}

TEST(ExtendedArithmetic, FaultsRaiseMathError)
{
    // A default-constructed Extended is +0.
    const Extended zero;
    const Extended one = Make(1, 0);
    ExpectMathError([&] { kInfinity - kInfinity; }, kInvalid);
    ExpectMathError([&] { kInfinity + -kInfinity; }, kInvalid);
    ExpectMathError([&] { kInfinity * zero; }, kInvalid);
    // Zero by zero is an invalid operation and not a division by zero. The order in which a
    // divider checks its special cases decides which message appears.
    ExpectMathError([&] { zero / zero; }, kInvalid);
    ExpectMathError([&] { kInfinity / -kInfinity; }, kInvalid);
    ExpectMathError([&] { one / zero; }, kDivisionByZero);
    // A subnormal is a nonzero dividend, so this is a division by zero and not an invalid
    // operation.
    ExpectMathError([&] { Image(0, 1) / -zero; }, kDivisionByZero);
    ExpectMathError([&] { kLargest * Make(1, 1); }, kOverflow);
    // The unit at the top is 2^(16383 - 63) = 2^16320, so 2^16319 is a tie. The largest
    // significand is odd, so the tie goes up and out of the range.
    ExpectMathError([&] { kLargest + Make(1, 16319); }, kOverflow);  // half a unit, rounds up
    ExpectMathError([&] { -kLargest - Make(1, 16319); }, kOverflow);
    ExpectMathError([&] { kLargest / Make(1, -1); }, kOverflow);
    ExpectMathError([&] { Make(1, 16383) / kSmallestNormal; }, kOverflow);
    EXPECT_PRED2(SameImage, kLargest + Make(kAllOnes, 16318 - 63), kLargest);  // just below half
    // Images the processor refuses: a signaling NaN, an unnormal, a pseudo-infinity.
    for (const Extended bad : {Image(0x7FFF, kTop | 1), Image(0x3FFF, 1), Image(0x7FFF, 0)}) {
        // The bad operand is tried on the left here and on the right in the next line, since each
        // side has to be checked.
        ExpectMathError([&] { bad + one; }, kInvalid);
        ExpectMathError([&] { one * bad; }, kInvalid);
        ExpectMathError([&] { ToDouble(bad); }, kInvalid);
    }
}

TEST(ExtendedArithmetic, QuietNaNsPropagate)
{
    // The two NaNs differ in sign and in payload, so each expectation shows which operand was
    // chosen. The larger significand wins whatever its side or sign.
    const Extended small = Image(0x7FFF, 0xC000000000000001);
    const Extended large = Image(0xFFFF, 0xC000000000000002);
    EXPECT_PRED2(SameImage, small + Make(1, 0), small);
    EXPECT_PRED2(SameImage, kInfinity * large, large);
    EXPECT_PRED2(SameImage, small / large, large);
    // The second NaN's significand is the smaller one, so the left operand comes back, with its
    // sign untouched by the subtraction.
    EXPECT_PRED2(SameImage, large - small, large);
    EXPECT_PRED2(SameImage, -small * small, small);  // equal significands: the positive one
    EXPECT_TRUE(small.IsNaN());
}

TEST(ExtendedConversion, ToDoubleRoundsOnceFromTheFullSignificand)
{
    const std::uint64_t doubleOnes = (std::uint64_t{1} << 53) - 1;
    struct Case {
        const char* name;
        Extended value;
        std::uint64_t expected;
    };
    // A half unit for normal results is 0x400 in the low 11 bits, but a subnormal result drops
    // more bits and must still be rounded only once. The value just above half the smallest is
    // 2^-1075 * (1 + 2^-63). Rounded first to 53 bits it would become the exact tie and then 0,
    // while one rounding gives 1. Values far below the range become signed zeros without a fault.
    const std::vector<Case> cases = {
        {"exact", Make(3, -1), 0x3FF8000000000000},
        {"halfway, kept even", Make(kTop | (1 << 10), -63), 0x3FF0000000000000},
        {"halfway, kept odd", Make(kTop | (3 << 10), -63), 0x3FF0000000000002},
        {"just below half", Make(kTop | 0x3FF, -63), 0x3FF0000000000000},
        {"just above half", Make(kTop | 0x401, -63), 0x3FF0000000000001},
        {"carry into the next binade", Make(kAllOnes, -64), 0x3FF0000000000000},
        {"negative", Make(1, -3, true), 0xBFC0000000000000},
        {"largest double", Make(doubleOnes, 971), 0x7FEFFFFFFFFFFFFF},
        {"just below half above the largest", Make((doubleOnes << 11) | 0x3FF, 960), 0x7FEFFFFFFFFFFFFF},
        {"smallest normal", Make(1, -1022), 0x0010000000000000},
        {"largest subnormal", Make(doubleOnes >> 1, -1074), 0x000FFFFFFFFFFFFF},
        {"subnormal, halfway kept odd up to normal", Make(doubleOnes, -1075), 0x0010000000000000},
        {"subnormal, halfway kept even", Make(5, -1075), 0x0000000000000002},
        {"subnormal, just above half", Make((3 << 20) | 1, -1095), 0x0000000000000002},
        {"smallest subnormal", Make(1, -1074), 0x0000000000000001},
        {"half the smallest, to even zero", Make(1, -1075), 0x0000000000000000},
        {"just above half the smallest", Make(kTop | 1, -1075 - 63), 0x0000000000000001},
        {"far below", Make(1, -16000, true), 0x8000000000000000},
        {"extended subnormal", Image(0, 1), 0x0000000000000000},
        {"negative zero", Image(0x8000, 0), 0x8000000000000000},
        {"infinity", -kInfinity, 0xFFF0000000000000},
        {"quiet NaN keeps its payload", Image(0x7FFF, 0xC000000000000000 | (0x5AULL << 11)), 0x7FF800000000005A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double's bits are compared, since == on doubles cannot tell -0 from +0 and is false
        // for the NaN row.
        EXPECT_EQ(calc::internal::BitCast<std::uint64_t>(ToDouble(c.value)), c.expected);
    }
    // Half a unit above the largest double is a tie with an odd significand, so it rounds to
    // 2^1024 and overflows. The row with 0x3FF in the table is the last value that stays finite.
    ExpectMathError([&] { ToDouble(Make((doubleOnes << 11) | 0x400, 960)); }, kOverflow);
    ExpectMathError([&] { ToDouble(Make(1, 1024, true)); }, kOverflow);
    ExpectMathError([&] { ToDouble(kLargest); }, kOverflow);
}

TEST(ExtendedComparison, OrdersValuesAsNumbers)
{
    const Extended zero;
    // The values must be strictly ascending, because their positions serve as the expected
    // answers. Only one zero may stand here: -0 equals +0 and would break the match with the
    // indices.
    const std::vector<Extended> ascending = {
        -kInfinity, -kLargest, Make(3, 0, true), Make(1, 0, true), Image(0x8000, 1),
        zero, Image(0, 1), Image(0, kTop - 1), kSmallestNormal, Make(1, 0), Make(kTop | 1, -63),
        Make(3, 0), kLargest, kInfinity,
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            SCOPED_TRACE(::testing::Message() << i << " vs " << j);
            // Each pair is compared in both orders, and each value with itself, against the order
            // of the two indices.
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j);
            EXPECT_EQ(ascending[i] == ascending[j], i == j);
        }
    }
    EXPECT_TRUE(zero == -zero);
    EXPECT_TRUE(Image(1, kTop) == Image(0, kTop));  // a pseudo-subnormal equals its normal form
}

// As the unit's FUCOMI: a quiet NaN on either side is unordered; a signaling NaN or an image the
// unit refuses is an invalid operation on either side, even beside a quiet NaN.
TEST(ExtendedComparison, QuietNaNsAreUnorderedAndBadImagesInvalid)
{
    const Extended one = Make(1, 0);
    for (const auto& [a, b] : {std::pair{kQuietNaN, one}, std::pair{one, kQuietNaN}, std::pair{kQuietNaN, kQuietNaN}}) {
        EXPECT_EQ(a <=> b, std::partial_ordering::unordered);
        EXPECT_FALSE(a == b);
        // An unordered result makes < false without raising a fault.
        EXPECT_FALSE(a < b);
    }
    // In order: a signaling NaN, an unnormal, a pseudo-infinity, and an image with the largest
    // exponent whose top significand bit is clear. Each is paired with a number and with a quiet
    // NaN, on both sides and under both operators.
    for (const Extended bad : {Image(0x7FFF, kTop | 1), Image(0x3FFF, 1), Image(0x7FFF, 0), Image(0xFFFF, 0xC000000000000000 >> 1)}) {
        for (const Extended other : {one, kQuietNaN}) {
            ExpectMathError([&] { (void)(bad == other); }, kInvalid);
            ExpectMathError([&] { (void)(other == bad); }, kInvalid);
            ExpectMathError([&] { (void)(bad <=> other); }, kInvalid);
            ExpectMathError([&] { (void)(other <=> bad); }, kInvalid);
        }
    }
}

TEST(ExtendedClassification, DescribesTheImage)
{
    EXPECT_TRUE(Image(0x8000, 0).IsZero());
    EXPECT_TRUE(Image(0x8000, 0).IsNegative());
    EXPECT_FALSE(Image(0, 1).IsZero());
    EXPECT_TRUE(kLargest.IsFinite());
    // Infinities and NaNs share the exponent 0x7FFF, so it takes the significand to tell them
    // apart. The checks below hold each predicate against the neighbouring class as well.
    EXPECT_FALSE(kLargest.IsNaN());
    EXPECT_FALSE(kInfinity.IsFinite());
    EXPECT_TRUE(kInfinity.IsInfinite());
    EXPECT_FALSE(kInfinity.IsNaN());
    EXPECT_TRUE(kQuietNaN.IsNaN());
    EXPECT_PRED2(SameImage, Make(5, 0, true).Abs(), Make(5, 0));
    EXPECT_PRED2(SameImage, -Make(5, 0), Make(5, 0, true));
    // Negation flips the sign of zero too. Computed as 0 - x, it would give +0.
    EXPECT_PRED2(SameImage, -Extended(), Image(0x8000, 0));
}

TEST(PowerOfTen, IsTheExactProductOfIntegers)
{
    // 10^n = 5^n * 2^n with 5^n an integer that fits 64 bits, so every entry is exact.
    std::uint64_t powerOfFive = 1;
    // 27 is the last power for this construction: 5^27 is about 7.45e18 and fits 64 bits, while
    // 5^28 is about 3.7e19 and does not.
    for (int n = 0; n <= 27; ++n) {
        SCOPED_TRACE(n);
        // Power zero has no predecessor to multiply, so only the last check applies to it.
        if (n > 0) {
            // Stops the test before the multiplication by 5 could wrap and leave a wrong
            // expectation.
            ASSERT_LE(powerOfFive, kAllOnes / 5);
            powerOfFive *= 5;
            // The product is exact because 5^n fits the significand, so the step from the previous
            // entry has nothing to round and must match bit for bit.
            EXPECT_PRED2(SameImage, PowerOfTen(n - 1) * Make(10, 0), PowerOfTen(n));
        }
        // For n = 3 this is 125 * 2^3 = 1000.
        EXPECT_PRED2(SameImage, PowerOfTen(n), Make(powerOfFive, n));
    }
}

} // namespace
} // namespace calc
