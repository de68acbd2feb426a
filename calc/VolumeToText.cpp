#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/NumericText.h"
#include "calc/internal/DecimalScaling.h"
#include "calc/internal/DoubleFormat.h"
#include "calc/internal/WidePowersOfTen.h"

namespace calc {

namespace {

constexpr std::uint64_t kTenToThe8 = 100'000'000;
constexpr std::uint64_t kTenToThe14 = 100'000'000'000'000;
constexpr std::uint64_t kTenToThe15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenToThe17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenToThe18 = 1'000'000'000'000'000'000;

// |volume| for a finite nonzero double, widened exactly: every double is a normal extended value.
Extended Magnitude(double volume)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &volume, sizeof bits);
    const int exponent = static_cast<int>(bits >> internal::kDoubleFractionBits) & internal::kDoubleSpecialExponent;
    const std::uint64_t fraction = bits & internal::kDoubleFractionMask;
    if (exponent != 0) {
        return internal::Pack(false, exponent - internal::kDoubleBias + internal::kExponentBias,
                              internal::kIntegerBit | (fraction << internal::kExtraBits));
    }
    // A subnormal double, fraction x 2^-1074: shifted up to the integer bit, bit 63.
    const int shift = std::countl_zero(fraction);
    return internal::Pack(false, internal::kExponentBias + 63 + internal::kDoubleSubnormalScale - shift, fraction << shift);
}

// The scaled value of ToEighteenDigits rounded to an integer, ties to even. It lies from 10^16
// (E0 at most one above E) to 2 x 10^18 (E0 one short leaves 19 digits of a binade that begins
// below 10^18), so 3 to 10 bits lie below the point.
std::uint64_t RoundToUInt64(const Extended& value)
{
    const int fractionBits = 63 - (internal::BiasedExponent(value) - internal::kExponentBias);
    return internal::RoundShiftRight(internal::UInt128{value.Significand(), 0}, 64 + fractionBits).value;
}

// Eighteen significant digits as an integer S with 10^17 <= S < 10^18, and the decimal exponent
// E, so that |v| is about S x 10^(E - 18).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// E0, the decimal exponent estimated from the binary one (19728 / 2^16 is about log10 2): E or one
// less. The shift is arithmetic, so it floors for negative exponents too.
int EstimatedDecimalExponent(const Extended& magnitude)
{
    return ((internal::BiasedExponent(magnitude) - internal::kExponentBias) * 19728 >> 16) + 1;
}

EighteenDigits ToEighteenDigits(const Extended& magnitude)
{
    int exponent = EstimatedDecimalExponent(magnitude);

    // Scale to 18 digits before the point, rounded to the 64-bit significand, then to an integer
    // (below 10^19, so it fits 64 bits). A double's magnitude stays normal through every step.
    std::uint64_t digits = RoundToUInt64(internal::ScaleByPowerOfTen(magnitude, 18 - exponent));

    // When E0 fell one short there are 19 digits: divide by ten, rounded to the 64-bit significand
    // and then to an integer. The quotient keeps at least four bits after the point, so a tenth
    // that is not a half never rounds to one there: both roundings together are one rounding of
    // the quotient, ties (a remainder of 5) to even. Here a tie goes up even from an even tenth:
    // that moves the digits below the fifteenth from an even count of units to the next, which
    // never crosses their half (500, reached only from 499), so the fifteen digits are the same.
    if (digits >= kTenToThe18) {
        digits = digits / 10 + (digits % 10 >= 5 ? 1u : 0u);
        ++exponent;
    }

    // Beyond 1E-9 .. 1E45 the power of ten is inexact, and the estimate could leave 17 digits.
    if (digits < kTenToThe17) {
        digits *= 10;
        --exponent;
    }
    return {digits, exponent};
}

