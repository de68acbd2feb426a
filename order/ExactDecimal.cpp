/*
 * Reads decimal texts into a sign, a 64-bit coefficient and a power of ten, and compares, converts
 * and prints such values without floating point. Both readers feed SignificantDigits and end in
 * Make, so a nonzero value they return has a coefficient without trailing zeros. ReadShownDecimal
 * takes one strict form and refuses the rest; ReadTypedDecimal takes what it can from the start of
 * the text. Zero may carry a sign, which Compare and ExactDecimalText ignore.
 */
#include "order/ExactDecimal.h"

#include <string>

namespace order {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitCount(std::uint64_t coefficient)
{
    int count = 1;
    for (; coefficient >= 10; coefficient /= 10) ++count;
    return count;
}

// The exponent of the leading digit: 45 x 10^-3 -> -2.
std::int64_t LeadingExponent(const TExactDecimal& value)
{
    return value.Exponent + DigitCount(value.Coefficient) - 1;
}

// Gathers significant digits: leading zeros skipped, trailing zeros counted apart, so that the
// coefficient holds none; Overflowed once more than the allowed digits would be needed.
class SignificantDigits {
public:
    explicit SignificantDigits(int allowed) : allowed_(allowed) {}

    // Zeros wait until a nonzero digit follows: "0012300" gives coefficient 123 and 2 trailing
    // zeros, while in "1005" the two zeros go in before the 5.
    void Take(char digit)
    {
        if (digit == '0') {
            if (count_ > 0) ++pendingZeros_;
            return;
        }
        for (; pendingZeros_ > 0; --pendingZeros_) Push(0);
        Push(digit - '0');
    }
    bool Overflowed() const { return overflowed_; }
    std::uint64_t Coefficient() const { return coefficient_; }
    // Zeros after the last significant digit: they raise the exponent.
    std::int64_t TrailingZeros() const { return pendingZeros_; }

private:
    void Push(int digit)
    {
        // allowed_ must not exceed 19, the most digits that fit 64 bits whatever they are. Past
        // the limit the coefficient holds just the first digits, so callers check Overflowed.
        if (++count_ > allowed_) {
            overflowed_ = true;
            return;
        }
        coefficient_ = coefficient_ * 10 + static_cast<std::uint64_t>(digit);
    }

    int allowed_;
    int count_ = 0;
    std::int64_t pendingZeros_ = 0;
    bool overflowed_ = false;
    std::uint64_t coefficient_ = 0;
};

// Digits from text[i] on; returns how many.
std::size_t ReadDigits(std::string_view text, std::size_t& i, SignificantDigits& digits)
{
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) digits.Take(text[i]);
    return i - start;
}

// An exponent after "E" or "e": optional sign, digits; saturates far beyond any accepted text.
std::int64_t ReadExponent(std::string_view text, std::size_t& i, bool allowPlus)
{
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || (allowPlus && text[i] == '+'))) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Digits past the bound are read but not added, so the value stays below 10^10 and cannot
        // overflow.
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    return negative ? -exponent : exponent;
}

// Zero gets exponent 0 but keeps its sign. Otherwise trailing zeros go back into the exponent:
// "0,050" has coefficient 5, three fraction digits and one trailing zero, so it is 5 x 10^-2.
TExactDecimal Make(bool negative, const SignificantDigits& digits, std::int64_t exponent)
{
    if (digits.Coefficient() == 0) return {negative, 0, 0};
    return {negative, digits.Coefficient(), exponent + digits.TrailingZeros()};
}

} // namespace

