// VolumeToText: the layouts and the two-step rounding on chosen values, then two properties on
// random doubles: agreement with the correctly rounded 15 digits wherever the two-step rounding
// cannot differ from it, and that TextToDecimal reads every result back within that rounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "Oracles.h"
#include "WithDecimalMark.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "calc/internal/BitCast.h"

namespace {

using kubaturnik_test::WithDecimalMark;

double Sum(double a, double b)
{
    volatile double sum = a + b;  // computed in doubles, whatever the compiler keeps in registers
    return sum;
}

struct Row {
    const char* name;
    double value;
    const char* text;
};

class VolumeToTextWrites : public testing::TestWithParam<Row> {};

TEST_P(VolumeToTextWrites, WithCommaMark)
{
    WithDecimalMark comma(',');
    EXPECT_EQ(calc::VolumeToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, VolumeToTextWrites,
    testing::Values(
        Row{"Zero", 0.0, "0"}, Row{"NegativeZero", -0.0, "0"},
        Row{"Hundredths", 0.06, "0,06"}, Row{"BoardDefault", 0.0132, "0,0132"},
        Row{"Sixteenths", 0.3125, "0,3125"}, Row{"Quarter", 2.25, "2,25"},
        Row{"WholeWithZeros", 1200, "1200"}, Row{"Millions", 1234567.891, "1234567,891"},
        Row{"DoubleSumOfTenths", Sum(0.1, 0.2), "0,3"},
        Row{"TwoThirds", 2.0 / 3.0, "0,666666666666667"},
        Row{"HundredThirds", 100.0 / 3.0, "33,3333333333333"},
        Row{"TenThousandth", 0.0001, "0,0001"}, Row{"SmallestPlainExponent", 0.000123, "0,000123"},
        Row{"FirstExponentForm", 0.00009999, "9,999E-5"}, Row{"SmallExponent", 0.000012, "1,2E-5"},
        Row{"Millionth", 0.000001, "1E-6"},
        Row{"FifteenNines", 999999999999999.0, "999999999999999"},
        Row{"CarryOutOfFirstDigit", 999999999999999.9, "1E15"}, Row{"TenToThe15", 1e15, "1E15"},
        Row{"SixteenthDigitFiveRoundsUp", 100000000000000.5, "100000000000001"},
        Row{"FifteenDigitsOfEighteen", 123456789012345678.0, "1,23456789012346E17"},
        Row{"LargeExponent", 1.5e20, "1,5E20"}, Row{"Negative", -0.225, "-0,225"},
        Row{"TwoStepRounding", 13.89760242542995, "13,89760242543"},
        Row{"FifteenWholeDigits", 123456789012345.0, "123456789012345"},
        Row{"SixteenWholeDigits", 1234567890123456.0, "1,23456789012346E15"},
        Row{"NegativeExponentForm", -0.0000123, "-1,23E-5"},
        Row{"LargestBatch", 16288663462.495, "16288663462,495"},
        Row{"OneBillionth", 1e-9, "1E-9"}, Row{"JustBelow1E45", 9.99999999999999e44, "9,99999999999999E44"},
        // Outside 1E-9 .. 1E45 no volume ever lies; the digits there still hold.
        Row{"TenToTheMinus10", 1e-10, "1E-10"}, Row{"TenTo300", 1e300, "1E300"},
        Row{"LargestDouble", DBL_MAX, "1,79769313486232E308"},
        Row{"SmallestNormal", DBL_MIN, "2,2250738585072E-308"},
        Row{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        // There the scaling by inexact powers of ten can leave 17 digits, one short of 18; the
        // texts are still the correctly rounded ones.
        Row{"SeventeenDigitsScaledBelowTenToTheMinus264", 0x1.01f4d0ff1038ap-877, "9,99999999999999E-265"},
        Row{"SeventeenDigitsScaledRoundingUpToTenToTheMinus205", 0x1.00d7b2e28c65ap-681, "1E-205"},
        // Where the digits below the fifteenth lie next to the half, the steps of the scaling
        // decide, and their roundings can land on the other side of it than the exact value:
        // the scaled value rounds to the integer at a tie ("…499.5" up to the even "…500", which
        // carries; the exact digits are 9,772168011584614999…E176), a tie from 19 digits to the
        // even 18 stays ("…4994.5", exactly 13074138644,543849994…), and the tenth of 19 digits
        // rounds its tie up ("…4995" to "…500"; exactly 1,582393110810944999…E41).
        Row{"ScaledTieRoundsToEvenAcrossTheHalf", 0x1.ede1dc7412e16p+587, "9,77216801158462E176"},
        Row{"NineteenDigitTieStaysEvenBelowTheHalf", 0x1.85a3c30a459cep+33, "13074138644,5438"},
        Row{"TenthOfNineteenDigitsTieCrossesTheHalf", 0x1.d10606c24fb43p+136, "1,58239311081095E41"},
        // Never a volume: kept total with texts that are no number.
        Row{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        Row{"Infinity", std::numeric_limits<double>::infinity(), "INF"},
        Row{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
        // Found by fuzzing: widening a signaling NaN raised "Invalid floating point operation".
        Row{"SignalingNaN", calc::internal::BitCast<double>(std::uint64_t{0xFFF0000900000000}), "NAN"},
        Row{"NegativeQuietNaN", -std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VolumeToText, WritesTheCurrentMark)
{
    WithDecimalMark point('.');
    EXPECT_EQ(calc::VolumeToText(0.06), "0.06");
    EXPECT_EQ(calc::VolumeToText(1.5e20), "1.5E20");
    EXPECT_EQ(calc::VolumeToText(1200), "1200");
}

TEST(VolumeToChars, FillsExactlyTheLongestTextsBuffer)
{
    // Under the sanitizers a heap buffer of exactly the stated size catches a write past it.
    WithDecimalMark comma(',');
    const auto buffer = std::make_unique<char[]>(calc::kLongestVolumeText);
    for (const double volume : {-std::numeric_limits<double>::denorm_min(), -1.2345678901234567e-300,
                                -0.00012345678901234567, 0.06}) {
        char* end = calc::VolumeToChars(volume, buffer.get());
        EXPECT_EQ(std::string(buffer.get(), end), calc::VolumeToText(volume));
    }
    EXPECT_EQ(calc::VolumeToChars(-std::numeric_limits<double>::denorm_min(), buffer.get()) - buffer.get(),
              static_cast<std::ptrdiff_t>(calc::kLongestVolumeText));
}

#ifdef KUBATURNIK_LONG_TESTS
constexpr int kRandomCases = 5'000'000;
#else
constexpr int kRandomCases = 200'000;
#endif

// A double with uniformly random bits in the binades from 2^lowest to 2^highest.
double RandomDouble(std::mt19937_64& random, int lowest, int highest)
{
    const int exponent = std::uniform_int_distribution<int>(lowest, highest)(random);
    const double significand = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
    const double value = std::ldexp(significand, exponent);
    return random() % 2 ? -value : value;
}

std::string WithPoint(std::string text)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

// Within 1E-9 .. 1E45 and away from a half at the 16th digit, the text is the correctly rounded
// value.
TEST(VolumeToText, MatchesTheCorrectlyRoundedFifteenDigitsAwayFromTheHalf)
{
    WithDecimalMark comma(',');
    std::mt19937_64 random(7);
    int compared = 0;
    for (int n = 0; n < kRandomCases; ++n) {
        const double v = RandomDouble(random, -30, 149);
        if (std::fabs(v) < 1e-9 || std::fabs(v) >= 1e45)
            continue;
        if (!kubaturnik_test::FarFromAFifteenDigitHalf(v))
            continue;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.14e", v);
        const std::string text = calc::VolumeToText(v);
        ASSERT_EQ(std::strtod(WithPoint(text).c_str(), nullptr), std::strtod(expected, nullptr))
            << std::hexfloat << v << " gave " << text << ", correctly rounded " << expected;
        ++compared;
    }
    EXPECT_GT(compared, kRandomCases * 9 / 10);
}

// At most 15 significant digits, no trailing zero after the mark, and the value read back is
// within half a unit of the 15th digit, everywhere in the double range.
TEST(VolumeToText, ReadsBackWithinTheFifteenDigitRounding)
{
    WithDecimalMark comma(',');
    std::mt19937_64 random(11);
    for (int n = 0; n < kRandomCases; ++n) {
        const double v = RandomDouble(random, -1074, 1023);
        const std::string text = calc::VolumeToText(v);
        const calc::Extended read = calc::TextToDecimal(text, ',');
        const calc::Extended exact = calc::Extended::FromDouble(v);
        const calc::Extended error = (read - exact).Abs();
        const calc::Extended bound = exact.Abs() * calc::Extended::FromDouble(5.01e-15);
        ASSERT_TRUE(error <= bound) << std::hexfloat << v << " gave " << text;
        const std::string digits = text.substr(0, text.find('E'));
        int significant = 0;
        bool leading = true;
        for (char c : digits) {
            if (c >= '1' && c <= '9')
                leading = false;
            if (c >= '0' && c <= '9' && !leading)
                ++significant;
        }
        ASSERT_LE(significant, 15) << text;
        if (digits.find(',') != std::string::npos) {
            ASSERT_NE(digits.back(), '0') << text;
        }
        ASSERT_NE(digits.back(), ',') << text;
    }
}

#ifdef KUBATURNIK_HARDWARE_EXTENDED
// The fifteen digits and the exponent of the volume text, by its steps on the processor's own
// extended type: the scaling to eighteen digits by exact powers of ten of at most 10^27 each,
// the rounding to an integer, from 19 digits to 18, then to 15 with a 16th digit of 5 rounding
// up. Written as the number they stand for, with the sign, for strtold.
std::string StepsOnHardware(double v)
{
    long double powers[28] = {1};
    for (int n = 1; n < 28; ++n)
        powers[n] = powers[n - 1] * 10;
    long double value = std::fabs(static_cast<long double>(v));
    int exponent = (std::ilogb(value) * 19728 >> 16) + 1;
    for (int n = 18 - exponent; n != 0;) {
        const int step = std::min(std::abs(n), 27);
        value = n > 0 ? value * powers[step] : value / powers[step];
        n += n > 0 ? -step : step;
    }
    auto digits = static_cast<std::uint64_t>(std::nearbyint(value));
    if (digits >= 1'000'000'000'000'000'000u) {
        digits = static_cast<std::uint64_t>(std::nearbyint(static_cast<long double>(digits) / 10));
        ++exponent;
    }
    if (digits < 100'000'000'000'000'000u) {  // an estimate one too high, beyond 1E-9 .. 1E45
        digits *= 10;
        --exponent;
    }
    const std::uint64_t fifteen = digits / 1000 + (digits % 1000 >= 500 ? 1 : 0);
    std::string number = v < 0 ? "-" : "";
    number += std::to_string(fifteen);
    number += 'E';
    number += std::to_string(exponent - 15);
    return number;
}

// A double next to a half of the 15-digit rounding, or one of its neighbours: where the steps'
// roundings decide.
double NextToAHalf(std::mt19937_64& random)
{
    const std::uint64_t digits = 100'000'000'000'000 + random() % 900'000'000'000'000;
    const int exponent = static_cast<int>(random() % 632) - 324;
    const double v = std::strtod((std::to_string(digits) + "5E" + std::to_string(exponent)).c_str(), nullptr);
    const int neighbour = static_cast<int>(random() % 3);
    return neighbour == 0 ? v : std::nextafter(v, neighbour == 1 ? 0.0 : HUGE_VAL);
}

// Everywhere in the double range, and most of all next to the half, the text stands for the
// digits of the steps.
TEST(VolumeToText, WritesTheDigitsOfTheStepsOnTheHardware)
{
    WithDecimalMark comma(',');
    std::mt19937_64 random(2718);
    for (int n = 0; n < kRandomCases; ++n) {
        const double v = n % 2 ? RandomDouble(random, -1074, 1023) : NextToAHalf(random);
        if (v == 0 || !std::isfinite(v))
            continue;
        const std::string text = calc::VolumeToText(v);
        ASSERT_EQ(std::strtold(WithPoint(text).c_str(), nullptr), std::strtold(StepsOnHardware(v).c_str(), nullptr))
            << std::hexfloat << v << " gave " << text << ", the steps " << StepsOnHardware(v);
    }
}
#endif

} // namespace
