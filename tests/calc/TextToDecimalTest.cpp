// TextToDecimal: the accepted forms under each mark, the failures with their exact message, long
// texts, and a differential check of correct rounding against the hardware extended type.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "ExtendedBits.h"
#include "WithDecimalMark.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"

namespace {

using calc::Extended;
using kubaturnik_test::HaveSameBits;

// digits x 10^scale, with one rounding: the nearest extended value to the decimal.
Extended Decimal(std::uint64_t digits, int scale, bool negative = false)
{
    Extended value = Extended::FromUInt64(digits);
    if (scale > 0)
        value = value * calc::PowerOfTen(scale);
    else if (scale < 0)
        value = value / calc::PowerOfTen(-scale);
    return negative ? -value : value;
}

struct Accepted {
    const char* name;
    std::string text;
    std::uint64_t digits;
    int scale;
    bool negative = false;
};

class TextToDecimalAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToDecimalAccepts, GivesTheNearestValue)
{
    const Accepted& row = GetParam();
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal(row.text, ','), Decimal(row.digits, row.scale, row.negative)));
}

INSTANTIATE_TEST_SUITE_P(
    CommaMark, TextToDecimalAccepts,
    testing::Values(
        Accepted{"Whole", "3", 3, 0}, Accepted{"Half", "3,5", 35, -1},
        Accepted{"Spaced", " 3,5 ", 35, -1}, Accepted{"MarkFirst", ",5", 5, -1},
        Accepted{"MarkLast", "5,", 5, 0}, Accepted{"MarkAlone", ",", 0, 0},
        Accepted{"MinusMarkAlone", "-,", 0, 0, true}, Accepted{"MinusZero", "-0", 0, 0, true},
        Accepted{"Plus", "+7", 7, 0}, Accepted{"Minus", "-2,25", 225, -2, true},
        Accepted{"ExponentWithPlus", "2,5E+1", 25, 0}, Accepted{"LowerExponent", "1e-2", 1, -2},
        Accepted{"ExponentWithoutDigits", "1E", 1, 0}, Accepted{"ExponentSignOnly", "1E+", 1, 0},
        Accepted{"ExponentMinusOnly", "1e-", 1, 0},
        Accepted{"ExponentLeadingZeros", "1E0000000005", 100000, 0},
        Accepted{"MarkAloneWithExponent", ",E5", 0, 0},
        Accepted{"Underflow", "1E-4999", 0, 0},
        Accepted{"OneTenth", "0,1", 1, -1}, Accepted{"Thirds", "0,333", 333, -3},
        Accepted{"ListLength", "7,5", 75, -1},
        Accepted{"LargestExactPower", "1E27", 1, 27}, Accepted{"SmallestExactPower", "1E-27", 1, -27},
        Accepted{"ScaleFromFractionAndExponent", "12,345E-20", 12345, -23},
        Accepted{"NineteenDigits", "9999999999999999999", 9999999999999999999u, 0},
        Accepted{"NineteenDigitsWithMark", "999999999,9999999999", 9999999999999999999u, -10},
        Accepted{"AllOnesSignificand", "18446744073709551615", UINT64_MAX, 0},
        Accepted{"ZeroFraction", "0,000", 0, 0},
        Accepted{"ManyLeadingZeros", std::string(100000, '0') + "42", 42, 0},
        Accepted{"TrailingFractionZeros", "1,0000000000", 1, 0},
        Accepted{"TinyFraction", "0," + std::string(1000000, '0') + "1", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// 2^64 + 1 needs 65 bits: the 20th digit leaves the exact integer range and ties to the even 2^64.
// The fraction's digits go on from there, each step rounded: 2^64 x 10 + 9 rounds to
// 2^64 x 10 + 16, and its tenth, 2^64 + 1.6, to 2^64 + 2.
TEST(TextToDecimal, RoundsTheTwentiethDigitToEven)
{
    const Extended twoTo64 = Extended::FromUInt64(std::uint64_t{1} << 63) * Extended::FromInt32(2);
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("18446744073709551617", ','), twoTo64));
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("18446744073709551616", ','), twoTo64));
    const Extended twoTo64PlusTwo = Extended::FromImage(0x3FFF + 64, (std::uint64_t{1} << 63) | 1);
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("18446744073709551617,9", ','), twoTo64PlusTwo));
}

// Inside the extended range but beyond the double one: the text converts, the narrowing fails.
TEST(TextToDecimal, ConvertsBeyondTheDoubleRange)
{
    const Extended big = calc::TextToDecimal("1E500", ',');
    EXPECT_TRUE(big.IsFinite());
    EXPECT_THROW(calc::ToDouble(big), calc::MathError);
    EXPECT_TRUE(calc::TextToDecimal("1E4932", ',').IsFinite());
}

struct Rejected {
    const char* name;
    std::string text;
};

class TextToDecimalRejects : public testing::TestWithParam<Rejected> {};

