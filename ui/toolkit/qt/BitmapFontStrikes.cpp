/*
 * Splits a font file with several bitmap strikes into copies that each list one, and picks the
 * strike for an em size. SingleStrikeCopies finds the EBLC table through the file's table
 * directory, then patches the strike count and the first record in a full copy per strike.
 * FittingStrike works on text heights alone, the measure that each copy carries.
 */
#include "ui/toolkit/qt/BitmapFontStrikes.h"

#include <cstdint>
#include <cstdlib>

#include "ui/toolkit/DialogFace.h"

namespace toolkit {

namespace {

std::uint32_t ReadU32(std::string_view data, std::size_t at)
{
    // The highest byte comes first; the unsigned cast keeps a byte of 0x80 or more from spreading
    // its sign over the higher bits.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

std::uint16_t ReadU16(std::string_view data, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) << 8 | static_cast<unsigned char>(data[at + 1]));
}

void WriteU32(std::string& data, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>(value >> (8 * (3 - i)) & 0xff);
}

constexpr std::size_t TableRecordSize = 16;   // tag, checksum, offset, length
constexpr std::size_t StrikeRecordSize = 48;  // EBLC's BitmapSize record
constexpr std::size_t StrikeRecordsStart = 8; // after EBLC's version and count

// Where the EBLC table starts and how long it is, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> FindBitmapLocations(std::string_view file)
{
    if (file.size() < 12)
        return std::nullopt;
    const std::size_t tables = ReadU16(file, 4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + i * TableRecordSize;
        if (record + TableRecordSize > file.size())
            return std::nullopt;
        if (file.substr(record, 4) != "EBLC")
            continue;
        const std::size_t offset = ReadU32(file, record + 8), length = ReadU32(file, record + 12);
        // The offset is tested first so that the subtraction cannot wrap. The minimum length
        // covers the strike count and keeps the later length - StrikeRecordsStart from wrapping
        // too.
        if (offset > file.size() || length > file.size() - offset || length < StrikeRecordsStart)
            return std::nullopt;
        return std::make_pair(offset, length);
    }
    return std::nullopt;
}

} // namespace

std::vector<TBitmapStrike> SingleStrikeCopies(std::string_view fontFile)
{
    const auto bitmapLocations = FindBitmapLocations(fontFile);
    if (!bitmapLocations)
        return {};
    const auto [table, length] = *bitmapLocations;
    const std::size_t strikes = ReadU32(fontFile, table + 4);
    // The count must fit the table: 104 bytes have room for (104 - 8) / 48 = 2 records.
    if (strikes > (length - StrikeRecordsStart) / StrikeRecordSize)
        return {};
    std::vector<TBitmapStrike> copies;
    for (std::size_t i = 0; i < strikes; ++i) {
        const std::size_t record = table + StrikeRecordsStart + i * StrikeRecordSize;
        // The horizontal line metrics start at byte 16 of the record: ascender, then descender.
        const int ascent = static_cast<signed char>(fontFile[record + 16]);
        // The descender is signed, negative below the baseline: 11 and -2 give a text height of 11
        // - (-2) = 13.
        const int descent = static_cast<signed char>(fontFile[record + 17]);
        std::string copy(fontFile);
        // The other records' bytes stay where they are, merely uncounted, so nothing in the file
        // shifts.
        WriteU32(copy, table + 4, 1);
        // The strike's record moves to the first place; its offsets count from the table's start,
        // so they hold wherever the record stands.
        copy.replace(table + StrikeRecordsStart, StrikeRecordSize, fontFile.substr(record, StrikeRecordSize));
        copies.push_back({ascent - descent, std::move(copy)});
    }
    return copies;
}

int DesignTextHeightOfEm(int emPixels)
{
    // Adding half the divisor rounds to the nearest pixel; both sides are doubled to keep that
    // half whole. At 13/11, em 14 gives (364 + 11) / 22 = 17.
    return (emPixels * DialogFaceLineHeight * 2 + DialogFaceCharacterHeight) / (DialogFaceCharacterHeight * 2);
}

std::optional<int> FittingStrike(int emPixels, const std::vector<int>& strikeTextHeights)
{
    const int wanted = DesignTextHeightOfEm(emPixels);
    std::optional<int> best;
    for (int height : strikeTextHeights) {
        const int off = std::abs(height - wanted);
        // The strict comparison keeps the earlier of two equally near heights: of 16 and 18 for a
        // wanted 17, the one listed first.
        if (off <= 1 && (!best || off < std::abs(*best - wanted)))
            best = height;
    }
    return best;
}

} // namespace toolkit
