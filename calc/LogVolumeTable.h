#pragma once
// The fixed table of round-log volumes and the two operations on it.

#include <array>
#include <cstdint>
#include <optional>

namespace calc {

// Volume of one log in cubic metres by length column (3, 3.5, ... 8 m) and diameter row
// (10 ... 100 cm). The one cell without an entry (8 m, 100 cm) is std::nullopt.
struct TLogVolumeTable {
    static constexpr int kColumnCount = 11;
    static constexpr int kRowCount = 91;
    static constexpr int kFirstDiameter = 10;
    std::array<double, kColumnCount> Lengths;
    std::array<std::array<std::optional<double>, kRowCount>, kColumnCount> Volumes;
};

extern const TLogVolumeTable LogVolumeTable;

// Volume of one log: the length must equal a column length exactly, the diameter lie in 10..100.
// std::nullopt for the missing cell, and also for a length or diameter outside the table.
//   (3, 10) -> 0.026,   (8, 99) -> 7.585,   (8, 100) -> nullopt.
std::optional<double> LookupLogVolume(double length, std::int32_t diameter);

// Volume of a batch: the one-log volume times the quantity in extended precision, then rounded to
// a double (so rounded twice). std::nullopt exactly when LookupLogVolume gives it; raises nothing.
//   (4.5, 24, 12) -> 2.88,   (3, 12, 3501) -> 133.038.
std::optional<double> RoundLogVolume(double length, std::int32_t diameter, std::int32_t quantity);

} // namespace calc
