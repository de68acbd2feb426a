#include <bit>
#include <cstdint>
#include <string_view>

#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "calc/internal/ConversionFailure.h"
#include "calc/internal/DecimalScaling.h"

namespace calc {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The exponent stops taking digits once it reaches this, so later digits are left over and fail.
constexpr int kExponentDigitLimit = 500;

// integer x 10^scale for |scale| <= 27: one exact value and one rounding. From [1, 2^64) by at
// most 10^27 either way the result stays normal, so the inline paths do it; the few products that
// the multiplication's inline path leaves to the general routine (ties) go there.
Extended ExactlyScaled(std::uint64_t integer, int scale)
{
    if (integer == 0) return Extended();
    const int shift = std::countl_zero(integer);
    const Extended value = internal::Pack(false, internal::kExponentBias + 63 - shift, integer << shift);
    if (scale == 0) return value;
    const int n = scale < 0 ? -scale : scale;
    const internal::PowerOfTenEntry& power = internal::kPowersOfTen[static_cast<std::size_t>(n)];
    const internal::Unpacked scaled =
        scale > 0 ? internal::MultiplyNormal(value, power.value)
                  : internal::DivideNormal(value, power.value,
                                           [&power](internal::UInt128 x) { return DivideWide(x, power.divisor); });
    if (!internal::IsNormal(scaled)) [[unlikely]]
        return internal::ScaleByExactPowerOfTen(value, n, scale > 0);
    return internal::Pack(scaled.negative, scaled.exponent, scaled.significand);
}

// Reads the digits from text[i] on into the accumulator: each digit is A x 10 + d, both rounded to
// the extended format. While A x 10 + d stays below 2^64 every step is exact, so those digits are
// gathered in an integer first; the result is the same bits.
class DigitAccumulator {
public:
    std::size_t Read(std::string_view text, std::size_t i)
    {
        const std::size_t start = i;
        if (inInteger_) {
            constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
            std::uint64_t integer = integer_;
            for (; i < text.size() && IsDigit(text[i]) && integer <= kExactLimit; ++i)
                integer = integer * 10 + static_cast<std::uint64_t>(text[i] - '0');
            integer_ = integer;
            if (i == text.size() || !IsDigit(text[i])) return i - start;
        }
        return ReadRounded(text, i) - start;
    }

    // The digits x 10^scale.
    Extended Scaled(std::int64_t scale) const
    {
        if (!inInteger_) return internal::ScaleByPowerOfTen(extended_, scale);
        if (scale < -internal::kLargestExactPowerOfTen || scale > internal::kLargestExactPowerOfTen)
            return internal::ScaleByPowerOfTen(Extended::FromUInt64(integer_), scale);
        return ExactlyScaled(integer_, static_cast<int>(scale));
    }

private:
    // The digits beyond the exact integer, each step rounded. Kept out of line, so that the
    // integer's loop, which nearly every text ends in, is inlined with no frame of its own.
    [[gnu::noinline]] std::size_t ReadRounded(std::string_view text, std::size_t i)
    {
        if (inInteger_) {
            extended_ = Extended::FromUInt64(integer_);
            inInteger_ = false;
        }
        for (; i < text.size() && IsDigit(text[i]); ++i)
            extended_ = extended_ * Extended::FromInt32(10) + Extended::FromInt32(text[i] - '0');
        return i;
    }

    bool inInteger_ = true;
    std::uint64_t integer_ = 0;
    Extended extended_;
};

// The texts of nearly every call: a sign, whole digits, the mark and fraction digits (each but
// the digits optional), at most 19 digits in all and nothing else, read in one pass without the
// accumulator. False for any other text, which the general reading then takes; that reads these
// the same way, a leading space aside (skipped there, and perhaps the mark here).
bool ReadShortDecimal(std::string_view text, char mark, Extended& value)
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::uint64_t integer = 0;  // wraps beyond 19 digits, which are then refused
    for (; i < size && IsDigit(text[i]); ++i)
        integer = integer * 10 + static_cast<std::uint64_t>(text[i] - '0');
    std::size_t fractionDigits = 0;
    const bool hasMark = i < size && text[i] == mark;
    if (hasMark) {
        const std::size_t fractionStart = ++i;
        for (; i < size && IsDigit(text[i]); ++i)
            integer = integer * 10 + static_cast<std::uint64_t>(text[i] - '0');
        fractionDigits = i - fractionStart;
    }
    const std::size_t digits = i - start - (hasMark ? 1 : 0);
    // The last test meets only a text with a digit or the mark in it, so text[0] exists.
    if (i != size || digits > 19 || (digits == 0 && !hasMark) || text[0] == ' ') return false;
    const Extended magnitude = ExactlyScaled(integer, -static_cast<int>(fractionDigits));
    value = negative ? -magnitude : magnitude;
    return true;
}

std::size_t SkipSpaces(std::string_view text, std::size_t i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

} // namespace

Extended TextToDecimal(std::string_view text, char mark)
{
    if (Extended value; ReadShortDecimal(text, mark, value)) return value;
    try {
        // Leading spaces, then an optional sign.
        std::size_t i = SkipSpaces(text, 0);
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }

        // Whole digits, then the mark and the fraction digits, into one accumulator.
        DigitAccumulator accumulator;
        const std::size_t wholeDigits = accumulator.Read(text, i);
        i += wholeDigits;
        bool consumed = wholeDigits > 0;
        std::size_t fractionDigits = 0;
        if (i < text.size() && text[i] == mark) {
            consumed = true;
            ++i;
            fractionDigits = accumulator.Read(text, i);
            i += fractionDigits;
        }

        // Neither a digit nor the mark: no number.
        if (!consumed)
            internal::FailDecimalText(text);

        // The exponent, which takes no further digit once it reaches 500.
        std::int64_t exponent = 0;
        if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
            ++i;
            bool negativeExponent = false;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
                negativeExponent = text[i] == '-';
                ++i;
            }
            for (; i < text.size() && IsDigit(text[i]) && exponent < kExponentDigitLimit; ++i)
                exponent = exponent * 10 + (text[i] - '0');
            if (negativeExponent)
                exponent = -exponent;
        }

        // Trailing spaces, then nothing may be left.
        i = SkipSpaces(text, i);
        if (i != text.size())
            internal::FailDecimalText(text);

        // Scale by 10^(x - f), then the sign; overflow raises MathError below.
        const std::int64_t scale = exponent - static_cast<std::int64_t>(fractionDigits);
        const Extended value = accumulator.Scaled(scale);
        return negative ? -value : value;
    } catch (const MathError&) {
        internal::FailDecimalText(text);
    }
}

Extended TextToDecimal(std::string_view text)
{
    return TextToDecimal(text, DecimalMark());
}

} // namespace calc
