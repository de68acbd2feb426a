/*
 * Turns the texts entered for one order line into numbers, and those numbers back into texts.
 * ComputeLine does the first: it reads the input, settles the number of pieces, then derives the
 * volume, the shown volume and the cost, each from the one before. The text functions take the
 * finished TLine and use the decimal mark in force when they are called. InputOf goes the other
 * way and gives texts for editing.
 */
#include "order/OrderLine.h"

#include <cassert>
#include <string>

#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/TimberSizes.h"
#include "order/Money.h"
#include "order/OrderError.h"
#include "order/PieceCount.h"
#include "order/PieceFigures.h"

namespace order {

namespace {

constexpr char kNoBreakSpace[] = "\u00A0";

[[noreturn]] void RejectVolume(const std::string& text, const std::string& why)
{
    throw OrderError("'" + text + "' — " + why);
}

// The wanted volume's exact value: a number (the core's reading), positive, of at most 15
// significant digits.
TExactDecimal ReadWantedVolume(const std::string& text)
{
    // The result is dropped: the call is made for the error it throws on text that is no number.
    // ReadTypedDecimal then keeps the digits exactly, which a double could not.
    calc::TextToDecimal(text);
    const std::optional<TExactDecimal> wanted = ReadTypedDecimal(text, calc::DecimalMark());
    if (!wanted) RejectVolume(text, "в объёме больше 15 значащих цифр.");
    if (wanted->Negative || wanted->Coefficient == 0) RejectVolume(text, "объём должен быть больше нуля.");
    return *wanted;
}

struct TMendedCell {
    double length;
    std::int32_t diameter;
    const char* oldValue;  // with the comma; written with the current mark
    const char* why;
};

// The two cells of the log table mended after GOST 2708-75.
constexpr TMendedCell kMendedCells[] = {
    {7.5, 15, "0,82", "потеряна единица"},
    {4.5, 75, "2,235", "переставлены цифры"},
};

std::string MendedNote(const TSize& size)
{
    if (size.Kind != TTimberKind::RoundLog) return "";
    for (const TMendedCell& cell : kMendedCells) {
        // Comparing doubles with == works because 7.5 and 4.5 are exact in binary; a length such
        // as 6.1 could differ in its last bit.
        if (cell.length == size.LogLength && cell.diameter == size.Diameter) {
            std::string old = cell.oldValue;
            // Each oldValue must hold a comma, since the result of find is used as an index
            // without a test.
            old[old.find(',')] = calc::DecimalMark();
            return " (клетка таблицы исправлена по ГОСТ 2708-75: в старой таблице стояло " + old + " — " + cell.why + ")";
        }
    }
    return "";
}

std::string PiecesText(std::int32_t pieces)
{
    return GroupedWhole(pieces) + " шт.";
}

} // namespace

std::string GroupedWhole(std::int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits left are a multiple of three: in 12500 that is at i =
        // 2, with 3 left, giving 12 500. Without i > 0, 123456 would begin with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += kNoBreakSpace;
        text += digits[i];
    }
    return text;
}