// "00" to "99", so that each step of the digit loop writes two digits.
constexpr char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The eight decimal digits of value < 10^8, leading zeros included.
void PutEightDigits(std::uint32_t value, char* out)
{
    const std::uint32_t high = value / 10000, low = value % 10000;
    const std::uint32_t pairs[4] = {high / 100, high % 100, low / 100, low % 100};
    for (int k = 0; k < 4; ++k) std::memcpy(out + 2 * k, kDigitPairs + 2 * pairs[k], 2);
}

// The count of trailing decimal zeros of 0 < value < 10^8.
int TrailingZeros(std::uint32_t value)
{
    int zeros = 0;
    if (value % 10000 == 0) {
        zeros += 4;
        value /= 10000;
    }
    if (value % 100 == 0) {
        zeros += 2;
        value /= 100;
    }
    return zeros + (value % 10 == 0 ? 1 : 0);
}

// Fifteen digits, a 16th digit of 5 or more rounding the magnitude up; trailing zeros go.
struct SignificantDigits {
    char digits[16];  // d1 ... dn from digits[1] on, no trailing zero
    int count;        // n, 1 to 15
    int exponent;     // E: |v| is about 0.d1...dn x 10^E
};

// The digits of 10^14 <= fifteen <= 10^15, the latter carried out of d1.
SignificantDigits WriteFifteenDigits(std::uint64_t fifteen, int exponent)
{
    SignificantDigits result{{}, 15, exponent};
    if (fifteen == kTenToThe15) {
        fifteen = kTenToThe14;
        ++result.exponent;
    }
    // Sixteen digits, the first a zero, as two groups of eight.
    const auto high = static_cast<std::uint32_t>(fifteen / kTenToThe8);
    const auto low = static_cast<std::uint32_t>(fifteen % kTenToThe8);
    PutEightDigits(high, result.digits);
    PutEightDigits(low, result.digits + 8);
    result.count -= low == 0 ? 8 + TrailingZeros(high) : TrailingZeros(low);
    return result;
}

// Fifteen digits as an integer from 10^14 to 10^15 (a carry out of d1), and E.
struct FifteenDigitsRounded {
    std::uint64_t digits;
    int exponent;
};

FifteenDigitsRounded RoundToFifteenDigits(EighteenDigits value)
{
    return {value.digits / 1000 + (value.digits % 1000 >= 500 ? 1u : 0u), value.exponent};
}

// The same fifteen digits as the rounding in steps above, from the exact value: |v| x 10^(18 - E0)
// in 128 bits, of which the integer part I decides. The steps' eighteen digits lie within two
// units of the exact ones (they round at most 13 times by 2^-64 of the value, then to an
// integer, and from 19 digits to 18), so wherever the exact digits below the fifteenth are more
// than four units from the half, both round the same way; else (about one in a hundred) the steps
// decide. Exact multiples of 10^17 and 10^18 lead to the same digits either way, and values that
// the estimate E0 leaves below 17 digits go to the steps as well.
bool QuickFifteenDigits(const Extended& magnitude, FifteenDigitsRounded& result)
{
    const int binaryExponent = internal::BiasedExponent(magnitude) - internal::kExponentBias;
    const int exponent = EstimatedDecimalExponent(magnitude);
    const internal::WidePowerOfTen& power = internal::WidePowerOfTenFor(18 - exponent);
    // Step 1: the top 128 bits of the 192-bit product of the significands.
    const std::uint64_t significand = magnitude.Significand();
    const internal::UInt128 high = internal::MultiplyWide(significand, power.significand.hi);
    const std::uint64_t low = internal::MultiplyWide(significand, power.significand.lo).hi;
    const internal::UInt128 top = internal::Add(high, internal::UInt128{0, low});
    // Step 2: its integer part; |v| x 10^(18 - E0) < 10^19 < 2^64 puts the point 63 to 71 bits
    // below the top's top bit.
    const int point = 63 - binaryExponent - power.exponent - 64;
    const std::uint64_t integer = internal::ShiftRight(top, point).lo;
    // Step 3: round at the fifteenth digit unless I lies near the half.
    std::uint64_t fifteen = 0;
    int decimalExponent = exponent;
    if (integer >= kTenToThe18) {
        const std::uint64_t below = integer % 10'000;
        if (below > 4'959 && below < 5'040) return false;
        fifteen = integer / 10'000 + (below >= 5'040 ? 1u : 0u);
        ++decimalExponent;
    } else if (integer >= kTenToThe17) {
        const std::uint64_t below = integer % 1'000;
        if (below > 495 && below < 504) return false;
        fifteen = integer / 1'000 + (below >= 504 ? 1u : 0u);
    } else {
        return false;
    }
    result = {fifteen, decimalExponent};
    return true;
}

