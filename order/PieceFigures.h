#pragma once
// The figures of one piece of a size, which depend on nothing but the size: its volume, and how
// many pieces make a cubic metre. Kept once per size for the whole program, so that recomputing
// lines costs one batch volume each.

#include <cstdint>

#include "order/ExactDecimal.h"
#include "order/TimberSize.h"

namespace order {

struct TPieceFigures {
    double Volume = 0;                   // BatchVolume(size, 1), shown as VolumeToText(Volume)
    TExactDecimal Shown;                 // the shown volume's exact value
    std::int32_t PerCubicMetre = 0;      // the largest count whose shown volume is at most 1 m³
    std::uint64_t TenthsPerCubicMetre = 0;  // 10 x 1 m³ / Shown, cut: 222 for 0,045 m³ (22,2)
};

// Precondition: the size has a volume (not the 8 m, 100 cm log). Safe from any thread.
//   6 m x 150 x 50 -> {0.045, 0,045, 22, 222};   4,5 m ⌀ 24 -> {0.24, 0,24, 4, 41}.
const TPieceFigures& PieceFiguresOf(const TSize& size);

} // namespace order
