// TextToInteger: the accepted forms, their range limits, and the exact failure message.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/Failures.h"
#include "calc/NumericText.h"

namespace {

// Two tables of named rows drive the checks: one pairs each text with its expected 32-bit value,
// the other holds texts that must throw ConversionError. Each row becomes its own test, named by
// its first field. Texts with an embedded NUL have a separate test that checks only the exception
// type.
struct Accepted {
    const char* name;
    std::string text;
    std::int32_t value;
};

class TextToIntegerAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue)
{
    EXPECT_EQ(calc::TextToInteger(GetParam().text), GetParam().value);
}

// Hex digits give a 32-bit pattern, and a sign is applied afterwards: $FFFFFFFF reads as -1, so
// -$FFFFFFFF gives 1, while negating $80000000 wraps back to INT32_MIN. Decimal digits are held to
// the signed range instead. Leading zeros use up no range in either base, so the nine digits of
// $0000000FF still give 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntegerAccepts,
    testing::Values(
        Accepted{"Plain", "100", 100}, Accepted{"LeadingZeros", "0012", 12},
        Accepted{"LeadingSpaces", "  7", 7}, Accepted{"Plus", "+5", 5}, Accepted{"Minus", "-5", -5},
        Accepted{"Zero", "0", 0}, Accepted{"MinusZero", "-0", 0},
        Accepted{"Largest", "2147483647", 2147483647},
        Accepted{"Smallest", "-2147483648", INT32_MIN},
        Accepted{"ManyLeadingZeros", std::string(1000, '0') + "2147483647", 2147483647},
        Accepted{"Dollar", "$1F", 31}, Accepted{"LowerX", "x1F", 31}, Accepted{"UpperXMixedCase", "X1f", 31},
        Accepted{"ZeroX", "0x1F", 31}, Accepted{"ZeroUpperX", "0X1F", 31},
        Accepted{"NegativeHex", "-$1F", -31}, Accepted{"SpacesSignHex", "  +0x7fffffff", 2147483647},
        Accepted{"AllOnesIsMinusOne", "$FFFFFFFF", -1},
        Accepted{"HighBitOnly", "$80000000", INT32_MIN},
        Accepted{"NegatedHighBit", "-$80000000", INT32_MIN},
        Accepted{"NegatedAllOnes", "-$FFFFFFFF", 1},
        Accepted{"HexLeadingZeros", "$0000000FF", 255},
        Accepted{"HexZero", "$0", 0},
        Accepted{"ZeroXZero", "0x0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
    const char* name;
    std::string text;
};

class TextToIntegerRejects : public testing::TestWithParam<Rejected> {};

TEST_P(TextToIntegerRejects, WithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    try {
        calc::TextToInteger(text);
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "accepted '" << text << "'";
    } catch (const calc::ConversionError& failure) {
        // The quoted text is the untrimmed input, so "7 " keeps its trailing space in the message.
        EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid integer value");
    }
}

// Spaces may only lead, and a sign must come before the prefix. $100000000 is 2^32, one past the
// largest 32-bit pattern, and the 100000 nines must not wrap round into a valid value.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntegerRejects,
    testing::Values(
        Rejected{"Empty", ""}, Rejected{"SpacesOnly", "   "}, Rejected{"TrailingSpace", "7 "},
        Rejected{"AboveLargest", "2147483648"}, Rejected{"BelowSmallest", "-2147483649"},
        Rejected{"FarTooLarge", "99999999999"},
        Rejected{"HugeDigitRun", std::string(100000, '9')},
        Rejected{"NineHexDigits", "$100000000"}, Rejected{"DollarOnly", "$"}, Rejected{"ZeroXOnly", "0x"},
        Rejected{"MinusOnly", "-"}, Rejected{"PlusOnly", "+"},
        Rejected{"SpaceAfterSign", "- 5"}, Rejected{"TwoSigns", "+-5"},
        Rejected{"ThousandsSpace", "1 000"}, Rejected{"DecimalComma", "1,5"},
        Rejected{"DecimalPoint", "1.5"}, Rejected{"TrailingLetter", "12a"},
        Rejected{"ZeroZeroX", "00x1"}, Rejected{"LeadingTab", "\t5"}, Rejected{"TrailingTab", "5\t"},
        Rejected{"NoBreakSpace", "\xC2\xA0" "5"}, Rejected{"NonAsciiDigitLike", "5\xD9\xA0"},
        Rejected{"HexGarbage", "$1G"}, Rejected{"HexSpace", "$ 1"}, Rejected{"SignAfterPrefix", "$-1"},
        Rejected{"DoublePrefix", "$x1"},
        Rejected{"Exponent", "1E3"}, Rejected{"LeadingDot", ".5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message keeps the text unchanged, so a NUL byte is inside it and what() would stop there.
TEST(TextToInteger, RejectsAnEmbeddedNul)
{
    EXPECT_THROW(calc::TextToInteger(std::string("5\0", 2)), calc::ConversionError);
    // The literal is split because "\05" would be a single octal escape.
    EXPECT_THROW(calc::TextToInteger(std::string("\0" "5", 2)), calc::ConversionError);
}

} // namespace
