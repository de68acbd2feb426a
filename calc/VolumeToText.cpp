#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/NumericText.h"
#include "calc/internal/DecimalScaling.h"

namespace calc {

namespace {

constexpr std::uint64_t TenToThe15 = 1'000'000'000'000'000;
constexpr std::uint64_t TenToThe17 = 100'000'000'000'000'000;
constexpr std::uint64_t TenToThe18 = 1'000'000'000'000'000'000;

// Step 2: eighteen significant digits as an integer S with 10^17 <= S < 10^18, and the decimal
// exponent E, so that |v| is about S x 10^(E - 18).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

EighteenDigits ToEighteenDigits(const Extended& magnitude)
{
    // E0 is E or one less; the shift is arithmetic, so it floors for negative exponents too.
    int exponent = (magnitude.BinaryExponent() * 19728 >> 16) + 1;

    // Step 2.1: scale to 18 digits before the point and round to an integer (below 10^19, so it
    // fits 64 bits).
    std::uint64_t digits = internal::ScaleByPowerOfTen(magnitude, 18 - exponent).RoundToInteger().ToUInt64();

    // Step 2.2: when E0 fell one short there are 19 digits: round once more, to 18.
    if (digits >= TenToThe18) {
        digits = (Extended::FromUInt64(digits) / Extended::FromInt32(10)).RoundToInteger().ToUInt64();
        ++exponent;
    }

    // Beyond 1E-9 .. 1E45 the power of ten is inexact, and the estimate could leave 17 digits.
    if (digits < TenToThe17) {
        digits *= 10;
        --exponent;
    }
    return {digits, exponent};
}

// Step 3: fifteen digits, a 16th digit of 5 or more rounding the magnitude up; trailing zeros go.
struct SignificantDigits {
    char digits[15];  // d1 ... dn, no trailing zero
    int count;        // n, 1 to 15
    int exponent;     // E: |v| is about 0.d1...dn x 10^E
};

SignificantDigits RoundToFifteenDigits(EighteenDigits value)
{
    std::uint64_t fifteen = value.digits / 1000;
    if (value.digits % 1000 >= 500)
        ++fifteen;
    SignificantDigits result{{}, 15, value.exponent};
    if (fifteen == TenToThe15) {  // carried out of d1
        fifteen /= 10;
        ++result.exponent;
    }
    for (int k = 14; k >= 0; --k, fifteen /= 10)
        result.digits[k] = static_cast<char>('0' + fifteen % 10);
    while (result.digits[result.count - 1] == '0')
        --result.count;
    return result;
}

// The text is built in place: the longest, "-4,94065645841247E-324", has 22 characters.
class TextBuffer {
public:
    void Put(char c) { chars_[size_++] = c; }
    void Put(std::string_view text)
    {
        for (char c : text)
            Put(c);
    }
    void Repeat(char c, int count)
    {
        for (int k = 0; k < count; ++k)
            Put(c);
    }
    void PutDecimal(int value)
    {
        if (value < 0) {
            Put('-');
            value = -value;
        }
        char reversed[12];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n > 0)
            Put(reversed[--n]);
    }
    std::string ToString() const { return std::string(chars_, size_); }

private:
    char chars_[32];
    std::size_t size_ = 0;
};

// Step 4: the layout.
std::string Layout(bool negative, const SignificantDigits& value, char mark)
{
    const std::string_view d(value.digits, static_cast<std::size_t>(value.count));
    const int e = value.exponent;
    TextBuffer text;
    if (negative)
        text.Put('-');

    if (e >= -3 && e <= 0) {
        // Step 4.2: "0", the mark, -E zeros, the digits.
        text.Put('0');
        text.Put(mark);
        text.Repeat('0', -e);
        text.Put(d);
    } else if (e >= 1 && e <= 15) {
        // Step 4.3: E whole digits (zero-filled), then the mark and the rest if any.
        const auto whole = static_cast<std::size_t>(e);
        if (d.size() <= whole) {
            text.Put(d);
            text.Repeat('0', e - value.count);
        } else {
            text.Put(d.substr(0, whole));
            text.Put(mark);
            text.Put(d.substr(whole));
        }
    } else {
        // Step 4.4: d1, the mark and the rest if any, 'E' and E - 1 without '+' or leading zeros.
        text.Put(d[0]);
        if (d.size() > 1) {
            text.Put(mark);
            text.Put(d.substr(1));
        }
        text.Put('E');
        text.PutDecimal(e - 1);
    }
    return text.ToString();
}

} // namespace

std::string VolumeToText(double volume)
{
    // No volume of the calculators is ever NaN or infinite; these texts only keep the function
    // total, and TextToDecimal does not read them. Told apart on the double, since widening a
    // signaling NaN is an invalid operation.
    if (std::isnan(volume))
        return "NAN";
    if (std::isinf(volume))
        return std::signbit(volume) ? "-INF" : "INF";

    const Extended v = Extended::FromDouble(volume);

    // Step 1: zero of either sign.
    if (v.IsZero())
        return "0";

    return Layout(v.IsNegative(), RoundToFifteenDigits(ToEighteenDigits(v.Abs())), DecimalMark());
}

} // namespace calc
