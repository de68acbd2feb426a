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
constexpr int ExponentDigitLimit = 500;

// Reads the digits from text[i] on into the accumulator: each digit is A x 10 + d, both rounded to
// the extended format. While A x 10 + d stays below 2^64 every step is exact, so those digits are
// gathered in an integer first; the result is the same bits.
class DigitAccumulator {
public:
    std::size_t Read(std::string_view text, std::size_t i)
    {
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            Add(text[i] - '0');
        return i - start;
    }

    Extended Value() const { return inInteger_ ? Extended::FromUInt64(integer_) : extended_; }

private:
    void Add(int digit)
    {
        constexpr std::uint64_t ExactLimit = (UINT64_MAX - 9) / 10;
        if (inInteger_) {
            if (integer_ <= ExactLimit) {
                integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            extended_ = Extended::FromUInt64(integer_);
            inInteger_ = false;
        }
        extended_ = extended_ * Ten() + Extended::FromInt32(digit);
    }

    static Extended Ten() { return Extended::FromInt32(10); }

    bool inInteger_ = true;
    std::uint64_t integer_ = 0;
    Extended extended_;
};

std::size_t SkipSpaces(std::string_view text, std::size_t i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

} // namespace

Extended TextToDecimal(std::string_view text, char mark)
{
    try {
        // Step 1: leading spaces.  Step 2: an optional sign.
        std::size_t i = SkipSpaces(text, 0);
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }

        // Steps 3 and 4: whole digits, then the mark and the fraction digits, into one accumulator.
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

        // Step 5: neither a digit nor the mark.
        if (!consumed)
            internal::FailDecimalText(text);

        // Step 6: the exponent, which takes no further digit once it reaches 500.
        std::int64_t exponent = 0;
        if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
            ++i;
            bool negativeExponent = false;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
                negativeExponent = text[i] == '-';
                ++i;
            }
            for (; i < text.size() && IsDigit(text[i]) && exponent < ExponentDigitLimit; ++i)
                exponent = exponent * 10 + (text[i] - '0');
            if (negativeExponent)
                exponent = -exponent;
        }

        // Steps 7 and 8: trailing spaces, then nothing may be left.
        i = SkipSpaces(text, i);
        if (i != text.size())
            internal::FailDecimalText(text);

        // Steps 9 and 10: scale by 10^(x - f), then the sign; overflow raises MathError below.
        const std::int64_t scale = exponent - static_cast<std::int64_t>(fractionDigits);
        const Extended value = internal::ScaleByPowerOfTen(accumulator.Value(), scale);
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
