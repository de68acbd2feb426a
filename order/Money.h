#pragma once
// Money: prices per cubic metre, a line's cost and how money is written. Exact integer kopecks
// throughout (TMoney); the one rounding is half up to a kopeck.

#include <optional>
#include <string>
#include <string_view>

#include "order/ExactDecimal.h"
#include "order/FixedDecimal.h"

namespace order {

// The highest price per cubic metre the order takes: 10 000 000,00 ₽.
inline constexpr std::uint64_t kPriceLimitKopecks = 1'000'000'000;

// A price in roubles per m³ as typed, with the current decimal mark: optional spaces around
// digits, the mark and at most two digits (",5" and "12500," too). The empty text (or spaces only)
// is no price: std::nullopt.
// Throws calc::ConversionError for a text that is no number ("'12a' is not a valid floating point
// value"), and OrderError for a number the order does not take, quoting the text:
//   "'-5' — цена не может быть отрицательной.",
//   "'12,345' — в цене не больше двух знаков после «,».",
//   "'1E3' — цена пишется цифрами: рубли, «,» и копейки.",
//   "'10000000,01' — цена выше предела 10 000 000,00 ₽ за м³."
//   "12500" -> 1250000 kopecks,   "12500,5" -> 1250050,   "" -> nullopt.
std::optional<TMoney> ReadPrice(std::string_view text);

// The price as a field shows it to be read again: digits, the current mark, two digits.
//   1250000 kopecks -> "12500,00".
std::string PriceFieldText(const TMoney& price);

// Money as the order writes it: the thousands apart by a no-break space (U+00A0, so that a sum is
// never broken over two lines and a list's column keeps it whole; it is in every code page the
// program writes to), the current mark, two decimals, a no-break space and "₽".
//   1250000 kopecks -> "12 500,00 ₽",   5 -> "0,05 ₽".
std::string MoneyText(const TMoney& money);

// The cost of a volume at a price per m³: the exact shown volume times the price, rounded half up
// to a kopeck. Precondition: volume non-negative with a coefficient below 10^19.
//   (0,45 m³, 12 500,00 ₽) -> 5 625,00 ₽;   (0,0132 m³, 0,37 ₽) -> 0,0048840 ₽ -> 0,00 ₽;
//   (0,015 m³, 1,00 ₽) -> 1,5 kopecks -> 0,02 ₽ (the half goes up).
TMoney CostOf(const TExactDecimal& volume, const TMoney& pricePerCubicMetre);

} // namespace order
