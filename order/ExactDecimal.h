#pragma once
// The exact decimal value of a number text: what the order compares, sums and prices is the very
// number a text shows, never the binary number it was written from.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "order/FixedDecimal.h"

namespace order {

// Coefficient x 10^Exponent with the sign, the coefficient without trailing zeros (zero is 0 x 10^0).
struct TExactDecimal {
    bool Negative = false;
    std::uint64_t Coefficient = 0;
    std::int64_t Exponent = 0;
};

// Exact comparison of the values (-0 equals 0).
//   "0,45" < "0,450001",   "1E15" > "999999999999999",   "9,999E-5" < "0,0001".
std::strong_ordering Compare(const TExactDecimal& a, const TExactDecimal& b);

// The value of a text that calc::VolumeToText writes with the given mark: optional "-", digits,
// optional mark and digits, optional "E" with optional "-" and digits; at most 19 significant
// digits. std::nullopt for anything else ("NAN", "INF", "1.5" under ',').
//   "0,045" -> 45 x 10^-3,   "1E15" -> 1 x 10^15,   "9,999E-5" -> 9999 x 10^-8,   "1200" -> 12 x 10^2.
std::optional<TExactDecimal> ReadShownDecimal(std::string_view text, char mark);

// The value of a text that calc::TextToDecimal(text, mark) accepts (precondition): spaces, sign,
// digits, mark, digits, exponent, spaces, taken digit by digit. std::nullopt when the value has
// more than 15 significant digits (those are not written as one shown figure).
//   " 2,5E+1 " -> 25 x 10^0,   ",5" -> 5 x 10^-1,   "0,0000000000000000000001" -> 1 x 10^-22.
std::optional<TExactDecimal> ReadTypedDecimal(std::string_view text, char mark);

// The value in units of 10^-18 m³; std::nullopt when negative, finer than 10^-18 or beyond the
// 128 bits.   "0,45" -> 45 x 10^16 units,   "9,999E-5" -> 9999 x 10^10 units,   "1E-19" -> nullopt.
std::optional<TCubicMetres> ToCubicMetres(const TExactDecimal& value);

// The value written as calc::VolumeToText writes its volumes (it has at most 15 significant digits
// here): plain from 10^-4 to below 10^15, else one digit, the mark, the rest and "E" with the
// exponent.   25 x 10^0 -> "25",   5 x 10^-1 -> "0,5",   9999 x 10^-8 -> "9,999E-5".
std::string ExactDecimalText(const TExactDecimal& value, char mark);

} // namespace order
