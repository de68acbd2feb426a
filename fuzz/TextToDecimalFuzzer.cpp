// TextToDecimal on any bytes: no crash, hang or undefined behaviour, the failure message, and three
// properties that tie results together:
//   - the mark is only a mark: swapping ',' and '.' in the text and in the mark changes nothing;
//   - a '-' in front negates exactly, and is rejected exactly where the text is;
//   - within 19 significant digits and a scale of -27 to 27 the result is correctly rounded,
//     checked against the hardware extended type where it is the same format.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calc/Extended.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"
#include "tests/calc/ExtendedBuilders.h"
#include "tests/calc/Oracles.h"

namespace {

using kubaturnik_fuzz::Check;

std::optional<calc::Extended> Convert(std::string_view text, char mark)
{
    try {
        return calc::TextToDecimal(text, mark);
    } catch (const calc::ConversionError& failure) {
        Check(kubaturnik_fuzz::MessageIs(failure.what(),
                                         "'" + std::string(text) + "' is not a valid floating point value"),
              "the failure message", text);
        return std::nullopt;
    }
}

bool SameResult(const std::optional<calc::Extended>& a, const std::optional<calc::Extended>& b)
{
    return a.has_value() == b.has_value() && (!a || calc::SameImage(*a, *b));
}

std::string SwapMarks(std::string_view text)
{
    std::string swapped(text);
    for (char& c : swapped)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return swapped;
}

#ifdef KUBATURNIK_HARDWARE_EXTENDED
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// For an accepted text with the mark ',': the same number in strtold's spelling, when it has at
// most 19 significant digits and a scale from -27 to 27 (where the result is correctly rounded).
std::optional<std::string> CorrectlyRoundedSpelling(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    std::string sign;
    if (text[i] == '+' || text[i] == '-')
        sign = text[i++];
    std::string whole, fraction;
    while (i < text.size() && IsDigit(text[i]))
        whole += text[i++];
    if (i < text.size() && text[i] == ',')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            fraction += text[i];
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = exponent * 10 + (text[i] - '0');  // accepted, so below 5000
        if (negative)
            exponent = -exponent;
    }
    const std::string digits = whole + fraction;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos || digits.size() - firstSignificant > 19)
        return std::nullopt;
    const long scale = exponent - static_cast<long>(fraction.size());
    if (scale < -27 || scale > 27)
        return std::nullopt;
    return sign + digits + "e" + std::to_string(scale);
}

#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<calc::Extended> comma = Convert(text, ',');

    Check(SameResult(comma, Convert(SwapMarks(text), '.')), "swapping the marks changed the result", text);

    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos && text[first] != '+' && text[first] != '-') {
        const std::optional<calc::Extended> negated = Convert("-" + std::string(text.substr(first)), ',');
        Check(negated.has_value() == comma.has_value(), "a leading '-' changed whether the text is read", text);
        Check(!comma || calc::SameImage(*negated, -*comma), "a leading '-' did not negate exactly", text);
    }

#ifdef KUBATURNIK_HARDWARE_EXTENDED
    if (comma) {
        if (const std::optional<std::string> spelling = CorrectlyRoundedSpelling(text))
            Check(calc::SameImage(*comma, kubaturnik_test::FromHardware(std::strtold(spelling->c_str(), nullptr))),
                  "not the correctly rounded value", text);
    }
#endif
    return 0;
}
