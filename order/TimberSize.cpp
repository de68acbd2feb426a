/*
 * Converts picked list texts into a TSize, numbers its place among all sizes, and gives its volume
 * and its wording. ReadSize hands the pick to the reader for its kind, which converts each text,
 * finds it in its list and derives Index. The indices run in three blocks, boards, beams, then
 * logs, and SizeCount adds up the same blocks, so a table with that many slots can be addressed by
 * Index.
 */
#include "order/TimberSize.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/Extended.h"
#include "calc/LogVolumeTable.h"
#include "calc/NumericText.h"
#include "calc/SawnTimberVolume.h"
#include "calc/TimberSizes.h"
#include "order/OrderError.h"

namespace order {

namespace {

// The log lengths are written and read with the comma whatever the user's mark, as in the main window.
constexpr char kLogLengthMark = ',';

std::string KindInGenitive(TTimberKind kind)
{
    switch (kind) {
    case TTimberKind::Beam: return "бруса";
    case TTimberKind::RoundLog: return "бревна";
    case TTimberKind::EdgedBoard: break;
    }
    return "обрезной доски";
}

// The entry's place in its list, or the order's failure naming the dimension.
int EntryIndex(const std::vector<std::string>& list, const std::string& text, TTimberKind kind,
               std::string_view dimension)
{
    // Most entries differ in their length or first digit: those are told apart without a call.
    const auto found = std::find_if(list.begin(), list.end(), [&text](const std::string& entry) {
        if (entry.size() != text.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (entry[i] != text[i]) return false;
        }
        return true;
    });
    // The match is by exact text, so "0150", though it reads as 150, is refused when the list
    // holds "150". Throwing here means that callers always get a valid position.
    if (found == list.end())
        throw OrderError("'" + text + "' нет в списке: " + std::string(dimension) + " " + KindInGenitive(kind) + ".");
    return static_cast<int>(found - list.begin());
}

struct TSawnEntry {
    std::int32_t value;
    int index;
};

// Conversion comes before the lookup, so a text that is no number fails with the core's conversion
// error, and only a readable number can fail as missing from the list.
TSawnEntry ReadSawn(const std::vector<std::string>& list, const std::string& text, TTimberKind kind,
                    std::string_view dimension)
{
    const std::int32_t value = calc::TextToInteger(text);
    return {value, EntryIndex(list, text, kind, dimension)};
}

int SawnSizeCount(const calc::TSawnSizes& sizes)
{
    return static_cast<int>(sizes.Lengths.size() * sizes.Widths.size() * sizes.Thicknesses.size());
}

// Index counts thickness fastest, then width, then length, starting at the kind's firstIndex. With
// 9 widths and 5 thicknesses, length 0, width 2 and thickness 3 give (0 * 9 + 2) * 5 + 3 = 13.
// Reordering the lists or the factors moves sizes to other indices.
TSize SawnSize(TTimberKind kind, const calc::TSawnSizes& sizes, int firstIndex, TSawnEntry length, TSawnEntry width,
               TSawnEntry thickness)
{
    const auto widths = static_cast<int>(sizes.Widths.size());
    const auto thicknesses = static_cast<int>(sizes.Thicknesses.size());
    TSize size;
    size.Kind = kind;
    size.Length = length.value;
    size.Width = width.value;
    size.Thickness = thickness.value;
    size.Index = firstIndex + (length.index * widths + width.index) * thicknesses + thickness.index;
    return size;
}

TSize ReadBoard(const TSizePick& pick)
{
    const calc::TSawnSizes& sizes = calc::EdgedBoardSizes();
    // Each dimension is read in its own statement because C++ leaves the evaluation order of
    // function arguments open. When several picks are bad, the first one read decides which
    // failure is reported.
    const TSawnEntry width = ReadSawn(sizes.Widths, pick.Width, pick.Kind, "ширина");
    const TSawnEntry thickness = ReadSawn(sizes.Thicknesses, pick.Thickness, pick.Kind, "толщина");
    const TSawnEntry length = ReadSawn(sizes.Lengths, pick.Length, pick.Kind, "длина");
    return SawnSize(pick.Kind, sizes, 0, length, width, thickness);
}

TSize ReadBeam(const TSizePick& pick)
{
    const calc::TSawnSizes& sizes = calc::BeamSizes();
    const TSawnEntry thickness = ReadSawn(sizes.Thicknesses, pick.Thickness, pick.Kind, "толщина");
    const TSawnEntry width = ReadSawn(sizes.Widths, pick.Width, pick.Kind, "ширина");
    const TSawnEntry length = ReadSawn(sizes.Lengths, pick.Length, pick.Kind, "длина");
    // Beams start right after the last board: with 1 x 9 x 5 boards, the first beam has index 45.
    return SawnSize(pick.Kind, sizes, SawnSizeCount(calc::EdgedBoardSizes()), length, width, thickness);
}

TSize ReadLog(const TSizePick& pick)
{
    const calc::TLogSizes& sizes = calc::RoundLogSizes();
    TSize size;
    size.Kind = pick.Kind;
    // Read first, so that a text that is no number fails as the main window's Calculate fails; a
    // number that is no entry of the list (a file's "1E4000") is refused before it is narrowed.
    const calc::Extended length = calc::TextToDecimal(pick.Length, kLogLengthMark);
    size.LogColumn = EntryIndex(sizes.Lengths, pick.Length, pick.Kind, "длина");
    size.LogLength = calc::ToDouble(length);
    size.Diameter = calc::TextToInteger(pick.Diameter);
    // The rows are the whole centimetres in order: the entry is found by its number.
    const std::int64_t guess = std::int64_t{size.Diameter} - calc::TLogVolumeTable::kFirstDiameter;
    // The diameter has been widened to 64 bits, so a very negative number cannot overflow the
    // subtraction, and the range check rejects it. The text is compared too: "024" lands on the
    // row of "24" but differs from it, so it goes to EntryIndex, which refuses it.
    const bool atGuess = guess >= 0 && guess < std::ssize(sizes.Diameters) &&
                         sizes.Diameters[static_cast<std::size_t>(guess)] == pick.Diameter;
    const int row = atGuess ? static_cast<int>(guess) : EntryIndex(sizes.Diameters, pick.Diameter, pick.Kind, "диаметр");
    // Logs follow both sawn blocks, one run of diameters for each length column. With 45 boards,
    // 32 beams and 91 diameters, column 2, row 4 gets 45 + 32 + 2 * 91 + 4 = 263.
    size.Index = SawnSizeCount(calc::EdgedBoardSizes()) + SawnSizeCount(calc::BeamSizes()) +
                 size.LogColumn * static_cast<int>(sizes.Diameters.size()) + row;
    return size;
}

} // namespace

int SizeCount()
{
    // The sum is one more than the largest Index: 45 + 32 + 11 * 91 = 1078, so indices end at
    // 1077. A new kind must be added both here and in the readers' offsets.
    const calc::TLogSizes& logs = calc::RoundLogSizes();
    return SawnSizeCount(calc::EdgedBoardSizes()) + SawnSizeCount(calc::BeamSizes()) +
           static_cast<int>(logs.Lengths.size() * logs.Diameters.size());
}

TSize ReadSize(const TSizePick& pick)
{
    switch (pick.Kind) {
    case TTimberKind::Beam: return ReadBeam(pick);
    case TTimberKind::RoundLog: return ReadLog(pick);
    case TTimberKind::EdgedBoard: break;
    }
    return ReadBoard(pick);
}

std::optional<double> BatchVolume(const TSize& size, std::int32_t count)
{
    // Only the fields of the size's own kind are used; the other kind's stay at zero.
    if (size.Kind == TTimberKind::RoundLog) return calc::RoundLogVolume(size.LogLength, size.Diameter, count);
    return calc::SawnTimberVolume(size.Length, size.Width, size.Thickness, count);
}

std::string SizeText(const TSize& size)
{
    if (size.Kind == TTimberKind::RoundLog) {
        // The length is taken from the list by its column, not formatted from LogLength, so it
        // keeps the list's own digits and only the mark changes.
        std::string length = calc::RoundLogSizes().Lengths[static_cast<std::size_t>(size.LogColumn)];
        std::replace(length.begin(), length.end(), kLogLengthMark, calc::DecimalMark());
        return length + " м, ⌀ " + std::to_string(size.Diameter) + " см";
    }
    return std::to_string(size.Length) + " м × " + std::to_string(size.Width) + " мм × " +
           std::to_string(size.Thickness) + " мм";
}

} // namespace order