std::optional<TLine> ComputeLine(const TLineInput& input)
{
    // Step 1: every text, in the order the main window reads its own.
    TLine line;
    line.Size = ReadSize(input.Size);
    line.CountBy = input.CountBy;
    if (input.CountBy == TCountBy::Pieces) {
        line.Pieces = ReadPositiveWhole(input.Count, "количество штук");
    } else {
        line.WantedVolume = ReadWantedVolume(input.Count);
    }
    line.Price = ReadPrice(input.Price);
    // Step 2: the table may lack the log.
    if (line.Size.Kind == TTimberKind::RoundLog && !calc::LookupLogVolume(line.Size.LogLength, line.Size.Diameter))
        return std::nullopt;
    // Step 3: the pieces of a wanted volume, then the batch as the main window computes it.
    if (line.WantedVolume) {
        // For a board of 0,045 m³ and 1 m³ wanted, 22 pieces give 0,99 and fall short, so the
        // answer is 23. An empty result means that even kMostPieces is not enough.
        const std::optional<std::int32_t> pieces = LeastPiecesReaching(line.Size, *line.WantedVolume);
        if (!pieces)
            RejectVolume(input.Count, "столько не набрать: даже " + PiecesText(kMostPieces) + " дают " +
                                          calc::VolumeToText(*BatchVolume(line.Size, kMostPieces)) + " м³.");
        line.Pieces = *pieces;
    }
    // The optional is read without a test, so by here Size and Pieces must be ones BatchVolume has
    // a value for.
    line.Volume = *BatchVolume(line.Size, line.Pieces);
    // The cost comes from the volume as shown, not from the double, so that multiplying the
    // displayed figures gives the displayed sum: 0,45 × 12500 = 5625,00.
    line.ShownVolume = ShownDecimalOf(line.Volume);
    const std::optional<TCubicMetres> units = ToCubicMetres(line.ShownVolume);
    assert(units.has_value());  // every line's volume lies in 0,0132 .. 1,7 x 10^10 m³
    line.VolumeInUnits = units.value_or(TCubicMetres());
    if (line.Price) line.Cost = CostOf(line.ShownVolume, *line.Price);
    return line;
}

std::string PieceVolumeText(const TLine& line)
{
    return calc::VolumeToText(PieceFiguresOf(line.Size).Volume);
}

std::string LineVolumeText(const TLine& line)
{
    return calc::VolumeToText(line.Volume);
}

std::string CostText(const TLine& line)
{
    return line.Cost ? MoneyText(*line.Cost) : "";
}

std::string PiecesPerCubicMetreText(const TLine& line)
{
    // TenthsPerCubicMetre is a whole number of tenths: 222 splits into 22 by division and 2 by
    // remainder, giving "22,2" with no floating-point rounding.
    const TPieceFigures& figures = PieceFiguresOf(line.Size);
    return PiecesText(figures.PerCubicMetre) + " (" + GroupedWhole(static_cast<std::int64_t>(figures.TenthsPerCubicMetre / 10)) +
           calc::DecimalMark() + std::to_string(figures.TenthsPerCubicMetre % 10) + ")";
}

std::string Explanation(const TLine& line)
{
    std::string text = line.Size.Kind == TTimberKind::RoundLog
                           ? "таблица объёмов брёвен (ГОСТ 2708-75): " + SizeText(line.Size) + " — "
                           : SizeText(line.Size) + " = ";
    text += PieceVolumeText(line) + " м³ на штуку" + MendedNote(line.Size);
    text += "; × " + PiecesText(line.Pieces);
    if (line.WantedVolume)
        text += " (столько нужно, чтобы набрать " + ExactDecimalText(*line.WantedVolume, calc::DecimalMark()) + " м³)";
    text += " = " + LineVolumeText(line) + " м³";
    if (line.Price) text += "; × " + MoneyText(*line.Price) + "/м³ = " + CostText(line);
    return text;
}

TLineInput InputOf(const TLine& line)
{
    TLineInput input;
    input.Size.Kind = line.Size.Kind;
    if (line.Size.Kind == TTimberKind::RoundLog) {
        // The length is taken as the list's own text, not formatted from LogLength, and LogColumn
        // must be an index into Lengths.
        input.Size.Length = calc::RoundLogSizes().Lengths[static_cast<std::size_t>(line.Size.LogColumn)];
        input.Size.Diameter = std::to_string(line.Size.Diameter);
    } else {
        input.Size.Length = std::to_string(line.Size.Length);
        input.Size.Width = std::to_string(line.Size.Width);
        input.Size.Thickness = std::to_string(line.Size.Thickness);
    }
    input.CountBy = line.CountBy;
    // A line counted by volume gives back the volume. If 1 m³ came back as its 23 pieces, the
    // wanted figure would be lost on editing.
    input.Count = line.WantedVolume ? ExactDecimalText(*line.WantedVolume, calc::DecimalMark()) : std::to_string(line.Pieces);
    input.Price = line.Price ? PriceFieldText(*line.Price) : "";
    return input;
}

} // namespace order
