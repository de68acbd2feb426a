#pragma once
// Conversions between the calculators' texts and their numbers, and the process-wide decimal mark
// they share. Texts are UTF-8; every character with a meaning here is ASCII, so any other byte
// simply fails to convert, and a failure message quotes the whole text unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/Extended.h"

namespace calc {

// A whole number: optional leading spaces, one optional sign, then decimal digits (range of int32)
// or a hexadecimal form after "$", "x", "X", "0x" or "0X" (up to 32 bits, read as two's complement).
// Throws ConversionError("'<text>' is not a valid integer value").
//   "  7" -> 7,   "-$80000000" -> -2147483648,   "7 " and "2147483648" fail.
std::int32_t TextToInteger(std::string_view text);

// A decimal number written with the given mark (or the current one): spaces, sign, digits, mark,
// digits, optional exponent, spaces. Throws ConversionError("'<text>' is not a valid floating point
// value"), also when the value overflows the extended format.
//   mark ',': "3,5" -> 3.5,   ",5" -> 0.5,   "2,5E+1" -> 25,   "3.5" fails.
Extended TextToDecimal(std::string_view text);
Extended TextToDecimal(std::string_view text, char mark);

// The result text of a volume: general format, at most 15 significant digits, the current mark.
//   0.06 -> "0,06",   1200 -> "1200",   0.00009999 -> "9,999E-5",   1e15 -> "1E15".
std::string VolumeToText(double volume);

// The same text written into out, which must have room for kLongestVolumeText characters (the
// longest is "-4,94065645841247E-324"); returns the end of the text, as std::to_chars does. No
// allocation, for callers that keep the text in a buffer of their own.
inline constexpr std::size_t kLongestVolumeText = 22;
char* VolumeToChars(double volume, char* out);

// The decimal mark: one byte, the same for the whole process, '.' until set.
void SetDecimalMark(char mark);
char DecimalMark();

// Reads the decimal mark from the user's regional settings; '.' when they name no single-byte
// separator. The only function of the core that asks the platform anything. Never fails.
void RefreshDecimalMark();

} // namespace calc
