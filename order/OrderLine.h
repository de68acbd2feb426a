#pragma once
// One line of an order: a size, a count (pieces, or a wanted volume that gives the pieces), a price
// per cubic metre, and the figures computed from them exactly as the main window computes.
// A line keeps numbers only; every text is written on demand with the current decimal mark.

#include <cstdint>
#include <optional>
#include <string>

#include "order/ExactDecimal.h"
#include "order/FixedDecimal.h"
#include "order/TimberSize.h"

namespace order {

enum class TCountBy { Pieces, Volume };

// What a clerk types or picks for a line. Count: digits for pieces, or a decimal with the current
// mark for a wanted volume in m³. Price: roubles per m³ (order/Money.h: ReadPrice); empty for none.
struct TLineInput {
    TSizePick Size;
    TCountBy CountBy = TCountBy::Pieces;
    std::string Count;
    std::string Price;
};

struct TLine {
    TSize Size;
    TCountBy CountBy = TCountBy::Pieces;
    std::optional<TExactDecimal> WantedVolume;  // for TCountBy::Volume
    std::int32_t Pieces = 0;
    std::optional<TMoney> Price;                // per m³
    double Volume = 0;                          // BatchVolume(Size, Pieces), as the main window has it
    TExactDecimal ShownVolume;                  // the exact value of VolumeToText(Volume)
    TCubicMetres VolumeInUnits;                 // the same value, for sums
    std::optional<TMoney> Cost;                 // ShownVolume x Price, half up to a kopeck
};

// The main window's information text for the log the table lacks.
inline constexpr char kNoSuchLogText[] = "Брёвна с такими параметрами отсутствуют. Выберите другие параметры.";

// Computes a line. The texts are read in this order, each failing at once: the size (ReadSize), the
// count, the price; then the size's volume is looked up. std::nullopt for the log the table lacks
// (8 m, 100 cm): the caller shows kNoSuchLogText.
// Throws calc::ConversionError or OrderError (quoting the text) as ReadSize, ReadPositiveWhole
// ("количество штук") and ReadPrice do, and for a wanted volume:
//   "'0' — объём должен быть больше нуля.",
//   "'1,0000000000000001' — в объёме больше 15 значащих цифр.",
//   "'2E10' — столько не набрать: даже 2 147 483 647 шт. дают 96636764,115 м³." (the board below)
//   board 6 m x 150 x 50, "10" pieces, "12500" -> 0,45 m³, 5 625,00 ₽;
//   board 6 m x 150 x 50, "1" m³ wanted -> 23 pieces, 1,035 m³.
std::optional<TLine> ComputeLine(const TLineInput& input);

// The line's own texts, with the current mark (order/PieceFigures.h for the pieces' figures):
//   PieceVolumeText -> "0,045";   LineVolumeText -> "0,45";   CostText -> "5 625,00 ₽" ("" without price);
//   PiecesPerCubicMetreText -> "22 шт. (22,2)".
std::string PieceVolumeText(const TLine& line);
std::string LineVolumeText(const TLine& line);
std::string CostText(const TLine& line);
std::string PiecesPerCubicMetreText(const TLine& line);

// How the figures were reached, in Russian, with the current mark:
//   "6 м × 150 мм × 50 мм = 0,045 м³ на штуку; × 10 шт. = 0,45 м³; × 12 500,00 ₽/м³ = 5 625,00 ₽",
//   "таблица объёмов брёвен (ГОСТ 2708-75): 4,5 м, ⌀ 24 см — 0,24 м³ на штуку; × 12 шт. = 2,88 м³".
// A wanted volume adds "(столько нужно, чтобы набрать 1 м³)" after the pieces; the two mended cells
// of the log table say after the piece's volume what the old table had and why it was wrong.
std::string Explanation(const TLine& line);

// The texts that give this line again through ComputeLine, with the current mark: for editing.
//   count "10" or "1,5", price "12500,00" or "".
TLineInput InputOf(const TLine& line);

// A whole number with its thousands apart by a no-break space: 2147483647 -> "2 147 483 647".
std::string GroupedWhole(std::int64_t value);

} // namespace order