SignificantDigits FifteenDigits(double volume)
{
    const Extended magnitude = Magnitude(volume);
    FifteenDigitsRounded rounded{};
    if (!QuickFifteenDigits(magnitude, rounded)) rounded = RoundToFifteenDigits(ToEighteenDigits(magnitude));
    return WriteFifteenDigits(rounded.digits, rounded.exponent);
}

// Writes the text into the caller's buffer.
class TextWriter {
public:
    explicit TextWriter(char* out) : out_(out) {}
    void Put(char c) { *out_++ = c; }
    // At most 16 characters, in two overlapping moves of a fixed size rather than a call to
    // memcpy, which costs more than the copy at these lengths.
    void Put(const char* text, int count)
    {
        if (count >= 8) {
            std::memcpy(out_, text, 8);
            std::memcpy(out_ + count - 8, text + count - 8, 8);
        } else if (count >= 4) {
            std::memcpy(out_, text, 4);
            std::memcpy(out_ + count - 4, text + count - 4, 4);
        } else {
            for (int k = 0; k < count; ++k) out_[k] = text[k];
        }
        out_ += count;
    }
    void Repeat(char c, int count)
    {
        std::memset(out_, c, static_cast<std::size_t>(count));
        out_ += count;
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
        while (n > 0) Put(reversed[--n]);
    }
    char* End() const { return out_; }

private:
    char* out_;
};

// The layout of the digits D and the exponent E.
char* Layout(bool negative, const SignificantDigits& value, char mark, char* out)
{
    const char* d = value.digits + 1;
    const int n = value.count;
    const int e = value.exponent;
    TextWriter text(out);
    if (negative) text.Put('-');

    if (e >= -3 && e <= 0) {
        // Below one: "0", the mark, -E zeros, the digits.
        text.Put('0');
        text.Put(mark);
        text.Repeat('0', -e);
        text.Put(d, n);
    } else if (e >= 1 && e <= 15) {
        // Plain: E whole digits (zero-filled), then the mark and the rest if any.
        if (n <= e) {
            text.Put(d, n);
            text.Repeat('0', e - n);
        } else {
            text.Put(d, e);
            text.Put(mark);
            text.Put(d + e, n - e);
        }
    } else {
        // Exponent form: d1, the mark and the rest if any, 'E' and E - 1 without '+' or leading zeros.
        text.Put(d[0]);
        if (n > 1) {
            text.Put(mark);
            text.Put(d + 1, n - 1);
        }
        text.Put('E');
        text.PutDecimal(e - 1);
    }
    return text.End();
}

char* PutText(const char* text, char* out)
{
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

} // namespace

char* VolumeToChars(double volume, char* out)
{
    // No volume of the calculators is ever NaN or infinite; these texts only keep the function
    // total, and TextToDecimal does not read them.
    if (std::isnan(volume)) return PutText("NAN", out);
    if (std::isinf(volume)) return PutText(std::signbit(volume) ? "-INF" : "INF", out);

    // Zero of either sign.
    if (volume == 0) return PutText("0", out);

    return Layout(std::signbit(volume), FifteenDigits(volume), DecimalMark(), out);
}

std::string VolumeToText(double volume)
{
    char text[kLongestVolumeText];
    return std::string(text, VolumeToChars(volume, text));
}

} // namespace calc
