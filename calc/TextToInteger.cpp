#include <cstdint>
#include <string_view>

#include "calc/NumericText.h"
#include "calc/internal/ConversionFailure.h"

namespace calc {

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsHexPrefixAt(std::string_view text, std::size_t i)
{
    if (i >= text.size())
        return false;
    const char c = text[i];
    if (c == '$' || c == 'x' || c == 'X')
        return true;
    return c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    // Step 1: an empty text fails.
    if (text.empty())
        internal::FailIntegerText(text);

    // Step 2: leading spaces (code 32 only).
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    // Step 3: one optional sign, with nothing between it and the number.
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Step 4: hexadecimal form; 32 bits read as two's complement, then negated modulo 2^32.
    if (IsHexPrefixAt(text, i)) {
        i += text[i] == '0' ? 2 : 1;
        if (i == text.size())
            internal::FailIntegerText(text);
        std::uint32_t bits = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || bits > 0x0FFFFFFFu)
                internal::FailIntegerText(text);
            bits = bits << 4 | static_cast<std::uint32_t>(digit);
        }
        if (negative)
            bits = 0 - bits;
        return static_cast<std::int32_t>(bits);  // two's complement by C++20
    }

    // Step 5: decimal form within the int32 range. The magnitude stops growing past 2^31, so no
    // number of digits can overflow it.
    if (i == text.size())
        internal::FailIntegerText(text);
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            internal::FailIntegerText(text);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > kLimit)
            internal::FailIntegerText(text);
    }
    if (magnitude == kLimit && !negative)
        internal::FailIntegerText(text);
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

} // namespace calc
