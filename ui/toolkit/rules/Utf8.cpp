/*
 * Splits UTF-8 into code points and joins them again. Decoding, counting and finding offsets all
 * step through CharacterLength, so they agree on what one character is even in malformed text.
 * Each step takes at least one byte, so the loops end on any input.
 */
#include "ui/toolkit/rules/Utf8.h"

namespace toolkit {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Length in bytes of the valid sequence at `at`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t at, char32_t& decoded)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) {
        decoded = lead;
        return 1;
    }
    // A continuation byte (0x80 to 0xBF) cannot lead and gives 0; a lead above 0xF4 could only
    // encode values past U+10FFFF.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For D0 94 the lead leaves 0x10, and adding the six bits 0x14 gives U+0414.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length, the least value that needs that many bytes. It refuses overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    decoded = value;
    return length;
}

// Bytes of the character at `at`: a valid sequence, or one stray byte.
std::size_t CharacterLength(std::string_view text, std::size_t at, char32_t& decoded)
{
    std::size_t length = SequenceLength(text, at, decoded);
    if (length == 0) {
        // Only the one byte is given up, so a valid character right behind it survives: E2 41
        // reads as U+FFFD and then "A".
        decoded = Replacement;
        return 1;
    }
    return length;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        at += CharacterLength(text, at, c);
        result.push_back(c);
    }
    return result;
}

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Malformed text does not come back unchanged from DecodeUtf8 and this: a stray byte returns as EF
// BF BD, the three bytes of U+FFFD.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        out += EncodeUtf8(c);
    return out;
}

int Utf8Length(std::string_view text)
{
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        char32_t c = 0;
        at += CharacterLength(text, at, c);
    }
    return count;
}

std::size_t Utf8Offset(std::string_view text, int index)
{
    std::size_t at = 0;
    // A negative index gives 0. In "Да" index 1 gives byte 2, since each letter takes two bytes.
    for (int i = 0; i < index && at < text.size(); ++i) {
        char32_t c = 0;
        at += CharacterLength(text, at, c);
    }
    return at;
}

} // namespace toolkit
