#pragma once
// A size of timber as the order's lists offer it, read as the main window reads its lists, and the
// volume of a batch of it computed as the main window computes it.

#include <cstdint>
#include <optional>
#include <string>

namespace order {

enum class TTimberKind { EdgedBoard, Beam, RoundLog };

// The picked entries of the lists (calc/TimberSizes.h), as texts. Edged boards and beams use
// Length, Width and Thickness; round logs Length and Diameter. The others are not read.
struct TSizePick {
    TTimberKind Kind = TTimberKind::EdgedBoard;
    std::string Length;
    std::string Width;
    std::string Thickness;
    std::string Diameter;
};

// A size read from its picks: the numbers the core computes with, and its place among every size
// the lists offer (0 .. kSizeCount - 1), by which figures of a size are kept.
struct TSize {
    TTimberKind Kind = TTimberKind::EdgedBoard;
    std::int32_t Length = 0;     // sawn: metres
    std::int32_t Width = 0;      // sawn: millimetres
    std::int32_t Thickness = 0;  // sawn: millimetres
    int LogColumn = 0;           // logs: the length's column in the table
    double LogLength = 0;        // logs: metres
    std::int32_t Diameter = 0;   // logs: centimetres
    int Index = 0;
};

// Boards 1 x 9 x 5, beams 2 x 4 x 4, logs 11 x 91.
int SizeCount();

// Reads the picks in the main window's order (boards: width, thickness, length; beams: thickness,
// width, length; logs: length with the comma, diameter), each converted at once.
// Throws calc::ConversionError for a text the core does not read ("'' is not a valid integer
// value", "'4.5' is not a valid floating point value"), and OrderError for a number that is not an
// entry of its list: "'120' нет в списке: ширина обрезной доски." The missing log (8 m, 100 cm) is
// read as any other size: BatchVolume says that it has no volume.
//   {EdgedBoard, "6", "150", "50"} -> 6 m x 150 mm x 50 mm;   {RoundLog, "4,5", .Diameter = "24"}.
TSize ReadSize(const TSizePick& pick);

// The volume of count pieces, bit for bit the main window's (calc::SawnTimberVolume or
// calc::RoundLogVolume); std::nullopt for the log the table lacks (8 m, 100 cm).
std::optional<double> BatchVolume(const TSize& size, std::int32_t count);

// The size as the explanation of a line writes it, with the current mark:
//   "6 м × 150 мм × 50 мм",   "4,5 м, ⌀ 24 см".
std::string SizeText(const TSize& size);

} // namespace order
