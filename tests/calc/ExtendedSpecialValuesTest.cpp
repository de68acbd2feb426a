// The special-value level: every operation of the extended type on every pair (or every member) of
// a fixed set of special operands, compared bit for bit with the processor's x87 unit, faults
// included: zeros, subnormals and pseudo-denormals, the ends of the normal range, the neighbours of
// 1 and 2, halfway and just-off-halfway significands, infinities, quiet and signaling NaNs with
// payloads, and the images the unit refuses (unnormals, pseudo-zeros, pseudo-infinities and
// pseudo-NaNs). The random comparison almost never draws these. Then the limits of TextToDecimal's
// exponent, which need no hardware.

#include "calc/Extended.h"

#include "ExtendedBuilders.h"
#include "X87Oracle.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "calc/internal/BitCast.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace calc {
namespace {

using namespace calc::testing;

// Runs each operation twice on the same named operands, once through the software type and once on
// the processor, and hands both outcomes to a collector that reports when it goes out of scope.
// Arithmetic walks the shared operand list in a double loop, comparison does the same with answers
// spelled as words, and conversion walks a list that belongs to its row. Doubles and integers ride
// in the significand of an Extended, so one parameterised test covers the four conversions. A
// MaskedX87 object lives around every hardware comparison. The exponent limits at the end compile
// on every target, while the rest gives way to one skipped test where the x87 format is absent.
struct Operand {
    std::string name;
    Extended value;
};

#if defined(KUBATURNIK_HAVE_X87)

// Each magnitude with both signs, named "+name" and "-name".
std::vector<Operand> WithBothSigns(const std::vector<Operand>& magnitudes)
{
    // Each magnitude yields its plus form first and its minus form right after it. The sign is
    // flipped by the type's own unary minus, so this suits operands that are real extended values.
    // Doubles packed into a significand keep their sign elsewhere and need the separate handling
    // in SpecialDoubles.
    std::vector<Operand> operands;
    for (const Operand& m : magnitudes) {
        operands.push_back({"+" + m.name, m.value});
        operands.push_back({"-" + m.name, -m.value});
    }
    return operands;
}

// The list is built on the first call and then shared by reference, so the generators and the test
// bodies see the same operands. Its 38 magnitudes become 76 signed operands, hence 5776 pairs for
// each binary operation; a new entry adds to the run time by the square.
const std::vector<Operand>& SpecialOperands()
{
    static const std::vector<Operand> operands = WithBothSigns({
        {"0", Image(0, 0)},
        {"smallest subnormal", kSmallestSubnormal},
        {"largest subnormal", Image(0, kTop - 1)},
        {"pseudo-denormal", Image(0, kTop)},
        {"pseudo-denormal, odd", Image(0, kTop | 1)},
        {"smallest normal", kSmallestNormal},
        {"just above the smallest normal", Image(1, kTop | 1)},
        {"largest normal", kLargest},
        {"1", Make(1, 0)},
        {"just below 1", Image(0x3FFE, kAllOnes)},
        {"just above 1", Image(0x3FFF, kTop | 1)},
        {"2", Make(1, 1)},
        {"just below 2", Image(0x3FFF, kAllOnes)},
        {"just above 2", Image(0x4000, kTop | 1)},
        {"3", Make(3, 0)},
        // 1 + 2^-64 lies halfway between 1 and its successor.
        {"half a unit of 1", Make(1, -64)},
        {"just below half a unit of 1", Image(0x3FBE, kAllOnes)},
        {"just above half a unit of 1", Image(0x3FBF, kTop | 1)},
        // Factors whose exact products lie halfway, just below and just above halfway.
        {"halfway factor 1", Make(0x1cd613e31, 0)},
        {"halfway factor 2", Make(0x9027c4d1, 0)},
        {"below-halfway factor 1", Make(0x3c2ce6f45, 0)},
        {"below-halfway factor 2", Make(0xf8e51061, 0)},
        {"above-halfway factor 1", Make(0x235bf992d, 0)},
        {"above-halfway factor 2", Make(0xfce42c83, 0)},
        {"infinity", kInfinity},
        {"quiet NaN", Image(0x7FFF, 0xC000000000000000)},
        {"quiet NaN, payload 1", Image(0x7FFF, 0xC000000000000001)},
        {"quiet NaN, high payload", Image(0x7FFF, 0xE000000000000000)},
        {"quiet NaN, all ones", Image(0x7FFF, kAllOnes)},
        {"signaling NaN, payload 1", Image(0x7FFF, kTop | 1)},
        {"signaling NaN, all ones", Image(0x7FFF, 0xBFFFFFFFFFFFFFFF)},
        {"unnormal of 1", Image(0x3FFF, kTop >> 1)},
        {"unnormal, smallest exponent", Image(1, 1)},
        {"unnormal, largest exponent", Image(0x7FFE, kAllOnes >> 1)},
        {"pseudo-zero", Image(0x3FFF, 0)},
        {"pseudo-infinity", Image(0x7FFF, 0)},
        {"pseudo-NaN, quiet bit", Image(0x7FFF, std::uint64_t{1} << 62)},
        {"pseudo-NaN, payload 1", Image(0x7FFF, 1)},
    });
    return operands;
}

// 2^53 - 1, the widest integer a double's significand holds. Times 2^971 it is the largest finite
// double, and shifted left by 11 it leaves room for the bits that rounding to double drops.
constexpr std::uint64_t kDoubleOnes = (std::uint64_t{1} << 53) - 1;

// The special operands and the rounding points of one conversion.
std::vector<Operand> SpecialOperandsAnd(const std::vector<Operand>& extraMagnitudes)
{
    // A copy, because the shared list is const and the extra rounding points belong to one
    // conversion only.
    std::vector<Operand> operands = SpecialOperands();
    for (const Operand& extra : WithBothSigns(extraMagnitudes))
        operands.push_back(extra);
    return operands;
}

using kubaturnik_test::FromHardware;
using kubaturnik_test::Hardware;
using kubaturnik_test::MaskedX87;
using kubaturnik_test::Outcome;
using kubaturnik_test::Software;
using kubaturnik_test::ToHardware;

// Collects the disagreements of one operation, each named by its operands, and reports them
// together, so that a fault shows every case it breaks.
class Mismatches {
public:
    explicit Mismatches(std::string operation) : operation_(std::move(operation)) {}
    // The report is made on destruction, so a test only has to let the object go out of scope
    // after its loops. ADD_FAILURE is not fatal and does not throw, which a destructor needs.
    ~Mismatches()
    {
        if (count_ > 0)
            ADD_FAILURE() << operation_ << ": " << count_ << " mismatches with the x87 unit" << text_.str();
    }
    // A copy would carry the same count and text and report the same mismatches a second time.
    Mismatches(const Mismatches&) = delete;
    Mismatches& operator=(const Mismatches&) = delete;