std::strong_ordering Compare(const TExactDecimal& a, const TExactDecimal& b)
{
    const bool aZero = a.Coefficient == 0, bZero = b.Coefficient == 0;
    if (aZero && bZero) return std::strong_ordering::equal;
    const bool aNegative = a.Negative && !aZero, bNegative = b.Negative && !bZero;
    if (aNegative != bNegative) return aNegative ? std::strong_ordering::less : std::strong_ordering::greater;
    // Same sign: compare magnitudes, then turn the result round for negatives.
    std::strong_ordering magnitude = std::strong_ordering::equal;
    // Zero is settled apart: its digit count is 1, so by LeadingExponent it would rank above 5 x
    // 10^-1.
    if (aZero || bZero) {
        magnitude = aZero ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (LeadingExponent(a) != LeadingExponent(b)) {
        magnitude = LeadingExponent(a) <=> LeadingExponent(b);
    } else {
        // Same leading place: the coefficient of the higher exponent gets the other's digit count,
        // which has at most 19 digits, so it fits.
        std::uint64_t ca = a.Coefficient, cb = b.Coefficient;
        // For 12 x 10^1 and 120 x 10^0 both lead at 10^2; 12 becomes 120 and they are equal.
        for (std::int64_t e = a.Exponent; e > b.Exponent; --e) ca *= 10;
        for (std::int64_t e = b.Exponent; e > a.Exponent; --e) cb *= 10;
        magnitude = ca <=> cb;
    }
    if (!aNegative || magnitude == std::strong_ordering::equal) return magnitude;
    return magnitude == std::strong_ordering::less ? std::strong_ordering::greater : std::strong_ordering::less;
}

// Wants digits before the mark, digits after it if there is one, no spaces or '+', a capital E and
// nothing after the number. "1,50E-3" with ',' gives 15 x 10^(-3 - 2 + 1), that is 15 x 10^-4.
std::optional<TExactDecimal> ReadShownDecimal(std::string_view text, char mark)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    SignificantDigits digits(19);
    if (ReadDigits(text, i, digits) == 0) return std::nullopt;
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == mark) {
        ++i;
        fractionDigits = ReadDigits(text, i, digits);
        if (fractionDigits == 0) return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && text[i] == 'E') {
        const std::size_t start = ++i;
        exponent = ReadExponent(text, i, false);
        // The first test refuses a bare "1E", the second "1E-".
        if (i == start || !IsDigit(text[i - 1])) return std::nullopt;
    }
    if (i != text.size() || digits.Overflowed()) return std::nullopt;
    return Make(negative, digits, exponent - static_cast<std::int64_t>(fractionDigits));
}

// Demands no digit: empty text gives 0, and whatever follows the number is ignored, so " +1,5e2x"
// with ',' gives 15 x 10^1. The one reason for nullopt is more than 15 significant digits.
std::optional<TExactDecimal> ReadTypedDecimal(std::string_view text, char mark)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) i = text.size();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    SignificantDigits digits(15);
    ReadDigits(text, i, digits);
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == mark) {
        ++i;
        fractionDigits = ReadDigits(text, i, digits);
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        exponent = ReadExponent(text, i, true);
    }
    if (digits.Overflowed()) return std::nullopt;
    return Make(negative, digits, exponent - static_cast<std::int64_t>(fractionDigits));
}

std::optional<TCubicMetres> ToCubicMetres(const TExactDecimal& value)
{
    if (value.Coefficient == 0) return TCubicMetres();
    if (value.Negative) return std::nullopt;
    const std::int64_t shift = value.Exponent + TCubicMetres::kScale;
    // A negative shift would need a fraction of a unit; 10^38 is the largest power of ten that
    // fits 128 bits.
    if (shift < 0 || shift > 38) return std::nullopt;
    calc::internal::UInt128 units;
    if (!internal::MultiplyByPowerOfTen({0, value.Coefficient}, shift, units)) return std::nullopt;
    return TCubicMetres::FromUnits(units);
}

// Uses the plain form for leading exponents -4 to 14, otherwise one digit, the mark with any
// further digits, and E. With ',' 15 x 10^-6 is "1,5E-5", 15 x 10^-4 is "0,0015" and 1234 x 10^-2
// is "12,34".
std::string ExactDecimalText(const TExactDecimal& value, char mark)
{
    std::string text = value.Negative && value.Coefficient != 0 ? "-" : "";
    const std::string digits = std::to_string(value.Coefficient);
    const std::int64_t leading = value.Coefficient == 0 ? 0 : LeadingExponent(value);
    if (leading < -4 || leading >= 15) {
        text += digits[0];
        if (digits.size() > 1) text += mark + digits.substr(1);
        return text + "E" + std::to_string(leading);
    }
    const auto whole = static_cast<std::int64_t>(digits.size()) + value.Exponent;  // digits before the mark
    if (whole <= 0) return text + "0" + mark + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    if (value.Exponent >= 0) return text + digits + std::string(static_cast<std::size_t>(value.Exponent), '0');
    const auto split = static_cast<std::size_t>(whole);
    return text + digits.substr(0, split) + mark + digits.substr(split);
}

} // namespace order