TEST_P(TextToDecimalRejects, WithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    try {
        calc::TextToDecimal(text, ',');
        FAIL() << "accepted '" << text << "'";
    } catch (const calc::ConversionError& failure) {
        EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommaMark, TextToDecimalRejects,
    testing::Values(
        Rejected{"OtherMark", "3.5"}, Rejected{"Empty", ""}, Rejected{"SpacesOnly", "  "},
        Rejected{"MinusOnly", "-"}, Rejected{"PlusOnly", "+"}, Rejected{"ExponentOnly", "E5"},
        Rejected{"SpaceBeforeExponent", "3 E1"}, Rejected{"SecondMark", "3,5,"},
        Rejected{"ThousandsSpace", "1 000"}, Rejected{"Dollar", "$10"}, Rejected{"Hex", "0x10"},
        Rejected{"ExponentPast500", "1E5000"}, Rejected{"BeyondExtended", "1E4999"},
        Rejected{"JustBeyondExtended", "1E4933"},
        Rejected{"AccumulatorOverflow", "1" + std::string(5000, '0') + "E-4999"},
        Rejected{"MillionNines", std::string(1000000, '9')},
        // Every digit passes through the accumulator, so 5000 zeros overflow it even after a mark.
        Rejected{"FractionZerosOverflowTheAccumulator", "1," + std::string(5000, '0')},
        Rejected{"TwoSigns", "+-1"}, Rejected{"SpaceAfterSign", "- 1"},
        Rejected{"ExponentTwoSigns", "1e+-1"}, Rejected{"DoubleExponent", "1EE5"},
        Rejected{"MarkInExponent", "1E1,5"}, Rejected{"LeadingTab", "\t3"}, Rejected{"TrailingTab", "3\t"},
        Rejected{"Infinity", "INF"}, Rejected{"NotANumber", "nan"}, Rejected{"TrailingLetter", "1e5x"},
        Rejected{"ArabicSeparator", "3\xD9\xAB" "5"}, Rejected{"NoBreakSpace", "\xC2\xA0" "3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToDecimal, AcceptsOnlyTheGivenMark)
{
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("3.5", '.'), Extended::FromDouble(3.5)));
    try {
        calc::TextToDecimal("3,5", '.');
        FAIL() << "accepted '3,5' with mark '.'";
    } catch (const calc::ConversionError& failure) {
        EXPECT_STREQ(failure.what(), "'3,5' is not a valid floating point value");
    }
}

// A mark that is also a sign, a digit, the exponent's letter or the space is taken where the
// reading meets it: a sign first, then digits, then the mark, then the exponent, spaces around it all.
TEST(TextToDecimal, ReadsAMarkOfAnyCharacterInItsPlace)
{
    struct Case {
        const char* text;
        char mark;
        double value;
    };
    const Case cases[] = {
        {"5+25", '+', 5.25}, {"+5", '+', 5},      {"-5-5", '-', -5.5}, {"353", '5', 353},
        {"1E5", 'E', 1.5},   {"1E5E1", 'E', 15},  {"3 5", ' ', 3.5},   {" 5", ' ', 5},
        {"- 5", ' ', -0.5},  {" 3 5 ", ' ', 3.5}, {"3 ", ' ', 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(HaveSameBits(calc::TextToDecimal(c.text, c.mark), Extended::FromDouble(c.value)));
    }
}

// The one-argument form reads with the process's current mark.
TEST(TextToDecimal, UsesTheCurrentMark)
{
    {
        const kubaturnik_test::WithDecimalMark comma(',');
        EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("4,5"), Extended::FromDouble(4.5)));
        EXPECT_THROW(calc::TextToDecimal("4.5"), calc::ConversionError);
    }
    const kubaturnik_test::WithDecimalMark point('.');
    EXPECT_TRUE(HaveSameBits(calc::TextToDecimal("4.5"), Extended::FromDouble(4.5)));
    EXPECT_THROW(calc::TextToDecimal("4,5"), calc::ConversionError);
}

TEST(TextToDecimal, RejectsAnEmbeddedNul)
{
    EXPECT_THROW(calc::TextToDecimal(std::string("5\0", 2), ','), calc::ConversionError);
}

#ifdef KUBATURNIK_HARDWARE_EXTENDED

#ifdef KUBATURNIK_LONG_TESTS
constexpr int kDifferentialCases = 5'000'000;
#else
constexpr int kDifferentialCases = 200'000;
#endif

// A random text with up to 19 significant digits and a scale from -27 to 27, in both spellings:
// with the comma for us and with '.' for strtold.
struct RandomText {
    std::string comma;
    std::string point;
};

RandomText MakeText(std::mt19937_64& random)
{
    const int digitCount = std::uniform_int_distribution<int>(1, 19)(random);
    std::string digits;
    for (int k = 0; k < digitCount; ++k)
        digits += static_cast<char>('0' + random() % 10);
    const int fractionDigits = std::uniform_int_distribution<int>(0, digitCount)(random);
    const int scale = std::uniform_int_distribution<int>(-27, 27)(random);
    const int exponent = scale + fractionDigits;
    const std::string sign = random() % 2 ? "-" : "";
    const std::string whole = digits.substr(0, static_cast<std::size_t>(digitCount - fractionDigits));
    const std::string fraction = digits.substr(static_cast<std::size_t>(digitCount - fractionDigits));
    const std::string tail = exponent != 0 || random() % 2 ? "E" + std::to_string(exponent) : "";
    return {sign + whole + "," + fraction + tail, sign + whole + "." + fraction + tail};
}

TEST(TextToDecimal, RoundsCorrectlyLikeTheHardwareWithinNineteenDigitsAndScale27)
{
    std::mt19937_64 random(20240601);
    for (int n = 0; n < kDifferentialCases; ++n) {
        const RandomText text = MakeText(random);
        const long double expected = std::strtold(text.point.c_str(), nullptr);
        ASSERT_TRUE(HaveSameBits(calc::TextToDecimal(text.comma, ','), kubaturnik_test::FromHardware(expected)))
            << "text " << text.comma;
    }
}

#endif

} // namespace
