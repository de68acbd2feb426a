#pragma once

#include <cstdint>

namespace calc {

// The volume in cubic metres of a batch of edged boards or beams:
// length (m) x (width (mm) / 1000) x (thickness (mm) / 1000) x quantity, in this order and grouping,
// every step rounded to the extended format, the result rounded once to a double.
// Accepts every int32 of each input; raises nothing.
//   (6, 100, 22, 1) -> 0.0132,   (7, 200, 200, 3) -> 0.84,   (6, 150, 25, -4) -> -0.09.
double SawnTimberVolume(std::int32_t length, std::int32_t width, std::int32_t thickness,
                        std::int32_t quantity);

} // namespace calc
