// TextToInteger on any bytes against a reference built another way: the sign and prefix peeled
// off by hand, the digits read by std::from_chars, the ranges checked afterwards.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "calc/Failures.h"
#include "calc/NumericText.h"

namespace {

// Works out what a text must convert to, with an empty optional for one that must be rejected, and
// holds calc::TextToInteger to it. The fuzz entry point demands agreement both ways: the same
// value where there is one, otherwise a ConversionError with the exact message. Nothing is kept
// from one input to the next.
std::optional<std::int32_t> Reference(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(first);
    bool negative = false;
    // rest holds at least the non-space character just found, so rest[0] exists; after the sign is
    // removed it may not.
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    // For an unsigned value from_chars takes neither a sign nor a base prefix, so "+-5" and "$0x5"
    // fail here.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
    // The end test rejects anything after the digits, even a space: "12 " stops at 2.
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;  // also beyond 64 bits, which is beyond both ranges
    if (base == 16) {
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
        // Hexadecimal digits are a 32-bit pattern, negated modulo 2^32: "$FFFFFFFF" gives -1 and
        // "-$FFFFFFFF" gives 1.
        const auto bits = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value))
                    : static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kubaturnik_fuzz::Check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    try {
        const std::int32_t value = calc::TextToInteger(text);
        // Must precede the comparison: Check aborts on failure, so *expected is never read when
        // empty.
        Check(expected.has_value(), "accepted a text the reference rejects", text);
        Check(value == *expected, "a value other than the reference's", text);
    } catch (const calc::ConversionError& failure) {
        Check(!expected.has_value(), "rejected a text the reference accepts", text);
        Check(kubaturnik_fuzz::MessageIs(failure.what(), "'" + std::string(text) + "' is not a valid integer value"),
              "the failure message", text);
    }
    return 0;
}
