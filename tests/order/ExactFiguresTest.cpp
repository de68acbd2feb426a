// The exact figures under the order: the values of shown and typed texts, their comparison, the
// 128-bit fixed decimal of the sums, and how money and volume sums are written.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "calc/NumericText.h"
#include "order/ExactDecimal.h"
#include "order/FixedDecimal.h"
#include "order/Money.h"
#include "tests/calc/WithDecimalMark.h"

namespace {

using order::TExactDecimal;

// Compares the three fields rather than the number they make, so the reduced form is checked too:
// 1200 has to come as 12 with exponent 2. A missing value ends only this helper, before the
// dereferences; the calling test goes on to its next row.
void ExpectValue(const std::optional<TExactDecimal>& value, bool negative, std::uint64_t coefficient,
                 std::int64_t exponent)
{
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Negative, negative);
    EXPECT_EQ(value->Coefficient, coefficient);
    EXPECT_EQ(value->Exponent, exponent);
}

// The exponent is the written one less the digits after the mark, plus any trailing zeros taken
// off the coefficient. '1,79769313486232E308' has 14 digits after the mark, which gives 308 - 14 =
// 294.
TEST(ExactDecimal, ShownTextsReadToTheirExactValue)
{
    struct Row { const char* text; bool negative; std::uint64_t coefficient; std::int64_t exponent; };
    const Row rows[] = {
        {"0,045", false, 45, -3},   {"1E15", false, 1, 15},       {"9,999E-5", false, 9999, -8},
        {"1200", false, 12, 2},     {"-0,09", true, 9, -2},       {"0", false, 0, 0},
        {"-4,94065645841247E-324", true, 494065645841247, -338},  {"16288663462,495", false, 16288663462495, -3},
        {"1,79769313486232E308", false, 179769313486232, 294},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ExpectValue(order::ReadShownDecimal(row.text, ','), row.negative, row.coefficient, row.exponent);
    }
    // Spaces, a plus in the exponent, a small 'e', the other mark and a missing digit beside the
    // mark are all refused here, though typed texts may have some of them. The last text is
    // refused even though its value would fit in 64 unsigned bits.
    for (const char* text : {"", "NAN", "INF", "-INF", "1.5", "1,", ",5", "1E", "1E-", "1E+5", " 1", "1 ", "--1", "1e5",
                             "12345678901234567891"}) {
        EXPECT_FALSE(order::ReadShownDecimal(text, ',').has_value()) << text;
    }
}

// Every text VolumeToText writes reads back, and written again the same way gives the same text.
TEST(ExactDecimal, EveryVolumeTextReadsAndIsWrittenBackTheSame)
{
    // VolumeToText takes its mark from the process, the order's functions take theirs as an
    // argument; the two must agree.
    const kubaturnik_test::WithDecimalMark mark(',');
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        double volume = 0;
        const std::uint64_t bits = random();
        std::memcpy(&volume, &bits, sizeof volume);
        if (!std::isfinite(volume)) continue;
        // Raw bits spread over the whole exponent range and seldom give ordinary sizes, so every
        // other pass uses a number below 2^44 scaled down by up to 79 binary places. Infinities
        // and NaNs have been skipped by now, as their texts hold no decimal value.
        if (i % 2 == 0) volume = std::ldexp(static_cast<double>(bits >> 20), -static_cast<int>(bits % 80));
        const std::string text = calc::VolumeToText(volume);
        const std::optional<TExactDecimal> value = order::ReadShownDecimal(text, ',');
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(order::ExactDecimalText(*value, ','), text);
    }
}