    // Works for any two types that compare with == and print with <<. The arithmetic and
    // conversion tests pass Outcomes, the comparison test passes strings.
    template <typename Ours, typename Theirs>
    void Check(const std::string& operands, const Ours& ours, const Theirs& theirs)
    {
        if (ours == theirs) return;
        // The count goes on past 40 while the text stops there. With 100 mismatches the headline
        // says 100 and the list shows the first 40, which keeps a broad failure readable.
        if (++count_ <= 40) text_ << "\n  " << operation_ << "(" << operands << "): ours " << ours << ", x87 " << theirs;
    }

private:
    std::string operation_;
    int count_ = 0;
    std::ostringstream text_;
};

// One row of the arithmetic test: the same operation in both forms. The name heads the mismatch
// report and also ends the test's name, so it must be unique and consist of characters GoogleTest
// accepts there.
struct BinaryOperation {
    const char* name;
    std::function<Extended(const Extended&, const Extended&)> software;
    std::function<long double(long double, long double)> hardware;
};

// GoogleTest finds this by argument-dependent lookup when it describes the parameter. Without it
// the struct would be shown as raw bytes.
void PrintTo(const BinaryOperation& operation, std::ostream* out) { *out << operation.name; }

// GoogleTest makes a new fixture for each test, so masked_ is constructed before the body runs and
// destroyed after it. Software and hardware results are therefore both computed within its
// lifetime.
class SpecialValuesArithmetic : public ::testing::TestWithParam<BinaryOperation> {
    MaskedX87 masked_;
};

TEST_P(SpecialValuesArithmetic, EveryPairAgreesWithTheX87Unit)
{
    const BinaryOperation& operation = GetParam();
    Mismatches mismatches(operation.name);
    for (const Operand& a : SpecialOperands()) {
        for (const Operand& b : SpecialOperands()) {
            const Outcome ours = Software([&] { return operation.software(a.value, b.value); });
            // volatile makes the compiler load the operands at run time, inside the lambda that
            // Hardware runs. Otherwise it could fold the operation into a constant, and the
            // processor would neither compute the result nor set its flags.
            const volatile long double x = ToHardware(a.value), y = ToHardware(b.value);
            const Outcome theirs = Hardware([&] { return operation.hardware(x, y); });
            mismatches.Check(a.name + ", " + b.name, ours, theirs);
        }
    }
}

// The last argument turns each row's name into the test's suffix, so a failing operation can be
// run alone by a filter that ends in, say, "/div".
INSTANTIATE_TEST_SUITE_P(
    X87, SpecialValuesArithmetic,
    ::testing::Values(
        BinaryOperation{"add", [](const Extended& a, const Extended& b) { return a + b; },
                        [](long double a, long double b) { return a + b; }},
        BinaryOperation{"sub", [](const Extended& a, const Extended& b) { return a - b; },
                        [](long double a, long double b) { return a - b; }},
        BinaryOperation{"mul", [](const Extended& a, const Extended& b) { return a * b; },
                        [](long double a, long double b) { return a * b; }},
        BinaryOperation{"div", [](const Extended& a, const Extended& b) { return a / b; },
                        [](long double a, long double b) { return a / b; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A comparison's answer as a word ("less", "equal", "greater", "unordered", "true", "false"), or
// the fault's message.
std::string Ours(const std::function<std::string()>& comparison)
{
    // Answer and fault go into one string, so a fault on our side can be compared directly with a
    // fault or an answer of the unit. Exceptions of other types pass through and fail the test.
    try {
        return comparison();
    } catch (const MathError& error) {
        return error.what();
    }
}

std::string Word(std::partial_ordering order)
{
    // std::partial_ordering is a class and cannot be switched on, so its values are tried in turn.
    // It has four, and what is left after these three is unordered.
    if (order == std::partial_ordering::less) return "less";
    if (order == std::partial_ordering::equivalent) return "equal";
    if (order == std::partial_ordering::greater) return "greater";
    return "unordered";
}

// FUCOMI compares st(0) with st(1): carry for below, zero for equal, all three flags for unordered.
struct UnitComparison {
    // Both answers come from a single FUCOMI, since the flags that give the order also decide
    // equality. After a fault both fields hold the same message.
    std::string order;
    std::string equal;
};

UnitComparison Fucomi(long double a, long double b)
{
    bool below = false, equal = false, unordered = false;
    // The exception flags are sticky. Without clearing them here, a fault raised by an earlier
    // pair would be read again as the fault of this one.
    std::feclearexcept(FE_ALL_EXCEPT);
    // The constraints put a in st(0) and b in st(1). FUCOMI pops neither, which leaves the
    // register stack as the compiler expects it. The three outputs read carry, zero and parity
    // straight from the flags register.
    __asm__ volatile("fucomi %%st(1), %%st"
                     : "=@ccc"(below), "=@ccz"(equal), "=@ccp"(unordered)
                     : "t"(a), "u"(b)
                     : "memory");
    // Faults come before the flags, because a refused operand has no answer, only a message.
    if (const std::optional<std::string> fault = kubaturnik_test::FaultOfFlags()) return {*fault, *fault};
    // This test must precede the next line. An unordered result sets all three flags, so a quiet
    // NaN beside 1 would otherwise be reported as "less".
    if (unordered) return {"unordered", "false"};
    return {below ? "less" : equal ? "equal" : "greater", equal ? "true" : "false"};
}

// Every pair in both orders, so that -0 == +0 and +0 == -0 are both asserted.
TEST(SpecialValuesComparison, EveryPairAnswersAsFucomiUnderTheCoreControlWord)
{
    // Declared before the two collectors and so destroyed after them: the loops and both reports
    // run while it is in force.
    const MaskedX87 masked;
    Mismatches ordering("<=>");
    Mismatches equality("==");
    for (const Operand& a : SpecialOperands()) {
        for (const Operand& b : SpecialOperands()) {
            // The unit is asked once for each pair and its answer serves both operators, whereas
            // our <=> and == are called separately and may fail separately.
            const UnitComparison unit = Fucomi(ToHardware(a.value), ToHardware(b.value));
            const std::string operands = a.name + ", " + b.name;
            ordering.Check(operands, Ours([&] { return Word(a.value <=> b.value); }), unit.order);
            equality.Check(operands, Ours([&] { return std::string(a.value == b.value ? "true" : "false"); }),
                           unit.equal);
        }
    }
}

struct UnaryOperation {
    const char* name;
    std::vector<Operand> operands;
    std::function<Extended(const Extended&)> software;
    std::function<long double(long double)> hardware;
};

void PrintTo(const UnaryOperation& operation, std::ostream* out) { *out << operation.name; }

class SpecialValuesConversion : public ::testing::TestWithParam<UnaryOperation> {
    MaskedX87 masked_;
};

TEST_P(SpecialValuesConversion, EveryOperandAgreesWithTheX87Unit)
{
    const UnaryOperation& operation = GetParam();
    Mismatches mismatches(operation.name);
    for (const Operand& a : operation.operands) {
        const Outcome ours = Software([&] { return operation.software(a.value); });
        // In the From conversions x is only a carrier with exponent field 0 and the input bits in
        // its significand. The hardware lambda unpacks them again through FromHardware before it
        // converts anything.
        const volatile long double x = ToHardware(a.value);
        const Outcome theirs = Hardware([&] { return operation.hardware(x); });
        mismatches.Check(a.name, ours, theirs);
    }
}

// A double travels in the significand of an Extended, so that one comparison serves all.
Extended DoubleAsExtended(double value) { return Image(0, calc::internal::BitCast<std::uint64_t>(value)); }
// Reads the significand and ignores sign and exponent, so it is meaningful only for images made by
// DoubleAsExtended. There 1.0 is stored as {0, 0x3FF0000000000000}.
double ExtendedAsDouble(const Extended& x) { return calc::internal::BitCast<double>(x.Significand()); }

// The operands of FromDouble, already packed as carriers. NaNs are given by their bits so that
// payload and quiet bit are fixed exactly.
std::vector<Operand> SpecialDoubles()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Operand> magnitudes = {
        {"0", DoubleAsExtended(0.0)},
        {"smallest subnormal double", DoubleAsExtended(std::numeric_limits<double>::denorm_min())},
        {"largest subnormal double", DoubleAsExtended(Double(0x000FFFFFFFFFFFFF))},
        {"smallest normal double", DoubleAsExtended(std::numeric_limits<double>::min())},
        {"largest double", DoubleAsExtended(std::numeric_limits<double>::max())},
        {"1", DoubleAsExtended(1.0)},
        {"just below 1", DoubleAsExtended(Double(0x3FEFFFFFFFFFFFFF))},
        {"just above 1", DoubleAsExtended(Double(0x3FF0000000000001))},
        {"infinity", DoubleAsExtended(inf)},
        {"quiet NaN", DoubleAsExtended(Double(0x7FF8000000000000))},
        {"quiet NaN, payload", DoubleAsExtended(Double(0x7FF8000000000123))},
        {"quiet NaN, all ones", DoubleAsExtended(Double(0x7FFFFFFFFFFFFFFF))},
        {"signaling NaN, payload 1", DoubleAsExtended(Double(0x7FF0000000000001))},
        {"signaling NaN, all ones", DoubleAsExtended(Double(0x7FF7FFFFFFFFFFFF))},
    };
    std::vector<Operand> doubles;
    for (const Operand& m : magnitudes) {
        doubles.push_back({"+" + m.name, m.value});
        // The double itself has to be negated, so it is unpacked, negated and packed again.
        // Negating the carrier would set the Extended's sign bit, which ExtendedAsDouble ignores,
        // and "-1" would then test +1 a second time.
        doubles.push_back({"-" + m.name, DoubleAsExtended(-ExtendedAsDouble(m.value))});
    }
    return doubles;
}

// Integers travel the same way, in the significand.
template <typename Integer>
std::vector<Operand> SpecialIntegers(const std::vector<Integer>& values)
{
    // The cast to the unsigned type of equal width stops sign extension: the 32-bit -1 is stored
    // as 0xFFFFFFFF, not as 64 ones. The FromInt32 row casts the significand back to 32 bits and
    // gets -1 again.
    std::vector<Operand> integers;
    for (Integer v : values)
        integers.push_back({std::to_string(v), Image(0, static_cast<std::make_unsigned_t<Integer>>(v))});
    return integers;
}

// Narrowing to double drops the low 11 bits of a 64-bit significand, so 1 << 10 there is exactly
// half a unit, 3 << 10 is one and a half, and 0x3FF and 0x401 lie on either side of half. Half a
// unit above the largest double is a tie with an odd neighbour. It rounds up to 2^1024 and
// overflows, while 0x3FF in the same place still gives the largest double.
INSTANTIATE_TEST_SUITE_P(
    X87, SpecialValuesConversion,
    ::testing::Values(
        UnaryOperation{
            "ToDouble",
            SpecialOperandsAnd({
                {"1 + half a double unit", Make(kTop | (1 << 10), -63)},
                {"1 + three halves of a double unit", Make(kTop | (3 << 10), -63)},
                {"1 + just below half a double unit", Make(kTop | 0x3FF, -63)},
                {"1 + just above half a double unit", Make(kTop | 0x401, -63)},
                {"largest double", Make(kDoubleOnes, 971)},
                {"largest double + just below half a unit", Make((kDoubleOnes << 11) | 0x3FF, 960)},
                {"largest double + half a unit", Make((kDoubleOnes << 11) | 0x400, 960)},
                {"2^1024", Make(1, 1024)},
                {"smallest normal double", Make(1, -1022)},
                {"largest subnormal double + half a unit", Make(kDoubleOnes, -1075)},
                {"smallest subnormal double", Make(1, -1074)},
                {"half the smallest subnormal double", Make(1, -1075)},
                {"just above half the smallest subnormal double", Make(kTop | 1, -1075 - 63)},
            }),
            [](const Extended& a) { return DoubleAsExtended(ToDouble(a)); },
            [](long double a) {
                // The volatile store forces a real narrowing to 64 bits inside Hardware's call. A
                // value left in an x87 register could keep its extra bits, and the rounding and
                // its faults would not take place.
                const volatile double narrowed = static_cast<double>(a);
                return ToHardware(DoubleAsExtended(narrowed));
            }},
        UnaryOperation{
            "FromDouble", SpecialDoubles(),
            [](const Extended& a) { return Extended::FromDouble(ExtendedAsDouble(a)); },
            [](long double a) {
                // Unpacked into a volatile double so that the widening on the next line is a
                // conversion done at run time. That matters most for the signaling NaNs, whose
                // invalid operation has to come from the processor.
                const volatile double value = ExtendedAsDouble(FromHardware(a));
                return static_cast<long double>(value);
            }},
        UnaryOperation{
            "FromInt32",
            SpecialIntegers<std::int32_t>({0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                           std::numeric_limits<std::int32_t>::min()}),
            [](const Extended& a) { return Extended::FromInt32(static_cast<std::int32_t>(a.Significand())); },
            [](long double a) {
                // The narrowing cast keeps the low 32 bits, so 0x80000000 in the carrier becomes
                // the smallest int32 again.
                const volatile std::int32_t value = static_cast<std::int32_t>(FromHardware(a).Significand());
                return static_cast<long double>(value);
            }},
        UnaryOperation{
            "FromUInt64", SpecialIntegers<std::uint64_t>({0, 1, (std::uint64_t{1} << 53) + 1, kTop, kTop | 1, kAllOnes}),
            [](const Extended& a) { return Extended::FromUInt64(a.Significand()); },
            [](long double a) {
                // From 2^63 upwards these bits would be negative as a signed 64-bit integer. The
                // operands kTop, kTop | 1 and kAllOnes show whether they are taken as unsigned.
                const volatile std::uint64_t value = FromHardware(a).Significand();
                return static_cast<long double>(value);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

#else

// Keeps the missing comparison visible in the test report as a skip instead of letting it vanish
// without a trace.
TEST(SpecialValues, NeedAnX87Unit)
{
    GTEST_SKIP() << "long double is not the x87 extended format on this target";
}

#endif

// TextToDecimal reads exponent digits only while the exponent is below 500, so a fifth digit is
// left over and fails however small the value; within that, values beyond the format fail and
// values below it become zero or a subnormal.
struct ExponentLimit {
    const char* name;
    const char* text;
    std::optional<Extended> expected;  // none: the text fails
};

// The exponent rule traced: in 4999 the first three digits give 499, still below 500, so the
// fourth is taken. In 5000 they give 500, reading stops, and the last 0 is left over. That is why
// even 0E5000 and 0E-5000 fail although their value would be zero.
class TextToDecimalExponentLimits : public ::testing::TestWithParam<ExponentLimit> {};

TEST_P(TextToDecimalExponentLimits, ConvertOrFail)
{
    const ExponentLimit& row = GetParam();
    // A row without an expected value ends here, because the optional dereferenced below would be
    // empty.
    if (!row.expected) {
        EXPECT_THROW(TextToDecimal(row.text, ','), ConversionError) << row.text;
        return;
    }
    // Compared by image, since == holds +0 and -0 equal and would miss a lost sign in "-0E4999" or
    // "-1E-4999".
    EXPECT_PRED2(SameImage, TextToDecimal(row.text, ','), *row.expected) << row.text;
}

// Underflow is not a failure: 1E-4999 becomes zero with the sign of its text. The rows near the
// bottom count in smallest subnormals: 1,8E-4951 is about 0.49 of one and gives 0, 1,9E-4951 is
// about 0.52 and gives 1, and 1E-4950 is about 2.74 and gives 3.
INSTANTIATE_TEST_SUITE_P(
    Limits, TextToDecimalExponentLimits,
    ::testing::Values(
        ExponentLimit{"ZeroAtTheLargestExponent", "0E4999", Image(0, 0)},
        ExponentLimit{"NegativeZeroAtTheLargestExponent", "-0E4999", Image(0x8000, 0)},
        ExponentLimit{"ZeroPastTheLargestExponent", "0E5000", std::nullopt},
        ExponentLimit{"OnePastTheLargestExponent", "1E5000", std::nullopt},
        ExponentLimit{"OneAtTheLargestExponent", "1E4999", std::nullopt},
        ExponentLimit{"JustBeyondTheFormat", "1E4933", std::nullopt},
        ExponentLimit{"OneAtTheSmallestExponent", "1E-4999", Image(0, 0)},
        ExponentLimit{"MinusOneAtTheSmallestExponent", "-1E-4999", Image(0x8000, 0)},
        ExponentLimit{"OnePastTheSmallestExponent", "1E-5000", std::nullopt},
        ExponentLimit{"ZeroPastTheSmallestExponent", "0E-5000", std::nullopt},
        // The smallest subnormal is about 3.645E-4951: below half of it zero, above it one unit.
        ExponentLimit{"BelowHalfTheSmallestSubnormal", "1,8E-4951", Image(0, 0)},
        ExponentLimit{"AboveHalfTheSmallestSubnormal", "1,9E-4951", kSmallestSubnormal},
        ExponentLimit{"NearTheSmallestSubnormal", "4E-4951", kSmallestSubnormal},
        ExponentLimit{"ThreeSmallestSubnormals", "-1E-4950", Image(0x8000, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest power of ten in the format converts, within the last bits of the nearest value.
TEST(TextToDecimalLimits, TheLargestPowerOfTenConverts)
{
    const Extended value = TextToDecimal("1E4932", ',');
    ASSERT_TRUE(value.IsFinite());
    // 0x7FFE less the bias 0x3FFF is 16383, which is 16320 + 63 as the power below requires. Only
    // with this exponent does the difference of the significands count units of the last place.
    EXPECT_EQ(value.SignAndExponent(), 0x7FFE);
    // 10^4932 is 0xD72CB2A95C7EF6CC.E8... x 2^16320; the steps of 10^27 may miss the nearest
    // value by a few units of the last place.
    const auto units = static_cast<std::int64_t>(value.Significand() - 0xD72CB2A95C7EF6CDu);
    // The unsigned difference wraps when the value lies below the reference, and the cast to a
    // signed type makes it a small negative number. A miss of up to 4 units is thus accepted on
    // both sides.
    EXPECT_LE(units < 0 ? -units : units, 4);
}

} // namespace
} // namespace calc
