/*
 * Turns bytes into base64url text and back, carrying the bits through a 32-bit group. The encoder
 * packs up to three bytes into 24 bits and cuts them into 6-bit digits; the decoder gathers digits
 * and gives out a byte whenever eight bits are waiting. A refused text yields no bytes, just the
 * reason in Failure.
 */
#include "order/Base64Url.h"

#include <cstdint>

namespace order {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int ValueOf(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

} // namespace

std::string Base64UrlEncoded(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes give n + 1 characters: the 2 bytes of "Ma" make the group 0x4D6100, whose first
        // three digits 19, 22 and 4 are "TWE".
        for (std::size_t k = 0; k <= n; ++k) text += kAlphabet[(group >> (18 - 6 * k)) & 0x3F];
    }
    return text;
}

TBase64Decoded Base64UrlDecoded(std::string_view text)
{
    if (text.size() % 4 == 1) return {"", "длина не кратна base64url"};
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int value = ValueOf(text[i]);
        if (value < 0) {
            const auto code = static_cast<unsigned char>(text[i]);
            const char hex[] = "0123456789ABCDEF";
            const std::string shown = code > ' ' && code < 0x7F ? std::string(1, text[i]) : std::string("\\x") + hex[code >> 4] + hex[code & 15];
            return {"", "знак «" + shown + "» на месте " + std::to_string(i + 1) + " — не из base64url"};
        }
        // At most 6 bits wait here, so 12 are in use and the mask drops only bits already given
        // out. The 2 or 4 bits that may remain after the last character make no byte.
        group = (group << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return {bytes, ""};
}

} // namespace order
