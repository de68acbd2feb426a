#pragma once
// UTF-8 text by characters (code points). A byte that starts no valid sequence counts as one
// character of its own (U+FFFD when decoded), so every text splits without failing.

#include <string>
#include <string_view>

namespace toolkit {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t character);
// Number of characters.
int Utf8Length(std::string_view text);
// Byte offset of character number `index` (clamped to the text's end).
std::size_t Utf8Offset(std::string_view text, int index);

} // namespace toolkit