// Zeros at either end do not count as digits: '000120,000' is 12 with exponent 1, and a 1 in the
// 22nd decimal place still reads. In ' 2,5E+1 ' the digit after the mark and the exponent cancel
// out, -1 + 1 = 0.
TEST(ExactDecimal, TypedTextsReadDigitByDigit)
{
    struct Row { const char* text; bool negative; std::uint64_t coefficient; std::int64_t exponent; };
    const Row rows[] = {
        {" 2,5E+1 ", false, 25, 0},  {",5", false, 5, -1},   {"0,0000000000000000000001", false, 1, -22},
        {"-3,50", true, 35, -1},     {"1e3", false, 1, 3},   {"000120,000", false, 12, 1},
        {"0,000", false, 0, 0},      {"123456789012345", false, 123456789012345, 0},
        {"1234567890123450000", false, 123456789012345, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ExpectValue(order::ReadTypedDecimal(row.text, ','), row.negative, row.coefficient, row.exponent);
    }
    // More than 15 significant digits are refused instead of rounded; zeros between the first and
    // the last nonzero digit count.
    EXPECT_FALSE(order::ReadTypedDecimal("1234567890123456", ',').has_value());
    EXPECT_FALSE(order::ReadTypedDecimal("1,0000000000000001", ',').has_value());
}

// Neither coefficients nor exponents decide alone: 1E15 has the coefficient 1 and still exceeds
// fifteen nines. The last pair differs by one unit in the 15th digit, written once plainly and
// once with an exponent.
TEST(ExactDecimal, ComparesValuesNotTexts)
{
    // Dereferenced unchecked, so every text in the rows must be one that ReadTypedDecimal accepts.
    const auto value = [](const char* text) { return *order::ReadTypedDecimal(text, ','); };
    struct Row { const char* a; const char* b; std::strong_ordering expected; };
    const Row rows[] = {
        {"0,45", "0,450001", std::strong_ordering::less},
        {"1E15", "999999999999999", std::strong_ordering::greater},
        {"9,999E-5", "0,0001", std::strong_ordering::less},
        {"1,000", "1", std::strong_ordering::equal},
        {"-0", "0", std::strong_ordering::equal},
        {"-2", "-1", std::strong_ordering::less},
        {"-1", "0,0001", std::strong_ordering::less},
        {"0", "1E-300", std::strong_ordering::less},
        {"0,99", "1", std::strong_ordering::less},
        {"123456789012345", "1,23456789012346E14", std::strong_ordering::less},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(order::Compare(value(row.a), value(row.b)), row.expected) << row.a << " vs " << row.b;
        // 0 <=> expected turns less into greater and back, and leaves equal as it is.
        EXPECT_EQ(order::Compare(value(row.b), value(row.a)), 0 <=> row.expected) << row.b << " vs " << row.a;
    }
}

// One unit is 10^-18 m³, so 0,45 is 45 x 10^16 units. A value below one unit is refused, not
// rounded to zero, and so is a negative one. 1E21 would need 10^39 units, more than the 3.4 x
// 10^38 that 128 bits hold, whereas 1E15 needs only 10^33.
TEST(ExactDecimal, CubicMetresHoldEveryShownVolumeFromATenThousandthUp)
{
    const auto units = [](const char* text) { return order::ToCubicMetres(*order::ReadShownDecimal(text, ',')); };
    EXPECT_EQ(units("0,45"), order::TCubicMetres::FromUnits(450'000'000'000'000'000u));
    EXPECT_EQ(units("9,999E-5"), order::TCubicMetres::FromUnits(99'990'000'000'000u));
    EXPECT_EQ(units("0,000199999999999999"), order::TCubicMetres::FromUnits(199'999'999'999'999u));
    EXPECT_FALSE(units("1E-19").has_value());
    EXPECT_FALSE(units("-0,09").has_value());
    EXPECT_FALSE(units("1E21").has_value());
    EXPECT_EQ(order::FixedText(*units("1E15"), ',', 0, ""), "1000000000000000");
}

TEST(FixedDecimal, WritesTheLargestLineAndTheLargestTotalExactly)
{
    const kubaturnik_test::WithDecimalMark mark(',');
    // 8 m, 99 cm, 2147483647 logs at 10 000 000,00 ₽ per m³: more kopecks than a signed 64-bit
    // integer holds; 10 000 such lines more than any 64-bit integer.
    const order::TExactDecimal largestVolume = *order::ReadShownDecimal("16288663462,495", ',');
    // One line is about 1.63 x 10^19 kopecks, still below 2^64 (1.84 x 10^19), so the second
    // addition in the loop already has to carry into the upper half.
    const order::TMoney largestLine = order::CostOf(largestVolume, order::TMoney::FromUnits(order::kPriceLimitKopecks));
    EXPECT_EQ(order::MoneyText(largestLine), "162\u00A0886\u00A0634\u00A0624\u00A0950\u00A0000,00\u00A0₽");
    order::TMoney total;
    order::TCubicMetres volume;
    for (int line = 0; line < 10'000; ++line) {
        total += largestLine;
        volume += *order::ToCubicMetres(largestVolume);
    }
    EXPECT_EQ(order::MoneyText(total), "1\u00A0628\u00A0866\u00A0346\u00A0249\u00A0500\u00A0000\u00A0000,00\u00A0₽");
    EXPECT_EQ(order::FixedText(volume, ',', 0, ""), "162886634624950");
    total -= largestLine;
    EXPECT_EQ(order::MoneyText(total), "1\u00A0628\u00A0703\u00A0459\u00A0614\u00A0875\u00A0050\u00A0000,00\u00A0₽");
}

// The units are kopecks here, two decimal places. minFraction is the least number of decimals left
// after trailing zeros are cut: with 0, 120 gives '1,2' and 100 gives '1' without a mark, while
// with 2 both zeros of '12 500,00' stay. Small values are padded, 5 to '0,05'.
TEST(FixedDecimal, TextKeepsTheScaleAndCutsTrailingZerosToTheAskedDigits)
{
    struct Row { std::uint64_t units; char mark; int minFraction; const char* separator; const char* expected; };
    const Row rows[] = {
        {1250000, ',', 2, " ", "12 500,00"}, {5, ',', 2, " ", "0,05"},      {0, '.', 2, "", "0.00"},
        {123456789, '.', 0, "", "1234567.89"}, {100, ',', 0, "", "1"},      {120, ',', 0, "", "1,2"},
        {99999900, ',', 2, "'", "999'999,00"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(order::FixedText(order::TMoney::FromUnits(row.units), row.mark, row.minFraction, row.separator),
                  row.expected);
    }
    EXPECT_EQ(order::FixedText(order::TCubicMetres::FromUnits(450'000'000'000'000'000u), '.', 0, ""), "0.45");
}

} // namespace
