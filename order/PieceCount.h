#pragma once
// Piece counts: reading a typed count, the shown volume of a batch, and the counts found from
// volumes. Every volume compared is the exact value of the text the main window would show.

#include <cstdint>
#include <optional>
#include <string_view>

#include "order/ExactDecimal.h"
#include "order/TimberSize.h"

namespace order {

inline constexpr std::int32_t kMostPieces = 2147483647;

// A whole number of at least 1 written with digits only (as a quantity field takes them), read
// with calc::TextToInteger. what names it in the failure. Throws calc::ConversionError for a text
// the core does not read ("'' is not a valid integer value", "'2147483648' is not a valid integer
// value"), and OrderError for one it reads that is not digits only, or 0:
//   ("-5", "количество штук") -> "'-5' — количество штук пишется только цифрами.",
//   ("0", "количество штук") -> "'0' — количество штук не может быть меньше 1.",
//   ("0012", ...) -> 12.
std::int32_t ReadPositiveWhole(std::string_view text, std::string_view what);

// The exact value of VolumeToText(volume).   0.45 -> 45 x 10^-2.
TExactDecimal ShownDecimalOf(double volume);

// The exact value of VolumeToText(BatchVolume(size, count)). Precondition: the size has a volume.
//   (6 m x 150 x 50, 10) -> 0,45.
TExactDecimal ShownBatchVolume(const TSize& size, std::int32_t count);

// The least count n >= 1 whose shown batch volume is at least wanted; std::nullopt when not even
// kMostPieces reach it. Precondition: the size has a volume.
//   (6 m x 150 x 50, 1 m³) -> 23 (22 give 0,99),   (8 m ⌀ 99 cm, 2 * 10^10 m³) -> nullopt.
std::optional<std::int32_t> LeastPiecesReaching(const TSize& size, const TExactDecimal& wanted);

// The largest count n >= 0 whose shown batch volume is at most limit (kMostPieces at the most).
//   (6 m x 150 x 50, 1 m³) -> 22,   (8 m ⌀ 99 cm, 1 m³) -> 0.
std::int32_t MostPiecesWithin(const TSize& size, const TExactDecimal& limit);

} // namespace order
